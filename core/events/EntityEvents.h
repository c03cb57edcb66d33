#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/types/PayloadRefs.h"
#include "core/events/types/TargetKind.h"
#include "core/ids/KillKind.h"
#include "framework/event/GameEventArgs.h"

// Targets and entities: spawning, showing, hiding and reporting kills.
// Create takes an object from the reference pool and sets every field; Clear, called when the
// bus returns it to the pool, restores only the fields listed for it.
namespace sniper::core {

// One target of the area to spawn. The kind is a TargetKind value as an int.
class SpawnTargetEventArgs final : public framework::EventArgsOf<SpawnTargetEventArgs> {
 public:
  static SpawnTargetEventArgs* Create(int targetKind, const TargetSpawnRecord* spawnRecord) {
    auto* e = framework::ReferencePool::Acquire<SpawnTargetEventArgs>();
    e->m_TargetKind = targetKind;
    e->m_SpawnRecord = spawnRecord;
    return e;
  }

  int GetTargetKind() const { return m_TargetKind; }
  const TargetSpawnRecord* GetSpawnRecord() const { return m_SpawnRecord; }

  void Clear() override { m_TargetKind = -1; }

 private:
  int m_TargetKind = -1;
  const TargetSpawnRecord* m_SpawnRecord = nullptr;
};

// Asks the level controller to show an entity (effects, bullets, blasts).
class ShowEntityRequestEventArgs final : public framework::EventArgsOf<ShowEntityRequestEventArgs> {
 public:
  static ShowEntityRequestEventArgs* Create(int entityTypeId, const std::type_info* logicType,
                                            EntityShownCallback onShown, EntityShowData* showData) {
    auto* e = framework::ReferencePool::Acquire<ShowEntityRequestEventArgs>();
    e->m_EntityTypeId = entityTypeId;
    e->m_LogicType = logicType;
    e->m_OnShown = std::move(onShown);
    e->m_ShowData = showData;
    return e;
  }

  int GetEntityTypeId() const { return m_EntityTypeId; }
  const std::type_info* GetLogicType() const { return m_LogicType; }
  const EntityShownCallback& GetOnShown() const { return m_OnShown; }
  EntityShowData* GetShowData() const { return m_ShowData; }

  void Clear() override {
    m_EntityTypeId = -1;
    m_LogicType = nullptr;
    m_OnShown = nullptr;
    m_ShowData = nullptr;
  }

 private:
  int m_EntityTypeId = -1;
  const std::type_info* m_LogicType = nullptr;
  EntityShownCallback m_OnShown = nullptr;
  EntityShowData* m_ShowData = nullptr;
};

// Asks the level controller to hide an entity, at once or after its ragdoll blend.
class HideEntityRequestEventArgs final : public framework::EventArgsOf<HideEntityRequestEventArgs> {
 public:
  static HideEntityRequestEventArgs* Create(int serialId, bool waitForRagdoll) {
    auto* e = framework::ReferencePool::Acquire<HideEntityRequestEventArgs>();
    e->m_SerialId = serialId;
    e->m_WaitForRagdoll = waitForRagdoll;
    return e;
  }

  int GetSerialId() const { return m_SerialId; }
  bool GetWaitForRagdoll() const { return m_WaitForRagdoll; }

  void Clear() override { m_SerialId = -1; }

 private:
  int m_SerialId = -1;
  bool m_WaitForRagdoll = false;
};

// A target left play.
class TargetGoneEventArgs final : public framework::EventArgsOf<TargetGoneEventArgs> {
 public:
  static TargetGoneEventArgs* Create(int serialId) {
    auto* e = framework::ReferencePool::Acquire<TargetGoneEventArgs>();
    e->m_SerialId = serialId;
    return e;
  }

  int GetSerialId() const { return m_SerialId; }

  void Clear() override { m_SerialId = -1; }

 private:
  int m_SerialId = -1;
};

// A target reports its kill with every kill kind it collected.
class KillReportEventArgs final : public framework::EventArgsOf<KillReportEventArgs> {
 public:
  static KillReportEventArgs* Create(TargetKind targetKind, std::vector<KillKind> killKinds) {
    auto* e = framework::ReferencePool::Acquire<KillReportEventArgs>();
    e->m_TargetKind = targetKind;
    e->m_KillKinds = std::move(killKinds);
    return e;
  }

  TargetKind GetTargetKind() const { return m_TargetKind; }
  const std::vector<KillKind>& GetKillKinds() const { return m_KillKinds; }

  void Clear() override { m_KillKinds.clear(); }

 private:
  TargetKind m_TargetKind = TargetKind::None;
  std::vector<KillKind> m_KillKinds;
};

// A terrorist fired at the player.
class EnemyFireEventArgs final : public framework::EventArgsOf<EnemyFireEventArgs> {
 public:
  static EnemyFireEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<EnemyFireEventArgs>();
    return e;
  }

  void Clear() override {}
};

// A coin box was hit; the battle screen flies the coins from its screen position.
class CoinBoxHitEventArgs final : public framework::EventArgsOf<CoinBoxHitEventArgs> {
 public:
  static CoinBoxHitEventArgs* Create(glm::vec3 screenPosition, double coins, float flyValue) {
    auto* e = framework::ReferencePool::Acquire<CoinBoxHitEventArgs>();
    e->m_ScreenPosition = screenPosition;
    e->m_Coins = coins;
    e->m_FlyValue = flyValue;
    return e;
  }

  const glm::vec3& GetScreenPosition() const { return m_ScreenPosition; }
  double GetCoins() const { return m_Coins; }
  float GetFlyValue() const { return m_FlyValue; }

  void Clear() override {}

 private:
  glm::vec3 m_ScreenPosition{0.0f};
  double m_Coins = 0.0;
  float m_FlyValue = 0.0f;
};

}  // namespace sniper::core
