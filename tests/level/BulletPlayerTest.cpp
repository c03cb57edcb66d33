/*
 * Flies player bullets through the fixture's world and checks when the hit resolves, what it shows
 * and plays, and when the bullet asks to be hidden. A bullet is shown on the tracker with a start
 * node, an aim point and an optional hit action; stepping the world then moves it and counts down
 * its impact delay. Without an action the hit falls back on the aimed collider's tag, which is why
 * the flight tests pass an empty lambda. Timing is counted in updates of kFrame, so the number of
 * steps before each check matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entity/EntityShowData.h"
#include "core/entity/MarkerShowData.h"
#include "core/ids/EntityTypeId.h"
#include "core/ids/SoundId.h"
#include "engine/render/MeshRenderer.h"
#include "level/bullets/PlayerBulletEntity.h"
#include "tests/level/BulletFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

constexpr float kFrame = static_cast<float>(LevelWorld::kFrame);

// Point reached after flying the distance from one point towards the other. It does not stop at
// the target, and the two points must differ, since a zero vector has no direction.
glm::vec3 Expected(glm::vec3 from, glm::vec3 to, float distance) { return from + glm::normalize(to - from) * distance; }

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(BulletTest, MissOnATaggedBoxShowsThatSurfacesEffectAndSoundAtTheAimPoint) {
  struct Case {
    const char* tag;
    core::EntityTypeId effect;
    core::SoundId sound;
  };
  const Case cases[] = {
      {"Wood", core::EntityTypeId::Eff_HitWood, core::SoundId::battle_hitWood},
      {"Stone", core::EntityTypeId::Eff_HitStone, core::SoundId::battle_hitStone},
      {"Iron", core::EntityTypeId::Eff_HitIron, core::SoundId::battle_hitIron},
      {"Water", core::EntityTypeId::Eff_HitWater, core::SoundId::battle_hitWater},
  };
  engine::GameObject& node = StartNode();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    shows.clear();
    outside.sounds.clear();
    // Half a unit in front of the box centre, so an effect placed at the box instead of the aim
    // point would fail the position check.
    const glm::vec3 aimPoint(2.0f, 1.0f, 29.5f);
    AimAtBox(c.tag, glm::vec3(2.0f, 1.0f, 30.0f));
    // The counter runs on through the cases, so each one compares with its own starting value.
    const int haptics = HapticsPlayer::GetMediumCount();
    // The null action makes the hit resolve by surface. The bullet goes straight to the tracker,
    // so shows holds just the effect.
    tracker->ShowEntity<PlayerBulletEntity>(static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
                                            PlayerBulletEntity::CreateShowData(node.GetHandle(), aimPoint, nullptr));
    world.Step();  // shown, and its hit resolved on the first update
    EXPECT_EQ(outside.sounds, std::vector<core::SoundId>{c.sound});
    // Resolving the hit uses up the aimed collider, so it cannot leak into the next shot.
    EXPECT_FALSE(world.Players().ShotHitCollider.WasSet());
    EXPECT_EQ(HapticsPlayer::GetMediumCount(), haptics + 1);
    world.Step();  // the effect's show request is handled
    world.Step();
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].entityTypeId, static_cast<int>(c.effect));
    EXPECT_EQ(shows[0].logicType, &typeid(targets::AutoHideParticleEntity));
    ExpectNear(shows[0].position, aimPoint);
    ASSERT_NE(Logic<targets::AutoHideParticleEntity>(shows[0].serialId), nullptr);
    ExpectNear(PositionOf(shows[0].serialId), aimPoint);
    // Audio calls are not cleared between cases, so this zero covers the earlier surfaces too.
    EXPECT_EQ(PlayedCount("DirtImpact"), 0);
  }
}

TEST_F(BulletTest, MissWithoutASurfaceShowsTheDefaultImpactAtTheAimPoint) {
  enum class Aim { UntaggedBox, NoneTag, NoCollider, DestroyedBox };
  struct Case {
    const char* name;
    Aim aim;
  };
  const Case cases[] = {{"untagged box", Aim::UntaggedBox},
                        {"box tagged None", Aim::NoneTag},
                        {"nothing aimed", Aim::NoCollider},
                        {"aimed box gone", Aim::DestroyedBox}};
  engine::GameObject& node = StartNode(glm::vec3(0.0f, 2.0f, 0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shows.clear();
    world.m_Audio.ClearCalls();
    const glm::vec3 aimPoint(0.0f, 0.5f, 40.0f);
    // Clears the aim for the case that sets no box; the others overwrite it.
    world.Players().ShotHitCollider = engine::ComponentHandle<engine::Collider>();
    if (c.aim == Aim::UntaggedBox) {
      AimAtBox("Untagged", aimPoint);
    } else if (c.aim == Aim::NoneTag) {
      AimAtBox("None", aimPoint);
    } else if (c.aim == Aim::DestroyedBox) {
      // The handle was set while the box existed. Its Wood tag would pick the wood effect if the
      // dead collider were still read.
      world.m_World.Destroy(AimAtBox("Wood", aimPoint).GetGameObject());
    }
    tracker->ShowEntity<PlayerBulletEntity>(static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
                                            PlayerBulletEntity::CreateShowData(node.GetHandle(), aimPoint, nullptr));
    world.Steps(3);
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].entityTypeId, static_cast<int>(core::EntityTypeId::Fx_miss));
    EXPECT_EQ(shows[0].logicType, &typeid(targets::AutoHideParticleEntity));
    ExpectNear(shows[0].position, aimPoint);
    const auto* effect = Logic<targets::AutoHideParticleEntity>(shows[0].serialId);
    ASSERT_NE(effect, nullptr);
    // The default impact is shown without effect data, yet must still end up at the aim point.
    EXPECT_EQ(effect->GetEffectData(), nullptr);
    ExpectNear(PositionOf(shows[0].serialId), aimPoint);
    EXPECT_EQ(PlayedCount("DirtImpact"), 1);
    EXPECT_TRUE(outside.sounds.empty());
  }
}

TEST_F(BulletTest, AHitActionRunsInsteadOfTheSurfaceImpactAndTheBulletIsHiddenOnArrival) {
  engine::GameObject& node = StartNode();
  // The wood box is there to be ignored: with an action given, neither its effect nor its sound
  // may appear.
  AimAtBox("Wood", glm::vec3(0.0f, 0.0f, 10.0f));
  int hits = 0;
  const int id = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), glm::vec3(0.0f, 0.0f, 10.0f), [&hits] { ++hits; }));
  world.Step();
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(world.Players().ShotHitCollider.WasSet());
  EXPECT_EQ(HapticsPlayer::GetMediumCount(), 1);
  // 10 units at 100 per second, 1.5625 a frame: within 0.5 on the seventh update.
  world.Steps(5);
  // Six updates cover 9.375 units, leaving about 0.625, still more than 0.5.
  EXPECT_EQ(HideCount(id), 0);
  world.Step();
  // The seventh update brings the bullet in range; this further step lets its hide request be
  // handled.
  world.Step();
  EXPECT_EQ(HideCount(id), 1);
  EXPECT_EQ(tracker->GetEntity(id), nullptr);
  // Further steps prove that neither the hit nor the hide request repeats.
  world.Steps(5);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(HideCount(id), 1);
  EXPECT_TRUE(shows.empty());
  EXPECT_TRUE(outside.sounds.empty());
}

TEST_F(BulletTest, TheBulletStartsBelowItsStartNodeAndFliesOnScaledTime) {
  struct Case {
    float gameSpeed;
  };
  for (const Case c : {Case{1.0f}, Case{0.1f}, Case{0.0f}}) {
    SCOPED_TRACE(c.gameSpeed);
    world.SetGameSpeed(c.gameSpeed);
    engine::GameObject& node = StartNode(glm::vec3(1.0f, 3.0f, -2.0f));
    // The turn differs from the flight direction along z, so the rotation check below shows that
    // the bullet copies the node's rotation.
    node.GetTransform().SetEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
    // About 202 units away, far beyond the 12.5 units flown at full speed, so the bullet is still
    // alive when checked.
    const glm::vec3 point(1.0f, 3.0f, 200.0f);
    const int id = tracker->ShowEntity<PlayerBulletEntity>(
        static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
        PlayerBulletEntity::CreateShowData(node.GetHandle(), point, [] {}));
    world.Steps(8);
    auto* bullet = Logic<PlayerBulletEntity>(id);
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->m_FlySpeed, 100.0f);
    const glm::vec3 start = glm::vec3(1.0f, 2.9f, -2.0f);
    // Eight updates are 0.125 s: 12.5 units at speed 1, 1.25 at 0.1 and none at 0.
    ExpectNear(PositionOf(id), Expected(start, point, 8.0f * kFrame * c.gameSpeed * 100.0f));
    const glm::quat rotation = world.m_Entities.GetEntity(id)->GetTransform().GetRotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(rotation, node.GetTransform().GetRotation())), 1.0f, 1e-5f);
    tracker->HideEntityById(id);
  }
}

TEST_F(BulletTest, APausedBulletKeepsItsPositionAndCountdownAndGoesOnWhenResumed) {
  engine::GameObject& node = StartNode();
  const glm::vec3 point(0.0f, 0.0f, 100.0f);
  // A first flight makes the pooled instance, which is given a delay and left paused when hidden.
  const int first = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), point, [] {}));
  world.Step();
  auto* bullet = Logic<PlayerBulletEntity>(first);
  ASSERT_NE(bullet, nullptr);
  // Set on the instance, not in the show data, so it carries over to the next flight that reuses
  // it.
  bullet->m_ImpactDelay = 0.25f;
  bullet->Pause();
  tracker->HideEntityById(first);

  int hits = 0;
  const int id = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), point, [&hits] { ++hits; }));
  world.Steps(2);
  // Guards the setup: with another instance the delay set above would not apply.
  ASSERT_EQ(Logic<PlayerBulletEntity>(id), bullet);
  // Showing the instance again must clear the pause left from its first flight.
  EXPECT_FALSE(bullet->IsPaused());
  world.Steps(3);  // five updates
  bullet->Pause();
  const glm::vec3 held = PositionOf(id);
  const float countdown = bullet->GetHitCountdown();
  // 0.25 s less 5/64 s leaves 0.171875 s.
  EXPECT_FLOAT_EQ(countdown, 0.25f - 5.0f * kFrame);
  world.Steps(20);
  // Exact comparison, since a paused bullet must not be moved at all, not even by a rounding
  // error.
  EXPECT_EQ(PositionOf(id), held);
  EXPECT_EQ(bullet->GetHitCountdown(), countdown);
  EXPECT_EQ(hits, 0);

  bullet->Resume();
  world.Steps(10);  // fifteen updates: 0.234 s
  EXPECT_EQ(hits, 0);
  // The 20 paused steps do not count: fifteen updates give 23.4375 units, measured from 0.1 below
  // the node.
  ExpectNear(PositionOf(id), Expected(glm::vec3(0.0f, -0.1f, 0.0f), point, 15.0f * kFrame * 100.0f));
  world.Step();  // the sixteenth: 0.25 s
  EXPECT_EQ(hits, 1);
}

TEST_F(BulletTest, ABulletStartingWithinHalfAUnitOfItsPointIsHiddenOnItsFirstUpdateAfterItsHit) {
  // The bullet starts at y 0.9, so the point is about 0.32 units away, inside the 0.5 arrival
  // range before any movement.
  engine::GameObject& node = StartNode(glm::vec3(0.0f, 1.0f, 0.0f));
  int hits = 0;
  const int id = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), glm::vec3(0.0f, 1.0f, 0.3f), [&hits] { ++hits; }));
  world.Step();
  EXPECT_EQ(hits, 1);
  world.Step();
  EXPECT_EQ(HideCount(id), 1);
  EXPECT_EQ(world.m_Entities.GetEntity(id), nullptr);
}

TEST_F(BulletTest, ADelayLongerThanTheFlightStillResolvesTheHitWhenTheBulletArrives) {
  engine::GameObject& node = StartNode();
  const int first = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), glm::vec3(0.0f, 0.0f, 50.0f), [] {}));
  world.Step();
  auto* bullet = Logic<PlayerBulletEntity>(first);
  ASSERT_NE(bullet, nullptr);
  // 10 s is 640 updates, while the second flight is about 3 units long and is in range on its
  // second update.
  bullet->m_ImpactDelay = 10.0f;
  tracker->HideEntityById(first);

  int hits = 0;
  const int id = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), glm::vec3(0.0f, 0.0f, 3.0f), [&hits] { ++hits; }));
  world.Step();
  EXPECT_EQ(hits, 0);
  // The limit of 20 frames lies far below the delay, so a hit seen here must come from the arrival
  // and not from the countdown.
  const int frames = world.RunUntil([&] { return HideCount(id) > 0; }, 20);
  EXPECT_GT(frames, 0);
  EXPECT_EQ(hits, 1);
  world.Steps(3);
  // The leftover countdown must not run the action a second time.
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(HideCount(id), 1);
}

TEST_F(BulletTest, ABulletShownWithoutItsMarkerDataLogsOneErrorAndAsksToBeHidden) {
  sniper::test::LogCapture log;
  // Plain show data of the base type carries a position but no start node, aim point or action.
  const int id = tracker->ShowEntity<PlayerBulletEntity>(static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
                                                         core::EntityShowData::Create(glm::vec3(1.0f)));
  world.Steps(2);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "PlayerBulletEntity"), 1);
  // Together with the count above, this rules out errors from other sources.
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(HideCount(id), 1);
  // Without its data the bullet must not resolve a hit, so no haptic pulse is counted.
  EXPECT_EQ(HapticsPlayer::GetMediumCount(), 0);
}

TEST_F(BulletTest, TheBulletAssetGivesItsTuning) {
  engine::GameObject& node = StartNode();
  // With 90 units to fly, the bullet is still there after two updates.
  const int id = tracker->ShowEntity<PlayerBulletEntity>(
      static_cast<int>(PlayerBulletEntity::kEntityType), nullptr,
      PlayerBulletEntity::CreateShowData(node.GetHandle(), glm::vec3(0.0f, 0.0f, 90.0f), [] {}));
  world.Steps(2);
  const auto* bullet = Logic<PlayerBulletEntity>(id);
  ASSERT_NE(bullet, nullptr);
  EXPECT_FLOAT_EQ(bullet->m_FlySpeed, 100.0f);
  EXPECT_FLOAT_EQ(bullet->m_ImpactDelay, 0.0f);
  // The offset is subtracted from the start node's position, which is why the flight tests expect
  // a start 0.1 lower.
  EXPECT_EQ(bullet->GetSpawnOffset(), glm::vec3(0.0f, 0.1f, 0.0f));
  const engine::GameObject* object = world.m_Entities.GetEntity(id)->GetGameObject();
  EXPECT_EQ(object->GetComponentsInChildren<engine::MeshRenderer>().size(), 1u);
}

}  // namespace
}  // namespace sniper::level::test
