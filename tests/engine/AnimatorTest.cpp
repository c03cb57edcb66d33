/*
 * Drives the animation code with fixed time steps and checks state changes, events, root motion,
 * IK, controller parsing and the two-bone solver. Most animator tests share a small controller
 * parsed from the JSON below: parameters are set first, Update then advances time and evaluates
 * transitions, and state, counters or transforms are read afterwards. Small components on the
 * animated object stand at the receiving end of events, IK passes and root motion. Expected
 * results often depend on the exact number of updates, so changing the step, a clip length or a
 * blend duration shifts them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/math/MathConventions.h"
#include "engine/math/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {
namespace {

// Steps of 1/64 s add up exactly in float.
constexpr float kStep = 1.0f / 64.0f;

// Timing figures in the tests come from here. Idle lasts 1 s and Run 0.5 s, both looping; Jump
// lasts 0.75 s with its second event exactly at the end. The transition to Jump starts from any
// state and gives no duration, which switches at once. Run falls back to Idle whenever Running is
// false, so a test that wants to stay in Run must set Running first. Wave has no transition of its
// own back to Idle.
constexpr const char* kTestController = R"({
  "name": "Test",
  "parameters": [
    {"name": "Running", "type": "bool"},
    {"name": "Jump", "type": "trigger"},
    {"name": "Pose", "type": "float", "default": 1}
  ],
  "clips": [
    {"name": "Idle", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "Tick"}]},
    {"name": "Run", "length": 0.5, "loop": true, "rootVelocity": {"z": 2.0}},
    {"name": "Jump", "length": 0.75, "events": [{"time": 0.25, "function": "StartVault"},
                                               {"time": 0.75, "function": "StopVault"}]},
    {"name": "Wave", "length": 1.0, "curves": [{"path": "Arm", "property": "localPosition.y", "keys": [[0, 0], [1, 2]]},
                                               {"property": "fieldOfView", "keys": [[0, 40], [1, 20]]}]}
  ],
  "layers": [{
    "name": "Base", "ikPass": true, "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run"},
               {"name": "Jump", "clip": "Jump"}, {"name": "Wave", "clip": "Wave"}],
    "transitions": [
      {"from": "Idle", "to": "Run", "duration": 0.25, "conditions": [{"parameter": "Running", "mode": "if"}]},
      {"from": "Run", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Running", "mode": "ifNot"}]},
      {"from": "*", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]},
      {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1.0, "duration": 0}
    ]
  }]
})";

// Uses EXPECT rather than ASSERT because a fatal assertion can only return from a void function.
// After a failed parse the caller therefore still gets a controller, and the failure text names
// the cause.
std::shared_ptr<const AnimatorController> TestController() {
  auto controller = std::make_shared<AnimatorController>();
  const AnimatorControllerParseResult result = AnimatorController::Parse(kTestController, "test.json", *controller);
  EXPECT_TRUE(result.ok) << result.Describe();
  return controller;
}

// Runs one update per started step: 0.25 s gives 16 updates and 0.25 s minus one step gives 15.
// Since the steps add up exactly, the count never drifts by one. Zero seconds runs no update.
void Advance(Animator& animator, float seconds) {
  for (float t = 0.0f; t < seconds; t += kStep) {
    animator.Update(kStep);
  }
}

// Counts the two vault events of the Jump clip and of the player's run. The handlers are
// registered in the constructor, so they exist before the first update, and they capture this, so
// the object must stay at its address while they can be called.
class Vaulter : public Component, public AnimationEventReceiver {
 public:
  Vaulter() {
    AnimationEvents().Add("StartVault", [this] { ++starts; });
    AnimationEvents().Add("StopVault", [this] { ++stops; });
  }
  int starts = 0;
  int stops = 0;
};

// Pins the left hand while on is true. It notes the layer of every pass even when off, and then
// sets no goal, which lets a test see what the animator does with the weights by itself.
class HandPin : public Component, public AnimatorIkReceiver {
 public:
  void OnIkPass(Animator& animator, int layerIndex) override {
    layers.push_back(layerIndex);
    if (on) {
      animator.SetIKPositionWeight(AvatarIkGoal::LeftHand, 1.0f);
      animator.SetIKRotationWeight(AvatarIkGoal::LeftHand, 0.5f);
      animator.SetIKPosition(AvatarIkGoal::LeftHand, target);
      animator.SetIKRotation(AvatarIkGoal::LeftHand, math::FromEuler(0.0f, 90.0f, 0.0f));
    }
  }
  bool on = true;
  glm::vec3 target{1.0f, 2.0f, 3.0f};
  std::vector<int> layers;
};

// Receives the root motion step and only records it. It never moves the transform, so any movement
// seen in a test would have come from the animator.
class RootTaker : public Component, public RootMotionReceiver {
 public:
  void OnRootMotionStep(Animator& animator) override {
    ++steps;
    lastRoot = animator.GetRootPosition();
  }
  int steps = 0;
  glm::vec3 lastRoot{0.0f};
};

// The members build on one another in declaration order: the scene owns the object, and the object
// holds the animator. The references must therefore stay below the scene. googletest creates a new
// fixture for each test, so parameters and state do not carry over.
struct AnimatorFixture : ::testing::Test {
  Scene scene{"AnimatorTest"};
  GameObject& hero = scene.CreateObject("Hero");
  Animator& animator = hero.AddComponent<Animator>();
  void SetUp() override { animator.SetController(TestController()); }
};

TEST_F(AnimatorFixture, StartsInTheDefaultStateWithDefaultParameters) {
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Pose"), 1.0f);
  EXPECT_FALSE(animator.GetBool("Running"));
  EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorFixture, BoolParameterStartsATransitionThatBlendsForItsDuration) {
  animator.SetBool("Running", true);
  // The first update only notices the parameter and starts the blend. The 0.25 s blend then needs
  // 16 more: after 15 it is still running, and the sixteenth ends it.
  animator.Update(kStep);
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetNextStateInfo(0).IsName("Run"));
  Advance(animator, 0.25f - kStep);  // the blend counts from the step after it started
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Update(kStep);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Run"));
  animator.SetBool("Running", false);
  animator.Update(kStep);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle")) << "a zero duration switches at once";
}

TEST_F(AnimatorFixture, TriggerIsConsumedByTheTransitionItFires) {
  animator.SetTrigger("Jump");
  // A pending trigger reads as true through GetBool until a transition uses it.
  EXPECT_TRUE(animator.GetBool("Jump"));
  animator.Update(kStep);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Jump"));
  EXPECT_FALSE(animator.GetBool("Jump"));
  // 48 updates cover the 0.75 s clip, reaching normalized time 1, and the transition to Idle then
  // switches without a blend.
  Advance(animator, 0.75f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle")) << "exit time 1 leaves the clip at its end";
}

TEST_F(AnimatorFixture, ResetTriggerCancelsAPendingTrigger) {
  animator.SetTrigger("Jump");
  // Without the reset, the next update would take the any-state transition to Jump.
  animator.ResetTrigger("Jump");
  animator.Update(kStep);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, CrossFadeIsInTransitionForItsDurationOnly) {
  ASSERT_TRUE(animator.CrossFadeInFixedTime("Wave", 0.5f));
  EXPECT_TRUE(animator.IsInTransition(0));
  // Unlike a blend started by a parameter, this one begins before any update, so the first update
  // already counts: 32 updates finish 0.5 s, and after 31 it is still blending.
  Advance(animator, 0.5f - kStep);
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Update(kStep);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Wave"));
}

TEST_F(AnimatorFixture, CrossFadeWithZeroDurationSwitchesAtOnce) {
  // No update follows on purpose: Running is false, so an update would send Run straight back to
  // Idle.
  ASSERT_TRUE(animator.CrossFade("Run", 0.0f, 0, 0.0f));
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorFixture, CrossFadeNormalizedDurationIsAShareOfTheCurrentClip) {
  ASSERT_TRUE(animator.CrossFade("Run", 0.25f));  // Idle is 1 s long: 0.25 s
  // Measured against Run's 0.5 s the blend would last only 0.125 s and be over by this check, so
  // still blending after 15 updates shows that Idle's length is the base.
  Advance(animator, 0.25f - kStep);
  EXPECT_TRUE(animator.IsInTransition(0));
  animator.Update(kStep);
  EXPECT_FALSE(animator.IsInTransition(0));
}

TEST_F(AnimatorFixture, PlayStartsAtTheGivenTimeAndUpdateZeroEvaluatesWithoutMoving) {
  // The curve finds its target by the path "Arm" below the animated object, so the child needs
  // exactly this name.
  GameObject& arm = scene.CreateObject("Arm", &hero.GetTransform());
  ASSERT_TRUE(animator.Play("Wave", 0, 0.5f));
  animator.Update(0.0f);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f);
  // Halfway between the keys 0 and 2 the arm is at 1, and halfway between 40 and 20 the field of
  // view is 30. The curve with no path is not written to a transform but read back by its property
  // name.
  EXPECT_NEAR(arm.GetTransform().GetLocalPosition().y, 1.0f, 1e-5f);
  float fov = 0.0f;
  ASSERT_TRUE(animator.GetAnimatedFloat("fieldOfView", fov));
  EXPECT_NEAR(fov, 30.0f, 1e-4f);
}

TEST_F(AnimatorFixture, SpeedZeroFreezesTimeTransitionsAndRootMotion) {
  // Running has to be true before Play, or the first update would leave Run at once.
  animator.SetBool("Running", true);
  animator.Play("Run");
  animator.SetApplyRootMotion(true);
  animator.Update(kStep);
  const float time = animator.GetCurrentStateInfo(0).normalizedTime;
  const glm::vec3 position = hero.GetTransform().GetPosition();
  animator.SetSpeed(0.0f);
  // This condition would normally lead to Idle on the next update. Staying in Run for a whole
  // second shows that speed 0 also stops transitions from being evaluated.
  animator.SetBool("Running", false);
  Advance(animator, 1.0f);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, time);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Run"));
  EXPECT_EQ(hero.GetTransform().GetPosition(), position);
  EXPECT_EQ(animator.GetVelocity(), glm::vec3(0.0f));
}

TEST_F(AnimatorFixture, RootMotionMovesTheObjectAlongItsFacing) {
  hero.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing +X
  animator.SetBool("Running", true);
  animator.Play("Run");
  animator.SetApplyRootMotion(true);
  // At 2 units per second for 1 s the object moves 2 units. Run is only 0.5 s long, so the
  // distance also has to add up across a loop. The clip moves along its own z, which the 90 degree
  // turn maps to world x; the last delta is 2 / 64 = 0.03125.
  Advance(animator, 1.0f);
  const glm::vec3 p = hero.GetTransform().GetPosition();
  EXPECT_NEAR(p.x, 2.0f, 1e-3f);
  EXPECT_NEAR(p.z, 0.0f, 1e-3f);
  EXPECT_NEAR(animator.GetVelocity().x, 2.0f, 1e-3f);
  EXPECT_NEAR(glm::length(animator.GetDeltaPosition()), 2.0f * kStep, 1e-5f);
}

TEST_F(AnimatorFixture, RootMotionOffReportsTheDeltaButDoesNotMove) {
  animator.SetBool("Running", true);
  animator.Play("Run");
  Advance(animator, 0.5f);
  EXPECT_EQ(hero.GetTransform().GetPosition(), glm::vec3(0.0f));
  // The clip's velocity is still reported, so other code can use it to move the object itself.
  EXPECT_NEAR(animator.GetVelocity().z, 2.0f, 1e-4f);
}

TEST_F(AnimatorFixture, RootMotionReceiverTakesTheStepInsteadOfTheAnimator) {
  RootTaker& taker = hero.AddComponent<RootTaker>();
  animator.SetBool("Running", true);
  animator.Play("Run");
  animator.SetApplyRootMotion(true);
  animator.Update(kStep);
  EXPECT_EQ(taker.steps, 1);
  // The receiver sees the root already advanced by one step, 2 / 64 = 0.03125, while the transform
  // stays at the origin although root motion is applied.
  EXPECT_NEAR(taker.lastRoot.z, 2.0f * kStep, 1e-6f);
  EXPECT_EQ(hero.GetTransform().GetPosition(), glm::vec3(0.0f));
}

TEST_F(AnimatorFixture, EventsCallTheNamedMethodsOnceAtTheirTime) {
  Vaulter& vaulter = hero.AddComponent<Vaulter>();
  animator.Play("Jump");
  // 16 updates bring the clip to exactly 0.25 s, where the event has not fired yet. An event fires
  // in the step that starts at its time or passes over it, here the seventeenth.
  Advance(animator, 0.25f);
  EXPECT_EQ(vaulter.starts, 0);
  animator.Update(kStep);
  EXPECT_EQ(vaulter.starts, 1);
  Advance(animator, 0.5f);
  EXPECT_EQ(vaulter.stops, 1) << "an event at the very end fires when the time passes it";
  // Jump has returned to Idle by now, so two more seconds must not repeat its events.
  Advance(animator, 2.0f);
  EXPECT_EQ(vaulter.starts, 1);
  EXPECT_EQ(vaulter.stops, 1);
}

TEST_F(AnimatorFixture, LoopingEventsFireOncePerLoopEvenWithLargeSteps) {
  int ticks = 0;
  animator.AddEventHandler("Tick", [&ticks](const AnimationEvent&) { ++ticks; });
  // Four steps play the 1 s clip once and pass the event at 0.5 a single time.
  for (float step : {0.25f, 0.25f, 0.25f, 0.25f}) {
    animator.Update(step);
  }
  EXPECT_EQ(ticks, 1);
  // Going from 1 s to 3 s passes 1.5 and 2.5, so both skipped loops have to be accounted for,
  // bringing the count to 3.
  animator.Update(2.0f);  // two more loops in one step
  EXPECT_EQ(ticks, 3);
}

TEST_F(AnimatorFixture, AnEventWithoutAReceiverLogsOneErrorOnly) {
  test::LogCapture capture;
  animator.Play("Jump");
  Advance(animator, 0.5f);
  // The second run passes the event at 0.25 s again. The missing receiver is reported once per
  // name and not per firing, which keeps a looping clip from flooding the log.
  animator.Play("Jump");
  Advance(animator, 0.5f);
  EXPECT_EQ(capture.CountContaining(log::Level::Error, "StartVault"), 1);
}

TEST_F(AnimatorFixture, InactiveReceiversAreNotCalled) {
  Vaulter& vaulter = hero.AddComponent<Vaulter>();
  vaulter.SetEnabled(false);
  test::LogCapture capture;
  animator.Play("Jump");
  Advance(animator, 0.5f);
  EXPECT_EQ(vaulter.starts, 0);
}

TEST_F(AnimatorFixture, IkGoalsAreRecordedWithTheirWeightsEachPass) {
  HandPin& pin = hero.AddComponent<HandPin>();
  animator.Update(kStep);
  const IkFrameRecord& record = animator.GetLastIk();
  // The matching index shows that the record belongs to the latest update. The single entry 0 in
  // layers means one pass for the one layer, which has its ikPass turned on.
  EXPECT_EQ(record.updateIndex, animator.GetUpdateCount());
  EXPECT_EQ(pin.layers, std::vector<int>{0});
  const IkGoalState& hand = record.Goal(AvatarIkGoal::LeftHand);
  EXPECT_FLOAT_EQ(hand.positionWeight, 1.0f);
  EXPECT_FLOAT_EQ(hand.rotationWeight, 0.5f);
  EXPECT_EQ(hand.position, pin.target);
  EXPECT_LT(math::Angle(hand.rotation, math::FromEuler(0.0f, 90.0f, 0.0f)), 0.01f);
  // The receiver still runs but sets nothing, so a weight left over from the previous pass would
  // show up here as 1.
  pin.on = false;
  animator.Update(kStep);
  EXPECT_FLOAT_EQ(animator.GetLastIk().Goal(AvatarIkGoal::LeftHand).positionWeight, 0.0f)
      << "weights start every pass at 0";
}

TEST_F(AnimatorFixture, UnknownNamesLogOneErrorAndReturnSafeValues) {
  test::LogCapture capture;
  // Four faulty calls give four errors: an unknown parameter, a bool written to a float parameter,
  // an unknown state and a layer that does not exist. None of them throws or changes the current
  // state.
  EXPECT_FLOAT_EQ(animator.GetFloat("Missing"), 0.0f);
  animator.SetBool("Pose", true);  // a float parameter
  EXPECT_FALSE(animator.Play("Nowhere"));
  EXPECT_FALSE(animator.IsInTransition(3));
  EXPECT_EQ(capture.ErrorCount(), 4);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, ClipLengthsByName) {
  EXPECT_FLOAT_EQ(animator.GetClipLength("Jump"), 0.75f);
  EXPECT_FLOAT_EQ(animator.GetClipLength("Missing"), 0.0f);
}

TEST_F(AnimatorFixture, ReactivatingTheObjectStartsAfresh) {
  animator.SetBool("Running", true);
  // Half a second is longer than the 0.25 s blend, so the animator has fully arrived in Run before
  // it is switched off. Reactivating then resets both the state and the parameters.
  Advance(animator, 0.5f);
  hero.SetActive(false);
  hero.SetActive(true);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(animator.GetBool("Running"));
}

TEST(AnimationSystem, FeedsGameOrRealTimeByUpdateMode) {
  Scene scene("Modes");
  Time time;
  FrameScheduler scheduler(time);
  AnimationSystem system(scene);
  system.Attach(scheduler);
  Animator& scaled = scene.CreateObject("Scaled").AddComponent<Animator>();
  Animator& unscaled = scene.CreateObject("Unscaled").AddComponent<Animator>();
  scaled.SetController(TestController());
  unscaled.SetController(TestController());
  unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // With the scale at 0 game time stands still, so only the animator on unscaled time can advance.
  // Its 30 frames add up to 0.5 s, 1/60 s each, which is half of the 1 s Idle clip.
  time.SetTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) {
    scheduler.Step();
  }
  EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_NEAR(unscaled.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  unscaled.SetEnabled(false);
  scheduler.Step();
  EXPECT_NEAR(unscaled.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-4f) << "a disabled animator is left alone";
}

struct ParseCase {
  const char* name;
  const char* json;
  const char* fragment;
  int line;
};

TEST(AnimatorControllerParse, ReportsTheFaultOfBadFiles) {
  const ParseCase cases[] = {
      {"broken JSON", "{\n\"layers\": [\n,]\n}", "not valid JSON", 3},
      {"no layer", R"({"layers": []})", "no layer", 0},
      {"unknown clip", R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Nope"}]}]})", "unknown clip", 0},
      {"unknown parameter",
       R"({"layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "X", "mode": "if"}]}]}]})",
       "unknown parameter \"X\"", 0},
      {"mode for another type",
       R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}],
           "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "F", "mode": "if"}]}]}]})",
       "does not fit", 0},
      {"transition that never fires",
       R"({"layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]}]})",
       "neither an exit time nor a condition", 0},
      {"event outside its clip",
       R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}],
           "layers": [{"name": "Base", "states": [{"name": "A", "clip": "C"}]}]})",
       "outside the clip", 0},
  };
  for (const ParseCase& c : cases) {
    AnimatorController controller;
    const AnimatorControllerParseResult result = AnimatorController::Parse(c.json, "bad.json", controller);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.Describe().find(c.fragment), std::string::npos) << c.name << ": " << result.Describe();
    EXPECT_EQ(result.line, c.line) << c.name;
    // A failed parse must leave no layers behind, so a caller cannot end up playing half a
    // controller.
    EXPECT_TRUE(controller.GetLayers().empty()) << c.name;
  }
}

TEST(AnimatorControllerParse, MissingFileLogsOneErrorAndGivesNoController) {
  test::LogCapture capture;
  EXPECT_EQ(AnimatorController::LoadFile(test::AssetsDir() / "animation" / "missing.json"), nullptr);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

// Parameter and state names that one controller file has to provide. Renaming either in the file
// without updating this table fails the test.
struct AuthoredController {
  const char* file;
  std::vector<const char*> parameters;
  std::vector<const char*> states;
};

TEST(AnimatorControllerParse, AuthoredControllersLoadWithTheNamesTheGameUses) {
  const AuthoredController controllers[] = {
      {"player.json",
       {"CoverPose", "TravelPose", "PoseChanging", "Running", "ArrivalPose", "Arrived"},
       {"CoverCrouch", "CoverStand", "CoverProne", "PoseChange", "RunVault", "Run", "RunStop", "ArriveStand"}},
      {"soldier.json",
       {"Stance", "Pose", "LookAround", "Walk", "Standing", "Run", "Fire", "AimPitch", "AimYaw"},
       {"IdleStand", "IdleCrouch", "IdleProne", "LookAround", "Walk", "Run", "GetUpFront", "GetUpBack"}},
      {"hostage.json", {"Stance", "Pose"}, {"IdleStand", "IdleKneel", "IdleSit", "GetUpFront", "GetUpBack"}},
      {"ui.json", {"Close", "Recoil"}, {"Idle", "Open", "Opened", "Close", "Recoil", "KillBanner"}},
      {"killcam.json", {"FlightSpeed"}, {"Flight", "Spin"}},
  };
  test::LogCapture capture;
  for (const AuthoredController& c : controllers) {
    auto controller = AnimatorController::LoadFile(test::AssetsDir() / "animation" / c.file);
    // Must stop the test, since the lookups below dereference the controller.
    ASSERT_NE(controller, nullptr) << c.file;
    for (const char* parameter : c.parameters) {
      // A lookup gives an index, and 0 is a valid one, so found means zero or above.
      EXPECT_GE(controller->FindParameter(parameter), 0) << c.file << " " << parameter;
    }
    for (const char* state : c.states) {
      EXPECT_GE(controller->FindState(0, state), 0) << c.file << " " << state;
    }
  }
  EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST(AnimatorControllerParse, PlayerRunVaultsThroughItsEvents) {
  Scene scene("Player");
  GameObject& player = scene.CreateObject("Player");
  Animator& animator = player.AddComponent<Animator>();
  Vaulter& vaulter = player.AddComponent<Vaulter>();
  animator.SetController(AnimatorController::LoadFile(test::AssetsDir() / "animation" / "player.json"));
  animator.SetFloat("CoverPose", 2.0f);
  animator.SetFloat("TravelPose", 2.0f);
  // Lets the controller settle into the standing cover state chosen by the two pose values before
  // the run begins.
  Advance(animator, 0.5f);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("CoverStand"));
  animator.SetBool("Running", true);
  // Long enough for the vault to finish and lead on to Run. Both counts being 1 shows that the
  // clip's events reach the component once each.
  Advance(animator, 1.5f);
  EXPECT_EQ(vaulter.starts, 1);
  EXPECT_EQ(vaulter.stops, 1);
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Run"));
}

TEST(TwoBoneIk, ReachesATargetInReachAndKeepsBoneLengths) {
  // Both bones are sqrt(1.01), about 1.005 long, so the arm reaches about 2.01. The three targets
  // lie about 1.22, 1.24 and 1.9 from the root and are within reach; the one at 5 further down is
  // not.
  const glm::vec3 root(0.0f), mid(0.0f, -1.0f, 0.1f), end(0.0f, -2.0f, 0.0f);
  const glm::vec3 targets[] = {{0.5f, -1.0f, 0.5f}, {1.2f, 0.3f, 0.0f}, {0.0f, -1.9f, 0.0f}};
  for (const glm::vec3& target : targets) {
    const TwoBoneIkResult r = SolveTwoBoneIk(root, mid, end, target);
    EXPECT_TRUE(r.reachable);
    EXPECT_NEAR(glm::length(r.endPosition - target), 0.0f, 1e-3f);
    // The joints may only turn, so the distances root to mid and mid to end have to match those of
    // the starting pose.
    EXPECT_NEAR(glm::length(r.midPosition - root), glm::length(mid - root), 1e-4f);
    EXPECT_NEAR(glm::length(r.endPosition - r.midPosition), glm::length(end - mid), 1e-4f);
  }
  const TwoBoneIkResult far = SolveTwoBoneIk(root, mid, end, {0.0f, 0.0f, 5.0f});
  EXPECT_FALSE(far.reachable);
  EXPECT_GT(glm::normalize(far.endPosition).z, 0.99f) << "out of reach it points at the target";
}

TEST(TwoBoneIk, AppliesAGoalToTransforms) {
  Scene scene("Arm");
  GameObject& shoulder = scene.CreateObject("Shoulder");
  GameObject& elbow = scene.CreateObject("Elbow", &shoulder.GetTransform());
  GameObject& hand = scene.CreateObject("Hand", &elbow.GetTransform());
  // Local offsets add up to the same arm as in the solver test: the elbow at (0, -1, 0.1) and the
  // hand at (0, -2, 0).
  elbow.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.1f});
  hand.GetTransform().SetLocalPosition({0.0f, -1.0f, -0.1f});
  IkGoalState goal;
  // The goal is sqrt(0.36 + 1.44 + 0.16) = 1.4 away from the shoulder, within the reach of about
  // 2.01. With both weights at 1 the hand is expected to arrive fully in position and rotation.
  goal.position = {0.6f, -1.2f, 0.4f};
  goal.positionWeight = 1.0f;
  goal.rotation = math::FromEuler(0.0f, 45.0f, 0.0f);
  goal.rotationWeight = 1.0f;
  ApplyTwoBoneIk(shoulder.GetTransform(), elbow.GetTransform(), hand.GetTransform(), goal);
  EXPECT_NEAR(glm::length(hand.GetTransform().GetPosition() - goal.position), 0.0f, 1e-3f);
  EXPECT_LT(math::Angle(hand.GetTransform().GetRotation(), goal.rotation), 0.05f);
}

TEST(LegacyAnimation, KeepsClipNamesAndRefusesUnknownOnes) {
  Scene scene("Legacy");
  LegacyAnimation& legacy = scene.CreateObject("Old").AddComponent<LegacyAnimation>();
  legacy.AddClip("Idle");
  test::LogCapture capture;
  // Only names added through AddClip can be played. An unknown one returns false and logs a single
  // error.
  EXPECT_FALSE(legacy.Play("Run"));
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_TRUE(legacy.Play("Idle"));
  EXPECT_TRUE(legacy.IsPlaying());
}

}  // namespace
}  // namespace sniper::engine
