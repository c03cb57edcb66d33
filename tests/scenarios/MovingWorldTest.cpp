/*
 * Runs levels 25 to 28 in the full game host and checks how vehicles and props behave there: a
 * car's drive, a helicopter's crash, a tower's collapse, a blast beside a boat and the player's
 * own flight. PlayedLevel owns the host and the built-in player, and PlayUntil is the one loop
 * that steps frames. A test plays until the wanted area is reached, looks up the objects it needs,
 * often by their record index in that area, then plays on and compares. The built-in player can be
 * left out of the loop, so that nothing is shot while a movement is watched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "data/layout/LevelAreaRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/spline/SplinePath.h"
#include "engine/time/WallClock.h"
#include "framework/entity/Entity.h"
#include "framework/event/EventBus.h"
#include "level/LevelController.h"
#include "level/player/PlayerEntity.h"
#include "level/props/SceneTowerHitBox.h"
#include "level/props/SceneWatchTower.h"
#include "procedures/LevelPhase.h"
#include "targets/BodyPart.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/TargetableEntity.h"
#include "targets/vehicles/HelicopterTargetEntity.h"
#include "targets/vehicles/MovingCarStates.h"
#include "targets/vehicles/PlayerHelicopterEntity.h"
#include "tests/support/Assets.h"

// The vehicles and props of the content, met in the real game played by the built-in player.
namespace sniper::scenarios {
namespace {

// Default limit of PlayUntil. Running out makes it return the condition's last value, so a state
// that is not reached fails the assertion instead of hanging the test.
constexpr std::int64_t kMaxFrames = 30000;

data::LevelDataModule* Levels() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

// The constructor cannot assert, so it only records whether the boot worked; a test has to check
// Booted() before it uses the rest.
class PlayedLevel {
 public:
  explicit PlayedLevel(int levelId) {
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.startLevel = levelId;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    m_Host = std::make_unique<app::GameHost>(config);
    m_Booted = m_Host->Boot();
    m_Player = std::make_unique<app::Autoplay>(*m_Host);
  }
  ~PlayedLevel() {
    // The player was built on the host, so it goes first. Quit is called only for a host that
    // booted.
    m_Player.reset();
    if (m_Booted) {
      m_Host->Quit();
    }
  }

  bool Booted() const { return m_Booted; }
  app::GameHost& Host() { return *m_Host; }
  // Plays (the built-in player at the controls, or hands off) until the condition holds.
  bool PlayUntil(const std::function<bool()>& condition, bool autoplay = true, std::int64_t maxFrames = kMaxFrames) {
    for (std::int64_t i = 0; i < maxFrames; ++i) {
      // Tested before the step, so a condition that already holds costs no frame. It is tested
      // once more after the last step: a limit of 60 gives up to 61 checks.
      if (condition()) {
        return true;
      }
      if (autoplay) {
        m_Player->BeforeFrame();
      }
      m_Host->Step();
    }
    return condition();
  }
  void Play(int frames, bool autoplay = true) {
    int left = frames;
    // The check counts down as a side effect. With frames = 2 it sees 2, 1 and 0, and so lets
    // exactly two steps run. Counts above kMaxFrames are cut at that limit.
    PlayUntil([&left] { return left-- <= 0; }, autoplay);
  }

  level::LevelController* Controller() {
    auto* phase = m_Host->Components().procedure.GetProcedure<procedures::LevelPhase>();
    return phase != nullptr ? phase->GetController() : nullptr;
  }
  data::LevelSessionData* Session() {
    level::LevelController* controller = Controller();
    return controller != nullptr ? controller->GetSession() : nullptr;
  }
  // With no session the index is -1, which matches none of the areas the tests wait for.
  int AreaIndex() {
    data::LevelSessionData* session = Session();
    return session != nullptr ? session->AreaIndex : -1;
  }
  core::LevelState State() { return Levels() != nullptr ? Levels()->GetCurrentState() : core::LevelState::None; }
  // The live target at record i of the current area.
  template <typename T = targets::TargetableEntity>
  T* TargetAt(std::size_t i) {
    // Gives null when there is no session, when the area has no record i, or when what stands at
    // the spot is not a T. Controller() needs no check further down, because a non-null area came
    // from a session that the controller gave out.
    data::LevelSessionData* session = Session();
    const data::LevelAreaRecord* area = session != nullptr ? session->GetCurrentArea() : nullptr;
    if (area == nullptr || i >= area->m_TargetPointDatas.size()) {
      return nullptr;
    }
    return dynamic_cast<T*>(Controller()->FindTargetAtSpot(area->m_TargetPointDatas[i].m_TargetPointTransform));
  }
  // The index alone is not enough: an area can be current while the level still waits for the
  // scope.
  bool InAreaShooting(int area) { return AreaIndex() == area && State() == core::LevelState::Normal; }
  framework::Entity* Entity(int id) { return m_Host->Components().entity.GetEntity(id); }

 private:
  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
  std::unique_ptr<app::Autoplay> m_Player;
  bool m_Booted = false;
};

TEST(MovingWorld, TheCarDrivesOnceTheScopeOpensAndStopsAtItsPathsEnd) {
  PlayedLevel level(27);
  ASSERT_TRUE(level.Booted());
  ASSERT_TRUE(level.PlayUntil([&] { return level.InAreaShooting(2); }));
  auto* car = level.TargetAt<targets::MovingCarTargetEntity>(0);
  ASSERT_NE(car, nullptr);
  engine::SplinePath* path = car->GetPatrolPath();
  ASSERT_NE(path, nullptr);
  ASSERT_TRUE(car->GetFsm()->IsCurrent<targets::MovingCarDriveState>());
  // Hands off: nobody shoots the car on its way.
  ASSERT_TRUE(level.PlayUntil([&] { return car->GetFsm()->IsCurrent<targets::MovingCarStopState>(); }, false, 1200));
  // The end unit is asked for and evaluated in the path's own m_PositionUnits; the two calls have
  // to agree or the point would lie elsewhere on the path.
  const glm::vec3 end = path->PointAt(path->GetEndUnit(path->m_PositionUnits), path->m_PositionUnits);
  const glm::vec3 stopped = car->GetGameObject()->GetTransform().GetPosition();
  EXPECT_LT(glm::distance(stopped, end), 0.01f);
  // Another 180 frames show that the car stays where it stopped, to a tighter limit (0.001) than
  // the one for reaching the end (0.01).
  level.Play(180, false);
  EXPECT_LT(glm::distance(car->GetGameObject()->GetTransform().GetPosition(), stopped), 0.001f);
  EXPECT_FALSE(car->IsDead());
}

TEST(MovingWorld, TheHelicoptersRidersFallWhenItIsDestroyed) {
  PlayedLevel level(26);
  ASSERT_TRUE(level.Booted());
  ASSERT_TRUE(level.PlayUntil([&] { return level.InAreaShooting(1); }));
  auto* helicopter = level.TargetAt<targets::HelicopterTargetEntity>(0);
  ASSERT_NE(helicopter, nullptr);
  // Kept as ids, not pointers: the entities are looked up again after the crash, where a null
  // result shows that one has gone.
  std::vector<int> riders;
  for (std::size_t i = 1; i <= 2; ++i) {
    targets::TargetableEntity* rider = level.TargetAt(i);
    ASSERT_NE(rider, nullptr);
    // Starting above 10 is what gives the later limits of 2 and 1 their meaning as a fall.
    ASSERT_GT(rider->GetPosition().y, 10.0f) << "rider " << i << " is aboard";
    riders.push_back(rider->GetEntityId());
  }
  ASSERT_TRUE(level.PlayUntil([&] { return helicopter->IsDead(); }));
  const glm::vec3 wreck = helicopter->GetGameObject()->GetTransform().GetPosition();
  EXPECT_GT(wreck.y, 10.0f) << "the helicopter's root stays where it died";
  level.Play(180);
  for (int id : riders) {
    framework::Entity* rider = level.Entity(id);
    ASSERT_NE(rider, nullptr) << "rider " << id << " is still shown";
    const auto* target = dynamic_cast<const targets::TargetableEntity*>(&rider->GetLogic());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->IsDead()) << "the blast killed rider " << id;
    // A rider's body is its ragdoll's bones: the pelvis lies on the ground below, or on the
    // wreck or a roof there.
    const engine::GameObject* pelvis = targets::TargetBodyBuilder::FindBone(*rider->GetGameObject(), targets::BodyPart::Spine);
    const glm::vec3 body = pelvis != nullptr ? pelvis->GetTransform().GetPosition() : rider->GetTransform().GetPosition();
    // The higher limit is for a found bone, which may rest on the wreck or a roof; without one the
    // entity's own root is measured against 1.
    EXPECT_LT(body.y, pelvis != nullptr ? 2.0f : 1.0f) << "rider " << id << " fell";
  }
}

TEST(MovingWorld, ATowerShotDownKillsEveryTargetAroundButTheHostage) {
  PlayedLevel level(27);
  ASSERT_TRUE(level.Booted());
  int interactiveKills = 0;
  framework::EventBus& bus = level.Host().Components().event;
  // The handler key pairs this level's address with 1, and the Unsubscribe at the end has to
  // repeat both. The handler adds up kill kinds, not reports, since one report can carry several.
  bus.Subscribe(core::KillReportEventArgs::EventId(), framework::HandlerKey{&level, 1},
                [&](const void*, const framework::GameEventArgs& e) {
                  for (core::KillKind kind : static_cast<const core::KillReportEventArgs&>(e).GetKillKinds()) {
                    interactiveKills += kind == core::KillKind::InterActiveKill ? 1 : 0;
                  }
                });
  ASSERT_TRUE(level.PlayUntil([&] { return level.InAreaShooting(1); }));
  std::vector<data::ISceneWatchTower*> towers = level.Session()->GetTowers();
  ASSERT_EQ(towers.size(), 1u);
  auto* tower = dynamic_cast<level::SceneWatchTower*>(towers.front());
  ASSERT_NE(tower, nullptr);
  targets::TargetableEntity* first = level.TargetAt(0);
  targets::TargetableEntity* second = level.TargetAt(1);
  targets::TargetableEntity* hostage = level.TargetAt(2);
  ASSERT_TRUE(first != nullptr && second != nullptr && hostage != nullptr);
  ASSERT_TRUE(hostage->IsHostage());
  ASSERT_TRUE(level.PlayUntil([&] { return tower->IsCollapsed(); }));
  level.Play(30);
  EXPECT_TRUE(first->IsDead());
  EXPECT_TRUE(second->IsDead());
  EXPECT_FALSE(hostage->IsDead());
  // One interactive kill for each of the two dead targets; a hostage counted as well would make it
  // 3.
  EXPECT_EQ(interactiveKills, 2);
  EXPECT_FALSE(tower->GetHitBox()->GetGameObject().IsActiveSelf());
  // The handler writes to a local that goes out of scope before level is destroyed and quits the
  // host, so it is removed from the bus first.
  bus.Unsubscribe(core::KillReportEventArgs::EventId(), framework::HandlerKey{&level, 1});
}

TEST(MovingWorld, AMooredBoatIsThrownAboutByABlast) {
  PlayedLevel level(25);
  ASSERT_TRUE(level.Booted());
  ASSERT_TRUE(level.PlayUntil([&] { return level.InAreaShooting(1); }));
  auto* controller = level.Controller();
  ASSERT_NE(controller, nullptr);
  engine::GameObject* boat = level.Host().Components().world.Find("MooredBoat0", true);
  ASSERT_NE(boat, nullptr);
  engine::Transform* hull = boat->GetTransform().Find("Hull");
  ASSERT_NE(hull, nullptr);
  const glm::vec3 moored = hull->GetPosition();
  targets::TargetableEntity* drum = level.TargetAt(2);
  ASSERT_NE(drum, nullptr);
  // A shot sets the drum off, as one that lands on it would.
  engine::RaycastHit hit;
  // The damage equals the drum's whole health, so this one hit is enough. The hit details are left
  // at their defaults.
  drum->OnShotHit(drum->GetHealth(), hit);
  float farthest = 0.0f;
  // The condition is used as a probe: it returns false every time, so all 60 frames run, and it
  // keeps the greatest distance because the hull may have dropped back by the last one.
  level.PlayUntil(
      [&] {
        farthest = std::max(farthest, glm::distance(hull->GetPosition(), moored));
        return false;
      },
      false, 60);
  EXPECT_FALSE(hull->GetGameObject().GetComponent<engine::Rigidbody>()->IsKinematic());
  EXPECT_GT(farthest, 0.3f) << "the hull is tossed up off the water";
}

TEST(MovingWorld, ThePlayersHelicopterFliesTheShooterToTheFirstAreaAndHoversThere) {
  PlayedLevel level(28);
  ASSERT_TRUE(level.Booted());
  // Hands off, so the flight to the first area has to finish without any input from the built-in
  // player.
  ASSERT_TRUE(level.PlayUntil([&] { return level.State() == core::LevelState::WaitingOpenScope; }, false, 3000));
  EXPECT_EQ(level.AreaIndex(), 1);
  auto* player = dynamic_cast<level::PlayerEntity*>(level.Controller()->GetPlayer());
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->GetHelicopterId().has_value());
  framework::Entity* helicopter = level.Entity(*player->GetHelicopterId());
  ASSERT_NE(helicopter, nullptr);
  // Being a child of the helicopter is what carries the shooter along with it.
  EXPECT_EQ(player->GetGameObject()->GetTransform().GetParent(), &helicopter->GetTransform());
  const auto* ride = dynamic_cast<const targets::PlayerHelicopterEntity*>(&helicopter->GetLogic());
  ASSERT_NE(ride, nullptr);
  EXPECT_EQ(ride->GetMoveState(), targets::VehicleMoveState::Stop);
  engine::GameObject* spot = level.Session()->GetPlayerHidePoint().Get();
  ASSERT_NE(spot, nullptr);
  EXPECT_LT(glm::distance(player->GetGameObject()->GetTransform().GetPosition(), spot->GetTransform().GetPosition()), 0.5f)
      << "the shooter rides to the spot it shoots from";
  // The rest of the level is shot from the hover.
  ASSERT_TRUE(level.PlayUntil([&] { return level.AreaIndex() == 2 && level.State() == core::LevelState::WaitingOpenScope; }));
  // This is still the spot fetched in area 1, so the check shows that the shooter has not been
  // moved for area 2.
  EXPECT_LT(glm::distance(player->GetGameObject()->GetTransform().GetPosition(), spot->GetTransform().GetPosition()), 0.5f);
}

}  // namespace
}  // namespace sniper::scenarios
