/*
 * Boots the real game into a chosen level and checks the scene it builds up to the point where the
 * player may open the scope. LevelBoot owns the data folder and the host; a test calls Boot, steps
 * to the level phase or straight to the waiting state, and then reads the live controller,
 * entities, cameras and data modules. The detailed tests look at targets, gun and hero skin, and a
 * parameterised one takes each content level through the same start. Most checks come after the
 * waiting state because the player and targets are in place by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "procedures/LevelPhase.h"
#include "data/layout/LevelAreaRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "framework/entity/Entity.h"
#include "core/screens/UIHelper.h"
#include "level/props/RendererVisibilityProbe.h"
#include "level/props/VisibilityProbeRegistry.h"
#include "level/LevelController.h"
#include "level/camera/SniperCameraController.h"
#include "level/player/BattleGunModel.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/CoinBarForm.h"
#include "level/player/LeftHandIKDriver.h"
#include "level/player/PlayerEntity.h"
#include "targets/BodyPart.h"
#include "targets/TargetBodyBuilder.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

// Frames allowed until the level phase is entered.
constexpr int kMaxFramesToLevel = 600;
// Frames allowed until the scope may be opened. The hero test uses this wait without the one
// before it, so the budget must also cover the way into the level.
constexpr int kMaxFramesToScope = 1200;

// Null stands for "not there yet": the predicates below are polled while the game is still
// starting, before the modules need exist.
template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Joins the error lines only, one per row, for failure messages. GoogleTest evaluates the streamed
// text only when an assertion fails, so passing tests do not pay for it.
std::string ErrorLines(const test::LogCapture& log) {
  std::string text;
  for (const test::LogCapture::Line& line : log.Lines()) {
    if (line.level == engine::log::Level::Error) {
      text += line.text + "\n";
    }
  }
  return text;
}

// The real game, headless, on a fresh data folder, started into one level as the --start-level
// flag does.
class LevelBoot {
 public:
  // Only builds the host. Boot is left to the test, since a constructor has no result on which the
  // test could assert.
  explicit LevelBoot(int levelId) {
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.startLevel = levelId;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    m_Host = std::make_unique<app::GameHost>(config);
  }

  app::GameHost& Host() { return *m_Host; }
  // Looked up on each call and possibly null, so tests check it before going further.
  procedures::LevelPhase* Phase() { return m_Host->Components().procedure.GetProcedure<procedures::LevelPhase>(); }

  bool RunToLevelPhase() {
    return m_Host->RunUntil([this] { return m_Host->CurrentProcedureName() == "LevelPhase"; }, kMaxFramesToLevel);
  }
  // Waits on the level's state in the data module and not on the procedure's name, because the
  // level phase is entered before the level is ready to play.
  bool RunToWaitingOpenScope() {
    return m_Host->RunUntil(
        [] {
          auto* levels = FindModule<data::LevelDataModule>();
          return levels != nullptr && levels->GetCurrentState() == core::LevelState::WaitingOpenScope;
        },
        kMaxFramesToScope);
  }

 private:
  // Declared before the host, so it is destroyed after it: members go in reverse order, and the
  // folder outlives the game that writes to it.
  test::TempDir m_Data;
  std::unique_ptr<app::GameHost> m_Host;
};

TEST(LevelBoot, TheFirstLevelWaitsForTheScopeWithItsTargetsShown) {
  test::LogCapture log;
  LevelBoot boot(1);
  ASSERT_TRUE(boot.Host().Boot());
  ASSERT_TRUE(boot.RunToLevelPhase()) << boot.Host().CurrentProcedureName() << "\n" << ErrorLines(log);
  ASSERT_TRUE(boot.RunToWaitingOpenScope()) << ErrorLines(log);
  EXPECT_EQ(boot.Host().CurrentProcedureName(), "LevelPhase");

  auto* levels = FindModule<data::LevelDataModule>();
  ASSERT_NE(levels, nullptr);
  // The module hands out the run by a more general type; the cast also proves that a level session
  // is what is running.
  auto* session = dynamic_cast<data::LevelSessionData*>(levels->GetCurrentRun());
  ASSERT_NE(session, nullptr);
  // Areas are counted from 1, so this is the first one.
  EXPECT_EQ(session->AreaIndex, 1);
  const data::LevelAreaRecord* area = session->GetCurrentArea();
  ASSERT_NE(area, nullptr);
  ASSERT_FALSE(area->m_TargetPointDatas.empty());

  // Every spawn point of the area has its target shown and registered.
  procedures::LevelPhase* phase = boot.Phase();
  ASSERT_NE(phase, nullptr);
  level::LevelController* controller = phase->GetController();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(phase->GetCameraController(), nullptr) << "the scene's camera rig is bound";
  for (std::size_t i = 0; i < area->m_TargetPointDatas.size(); ++i) {
    // An EXPECT, so one run reports each spawn point without a target and not just the first.
    EXPECT_NE(controller->FindTargetAtSpot(area->m_TargetPointDatas[i].m_TargetPointTransform), nullptr)
        << "target " << i;
  }
  // Together with the loop this rules out extra targets: 3 spawn points must give 3 hits above and
  // a live count of exactly 3.
  EXPECT_EQ(controller->LiveTargetCount(), static_cast<int>(area->m_TargetPointDatas.size()));

  // The shooter stands at the spot it shoots this area from.
  const std::optional<int> playerId = controller->GetPlayerEntityId();
  // Checked before the optional is dereferenced on the next line.
  ASSERT_TRUE(playerId.has_value());
  framework::Entity* player = boot.Host().Components().entity.GetEntity(*playerId);
  ASSERT_NE(player, nullptr);
  engine::GameObject* spot = session->GetPlayerHidePoint().Get();
  ASSERT_NE(spot, nullptr);
  // Positions are floats that may have passed through parent transforms, so closeness is tested
  // and not equality.
  EXPECT_LT(glm::length(player->GetTransform().GetPosition() - spot->GetTransform().GetPosition()), 0.01f);

  // The coin bar is up over the level.
  auto* coinBar = dynamic_cast<screens::CoinBarForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm));
  ASSERT_NE(coinBar, nullptr);
  EXPECT_FALSE(coinBar->GetAmountLabel().empty());

  // Last, so that it covers everything from boot to here.
  EXPECT_EQ(log.ErrorCount(), 0) << ErrorLines(log);
}

// The shooter holds its own copy of the showroom's assembled gun: under its gun point, with the
// equipped parts, in the battle look, and on a layer both the overview and the kill camera draw.
TEST(LevelBoot, ThePlayerHoldsACopyOfTheShowroomGunThatTheLevelCamerasDraw) {
  test::LogCapture log;
  LevelBoot boot(1);
  ASSERT_TRUE(boot.Host().Boot());
  ASSERT_TRUE(boot.RunToLevelPhase()) << ErrorLines(log);
  ASSERT_TRUE(boot.RunToWaitingOpenScope()) << ErrorLines(log);
  level::LevelController* controller = boot.Phase()->GetController();
  ASSERT_NE(controller, nullptr);
  framework::Entity* player = boot.Host().Components().entity.GetEntity(*controller->GetPlayerEntityId());
  ASSERT_NE(player, nullptr);
  const level::BattleGunModel* gun = controller->PlayerBattleGun();
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->GetTransform().IsChildOf(player->GetTransform()));
  EXPECT_TRUE(gun->GetGameObject().IsActiveInHierarchy());

  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  const auto* gunData = FindModule<data::GunDataModule>();
  ASSERT_TRUE(showcase != nullptr && gunData != nullptr);
  // Built from the current gun, so the expected parts follow the equipped set and no ids are fixed
  // in the test.
  const auto config = gunData->BuildCurrentGunConfig();
  const guns::GunModelEntity* shared = showcase->GetGunModel(config->GunId);
  ASSERT_NE(shared, nullptr);
  // Three checks tell a copy from the original: the objects differ, the showroom's gun has not
  // been moved under the player, and the held one carries no showroom model component.
  EXPECT_NE(&shared->GetGameObject(), &gun->GetGameObject());
  EXPECT_FALSE(shared->GetTransform().IsChildOf(player->GetTransform()));
  EXPECT_EQ(gun->GetGameObject().GetComponent<guns::GunModelEntity>(), nullptr);
  std::vector<int> parts;
  for (const guns::GunPartEntity* part : gun->GetGameObject().GetComponentsInChildren<guns::GunPartEntity>(false)) {
    parts.push_back(part->GetPartId());
    EXPECT_NE(part->GetFirstMesh(), nullptr);
  }
  // A configured part with no model in the showroom cannot appear on the gun, so it is left out of
  // the expected list: parts 1, 3 and 7 with no model for 7 give 1 and 3.
  std::vector<int> modelled;
  for (const int partId : config->PartIds) {
    if (showcase->HasPartModel(partId)) {
      modelled.push_back(partId);
    }
  }
  // Only the found parts are sorted, because hierarchy order says nothing about ids. The
  // comparison thus relies on the configuration listing its parts in ascending order.
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, modelled);
  // The held copy must bring no colliders of its own into the level's physics.
  EXPECT_TRUE(gun->GetGameObject().GetComponentsInChildren<engine::Collider>(true).empty());
  ASSERT_NE(gun->GetFireBulletPoint(), nullptr);

  const std::vector<level::SniperCameraController*> rigs =
      boot.Host().Components().world.FindComponents<level::SniperCameraController>(true);
  ASSERT_FALSE(rigs.empty());
  const engine::Camera* overview = rigs.front()->OverviewCamera();
  // The kill camera is found by its object name, so renaming it in the scene breaks this test.
  engine::GameObject* killCamObject = boot.Host().Components().world.Find("KillCamera", true);
  ASSERT_TRUE(overview != nullptr && killCamObject != nullptr);
  const engine::Camera* killCam = killCamObject->GetComponent<engine::Camera>();
  ASSERT_NE(killCam, nullptr);
  for (const engine::MeshRenderer* renderer : gun->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(false)) {
    // A layer number becomes one bit of the mask: layer 8 gives 1 << 8 = 256, and a camera draws
    // the renderer only if its culling mask has that bit. One part on another layer would vanish
    // from that camera's view.
    const engine::LayerMask bit = engine::LayerMask{1u} << renderer->GetLayer();
    EXPECT_NE(overview->GetCullingMask() & bit, 0u) << renderer->GetGameObject().GetName();
    EXPECT_NE(killCam->GetCullingMask() & bit, 0u) << renderer->GetGameObject().GetName();
  }

  // The player's visibility probe lists the player's own renderers.
  const level::RendererVisibilityProbe* probe =
      player->GetGameObject()->GetComponent<level::RendererVisibilityProbe>();
  ASSERT_NE(probe, nullptr);
  const auto& listed = level::VisibilityProbeRegistry::GetInstance().GetPlayerProbes();
  // The registry lists handles and not pointers, so the probe is wrapped in one to be compared.
  EXPECT_NE(std::find(listed.begin(), listed.end(), engine::ComponentHandle<level::RendererVisibilityProbe>(probe)),
            listed.end());
  EXPECT_FALSE(probe->GunRender.empty());
  EXPECT_EQ(log.ErrorCount(), 0) << ErrorLines(log);
}

// The hero chosen in the store is the one the shooter wears in the level: its skin is on every
// body part of the player's figure, whose left hand holds the gun's fore-grip.
TEST(LevelBoot, TheShooterWearsTheSkinOfTheChosenHero) {
  // Two heroes are tried so that a skin which ignores the choice cannot pass for both. Each gets a
  // new boot, and with it a new data folder, so the first choice does not reach the second run.
  for (const std::int32_t heroId : {1, 3}) {
    test::LogCapture log;
    LevelBoot boot(1);
    ASSERT_TRUE(boot.Host().Boot());
    // A function and not a pointer, because the store does not exist in the first frames and must
    // be asked for again.
    const auto store = [] {
      auto* prefs = FindModule<data::GamePrefsDataModule>();
      return prefs != nullptr ? prefs->Store() : nullptr;
    };
    ASSERT_TRUE(boot.Host().RunUntil([&store] { return store() != nullptr; }, kMaxFramesToLevel));
    // The hero has to be chosen before the level phase begins, as the store would do it; later the
    // test would no longer show that a level start picks up the choice.
    ASSERT_NE(boot.Host().CurrentProcedureName(), "LevelPhase");
    // As the store's equip button does, before the level.
    store()->SetCurrentActor(heroId);
    auto* players = FindModule<data::PlayerDataModule>();
    ASSERT_NE(players, nullptr);
    ASSERT_TRUE(boot.RunToWaitingOpenScope()) << ErrorLines(log);
    ASSERT_EQ(players->GetCurrentHeroInfo()->GetHeroId(), heroId);
    level::LevelController* controller = boot.Phase()->GetController();
    framework::Entity* player = boot.Host().Components().entity.GetEntity(*controller->GetPlayerEntityId());
    // The entity is a general shell, and the player's own behaviour is reached through its logic
    // object.
    auto* logic = player != nullptr ? dynamic_cast<level::PlayerEntity*>(&player->GetLogic()) : nullptr;
    ASSERT_NE(logic, nullptr);
    const std::shared_ptr<engine::Texture> skin = core::GameManager::GunShowcase()->GetHeroSkinTexture(heroId);
    ASSERT_NE(skin, nullptr) << heroId;
    // The exact count keeps the loop below from passing on an empty or partial list of body parts.
    ASSERT_EQ(logic->GetBodyRenderers().size(), 10u);
    for (const engine::ObjectHandle& handle : logic->GetBodyRenderers()) {
      auto* renderer = handle.Get()->GetComponent<engine::MeshRenderer>();
      // Compares shared pointers, so each part must use the very texture object the showroom
      // supplies and not an equal copy.
      EXPECT_EQ(renderer->GetMaterial(0)->GetTexture(level::PlayerEntity::kSkinTextureProperty), skin)
          << heroId << " " << handle.Get()->GetName();
    }
    // The left hand holds the battle gun's fore-grip.
    const level::LeftHandIKDriver* driver = logic->GetLeftHandIK();
    const level::BattleGunModel* gun = logic->GetBattleGun();
    ASSERT_TRUE(driver != nullptr && gun != nullptr && gun->GetWeaponIKPoint() != nullptr);
    EXPECT_TRUE(driver->handIKOn);
    // The hand must aim at this gun's own grip transform, not at that of the showroom's gun.
    EXPECT_EQ(driver->handTarget.Get(), gun->TransformWeaponIK.Get());
    engine::GameObject* forearm = targets::TargetBodyBuilder::FindBone(driver->GetGameObject(), targets::BodyPart::LeftElbow);
    ASSERT_NE(forearm, nullptr);
    // The hand's place is worked out from the forearm: HandPoint gives it in the space of the
    // LeftElbow bone, and TransformPoint takes it to world space, where the grip is measured too.
    const glm::vec3 hand =
        forearm->GetTransform().TransformPoint(targets::TargetBodyBuilder::HandPoint(targets::BodyPart::LeftElbow));
    // The arm is posed by inverse kinematics, so a small gap to the grip is allowed.
    EXPECT_LT(glm::distance(hand, gun->GetWeaponIKPoint()->GetPosition()), 0.03f);
    EXPECT_EQ(log.ErrorCount(), 0) << ErrorLines(log);
  }
}

// Every level of the content set boots to its first shooting area without an error: this is
// what catches a broken scene, layout or table row.
class EveryLevelBoots : public ::testing::TestWithParam<int> {};

// Runs once for each level id with a host and data folder of its own, so a broken level fails
// under its own number and leaves the others unaffected.
TEST_P(EveryLevelBoots, ToWaitingOpenScope) {
  test::LogCapture log;
  LevelBoot boot(GetParam());
  ASSERT_TRUE(boot.Host().Boot());
  ASSERT_TRUE(boot.RunToLevelPhase()) << ErrorLines(log);
  ASSERT_TRUE(boot.RunToWaitingOpenScope()) << ErrorLines(log);
  procedures::LevelPhase* phase = boot.Phase();
  ASSERT_TRUE(phase != nullptr && phase->GetController() != nullptr);
  // Guards against a level that reaches the waiting state with nobody to shoot at; the exact
  // number differs by level and is not checked here.
  EXPECT_GT(phase->GetController()->LiveTargetCount(), 0);
  EXPECT_EQ(log.ErrorCount(), 0) << ErrorLines(log);
}

// The shown targets must also be in the target registry the camera aims through. Off until
// LevelController::RegisterTarget stops unregistering the target it has just registered.
TEST(LevelBoot, TheAreaTargetsAreInTheTargetRegistry) {
  LevelBoot boot(1);
  ASSERT_TRUE(boot.Host().Boot());
  ASSERT_TRUE(boot.RunToLevelPhase());
  ASSERT_TRUE(boot.RunToWaitingOpenScope());
  auto* targets = FindModule<data::TargetDataModule>();
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(targets->RegisteredCount(), boot.Phase()->GetController()->LiveTargetCount());
}

// The end of Range is exclusive, so this covers levels 1 to 28. With a level 29 the end has to
// become 30, or the new level is never booted here.
INSTANTIATE_TEST_SUITE_P(ContentLevels, EveryLevelBoots, ::testing::Range(1, 29));

}  // namespace
}  // namespace sniper::scenarios
