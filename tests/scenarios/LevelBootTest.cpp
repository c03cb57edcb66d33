#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/procedures/LevelPhase.h"
#include "data/layout/LevelAreaRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "framework/entity/Entity.h"
#include "core/screens/UIHelper.h"
#include "level/LevelController.h"
#include "screens/CoinBarForm.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

constexpr int kMaxFramesToLevel = 600;
constexpr int kMaxFramesToScope = 1200;

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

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
  explicit LevelBoot(int levelId) {
    app::GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.startLevel = levelId;
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    m_Host = std::make_unique<app::GameHost>(config);
  }

  app::GameHost& Host() { return *m_Host; }
  procedures::LevelPhase* Phase() { return m_Host->Components().procedure.GetProcedure<procedures::LevelPhase>(); }

  bool RunToLevelPhase() {
    return m_Host->RunUntil([this] { return m_Host->CurrentProcedureName() == "LevelPhase"; }, kMaxFramesToLevel);
  }
  bool RunToWaitingOpenScope() {
    return m_Host->RunUntil(
        [] {
          auto* levels = FindModule<data::LevelDataModule>();
          return levels != nullptr && levels->GetCurrentState() == core::LevelState::WaitingOpenScope;
        },
        kMaxFramesToScope);
  }

 private:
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
  auto* session = dynamic_cast<data::LevelSessionData*>(levels->GetCurrentRun());
  ASSERT_NE(session, nullptr);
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
    EXPECT_NE(controller->FindTargetAtSpot(area->m_TargetPointDatas[i].m_TargetPointTransform), nullptr)
        << "target " << i;
  }
  EXPECT_EQ(controller->LiveTargetCount(), static_cast<int>(area->m_TargetPointDatas.size()));

  // The shooter stands at the spot it shoots this area from.
  const std::optional<int> playerId = controller->GetPlayerEntityId();
  ASSERT_TRUE(playerId.has_value());
  framework::Entity* player = boot.Host().Components().entity.GetEntity(*playerId);
  ASSERT_NE(player, nullptr);
  engine::GameObject* spot = session->GetPlayerHidePoint().Get();
  ASSERT_NE(spot, nullptr);
  EXPECT_LT(glm::length(player->GetTransform().GetPosition() - spot->GetTransform().GetPosition()), 0.01f);

  // The coin bar is up over the level.
  auto* coinBar = dynamic_cast<screens::CoinBarForm*>(
      core::UIHelper::GetForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm));
  ASSERT_NE(coinBar, nullptr);
  EXPECT_FALSE(coinBar->GetAmountLabel().empty());

  EXPECT_EQ(log.ErrorCount(), 0) << ErrorLines(log);
}

// Every level of the content set boots to its first shooting area without an error: this is
// what catches a broken scene, layout or table row.
class EveryLevelBoots : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevelBoots, ToWaitingOpenScope) {
  test::LogCapture log;
  LevelBoot boot(GetParam());
  ASSERT_TRUE(boot.Host().Boot());
  ASSERT_TRUE(boot.RunToLevelPhase()) << ErrorLines(log);
  ASSERT_TRUE(boot.RunToWaitingOpenScope()) << ErrorLines(log);
  procedures::LevelPhase* phase = boot.Phase();
  ASSERT_TRUE(phase != nullptr && phase->GetController() != nullptr);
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

INSTANTIATE_TEST_SUITE_P(ContentLevels, EveryLevelBoots, ::testing::Range(1, 25));

}  // namespace
}  // namespace sniper::scenarios
