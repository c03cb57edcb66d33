/*
 * Drives a shown player through the level's event bus and checks where its state machine takes it:
 * idle, pose change, run, arrive. The fixture lays out spots in a row, shows the player at one of
 * them through the entity tracker, and then steps the world frame by frame while counting arrival
 * events. The tests compare frame counts with speeds and durations, so the numbers depend on the
 * frame length. The area index and layout have to be in the session before the player is shown,
 * because the start area behaves differently from later ones. Further tests cover pausing, hiding
 * and reuse of a pooled player.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/entity/BattleGunShowData.h"
#include "core/entity/EntityShowTracker.h"
#include "core/events/LevelFlowEvents.h"
#include "level/player/PlayerEntity.h"
#include "level/player/PlayerStates.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using data::BlindageType;
using data::CarrierType;
using data::PassAreaType;

constexpr int kPlayerEntityType = 1;
// Turns frame counts into seconds. 1/64 is exact in binary floating point, so a limit of 200
// frames is exactly 3.125 s and the products below add no rounding of their own.
constexpr float kFrame = 1.0f / 64.0f;

// The defaults describe an upright area without a carrier, so a test writes {} for an area whose
// poses don't matter to it.
struct AreaPoses {
  BlindageType cover = BlindageType::Stand;
  PassAreaType travel = PassAreaType::Stand;
  CarrierType carrier = CarrierType::None;
};

// The player on a straight line of spots 10 m apart, shown in an area of choice; the test plays
// the level's part: it counts arrivals and advances the area when asked.
class PlayerEntityTest : public ::testing::Test {
 protected:
  // The layout isn't set here: each test calls Build first and Show after it. The subscription key
  // {this, 1} has to match the one in TearDown.
  void SetUp() override {
    m_World.EnsureCamera();
    m_World.StartLevel(1);
    m_Tracker = core::EntityShowTracker::Create(this, m_World.m_Entities, m_World.m_Bus);
    m_World.m_Bus.Subscribe(core::AreaReadyEventArgs::EventId(), {this, 1},
                            [this](const void*, const framework::GameEventArgs&) { ++m_Arrivals; });
  }
  // The handler captures the fixture, so it's taken off the bus before the fixture goes. Entities
  // are hidden while the tracker still exists, and the tracker is released last.
  void TearDown() override {
    m_World.m_Bus.Unsubscribe(core::AreaReadyEventArgs::EventId(), {this, 1});
    m_Tracker->HideAll();
    framework::ReferencePool::Release(m_Tracker);
  }

  // Replaces the layout, so a test may call it again for each case. Objects made by earlier calls
  // stay in the world under the same names, but the new records hold handles to the new ones. Area
  // i lies at z = 10 * i, so area 2 is at z = 20.
  void Build(const std::vector<AreaPoses>& areas) {
    m_Layout.m_ScenesAreaDatas.clear();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      data::LevelAreaRecord area(static_cast<std::int32_t>(i));
      engine::GameObject& spot = m_World.m_World.CreateObject("Spot" + std::to_string(i));
      spot.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f * static_cast<float>(i)));
      // The spots face 90 degrees while the player is shown unrotated, so a turn towards the spot
      // can be measured.
      spot.GetTransform().SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
      area.m_PlayerPointData.m_PlayerHidePointTransform = spot.GetHandle();
      area.m_PlayerPointData.m_BlindageType = areas[i].cover;
      area.m_PlayerPointData.m_PassAreaType = areas[i].travel;
      area.m_PlayerPointData.m_CarrierType = areas[i].carrier;
      m_Layout.m_ScenesAreaDatas.push_back(area);
    }
    // The session gets the address of the fixture's layout, which Build edits in place on the next
    // call.
    m_World.Session()->SetLayout(&m_Layout);
  }
  // Sets the area before the entity is shown, since the player picks its first state from it. One
  // step has to pass before the entity is looked up. Gives null if the entity is missing or its
  // logic is another type, so callers assert on the result first.
  PlayerEntity* Show(std::size_t areaIndex) {
    m_World.Session()->AreaIndex = static_cast<std::int32_t>(areaIndex);
    const glm::vec3 at = Spot(areaIndex);
    const int id = m_Tracker->ShowEntity(kPlayerEntityType, typeid(PlayerEntity), nullptr,
                                         core::BattleGunShowData::Create(at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    m_World.Step();
    framework::Entity* entity = m_World.m_Entities.GetEntity(id);
    m_Player = entity != nullptr ? dynamic_cast<PlayerEntity*>(&entity->GetLogic()) : nullptr;
    return m_Player;
  }
  glm::vec3 Spot(std::size_t areaIndex) const {
    return m_Layout.m_ScenesAreaDatas[areaIndex].m_PlayerPointData.m_PlayerHidePointTransform->GetTransform().GetPosition();
  }
  glm::vec3 Position() const { return m_Player->GetTransform()->GetPosition(); }
  void RequestMove() {
    m_World.m_Bus.Fire(this, core::PlayerMoveRequestEventArgs::Create());
    m_World.Step();
  }
  // The null check matters after hiding, when the player has no state machine; the answer is then
  // false for any state.
  template <typename TState>
  bool In() const {
    return m_Player->GetFsm() != nullptr && m_Player->GetFsm()->IsCurrent<TState>();
  }
  int PlayedRunSounds() const {
    int count = 0;
    for (const auto& call : m_World.m_Audio.CallsOf(engine::audio::AudioCallKind::Play)) {
      // The whole || expression is the condition of ?:, so a path that holds both spellings still
      // counts once.
      count += call.assetPath.find("Run") != std::string::npos || call.assetPath.find("run") != std::string::npos ? 1 : 0;
    }
    return count;
  }

  LevelWorld m_World;
  data::LevelLayoutRecord m_Layout;
  core::EntityShowTracker* m_Tracker = nullptr;
  PlayerEntity* m_Player = nullptr;
  int m_Arrivals = 0;
};

TEST_F(PlayerEntityTest, StartAreaWithoutCarrierRunsAtOnceSlidesOntoTheSpotAndReportsTheArrival) {
  sniper::test::LogCapture log;
  Build({{}, {}, {}});
  ASSERT_NE(Show(0), nullptr);
  EXPECT_TRUE(In<PlayerRunState>());
  EXPECT_TRUE(m_Player->IsAtStartArea());
  EXPECT_FLOAT_EQ(m_Player->GetMoveSpeed(), PlayerEntity::kRunSpeed);
  EXPECT_EQ(m_Player->GetDestination(), Spot(1));
  EXPECT_EQ(PlayedRunSounds(), 1);

  // Running at 2.5 m/s until about 2.24 m (d² < 5) remain, then sliding at 3 m/s.
  ASSERT_GT(m_World.RunUntil([&] { return m_Player->GetFsm()->GetState<PlayerRunState>()->IsSettling(); }, 400), 0);
  const float settleDistance = glm::length(Spot(1) - Position());
  EXPECT_LT(settleDistance, std::sqrt(5.0f));
  // The switch to sliding is seen up to a frame late. One frame of running is 2.5 / 64 = 0.039 m,
  // so with two frames allowed the distance has to lie between about 2.16 and 2.24 m.
  EXPECT_GT(settleDistance, std::sqrt(5.0f) - PlayerEntity::kRunSpeed * kFrame * 2.0f);
  const glm::vec3 before = Position();
  m_World.Step();
  // One sliding frame is 3 / 64 = 0.047 m, clearly apart from the 0.039 m of a running frame.
  EXPECT_NEAR(glm::length(Position() - before), PlayerRunState::kSlideSpeed * kFrame, 1e-3f);
  EXPECT_FALSE(m_Player->IsRootMotionOn());

  // The slide needs about 2.24 / 3 = 0.75 s, some 48 frames.
  ASSERT_GT(m_World.RunUntil([&] { return m_Arrivals == 1; }, 200), 0);
  // Exact equality: the slide has to end on the spot's own coordinates, not merely close to them.
  EXPECT_EQ(Position(), Spot(1));
  EXPECT_EQ(m_Player->GetMoveState(), PlayerMoveState::Idle);
  m_World.Step();
  EXPECT_TRUE(In<PlayerArriveState>());
  // The level advances the area on the arrival; the body turns to the spot it now stands on.
  m_World.Session()->AdvanceArea();
  const int holdFrames = m_World.RunUntil([&] { return In<PlayerIdleState>(); }, 200);
  EXPECT_NEAR(holdFrames * kFrame, PlayerArriveState::kHoldSeconds, 2.0f * kFrame);
  EXPECT_NEAR(m_Player->GetTransform()->GetEulerAngles().y, 90.0f, 1.0f);
  EXPECT_EQ(m_Player->GetDestination(), Spot(2));
  // Still one after the whole hold, so the arrive state doesn't report again while it waits.
  EXPECT_EQ(m_Arrivals, 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PlayerEntityTest, MoveRequestsSendTheShooterOnOnlyOutsideTheStartAreaAndWithoutACarrier) {
  struct Case {
    const char* name;
    std::size_t showArea;
    CarrierType carrier;
    bool runs;
  };
  // The running case stands last on purpose of order: a reused player keeps its move state, and a
  // kept Run would send the next case's player on before its request.
  const Case cases[] = {
      {"start area", 0, CarrierType::None, false},
      {"helicopter spot", 1, CarrierType::Helicopter, false},
      {"later area", 1, CarrierType::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A travel pose of None keeps the speed at 0, so a start-area run never arrives.
    Build({{BlindageType::Stand, PassAreaType::None, CarrierType::None}, {BlindageType::Stand, PassAreaType::Stand, c.carrier},
           {}});
    ASSERT_NE(Show(c.showArea), nullptr);
    const PlayerMoveState before = m_Player->GetMoveState();
    RequestMove();
    // In the start area the machine is already in its run state, yet the move state must not read
    // Run. The two are separate, and a request there has to leave the move state as it was.
    EXPECT_EQ(m_Player->GetMoveState() == PlayerMoveState::Run, c.runs);
    if (!c.runs) {
      EXPECT_EQ(m_Player->GetMoveState(), before);
    }
    // The start area is left out because its player runs from the moment it's shown and is never
    // in the idle state here.
    if (c.showArea != 0) {
      EXPECT_EQ(In<PlayerIdleState>(), !c.runs);
    }
    m_Tracker->HideAll();
    m_World.Step();
  }
}

TEST_F(PlayerEntityTest, TravelPoseNoneLeavesTheSpeedAtZeroSoTheRunNeverArrives) {
  Build({{BlindageType::Stand, PassAreaType::None}, {}});
  ASSERT_NE(Show(0), nullptr);
  // 300 frames are about 4.7 s. At normal speed the trip takes about 3.1 s running and 0.75 s
  // sliding, so a moving player would have arrived by then.
  m_World.Steps(300);
  EXPECT_TRUE(In<PlayerRunState>());
  EXPECT_FLOAT_EQ(m_Player->GetMoveSpeed(), 0.0f);
  EXPECT_EQ(Position(), Spot(0));
  EXPECT_EQ(m_Arrivals, 0);
  EXPECT_EQ(PlayedRunSounds(), 0) << "the run sound plays only for an upright start or a crouch run";
}

TEST_F(PlayerEntityTest, PoseChangeTakesASecondUnlessTheShooterStaysUprightOrProne) {
  struct Case {
    BlindageType cover;
    PassAreaType travel;
    bool atOnce;
  };
  // An upright run starts at once from either cover, so the travel pose decides there. A prone run
  // starts at once only from prone cover, and a crouch run takes the pose change even from crouch.
  const Case cases[] = {
      {BlindageType::Stand, PassAreaType::Stand, true},  {BlindageType::Crouch, PassAreaType::Stand, true},
      {BlindageType::Prone, PassAreaType::Prone, true},  {BlindageType::Crouch, PassAreaType::Crouch, false},
      {BlindageType::Stand, PassAreaType::Prone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(data::ToString(c.cover)) + " to " + data::ToString(c.travel));
    // The tested area is the second one, because in the start area the player would run without a
    // request. The third gives the run a destination.
    Build({{}, {c.cover, c.travel, CarrierType::None}, {}});
    ASSERT_NE(Show(1), nullptr);
    ASSERT_TRUE(In<PlayerIdleState>());
    m_World.m_Bus.Fire(this, core::PlayerMoveRequestEventArgs::Create());
    m_World.Step();  // the request is delivered; the idle state sees it in the same frame
    ASSERT_TRUE(In<PlayerPoseChangeState>() || In<PlayerRunState>());
    const int frames = m_World.RunUntil([&] { return In<PlayerRunState>(); }, 200);
    if (c.atOnce) {
      EXPECT_LE(frames, 1);
    } else {
      // The extra half frame of tolerance covers the request frame, which was stepped before
      // counting began.
      EXPECT_NEAR(frames * kFrame, PlayerPoseChangeState::kDurationSeconds, 1.5f * kFrame);
    }
    m_Player->SetMoveState(PlayerMoveState::Idle);  // a recycled shooter keeps its move state
    m_Tracker->HideAll();
    m_World.Step();
  }
}

TEST_F(PlayerEntityTest, ProneRunStopsTheAgentNearTheSpotAndArrivesWithoutARunSound) {
  Build({{BlindageType::Prone, PassAreaType::Prone}, {}});
  ASSERT_NE(Show(0), nullptr);
  EXPECT_EQ(PlayedRunSounds(), 0);
  ASSERT_GT(m_World.RunUntil([&] { return m_Arrivals == 1; }, 600), 0);
  // Unlike the upright run, which ends exactly on its spot, the prone run may stop anywhere inside
  // the arrival radius.
  EXPECT_LT(glm::length(Spot(1) - Position()), std::sqrt(PlayerRunState::kArriveSquaredDistance));
  EXPECT_TRUE(m_Player->IsRootMotionOn() == false);
}

TEST_F(PlayerEntityTest, PausingARunHoldsTheBodyAndTheRunSoundUntilResumed) {
  Build({{}, {}});
  ASSERT_NE(Show(0), nullptr);
  m_World.Steps(20);
  m_Player->Pause();
  const glm::vec3 held = Position();
  // Without the pause, 30 frames at 2.5 m/s would move the body about 1.17 m.
  m_World.Steps(30);
  EXPECT_EQ(Position(), held);
  EXPECT_EQ(m_World.m_Audio.CallsOf(engine::audio::AudioCallKind::Pause).size(), 1u) << "paused once";
  m_Player->Resume();
  m_World.Step();
  EXPECT_EQ(m_World.m_Audio.CallsOf(engine::audio::AudioCallKind::Resume).size(), 1u);
  EXPECT_GT(glm::length(Position() - held), 0.0f);
  ASSERT_GT(m_World.RunUntil([&] { return m_Arrivals == 1; }, 600), 0);
  EXPECT_EQ(m_World.m_Audio.CallsOf(engine::audio::AudioCallKind::Stop).size(), 1u) << "stopped on arrival";
}

TEST_F(PlayerEntityTest, HidingDropsTheMachineAndARecycledShooterKeepsItsMoveStateAndSpeed) {
  Build({{}, {}, {}});
  ASSERT_NE(Show(1), nullptr);
  RequestMove();
  m_World.Steps(3);
  ASSERT_TRUE(In<PlayerRunState>());
  // Kept to look at the same object after hiding, which relies on a hidden player staying alive
  // for reuse.
  PlayerEntity* first = m_Player;
  m_Tracker->HideAll();
  m_World.Step();
  EXPECT_EQ(m_World.m_Audio.CallsOf(engine::audio::AudioCallKind::Stop).size(), 1u) << "the run sound ends with the run";
  EXPECT_EQ(first->GetFsm(), nullptr);
  EXPECT_EQ(first->GetLevelData(), nullptr);
  EXPECT_FALSE(first->IsRootMotionOn());
  ASSERT_NE(Show(1), nullptr);
  // The pool may hand back the same object or another one, so both outcomes are accepted. Only the
  // reused object carries over the speed and the Run state.
  if (m_Player == first) {
    EXPECT_FLOAT_EQ(m_Player->GetMoveSpeed(), PlayerEntity::kRunSpeed);
    EXPECT_EQ(m_Player->GetMoveState(), PlayerMoveState::Run);
    EXPECT_TRUE(In<PlayerPoseChangeState>() || In<PlayerRunState>()) << "the kept run state sends it on";
  } else {
    EXPECT_TRUE(In<PlayerIdleState>());
  }
  EXPECT_FALSE(m_Player->IsVaulting());
}

}  // namespace
}  // namespace sniper::level::test
