/*
 * Boots the real game without a script and checks what a GameScriptView and a SessionRecorder
 * report as it moves from boot into level 1, a continue screen and a failed result. The view
 * answers parsed conditions about the host's present state, while the recorder gathers facts only
 * when Update is called, so the test calls it as frames pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/GameScriptView.h"
#include "app/ScriptedSession.h"
#include "app/SessionRecorder.h"
#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::app {
namespace {

// Bounds the wait, so a game that never reaches the level fails the test instead of running on.
constexpr std::int64_t kMaxFramesToLevel = 3000;

// A text that does not parse fails the test but still yields a default condition, so the caller
// can go on.
ScriptCondition Condition(const std::string& text) {
  std::string error;
  std::optional<ScriptCondition> condition = ScriptedSession::ParseCondition(text, error);
  EXPECT_TRUE(condition.has_value()) << error;
  return condition.value_or(ScriptCondition{});
}

// Null while the game has no data modules, so callers check it first.
data::LevelDataModule* Levels() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

class GameScriptViewTest : public ::testing::Test {
 protected:
  // The screen size is static and outlives the host; it is put back so that later tests in the
  // process start from the default.
  void TearDown() override {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
};

// What a script sees of the real game, from boot (no screen table yet: nothing holds, nothing is
// logged) into the first level and a continue screen opened over it.
TEST_F(GameScriptViewTest, SeesTheScreensAndTheLevelAsTheyAre) {
  // Declared before the host, so that errors logged during boot count towards the check at the
  // end.
  test::LogCapture log;
  test::TempDir data;
  GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = 1;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  GameHost host(config);
  ASSERT_TRUE(host.Boot());
  GameScriptView view(host);
  SessionRecorder recorder;
  EXPECT_FALSE(view.Holds(Condition("screen:UIBattleForm")));
  EXPECT_FALSE(view.Holds(Condition("result")));
  EXPECT_EQ(view.AimPoint(), view.ScreenSize() * 0.5f) << "no reticle before a level";
  // Updating before any screen or level exists must be harmless too.
  recorder.Update();

  ASSERT_TRUE(host.RunUntil(
      [&] {
        // The recorder is updated inside the predicate so that it follows the game on the way to
        // the level, not just at the end.
        recorder.Update();
        return view.Holds(Condition("state:WaitingOpenScope"));
      },
      kMaxFramesToLevel));
  EXPECT_TRUE(view.Holds(Condition("screen:UIBattleForm")));
  EXPECT_FALSE(view.Holds(Condition("screen:UIContinueForm")));
  EXPECT_FALSE(view.Holds(Condition("state:Normal")));
  EXPECT_FALSE(view.Holds(Condition("result")));
  const auto* player = core::GameManager::DataModules()->TryGetData<data::PlayerDataModule>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(view.AimPoint(), glm::vec2(player->AimScreenPoint.x, player->AimScreenPoint.y));
  EXPECT_EQ(recorder.LevelId(), 1);
  EXPECT_FALSE(recorder.SawContinuePrompt());

  // Opening is not taken as immediate: the screen gets up to 60 frames before the view must report
  // it.
  core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIContinueForm);
  ASSERT_TRUE(host.RunUntil([&] { return view.Holds(Condition("screen:UIContinueForm")); }, 60));
  recorder.Update();
  EXPECT_TRUE(recorder.SawContinuePrompt());
  EXPECT_EQ(recorder.Shots(), 0);
  EXPECT_EQ(recorder.ResultName(), "None");

  ASSERT_NE(Levels(), nullptr);
  Levels()->FailLevelNoContinue();
  // The result is set as the result screen opens, a few seconds after the fail.
  ASSERT_TRUE(host.RunUntil([&] { return view.Holds(Condition("result")); }, 600));
  EXPECT_TRUE(view.Holds(Condition("result:Fail")));
  EXPECT_FALSE(view.Holds(Condition("result:Success")));
  EXPECT_EQ(log.ErrorCount(), 0);
  host.Quit();
}

}  // namespace
}  // namespace sniper::app
