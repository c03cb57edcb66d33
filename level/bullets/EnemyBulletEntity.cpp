/*
 * Flies an enemy bullet along a fixed straight line, using what OnShow copies out of the show
 * data. OnUpdate ages the bullet, moves it and tests the path of that step against the target; the
 * end of the lifetime or the arrival leads to RequestHide, which only fires an event. OnShow
 * resets the flight flags because the same object can be shown again, and OnHide drops the arrival
 * action.
 */
#include "level/bullets/EnemyBulletEntity.h"

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "core/entity/EnemyShotShowData.h"
#include "core/events/EntityEvents.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"

namespace sniper::level {

namespace {

// Distance from the point to the segment a..b.
float DistanceToSegment(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float lengthSquared = glm::dot(ab, ab);
  // A step of no length would divide by zero below, so it is measured as a point.
  if (lengthSquared <= 0.0f) {
    return glm::distance(point, a);
  }
  // The clamp keeps the nearest point within the step. From (0,0,0) to (8,0,0) with the point at
  // (3,0.4,0), t is 24 / 64 = 0.375 and the distance 0.4, which counts as an arrival.
  const float t = glm::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
  return glm::distance(point, a + ab * t);
}

}  // namespace

void EnemyBulletEntity::Pause() { m_IsPaused = true; }

void EnemyBulletEntity::Resume() { m_IsPaused = false; }

bool EnemyBulletEntity::IsLevelRunningNormally() {
  data::DataComponent* modules = core::GameManager::DataModules();
  const auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  // Without a level module the answer is false, so bullets stand still.
  return levels != nullptr && levels->GetCurrentState() == core::LevelState::Normal;
}

void EnemyBulletEntity::OnShow(const std::any& userData) {
  targets::EntityLogicEx::OnShow(userData);
  m_IsPaused = false;
  m_Elapsed = 0.0f;
  m_Arrived = false;
  m_HideRequested = false;
  const auto* shot = dynamic_cast<const core::EnemyShotShowData*>(GetEntityShowData());
  m_HasShot = shot != nullptr;
  if (shot == nullptr) {
    core::GameLog::Error("EnemyBulletEntity: bullet {} was shown without its enemy shot show data", GetEntityId());
    RequestHide();
    return;
  }
  m_Target = shot->GetTargetPoint();
  m_Speed = shot->GetSpeed();
  m_Lifetime = shot->GetLifetime();
  m_OnArrive = shot->GetArrivalAction();
  const glm::vec3 start = shot->GetPosition();
  const glm::vec3 toTarget = m_Target - start;
  // Normalising a zero vector would give NaN. A bullet shown right on its target gets no
  // direction, stays there and passes the arrival test at distance 0.
  m_Direction = glm::dot(toTarget, toTarget) > 0.0f ? glm::normalize(toTarget) : glm::vec3(0.0f);
  if (engine::GameObject* object = GetGameObject()) {
    engine::Transform& transform = object->GetTransform();
    transform.SetPosition(start);
    if (m_Direction != glm::vec3(0.0f)) {
      transform.LookAt(m_Target);
    }
  }
}

void EnemyBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  targets::EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_IsPaused || !m_HasShot || m_HideRequested || !IsLevelRunningNormally()) {
    return;
  }
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  engine::Transform& transform = object->GetTransform();
  const glm::vec3 from = transform.GetPosition();
  m_Elapsed += elapseSeconds;
  // Tested before the move, so a bullet whose time runs out in this frame neither moves nor
  // arrives.
  if (m_Elapsed >= m_Lifetime) {
    m_Elapsed = 0.0f;
    RequestHide();
    return;
  }
  const glm::vec3 to = from + m_Direction * (m_Speed * elapseSeconds);
  transform.SetPosition(to);
  // Without an arrival action the bullet never arrives and flies on until its lifetime ends.
  if (!m_Arrived && m_OnArrive && DistanceToSegment(m_Target, from, to) < kArriveDistance) {
    m_Arrived = true;
    // Run from a copy: the action may hide this bullet, which drops its own.
    const core::EventAction action = m_OnArrive;
    action();
    // The action may already have hidden the bullet, and then there is nothing left to ask for.
    if (IsAvailable()) {
      RequestHide();
    }
  }
}

void EnemyBulletEntity::OnHide(bool isShutdown, const std::any& userData) {
  targets::EntityLogicEx::OnHide(isShutdown, userData);
  m_Elapsed = 0.0f;
  m_HasShot = false;
  m_OnArrive = nullptr;
}

void EnemyBulletEntity::RequestHide() {
  if (m_HideRequested) {
    return;
  }
  // Set before the event goes out, so a handler that leads back here cannot send a second request.
  m_HideRequested = true;
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::HideEntityRequestEventArgs::Create(GetEntityId(), false));
  } else {
    core::GameLog::Error("EnemyBulletEntity: no event bus to ask for the hide of bullet {}", GetEntityId());
  }
}

}  // namespace sniper::level
