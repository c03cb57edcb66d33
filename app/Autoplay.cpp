#include "app/Autoplay.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "core/ids/UIFormId.h"
#include "procedures/LevelPhase.h"
#include "core/screens/UIHelper.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/layout/LevelAreaRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/modules/ModuleLookup.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Camera.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "level/LevelController.h"
#include "level/SniperCameraLink.h"
#include "level/battle/BattleHudForm.h"
#include "level/camera/SniperCameraController.h"
#include "data/modules/UnlockEntry.h"
#include "screens/LevelResultForm.h"
#include "screens/UnlockBoxForms.h"
#include "screens/UnlockForms.h"
#include "screens/TutorialForm.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "targets/PlainTargetEntity.h"
#include "targets/destructibles/CoinBoxTargetEntity.h"
#include "targets/TargetBodyPart.h"
#include "targets/human/HumanTargetEntity.h"
#include "data/level/TargetInfo.h"
#include "data/level/ports/ILevelSceneProps.h"
#include "level/props/SceneTowerHitBox.h"
#include "level/props/SceneWatchTower.h"
#include "engine/scene/GameObject.h"

namespace sniper::app {
namespace {

// Frames the aim stays on a head before the release, so the sway and the turn smoothing settle.
constexpr int kSettleFrames = 12;
// A stage that takes longer than this gives up and starts over (a lost touch, a moved target).
constexpr int kStageTimeoutFrames = 600;
// The share of the remaining angle asked for per frame: the rig follows the drag smoothed, so a
// bigger share overshoots.
constexpr float kAimGain = 0.05f;
constexpr float kMaxDragPixels = 40.0f;
// How long after a shot the scope must stay up before the next touch aims with it as it is.
constexpr int kScopeStillUpFrames = 30;
// How far off a head's centre a shot may be released, and how far inside a vehicle part's centre
// (world units, seen through the scope).
constexpr float kHeadTolerancePixels = 3.0f;
constexpr float kPartAimRadius = 0.3f;
// Frames ahead a moving target is led: about the lag of the smoothed aim at kAimGain.
constexpr float kLeadFrames = 20.0f;
// Frames a target the reticle could not settle on is passed over.
constexpr std::int64_t kPassOverFrames = 900;
// How long a fresh player's first battle is given to show its hint before the player goes on.
constexpr int kHintWaitFrames = 120;

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

level::SniperCameraController* FindRig(GameHost& host) {
  auto* phase = host.Components().procedure.GetProcedure<procedures::LevelPhase>();
  if (phase == nullptr) {
    return nullptr;
  }
  auto* link = dynamic_cast<level::SniperCameraLink*>(phase->GetCameraController());
  return link != nullptr ? link->GetRig() : nullptr;
}

level::LevelController* FindController(GameHost& host) {
  auto* phase = host.Components().procedure.GetProcedure<procedures::LevelPhase>();
  return phase != nullptr ? phase->GetController() : nullptr;
}

engine::Collider* HeadCollider(const data::IRegisteredTarget* target) {
  targets::TargetBodyPart* head = nullptr;
  if (const auto* plain = dynamic_cast<const targets::PlainTargetEntity*>(target)) {
    head = plain->GetHeadPart();
  } else if (const auto* human = dynamic_cast<const targets::HumanTargetEntity*>(target)) {
    head = human->GetHeadPart();
  }
  return head != nullptr ? head->m_HitCollider.Get() : nullptr;
}

bool IsShootable(const engine::Collider* collider) {
  return collider != nullptr && collider->IsActiveAndEnabled();
}

// The shot goes through every person on its line until it meets another kind of target: a
// hostage anywhere on that stretch would be hit too.
bool LineCrossesHostage(const std::vector<engine::RaycastHit>& hits) {
  for (const engine::RaycastHit& hit : hits) {
    const engine::Collider* collider = hit.GetCollider();
    const targets::TargetableEntity* target =
        collider != nullptr && hit.distance > 0.0f ? targets::TargetableEntity::FindByCollider(*collider) : nullptr;
    if (target == nullptr || target->IsDead()) {
      continue;
    }
    if (target->IsHostage()) {
      return true;
    }
    const data::TargetInfo* row = target->GetTargetInfo();
    if (row != nullptr && !row->IsHumanTarget()) {
      return false;
    }
  }
  return false;
}

// Where a collider's shape sits in the world: its centre.
glm::vec3 CentreOf(const engine::Collider& collider) {
  return collider.GetTransform().TransformPoint(collider.GetCenter());
}

// A part of the target the reticle can go for: the head of a person, else the first live body
// part (a vehicle's engine, cab or tail, a boat's hull, a drone's body) in front of the scope.
engine::Collider* AimColliderOf(const data::IRegisteredTarget* target, const engine::Camera& scope, bool& head) {
  head = false;
  if (engine::Collider* headCollider = HeadCollider(target)) {
    head = true;
    return IsShootable(headCollider) && scope.WorldToScreenPoint(CentreOf(*headCollider)).z > 0.0f ? headCollider
                                                                                                   : nullptr;
  }
  const auto* targetable = dynamic_cast<const targets::TargetableEntity*>(target);
  engine::GameObject* object = targetable != nullptr ? targetable->GetGameObject() : nullptr;
  if (object == nullptr) {
    return nullptr;
  }
  for (targets::TargetBodyPart* part : object->GetComponentsInChildren<targets::TargetBodyPart>()) {
    engine::Collider* collider = part->m_HitCollider.Get();
    if (IsShootable(collider) && scope.WorldToScreenPoint(CentreOf(*collider)).z > 0.0f) {
      return collider;
    }
  }
  return nullptr;
}

// A coin box's mark: a body part as for any target, else its own collider.
engine::Collider* CoinBoxColliderOf(const data::IRegisteredTarget* target, const engine::Camera& scope) {
  bool head = false;
  if (engine::Collider* part = AimColliderOf(target, scope, head)) {
    return part;
  }
  const auto* box = dynamic_cast<const targets::CoinBoxTargetEntity*>(target);
  engine::GameObject* object = box != nullptr ? box->GetGameObject() : nullptr;
  engine::Collider* collider = object != nullptr ? object->GetComponentInChildren<engine::Collider>(false) : nullptr;
  return IsShootable(collider) && scope.WorldToScreenPoint(CentreOf(*collider)).z > 0.0f ? collider : nullptr;
}

}  // namespace

// Any slot: the key's owner is this player alone.
constexpr std::intptr_t kKillReportSlot = 1;

Autoplay::Autoplay(GameHost& host) : m_Host(host) { SubscribeKillReports(); }

Autoplay::~Autoplay() {
  if (m_Bus != nullptr) {
    m_Bus->Unsubscribe(core::KillReportEventArgs::EventId(), framework::HandlerKey{this, kKillReportSlot});
  }
}

// The bus exists once the host has booted; a player made before that subscribes on its first frame.
void Autoplay::SubscribeKillReports() {
  if (m_Bus != nullptr || core::GameManager::Event() == nullptr) {
    return;
  }
  m_Bus = core::GameManager::Event();
  m_Bus->Subscribe(
      core::KillReportEventArgs::EventId(), framework::HandlerKey{this, kKillReportSlot},
      [this](const void*, const framework::GameEventArgs& e) {
        for (core::KillKind kind : static_cast<const core::KillReportEventArgs&>(e).GetKillKinds()) {
          ++m_KillsByKind[kind];
        }
      });
}

void Autoplay::Feed(int phase, glm::vec2 position) {
  engine::input::PointerEvent event;
  event.frame = m_Host.FrameCount();
  event.phase = static_cast<engine::input::PointerPhase>(phase);
  event.position = position;
  m_Host.Components().input.Feed(event);
}

bool Autoplay::IsAlive(const data::IRegisteredTarget* target) const {
  const auto* targetable = dynamic_cast<const targets::TargetableEntity*>(target);
  return targetable != nullptr && !targetable->IsDead() && !targetable->IsHostage();
}

bool Autoplay::IsPassedOver(const engine::ObjectHandle& spot) const {
  const engine::GameObject* object = spot.Get();
  const auto it = object != nullptr ? m_PassedOver.find(object->GetInstanceId()) : m_PassedOver.end();
  return it != m_PassedOver.end() && it->second > m_Host.FrameCount();
}

// While the area holds a required target: a coin box the scope shows, else a watch tower of the
// area whose marked hit box the scope shows (one shot clears the area), else the first live
// required target of the area, not a hostage and not passed over, with a part the scope shows in
// front of it.
Autoplay::Aim Autoplay::PickAim() const {
  Aim aim;
  level::LevelController* controller = FindController(m_Host);
  level::SniperCameraController* rig = FindRig(m_Host);
  engine::Camera* scope = rig != nullptr ? rig->ScopeCamera() : nullptr;
  data::LevelSessionData* session = controller != nullptr ? controller->GetSession() : nullptr;
  const data::LevelAreaRecord* area = session != nullptr ? session->GetCurrentArea() : nullptr;
  if (scope == nullptr || area == nullptr) {
    return aim;
  }
  std::vector<Aim> found;
  for (const auto& point : area->m_TargetPointDatas) {
    data::IRegisteredTarget* target = controller->FindTargetAtSpot(point.m_TargetPointTransform);
    const data::TargetInfo* row = target != nullptr ? target->GetTargetInfo() : nullptr;
    if (!IsAlive(target) || row == nullptr || !row->IsPassTarget() || IsPassedOver(point.m_TargetPointTransform)) {
      continue;
    }
    Aim candidate;
    candidate.collider = AimColliderOf(target, *scope, candidate.head);
    if (candidate.collider == nullptr) {
      continue;
    }
    candidate.target = target;
    candidate.spot = point.m_TargetPointTransform;
    found.push_back(candidate);
  }
  if (found.empty()) {
    return aim;
  }
  // As a player does: a coin box in sight is opened first, while the area still holds targets.
  for (const auto& point : area->m_TargetPointDatas) {
    data::IRegisteredTarget* target = controller->FindTargetAtSpot(point.m_TargetPointTransform);
    if (dynamic_cast<const targets::CoinBoxTargetEntity*>(target) == nullptr || !IsAlive(target) ||
        IsPassedOver(point.m_TargetPointTransform)) {
      continue;
    }
    Aim box;
    box.collider = CoinBoxColliderOf(target, *scope);
    if (box.collider != nullptr) {
      box.target = target;
      box.spot = point.m_TargetPointTransform;
      return box;
    }
  }
  for (data::ISceneWatchTower* tower : session->GetTowers()) {
    auto* watchTower = dynamic_cast<level::SceneWatchTower*>(tower);
    level::SceneTowerHitBox* hitBox = watchTower != nullptr && watchTower->IsInWave(session->AreaIndex) &&
                                              !watchTower->IsCollapsed()
                                          ? watchTower->GetHitBox()
                                          : nullptr;
    engine::Collider* collider =
        hitBox != nullptr ? hitBox->GetGameObject().GetComponent<engine::Collider>() : nullptr;
    if (IsShootable(collider) && scope->WorldToScreenPoint(CentreOf(*collider)).z > 0.0f &&
        !IsPassedOver(engine::ObjectHandle(&hitBox->GetGameObject()))) {
      aim.collider = collider;
      aim.spot = engine::ObjectHandle(&hitBox->GetGameObject());
      aim.tower = true;
      return aim;
    }
  }
  return found.front();
}

bool Autoplay::IsOnAim(const Aim& aim, const engine::Collider* onCollider) const {
  if (onCollider == nullptr || aim.collider == nullptr) {
    return false;
  }
  if (onCollider == aim.collider) {
    return true;
  }
  // Any live part of a vehicle will do: the next shot breaks it or hurts it all the same.
  return !aim.head && !aim.tower && targets::TargetBodyPart::Of(*onCollider) != nullptr &&
         targets::TargetableEntity::FindByCollider(*onCollider) == aim.target && IsShootable(onCollider);
}

void Autoplay::BeforeFrame() {
  if (m_Finished) {
    return;
  }
  SubscribeKillReports();
  auto* levels = FindModule<data::LevelDataModule>();
  if (levels == nullptr) {
    return;
  }
  if (!m_CoinsRead && levels->IsLevelRunning()) {
    m_CoinsRead = true;
    m_LevelId = levels->GetRunningLevelId();
    m_CoinsBefore = CoinsAfter();
  }
  if (m_Phase == Phase::WaitForResultScreen || m_Phase == Phase::LeaveLevel) {
    FinishLevel(*levels);
    return;
  }
  if (m_CoinsRead && (levels->GetLastResult() != core::LevelResult::None ||
                      levels->GetCurrentState() == core::LevelState::Gameover)) {
    if (m_Phase != Phase::WaitForScope) {
      Feed(static_cast<int>(engine::input::PointerPhase::Up), m_Pointer);
    }
    if (levels->GetLastResult() != core::LevelResult::None) {
      if (m_Phase == Phase::WaitForShot && m_HasTarget) {
        level::LevelController* controller = FindController(m_Host);
        if (controller == nullptr || !IsAlive(controller->FindTargetAtSpot(m_TargetSpot))) {
          ++m_Kills;
        }
        m_HasTarget = false;
      }
      m_Result = levels->GetLastResult();
      m_Phase = Phase::WaitForResultScreen;
      m_PhaseFrames = 0;
      return;
    }
  }
  if (!levels->IsLevelRunning()) {
    return;
  }
  ++m_PhaseFrames;
  auto* player = FindModule<data::PlayerDataModule>();
  auto* hud = dynamic_cast<level::BattleHudForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UIBattleForm));
  level::SniperCameraController* rig = FindRig(m_Host);
  if (player == nullptr || hud == nullptr || rig == nullptr) {
    return;
  }
  const glm::vec2 aim(player->AimScreenPoint.x, player->AimScreenPoint.y);
  const core::LevelState state = levels->GetCurrentState();
  auto restart = [this] {
    m_Phase = Phase::WaitForScope;
    m_PhaseFrames = 0;
    m_OnTargetFrames = 0;
  };
  if (m_Phase == Phase::WaitForScope && FollowGuidance(state)) {
    return;
  }
  switch (m_Phase) {
    case Phase::WaitForScope:
      // After a shot that leaves the area unfinished the scope may stay up with the level in
      // "Normal": a player then simply touches again.
      if (!m_Host.Components().input.IsPointerDown() &&
          (state == core::LevelState::WaitingOpenScope ||
           (state == core::LevelState::Normal && hud->IsScopeOpen() && !hud->IsScopeClosing() &&
            m_PhaseFrames >= kScopeStillUpFrames))) {
        m_Pointer = aim;
        Feed(static_cast<int>(engine::input::PointerPhase::Down), m_Pointer);
        m_Phase = Phase::WaitForNormal;
        m_PhaseFrames = 0;
      }
      break;
    case Phase::WaitForNormal:
      if (state == core::LevelState::Normal && rig->IsAimRayOn()) {
        m_Phase = Phase::Aim;
        m_PhaseFrames = 0;
      } else if (m_PhaseFrames > kStageTimeoutFrames) {
        Feed(static_cast<int>(engine::input::PointerPhase::Up), m_Pointer);
        restart();
      }
      break;
    case Phase::Aim:
    case Phase::Settle: {
      engine::Camera* scope = rig->ScopeCamera();
      const Aim target = PickAim();
      if (state != core::LevelState::Normal || scope == nullptr || target.collider == nullptr ||
          m_PhaseFrames > kStageTimeoutFrames) {
        // A target the reticle never settled on (hidden, or out of reach): try the others first.
        if (m_PhaseFrames > kStageTimeoutFrames && target.spot.IsAlive()) {
          m_PassedOver[target.spot.Get()->GetInstanceId()] = m_Host.FrameCount() + kPassOverFrames;
        }
        // Nothing to shoot at (yet): lift the finger without a drag lasting long enough to matter.
        if (m_PhaseFrames > kStageTimeoutFrames || state != core::LevelState::Normal) {
          Feed(static_cast<int>(engine::input::PointerPhase::Up), m_Pointer);
          restart();
        }
        break;
      }
      // A moving target is led by the way it moved since the last frame, as far ahead as the
      // smoothed aim lags behind.
      const glm::vec3 point = CentreOf(*target.collider);
      glm::vec3 lead = point;
      const engine::ObjectHandle aimObject(&target.collider->GetGameObject());
      if (m_HasLastAimPoint && m_AimObject == aimObject) {
        lead += (point - m_LastAimPoint) * kLeadFrames;
      }
      m_AimObject = aimObject;
      m_LastAimPoint = point;
      m_HasLastAimPoint = true;
      const glm::vec3 seen = scope->WorldToScreenPoint(lead);
      const glm::vec2 error = glm::vec2(seen.x, seen.y) - aim;
      // The cast reports a collider it starts inside (the ground under the shooter) at distance 0
      // ahead of what the reticle shows; the first hit beyond the muzzle is what the player sees.
      const engine::Collider* onCollider = nullptr;
      for (const engine::RaycastHit& hit : player->AimHits) {
        if (hit.distance > 0.0f) {
          onCollider = hit.GetCollider();
          break;
        }
      }
      const bool onTarget = IsOnAim(target, onCollider) && !LineCrossesHostage(player->AimHits);
      // A head must be hit square; a vehicle's part anywhere well inside its outline.
      float tolerance = kHeadTolerancePixels;
      if (!target.head) {
        const glm::vec3 edge = scope->WorldToScreenPoint(point + scope->GetTransform().Right() * kPartAimRadius);
        tolerance = std::max(tolerance, glm::length(glm::vec2(edge.x, edge.y) - glm::vec2(seen.x, seen.y)));
      }
      m_OnTargetFrames = onTarget && glm::length(error) < tolerance ? m_OnTargetFrames + 1 : 0;
      if (m_OnTargetFrames >= kSettleFrames) {
        Feed(static_cast<int>(engine::input::PointerPhase::Up), m_Pointer);
        ++m_Shots;
        m_TargetSpot = target.tower ? engine::ObjectHandle() : target.spot;
        m_HasTarget = !target.tower;
        m_HasLastAimPoint = false;
        m_Phase = Phase::WaitForShot;
        m_PhaseFrames = 0;
        m_OnTargetFrames = 0;
        break;
      }
      m_Phase = onTarget ? Phase::Settle : Phase::Aim;
      // Screen pixels to degrees through the scope's field of view, degrees to drag pixels
      // through the turn one pixel of drag gives at this zoom and sensitivity.
      const float pixelsPerDegree =
          static_cast<float>(scope->GetPixelHeight()) / std::max(scope->GetFieldOfView(), 0.1f);
      const float dragDegrees = std::max(rig->DragDegreesPerPixel(), 1e-4f);
      const float scale = m_Host.Components().input.Config().axisPixelScale;
      glm::vec2 drag = error / pixelsPerDegree * kAimGain / (dragDegrees * std::max(scale, 1e-3f));
      const float length = glm::length(drag);
      if (length > kMaxDragPixels) {
        drag *= kMaxDragPixels / length;
      }
      if (length > 1e-3f) {
        m_Pointer += drag;
        Feed(static_cast<int>(engine::input::PointerPhase::Move), m_Pointer);
      }
      break;
    }
    case Phase::WaitForShot: {
      if (state != core::LevelState::Normal || m_PhaseFrames > kStageTimeoutFrames) {
        level::LevelController* controller = FindController(m_Host);
        if (m_HasTarget && (controller == nullptr || !IsAlive(controller->FindTargetAtSpot(m_TargetSpot)))) {
          ++m_Kills;
        }
        m_HasTarget = false;
        restart();
      }
      break;
    }
    case Phase::WaitForResultScreen:
    case Phase::LeaveLevel:
      break;  // handled above
  }
}

bool Autoplay::FollowGuidance(core::LevelState state) {
  if (m_HintDown) {
    Feed(static_cast<int>(engine::input::PointerPhase::Up), m_Pointer);
    m_HintDown = false;
    ++m_HintTaps;
    return true;
  }
  const auto* guidance = FindModule<data::GuidanceDataModule>();
  if (guidance == nullptr || guidance->IsGuidanceFinished() || m_Host.Components().input.IsPointerDown()) {
    return false;
  }
  auto* hint = dynamic_cast<screens::TutorialForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UIGuidanceForm));
  engine::ui::Widget* button = hint != nullptr ? hint->FieldWidget("m_DragShootButton") : nullptr;
  if (button == nullptr || !button->IsActiveInHierarchy()) {
    // The hint comes a moment after the level first waits for the scope.
    if (state == core::LevelState::WaitingOpenScope) {
      ++m_HintWaitFrames;
    }
    return m_HintWaitFrames < kHintWaitFrames;
  }
  m_Pointer = button->Rect().GetWorldRect().Center();
  Feed(static_cast<int>(engine::input::PointerPhase::Down), m_Pointer);
  m_HintDown = true;
  return true;
}

// As a person ends a level: once the result screen's controls are on, a tap on its button at the
// button's place on the screen; then the coins fly and land, and the screen leaves the level.
void Autoplay::FinishLevel(data::LevelDataModule& levels) {
  ++m_PhaseFrames;
  auto* result = dynamic_cast<screens::LevelResultForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UIResultForm));
  if (m_Phase == Phase::LeaveLevel) {
    auto* phase = m_Host.Components().procedure.GetProcedure<procedures::LevelPhase>();
    const bool left = phase == nullptr || m_Host.Components().procedure.GetCurrentProcedure() != phase ||
                      levels.GetCurrentState() == core::LevelState::Exit;
    if ((result == nullptr && left) || m_PhaseFrames > kStageTimeoutFrames * 3) {
      m_Finished = true;
    }
    return;
  }
  if (m_ButtonDown) {
    Feed(static_cast<int>(engine::input::PointerPhase::Up), m_Pointer);
    m_ButtonDown = false;
    m_PhaseFrames = 0;
    if (!m_PopupTap) {
      m_Phase = Phase::LeaveLevel;
    }
    return;
  }
  if (HandleUnlockPopup()) {
    return;
  }
  if (m_PhaseFrames > kStageTimeoutFrames * 3) {
    m_Finished = true;  // no result screen to leave through: the run ends where it stands
    return;
  }
  if (result == nullptr || !result->AreClaimControlsEnabled()) {
    return;
  }
  engine::ui::Widget* widget = result->FieldWidget(result->IsSuccess() ? "_nextLevel_Btn" : "m_NoThanksButton");
  auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr || !button->IsInteractableNow()) {
    return;
  }
  Tap(widget, false);
}

void Autoplay::Tap(engine::ui::Widget* widget, bool popup) {
  m_Pointer = widget->Rect().GetWorldRect().Center();
  Feed(static_cast<int>(engine::input::PointerPhase::Down), m_Pointer);
  m_ButtonDown = true;
  m_PopupTap = popup;
}

bool Autoplay::HandleUnlockPopup() {
  framework::ScreenManager* ui = core::GameManager::UI();
  const auto usable = [](engine::ui::Widget* widget) {
    auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr;
    return button != nullptr && button->IsInteractableNow() && widget->IsActiveInHierarchy();
  };
  for (const core::UIFormId id : {core::UIFormId::UIWeaponUnlockForm, core::UIFormId::UICharacterUnlockForm,
                                  core::UIFormId::UIPartUnlockForm}) {
    if (auto* unlock = dynamic_cast<screens::ItemUnlockForm*>(core::UIHelper::GetForm(ui, id))) {
      if (engine::ui::Widget* close = unlock->FieldWidget("m_CloseButton"); usable(close)) {
        Tap(close, true);
      }
      return true;
    }
  }
  screens::UnlockBoxForm* box = nullptr;
  for (const core::UIFormId id :
       {core::UIFormId::UIGunBoxForm, core::UIFormId::UIHeroBoxForm, core::UIFormId::UIPartCrateForm}) {
    box = box != nullptr ? box : dynamic_cast<screens::UnlockBoxForm*>(core::UIHelper::GetForm(ui, id));
  }
  if (box == nullptr) {
    m_BoxFrames = 0;
    return false;
  }
  if (box->IsVideoShowing()) {
    return true;
  }
  // A claim that did not take (no video ready, too few coins) gives way to the shut button.
  const data::UnlockEntry* rule = box->GetRule();
  const bool claimable = rule != nullptr && m_BoxFrames < kStageTimeoutFrames / 4 &&
                         (rule->CostType != data::UnlockCostType::CostCoin || box->CanPay());
  const char* field = !claimable                                             ? nullptr
                      : rule->CostType == data::UnlockCostType::None     ? "m_FreeClaimButton"
                      : rule->CostType == data::UnlockCostType::ShowAds  ? "m_AdClaimButton"
                                                                          : "m_CoinClaimButton";
  engine::ui::Widget* target = field != nullptr ? box->FieldWidget(field) : nullptr;
  if (target == nullptr) {
    const std::vector<engine::ui::Widget*> shut = box->FieldWidgets("m_ShutButtons");
    target = shut.empty() ? nullptr : shut.back();
  }
  if (usable(target) && (m_BoxFrames == 0 || m_BoxFrames >= kStageTimeoutFrames / 4)) {
    Tap(target, true);
  }
  ++m_BoxFrames;
  return true;
}

std::string Autoplay::ResultName() const {
  // The next level may already have started (and cleared the result) when the run ends.
  if (m_Result != core::LevelResult::None) {
    return core::ToString(m_Result);
  }
  auto* levels = FindModule<data::LevelDataModule>();
  return core::ToString(levels != nullptr ? levels->GetLastResult() : core::LevelResult::None);
}

bool Autoplay::Succeeded() const { return ResultName() == "Success"; }

double Autoplay::CoinsAfter() const {
  auto* levels = FindModule<data::LevelDataModule>();
  data::PlayerDataCenter* store = levels != nullptr ? data::FindProgressStore(*levels) : nullptr;
  return store != nullptr ? store->GetCoinsOrZero() : 0.0;
}

}  // namespace sniper::app
