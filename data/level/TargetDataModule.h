#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "data/level/IRegisteredTarget.h"
#include "data/level/TargetInfo.h"
#include "data/modules/GameDataModule.h"
#include "engine/random/Random.h"
#include "framework/base/AliveCheck.h"

namespace sniper::core {
class GameTimer;
class GameTimerComponent;
}  // namespace sniper::core

namespace sniper::data {

// The target rows, and the live targets of the current area with the actions that reach many of
// them at once: blasts (at once or one after another), interaction damage, hit tips, outlines and
// the hostages' help icons; and the random waits of armed enemies and drones.
//
// Registered targets are held by their serial id with a check that says whether the target is
// still in play: every action skips a target whose check has turned false, so a target that left
// play between the steps of a chained blast is never touched.
class TargetDataModule final : public GameDataModule {
 public:
  static constexpr float kChainStepSeconds = 0.17f;
  static constexpr float kFirstHelpSeconds = 1.0f;
  static constexpr float kHelpIntervalSeconds = 6.0f;

  TargetDataModule();
  ~TargetDataModule() override;

  // Default: the game manager's timers and a generator seeded with 1.
  void SetTimers(core::GameTimerComponent* timers) { m_Timers = timers; }
  void SetRandom(engine::Random* random) { m_Random = random != nullptr ? random : &m_OwnRandom; }
  // Null while the module's own generator stands in.
  const engine::Random* GetRandom() const { return m_Random != &m_OwnRandom ? m_Random : nullptr; }

  const TargetInfo* GetTargetInfo(std::int32_t targetId) const;
  int GetTargetInfoCount() const { return static_cast<int>(m_TargetInfos.size()); }

  // The level controller's side of the registry. An empty alive check means "alive until
  // unregistered". Registering an id again replaces its entry in place.
  void RegisterTarget(int serialId, IRegisteredTarget& target, framework::AliveCheck alive = nullptr);
  void UnregisterTarget(int serialId);
  bool IsRegistered(int serialId) const;
  int RegisteredCount() const { return static_cast<int>(m_Registered.size()); }
  void ClearRegisteredTargets() { m_Registered.clear(); }

  void RebuildTargetList();
  // The live targets of the last rebuild.
  std::vector<IRegisteredTarget*> GetTargetList() const;
  void ResetTargets();
  void SetTriggeredFlag(bool triggered) { m_IsTriggered = triggered; }
  bool IsTriggered() const { return m_IsTriggered; }
  bool HasFirstMover() const { return m_HasFirstMover; }
  void SetHasFirstMover(bool value) { m_HasFirstMover = value; }

  // Every registered target but the source within the radius (negative: all of them) gets the
  // kill kind "Bomb" and an explosion hit from the source's position.
  void ApplyBlastDamage(const IRegisteredTarget& source, float radius, float damage);
  // The same targets, one every 0.17 s of real time from the call, all from the source's position
  // at the call; a target that has left play meanwhile is skipped and the next one takes its turn.
  void ApplyChainedBlastDamage(const IRegisteredTarget& source, float radius, float damage);
  // Every registered target but the hostages: ragdoll, kill kind "InterActiveKill", damage.
  void DamageAllByInteraction(float damage);
  void DamageTargetByInteraction(IRegisteredTarget& target, float damage);
  void ShowTargetHitTips();
  void ClearTargetHitTips();
  void ClearTargetOutlines();
  // Collects the hostages; one of them at random shows its help icon after 1 s of game time and
  // then every 6 s, until the next refresh.
  void RefreshHostages();
  void HideHostageHelpBubbles();
  int HostageCount() const { return static_cast<int>(m_Hostages.size()); }

  float DrawStartDelay();
  float DrawPatrolWaitTime();
  void ResetDrawBags();

 protected:
  // Throws std::runtime_error when the target table is missing.
  void OnLoad() override;
  void OnUnload() override;

 private:
  struct Registered {
    int serialId = 0;
    IRegisteredTarget* target = nullptr;
    framework::AliveCheck alive;
    bool IsAlive() const { return target != nullptr && (!alive || alive()); }
  };

  const Registered* FindLive(int serialId) const;
  std::vector<int> CollectInRange(const IRegisteredTarget& source, float radius) const;
  // Every live registered target, the blast's source and those out of its reach included.
  void MarkEveryTargetBombed();
  void ChainStep(const std::shared_ptr<std::vector<int>>& queue, float damage, glm::vec3 origin);
  void ShowNextHelpIcon();
  void CancelHelpTimer();
  core::GameTimerComponent* Timers() const;
  static bool IsHostageTarget(const IRegisteredTarget& target);
  float Draw(std::vector<int>& bag, const std::vector<int>& source);

  std::unordered_map<std::int32_t, TargetInfo> m_TargetInfos;
  // In registration order.
  std::vector<Registered> m_Registered;
  std::vector<int> m_TargetList;
  std::vector<int> m_Hostages;
  int m_CurrentHostage = 0;
  std::shared_ptr<core::GameTimer> m_HelpTimer;
  const std::vector<int> m_PatrolWaitSource{0, 3, 4, 5, 6};
  const std::vector<int> m_StartDelaySource{0, 1, 2, 3};
  std::vector<int> m_PatrolWaitBag;
  std::vector<int> m_StartDelayBag;
  bool m_IsTriggered = false;
  bool m_HasFirstMover = false;
  core::GameTimerComponent* m_Timers = nullptr;
  engine::Random m_OwnRandom{1};
  engine::Random* m_Random = &m_OwnRandom;
  // Timers started by this module do nothing once it is gone.
  framework::LifeToken m_Life;
};

}  // namespace sniper::data
