/*
 * Plays the kill camera's rig in fixed frames and checks its speed ramp, bullet flight, blur,
 * callbacks and final pull. The fixture registers its own time, tweens, base and event bus with
 * the static registrar, hands KillCamSequence its services and loads the rig under a player
 * object. A test then calls Play and steps frames until some state is reached; the callbacks
 * passed to Play store the moments of arrival and end in fixture members. Frame time is scaled by
 * the speed the sequence sets, so the timeline is measured in summed game seconds and not in
 * frames. Tests of the two-second clip call WithCameraClip before Play.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/events/ShootingEvents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenManager.h"
#include "level/camera/CameraComponents.h"
#include "level/camera/KillCamSequence.h"
#include "level/camera/KillMomentBlur.h"
#include "core/utility/GameUtility.h"
#include "engine/time/WallClock.h"
#include "tests/level/LevelAnalyticsFake.h"
#include "tests/support/Assets.h"

namespace sniper::level::test {
namespace {

// 1/64 is exact in binary, so adding up frames of real time brings no rounding: 16 frames are
// exactly 0.25 s.
constexpr float kFrame = 1.0f / 64.0f;

// The game's kill-cam asset under a shooter at the origin, with the game manager's base (game
// speed), tweens and event bus; each frame runs the near check and the tweens, game time scaled
// by the speed the kill camera sets.
class KillCamSequenceTest : public ::testing::Test {
 protected:
  // Registration goes through static functions, so the state is shared by the tests of a process
  // and is reset before anything new goes in.
  KillCamSequenceTest() {
    core::GameManagerRegistrar::Reset();
    m_Base.Start();
    core::EngineServices engine;
    engine.frameTime = &m_Time;
    engine.tween = &m_Tweens;
    engine.world = &m_Scene;
    core::GameManagerRegistrar::RegisterEngineServices(engine);
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.event = &m_Bus;
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
    KillCamServices services;
    // The lambda reads m_Accepted when it is called, so a test can still choose the answer after
    // this constructor has run.
    services.hitBodyAccepted = [this] { return m_Accepted; };
    services.killTimeFarClipPlane = [] { return std::optional<float>(800.0f); };
    KillCamSequence::SetServices(services);
    // The pair {this, 1} identifies the subscription; the destructor has to pass the same pair to
    // end it.
    m_Bus.Subscribe(core::KillCamStateEventArgs::EventId(), {this, 1},
                    [this](const void*, const framework::GameEventArgs& e) {
                      m_States.push_back(static_cast<const core::KillCamStateEventArgs&>(e).GetStarted());
                    });

    // Comes before LoadFile, so that the camera component types are in the default registry when
    // the asset is read.
    RegisterCameraComponents(engine::ComponentRegistry::Default());
    engine::GameObject& player = m_Scene.CreateObject("Player");
    const engine::SceneLoadResult result = engine::SceneLoader().LoadFile(
        sniper::test::AssetsDir() / "scenes/rigs/KillCam.json", m_Scene, &player.GetTransform());
    EXPECT_TRUE(result.ok);
    // A failed load leaves m_Object and m_Cam null. ASSERT macros cannot be used in a constructor,
    // so the tests of this fixture open with ASSERT_NE on m_Cam.
    m_Object = result.roots.empty() ? nullptr : result.roots.front().Get();
    if (m_Object != nullptr) {
      m_Cam = m_Object->GetComponent<KillCamSequence>();
      m_Object->SetActive(false);
    }
  }
  // The subscription and the services hold lambdas that capture this fixture, and the registrar
  // was given pointers to its members, so they are withdrawn here, before the members are
  // destroyed.
  ~KillCamSequenceTest() override {
    m_Bus.Unsubscribe(core::KillCamStateEventArgs::EventId(), {this, 1});
    m_Tweens.KillAll();
    KillCamSequence::ResetServices();
    core::GameManagerRegistrar::Reset();
  }

  // Without this call the sequence has a clip length of 0 and a different timeline, which one test
  // below uses on purpose.
  void WithCameraClip() {
    m_Cam->EnsureCameraAnimator(
        engine::AnimatorController::LoadFile(sniper::test::AssetsDir() / "animation/killcam.json"));
  }
  // The shot starts at (0, 1.5, 0), so a hit at (0, 1.5, z) is a straight flight of z units along
  // the Z axis.
  void Play(const glm::vec3& hit) {
    m_Cam->Play(
        hit, glm::vec3(0.0f, 1.5f, 0.0f), [this] { OnArrive(); }, [this] { OnEnd(); });
  }
  // Samples the bullet inside the callback, so the stored position is the one at arrival, whatever
  // the rest of the frame does to the bullet.
  void OnArrive() {
    ++m_Arrivals;
    m_ArrivedAt = m_Cam->GetSequence().Elapsed();
    m_BulletAtArrival = m_Cam->BulletTransform()->GetPosition();
  }
  // Frame adds its time to the sum before it runs the tweens, so this value counts the whole frame
  // in which the end fell and can be late by up to one frame.
  void OnEnd() {
    ++m_Ends;
    m_EndedAt = m_SequenceSeconds;
  }
  float Speed() const { return m_Base.GetGameSpeed(); }
  // The speed is read once at the top, so a change made during the frame scales only the next one;
  // at speed 0.3 a frame adds about 0.0047 s. The near check runs before the tweens and so sees
  // the bullet where the previous frame left it. The second bus update lets events raised by the
  // tweens reach the subscriber before the test looks.
  void Frame(float real = kFrame) {
    const float game = real * Speed();
    m_SequenceSeconds += game;
    m_Bus.Update();
    m_Cam->CheckNearTarget();
    m_Tweens.Update(game, real);
    m_Bus.Update();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Frame();
    }
  }
  // Frames until the condition holds; false after the limit.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 4000) {
    // One frame always runs before the condition is first asked. The default limit of 4000 frames
    // is 62.5 s of real time.
    for (int i = 0; i < maxFrames; ++i) {
      Frame();
      if (condition()) {
        return true;
      }
    }
    return false;
  }
  // Tests also look up children that are switched off, such as the smoke trail after the near
  // hold, so the search has to reach inactive objects.
  engine::GameObject* Child(const char* name) const { return m_Scene.Find(name, true); }

  // Declaration order matters: m_Base is built from m_Time, and the scene, declared after the
  // services, is destroyed before them.
  engine::Time m_Time;
  framework::BaseComponent m_Base{m_Time};
  framework::TweenManager m_Tweens;
  framework::EventBus m_Bus;
  engine::Scene m_Scene{"KillCamTest"};
  engine::GameObject* m_Object = nullptr;
  KillCamSequence* m_Cam = nullptr;
  bool m_Accepted = false;
  std::vector<bool> m_States;
  int m_Arrivals = 0;
  int m_Ends = 0;
  // Negative means the moment has not happened yet, as 0 would be a possible time.
  float m_ArrivedAt = -1.0f;
  float m_EndedAt = -1.0f;
  float m_SequenceSeconds = 0.0f;
  glm::vec3 m_BulletAtArrival{0.0f};
};

// The fixed clock moves only through AdvanceMs, so 4600 ms pass between start and end however many
// frames run. The expected 4.0 shows that the duration is cut to whole seconds; rounding would
// give 5.0.
TEST_F(KillCamSequenceTest, ItsStartAndItsLengthOnTheWallClockAreReported) {
  ASSERT_NE(m_Cam, nullptr);
  RecordingLevelAnalytics analytics;
  engine::FixedWallClock clock(1'700'000'000'000);
  core::GameUtility::SetWallClock(&clock);
  WithCameraClip();
  Play(glm::vec3(0.0f, 1.5f, 100.0f));
  // The start is reported within Play, before any frame has run, while the duration has to wait
  // for the end.
  EXPECT_EQ(analytics.killCamStarts, 1);
  EXPECT_TRUE(analytics.killCamSeconds.empty());
  clock.AdvanceMs(4600);
  ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }));
  EXPECT_EQ(analytics.killCamSeconds, std::vector<double>{4.0}) << "whole seconds of the wall clock";
  core::GameUtility::SetWallClock(nullptr);
}

// Drops a member from every object of a document.
void DropMember(nlohmann::json& json, const char* member) {
  if (json.is_object()) {
    // Erasing a key that is absent does nothing, so objects without the member pass through
    // unchanged.
    json.erase(member);
  }
  if (json.is_structured()) {
    for (nlohmann::json& child : json) {
      DropMember(child, member);
    }
  }
}

// Takes both settings out of the real asset and loads the copy, so the values read back can only
// be the defaults of the component.
TEST(KillCamSettings, AKillCameraThatSetsNoTimingsUsesTheDefaults) {
  std::ifstream in(sniper::test::AssetsDir() / "scenes/rigs/KillCam.json");
  nlohmann::json scene = nlohmann::json::parse(in);
  DropMember(scene, "m_BlurTiming");
  DropMember(scene, "m_FinishSettings");
  sniper::test::TempDir dir;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadFile opens it.
  std::ofstream(dir.Path() / "KillCam.json") << scene.dump(2);
  RegisterCameraComponents(engine::ComponentRegistry::Default());
  engine::Scene world("KillCamDefaults");
  const engine::SceneLoadResult result = engine::SceneLoader().LoadFile(dir.Path() / "KillCam.json", world);
  ASSERT_TRUE(result.ok);
  ASSERT_FALSE(result.roots.empty());
  const auto* cam = result.roots.front()->GetComponent<KillCamSequence>();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->m_BlurTiming.m_GaussianBlurTime, 0.25f);
  EXPECT_FLOAT_EQ(cam->m_BlurTiming.m_GaussianBlurBlendTime, 0.25f);
  EXPECT_FLOAT_EQ(cam->m_BlurTiming.m_BulrDist, 0.17f);
  EXPECT_FLOAT_EQ(cam->m_FinishSettings.m_FinishTweenData.CameraFov, 40.0f);
}

TEST_F(KillCamSequenceTest, ATwoSecondClipGivesTheTimelineOfTheShot) {
  ASSERT_NE(m_Cam, nullptr);
  WithCameraClip();
  const glm::vec3 hit(0.0f, 1.5f, 100.0f);
  Play(hit);
  // Ramp and flight share the clip: 0.2 + 1.8 = 2.0. The whole sequence adds the bullet's start
  // delay and the 2.5 s pull, 4.535 s in all.
  EXPECT_FLOAT_EQ(m_Cam->GetClipLength(), 2.0f);
  EXPECT_FLOAT_EQ(m_Cam->GetRampTime(), 0.2f);
  EXPECT_FLOAT_EQ(m_Cam->GetFlightTime(), 1.8f);
  EXPECT_NEAR(m_Cam->GetSequence().Duration(), 2.0f + 0.035f + 2.5f, 1e-5f);
  EXPECT_TRUE(m_Object->IsActiveSelf());
  EXPECT_FALSE(m_Cam->KillBrain()->IsEnabled()) << "the first play shows the camera clip";
  EXPECT_FLOAT_EQ(m_Cam->KillCamera()->GetFarClipPlane(), 800.0f);
  EXPECT_FLOAT_EQ(m_Cam->Blur()->SampleStrength, 0.0f);

  Frame();
  EXPECT_GE(Speed(), KillCamSequence::kStartSpeed);
  EXPECT_LT(Speed(), 0.1f) << "the ramp starts at 0.075";
  const engine::Animator* clip = m_Cam->KillCamera()->GetGameObject().GetComponent<engine::Animator>();
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsEnabled());
  EXPECT_FLOAT_EQ(clip->GetFloat(KillCamSequence::kCameraSpeedParameter), 1.0f);
  // One frame is at most 0.0156 s of game time, so the start at 0.035 s cannot have been reached
  // yet.
  EXPECT_FALSE(m_Cam->IsBulletArmed()) << "the bullet leaves at 0.035 s";

  ASSERT_TRUE(RunUntil([&] { return m_Cam->IsBulletArmed(); }));
  EXPECT_GE(m_SequenceSeconds, KillCamSequence::kBulletStartSeconds);
  EXPECT_TRUE(Child("BulletModel")->IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return Child("SmokeTrail")->IsActiveSelf(); }));
  EXPECT_GE(m_SequenceSeconds, 0.02f + KillCamSequence::kSmokeSeconds);
  ASSERT_TRUE(RunUntil([&] { return m_SequenceSeconds > 0.21f; }));
  EXPECT_FLOAT_EQ(Speed(), 1.0f) << "the ramp has ended at 0.2 s";
  ASSERT_TRUE(RunUntil([&] { return m_Cam->Blur()->SampleStrength > 0.0f; }));
  EXPECT_FLOAT_EQ(m_Cam->Blur()->SampleStrength, KillCamSequence::kBlurStrength);
  EXPECT_GE(m_SequenceSeconds, 0.2f);

  // Halfway through the flight (eased in-out sine) the bullet is halfway along the line.
  ASSERT_TRUE(RunUntil([&] { return m_SequenceSeconds >= 1.0175f; }));
  const glm::vec3 mid = m_Cam->BulletTransform()->GetPosition();
  EXPECT_NEAR(mid.z, 50.0f, 2.5f);
  EXPECT_NEAR(mid.x, 0.0f, 1e-4f);

  ASSERT_TRUE(RunUntil([&] { return m_Arrivals > 0; }));
  // The callback runs in the first frame whose elapsed time reaches 2.0, hence a window one frame
  // wide.
  EXPECT_GE(m_ArrivedAt, 2.0f);
  EXPECT_LT(m_ArrivedAt, 2.0f + kFrame);
  EXPECT_NEAR(glm::distance(m_BulletAtArrival, hit), 0.0f, 1e-3f);
  // The arrival passes the picture from the camera clip to the brain, which had been off since
  // Play.
  EXPECT_TRUE(m_Cam->KillBrain()->IsEnabled());
  EXPECT_FALSE(m_Cam->Blur()->IsEnabled());
  EXPECT_FALSE(Child("BulletModel")->IsActiveSelf());
  EXPECT_FALSE(m_Cam->IsBulletArmed());
  EXPECT_EQ(&m_Cam->BulletTransform()->GetParent()->GetGameObject(), m_Object);

  ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }));
  EXPECT_NEAR(m_EndedAt, 4.535f, 2.0f * kFrame);
  EXPECT_EQ(m_Arrivals, 1);
  // A full play sends a single state event, and it carries false; no event with true marks the
  // start.
  EXPECT_EQ(m_States, std::vector<bool>{false});
  EXPECT_FLOAT_EQ(m_Cam->KillCamera()->GetDepth(), 1.0f);
  EXPECT_FLOAT_EQ(Speed(), 1.0f);
  EXPECT_FALSE(m_Cam->IsPlaying());
  const engine::VirtualCamera* follow = m_Cam->FollowCamera();
  // The pull has to end exactly on the values of the finish settings, as m_Accepted is false here.
  EXPECT_FLOAT_EQ(follow->GetLens().fieldOfViewDegrees, m_Cam->m_FinishSettings.m_FinishTweenData.CameraFov);
  const glm::vec3 offset = follow->GetBody().GetFollowOffset();
  EXPECT_NEAR(glm::distance(offset, m_Cam->m_FinishSettings.m_FinishTweenData.BodyOffset), 0.0f, 1e-4f);
  Frames(64);
  EXPECT_EQ(m_Ends, 1) << "each action runs once";
}

TEST_F(KillCamSequenceTest, NearTheTargetTheGameSlowsForAQuarterSecondOfRealTimeOncePerFlight) {
  ASSERT_NE(m_Cam, nullptr);
  WithCameraClip();
  const glm::vec3 hit(0.0f, 1.5f, 100.0f);
  Play(hit);
  ASSERT_TRUE(RunUntil([&] { return m_Cam->IsNearTriggered(); }));
  EXPECT_LE(glm::distance(m_Cam->BulletTransform()->GetPosition(), hit), 5.0f);
  EXPECT_FLOAT_EQ(m_Cam->Blur()->SampleStrength, 0.0f);
  EXPECT_FLOAT_EQ(m_Cam->Blur()->SampleDistance, 0.0f);
  // The hold started in the frame of the check.
  float real = kFrame;
  bool sawNearSpeed = false;
  // A hold of 0.25 s of real time takes 16 or 17 frames. Measured in game time at speed 0.3 it
  // would take about 0.83 s, or 54 frames, and break the upper bound.
  ASSERT_TRUE(RunUntil([&] {
    real += kFrame;
    sawNearSpeed = sawNearSpeed || std::abs(Speed() - 0.3f) < 1e-4f;
    return Speed() == 1.0f;
  }));
  EXPECT_TRUE(sawNearSpeed);
  EXPECT_GE(real, 0.25f);
  EXPECT_LT(real, 0.25f + kFrame + 1e-4f) << "the hold runs on real time";
  EXPECT_FALSE(Child("SmokeTrail")->IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }));
  EXPECT_EQ(m_Cam->GetNearTriggerCount(), 1);

  // A second flight of the same level re-arms the check; a bullet that starts within 5 units
  // triggers it at the first check of the flight. The brain now stays on from the start.
  Play(glm::vec3(0.0f, 1.5f, 3.0f));
  EXPECT_TRUE(m_Cam->KillBrain()->IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return m_Cam->IsBulletArmed(); }));
  // The bullet is armed by the tweens, after the near check of the same frame, so the check first
  // sees it in the next frame. Its distance is then about 3, within the limit of 5.
  EXPECT_FALSE(m_Cam->IsNearTriggered());
  Frame();
  EXPECT_TRUE(m_Cam->IsNearTriggered());
  ASSERT_TRUE(RunUntil([&] { return m_Ends > 1; }));
  // The count runs on across plays: one trigger from the first flight and one from this.
  EXPECT_EQ(m_Cam->GetNearTriggerCount(), 2);
  EXPECT_EQ(m_Arrivals, 2);
  EXPECT_FLOAT_EQ(Speed(), 1.0f);
}

struct FinishCase {
  const char* name;
  bool accepted;
  glm::vec3 expected;
};

class KillCamFinishTest : public KillCamSequenceTest, public ::testing::WithParamInterface<FinishCase> {};

// Both cases shoot at the same point, so the service's answer about the hit body alone decides the
// final offset.
TEST_P(KillCamFinishTest, TheFinalPullEndsAtTheFramingOfTheShot) {
  ASSERT_NE(m_Cam, nullptr);
  WithCameraClip();
  m_Accepted = GetParam().accepted;
  Play(glm::vec3(0.0f, 1.5f, 60.0f));
  ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }));
  const glm::vec3 offset = m_Cam->FollowCamera()->GetBody().GetFollowOffset();
  EXPECT_NEAR(glm::distance(offset, GetParam().expected), 0.0f, 1e-4f);
}

// The name function makes the case name part of the test's name, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shots, KillCamFinishTest,
                         ::testing::Values(FinishCase{"HumanTarget", false, glm::vec3(2.5f, 1.5f, -6.0f)},
                                           FinishCase{"AcceptedHitBody", true,
                                                      glm::vec3(10.0f, 25.0f, -50.0f)}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a clip length of 0 the bullet arrives as soon as it starts, at 0.035 s, and the 2.5 s pull
// follows, so the end falls near 2.535 s.
TEST_F(KillCamSequenceTest, WithoutTheCameraClipTheBulletArrivesAtOnceAndThePullStillRuns) {
  ASSERT_NE(m_Cam, nullptr);
  Play(glm::vec3(0.0f, 1.5f, 40.0f));
  EXPECT_FLOAT_EQ(m_Cam->GetClipLength(), 0.0f);
  ASSERT_TRUE(RunUntil([&] { return m_Arrivals > 0; }));
  EXPECT_LT(m_ArrivedAt, KillCamSequence::kBulletStartSeconds + kFrame);
  ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }));
  EXPECT_NEAR(m_EndedAt, KillCamSequence::kBulletStartSeconds + 2.5f, 2.0f * kFrame);
  EXPECT_FLOAT_EQ(Speed(), 1.0f);
}

TEST_F(KillCamSequenceTest, StopEndsAPlayWithoutItsActionsAndRestoresTheSpeed) {
  ASSERT_NE(m_Cam, nullptr);
  WithCameraClip();
  Play(glm::vec3(0.0f, 1.5f, 100.0f));
  Frame();
  // Makes sure the ramp is still running; otherwise the restored speed below would prove nothing.
  ASSERT_LT(Speed(), 1.0f);
  m_Cam->Stop();
  EXPECT_FLOAT_EQ(Speed(), 1.0f);
  // 400 frames are 6.25 s at normal speed, longer than the 4.535 s of a full play, so a tween that
  // survived Stop would have run its action by now.
  Frames(400);
  EXPECT_EQ(m_Arrivals, 0);
  EXPECT_EQ(m_Ends, 0);
  EXPECT_TRUE(m_States.empty());
  EXPECT_FALSE(m_Cam->IsPlaying());
}

// ReleaseView disables the kill camera and deactivates the follow camera's object; the second Play
// has to undo both. No clip is set, which keeps the play short.
TEST_F(KillCamSequenceTest, ReleasingTheViewHandsTheScreenBackUntilTheNextPlay) {
  ASSERT_NE(m_Cam, nullptr);
  Play(glm::vec3(0.0f, 1.5f, 40.0f));
  ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }));
  m_Cam->ReleaseView();
  EXPECT_FALSE(m_Cam->KillCamera()->IsEnabled());
  EXPECT_FALSE(m_Cam->FollowCamera()->GetGameObject().IsActiveSelf());
  Play(glm::vec3(0.0f, 1.5f, 40.0f));
  EXPECT_TRUE(m_Cam->KillCamera()->IsEnabled());
  EXPECT_TRUE(m_Cam->FollowCamera()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace sniper::level::test
