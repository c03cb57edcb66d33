#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/utility/GameUtility.h"
#include "data/daily/GmDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widget.h"
#include "level/LevelController.h"
#include "level/SniperCameraLink.h"
#include "level/battle/BattleHudForm.h"
#include "level/camera/SniperCameraController.h"
#include "screens/DebugCheatForm.h"
#include "screens/HomeMenuForm.h"
#include "screens/TrialOfferForm.h"
#include "tests/scenarios/RefitGame.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The developers' cheat panel in a build with the debug switch on: reached from the hub and from
// the battle screen, each kind of cheat acting on the live game.
namespace sniper::scenarios {
namespace {

using core::UIFormId;
using screens::DebugCheatForm;

DebugCheatForm* Panel() { return Form<DebugCheatForm>(UIFormId::UIGMForm); }

DebugCheatForm* OpenPanel(RefitGame& game, const engine::ui::Widget* debugButton) {
  game.Click(debugButton);
  DebugCheatForm* panel = nullptr;
  EXPECT_TRUE(game.RunUntil([&panel] { return (panel = Panel()) != nullptr; }));
  game.Steps(kSettleFrames);
  return panel;
}

void Type(DebugCheatForm& panel, const char* input, const char* text) {
  panel.FieldWidget(input)->GetComponent<engine::ui::InputField>()->SetText(text);
}

TEST(DebugPanelScenario, EachKindOfCheatActsOnTheLiveGameFromTheHubAndTheBattle) {
  test::TempDir data;
  test::LogCapture log;
  RefitGame game(data.Path(), nullptr, std::nullopt, true);
  ASSERT_TRUE(game.BootToHub());
  auto* hub = Form<screens::HomeMenuForm>(UIFormId::UIHomeMenuForm);
  const engine::ui::Widget* hubDebug = hub->FieldWidget("m_DebugButton");

  // A number cheat: coins added with their sign and fraction; the panel closes.
  DebugCheatForm* panel = OpenPanel(game, hubDebug);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->FieldWidget("m_PassLevel")->IsActiveInHierarchy()) << "outside the level";
  // The balance never goes below 0, so there is something to take from.
  Store()->SetCoins(10.0);
  const double coins = Store()->GetCoinsOrZero();
  Type(*panel, "m_CoinInput", "-2.5");
  game.Click(panel->FieldWidget("m_CoinButton"));
  EXPECT_DOUBLE_EQ(Store()->GetCoinsOrZero(), coins - 2.5);
  ASSERT_TRUE(game.RunUntil([] { return Panel() == nullptr; }));

  // Letters change nothing and keep the panel open; a whole number sets the level.
  panel = OpenPanel(game, hubDebug);
  const int level = Store()->GetLevelProgress(false, 1);
  Type(*panel, "m_LevelInput", "7x");
  game.Click(panel->FieldWidget("m_LevelButton"));
  game.Steps(kSettleFrames);
  EXPECT_EQ(Panel(), panel);
  EXPECT_EQ(Store()->GetLevelProgress(false, 1), level);
  Type(*panel, "m_LevelInput", "3");
  game.Click(panel->FieldWidget("m_LevelButton"));
  EXPECT_EQ(Store()->GetLevelProgress(false, 1), 3);
  ASSERT_TRUE(game.RunUntil([] { return Panel() == nullptr; }));

  // A popup from the drop-down: the rating prompt.
  panel = OpenPanel(game, hubDebug);
  auto* dropdown = panel->FieldWidget("m_PopupDropdown")->GetComponent<engine::ui::Dropdown>();
  ASSERT_EQ(dropdown->GetOptions().size(), 3u);
  dropdown->SetValue(2);
  EXPECT_EQ(panel->GetPopupChoice(), 2);
  game.Click(panel->FieldWidget("m_PopupButton"));
  EXPECT_EQ(Panel(), nullptr) << "closed at once";
  EXPECT_TRUE(game.RunUntil([] { return Form<core::ScreenFormBase>(UIFormId::UICommentFrom) != nullptr; }));
  Form<core::ScreenFormBase>(UIFormId::UICommentFrom)->Close();
  ASSERT_TRUE(game.RunUntil([] { return Panel() == nullptr; }));

  // The report: cleared in memory, the panel stays.
  panel = OpenPanel(game, hubDebug);
  Module<data::GmDataModule>()->LevelTimeRecords[1] = {};
  game.Click(panel->FieldWidget("m_ClearReportButton"));
  EXPECT_TRUE(Module<data::GmDataModule>()->LevelTimeRecords.empty());
  EXPECT_EQ(TextOf(panel->FieldWidget("m_ReportText")), DebugCheatForm::kClearedReportText);
  EXPECT_EQ(Panel(), panel);
  // A tap beside the panel, on the dimmed background.
  game.Press(engine::input::PointerPhase::Down, {5.0f, 5.0f});
  game.Press(engine::input::PointerPhase::Up, {5.0f, 5.0f});
  ASSERT_TRUE(game.RunUntil([] { return Panel() == nullptr; }));

  // In the level: the battle screen's debug button; the tuning cheats reach the camera rig.
  game.Click(hub->FieldWidget("m_StartButton"));
  level::BattleHudForm* battle = nullptr;
  bool declined = false;
  ASSERT_TRUE(game.RunUntil([&] {
    // Past level 1 the play button may offer a trial gun first: "no, thanks" starts the level.
    if (auto* offer = Form<screens::TrialOfferForm>(UIFormId::UITryUseForm); offer != nullptr && !declined) {
      game.Click(offer->FieldWidget("m_CloseButton"));
      declined = true;
    }
    battle = Form<level::BattleHudForm>(UIFormId::UIBattleForm);
    return battle != nullptr && battle->GetLevelController() != nullptr &&
           battle->FieldWidget("m_DebugButton")->IsActiveInHierarchy();
  }));
  game.Steps(kSettleFrames);
  panel = OpenPanel(game, battle->FieldWidget("m_DebugButton"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->FieldWidget("m_PassLevel")->IsActiveInHierarchy());
  Type(*panel, "m_SensitivityInput", "2.5");
  game.Click(panel->FieldWidget("m_SensitivityButton"));
  EXPECT_FLOAT_EQ(Module<data::PlayerDataModule>()->GetAimSensitivity().GunSensitivity, 2.5f);
  ASSERT_TRUE(game.RunUntil([] { return Panel() == nullptr; }));

  panel = OpenPanel(game, battle->FieldWidget("m_DebugButton"));
  Type(*panel, "m_DragLerpInput", "0.25");
  game.Click(panel->FieldWidget("m_DragLerpButton"));
  auto* link = dynamic_cast<level::SniperCameraLink*>(battle->GetLevelController()->GetCamera());
  ASSERT_NE(link, nullptr);
  EXPECT_FLOAT_EQ(link->GetRig()->GetTurnSmoothing(), 0.25f);
  ASSERT_TRUE(game.RunUntil([] { return Panel() == nullptr; }));
  panel = OpenPanel(game, battle->FieldWidget("m_DebugButton"));
  EXPECT_EQ(TextOf(panel->FieldWidget("m_DragLerpText")), core::GameUtility::FloatText(0.25f));
  EXPECT_EQ(TextOf(panel->FieldWidget("m_SensitivityText")), core::GameUtility::FloatText(2.5f));
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
