#pragma once

#include <string>

#include "core/ids/UIFormId.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Camera;
}

namespace sniper::guns {

// One screen's place in the showroom rig: where its gun sits and the camera that looks at it.
struct ShowcaseSlot {
  std::string Name;
  core::UIFormId UIForm = core::UIFormId::None;
  // Its object is the only slot root left active while this slot is shown.
  engine::ObjectHandle GunParent;
  engine::ComponentHandle<engine::Camera> CurCamera;
  // Resting pose of the camera.
  engine::ObjectHandle CameraPos;

  // Puts the camera at its resting pose; the rig calls it on every switch to the slot.
  void PlaceCamera() const;
};

}  // namespace sniper::guns
