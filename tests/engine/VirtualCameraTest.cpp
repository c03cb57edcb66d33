/*
 * Drives a camera brain over a scene with two virtual cameras and checks which one it shows, where
 * it puts its own object and which lens it outputs. The fixture starts with the overview camera
 * live and the higher-priority follow camera inactive, so activating followObject is what triggers
 * a switch. Tests that need a blend first update once, because a brain that has shown nothing yet
 * has no pose to blend from. Updates come either straight from ManualUpdate or from a
 * FrameScheduler with a CameraBrainSystem attached.
 */
#include <gtest/gtest.h>

#include "engine/loop/FrameScheduler.h"
#include "engine/math/MathConventions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraBrainSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace sniper::engine {
namespace {

// A power-of-two fraction is exact in binary, so repeated additions of it do not drift and step
// counts can be worked out exactly.
constexpr float kStep = 1.0f / 64.0f;

struct VirtualCameraFixture : ::testing::Test {
  // Members are initialised in declaration order, so the scene must stay first: the references
  // below are all obtained from it or from an object created just above them.
  Scene scene{"Cameras"};
  GameObject& cameraObject = scene.CreateObject("OverviewCamera");
  CameraBrain& brain = cameraObject.AddComponent<CameraBrain>();
  GameObject& overviewObject = scene.CreateObject("OverviewVcam");
  VirtualCamera& overview = overviewObject.AddComponent<VirtualCamera>();
  GameObject& followObject = scene.CreateObject("FollowVcam");
  VirtualCamera& follow = followObject.AddComponent<VirtualCamera>();
  GameObject& player = scene.CreateObject("Player");

  void SetUp() override {
    overviewObject.GetTransform().SetPosition({0.0f, 50.0f, 0.0f});
    overview.SetPriority(10);
    overview.GetLens().fieldOfViewDegrees = 60.0f;
    follow.SetPriority(20);
    follow.SetFollow(&player.GetTransform());
    follow.GetBody().SetFollowOffset({0.0f, 0.0f, -10.0f});
    follow.GetLens().fieldOfViewDegrees = 40.0f;
    follow.GetLens().farClipPlane = 300.0f;
    followObject.SetActive(false);
    brain.SetDefaultBlend({CameraBlendStyle::Linear, 1.0f});
  }
  // Makes one update per started step: Run(0.5f) makes 32 updates and Run(0.5f - kStep) makes 31.
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) {
      brain.ManualUpdate(kStep);
    }
  }
};

// The default blend lasts one second, yet the first update must land on the overview pose at once.
TEST_F(VirtualCameraFixture, ShowsTheOnlyLiveCameraWithACut) {
  brain.ManualUpdate(kStep);
  EXPECT_EQ(brain.GetActiveVirtualCamera(), &overview);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(cameraObject.GetTransform().GetPosition(), glm::vec3(0.0f, 50.0f, 0.0f));
  EXPECT_FLOAT_EQ(brain.GetOutput().lens.fieldOfViewDegrees, 60.0f);
}

TEST_F(VirtualCameraFixture, SwitchesToTheHigherPriorityCameraAndBlendsOverTheDuration) {
  brain.ManualUpdate(kStep);
  followObject.SetActive(true);
  brain.ManualUpdate(kStep);
  EXPECT_EQ(brain.GetActiveVirtualCamera(), &follow);
  EXPECT_TRUE(brain.IsBlending());
  // The update that noticed the switch already advanced the blend by one step, so 31 more give
  // 32/64 = 0.5.
  Run(0.5f - kStep);
  EXPECT_NEAR(brain.GetBlendProgress(), 0.5f, 1e-4f);
  const glm::vec3 middle = cameraObject.GetTransform().GetPosition();
  // Halfway from (0, 50, 0) to (0, 0, -10) is (0, 25, -5), and the field of view is halfway from
  // 60 to 40 degrees.
  EXPECT_NEAR(middle.y, 25.0f, 1e-3f);
  EXPECT_NEAR(middle.z, -5.0f, 1e-3f);
  EXPECT_NEAR(brain.GetOutput().lens.fieldOfViewDegrees, 50.0f, 1e-3f);
  // Another 32 steps bring the total to 64/64, which ends the blend on the follow camera's own
  // pose and lens.
  Run(0.5f);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_NEAR(glm::length(cameraObject.GetTransform().GetPosition() - glm::vec3(0.0f, 0.0f, -10.0f)), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(brain.GetOutput().lens.farClipPlane, 300.0f);
  followObject.SetActive(false);
  brain.ManualUpdate(kStep);
  EXPECT_EQ(brain.GetActiveVirtualCamera(), &overview);
  EXPECT_TRUE(brain.IsBlending()) << "and back, blending again";
  Run(1.0f);
  EXPECT_EQ(cameraObject.GetTransform().GetPosition(), glm::vec3(0.0f, 50.0f, 0.0f));
}

TEST_F(VirtualCameraFixture, CutStyleSwitchesAtOnce) {
  // The duration of 1.0 stays set to show that the Cut style overrides it.
  brain.SetDefaultBlend({CameraBlendStyle::Cut, 1.0f});
  brain.ManualUpdate(kStep);
  followObject.SetActive(true);
  brain.ManualUpdate(kStep);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_NEAR(cameraObject.GetTransform().GetPosition().z, -10.0f, 1e-4f);
}

TEST_F(VirtualCameraFixture, FollowOffsetTurnsWithTheTargetsHeadingAndLookAtAims) {
  followObject.SetActive(true);
  player.GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
  player.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  follow.GetBody().SetFollowOffset({0.0f, 2.0f, -4.0f});
  follow.SetLookAt(&player.GetTransform());
  brain.ManualUpdate(kStep);
  const glm::vec3 position = cameraObject.GetTransform().GetPosition();
  // A yaw of 90 degrees turns +Z into +X, so the offset's -4 along Z becomes -4 along X: (5 - 4, 0
  // + 2, 5) = (1, 2, 5).
  EXPECT_NEAR(glm::length(position - glm::vec3(1.0f, 2.0f, 5.0f)), 0.0f, 1e-4f);
  const glm::vec3 toPlayer = glm::normalize(player.GetTransform().GetPosition() - position);
  EXPECT_GT(glm::dot(cameraObject.GetTransform().Forward(), toPlayer), 0.9999f);
  // In world space the heading no longer counts and the offset is simply added: (5, 0 + 2, 5 - 4)
  // = (5, 2, 1).
  follow.GetBody().SetBindingMode(FollowBindingMode::WorldSpace);
  brain.ManualUpdate(kStep);
  EXPECT_NEAR(glm::length(cameraObject.GetTransform().GetPosition() - glm::vec3(5.0f, 2.0f, 1.0f)), 0.0f, 1e-4f);
}

// With a zero offset the camera sits on its look-at target, so there is no direction between them
// to normalise. The target's own forward, pitch included, has to stand in.
TEST_F(VirtualCameraFixture, LookingAtWhatItFollowsFromNoDistanceItTakesThatTargetsFacing) {
  followObject.SetActive(true);
  follow.GetBody().SetFollowOffset({0.0f, 0.0f, 0.0f});
  follow.SetLookAt(&player.GetTransform());
  player.GetTransform().SetPosition({5.0f, 30.0f, 5.0f});
  player.GetTransform().SetEulerAngles({8.0f, 90.0f, 0.0f});
  brain.ManualUpdate(kStep);
  EXPECT_GT(glm::dot(cameraObject.GetTransform().Forward(), player.GetTransform().Forward()), 0.9999f);
}

TEST_F(VirtualCameraFixture, EqualPrioritiesShowTheLatestActivated) {
  follow.SetPriority(10);
  followObject.SetActive(true);
  brain.ManualUpdate(kStep);
  EXPECT_EQ(brain.GetActiveVirtualCamera(), &follow);
  // Switching the object off and on makes the overview the most recent activation, which settles
  // the tie at priority 10.
  overviewObject.SetActive(false);
  overviewObject.SetActive(true);
  brain.ManualUpdate(kStep);
  EXPECT_EQ(brain.GetActiveVirtualCamera(), &overview);
}

// The switch happens while the brain is disabled, so the first frame after enabling must jump to
// the follow camera instead of starting the one-second linear blend.
TEST_F(VirtualCameraFixture, DisabledBrainWritesNothingAndCutsWhenEnabledAgain) {
  brain.ManualUpdate(kStep);
  brain.SetEnabled(false);
  Time time;
  FrameScheduler scheduler(time);
  CameraBrainSystem system(scene);
  system.Attach(scheduler);
  followObject.SetActive(true);
  scheduler.Step();
  EXPECT_EQ(cameraObject.GetTransform().GetPosition(), glm::vec3(0.0f, 50.0f, 0.0f));
  brain.SetEnabled(true);
  scheduler.Step();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_NEAR(cameraObject.GetTransform().GetPosition().z, -10.0f, 1e-4f);
}

TEST_F(VirtualCameraFixture, ChannelMaskKeepsTwoBrainsApart) {
  GameObject& killObject = scene.CreateObject("KillCamera");
  CameraBrain& killBrain = killObject.AddComponent<CameraBrain>();
  followObject.SetActive(true);
  followObject.SetLayer(9);
  // The mask is tested against the layer of the virtual camera's object, one bit per layer. The
  // two masks are complements, so the follow camera on layer 9 is seen by killBrain alone, even
  // though its priority would win in both brains.
  killBrain.SetChannelMask(1u << 9);
  brain.SetChannelMask(~(1u << 9));
  brain.ManualUpdate(kStep);
  killBrain.ManualUpdate(kStep);
  EXPECT_EQ(brain.GetActiveVirtualCamera(), &overview);
  EXPECT_EQ(killBrain.GetActiveVirtualCamera(), &follow);
}

TEST_F(VirtualCameraFixture, BlendRunsOnGameTimeUnlessTheBrainIgnoresTheTimeScale) {
  Time time;
  FrameScheduler scheduler(time);
  CameraBrainSystem system(scene);
  system.Attach(scheduler);
  // This frame shows the overview first; without it the activation below would cut and there would
  // be no blend to watch.
  scheduler.Step();
  followObject.SetActive(true);
  // At scale zero the blend has begun but gains no progress, however many frames pass.
  time.SetTimeScale(0.0f);
  for (int i = 0; i < 30; ++i) {
    scheduler.Step();
  }
  EXPECT_TRUE(brain.IsBlending());
  EXPECT_FLOAT_EQ(brain.GetBlendProgress(), 0.0f);
  // The scale is still zero here, so the blend can finish only on unscaled time.
  brain.SetIgnoreTimeScale(true);
  for (int i = 0; i < 70; ++i) {
    scheduler.Step();
  }
  EXPECT_FALSE(brain.IsBlending());
}

}  // namespace
}  // namespace sniper::engine
