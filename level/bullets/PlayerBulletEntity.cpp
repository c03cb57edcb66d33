/*
 * Moves the shooter's bullet to its target point and resolves the shot's hit on a timer of its
 * own, so the hit may come before the bullet gets there. OnInit takes the tuning from the asset,
 * OnShow copies the flight from the marker data, and OnUpdate drives both the movement and the
 * countdown. ResolveHit runs the shot's action or falls back to ApplySurfaceHit, which reads the
 * aimed collider from the player data. Hiding is only requested through the event bus; OnHide then
 * clears the flight.
 */
#include "level/bullets/PlayerBulletEntity.h"

#include <typeinfo>

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/entity/MarkerShowData.h"
#include "core/events/EntityEvents.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"
#include "level/bullets/HapticsPlayer.h"
#include "level/bullets/PlayerBulletSettings.h"
#include "targets/effects/AutoHideParticleEntity.h"

namespace sniper::level {

namespace {

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

}  // namespace

core::MarkerShowData* PlayerBulletEntity::CreateShowData(engine::ObjectHandle startNode, const glm::vec3& point,
                                                         core::EventAction onHit) {
  return core::MarkerShowData::Create(startNode, point, std::move(onHit));
}

void PlayerBulletEntity::Pause() { m_IsPaused = true; }

void PlayerBulletEntity::Resume() { m_IsPaused = false; }

void PlayerBulletEntity::OnInit(const std::any& userData) {
  targets::EntityLogicEx::OnInit(userData);
  if (const engine::GameObject* object = GetGameObject()) {
    // An asset without the settings component leaves the speed and delay members as they are.
    if (const auto* settings = object->GetComponent<PlayerBulletSettings>()) {
      m_FlySpeed = settings->m_FlySpeed;
      m_ImpactDelay = settings->m_ImpactDelay;
    }
  }
}

void PlayerBulletEntity::OnShow(const std::any& userData) {
  targets::EntityLogicEx::OnShow(userData);
  // A pooled bullet hidden while the level was paused must not come back paused.
  m_IsPaused = false;
  m_HitDone = false;
  const auto* marker = dynamic_cast<const core::MarkerShowData*>(GetEntityShowData());
  if (marker == nullptr) {
    core::GameLog::Error("PlayerBulletEntity: bullet {} was shown without its marker show data", GetEntityId());
    // With m_Flying false, OnUpdate does nothing while the bullet waits to be hidden.
    m_Flying = false;
    RequestHide();
    return;
  }
  m_TargetPoint = marker->GetTargetPoint();
  m_HitAction = marker->GetHitAction();
  if (engine::GameObject* object = GetGameObject()) {
    if (const engine::GameObject* start = marker->GetStartTransform().Get()) {
      const engine::Transform& from = start->GetTransform();
      // The offset is taken off in world axes, whatever the rotation: a start node at height 2.0
      // gives a bullet at 1.9.
      object->GetTransform().SetPositionAndRotation(from.GetPosition() - m_SpawnOffset, from.GetRotation());
    } else {
      core::GameLog::Error("PlayerBulletEntity: bullet {} has no start node; it flies from its show position",
                           GetEntityId());
    }
  }
  m_Flying = true;
  // Restarted for each show, because a pooled bullet still holds the countdown of its last flight.
  m_HitCountdown = m_ImpactDelay;
}

void PlayerBulletEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  targets::EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_IsPaused || !m_Flying) {
    return;
  }
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  engine::Transform& transform = object->GetTransform();
  // MoveTowards stops at the target, so a long frame cannot overshoot. At speed 100 a frame of
  // 0.016 s covers 1.6 units; from 2.0 away that leaves 0.4, which is within the arrival distance.
  const glm::vec3 position = engine::math::MoveTowards(transform.GetPosition(), m_TargetPoint,
                                                        elapseSeconds * m_FlySpeed);
  transform.SetPosition(position);
  const float distance = glm::distance(position, m_TargetPoint);

  // With a delay of 0.05 s and frames of 0.016 s the countdown falls to 0.034, 0.018, 0.002 and
  // -0.014, so the hit resolves on the fourth update. Time spent paused does not count, as the
  // update returns earlier.
  m_HitCountdown -= elapseSeconds;
  if (m_HitCountdown <= 0.0f && !m_HitDone) {
    // Marked before the call, so an update reached from within the hit action cannot resolve the
    // hit again.
    m_HitDone = true;
    ResolveHit();
    // The hit action may have hidden this bullet, and OnHide clears m_Flying; going on would
    // request a hide for a flight that is already over.
    if (!IsAvailable() || !m_Flying) {
      return;
    }
  }
  if (distance <= kArriveDistance) {
    // A delay longer than the flight must not lose the shot's hit.
    if (!m_HitDone) {
      m_HitDone = true;
      ResolveHit();
      if (!IsAvailable() || !m_Flying) {
        return;
      }
    }
    // Cleared first, so updates that come before the hide takes effect do not send another
    // request.
    m_Flying = false;
    RequestHide();
  }
}

void PlayerBulletEntity::OnHide(bool isShutdown, const std::any& userData) {
  targets::EntityLogicEx::OnHide(isShutdown, userData);
  m_Flying = false;
  m_HitDone = false;
  // Releases whatever the action holds while the bullet waits in the pool.
  m_HitAction = nullptr;
}

// Does not look at m_HitDone itself; OnUpdate sets that flag around the call to keep it to one hit
// per flight. The aimed collider is cleared only after the action or surface impact has run,
// because ApplySurfaceHit still needs it to pick the effect.
void PlayerBulletEntity::ResolveHit() {
  if (m_HitAction) {
    // Run from a copy: the action may end the level and hide this bullet, which drops its own.
    const core::EventAction action = m_HitAction;
    action();
  } else {
    ApplySurfaceHit();
  }
  if (auto* player = FindModule<data::PlayerDataModule>()) {
    player->ShotHitCollider = engine::ComponentHandle<engine::Collider>();
  }
  HapticsPlayer::PlayMedium();
}

// A known surface gets its effect from the level module, and the function ends there even when
// that module is absent. Only a shot at no known surface shows the miss effect and plays the dirt
// sound.
void PlayerBulletEntity::ApplySurfaceHit() {
  const data::SurfaceKind kind = GetAimedSurface();
  if (kind != data::SurfaceKind::None) {
    if (auto* levels = FindModule<data::LevelDataModule>()) {
      levels->PlayObstacleHitEffect(kind, m_TargetPoint);
    } else {
      core::GameLog::Error("PlayerBulletEntity: no level data module for the {} impact of bullet {}",
                           data::ToString(kind), GetEntityId());
    }
    return;
  }
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::ShowEntityRequestEventArgs::Create(static_cast<int>(core::EntityTypeId::Fx_miss),
                                                             &typeid(targets::AutoHideParticleEntity), nullptr,
                                                             core::EntityShowData::Create(m_TargetPoint)));
  } else {
    core::GameLog::Error("PlayerBulletEntity: no event bus to show the miss effect of bullet {}", GetEntityId());
  }
  core::SoundHelper::PlaySoundOnEntity(core::GameManager::Sound(), core::SoundId::DirtImpact);
}

data::SurfaceKind PlayerBulletEntity::GetAimedSurface() const {
  const auto* player = FindModule<data::PlayerDataModule>();
  const engine::Collider* collider = player != nullptr ? player->ShotHitCollider.Get() : nullptr;
  // A handle can still lead to a collider whose object is already marked destroyed; that counts as
  // no surface, and its tag is not read.
  if (collider == nullptr || collider->GetGameObject().IsDestroyed()) {
    return data::SurfaceKind::None;
  }
  // Stays None unless the tag lookup writes a surface.
  data::SurfaceKind kind = data::SurfaceKind::None;
  data::FromName(collider->GetGameObject().GetTag(), kind);
  return kind;
}

void PlayerBulletEntity::RequestHide() {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::HideEntityRequestEventArgs::Create(GetEntityId(), false));
  } else {
    core::GameLog::Error("PlayerBulletEntity: no event bus to ask for the hide of bullet {}", GetEntityId());
  }
}

}  // namespace sniper::level
