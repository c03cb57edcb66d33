/*
 * Fires enemy bullets in the level world and checks their flight, ageing, arrival, lifetime and
 * pausing against values worked out from the number of frames stepped. Fire shows a bullet and
 * returns its entity id, which the tests use to look up its logic, position and hide count. A test
 * that needs a moving bullet first sets the level state to Normal, because in the other states
 * tried here the bullet neither moves nor ages.
 */
#include <gtest/gtest.h>

#include "core/entity/EnemyShotShowData.h"
#include "core/events/types/LevelState.h"
#include "level/bullets/EnemyBulletEntity.h"
#include "tests/level/BulletFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

// A frame of 1/64 s is a power of two, so the narrowing to float loses nothing.
constexpr float kFrame = static_cast<float>(LevelWorld::kFrame);

class EnemyBulletTest : public BulletTest {
 protected:
  // The start rotation is the identity, so any turn towards the target is the bullet's own doing.
  // A null onArrive means a bullet without an arrival action.
  int Fire(glm::vec3 start, glm::vec3 target, float speed, float lifetime, core::EventAction onArrive) {
    return tracker->ShowEntity<EnemyBulletEntity>(
        static_cast<int>(EnemyBulletEntity::kEntityType), nullptr,
        core::EnemyShotShowData::Create(start, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), target, speed, lifetime,
                                        std::move(onArrive)));
  }
};

TEST_F(EnemyBulletTest, TheBulletMovesAndAgesOnlyInLevelStateNormal) {
  struct Case {
    core::LevelState state;
    bool moves;
  };
  const Case cases[] = {{core::LevelState::Normal, true},
                        {core::LevelState::Pause, false},
                        {core::LevelState::OpenShootCam, false},
                        {core::LevelState::WaitingOpenScope, false},
                        {core::LevelState::Gameover, false}};
  const glm::vec3 start(0.0f, 1.0f, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(core::ToString(c.state));
    world.Levels().SetLevelState(c.state);
    // Makes sure the state was really taken; otherwise a bullet could stand still for another
    // reason.
    ASSERT_EQ(world.Levels().GetCurrentState(), c.state);
    const int id = Fire(start, glm::vec3(0.0f, 1.0f, 50.0f), 10.0f, 2.0f, nullptr);
    world.Steps(8);
    const auto* bullet = Logic<EnemyBulletEntity>(id);
    ASSERT_NE(bullet, nullptr);
    // Eight frames are 0.125 s, which at speed 10 gives 1.25 units in Normal.
    const float travelled = c.moves ? 8.0f * kFrame * 10.0f : 0.0f;
    EXPECT_NEAR(PositionOf(id).z, travelled, 1e-4f);
    EXPECT_NEAR(PositionOf(id).y, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bullet->GetElapsed(), c.moves ? 8.0f * kFrame : 0.0f);
    // Each case removes its bullet, so the next one starts without it.
    tracker->HideEntityById(id);
    world.Step();
  }
}

TEST_F(EnemyBulletTest, AFastBulletRunsItsArrivalActionOnceAndIsHidden) {
  world.Levels().SetLevelState(core::LevelState::Normal);
  int arrivals = 0;
  // 500 units a second is 7.8 a frame: the frame's step passes the point without ever ending
  // within 0.5 of it.
  const int id = Fire(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 30.0f), 500.0f, 2.0f, [&arrivals] { ++arrivals; });
  // Three frames bring the bullet to 23.4, still 6.6 short. The fourth would end at 31.25, beyond
  // the target at 30, and has to count as the arrival.
  world.Steps(3);
  EXPECT_EQ(arrivals, 0);
  world.Step();
  EXPECT_EQ(arrivals, 1);
  // The hide shows up in the count by the frame after the arrival.
  world.Step();
  EXPECT_EQ(HideCount(id), 1);
  world.Steps(5);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(HideCount(id), 1);
}

TEST_F(EnemyBulletTest, TheBulletLooksAtItsTargetAndFliesOnPastItWithoutAnArrivalAction) {
  world.Levels().SetLevelState(core::LevelState::Normal);
  const int id = Fire(glm::vec3(0.0f), glm::vec3(3.0f, 0.0f, 4.0f), 10.0f, 2.0f, nullptr);
  world.Step();
  // The target lies 5 units away, so the direction is (3, 0, 4) / 5 = (0.6, 0, 0.8).
  const glm::vec3 forward = world.m_Entities.GetEntity(id)->GetTransform().Forward();
  EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
  world.Steps(63);  // one second: 10 units along, 5 past the point
  // The bullet started at the origin, so the length of its position is the distance flown.
  EXPECT_NEAR(glm::length(PositionOf(id)), 10.0f, 1e-3f);
  EXPECT_EQ(HideCount(id), 0);
}

TEST_F(EnemyBulletTest, ABulletThatDoesNotArriveWithinItsLifetimeIsHiddenWithoutItsAction) {
  world.Levels().SetLevelState(core::LevelState::Normal);
  int arrivals = 0;
  // In its 2 s the bullet covers 20 of the 100 units, so the lifetime ends the flight long before
  // an arrival.
  const int id = Fire(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 100.0f), 10.0f, 2.0f, [&arrivals] { ++arrivals; });
  world.Steps(127);
  EXPECT_EQ(HideCount(id), 0);
  world.Step();  // 128 frames of 1/64 s: 2 s
  world.Step();
  EXPECT_EQ(HideCount(id), 1);
  EXPECT_EQ(arrivals, 0);
}

TEST_F(EnemyBulletTest, APausedBulletStandsStillAndDoesNotAge) {
  world.Levels().SetLevelState(core::LevelState::Normal);
  const int id = Fire(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 100.0f), 10.0f, 2.0f, nullptr);
  world.Steps(4);
  auto* bullet = Logic<EnemyBulletEntity>(id);
  ASSERT_NE(bullet, nullptr);
  bullet->Pause();
  const glm::vec3 held = PositionOf(id);
  // 200 frames are 3.125 s, more than the 2 s lifetime: a bullet that aged while paused would be
  // hidden by now.
  world.Steps(200);
  EXPECT_EQ(PositionOf(id), held);
  EXPECT_FLOAT_EQ(bullet->GetElapsed(), 4.0f * kFrame);
  EXPECT_EQ(HideCount(id), 0);
  bullet->Resume();
  world.Step();
  EXPECT_GT(PositionOf(id).z, held.z);
}

// The bullet gets the plain show data, which has no target, speed or lifetime.
TEST_F(EnemyBulletTest, ABulletShownWithoutItsShotDataLogsOneErrorAndAsksToBeHidden) {
  world.Levels().SetLevelState(core::LevelState::Normal);
  sniper::test::LogCapture log;
  const int id = tracker->ShowEntity<EnemyBulletEntity>(static_cast<int>(EnemyBulletEntity::kEntityType), nullptr,
                                                        core::EntityShowData::Create(glm::vec3(1.0f)));
  world.Steps(2);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "EnemyBulletEntity"), 1);
  // With the check above, this shows that the one error naming the bullet is the only one logged.
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(HideCount(id), 1);
}

}  // namespace
}  // namespace sniper::level::test
