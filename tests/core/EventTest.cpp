/*
 * Runs the pooled game events through their life: created with values, fired on a bus, released,
 * cleared and handed out again. A table of cases, in catalogue order, describes for each event
 * class two sets of values and what a release leaves in each field. One test runs the table for
 * contents, and another compares it with the catalogue for ids and names. The remaining tests
 * cover argument order, the gun assembly key, queued against immediate delivery, and who releases
 * an event. The pool is shared state, so each test gives back the events it creates, either itself
 * or through the bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/events/GameEventNames.h"
#include "core/events/GameEvents.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::core {
namespace {

using framework::ReferencePool;

// Stand-ins for records whose owners are not built here: only their addresses travel.
template <typename T>
T* FakeA() {
  // Each type T gets its own static buffer, so the address is stable for the whole run and
  // repeated calls compare equal. The buffer holds no T, so the pointer may be compared but never
  // dereferenced.
  alignas(16) static char storage[16];
  return reinterpret_cast<T*>(&storage);
}
template <typename T>
T* FakeB() {
  // A second buffer, so that FakeA and FakeB of the same type differ and a value left over from
  // the first pass is noticed.
  alignas(16) static char storage[16];
  return reinterpret_cast<T*>(&storage);
}

// Two functions for each callback signature let the checks tell the first callback from the second
// by address.
void ShownA(framework::Entity&) {}
void ShownB(framework::Entity&) {}
void ActionA() {}
void ActionB() {}

// These events are plain globals and do not come from the pool, so nothing may release them. The
// coin fly case only stores and compares their addresses.
AreaReadyEventArgs g_FollowUpEventA;
RecoilEventArgs g_FollowUpEventB;
framework::GameEventArgs* const g_FollowUpA = &g_FollowUpEventA;
framework::GameEventArgs* const g_FollowUpB = &g_FollowUpEventB;

// Supplies a fixed key text. GetKeyText returns a reference into the object, so it is valid only
// as long as the config lives.
class FakeGunConfig final : public GunConfigKey {
 public:
  explicit FakeGunConfig(std::string key) : m_Key(std::move(key)) {}
  const std::string& GetKeyText() const override { return m_Key; }

 private:
  std::string m_Key;
};

// The static makes each call return the same object. That is needed because shared pointers
// compare by address, not by the text they lead to.
std::shared_ptr<const GunConfigKey> ConfigA() {
  static auto config = std::make_shared<FakeGunConfig>(R"({"GunId":101,"PartIds":[201,305]})");
  return config;
}
std::shared_ptr<const GunConfigKey> ConfigB() {
  static auto config = std::make_shared<FakeGunConfig>(R"({"GunId":102,"PartIds":[]})");
  return config;
}

// Asks nothing of the compared types except ==. Since the values are not printed on failure, the
// name in what has to say which getter was wrong.
template <typename Actual, typename Expected>
void ExpectSame(const Actual& actual, const Expected& expected, const char* what) {
  EXPECT_TRUE(actual == expected) << what;
}

// Callbacks compare by the function they wrap.
template <typename R, typename... Args>
void ExpectSame(const std::function<R(Args...)>& actual, const std::function<R(Args...)>& expected,
                const char* what) {
  using Pointer = R (*)(Args...);
  // Both must be empty or both filled before the targets are looked at. Two empty callbacks count
  // as equal and end here.
  ASSERT_EQ(static_cast<bool>(actual), static_cast<bool>(expected)) << what;
  if (expected) {
    // target gives null unless the function wraps a plain function pointer of exactly this type.
    // Test values must therefore be given as &ActionA or the like; a lambda would fail the check
    // below.
    const Pointer* a = actual.template target<Pointer>();
    const Pointer* e = expected.template target<Pointer>();
    ASSERT_NE(a, nullptr) << what;
    EXPECT_EQ(*a, *e) << what;
  }
}

// One row per event class: create with values A, check, release, check what Clear restored (and
// that every other field kept its value), create again with values B on the reused object, check,
// release, check again.
struct EventCase {
  std::string name;
  int id;
  // Holds the whole sequence for later, so building the list creates no events and the id test can
  // use the list without touching the pool.
  std::function<void()> run;

  // The bool given to both checks says which pass is running: false for values A, true for values
  // B. The type T has to be named by the caller because it appears in no parameter.
  template <typename T, typename CreateA, typename CreateB, typename Check, typename CheckCleared>
  static EventCase Make(const char* name, CreateA createA, CreateB createB, Check check,
                        CheckCleared cleared) {
    // Captures by copy, since the factories and checks passed in are gone by the time run is
    // called.
    return EventCase{name, T::EventId(), [=] {
                       T* first = createA();
                       ASSERT_NE(first, nullptr);
                       // The id is asked of the object as well as of the class, so an event that
                       // reports a foreign id is caught here.
                       EXPECT_EQ(first->GetId(), T::EventId());
                       check(*first, false);
                       ReferencePool::Release(first);
                       cleared(*first, false);  // the pool keeps released objects alive
                       T* second = createB();
                       // Getting the same address back is what gives the second pass its meaning:
                       // the object may still hold values from A, so the B check also proves that
                       // Create overwrites the fields that a release keeps.
                       EXPECT_EQ(second, first) << "a released event is handed out again";
                       check(*second, true);
                       ReferencePool::Release(second);
                       cleared(*second, true);
                     }};
  }
  // For events without a payload. The empty checks leave the id, the reuse of the object and the
  // release to be tested.
  template <typename T, typename CreateA, typename CreateB>
  static EventCase Make(const char* name, CreateA createA, CreateB createB) {
    return Make<T>(
        name, createA, createB, [](const T&, bool) {}, [](const T&, bool) {});
  }
};

// The rows must stand in the order of AllGameEvents, since the id test compares the two by index.
// A new event needs a row at its catalogue position and a higher count in the first test. In a
// cleared check, a value chosen by b marks a field that the release keeps, and a constant marks
// one that it resets.
std::vector<EventCase> AllCases() {
  return {
      EventCase::Make<StartLevelRequestEventArgs>(
          "StartLevelRequestEventArgs",
          [] { return StartLevelRequestEventArgs::Create(FakeA<data::LevelInfo>()); },
          [] { return StartLevelRequestEventArgs::Create(FakeB<data::LevelInfo>()); },
          [](const StartLevelRequestEventArgs& e, [[maybe_unused]] bool b) {
            // Compares addresses only: the level record behind the pointer is never read.
            ExpectSame(e.GetLevel(), b ? FakeB<data::LevelInfo>() : FakeA<data::LevelInfo>(), "GetLevel");
          },
          [](const StartLevelRequestEventArgs& e, [[maybe_unused]] bool b) {
            // The cast gives null the pointer type of the getter, so that the comparison template
            // sees two pointers.
            ExpectSame(e.GetLevel(), static_cast<const data::LevelInfo*>(nullptr), "GetLevel");
          }),
      EventCase::Make<SceneLoadedEventArgs>(
          "SceneLoadedEventArgs", [] { return SceneLoadedEventArgs::Create(11); },
          [] { return SceneLoadedEventArgs::Create(-7); },
          [](const SceneLoadedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetSceneId(), b ? -7 : 11, "GetSceneId");
          },
          [](const SceneLoadedEventArgs& e, [[maybe_unused]] bool b) {
            // The reset value -1 differs from both 11 and -7, so a field that was not cleared
            // cannot pass in either round.
            ExpectSame(e.GetSceneId(), -1, "GetSceneId");
          }),
      EventCase::Make<LevelStateChangedEventArgs>(
          "LevelStateChangedEventArgs",
          [] {
            // The old state comes before the new one. The two differ in both rounds, so swapped
            // arguments or getters would show.
            return LevelStateChangedEventArgs::Create(FakeA<data::LevelInfo>(), LevelState::Normal,
                                                      LevelState::Pause);
          },
          [] {
            return LevelStateChangedEventArgs::Create(FakeB<data::LevelInfo>(), LevelState::Exit,
                                                      LevelState::ReStart);
          },
          [](const LevelStateChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetLevel(), b ? FakeB<data::LevelInfo>() : FakeA<data::LevelInfo>(), "GetLevel");
            ExpectSame(e.GetOldState(), b ? LevelState::Exit : LevelState::Normal, "GetOldState");
            ExpectSame(e.GetNewState(), b ? LevelState::ReStart : LevelState::Pause, "GetNewState");
          },
          [](const LevelStateChangedEventArgs& e, [[maybe_unused]] bool b) {
            // Level and both states are reset, so a released event no longer points at a level.
            ExpectSame(e.GetLevel(), static_cast<const data::LevelInfo*>(nullptr), "GetLevel");
            ExpectSame(e.GetOldState(), LevelState::None, "GetOldState");
            ExpectSame(e.GetNewState(), LevelState::None, "GetNewState");
          }),
      EventCase::Make<SpawnTargetEventArgs>(
          "SpawnTargetEventArgs", [] { return SpawnTargetEventArgs::Create(11, FakeA<TargetSpawnRecord>()); },
          [] { return SpawnTargetEventArgs::Create(-7, FakeB<TargetSpawnRecord>()); },
          [](const SpawnTargetEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetTargetKind(), b ? -7 : 11, "GetTargetKind");
            ExpectSame(e.GetSpawnRecord(), b ? FakeB<TargetSpawnRecord>() : FakeA<TargetSpawnRecord>(),
                       "GetSpawnRecord");
          },
          [](const SpawnTargetEventArgs& e, [[maybe_unused]] bool b) {
            // Only the kind is reset here. The record pointer stays until the next Create, so it
            // says nothing about whether a released event is in use.
            ExpectSame(e.GetTargetKind(), -1, "GetTargetKind");
            ExpectSame(e.GetSpawnRecord(), b ? FakeB<TargetSpawnRecord>() : FakeA<TargetSpawnRecord>(),
                       "GetSpawnRecord");
          }),
      EventCase::Make<ShowEntityRequestEventArgs>(
          "ShowEntityRequestEventArgs",
          [] {
            // The address of a type_info can be stored because such objects live until the program
            // ends.
            return ShowEntityRequestEventArgs::Create(11, &typeid(int), EntityShownCallback(&ShownA),
                                                      FakeA<EntityShowData>());
          },
          [] {
            return ShowEntityRequestEventArgs::Create(-7, &typeid(double), EntityShownCallback(&ShownB),
                                                      FakeB<EntityShowData>());
          },
          [](const ShowEntityRequestEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetEntityTypeId(), b ? -7 : 11, "GetEntityTypeId");
            ExpectSame(e.GetLogicType(), b ? &typeid(double) : &typeid(int), "GetLogicType");
            // Picks the overload for callbacks, which compares the wrapped functions, because
            // std::function itself has no == for two functions.
            ExpectSame(e.GetOnShown(), b ? EntityShownCallback(&ShownB) : EntityShownCallback(&ShownA),
                       "GetOnShown");
            ExpectSame(e.GetShowData(), b ? FakeB<EntityShowData>() : FakeA<EntityShowData>(), "GetShowData");
          },
          [](const ShowEntityRequestEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetEntityTypeId(), -1, "GetEntityTypeId");
            ExpectSame(e.GetLogicType(), static_cast<const std::type_info*>(nullptr), "GetLogicType");
            // Clearing the callback matters beyond the value: anything it had captured is let go
            // with the release instead of waiting for the next use.
            ExpectSame(e.GetOnShown(), EntityShownCallback(), "GetOnShown");
            // The pointer is dropped without touching the data. The fake address used here holds
            // no record, so a Clear that released it could not work.
            ExpectSame(e.GetShowData(), static_cast<EntityShowData*>(nullptr), "GetShowData");
          }),
      EventCase::Make<HideEntityRequestEventArgs>(
          "HideEntityRequestEventArgs", [] { return HideEntityRequestEventArgs::Create(11, true); },
          [] { return HideEntityRequestEventArgs::Create(-7, false); },
          [](const HideEntityRequestEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetSerialId(), b ? -7 : 11, "GetSerialId");
            ExpectSame(e.GetWaitForRagdoll(), b ? false : true, "GetWaitForRagdoll");
          },
          [](const HideEntityRequestEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetSerialId(), -1, "GetSerialId");
            // The id goes back to -1 but the flag keeps what the event last carried: true after
            // the first round, false after the second.
            ExpectSame(e.GetWaitForRagdoll(), b ? false : true, "GetWaitForRagdoll");
          }),
      EventCase::Make<TargetGoneEventArgs>(
          "TargetGoneEventArgs", [] { return TargetGoneEventArgs::Create(11); },
          [] { return TargetGoneEventArgs::Create(-7); },
          [](const TargetGoneEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetSerialId(), b ? -7 : 11, "GetSerialId");
          },
          [](const TargetGoneEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetSerialId(), -1, "GetSerialId");
          }),
      EventCase::Make<AreaChangedEventArgs>(
          "AreaChangedEventArgs", [] { return AreaChangedEventArgs::Create(11); },
          [] { return AreaChangedEventArgs::Create(-7); },
          [](const AreaChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetAreaIndex(), b ? -7 : 11, "GetAreaIndex");
          },
          [](const AreaChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetAreaIndex(), -1, "GetAreaIndex");
          }),
      EventCase::Make<AreaReadyEventArgs>(
          "AreaReadyEventArgs", [] { return AreaReadyEventArgs::Create(); },
          [] { return AreaReadyEventArgs::Create(); }),
      EventCase::Make<PlayerMoveRequestEventArgs>(
          "PlayerMoveRequestEventArgs", [] { return PlayerMoveRequestEventArgs::Create(); },
          [] { return PlayerMoveRequestEventArgs::Create(); }),
      EventCase::Make<AimStartEventArgs>(
          "AimStartEventArgs", [] { return AimStartEventArgs::Create(); },
          [] { return AimStartEventArgs::Create(); }),
      EventCase::Make<AimTouchEventArgs>(
          "AimTouchEventArgs", [] { return AimTouchEventArgs::Create(true); },
          [] { return AimTouchEventArgs::Create(false); },
          [](const AimTouchEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetReleased(), b ? false : true, "GetReleased");
          },
          [](const AimTouchEventArgs& e, [[maybe_unused]] bool b) {
            // Only the first round proves this reset, where true has to become false. In the
            // second round the value was false already.
            ExpectSame(e.GetReleased(), false, "GetReleased");
          }),
      EventCase::Make<FireReleaseEventArgs>(
          "FireReleaseEventArgs", [] { return FireReleaseEventArgs::Create(); },
          [] { return FireReleaseEventArgs::Create(); }),
      EventCase::Make<ScopeToggledEventArgs>(
          "ScopeToggledEventArgs", [] { return ScopeToggledEventArgs::Create(true); },
          [] { return ScopeToggledEventArgs::Create(false); },
          [](const ScopeToggledEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetOpen(), b ? false : true, "GetOpen");
          },
          [](const ScopeToggledEventArgs& e, [[maybe_unused]] bool b) {
            // The first round shows that this flag is kept: it is still true after the release.
            // Code that takes the event again relies on Create to set it.
            ExpectSame(e.GetOpen(), b ? false : true, "GetOpen");
          }),
      EventCase::Make<ShotFiredEventArgs>(
          "ShotFiredEventArgs", [] { return ShotFiredEventArgs::Create(); },
          [] { return ShotFiredEventArgs::Create(); }),
      EventCase::Make<BulletCountChangedEventArgs>(
          "BulletCountChangedEventArgs", [] { return BulletCountChangedEventArgs::Create(11, true); },
          [] { return BulletCountChangedEventArgs::Create(-7, false); },
          [](const BulletCountChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetBulletCount(), b ? -7 : 11, "GetBulletCount");
            ExpectSame(e.GetRefilled(), b ? false : true, "GetRefilled");
          },
          [](const BulletCountChangedEventArgs& e, [[maybe_unused]] bool b) {
            // Neither field is restored, so the count stays at 11 and then at -7. Zero must not be
            // expected from a released event.
            ExpectSame(e.GetBulletCount(), b ? -7 : 11, "GetBulletCount");
            ExpectSame(e.GetRefilled(), b ? false : true, "GetRefilled");
          }),
      EventCase::Make<RecoilEventArgs>(
          "RecoilEventArgs", [] { return RecoilEventArgs::Create(); },
          [] { return RecoilEventArgs::Create(); }),
      EventCase::Make<KillCamStateEventArgs>(
          "KillCamStateEventArgs", [] { return KillCamStateEventArgs::Create(true); },
          [] { return KillCamStateEventArgs::Create(false); },
          [](const KillCamStateEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetStarted(), b ? false : true, "GetStarted");
          },
          [](const KillCamStateEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetStarted(), b ? false : true, "GetStarted");
          }),
      EventCase::Make<ShotSequenceEndedEventArgs>(
          "ShotSequenceEndedEventArgs", [] { return ShotSequenceEndedEventArgs::Create(true, false); },
          [] { return ShotSequenceEndedEventArgs::Create(false, true); },
          [](const ShotSequenceEndedEventArgs& e, [[maybe_unused]] bool b) {
            // The two flags are opposite in both rounds, so a mix-up between them fails whichever
            // round runs.
            ExpectSame(e.GetWaitForScreen(), b ? false : true, "GetWaitForScreen");
            ExpectSame(e.GetRefocusPlayer(), b ? true : false, "GetRefocusPlayer");
          },
          [](const ShotSequenceEndedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetWaitForScreen(), b ? false : true, "GetWaitForScreen");
            ExpectSame(e.GetRefocusPlayer(), b ? true : false, "GetRefocusPlayer");
          }),
      EventCase::Make<OverviewTransitionEventArgs>(
          "OverviewTransitionEventArgs",
          [] { return OverviewTransitionEventArgs::Create(EventAction(&ActionA)); },
          [] { return OverviewTransitionEventArgs::Create(EventAction(&ActionB)); },
          [](const OverviewTransitionEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetOnDone(), b ? EventAction(&ActionB) : EventAction(&ActionA), "GetOnDone");
          },
          [](const OverviewTransitionEventArgs& e, [[maybe_unused]] bool b) {
            // The callback survives the release. Whatever such a callback captures therefore stays
            // alive until the object is filled again.
            ExpectSame(e.GetOnDone(), b ? EventAction(&ActionB) : EventAction(&ActionA), "GetOnDone");
          }),
      EventCase::Make<KillReportEventArgs>(
          "KillReportEventArgs",
          [] {
            return KillReportEventArgs::Create(
                TargetKind::TargetC4, std::vector<KillKind>{KillKind::HeadKill, KillKind::DoubleKill});
          },
          [] {
            return KillReportEventArgs::Create(TargetKind::TargetHostage,
                                               std::vector<KillKind>{KillKind::Normal});
          },
          [](const KillReportEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetTargetKind(), b ? TargetKind::TargetHostage : TargetKind::TargetC4,
                       "GetTargetKind");
            // The first list has two entries and the second has one, so an entry left over from
            // the earlier use would make them unequal.
            ExpectSame(e.GetKillKinds(),
                       b ? std::vector<KillKind>{KillKind::Normal}
                         : std::vector<KillKind>{KillKind::HeadKill, KillKind::DoubleKill},
                       "GetKillKinds");
          },
          [](const KillReportEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetTargetKind(), b ? TargetKind::TargetHostage : TargetKind::TargetC4,
                       "GetTargetKind");
            // The list is emptied while the target kind above keeps its value, so the two fields
            // of one event follow different rules.
            ExpectSame(e.GetKillKinds(), std::vector<KillKind>(), "GetKillKinds");
          }),
      EventCase::Make<EnemyFireEventArgs>(
          "EnemyFireEventArgs", [] { return EnemyFireEventArgs::Create(); },
          [] { return EnemyFireEventArgs::Create(); }),
      EventCase::Make<CoinBoxHitEventArgs>(
          "CoinBoxHitEventArgs",
          [] { return CoinBoxHitEventArgs::Create(glm::vec3(1.0f, 2.0f, 3.0f), 3.5, 1.5f); },
          [] { return CoinBoxHitEventArgs::Create(glm::vec3(-4.0f, 5.0f, 0.5f), -4.75, -2.25f); },
          [](const CoinBoxHitEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetScreenPosition(), b ? glm::vec3(-4.0f, 5.0f, 0.5f) : glm::vec3(1.0f, 2.0f, 3.0f),
                       "GetScreenPosition");
            // The decimal values are sums of powers of two, such as 3.5 and -4.75, so they are
            // stored exactly and == needs no tolerance.
            ExpectSame(e.GetCoins(), b ? -4.75 : 3.5, "GetCoins");
            ExpectSame(e.GetFlyValue(), b ? -2.25f : 1.5f, "GetFlyValue");
          },
          [](const CoinBoxHitEventArgs& e, [[maybe_unused]] bool b) {
            // Position, coins and fly value are all kept, so this event looks the same before and
            // after its release.
            ExpectSame(e.GetScreenPosition(), b ? glm::vec3(-4.0f, 5.0f, 0.5f) : glm::vec3(1.0f, 2.0f, 3.0f),
                       "GetScreenPosition");
            ExpectSame(e.GetCoins(), b ? -4.75 : 3.5, "GetCoins");
            ExpectSame(e.GetFlyValue(), b ? -2.25f : 1.5f, "GetFlyValue");
          }),
      EventCase::Make<LevelFinishedEventArgs>(
          "LevelFinishedEventArgs",
          [] { return LevelFinishedEventArgs::Create(LevelResult::Success, std::optional<int>(0)); },
          [] { return LevelFinishedEventArgs::Create(LevelResult::None, std::optional<int>()); },
          [](const LevelFinishedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetResult(), b ? LevelResult::None : LevelResult::Success, "GetResult");
            // The first round carries the value 0 and the second carries no value. The two must
            // stay distinct: testing for zero is not the same as testing for absence.
            ExpectSame(e.GetUserData(), b ? std::optional<int>() : std::optional<int>(0), "GetUserData");
          },
          [](const LevelFinishedEventArgs& e, [[maybe_unused]] bool b) {
            // The reset gives Fail, not None. Fail is used in neither round, so the check cannot
            // pass by accident.
            ExpectSame(e.GetResult(), LevelResult::Fail, "GetResult");
            ExpectSame(e.GetUserData(), b ? std::optional<int>() : std::optional<int>(0), "GetUserData");
          }),
      EventCase::Make<NextLevelRequestEventArgs>(
          "NextLevelRequestEventArgs", [] { return NextLevelRequestEventArgs::Create(true); },
          [] { return NextLevelRequestEventArgs::Create(false); },
          [](const NextLevelRequestEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetGoOn(), b ? false : true, "GetGoOn");
          },
          [](const NextLevelRequestEventArgs& e, [[maybe_unused]] bool b) {
            // Kept after release, like the scope flag: the first round leaves true in the pooled
            // object.
            ExpectSame(e.GetGoOn(), b ? false : true, "GetGoOn");
          }),
      EventCase::Make<LevelLeaveEventArgs>(
          "LevelLeaveEventArgs", [] { return LevelLeaveEventArgs::Create(false, true); },
          [] { return LevelLeaveEventArgs::Create(true, false); },
          [](const LevelLeaveEventArgs& e, [[maybe_unused]] bool b) {
            // Create takes proceed first and the next-level flag second. The first round passes
            // (false, true), so IsNextLevel is true and GetProceed is false.
            ExpectSame(e.IsNextLevel(), b ? false : true, "IsNextLevel");
            ExpectSame(e.GetProceed(), b ? true : false, "GetProceed");
          },
          [](const LevelLeaveEventArgs& e, [[maybe_unused]] bool b) {
            // Both flags fall back to false. Since each round has exactly one of them set, each
            // round proves the reset of one flag.
            ExpectSame(e.IsNextLevel(), false, "IsNextLevel");
            ExpectSame(e.GetProceed(), false, "GetProceed");
          }),
      EventCase::Make<BattleHudSignalEventArgs>(
          "BattleHudSignalEventArgs", [] { return BattleHudSignalEventArgs::Create(); },
          [] { return BattleHudSignalEventArgs::Create(); }),
      EventCase::Make<BattleHudFlagEventArgs>(
          "BattleHudFlagEventArgs", [] { return BattleHudFlagEventArgs::Create(true); },
          [] { return BattleHudFlagEventArgs::Create(false); },
          [](const BattleHudFlagEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetFlag(), b ? false : true, "GetFlag");
          },
          [](const BattleHudFlagEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetFlag(), false, "GetFlag");
          }),
      EventCase::Make<CoinAmountChangedEventArgs>(
          "CoinAmountChangedEventArgs", [] { return CoinAmountChangedEventArgs::Create(1.5f); },
          [] { return CoinAmountChangedEventArgs::Create(-2.25f); },
          [](const CoinAmountChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetCoins(), b ? -2.25f : 1.5f, "GetCoins");
          },
          [](const CoinAmountChangedEventArgs& e, [[maybe_unused]] bool b) {
            // Amounts reset to zero, unlike the ids above, which go to -1.
            ExpectSame(e.GetCoins(), 0.0f, "GetCoins");
          }),
      EventCase::Make<CoinsRefreshEventArgs>(
          "CoinsRefreshEventArgs", [] { return CoinsRefreshEventArgs::Create(true); },
          [] { return CoinsRefreshEventArgs::Create(false); },
          [](const CoinsRefreshEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetFinal(), b ? false : true, "GetFinal");
          },
          [](const CoinsRefreshEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetFinal(), false, "GetFinal");
          }),
      EventCase::Make<CoinsAddedEventArgs>(
          "CoinsAddedEventArgs", [] { return CoinsAddedEventArgs::Create(11); },
          [] { return CoinsAddedEventArgs::Create(-7); },
          [](const CoinsAddedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetCount(), b ? -7 : 11, "GetCount");
          },
          [](const CoinsAddedEventArgs& e, [[maybe_unused]] bool b) {
            // Zero differs from 11 and from -7, so both rounds test this reset.
            ExpectSame(e.GetCount(), 0, "GetCount");
          }),
      EventCase::Make<CoinFlyEventArgs>(
          "CoinFlyEventArgs",
          [] {
            // The follow-up is an event pointer carried inside another event. The globals stand in
            // for it, so no pooled object is left over from this case.
            return CoinFlyEventArgs::Create(3.5, glm::vec3(1.0f, 2.0f, 3.0f), std::string("alpha"),
                                            g_FollowUpA);
          },
          [] {
            return CoinFlyEventArgs::Create(-4.75, glm::vec3(-4.0f, 5.0f, 0.5f), std::string("beta"),
                                            g_FollowUpB);
          },
          [](const CoinFlyEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetAmount(), b ? -4.75 : 3.5, "GetAmount");
            ExpectSame(e.GetStartPosition(), b ? glm::vec3(-4.0f, 5.0f, 0.5f) : glm::vec3(1.0f, 2.0f, 3.0f),
                       "GetStartPosition");
            ExpectSame(e.GetGroupKey(), b ? std::string("beta") : std::string("alpha"), "GetGroupKey");
            // Compares the pointers, so the same event object has to come back and not merely one
            // of the same class.
            ExpectSame(e.GetFollowUp(), b ? g_FollowUpB : g_FollowUpA, "GetFollowUp");
          },
          [](const CoinFlyEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetAmount(), 0.0, "GetAmount");
            // The start position is the one field of this event that is kept, while amount, key
            // and follow-up are reset around it.
            ExpectSame(e.GetStartPosition(), b ? glm::vec3(-4.0f, 5.0f, 0.5f) : glm::vec3(1.0f, 2.0f, 3.0f),
                       "GetStartPosition");
            ExpectSame(e.GetGroupKey(), std::string(), "GetGroupKey");
            // The pointer is forgotten but the event behind it is not released.
            // CoinFlyFollowUpOutlivesTheFly checks the same rule with a pooled follow-up.
            ExpectSame(e.GetFollowUp(), static_cast<framework::GameEventArgs*>(nullptr), "GetFollowUp");
          }),
      EventCase::Make<CoinBarFlagEventArgs>(
          "CoinBarFlagEventArgs", [] { return CoinBarFlagEventArgs::Create(true); },
          [] { return CoinBarFlagEventArgs::Create(false); },
          [](const CoinBarFlagEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetShow(), b ? false : true, "GetShow");
          },
          [](const CoinBarFlagEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetShow(), false, "GetShow");
          }),
      EventCase::Make<ShowToastEventArgs>(
          "ShowToastEventArgs", [] { return ShowToastEventArgs::Create(std::string("alpha"), 1.5f, 2.5f); },
          [] { return ShowToastEventArgs::Create(std::string("beta"), -2.25f, -3.25f); },
          [](const ShowToastEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetText(), b ? std::string("beta") : std::string("alpha"), "GetText");
            // Duration and vertical position are both floats, so they get different values, 1.5
            // and 2.5 in the first round, to expose a swap.
            ExpectSame(e.GetDurationSeconds(), b ? -2.25f : 1.5f, "GetDurationSeconds");
            ExpectSame(e.GetVerticalPosition(), b ? -3.25f : 2.5f, "GetVerticalPosition");
          },
          [](const ShowToastEventArgs& e, [[maybe_unused]] bool b) {
            // Text and both numbers are reset, so a toast reused from the pool begins empty.
            ExpectSame(e.GetText(), std::string(), "GetText");
            ExpectSame(e.GetDurationSeconds(), 0.0f, "GetDurationSeconds");
            ExpectSame(e.GetVerticalPosition(), 0.0f, "GetVerticalPosition");
          }),
      EventCase::Make<ClearToastsEventArgs>(
          "ClearToastsEventArgs", [] { return ClearToastsEventArgs::Create(); },
          [] { return ClearToastsEventArgs::Create(); }),
      EventCase::Make<NoticeDotChangedEventArgs>(
          "NoticeDotChangedEventArgs",
          [] { return NoticeDotChangedEventArgs::Create(true, NoticeKind::SignInEnum); },
          [] { return NoticeDotChangedEventArgs::Create(false, NoticeKind::GunShopEnum); },
          [](const NoticeDotChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetShow(), b ? false : true, "GetShow");
            ExpectSame(e.GetCategory(), b ? NoticeKind::GunShopEnum : NoticeKind::SignInEnum, "GetCategory");
          },
          [](const NoticeDotChangedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetShow(), false, "GetShow");
            // Falls back to Null, which neither round uses, so the category is proved to be reset
            // in both.
            ExpectSame(e.GetCategory(), NoticeKind::Null, "GetCategory");
          }),
      EventCase::Make<ItemUnlockedEventArgs>(
          "ItemUnlockedEventArgs", [] { return ItemUnlockedEventArgs::Create(11, ItemKind::Hero, true); },
          [] { return ItemUnlockedEventArgs::Create(-7, ItemKind::Component, false); },
          [](const ItemUnlockedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetItemId(), b ? -7 : 11, "GetItemId");
            ExpectSame(e.GetKind(), b ? ItemKind::Component : ItemKind::Hero, "GetKind");
            ExpectSame(e.GetFlag(), b ? false : true, "GetFlag");
          },
          [](const ItemUnlockedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetItemId(), 0, "GetItemId");
            // The kind resets to Gun, which is a real kind and not an empty marker. Do not take
            // Gun in a released event as information about an item.
            ExpectSame(e.GetKind(), ItemKind::Gun, "GetKind");
            ExpectSame(e.GetFlag(), false, "GetFlag");
          }),
      EventCase::Make<TaskListChangedEventArgs>(
          "TaskListChangedEventArgs", [] { return TaskListChangedEventArgs::Create(); },
          [] { return TaskListChangedEventArgs::Create(); }),
      EventCase::Make<TaskRewardClaimedEventArgs>(
          "TaskRewardClaimedEventArgs",
          [] { return TaskRewardClaimedEventArgs::Create(11, true, std::string("alpha"), 21); },
          [] { return TaskRewardClaimedEventArgs::Create(-7, false, std::string("beta"), -17); },
          [](const TaskRewardClaimedEventArgs& e, [[maybe_unused]] bool b) {
            // Amount and task id are both integers, so 11 and 21 are kept apart to catch a swap
            // between the first and last argument.
            ExpectSame(e.GetAmount(), b ? -7 : 11, "GetAmount");
            ExpectSame(e.GetDiamonds(), b ? false : true, "GetDiamonds");
            ExpectSame(e.GetIcon(), b ? std::string("beta") : std::string("alpha"), "GetIcon");
            ExpectSame(e.GetTaskId(), b ? -17 : 21, "GetTaskId");
          },
          [](const TaskRewardClaimedEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetAmount(), 0, "GetAmount");
            ExpectSame(e.GetDiamonds(), false, "GetDiamonds");
            // The icon text is the only field kept here. After the first release it still reads
            // "alpha" although amount, flag and task id are back to their defaults.
            ExpectSame(e.GetIcon(), b ? std::string("beta") : std::string("alpha"), "GetIcon");
            ExpectSame(e.GetTaskId(), 0, "GetTaskId");
          }),
      EventCase::Make<OnlineBoxClosedEventArgs>(
          "OnlineBoxClosedEventArgs", [] { return OnlineBoxClosedEventArgs::Create(); },
          [] { return OnlineBoxClosedEventArgs::Create(); }),
      EventCase::Make<OnlineBoxClaimedEventArgs>(
          "OnlineBoxClaimedEventArgs", [] { return OnlineBoxClaimedEventArgs::Create(); },
          [] { return OnlineBoxClaimedEventArgs::Create(); }),
      EventCase::Make<AirdropReadyEventArgs>(
          "AirdropReadyEventArgs", [] { return AirdropReadyEventArgs::Create(); },
          [] { return AirdropReadyEventArgs::Create(); }),
      EventCase::Make<GunAssembleEventArgs>(
          "GunAssembleEventArgs",
          [] {
            // The arguments run: by id, config, ready, missing resources, gun id, callback. The
            // two flags are opposite in each round so that they cannot be confused.
            return GunAssembleEventArgs::Create(
                true, ConfigA(), false,
                std::optional<std::map<int, ItemKind>>(std::map<int, ItemKind>{{201, ItemKind::Component}}),
                11, EventAction(&ActionA));
          },
          [] {
            return GunAssembleEventArgs::Create(
                false, ConfigB(), true, std::optional<std::map<int, ItemKind>>(), -7, EventAction(&ActionB));
          },
          [](const GunAssembleEventArgs& e, [[maybe_unused]] bool b) {
            ExpectSame(e.GetById(), b ? false : true, "GetById");
            ExpectSame(e.GetGunId(), b ? -7 : 11, "GetGunId");
            // Shared pointers compare by address, so this shows that the event holds the very
            // config it was given.
            ExpectSame(e.GetConfig(), b ? ConfigB() : ConfigA(), "GetConfig");
            ExpectSame(e.GetReady(), b ? true : false, "GetReady");
            // The second round passes an optional without a value, which is not equal to an
            // optional holding an empty map.
            ExpectSame(e.GetMissingResources(),
                       b ? std::optional<std::map<int, ItemKind>>()
                         : std::optional<std::map<int, ItemKind>>(
                               std::map<int, ItemKind>{{201, ItemKind::Component}}),
                       "GetMissingResources");
            ExpectSame(e.GetOnDone(), b ? EventAction(&ActionB) : EventAction(&ActionA), "GetOnDone");
          },
          [](const GunAssembleEventArgs& e, [[maybe_unused]] bool b) {
            // Nothing is reset in this event. After the release it still shares ownership of the
            // config and still holds the callback, until the next Create replaces them.
            ExpectSame(e.GetById(), b ? false : true, "GetById");
            ExpectSame(e.GetGunId(), b ? -7 : 11, "GetGunId");
            ExpectSame(e.GetConfig(), b ? ConfigB() : ConfigA(), "GetConfig");
            ExpectSame(e.GetReady(), b ? true : false, "GetReady");
            ExpectSame(e.GetMissingResources(),
                       b ? std::optional<std::map<int, ItemKind>>()
                         : std::optional<std::map<int, ItemKind>>(
                               std::map<int, ItemKind>{{201, ItemKind::Component}}),
                       "GetMissingResources");
            ExpectSame(e.GetOnDone(), b ? EventAction(&ActionB) : EventAction(&ActionA), "GetOnDone");
          }),
  };
}

TEST(EventTest, EveryEventCreatesFillsAndClears) {
  const std::vector<EventCase> cases = AllCases();
  // A fixed count makes a row that was dropped or added by mistake visible, which the loop alone
  // would not do.
  ASSERT_EQ(cases.size(), 43u);
  for (const EventCase& c : cases) {
    // The checks of the different cases share the same lines in ExpectSame, so the trace is what
    // names the event class in a failure.
    SCOPED_TRACE(c.name);
    c.run();
  }
}

TEST(EventTest, IdsAreDistinctAndNamed) {
  const std::vector<EventCase> cases = AllCases();
  const auto all = AllGameEvents();
  // Stops before the loop if the sizes differ, because the loop uses one index for both lists.
  ASSERT_EQ(all.size(), cases.size());
  std::set<int> ids;
  std::set<std::string> names;
  for (size_t i = 0; i < all.size(); ++i) {
    ids.insert(all[i].id);
    names.insert(all[i].name);
    // Compared by position, so two swapped rows fail here even though the sets of names would
    // still agree.
    EXPECT_EQ(all[i].name, cases[i].name) << "catalogue order";
    EXPECT_EQ(all[i].id, cases[i].id) << all[i].name;
    EXPECT_EQ(GameEventName(all[i].id), all[i].name);
  }
  // A set drops duplicates, so equal sizes mean that no id occurs twice. The same holds for the
  // names below.
  EXPECT_EQ(ids.size(), all.size());
  EXPECT_EQ(names.size(), all.size());

  // A framework event made elsewhere never shares a game event's id, and prints as its number.
  struct OtherEvent : framework::EventArgsOf<OtherEvent> {
    void Clear() override {}
  };
  EXPECT_EQ(ids.count(OtherEvent::EventId()), 0u);
  // An id outside the catalogue is turned into its decimal text, so GameEventName has an answer
  // for it as well.
  EXPECT_EQ(GameEventName(OtherEvent::EventId()), std::to_string(OtherEvent::EventId()));
}

// Calls with neighbouring flags are easy to get the wrong way round, so each event is made here
// with unequal flags and read back by name.
TEST(EventTest, SpecialCreateArgumentOrders) {
  auto* leave = LevelLeaveEventArgs::Create(/*proceed=*/true, /*isNextLevel=*/false);
  EXPECT_TRUE(leave->GetProceed());
  EXPECT_FALSE(leave->IsNextLevel());
  ReferencePool::Release(leave);

  // The by-id flag comes first and the ready flag third, with the config between them. Passing
  // false and then true shows which is which.
  auto* assemble = GunAssembleEventArgs::Create(/*byId=*/false, ConfigA(), /*ready=*/true, std::nullopt,
                                                /*gunId=*/105, EventAction(&ActionA));
  EXPECT_FALSE(assemble->GetById());
  EXPECT_TRUE(assemble->GetReady());
  EXPECT_EQ(assemble->GetGunId(), 105);
  EXPECT_EQ(assemble->GetConfig(), ConfigA());
  ReferencePool::Release(assemble);
}

// The key is the config text, the separator and the gun id. With gun 101 it is the JSON text of
// the first config, then the separator, then "101".
TEST(EventTest, GunAssembleKey) {
  auto* withConfig = GunAssembleEventArgs::Create(false, ConfigA(), false, std::nullopt, 101, nullptr);
  EXPECT_EQ(withConfig->GetKey(), std::string(R"({"GunId":101,"PartIds":[201,305]})") +
                                      std::string(GunAssembleEventArgs::kKeySeparator) + "101");
  ReferencePool::Release(withConfig);
  // With no config the text part is empty, so the key begins with the separator and ends in "7".
  // The null config must not be read.
  auto* byId = GunAssembleEventArgs::Create(true, nullptr, false, std::nullopt, 7, nullptr);
  EXPECT_EQ(byId->GetKey(), std::string(GunAssembleEventArgs::kKeySeparator) + "7");
  ReferencePool::Release(byId);
}

TEST(EventTest, QueuedInFiringOrderExceptNextLevelRequest) {
  framework::EventBus bus;
  std::vector<std::string> seen;
  // Only the address of this variable matters: together with a number it identifies a handler.
  int owner = 0;
  // Builds handlers that append a name to seen. The list is captured by reference, so it must
  // outlive the deliveries.
  auto record = [&seen](const char* name) {
    return [&seen, name](const void*, const framework::GameEventArgs&) { seen.emplace_back(name); };
  };
  bus.Subscribe(CoinAmountChangedEventArgs::EventId(), {&owner, 1}, record("amount"));
  bus.Subscribe(CoinsRefreshEventArgs::EventId(), {&owner, 2}, record("refresh"));
  bus.Subscribe(NextLevelRequestEventArgs::EventId(), {&owner, 3}, record("next"));

  bus.Fire(&owner, CoinAmountChangedEventArgs::Create(120.0f));
  bus.Fire(&owner, CoinsRefreshEventArgs::Create(true));
  // Fired last but delivered inside the call, ahead of the two events that wait in the queue. A
  // handler of such an event therefore sees the state before the queued events are handled.
  bus.FireNow(&owner, NextLevelRequestEventArgs::Create(true));
  EXPECT_EQ(seen, (std::vector<std::string>{"next"})) << "only the next-level request is delivered at once";
  bus.Update();
  // The queue keeps the firing order, so amount comes before refresh.
  EXPECT_EQ(seen, (std::vector<std::string>{"next", "amount", "refresh"}));
}

TEST(EventTest, UnhandledEventGoesBackToThePool) {
  framework::EventBus bus;
  auto* e = CoinAmountChangedEventArgs::Create(5.0f);
  // Counted after Create, while the event is out of the pool, so its return adds exactly one.
  const int unusedBefore = ReferencePool::UnusedCount<CoinAmountChangedEventArgs>();
  bus.Fire(nullptr, e);
  bus.Update();
  EXPECT_EQ(ReferencePool::UnusedCount<CoinAmountChangedEventArgs>(), unusedBefore + 1);
  EXPECT_FALSE(ReferencePool::IsInUse(e));
  // Reads the event after the bus has released it. The pool still owns the object, and the amount
  // 5 has been cleared to zero.
  EXPECT_EQ(e->GetCoins(), 0.0f);
}

// The three events carry the same number, so the payload could not reveal a wrong delivery. The id
// check and the call count do.
TEST(EventTest, HandlerOfOneClassNeverSeesAnother) {
  framework::EventBus bus;
  int owner = 0;
  int sceneCalls = 0;
  bus.Subscribe(SceneLoadedEventArgs::EventId(), {&owner, 1},
                [&](const void*, const framework::GameEventArgs& e) {
                  ++sceneCalls;
                  EXPECT_EQ(e.GetId(), SceneLoadedEventArgs::EventId());
                  // The downcast is valid because the bus calls a handler only for the id it
                  // subscribed to.
                  EXPECT_EQ(static_cast<const SceneLoadedEventArgs&>(e).GetSceneId(), 4);
                });
  bus.Fire(nullptr, TargetGoneEventArgs::Create(4));
  bus.Fire(nullptr, AreaChangedEventArgs::Create(4));
  bus.Fire(nullptr, SceneLoadedEventArgs::Create(4));
  bus.Update();
  EXPECT_EQ(sceneCalls, 1);
}

// A follow-up travels inside a coin fly and is fired later on its own. The fly must not release
// it, or the second firing would send an event that is already back in the pool.
TEST(EventTest, CoinFlyFollowUpOutlivesTheFly) {
  framework::EventBus bus;
  int owner = 0;
  std::vector<std::string> seen;
  bus.Subscribe(CoinFlyEventArgs::EventId(), {&owner, 1},
                [&](const void*, const framework::GameEventArgs& e) {
                  const auto& fly = static_cast<const CoinFlyEventArgs&>(e);
                  // Only looks at whether a follow-up is present. The handler does not take
                  // ownership of it.
                  seen.push_back(fly.GetFollowUp() ? "fly with follow-up" : "fly");
                });
  bus.Subscribe(LevelLeaveEventArgs::EventId(), {&owner, 2},
                [&](const void*, const framework::GameEventArgs& e) {
                  const auto& leave = static_cast<const LevelLeaveEventArgs&>(e);
                  seen.push_back(leave.GetProceed() && leave.IsNextLevel() ? "leave: next level" : "leave");
                });

  // Taken from the pool like any other event, but not handed to the bus yet. Until it is fired,
  // the test holds the only duty to get it released.
  auto* followUp = LevelLeaveEventArgs::Create(true, true);
  bus.Fire(&owner, CoinFlyEventArgs::Create(50.0, glm::vec3(0.0f), "result", followUp));
  // The second fly has no follow-up, which shows that null is an accepted value for it.
  bus.Fire(&owner, CoinFlyEventArgs::Create(10.0, glm::vec3(0.0f), "task", nullptr));
  bus.Update();
  EXPECT_TRUE(ReferencePool::IsInUse(followUp)) << "the fly's release leaves its follow-up alone";
  // The last coin arrived: the coin bar fires the follow-up on its own.
  bus.Fire(&owner, followUp);
  bus.Update();
  // Follow-up data is still intact after both flies have been released: both flags read true, so
  // the handler reports the next level.
  EXPECT_EQ(seen, (std::vector<std::string>{"fly with follow-up", "fly", "leave: next level"}));
  // Once fired, the follow-up is an ordinary event and the bus returns it to the pool.
  EXPECT_FALSE(ReferencePool::IsInUse(followUp));
}

}  // namespace
}  // namespace sniper::core
