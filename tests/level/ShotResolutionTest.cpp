/*
 * Plays levels through the level controller and checks what a shot does, from the release of the
 * fire control to the bullet's landing: victims, kill reports, bullets left, kill camera and the
 * level's result. The fixture takes the place of the scope rig, casting from the eye and writing
 * the hits and aim point into the player data. The order matters: reach the shooting state, wait
 * out the pacing, aim, release, then step frames until the damage lands. Bus subscriptions collect
 * kill reports and count fired shots along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/events/EntityEvents.h"
#include "core/events/ShootingEvents.h"
#include "data/level/ports/ILevelOutside.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/camera/Camera.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/vcam/VirtualCamera.h"
#include "level/ShotRecord.h"
#include "level/camera/CameraComponents.h"
#include "level/camera/KillCamSequence.h"
#include "level/bullets/BulletEntities.h"
#include "level/bullets/PlayerBulletEntity.h"
#include "targets/PlainTargetEntity.h"
#include "targets/effects/EffectEntities.h"
#include "tests/level/LevelFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::KillKind;
using core::LevelState;

// A drum whose every hit destroys it and stops the shot.
class AcceptingDrumEntity final : public targets::PlainTargetEntity {
 public:
  // Accepting whatever part was hit is what lets the drum take the shot for itself, leaving a
  // human in front of it unharmed.
  bool AcceptsHitBody(const targets::TargetBodyPart*) override { return true; }
};

// A soldier that one bullet of the starting gun does not kill.
class ToughSoldierEntity final : public targets::PlainTargetEntity {
 public:
  // A hit takes 100 in these tests, so 250 leaves 150 after one shot and 50 after two.
  static constexpr float kHealth = 250.0f;

 protected:
  // Health is set after the base has shown the entity, so this value is the one that stands.
  void OnShow(const std::any& userData) override {
    targets::PlainTargetEntity::OnShow(userData);
    SetHealth(kHealth);
  }
};

// The game's target loader, with chosen assets given another logic.
class SwappingLoader final : public framework::IEntityAssetLoader {
 public:
  explicit SwappingLoader(framework::IEntityAssetLoader& inner) : m_Inner(inner) {}
  std::vector<std::pair<std::string, std::string>> swaps;
  framework::EntityAssetLoadResult Load(std::string_view assetPath, engine::Scene& scene,
                                        engine::Transform* parent) override {
    // The wrapped loader does the whole load and only the logic name is replaced, so a swapped
    // entity keeps its asset's objects. Swaps are read at each load, so a test adds them before
    // BeginShooting, using a type name registered in the fixture's constructor.
    framework::EntityAssetLoadResult result = m_Inner.Load(assetPath, scene, parent);
    for (const auto& [asset, logic] : swaps) {
      if (assetPath == asset) {
        result.logicTypeName = logic;
      }
    }
    return result;
  }

 private:
  framework::IEntityAssetLoader& m_Inner;
};

// Notes the requested forms instead of opening them, so a continue offer shows up as an entry in
// the list.
class RecordingOutside final : public data::ILevelOutside {
 public:
  std::vector<core::UIFormId> screens;
  void OpenScreen(core::UIFormId form) override { screens.push_back(form); }
};

// Copied out of the event, so that a test can read it after the dispatch is over.
struct KillReport {
  core::TargetKind kind;
  std::vector<KillKind> kinds;
};

// Levels of desert_01: level 1 has areas [], [Target1], [Target1, Target2]; level 2 has [],
// [Target1, Target1], [Target2, TargetDrum, Target3]. Frames are 1/64 s.
class ShotResolutionTest : public ::testing::Test {
 protected:
  ShotResolutionTest() {
    m_World.m_Entities.SetAssetLoader(&m_Loader);
    m_World.m_Entities.AddEntityGroup("Bullet");
    RegisterBulletEntities(m_World.m_Entities.Factory());
    targets::RegisterEffectEntities(m_World.m_Entities.Factory());
    m_World.m_Entities.Factory().Register<AcceptingDrumEntity, targets::PlainTargetEntity>("AcceptingDrumEntity");
    m_World.m_Entities.Factory().Register<ToughSoldierEntity, targets::PlainTargetEntity>("ToughSoldierEntity");
    m_World.Levels().SetOutside(&m_Outside);
    // The pair of this and a number identifies a subscription and must be repeated to remove it. 1
    // and 2 belong to the fixture; tests that add their own use 3.
    m_World.m_Bus.Subscribe(core::KillReportEventArgs::EventId(), {this, 1},
                            [this](const void*, const framework::GameEventArgs& e) {
                              const auto& report = static_cast<const core::KillReportEventArgs&>(e);
                              m_Reports.push_back({report.GetTargetKind(), report.GetKillKinds()});
                            });
    m_World.m_Bus.Subscribe(core::ShotFiredEventArgs::EventId(), {this, 2},
                            [this](const void*, const framework::GameEventArgs&) { ++m_ShotsFired; });
  }
  // The run ends first, while its world and the handlers still exist. The outside is cleared
  // because m_Outside is declared after m_World and so is destroyed before it.
  ~ShotResolutionTest() override {
    m_Run.End();
    m_World.m_Bus.Unsubscribe(core::KillReportEventArgs::EventId(), {this, 1});
    m_World.m_Bus.Unsubscribe(core::ShotFiredEventArgs::EventId(), {this, 2});
    m_World.Levels().SetOutside(nullptr);
  }

  // Starts the level and plays it to its first shooting area with the scope up.
  void BeginShooting(int levelId) {
    m_World.LoadScene();
    m_World.StartLevel(levelId);
    ASSERT_NE(m_World.BindLayout(), nullptr);
    m_Run.Begin();
    ReachShooting();
  }
  // Also used between areas. Shoot() here raises the scope and fires no bullet: the
  // three-head-shot test comes through here twice and still counts three shots.
  void ReachShooting() {
    ASSERT_TRUE(m_Run.RunToWaitingOpenScope());
    m_Run.Shoot();
    ASSERT_EQ(m_Run.State(), LevelState::Normal);
  }
  const data::LevelAreaRecord& Area() const { return *m_World.Session()->GetCurrentArea(); }
  // Looks in the area that is current at the time of the call, so the same index means another
  // target once the level has moved on.
  targets::TargetableEntity* Target(std::size_t i) const { return m_Run.TargetOf(Area(), i); }

  glm::vec3 Eye() const {
    return m_Run.Player()->GetGameObject()->GetTransform().GetPosition() + glm::vec3(0.0f, 1.5f, 0.0f);
  }
  // The heights here and in BodyOf are measured from the target's origin and have to match where
  // the colliders of the assets sit.
  static glm::vec3 HeadOf(const targets::TargetableEntity& target) {
    return target.GetPosition() + glm::vec3(0.0f, 1.62f, 0.0f);
  }
  static glm::vec3 BodyOf(const targets::TargetableEntity& target) {
    return target.GetPosition() + glm::vec3(0.0f, 0.7f, 0.0f);
  }
  // Puts a target on the line from the eye to the point, `before` units short of the point,
  // with its body centre on the line.
  void PlaceInLine(targets::TargetableEntity& target, const glm::vec3& point, float before) {
    // The direction runs from the point back to the eye, so 4 units before puts the target 4 units
    // nearer to the player than the point.
    const glm::vec3 onLine = point + glm::normalize(Eye() - point) * before;
    // Takes off the height that BodyOf adds, so BodyOf(target) lands exactly on the line. The
    // colliders follow at the sync in AimAt, so the move must come before aiming.
    target.GetGameObject()->GetTransform().SetPosition(onLine - glm::vec3(0.0f, 0.7f, 0.0f));
  }

  // The scope's sphere cast from the eye toward the point, written to the player data as the
  // rig does it (nearest first; one empty hit and the point 120 along the ray on a miss).
  void AimAt(const glm::vec3& point) {
    engine::PhysicsWorld& physics = m_World.m_World.GetPhysics();
    // Without this the cast would still meet colliders where they stood before PlaceInLine moved
    // them.
    physics.SyncTransforms();
    const engine::Ray ray{Eye(), glm::normalize(point - Eye())};
    std::vector<engine::RaycastHit> hits = physics.SphereCastAll(ray, 0.05f, 10000.0f);
    data::PlayerDataModule& player = m_World.Players();
    if (hits.empty()) {
      // A miss leaves one default hit in the list, so the code that reads AimHits cannot tell a
      // miss by an empty list.
      player.AimHits.assign(1, engine::RaycastHit{});
      player.AimPoint = ray.origin + ray.direction * 120.0f;
      return;
    }
    // Read before the next line moves the list away.
    player.AimPoint = hits.front().point;
    player.AimHits = std::move(hits);
  }
  // A release of the fire control, delivered at the next frame's event stage.
  void Release() { m_World.m_Bus.Fire(this, core::FireReleaseEventArgs::Create()); }
  // Waits out the pacing, aims, releases and lets the bullet land.
  void ShootAt(const glm::vec3& point, int settleFrames = 40) {
    // 0.25 s is well past the pacing, which refuses a release 0.10 s after a shot and takes one at
    // 0.13 s. Aiming follows the wait, so that the cast sees the colliders as they stand at the
    // release. The default 40 frames give the bullet 0.625 s to land.
    m_World.Step(0.25);
    AimAt(point);
    Release();
    m_World.Steps(settleFrames);
  }
  void UseBulletsDownTo(int left) {
    // Spends bullets without firing, so no target is hurt. Nothing happens if the count is already
    // at or below the wanted number.
    while (m_World.Levels().GetBulletCount() > left) {
      m_World.Levels().ConsumeBullet();
    }
  }


  // The declaration order matters: the loader and the run refer to m_World, so it is built before
  // them and destroyed after them.
  LevelWorld m_World;
  SwappingLoader m_Loader{m_World.m_TargetLoader};
  RecordingOutside m_Outside;
  ControllerRun m_Run{m_World};
  std::vector<KillReport> m_Reports;
  int m_ShotsFired = 0;
};

TEST_F(ShotResolutionTest, ThreeHeadShotsKillThreeSoldiersWithHeadKillsAndWinTheLevel) {
  sniper::test::LogCapture log;
  BeginShooting(1);
  ASSERT_NE(Target(0), nullptr);
  ShootAt(HeadOf(*Target(0)));
  EXPECT_TRUE(m_Run.controller->IsSlowMotionRequested()) << "the area's last kill, the area allows it";
  ASSERT_EQ(m_Reports.size(), 1u);

  // The last kill of the area asked for slow motion; full speed is restored by hand before playing
  // on to the next area.
  m_World.SetGameSpeed(1.0f);
  ReachShooting();
  ASSERT_NE(Target(0), nullptr);
  ASSERT_NE(Target(1), nullptr);
  targets::TargetableEntity* second = Target(1);
  ShootAt(HeadOf(*Target(0)));
  ShootAt(HeadOf(*second));
  m_World.Steps(4);

  ASSERT_EQ(m_Reports.size(), 3u);
  for (const KillReport& report : m_Reports) {
    EXPECT_EQ(report.kinds, std::vector<KillKind>{KillKind::HeadKill});
  }
  EXPECT_EQ(m_ShotsFired, 3);
  // The level starts with five bullets, and raising the scope costs none: 5 - 3 = 2.
  EXPECT_EQ(m_World.Levels().GetBulletCount(), 2);
  ASSERT_EQ(m_Run.router.results.size(), 1u);
  EXPECT_EQ(m_Run.router.results.front(), core::LevelResult::Success);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ShotResolutionTest, TwoHumansInLineAreBothVictimsAndGetDoubleKillAndNormal) {
  BeginShooting(2);
  targets::TargetableEntity* front = Target(0);
  targets::TargetableEntity* back = Target(1);
  ASSERT_NE(front, nullptr);
  ASSERT_NE(back, nullptr);
  const glm::vec3 aim = BodyOf(*back);
  // The front soldier is moved onto the line to the back one, so a single cast finds both and one
  // bullet kills both.
  PlaceInLine(*front, aim, 4.0f);
  ShootAt(aim);

  ASSERT_EQ(m_Reports.size(), 2u);
  // The double kill is credited once, on the nearer victim, so the farther one counts as a normal
  // kill and MultiKillCount rises by one, not two.
  EXPECT_EQ(m_Reports[0].kinds, std::vector<KillKind>{KillKind::DoubleKill}) << "the nearer one";
  EXPECT_EQ(m_Reports[1].kinds, std::vector<KillKind>{KillKind::Normal});
  EXPECT_EQ(m_World.Session()->MultiKillCount, 1);
}

TEST_F(ShotResolutionTest, AHumanInFrontOfADrumThatAcceptsTheHitLeavesOnlyTheDrumDamaged) {
  // Must come before the level starts, since the swap takes effect when the asset is loaded.
  m_Loader.swaps.emplace_back("entities/TargetDrum.json", "AcceptingDrumEntity");
  BeginShooting(2);
  // Area 1 cleared with one double kill; then area 2: Target2, TargetDrum, Target3.
  const glm::vec3 aim = BodyOf(*Target(1));
  PlaceInLine(*Target(0), aim, 4.0f);
  ShootAt(aim);
  ReachShooting();
  targets::TargetableEntity* human = Target(0);
  targets::TargetableEntity* drum = Target(1);
  ASSERT_NE(dynamic_cast<AcceptingDrumEntity*>(drum), nullptr);
  const glm::vec3 drumAim = BodyOf(*drum);
  PlaceInLine(*human, drumAim, 4.0f);
  // Spelled out instead of calling ShootAt, so that the victims can be read after the release has
  // been delivered and before the landing frames run.
  m_World.Step(0.25);
  AimAt(drumAim);
  Release();
  m_World.Step();
  ASSERT_EQ(m_Run.controller->GetVictims().size(), 1u);
  EXPECT_EQ(m_Run.controller->GetVictims().front(), drum);
  m_World.Steps(40);
  EXPECT_TRUE(drum->IsDead());
  // The human stood 4 units in front of the drum and was met first by the cast, yet keeps full
  // health.
  EXPECT_EQ(human->GetHealth(), 100.0f);
  EXPECT_TRUE(m_World.Levels().IsObjectHitShot());
}

TEST_F(ShotResolutionTest, TheLastRequiredKillOfTheLastAreaPlaysTheKillCameraAndWins) {
  std::vector<bool> killCam;
  m_World.m_Bus.Subscribe(core::KillCamStateEventArgs::EventId(), {this, 3},
                          [&killCam](const void*, const framework::GameEventArgs& e) {
                            killCam.push_back(static_cast<const core::KillCamStateEventArgs&>(e).GetStarted());
                          });
  BeginShooting(2);
  const glm::vec3 aim = BodyOf(*Target(1));
  PlaceInLine(*Target(0), aim, 4.0f);
  ShootAt(aim);
  ReachShooting();
  targets::TargetableEntity* last = Target(2);
  // The double kill in the first area made two of the four required kills and this is the third.
  // The drum is not among the four, so the soldier at index 2 is the last one needed.
  ShootAt(HeadOf(*Target(0)));
  EXPECT_FALSE(m_World.Session()->IsKillCamShot) << "one required kill still to go";
  EXPECT_TRUE(killCam.empty());
  ShootAt(HeadOf(*last));
  EXPECT_TRUE(m_World.Session()->IsKillCamShot);
  // No kill camera asset is handed to the controller in this test, yet the start and the end are
  // both announced, in that order.
  EXPECT_EQ(killCam, (std::vector<bool>{true, false}));
  // By now the body may already have been taken away, so a target that is no longer available
  // passes as well.
  EXPECT_TRUE(last->IsDead() || !last->IsAvailable());
  EXPECT_EQ(m_Run.router.results, std::vector<core::LevelResult>{core::LevelResult::Success});
  // The handler writes to the local killCam, so it has to be gone before that vector is.
  m_World.m_Bus.Unsubscribe(core::KillCamStateEventArgs::EventId(), {this, 3});
}

TEST_F(ShotResolutionTest, WithItsAssetTheKillCameraFliesTheLastShotWhileTheLevelIsPaused) {
  std::vector<bool> killCam;
  m_World.m_Bus.Subscribe(core::KillCamStateEventArgs::EventId(), {this, 3},
                          [&killCam](const void*, const framework::GameEventArgs& e) {
                            killCam.push_back(static_cast<const core::KillCamStateEventArgs&>(e).GetStarted());
                          });
  // The types must be known before the asset's text is turned into objects below.
  RegisterCameraComponents(engine::ComponentRegistry::Default());
  BeginShooting(2);
  std::ifstream file(sniper::test::AssetsDir() / LevelController::kKillCamAsset);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The text is passed in directly, and only after BeginShooting, because the sequence is set up
  // under the player.
  m_Run.controller->OnKillCamLoaded(text);
  KillCamSequence* sequence = m_Run.controller->GetKillCam();
  ASSERT_NE(sequence, nullptr);
  EXPECT_FALSE(sequence->GetGameObject().IsActiveSelf()) << "set up under the player, inactive";

  const glm::vec3 aim = BodyOf(*Target(1));
  PlaceInLine(*Target(0), aim, 4.0f);
  ShootAt(aim);
  ReachShooting();
  targets::TargetableEntity* last = Target(2);
  ShootAt(HeadOf(*Target(0)));
  m_World.Step(0.25);
  AimAt(HeadOf(*last));
  Release();
  m_World.Steps(2);  // the release, then the state event, each at a frame's event stage
  EXPECT_TRUE(sequence->IsPlaying());
  EXPECT_EQ(killCam, std::vector<bool>{true});
  EXPECT_EQ(m_Run.State(), LevelState::Pause) << "the level waits for the bullet";
  EXPECT_FALSE(last->IsDead());
  // The time check keeps a bullet that is not armed during the first second from ending the wait
  // early. RunUntil must give a positive count, so a condition that is never met fails the test.
  ASSERT_GT(m_World.RunUntil(
                [&] { return !sequence->IsBulletArmed() && sequence->GetSequence().Elapsed() > 1.0f; }),
            0);
  EXPECT_TRUE(last->IsDead() || !last->IsAvailable()) << "the damage lands when the bullet arrives";
  ASSERT_GT(m_World.RunUntil([&] { return !sequence->IsPlaying(); }), 0);
  // The end is announced through the bus, so one more frame is needed to deliver it.
  m_World.Step();
  EXPECT_EQ(killCam, (std::vector<bool>{true, false}));
  EXPECT_EQ(m_Run.router.results, std::vector<core::LevelResult>{core::LevelResult::Success});
  EXPECT_FLOAT_EQ(m_World.m_Base.GetGameSpeed(), 1.0f);
  EXPECT_FLOAT_EQ(sequence->KillCamera()->GetDepth(), 1.0f);
  EXPECT_TRUE(sequence->KillCamera()->IsEnabled()) << "a won level keeps the final framing";
  m_World.m_Bus.Unsubscribe(core::KillCamStateEventArgs::EventId(), {this, 3});
}

TEST_F(ShotResolutionTest, AKillCameraThatLeavesTheLevelInPlayGivesTheScreenBackToTheRig) {
  RegisterCameraComponents(engine::ComponentRegistry::Default());
  BeginShooting(2);
  std::ifstream file(sniper::test::AssetsDir() / LevelController::kKillCamAsset);
  m_Run.controller->OnKillCamLoaded(
      std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
  KillCamSequence* sequence = m_Run.controller->GetKillCam();
  ASSERT_NE(sequence, nullptr);
  ASSERT_EQ(m_Run.State(), LevelState::Normal);
  // Called while the level is still in its normal state, unlike the won level above, so both
  // cameras must be switched off for the rig to show again.
  m_Run.controller->OnKillCamEnded();
  EXPECT_FALSE(sequence->KillCamera()->IsEnabled()) << "no frozen framing over the scope";
  EXPECT_FALSE(sequence->FollowCamera()->GetGameObject().IsActiveSelf());
}

// With four required kills, three done before the last bullet earn the continue offer and none
// done leads straight to the fail result.
struct LastBulletCase {
  const char* name;
  bool wound;       // hit a soldier who survives, instead of missing
  int killedTotal;  // progress before the shot (level 2 has 4 required kills)
  bool expectContinue;
};

class LastBulletTest : public ShotResolutionTest, public ::testing::WithParamInterface<LastBulletCase> {};

TEST_P(LastBulletTest, TheLastBulletThatKillsNothingTakesTheFailPath) {
  const LastBulletCase& c = GetParam();
  m_Loader.swaps.emplace_back("entities/Target1.json", "ToughSoldierEntity");
  BeginShooting(2);
  m_World.Session()->KilledTotal = c.killedTotal;
  UseBulletsDownTo(1);
  targets::TargetableEntity* soldier = Target(0);
  ASSERT_NE(soldier, nullptr);
  // The miss goes almost straight up, so the cast finds nothing and AimAt falls back to a point
  // 120 units along the ray.
  const glm::vec3 aim = c.wound ? HeadOf(*soldier) : Eye() + glm::vec3(0.0f, 500.0f, 1.0f);
  ShootAt(aim, 60);

  EXPECT_EQ(m_World.Levels().GetBulletCount(), 0);
  if (c.wound) {
    EXPECT_FALSE(soldier->IsDead());
    // Even a head hit takes just 100, leaving 150, so the last bullet wounds without killing.
    EXPECT_EQ(soldier->GetHealth(), ToughSoldierEntity::kHealth - 100.0f);
  }
  EXPECT_EQ(m_Run.State(), LevelState::Gameover);
  // The two endings exclude each other: while the continue form is offered no result may be
  // reported, and without the offer the fail is reported at once.
  if (c.expectContinue) {
    EXPECT_EQ(m_Outside.screens, std::vector<core::UIFormId>{core::UIFormId::UIContinueForm});
    EXPECT_TRUE(m_Run.router.results.empty());
  } else {
    EXPECT_TRUE(m_Outside.screens.empty());
    EXPECT_EQ(m_Run.router.results, std::vector<core::LevelResult>{core::LevelResult::Fail});
  }

  // A release with the magazine empty fires nothing.
  const int fired = m_ShotsFired;
  // The wait rules out the pacing as the reason that nothing is fired.
  m_World.Step(0.25);
  m_Run.controller->FireShot();
  m_World.Step();
  EXPECT_EQ(m_ShotsFired, fired);
}

// Crosses a miss and a wound with early and late progress; both kinds of last shot must end the
// same way.
INSTANTIATE_TEST_SUITE_P(Cases, LastBulletTest,
                         ::testing::Values(LastBulletCase{"MissFarFromTheEnd", false, 0, false},
                                           LastBulletCase{"MissNearTheEnd", false, 3, true},
                                           LastBulletCase{"WoundFarFromTheEnd", true, 0, false},
                                           LastBulletCase{"WoundNearTheEnd", true, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotResolutionTest, AKillWithTheLastBulletIsCountedBeforeTheFailCheckAndKeepsTheContinueOffer) {
  BeginShooting(2);
  // Two of the level's four required kills: the last bullet's kill reaches the continue share.
  m_World.Session()->KilledTotal = 2;
  // The kill brings the count from 2 to 3 of 4. A fail check made before counting it would see 2
  // and end the level without the offer.
  UseBulletsDownTo(1);
  targets::TargetableEntity* soldier = Target(0);
  ASSERT_NE(soldier, nullptr);
  ShootAt(HeadOf(*soldier), 60);
  EXPECT_TRUE(soldier->IsDead());
  EXPECT_EQ(m_World.Session()->KilledTotal, 3);
  EXPECT_EQ(m_Run.State(), LevelState::Gameover);
  EXPECT_EQ(m_Outside.screens, std::vector<core::UIFormId>{core::UIFormId::UIContinueForm});
  EXPECT_TRUE(m_Run.router.results.empty()) << "no fail without the offer";
}

TEST_F(ShotResolutionTest, AMissWithBulletsLeftOnlyShowsTheBullet) {
  sniper::test::LogCapture log;
  BeginShooting(2);
  ShootAt(Eye() + glm::vec3(0.0f, 500.0f, 1.0f));
  EXPECT_EQ(m_Run.State(), LevelState::Normal);
  // One of the five bullets is spent, and the level goes on because others remain.
  EXPECT_EQ(m_World.Levels().GetBulletCount(), 4);
  EXPECT_TRUE(m_Run.controller->GetVictims().empty());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ShotResolutionTest, ASecondReleaseWithinPointOneTwoSecondsIsIgnored) {
  BeginShooting(2);
  const glm::vec3 sky = Eye() + glm::vec3(0.0f, 500.0f, 1.0f);
  m_World.Step(0.25);
  AimAt(sky);
  // OnFire is called directly, so the shot falls exactly here and not at the next frame's event
  // stage, which would blur the short intervals below.
  m_Run.controller->OnFire();
  ASSERT_EQ(m_World.Levels().GetBulletCount(), 4);
  m_World.Step(0.10);
  m_Run.controller->OnFire();
  EXPECT_EQ(m_World.Levels().GetBulletCount(), 4) << "0.10 s after the last shot";
  m_World.Step(0.03);
  // The refused release must not restart the pacing: counted from it, only 0.03 s would have
  // passed and this shot would be refused too.
  m_Run.controller->OnFire();
  EXPECT_EQ(m_World.Levels().GetBulletCount(), 3) << "0.13 s after the last shot";
}

TEST_F(ShotResolutionTest, EachShotAppliesItsOwnVictimsWhenItsBulletLands) {
  m_Loader.swaps.emplace_back("entities/Target1.json", "ToughSoldierEntity");
  BeginShooting(2);
  targets::TargetableEntity* first = Target(0);
  targets::TargetableEntity* second = Target(1);
  // The second shot is fired while the first bullet still flies.
  m_World.Step(0.25);
  AimAt(BodyOf(*first));
  m_Run.controller->OnFire();
  // Just long enough for the pacing to allow another shot.
  m_World.Step(0.13);
  AimAt(BodyOf(*second));
  m_Run.controller->OnFire();
  EXPECT_EQ(m_World.Levels().GetBulletCount(), 3);
  m_World.Steps(60);
  // Both soldiers end at 250 - 100 = 150. If the second shot replaced the victims of the first,
  // the first soldier would keep 250.
  EXPECT_EQ(first->GetHealth(), ToughSoldierEntity::kHealth - 100.0f);
  EXPECT_EQ(second->GetHealth(), ToughSoldierEntity::kHealth - 100.0f);
}

TEST_F(ShotResolutionTest, SlowMotionRecoversToFullSpeedOverPointNineSecondsAndIsPinnedAfterOne) {
  BeginShooting(2);
  LevelController& controller = *m_Run.controller;
  framework::BaseComponent& base = m_World.m_Base;
  // The recovery is then driven by hand in steps of 1/64 s, so the speeds below depend on the step
  // count alone.
  controller.StartSlowMotion();
  EXPECT_FLOAT_EQ(base.GetGameSpeed(), 0.1f);
  constexpr float kStep = 1.0f / 64.0f;
  struct Check {
    int steps;
    float speed;
    bool recovering;
  };
  int done = 0;
  // The speed climbs from 0.1 by one per second: 32 steps are 0.5 s and give 0.6, 56 are 0.875 s
  // and give 0.975. 58 steps are past 0.9 s, so the speed is held at 1. At 64 steps, exactly one
  // second, recovery is still on; the 65th ends it.
  for (const Check& check : {Check{32, 0.6f, true}, Check{56, 0.975f, true}, Check{58, 1.0f, true},
                             Check{64, 1.0f, true}, Check{65, 1.0f, false}}) {
    // The counter carries over between checks, so each one adds only the missing steps: 32, 24, 2,
    // 6 and 1.
    for (; done < check.steps; ++done) {
      controller.UpdateSlowMotionRecovery(kStep);
    }
    EXPECT_NEAR(base.GetGameSpeed(), check.speed, 1e-4f) << check.steps;
    EXPECT_EQ(controller.IsSlowMotionRecovering(), check.recovering) << check.steps;
  }
}

}  // namespace
}  // namespace sniper::level::test
