/*
 * Passes the level's camera calls on to the sniper camera rig in the scene. The link holds a
 * handle to the rig, not ownership, and looks it up afresh on each call, so commands sent after
 * the rig is gone are dropped without an error. AddTo places the link on the rig's own object and
 * is the way to get one that is already tied to its rig.
 */
#include "level/SniperCameraLink.h"

#include "engine/scene/GameObject.h"
#include "level/camera/SniperCameraController.h"

namespace sniper::level {

SniperCameraLink::SniperCameraLink(SniperCameraController* rig) : m_Rig(rig) {}

// Safe to repeat: an existing link is returned only if it points at this very rig, so a link to
// another rig on the same object is not reused by mistake.
SniperCameraLink& SniperCameraLink::AddTo(SniperCameraController& rig) {
  engine::GameObject& object = rig.GetGameObject();
  for (SniperCameraLink* link : object.GetComponents<SniperCameraLink>()) {
    if (link->GetRig() == &rig) {
      return *link;
    }
  }
  return object.AddComponent<SniperCameraLink>(&rig);
}

void SniperCameraLink::Bind(ICameraLevelSession& session) {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->Bind(session);
  }
}

void SniperCameraLink::RebindPath() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->RebindPath();
  }
}

void SniperCameraLink::BeginMoveTo(engine::Transform& player) {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->BeginMoveTo(player);
  }
}

void SniperCameraLink::MoveToSpot(engine::Transform& player) {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->MoveToSpot(player);
  }
}

void SniperCameraLink::MarkReady() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->MarkReady();
  }
}

void SniperCameraLink::ShowOverview(bool overview) {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->ShowOverview(overview);
  }
}

void SniperCameraLink::SetLookAt(engine::Transform* target) {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->SetLookAt(target);
  }
}

void SniperCameraLink::RestoreLookAt() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->RestoreLookAt();
  }
}

void SniperCameraLink::PauseTween() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->PauseTween();
  }
}

void SniperCameraLink::ResumeTween() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->ResumeTween();
  }
}

void SniperCameraLink::Quit() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->Quit();
  }
}

void SniperCameraLink::LoadAimSensitivity() {
  if (SniperCameraController* rig = m_Rig.Get()) {
    rig->LoadAimSensitivity();
  }
}

// Without a rig this returns an empty handle, so callers must test what Get() gives them before
// using the node.
engine::ObjectHandle SniperCameraLink::GetScopeCameraNode() const {
  const SniperCameraController* rig = m_Rig.Get();
  return rig != nullptr ? rig->m_ScopeCamera : engine::ObjectHandle();
}

}  // namespace sniper::level
