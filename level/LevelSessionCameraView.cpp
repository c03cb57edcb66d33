/*
 * Answers the camera's questions from the session it points at and falls back to fixed values or
 * null when there is none. Getters for area settings first ask GetCurrentArea, whose non-null
 * result also proves that the session and its layout exist. Nothing is cached here, so each call
 * reads the session's present state.
 */
#include "level/LevelSessionCameraView.h"

#include "data/level/LevelSessionData.h"
#include "engine/scene/GameObject.h"

namespace sniper::level {

std::int32_t LevelSessionCameraView::GetAreaIndex() const { return m_Session != nullptr ? m_Session->AreaIndex : 0; }

const data::LevelAreaRecord* LevelSessionCameraView::GetCurrentArea() const {
  // The order matters: the session is tested before its layout, and the layout before the session
  // is asked for its area.
  return m_Session != nullptr && m_Session->GetLayout() != nullptr ? m_Session->GetCurrentArea() : nullptr;
}

const data::LevelLayoutRecord* LevelSessionCameraView::GetLayout() const {
  return m_Session != nullptr ? m_Session->GetLayout() : nullptr;
}

engine::SplinePath* LevelSessionCameraView::GetStartCameraPath() const {
  return m_Session != nullptr ? data::LevelLayoutRecord::PathOf(m_Session->GetStartCameraPath()) : nullptr;
}

engine::Transform* LevelSessionCameraView::GetPlayerHidePoint() const {
  // This one test also covers a null m_Session, which is dereferenced just below.
  if (GetCurrentArea() == nullptr) {
    return nullptr;
  }
  // An area can be current while its spot resolves to no object; callers then get the same null as
  // without an area.
  engine::GameObject* spot = m_Session->GetPlayerHidePoint().Get();
  return spot != nullptr ? &spot->GetTransform() : nullptr;
}

data::CarrierType LevelSessionCameraView::GetCarrierType() const {
  return GetCurrentArea() != nullptr ? m_Session->GetCarrierType() : data::CarrierType::None;
}

glm::vec2 LevelSessionCameraView::GetCameraXLimit() const {
  return GetCurrentArea() != nullptr ? m_Session->GetCameraXLimit() : glm::vec2(-1.0f, 1.0f);
}

glm::vec2 LevelSessionCameraView::GetCameraYLimit() const {
  return GetCurrentArea() != nullptr ? m_Session->GetCameraYLimit() : glm::vec2(-1.0f, 1.0f);
}

float LevelSessionCameraView::GetShootCameraFov() const {
  // No real field of view is negative, so -1 means there is no current area; test for it before
  // applying the angle.
  return GetCurrentArea() != nullptr ? m_Session->GetShootCameraFov() : -1.0f;
}

float LevelSessionCameraView::GetAimCameraFov() const {
  return GetCurrentArea() != nullptr ? m_Session->GetAimCameraFov() : -1.0f;
}

const data::SceneInfo* LevelSessionCameraView::GetSceneInfo() const {
  return m_Session != nullptr ? m_Session->GetSceneInfo() : nullptr;
}

const data::LevelInfo* LevelSessionCameraView::GetLevel() const {
  return m_Session != nullptr ? m_Session->GetLevel() : nullptr;
}

void LevelSessionCameraView::ClearTowerOutlines() {
  if (m_Session != nullptr) {
    m_Session->ClearTowerOutlines();
  }
}

void LevelSessionCameraView::ApplyTowerStateA() {
  if (m_Session != nullptr) {
    m_Session->ApplyTowerStateA();
  }
}

void LevelSessionCameraView::ApplyTowerStateB() {
  if (m_Session != nullptr) {
    m_Session->ApplyTowerStateB();
  }
}

}  // namespace sniper::level
