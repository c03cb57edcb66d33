#include "guns/ShowcaseSlot.h"

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

namespace sniper::guns {

void ShowcaseSlot::PlaceCamera() const {
  engine::Camera* camera = CurCamera.Get();
  const engine::GameObject* pose = CameraPos.Get();
  if (camera == nullptr || pose == nullptr) {
    return;
  }
  camera->GetTransform().SetPositionAndRotation(pose->GetTransform().GetPosition(), pose->GetTransform().GetRotation());
}

}  // namespace sniper::guns
