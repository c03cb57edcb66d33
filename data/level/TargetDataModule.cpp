/*
 * Tracks the targets of the area by serial id and runs the actions that reach many of them at
 * once. The blast and damage paths first copy the ids, then look each one up through FindLive,
 * because a hit can change the registry halfway. Chained blasts and hostage help icons continue in
 * timer callbacks tied to m_Life. OnLoad must have filled the target rows before GetTargetInfo can
 * find any, and GetTargetList shows registry changes only after RebuildTargetList.
 */
#include "data/level/TargetDataModule.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/GameManager.h"
#include "core/events/ShootingEvents.h"
#include "core/ids/EntityTypeId.h"
#include "core/timer/GameTimer.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

TargetDataModule::TargetDataModule() = default;

TargetDataModule::~TargetDataModule() { CancelHelpTimer(); }

core::GameTimerComponent* TargetDataModule::Timers() const {
  return m_Timers != nullptr ? m_Timers : core::GameManager::Timer();
}

// The pointer refers to the map's own element, so it holds until the module loads again or
// unloads; an unknown id gives null.
const TargetInfo* TargetDataModule::GetTargetInfo(std::int32_t targetId) const {
  const auto it = m_TargetInfos.find(targetId);
  return it == m_TargetInfos.end() ? nullptr : &it->second;
}

// Replacing in place keeps serial ids unique and the entry's position unchanged, which lets
// FindLive stop at its first match.
void TargetDataModule::RegisterTarget(int serialId, IRegisteredTarget& target, framework::AliveCheck alive) {
  for (Registered& entry : m_Registered) {
    if (entry.serialId == serialId) {
      entry.target = &target;
      entry.alive = std::move(alive);
      return;
    }
  }
  m_Registered.push_back(Registered{serialId, &target, std::move(alive)});
}

void TargetDataModule::UnregisterTarget(int serialId) {
  std::erase_if(m_Registered, [serialId](const Registered& r) { return r.serialId == serialId; });
}

bool TargetDataModule::IsRegistered(int serialId) const {
  return std::any_of(m_Registered.begin(), m_Registered.end(),
                     [serialId](const Registered& r) { return r.serialId == serialId; });
}

// The result points into m_Registered, so registering or unregistering a target can invalidate it.
// Use it at once and look the id up again after any call that may change the registry.
const TargetDataModule::Registered* TargetDataModule::FindLive(int serialId) const {
  for (const Registered& entry : m_Registered) {
    if (entry.serialId == serialId) {
      return entry.IsAlive() ? &entry : nullptr;
    }
  }
  return nullptr;
}

void TargetDataModule::RebuildTargetList() {
  m_TargetList.clear();
  for (const Registered& entry : m_Registered) {
    m_TargetList.push_back(entry.serialId);
  }
}

std::vector<IRegisteredTarget*> TargetDataModule::GetTargetList() const {
  std::vector<IRegisteredTarget*> result;
  for (int id : m_TargetList) {
    if (const Registered* entry = FindLive(id)) {
      result.push_back(entry->target);
    }
  }
  return result;
}

// Works on the list of the last rebuild and rebuilds only at the end, so a target registered since
// then keeps its tips and outline here but is in the list afterwards.
void TargetDataModule::ResetTargets() {
  for (IRegisteredTarget* target : GetTargetList()) {
    target->ResetHitTips();
    target->SetOutlineVisible(false);
  }
  HideHostageHelpBubbles();
  if (DataComponent* modules = Services().dataModules) {
    if (LevelDataModule* levels = modules->TryGetData<LevelDataModule>()) {
      if (ILevelRun* run = levels->GetCurrentRun()) {
        run->ApplyTowerStateB();
      }
    }
  }
  RebuildTargetList();
}

// Compares squared distances, so no root is needed and the edge counts as inside: with radius 5,
// an offset of (3, 0, 4) gives 25, which is not above 25, and is hit.
std::vector<int> TargetDataModule::CollectInRange(const IRegisteredTarget& source, float radius) const {
  std::vector<int> hits;
  const glm::vec3 origin = source.GetPosition();
  const float squaredRadius = radius * radius;
  for (const Registered& entry : m_Registered) {
    if (!entry.IsAlive() || entry.target == &source) {
      continue;
    }
    // A negative radius has to skip the distance test altogether, since its square would act as an
    // ordinary positive limit.
    if (radius >= 0.0f) {
      const glm::vec3 d = entry.target->GetPosition() - origin;
      if (d.x * d.x + d.y * d.y + d.z * d.z > squaredRadius) {
        continue;
      }
    }
    if (std::find(hits.begin(), hits.end(), entry.serialId) == hits.end()) {
      hits.push_back(entry.serialId);
    }
  }
  return hits;
}

// Walks the registry directly, so AddKillKind must not register or unregister targets.
void TargetDataModule::MarkEveryTargetBombed() {
  for (const Registered& entry : m_Registered) {
    if (entry.IsAlive()) {
      entry.target->AddKillKind(core::KillKind::Bomb);
    }
  }
}

void TargetDataModule::ApplyBlastDamage(const IRegisteredTarget& source, float radius, float damage) {
  if (m_Registered.empty()) {
    return;
  }
  // Position and ids are taken before the first hit, as the source itself may change once targets
  // react. The marks go on before the damage, so a target that dies from the hit already carries
  // its kill kind.
  const glm::vec3 origin = source.GetPosition();
  const std::vector<int> inRange = CollectInRange(source, radius);
  MarkEveryTargetBombed();
  for (int id : inRange) {
    // A hit may take other targets out of play (or out of the registry): look each one up afresh.
    if (const Registered* entry = FindLive(id)) {
      entry->target->OnExplosionHit(damage, origin);
    }
  }
}

void TargetDataModule::ApplyChainedBlastDamage(const IRegisteredTarget& source, float radius, float damage) {
  if (m_Registered.empty()) {
    return;
  }
  // The steps share one queue, kept alive by the timer callbacks that hold it. Its contents are
  // fixed now, so targets that walk into range later are not hit.
  auto queue = std::make_shared<std::vector<int>>(CollectInRange(source, radius));
  MarkEveryTargetBombed();
  if (queue->empty()) {
    return;
  }
  core::GameTimerComponent* timers = Timers();
  if (timers == nullptr) {
    core::GameLog::Error("TargetDataModule: no timers; the chained blast hits {} targets at once", queue->size());
    ApplyBlastDamage(source, radius, damage);
    return;
  }
  const glm::vec3 origin = source.GetPosition();
  // One timer per step, each from the call, so the steps do not drift with the frame length.
  const std::size_t steps = queue->size();
  // Three queued targets give steps at 0.17, 0.34 and 0.51 s. If the second has left play, the
  // step at 0.34 s hits the third and the last step finds an empty queue.
  for (std::size_t step = 1; step <= steps; ++step) {
    timers->AddTimer(
        kChainStepSeconds * static_cast<float>(step), [this, queue, damage, origin] { ChainStep(queue, damage, origin); },
        nullptr, false, true, m_Life.Watch());
  }
}

void TargetDataModule::ChainStep(const std::shared_ptr<std::vector<int>>& queue, float damage, glm::vec3 origin) {
  while (!queue->empty()) {
    const int id = queue->front();
    // The id leaves the queue before the hit, so no later step can pick the same target again.
    queue->erase(queue->begin());
    if (const Registered* entry = FindLive(id)) {
      entry->target->OnExplosionHit(damage, origin);
      return;
    }
  }
}

// Either sign is enough: the target's own flag or the entity type in its row. A target without a
// row is judged by the flag alone.
bool TargetDataModule::IsHostageTarget(const IRegisteredTarget& target) {
  const TargetInfo* info = target.GetTargetInfo();
  return target.IsHostage() ||
         (info != nullptr && info->GetEntityId() == static_cast<std::int32_t>(core::EntityTypeId::TargetHostage));
}

void TargetDataModule::DamageAllByInteraction(float damage) {
  if (m_Registered.empty()) {
    return;
  }
  // ApplyDamage may remove entries, which would break a loop over m_Registered itself.
  std::vector<int> ids;
  for (const Registered& entry : m_Registered) {
    ids.push_back(entry.serialId);
  }
  for (int id : ids) {
    const Registered* entry = FindLive(id);
    if (entry == nullptr || IsHostageTarget(*entry->target)) {
      continue;
    }
    // The pointer is copied out because the entry may move or vanish once the calls below run.
    IRegisteredTarget* target = entry->target;
    const TargetInfo* info = target->GetTargetInfo();
    if (info != nullptr && info->IsHumanTarget()) {
      target->ForceRagdoll();
    }
    target->AddKillKind(core::KillKind::InterActiveKill);
    target->ApplyDamage(damage);
  }
}

void TargetDataModule::DamageTargetByInteraction(IRegisteredTarget& target, float damage) {
  target.AddKillKind(core::KillKind::InterActiveKill);
  target.ApplyDamage(damage);
}

void TargetDataModule::ShowTargetHitTips() {
  for (const Registered& entry : m_Registered) {
    if (entry.IsAlive()) {
      const TargetInfo* info = entry.target->GetTargetInfo();
      entry.target->ShowHitTips(info != nullptr && info->IsHumanTarget());
    }
  }
}

void TargetDataModule::ClearTargetHitTips() {
  for (const Registered& entry : m_Registered) {
    if (entry.IsAlive()) {
      entry.target->ResetHitTips();
    }
  }
}

void TargetDataModule::ClearTargetOutlines() {
  for (const Registered& entry : m_Registered) {
    if (entry.IsAlive()) {
      entry.target->SetOutlineMode(false);
    }
  }
}

void TargetDataModule::CancelHelpTimer() {
  if (m_HelpTimer != nullptr) {
    m_HelpTimer->Cancel();
    m_HelpTimer = nullptr;
  }
}

// Starting over cancels the pending icon timer first, so two icon cycles never run side by side.
// With no live hostage no timer is started.
void TargetDataModule::RefreshHostages() {
  m_Hostages.clear();
  CancelHelpTimer();
  for (const Registered& entry : m_Registered) {
    if (entry.IsAlive() && IsHostageTarget(*entry.target)) {
      m_Hostages.push_back(entry.serialId);
    }
  }
  if (m_Hostages.empty()) {
    return;
  }
  if (core::GameTimerComponent* timers = Timers()) {
    m_HelpTimer = timers->AddTimer(kFirstHelpSeconds, [this] { ShowNextHelpIcon(); }, nullptr, false, false,
                                   m_Life.Watch());
  }
}

// Each run schedules the next one, and the cycle ends by itself once no collected hostage is live.
// Hostages registered after the last refresh are not considered.
void TargetDataModule::ShowNextHelpIcon() {
  CancelHelpTimer();
  std::vector<IRegisteredTarget*> live;
  std::vector<int> liveIds;
  for (int id : m_Hostages) {
    if (const Registered* entry = FindLive(id)) {
      live.push_back(entry->target);
      liveIds.push_back(id);
    }
  }
  if (live.empty()) {
    return;
  }
  // Both vectors are filled in step, so one index gives the target and its id. The same hostage
  // can be picked twice running.
  const int pick = m_Random->Range(0, static_cast<int>(live.size()));
  live[static_cast<std::size_t>(pick)]->ShowHelpIcon();
  m_CurrentHostage = liveIds[static_cast<std::size_t>(pick)];
  if (core::GameTimerComponent* timers = Timers()) {
    m_HelpTimer = timers->AddTimer(kHelpIntervalSeconds, [this] { ShowNextHelpIcon(); }, nullptr, false, false,
                                   m_Life.Watch());
  }
}

void TargetDataModule::HideHostageHelpBubbles() {
  for (int id : m_Hostages) {
    if (const Registered* entry = FindLive(id)) {
      entry->target->HideHelpIcon();
    }
  }
}

// Draws without replacement: from 0, 1, 2, 3 each value comes up once in four draws, in random
// order, before the bag is refilled. Across a refill the same value can come twice in a row. The
// source must not be empty, and Range must exclude its upper bound for the index to be valid.
float TargetDataModule::Draw(std::vector<int>& bag, const std::vector<int>& source) {
  if (bag.empty()) {
    bag = source;
  }
  const int index = m_Random->Range(0, static_cast<int>(bag.size()));
  const int value = bag[static_cast<std::size_t>(index)];
  bag.erase(bag.begin() + index);
  return static_cast<float>(value);
}

float TargetDataModule::DrawStartDelay() { return Draw(m_StartDelayBag, m_StartDelaySource); }

float TargetDataModule::DrawPatrolWaitTime() { return Draw(m_PatrolWaitBag, m_PatrolWaitSource); }

void TargetDataModule::ResetDrawBags() {
  m_PatrolWaitBag = m_PatrolWaitSource;
  m_StartDelayBag = m_StartDelaySource;
  m_HasFirstMover = false;
}

void TargetDataModule::OnLoad() {
  framework::DataTableManager* tables = core::GameManager::DataTable();
  const framework::DataTable<TargetRow>* table = tables != nullptr ? tables->GetDataTable<TargetRow>() : nullptr;
  if (table == nullptr) {
    throw std::runtime_error("TargetDataModule: the target table (TargetRow) is not loaded");
  }
  // Each TargetInfo only points at its row, so the table must stay loaded as long as these entries
  // are used.
  m_TargetInfos.clear();
  for (const TargetRow& row : *table) {
    if (!m_TargetInfos.emplace(row.Id(), TargetInfo(row)).second) {
      throw std::runtime_error("TargetDataModule: target id " + std::to_string(row.Id()) + " appears twice");
    }
  }
  if (Services().event != nullptr) {
    Subscribe(core::ShotFiredEventArgs::EventId(),
              [this](const void*, const framework::GameEventArgs&) { m_IsTriggered = true; });
  }
}

void TargetDataModule::OnUnload() {
  // The timer goes first, so no icon callback is pending while the lists are emptied.
  CancelHelpTimer();
  m_Registered.clear();
  m_TargetList.clear();
  m_Hostages.clear();
  m_TargetInfos.clear();
}

}  // namespace sniper::data
