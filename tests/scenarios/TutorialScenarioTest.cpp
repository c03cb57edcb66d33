#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/widgets/RectUnionGraphic.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/daily/TutorialStep.h"
#include "data/level/LevelDataModule.h"
#include "engine/ui/Widget.h"
#include "screens/TutorialForm.h"
#include "tests/scenarios/RefitGame.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The first battle's guidance as a fresh player meets it: it shows once, the built-in player
// follows it and still clears the level, and once done it never shows again.
namespace sniper::scenarios {
namespace {

using core::UIFormId;
using data::TutorialStep;

constexpr std::int64_t kMaxFramesOfALevel = 72000;

screens::TutorialForm* Hint() { return Form<screens::TutorialForm>(UIFormId::UIGuidanceForm); }

struct FirstLevel {
  bool won = false;
  int hintOpenings = 0;
  int hintTaps = 0;
  TutorialStep stageAtBoot = TutorialStep::FirstEnterBattle;
};

// Level 1 from the data folder, played by the built-in player; counts the hint's openings.
FirstLevel PlayLevelOne(const test::TempDir& data) {
  FirstLevel played;
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = 1;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  app::GameHost host(config);
  if (!host.Boot()) {
    ADD_FAILURE() << host.FatalError();
    return played;
  }
  bool stageRead = false;
  {
    app::Autoplay autoplay(host);
    bool shown = false;
    for (std::int64_t i = 0; i < kMaxFramesOfALevel && !autoplay.IsFinished(); ++i) {
      autoplay.BeforeFrame();
      if (autoplay.IsFinished()) {
        break;
      }
      host.Step();
      // Read once the level runs: the modules have loaded the progress by then.
      const auto* levels = Module<data::LevelDataModule>();
      if (!stageRead && levels != nullptr && levels->IsLevelRunning()) {
        stageRead = true;
        played.stageAtBoot = Module<data::GuidanceDataModule>()->GetStage();
      }
      const bool now = stageRead && Hint() != nullptr;
      played.hintOpenings += now && !shown ? 1 : 0;
      shown = now;
    }
    played.won = autoplay.Succeeded();
    played.hintTaps = autoplay.HintTaps();
  }
  host.Quit();
  return played;
}

TEST(TutorialScenario, AFreshPlayersFirstLevelShowsTheGuidanceOnceAndNeverAgainOnceDone) {
  test::TempDir data;
  test::LogCapture log;
  const FirstLevel first = PlayLevelOne(data);
  EXPECT_TRUE(first.won) << "the built-in player clears level 1 with the guidance on screen";
  EXPECT_EQ(first.hintOpenings, 1);
  EXPECT_EQ(first.hintTaps, 1) << "the player followed the hint";

  // Played again after a restart: done and saved, it does not show.
  const FirstLevel again = PlayLevelOne(data);
  EXPECT_EQ(again.stageAtBoot, TutorialStep::Finish) << "kept with the progress";
  EXPECT_TRUE(again.won);
  EXPECT_EQ(again.hintOpenings, 0);
  EXPECT_EQ(again.hintTaps, 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(TutorialScenario, TheHintsPanelsFollowItsStageAndATapWithoutABattleStillFinishesIt) {
  test::TempDir data;
  RefitGame game(data.Path());
  ASSERT_TRUE(game.BootToHub());
  auto* guidance = Module<data::GuidanceDataModule>();
  ASSERT_FALSE(guidance->IsGuidanceFinished()) << "a fresh player";
  auto open = [&game](TutorialStep stage) {
    core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIGuidanceForm, std::any(stage));
    screens::TutorialForm* hint = nullptr;
    EXPECT_TRUE(game.RunUntil([&hint] { return (hint = Hint()) != nullptr; }));
    game.Steps(kSettleFrames);
    return hint;
  };
  auto shown = [](screens::TutorialForm* hint, const char* field) {
    return hint->FieldWidget(field)->IsActiveInHierarchy();
  };

  // A stage that is neither hint shows no panel.
  screens::TutorialForm* hint = open(TutorialStep::Finish);
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(shown(hint, "m_FirstBattlePanel"));
  EXPECT_FALSE(shown(hint, "m_DragShootPanel"));
  EXPECT_TRUE(shown(hint, "m_PointerRelay")) << "the guidance is not done yet";
  hint->Close();
  ASSERT_TRUE(game.RunUntil([] { return Hint() == nullptr; }));

  // The drag-to-shoot hint: the spotlight's one circle sits over the button, and a tap there
  // reaches it. No battle is open: the tap still finishes the guidance and closes the hint.
  guidance->SetGuidanceStage(TutorialStep::DragShoot);
  hint = open(TutorialStep::DragShoot);
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(shown(hint, "m_DragShootPanel"));
  EXPECT_FALSE(shown(hint, "m_FirstBattlePanel"));
  const auto* spotlight = hint->GetRoot()->Find("DragShootPanel/Spotlight")->GetComponent<core::RectUnionGraphic>();
  ASSERT_NE(spotlight, nullptr);
  EXPECT_EQ(spotlight->Circles.size(), 1u);
  const engine::ui::Widget* button = hint->FieldWidget("m_DragShootButton");
  EXPECT_FALSE(spotlight->IsRaycastLocationValid(button->Rect().GetWorldRect().Center()));
  EXPECT_TRUE(spotlight->IsRaycastLocationValid({5.0f, 5.0f})) << "a tap beside the circle is caught";
  game.Click(button);
  EXPECT_TRUE(game.RunUntil([] { return Hint() == nullptr; }));
  EXPECT_TRUE(guidance->IsGuidanceFinished());
  EXPECT_EQ(guidance->GetStage(), TutorialStep::Finish);

  // Opened once the guidance is done: the relay is off.
  hint = open(TutorialStep::FirstEnterBattle);
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(shown(hint, "m_FirstBattlePanel"));
  EXPECT_FALSE(shown(hint, "m_PointerRelay"));
}

}  // namespace
}  // namespace sniper::scenarios
