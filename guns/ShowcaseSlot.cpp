/*
 * Finds a showroom slot's camera and returns it to rest when the slot is shown. Slots may share a
 * camera, so each switch sets its pose and background again.
 */
#include "guns/ShowcaseSlot.h"

#include "core/GameManager.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/tween/TweenManager.h"

namespace sniper::guns {

engine::Camera* ShowcaseSlot::GetCamera() const {
  engine::GameObject* object = CurCamera.Get();
  return object != nullptr ? object->GetComponent<engine::Camera>() : nullptr;
}

void ShowcaseSlot::PlaceCamera() const {
  engine::Camera* camera = GetCamera();
  if (camera == nullptr) {
    return;
  }
  engine::Transform& t = camera->GetTransform();
  // Stopped before the pose is set, or a running camera move would overwrite it on its next step.
  // This happens even when the slot has no resting pose.
  if (framework::TweenManager* tweens = core::GameManager::Tween()) {
    tweens->KillAll(&t);
  }
  if (const engine::GameObject* pose = CameraPos.Get()) {
    t.SetPositionAndRotation(pose->GetTransform().GetPosition(), pose->GetTransform().GetRotation());
  }
  // The canvas keeps its authored local pose under whichever camera draws it.
  if (engine::GameObject* canvas = NeedShowBgCanvas.Get(); canvas != nullptr && canvas->GetTransform().GetParent() != &t) {
    canvas->GetTransform().SetParent(&t, false);
  }
}

}  // namespace sniper::guns
