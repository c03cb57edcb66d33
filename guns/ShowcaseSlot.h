#pragma once

#include <string>

#include "core/ids/UIFormId.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Camera;
}

namespace sniper::guns {

// One screen's place in the showroom rig, authored in the rig asset: where its gun sits, the
// camera that looks at it with its resting pose, and its background (a flat image on the rig's
// background canvas, or a 3D backdrop) and light.
struct ShowcaseSlot {
  std::string Name;
  core::UIFormId UIForm = core::UIFormId::None;
  // Its object is the only slot root left active while this slot is shown.
  engine::ObjectHandle GunParent;
  // The object of the camera that renders this slot.
  engine::ObjectHandle CurCamera;
  engine::ObjectHandle CameraPos;
  // Shown with the slot and carried by the slot's camera; none: the slot uses obj_BgMesh.
  engine::ObjectHandle NeedShowBgCanvas;
  // The image on the rig's background image while the canvas is used.
  std::string Tex_Bg;
  engine::ObjectHandle obj_BgMesh;
  bool isNeedDirLight = false;

  // Stops the camera's tweens, puts it on its resting pose and hangs the background canvas on it.
  // The rig calls it on every switch to the slot.
  void PlaceCamera() const;
  engine::Camera* GetCamera() const;
};

}  // namespace sniper::guns
