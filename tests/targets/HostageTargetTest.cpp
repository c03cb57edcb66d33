#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/events/LevelFlowEvents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "framework/tween/TweenManager.h"
#include "targets/BodyColliderScript.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/TargetBodyPart.h"
#include "targets/hostage/HostageStates.h"
#include "targets/hostage/HostageTargetEntity.h"
#include "targets/human/IHumanRagdoll.h"
#include "targets/ragdoll/RagdollManagerHum.h"
#include "tests/support/LogCapture.h"
#include "tests/targets/TerroristFixture.h"

namespace sniper::targets::test {
namespace {

using core::LevelResult;
using core::LevelState;
using core::TargetKind;

// It is a component, so it can sit on the hostage's rig, and also a ragdoll interface, so the body
// colliders can point at it. Only the push requests are kept, one entry per call and in call
// order; the other calls do nothing.
class PushRecordingRagdoll final : public engine::Component, public IHumanRagdoll {
 public:
  struct Request {
    std::vector<int> parts;
    glm::vec3 partVelocity{0.0f};
    // Stays empty when a request pushes the hit parts alone, which differs from a body velocity of
    // zero.
    std::optional<glm::vec3> bodyVelocity;
  };
  std::vector<Request> requests;
  void ApplyRagdoll() override {}
  void RequestRagdoll(const std::vector<int>& parts, const glm::vec3& partVelocity,
                      std::optional<glm::vec3> bodyVelocity, bool) override {
    requests.push_back({parts, partVelocity, bodyVelocity});
  }
  void RequestBlendToAnimation() override {}
  void Step() override {}
  std::vector<int> GetBoneIndices() const override { return {0, 1}; }
  void ClearBlendEndSubscribers() override {}
  void SetBlendEndHandler(std::function<void()> /*handler*/) override {}
  // Stays false even after a request, so nothing that asks sees this body as ragdolled.
  bool IsRagdolled() const override { return false; }
};

class HostageTargetTest : public TerroristFixture {
 protected:
  // The services are pointers to members of this fixture and its base, so they hold only while the
  // fixture lives. The result is copied out of the event inside the handler, so no test keeps hold
  // of the event itself.
  HostageTargetTest() {
    core::EngineServices engine;
    engine.frameTime = &time;
    engine.random = &random;
    engine.tween = &tweens;
    core::GameManagerRegistrar::RegisterEngineServices(engine);
    bus.Subscribe(core::LevelFinishedEventArgs::EventId(), framework::HandlerKey{this, 10},
                  [this](const void*, const framework::GameEventArgs& e) {
                    results.push_back(static_cast<const core::LevelFinishedEventArgs&>(e).GetResult());
                  });
  }
  // The key must equal the one used to subscribe. The handler writes into the results through this
  // object, and the tweens act on scene objects, so both are ended before any member is destroyed.
  ~HostageTargetTest() override {
    bus.Unsubscribe(core::LevelFinishedEventArgs::EventId(), framework::HandlerKey{this, 10});
    tweens.KillAll();
  }

  // Game and real seconds may differ: a stopped game clock still runs the real-time tweens.
  void Step(float gameSeconds, float realSeconds) {
    // The clocks move before the things that run on them, and the bus comes last, so an event
    // raised by a timer, an entity or a tween in this step is delivered in the same step.
    time.Advance(gameSeconds);
    clock += gameSeconds;
    timers.UpdateTimers();
    entities.Update(gameSeconds, realSeconds);
    tweens.Update(gameSeconds, realSeconds);
    bus.Update();
  }
  void Steps(float seconds, float realPerGame = 1.0f) {
    // The small margin keeps the rounding of the summed frame times from adding one frame too
    // many.
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
      Step(kFrame, kFrame * realPerGame);
    }
  }

  HostageTargetEntity* ShowHostage() {
    const int id = Show(TargetKind::TargetHostage);
    framework::Entity* entity = entities.GetEntity(id);
    // Null when nothing was shown or the logic is of another type, so the tests assert on it
    // before use.
    return entity != nullptr ? dynamic_cast<HostageTargetEntity*>(&entity->GetLogic()) : nullptr;
  }
  // A hostage whose rig carries a recording ragdoll (added after a first show, as a rig would gain one).
  HostageTargetEntity* ShowHostageWithRagdoll(PushRecordingRagdoll*& ragdoll) {
    HostageTargetEntity* first = ShowHostage();
    engine::GameObject& root = *first->GetGameObject();
    // The rig's own ragdoll goes first, so that the recording one is the only ragdoll left on the
    // root.
    if (auto* own = root.GetComponent<RagdollManagerHum>()) {
      root.GetScene().DestroyComponent(*own);
    }
    ragdoll = &root.AddComponent<PushRecordingRagdoll>();
    // Each body collider holds its own pointer to the ragdoll; one left alone would still point at
    // the destroyed component.
    for (auto* marker : root.GetComponentsInChildren<BodyColliderScript>(true)) {
      marker->m_ParentRagdollManager = ragdoll;
    }
    // The hide needs the update of no time to complete; only then can the next show take up the
    // changed rig again. The pointer from the first show is not used past this point.
    tracker->HideEntityById(first->GetEntityId());
    entities.Update(0.0f, 0.0f);
    return ShowHostage();
  }
  // Returns nothing because the asserting macros leave the function with a plain return. The steps
  // must run in this order: load, scene loaded, area processing, the three ready marks, scope,
  // shooting.
  void PlayToNormal() {
    ASSERT_TRUE(Levels().LoadCurrentLevel());
    Levels().OnSceneLoaded(Levels().GetLevelInfo(Levels().GetRunningLevelId())->GetSceneId());
    ASSERT_TRUE(Levels().StartAreaProcessing());
    Levels().MarkAreaReadyA();
    Levels().MarkAreaReadyB();
    Levels().MarkAreaReadyC();
    ASSERT_TRUE(Levels().OpenScope());
    ASSERT_TRUE(Levels().EnterShooting());
    ASSERT_EQ(Levels().GetCurrentState(), LevelState::Normal);
  }
  // Only the collider is filled in, so a push direction cannot come from the hit.
  static engine::RaycastHit HitOn(engine::Collider* collider) {
    engine::RaycastHit hit;
    hit.collider = collider;
    return hit;
  }
  template <typename TState>
  static bool InState(const HostageTargetEntity* hostage) {
    // A missing hostage or state machine counts as not being in the state, so a check fails
    // instead of crashing.
    return hostage != nullptr && hostage->GetFsm() != nullptr && hostage->GetFsm()->IsCurrent<TState>();
  }
  static float IconScale(const HostageTargetEntity& hostage) {
    return hostage.GetHelpIconRoot()->GetLocalScale().x;
  }

  framework::TweenManager tweens;
  std::vector<LevelResult> results;
};

TEST_F(HostageTargetTest, TheHostageKindShowsAHostageThatTheTargetModuleListsForHelp) {
  HostageTargetEntity* hostage = ShowHostage();
  ASSERT_NE(hostage, nullptr);
  EXPECT_TRUE(hostage->IsHostage());
  EXPECT_FLOAT_EQ(hostage->GetHealth(), Targets().GetTargetInfo(10)->GetHealth());
  EXPECT_TRUE(InState<HostageIdleState>(hostage));
  ASSERT_NE(hostage->GetHelpIconRoot(), nullptr);
  ASSERT_NE(hostage->GetHelpBillboard(), nullptr);
  EXPECT_FLOAT_EQ(IconScale(*hostage), 0.0f);
  Targets().RefreshHostages();
  EXPECT_EQ(Targets().HostageCount(), 1);
}

TEST_F(HostageTargetTest, ALethalShotInPlayFailsTheLevelWithoutAContinueAndPushesTheHitPartOnce) {
  PushRecordingRagdoll* ragdoll = nullptr;
  HostageTargetEntity* hostage = ShowHostageWithRagdoll(ragdoll);
  ASSERT_NE(hostage, nullptr);
  PlayToNormal();
  engine::Collider* head = hostage->GetHeadPart()->m_HitCollider.Get();
  const float health = hostage->GetHealth();

  // Half the health leaves the hostage alive: no push is requested and the level plays on.
  hostage->OnShotHit(health * 0.5f, HitOn(head));
  EXPECT_FLOAT_EQ(hostage->GetHealth(), health * 0.5f);
  EXPECT_TRUE(ragdoll->requests.empty());
  EXPECT_EQ(Levels().GetCurrentState(), LevelState::Normal);

  // Full damage against the remaining half is more than enough to kill. The bus is then run by
  // hand, since no step follows to deliver the level result.
  hostage->OnShotHit(health, HitOn(head));
  bus.Update();
  EXPECT_TRUE(hostage->IsDead());
  EXPECT_EQ(Levels().GetCurrentState(), LevelState::Gameover);
  EXPECT_EQ(results, std::vector<LevelResult>{LevelResult::Fail});
  // The fail has already used up the mark that forbids a continue. When the fail is refused, as in
  // the next test, the mark stays set.
  EXPECT_FALSE(Levels().IsNoContinue());
  ASSERT_EQ(ragdoll->requests.size(), 1u);
  EXPECT_EQ(ragdoll->requests[0].parts, std::vector<int>{hostage->GetHeadPart()->index});
  // Both velocities follow the view's forward direction. The hit part gets forward times its push
  // force; the whole body gets forward times the back push plus a lift straight up.
  const glm::vec3 forward = view->GetTransform().Forward();
  EXPECT_NEAR(glm::length(ragdoll->requests[0].partVelocity - forward * hostage->m_ShotPushForce), 0.0f,
              1e-4f);
  ASSERT_TRUE(ragdoll->requests[0].bodyVelocity.has_value());
  const glm::vec3 body =
      forward * hostage->m_BackPushForce + glm::vec3(0.0f, 1.0f, 0.0f) * hostage->m_ShotLiftForce;
  EXPECT_NEAR(glm::length(*ragdoll->requests[0].bodyVelocity - body), 0.0f, 1e-4f);

  // A shot at a dead hostage adds neither a second push nor a second level result.
  hostage->OnShotHit(health, HitOn(head));
  bus.Update();
  EXPECT_EQ(ragdoll->requests.size(), 1u);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(HostageTargetTest, ADeathOutsidePlayIsRefusedWithOneErrorAndTheNoContinueWaitsForTheNextFail) {
  HostageTargetEntity* hostage = ShowHostage();
  ASSERT_NE(hostage, nullptr);
  sniper::test::LogCapture log;
  // The hit names no collider, yet the damage must still count and kill.
  hostage->OnShotHit(hostage->GetHealth(), engine::RaycastHit{});
  EXPECT_TRUE(hostage->IsDead());
  EXPECT_EQ(log.Count(engine::log::Level::Error), 1);
  EXPECT_TRUE(Levels().IsNoContinue());
  EXPECT_TRUE(results.empty());
}

TEST_F(HostageTargetTest, DeathReachesTheDeadStateOnTheFirstUnpausedFrameAndAsksForTheHideHalfASecondLater) {
  struct Case {
    const char* name;
    bool pausedAtDeath;
  };
  sniper::test::LogCapture log;  // no level runs here: each death's fail is refused with an error
  for (const Case& c : {Case{"running", false}, Case{"paused", true}}) {
    SCOPED_TRACE(c.name);
    // The list would otherwise still hold the request of the case before, and the count of one
    // below would fail.
    hides.clear();
    HostageTargetEntity* hostage = ShowHostage();
    ASSERT_NE(hostage, nullptr);
    if (c.pausedAtDeath) {
      hostage->Pause();
    }
    hostage->OnShotHit(hostage->GetHealth(), engine::RaycastHit{});
    if (c.pausedAtDeath) {
      // The idle state holds while paused; the death is only seen after the resume.
      Steps(1.0f);
      EXPECT_TRUE(InState<HostageIdleState>(hostage));
      EXPECT_TRUE(hides.empty());
      hostage->Resume();
    }
    const double resumedAt = clock;
    Step(kFrame, kFrame);
    ASSERT_TRUE(InState<HostageDeadState>(hostage));
    EXPECT_EQ(hostage->GetBehaviour(), TargetBehaviour::Death);
    // The dead count runs on while paused: the hold is only for a living hostage.
    hostage->Pause();
    // After the frame that entered the dead state, 0.45 s is still short of the half second and
    // 0.55 s is past it.
    Steps(0.45f);
    EXPECT_TRUE(hides.empty());
    Steps(0.1f);
    ASSERT_EQ(hides.size(), 1u);
    EXPECT_EQ(hides[0].serialId, hostage->GetEntityId());
    EXPECT_TRUE(hides[0].waitForRagdoll);
    // The count starts on the frame that enters the dead state, one frame after the sampled time,
    // hence the extra frame; two frames of slack cover the stepping.
    EXPECT_NEAR(hides[0].atSeconds - resumedAt, 0.5 + kFrame, 2.0 * kFrame);
    EXPECT_EQ(hostage->GetBehaviour(), TargetBehaviour::None);
    // The hide is asked for once only, even though the body is still shown a second later.
    Steps(1.0f);
    EXPECT_EQ(hides.size(), 1u);
    hostage->Resume();
    // Completes the hide here, so that the next case starts without the dead hostage of this one.
    tracker->HideEntityById(hostage->GetEntityId());
    entities.Update(0.0f, 0.0f);
  }
}

TEST_F(HostageTargetTest, TheHelpIconPopsOnGameTimeShrinksFiveSecondsLaterAndHidesOnRealTime) {
  HostageTargetEntity* hostage = ShowHostage();
  ASSERT_NE(hostage, nullptr);
  hostage->ShowHelpIcon();
  Steps(0.05f);
  const float halfway = IconScale(*hostage);
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);
  // A second call restarts the pop from where it is.
  hostage->ShowHelpIcon();
  Steps(0.05f);
  EXPECT_GE(IconScale(*hostage), halfway);
  EXPECT_LT(IconScale(*hostage), 1.0f);
  // Counted from the second call, the checks fall at 0.15 s with the pop complete, at 4.95 s with
  // the icon still full, and at 5.35 s with the shrink over.
  Steps(0.1f);
  EXPECT_FLOAT_EQ(IconScale(*hostage), 1.0f);
  Steps(4.8f);
  EXPECT_FLOAT_EQ(IconScale(*hostage), 1.0f);
  Steps(0.4f);
  EXPECT_FLOAT_EQ(IconScale(*hostage), 0.0f);

  // Hidden during the wait, with game time stopped: the pending shrink is gone, the hide runs.
  hostage->ShowHelpIcon();
  Steps(0.2f);
  ASSERT_FLOAT_EQ(IconScale(*hostage), 1.0f);
  hostage->HideHelpIcon();
  // Game time gets zero seconds, so a shrink still waiting on it could not finish and would show
  // up in the tween count below.
  for (int i = 0; i < 6; ++i) {
    Step(0.0f, kFrame);
  }
  EXPECT_FLOAT_EQ(IconScale(*hostage), 0.0f);
  EXPECT_EQ(tweens.Count(), 0);

  // A show puts a popped icon back to nothing and drops its tweens.
  hostage->ShowHelpIcon();
  Steps(0.2f);
  tracker->HideEntityById(hostage->GetEntityId());
  entities.Update(0.0f, 0.0f);
  // From here on the icon is read through the new show's logic, not through the pointer from
  // before the hide.
  HostageTargetEntity* again = ShowHostage();
  ASSERT_NE(again, nullptr);
  EXPECT_FLOAT_EQ(IconScale(*again), 0.0f);
  EXPECT_FALSE(tweens.IsTweening(
      again->GetHelpIconRoot() != nullptr ? &again->GetHelpIconRoot()->GetGameObject() : nullptr));
}

}  // namespace
}  // namespace sniper::targets::test
