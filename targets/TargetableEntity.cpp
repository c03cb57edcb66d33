/*
 * Runs a target's life from show to hide. Shots, explosions and ApplyDamage all lead to the
 * virtual TakeDamage, and the hit that brings health to zero calls Die, which sends the
 * target-gone event, clears the hit tips, reports the kill and then runs the died callbacks.
 * OnShow resets the state of the previous life, so a subclass sets health and adds callbacks after
 * calling it. The outlines gathered in OnInit outlast a life and are reached through handles.
 */
#include "targets/TargetableEntity.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/GameManager.h"
#include "core/entity/PathTargetShowData.h"
#include "core/events/EntityEvents.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetInfo.h"
#include "data/modules/DataComponent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"
#include "targets/BodyColliderScript.h"
#include "targets/IOutlineTarget.h"
#include "targets/ports/IKillStatsRecorder.h"
#include "targets/ports/ITargetIndicator.h"
#include "targets/ports/TargetPorts.h"

namespace sniper::targets {

namespace {

// An empty string counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters because std::isspace is undefined for most negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const data::LevelDataModule* LevelModule() {
  const data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

// Passes the event on to the bus. Without a bus nobody else would return it to the pool, so it is
// released here, after its id has been logged.
void Fire(framework::GameEventArgs* e) {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    core::GameLog::Error("TargetableEntity: no event bus for event {}", e->GetId());
    framework::ReferencePool::Release(e);
    return;
  }
  bus->Fire(nullptr, e);
}

}  // namespace

TargetableEntity::~TargetableEntity() = default;

void TargetableEntity::OnInit(const std::any& userData) {
  EntityLogicEx::OnInit(userData);
  m_OutlineTargets.clear();
  if (engine::GameObject* object = GetGameObject()) {
    for (engine::Component* component : object->GetComponentsInChildren<engine::Component>(true)) {
      if (IOutlineTarget* outline = IOutlineTarget::Of(component)) {
        // The interface pointer is kept beside a handle to the same component and is handed out
        // only while that handle resolves, so a destroyed component is skipped.
        m_OutlineTargets.push_back({engine::ComponentHandle<engine::Component>(component), outline});
      }
    }
  }
}

void TargetableEntity::OnShow(const std::any& userData) {
  EntityLogicEx::OnShow(userData);
  // A new token for each show keeps checks taken in an earlier life from reading this one as
  // alive.
  m_Life = std::make_unique<framework::LifeToken>();
  m_Paused = false;
  m_DeathReported = false;
  m_ReportsKill = false;
  m_KillKinds.clear();
  // Zero health makes TakeDamage return at once, so the target cannot be hurt until a subclass
  // sets its health, nor after a refused show.
  m_Health = 0.0f;
  m_TargetShowData = dynamic_cast<core::PathTargetShowData*>(GetEntityShowData());
  if (m_TargetShowData == nullptr) {
    core::GameLog::Error("TargetableEntity: show of entity {} refused: its show data is no target show data",
                         GetEntityId());
    return;
  }
  const data::TargetInfo* row = m_TargetShowData->GetTarget();
  // Decides only the kill report event: a pass target whose icon is a single space sends no report
  // but still enters the statistics.
  m_ReportsKill = row != nullptr && row->IsPassTarget() && !IsBlank(row->GetUIIcon());
  SetupOutlines();
  SetOutlineVisible(false);
}

void TargetableEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  // Every frame of every target: walk the handles, no list.
  for (const auto& handle : m_OutlineTargets) {
    if (IOutlineTarget* outline = handle.Get()) {
      outline->Refresh();
    }
  }
}

void TargetableEntity::OnHide(bool isShutdown, const std::any& userData) {
  // Leaving play takes the markers along; the indicator would otherwise keep them for good.
  ResetHitTips();
  EntityLogicEx::OnHide(isShutdown, userData);
  // Callbacks belong to one life. Subclasses add theirs again at each show, so any kept here would
  // run twice in the next life.
  m_DiedCallbacks.clear();
  m_TargetShowData = nullptr;
  m_Life.reset();
}

framework::AliveCheck TargetableEntity::GetAliveCheck() const {
  // With no token to watch, the check is constantly false, and stays so even if the target is
  // shown later.
  if (m_Life == nullptr) {
    return [] { return false; };
  }
  return m_Life->Watch();
}

std::vector<IOutlineTarget*> TargetableEntity::GetOutlineTargets() const {
  std::vector<IOutlineTarget*> outlines;
  outlines.reserve(m_OutlineTargets.size());
  for (const auto& handle : m_OutlineTargets) {
    if (IOutlineTarget* outline = handle.Get()) {
      outlines.push_back(outline);
    }
  }
  return outlines;
}

void TargetableEntity::ShowHitTips(bool isHuman) {
  ports::ITargetIndicator* indicator = ports::TargetPorts::Indicator();
  if (indicator == nullptr) {
    return;
  }
  for (const engine::ObjectHandle& anchor : m_HitTipAnchors) {
    indicator->ShowIndicator(anchor, isHuman);
  }
}

void TargetableEntity::TakeDamage(float damage) {
  if (m_Health <= 0.0f) {
    return;
  }
  // A NaN would stay in the health and make every later comparison with zero false, so the target
  // could never die.
  if (!std::isfinite(damage)) {
    core::GameLog::Error("TargetableEntity: entity {} ignores damage {}", GetEntityId(), damage);
    return;
  }
  // With health 100, damage 30 leaves 70. A further 80 gives -10, which is set to 0 before Die
  // runs, and later hits end at the first test.
  m_Health -= damage;
  if (m_Health <= 0.0f) {
    m_Health = 0.0f;
    Die();
  }
}

void TargetableEntity::Resume() { m_Paused = false; }

bool TargetableEntity::AcceptsHitBody(const TargetBodyPart* /*part*/) { return false; }

void TargetableEntity::ReportKill() {
  // Must come first: the statistics and the event both read the kill kinds, and this puts Normal
  // into an empty list.
  AddDefaultKillKind();
  RecordKillStats();
  if (m_ReportsKill && m_TargetShowData != nullptr) {
    Fire(core::KillReportEventArgs::Create(m_TargetShowData->GetTargetKind(), m_KillKinds));
  }
}

void TargetableEntity::SetOutlineVisible(bool visible) {
  const std::vector<IOutlineTarget*> outlines = GetOutlineTargets();
  for (auto it = outlines.rbegin(); it != outlines.rend(); ++it) {
    (*it)->SetOutlineActive(visible);
  }
}

void TargetableEntity::OnShotHit(float damage, const engine::RaycastHit& /*hit*/) { TakeDamage(damage); }

void TargetableEntity::Die() {
  // Die can be called directly and more than once. The flag limits the event and the kill report
  // to one per life, and is set first so that a nested call does not report again. The callbacks
  // below run on every call.
  if (!m_DeathReported) {
    m_DeathReported = true;
    Fire(core::TargetGoneEventArgs::Create(GetEntityId()));
    ResetHitTips();
    ReportKill();
  }
  // A subscriber may add another or hide the target (which drops them): call a copy.
  const std::vector<DiedCallback> subscribers = m_DiedCallbacks;
  for (const DiedCallback& callback : subscribers) {
    callback(*this);
  }
}

void TargetableEntity::OnExplosionHit(float damage, const glm::vec3& /*origin*/) { TakeDamage(damage); }

void TargetableEntity::Pause() { m_Paused = true; }

void TargetableEntity::ApplyDamage(float damage) { TakeDamage(damage); }

void TargetableEntity::AddKillKind(core::KillKind kind) {
  if (std::find(m_KillKinds.begin(), m_KillKinds.end(), kind) == m_KillKinds.end()) {
    m_KillKinds.push_back(kind);
  }
}

void TargetableEntity::SetOutlineMode(bool highlighted) {
  // Every frame while the scope is open: walk the handles, no list.
  for (const auto& handle : m_OutlineTargets) {
    if (IOutlineTarget* outline = handle.Get()) {
      outline->SetHighlighted(highlighted);
    }
  }
}

void TargetableEntity::ResetHitTips() {
  for (const engine::ObjectHandle& anchor : m_HitTipAnchors) {
    HideHitTip(anchor);
  }
}

void TargetableEntity::HideHitTip(engine::ObjectHandle anchor) {
  if (ports::ITargetIndicator* indicator = ports::TargetPorts::Indicator()) {
    indicator->HideIndicator(anchor);
  }
}

void TargetableEntity::AddDiedCallback(DiedCallback callback) {
  // Die calls each entry without testing it, and calling an empty std::function throws.
  if (callback) {
    m_DiedCallbacks.push_back(std::move(callback));
  }
}

void TargetableEntity::AddDefaultKillKind() {
  if (m_KillKinds.empty()) {
    m_KillKinds.push_back(core::KillKind::Normal);
  }
}

void TargetableEntity::RecordKillStats() {
  ports::IKillStatsRecorder* stats = ports::TargetPorts::KillStats();
  if (stats == nullptr || m_TargetShowData == nullptr) {
    return;
  }
  // The last span of the current run is reported, for example 2.5 for spans of 4.0 and 2.5. It
  // stays 0.0 without a level module, a run or a span.
  double lastSpanSeconds = 0.0;
  if (const data::LevelDataModule* level = LevelModule()) {
    if (const data::ILevelRun* run = level->GetCurrentRun()) {
      const std::vector<double> spans = run->GetSpanSeconds();
      if (!spans.empty()) {
        lastSpanSeconds = spans.back();
      }
    }
  }
  const core::TargetKind kind = m_TargetShowData->GetTargetKind();
  stats->ReportTargetKilled(kind, lastSpanSeconds, m_KillKinds);
  stats->RecordTarget(kind);
}

void TargetableEntity::SetupOutlines() {
  bool night = false;
  if (const data::LevelDataModule* level = LevelModule(); level != nullptr && level->IsLevelRunning()) {
    if (const data::LevelInfo* info = level->GetLevelInfo(level->GetRunningLevelId())) {
      night = info->GetIsNight() > 0;
    }
  }
  for (IOutlineTarget* outline : GetOutlineTargets()) {
    outline->Setup(night, 0.0f);
  }
}

glm::vec3 TargetableEntity::GetPosition() const {
  const engine::GameObject* object = GetGameObject();
  return object != nullptr ? object->GetTransform().GetPosition() : glm::vec3(0.0f);
}

const data::TargetInfo* TargetableEntity::GetTargetInfo() const {
  return m_TargetShowData != nullptr ? m_TargetShowData->GetTarget() : nullptr;
}

TargetableEntity* TargetableEntity::FindByCollider(const engine::Collider& collider) {
  const engine::GameObject& own = collider.GetGameObject();
  auto shown = [](DataEntityLogic* logic) -> TargetableEntity* {
    auto* target = dynamic_cast<TargetableEntity*>(logic);
    return target != nullptr && target->IsAvailable() ? target : nullptr;
  };
  // The logic on the collider's own object wins. If that is no target or is hidden, the search
  // still goes on to the marker's parent.
  if (TargetableEntity* target = shown(DataEntityLogic::FromObject(own))) {
    return target;
  }
  if (const BodyColliderScript* marker = BodyColliderScript::Of(collider)) {
    if (const engine::GameObject* parent = marker->ParentObject.Get()) {
      return shown(DataEntityLogic::FromObject(*parent));
    }
  }
  return nullptr;
}

}  // namespace sniper::targets
