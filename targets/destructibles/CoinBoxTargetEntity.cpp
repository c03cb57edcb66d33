/*
 * Runs the coin box through its lives: OnInit copies handles from the DestructibleRig, OnShow
 * closes the box, sets its health and rolls a reward, and Die opens it and pays that reward out.
 * The amount travels in Coins from RollReward to GrantCoins, while m_Granted limits the payout to
 * one attempt per show. GrantCoins adds to the stored balance first and then fires two events, the
 * second carrying the box's place on the screen, so listeners run after the balance has changed.
 */
#include "targets/destructibles/CoinBoxTargetEntity.h"

#include <cmath>
#include <vector>

#include "core/GameManager.h"
#include "core/entity/PathTargetShowData.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EntityEvents.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetInfo.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"
#include "targets/destructibles/DestructibleRig.h"

namespace sniper::targets {

namespace {

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Falls back to a static generator seeded with 1 when the game has none, so a draw still works.
// The fallback is shared by all boxes and keeps advancing between draws, giving the same sequence
// in every run.
engine::Random& Generator() {
  static engine::Random fallback{1};
  engine::Random* random = core::GameManager::Random();
  return random != nullptr ? *random : fallback;
}

// Where the player sees the box: through the top-most camera drawing to the screen that shows its
// layer and has it in front (the scope while it is up), else the main camera.
glm::vec3 ScreenPositionOf(const glm::vec3& world, int layer) {
  const engine::Scene* scene = core::GameManager::World();
  if (scene == nullptr) {
    return glm::vec3(0.0f);
  }
  // Walked from the back, so the last camera in the list gets the first chance.
  const std::vector<engine::Camera*> cameras = engine::Camera::GetAllCameras(*scene);
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const engine::Camera* camera = *it;
    if (camera->GetTargetTexture() != nullptr || (camera->GetCullingMask() & (1u << layer)) == 0) {
      continue;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // A point behind a camera still projects to some x and y, so the depth sign has to be tested
    // before the result is used. Depth is then dropped, as callers need a flat position.
    if (screen.z > 0.0f) {
      return glm::vec3(screen.x, screen.y, 0.0f);
    }
  }
  const engine::Camera* camera = engine::Camera::GetMain(*scene);
  if (camera == nullptr) {
    return glm::vec3(0.0f);
  }
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return glm::vec3(screen.x, screen.y, 0.0f);
}

}  // namespace

// With a per-target reward of 12.5 the result is 12.5 or 25, because Range leaves out the upper
// bound. The product is formed in double and narrowed to float at the end.
float CoinBoxTargetEntity::DrawReward(double perTargetReward, engine::Random& random) {
  const int multiplier = random.Range(kMultiplierMin, kMultiplierMax);
  return static_cast<float>(multiplier * perTargetReward);
}

void CoinBoxTargetEntity::OnInit(const std::any& userData) {
  TargetableEntity::OnInit(userData);
  const engine::GameObject* object = GetGameObject();
  // Without a rig the handles stay empty, and SetOpened then changes just the flag.
  if (const DestructibleRig* rig = object != nullptr ? object->GetComponent<DestructibleRig>() : nullptr) {
    m_OpenEffect = rig->m_OpenEffect;
    m_CoinAnimator = rig->m_CoinAnimator;
    m_HitTipAnchors = rig->m_HitTipAnchors;
  }
}

void CoinBoxTargetEntity::OnShow(const std::any& userData) {
  TargetableEntity::OnShow(userData);
  // Both resets come before the early return below, so a reused box starts closed and able to pay
  // even when it has no show data. Coins keeps its previous value in that case.
  m_Granted = false;
  SetOpened(false);
  const core::PathTargetShowData* data = GetShowData();
  if (data == nullptr) {
    return;
  }
  if (const data::TargetInfo* row = data->GetTarget()) {
    SetHealth(row->GetHealth());
  } else {
    core::GameLog::Error("CoinBoxTargetEntity: entity {} of kind {} has no target row; it cannot be hit",
                         GetEntityId(), core::ToString(data->GetTargetKind()));
  }
  RollReward();
}

void CoinBoxTargetEntity::OnHide(bool isShutdown, const std::any& userData) {
  TargetableEntity::OnHide(isShutdown, userData);
  if (engine::GameObject* effect = m_OpenEffect.Get()) {
    effect->SetActive(false);
  }
}

// With no level module the reward is 0, which GrantCoins accepts as a valid amount.
void CoinBoxTargetEntity::RollReward() {
  double perTarget = 0.0;
  if (const data::LevelDataModule* level = FindModule<data::LevelDataModule>()) {
    perTarget = level->GetTargetRewardScaledA(level->GetPlayableLevelId());
  }
  Coins = DrawReward(perTarget, Generator());
}

void CoinBoxTargetEntity::SetOpened(bool opened) {
  m_Opened = opened;
  if (engine::Animator* animator = m_CoinAnimator.Get()) {
    animator->SetBool(kOpenParameter, opened);
  }
  if (engine::GameObject* effect = m_OpenEffect.Get()) {
    effect->SetActive(opened);
  }
}

// The base handles the death first. A repeated call opens the box again without effect, and
// m_Granted stops a second payout.
void CoinBoxTargetEntity::Die() {
  TargetableEntity::Die();
  SetOpened(true);
  GrantCoins();
}

void CoinBoxTargetEntity::GrantCoins() {
  // Once per life, however often the death is reported.
  if (m_Granted) {
    return;
  }
  // Set before the checks and events, so a refused reward is not tried again and a listener that
  // causes another Die cannot pay twice.
  m_Granted = true;
  // NaN compares false with everything, so the sign test alone would let it through into the
  // balance.
  if (!std::isfinite(Coins) || Coins < 0.0f) {
    core::GameLog::Error("CoinBoxTargetEntity: entity {} refuses a reward of {} coins", GetEntityId(), Coins);
    return;
  }
  if (auto* prefs = FindModule<data::GamePrefsDataModule>(); prefs != nullptr && prefs->Store() != nullptr) {
    // The balance grows by exactly the reward the event reports.
    prefs->Store()->AddCoins(static_cast<double>(Coins));
  } else {
    core::GameLog::Error("CoinBoxTargetEntity: no progress store; the {} coins of entity {} are not kept", Coins,
                         GetEntityId());
  }
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    core::GameLog::Error("CoinBoxTargetEntity: no event bus; the coins of entity {} do not fly", GetEntityId());
    return;
  }
  bus->Fire(this, core::CoinsRefreshEventArgs::Create(true));
  const engine::GameObject* object = GetGameObject();
  const int layer = object != nullptr ? object->GetLayer() : 0;
  bus->Fire(this, core::CoinBoxHitEventArgs::Create(ScreenPositionOf(GetPosition(), layer), static_cast<double>(Coins),
                                                    kCoinFlyValue));
}

}  // namespace sniper::targets
