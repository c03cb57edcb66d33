/*
 * Plays one player's visit to the options: the music is switched off, the sensitivity slider is
 * dragged, and both must act at once, survive a restart and appear in the next level's pause menu.
 * Two games run one after the other over the same data directory, and the second knows only what
 * the first stored there. The local chosen carries the slider's value across, so that the second
 * game can be compared with it. After a click that opens or closes a form, the test polls for the
 * form by id before going on.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "framework/sound/SoundManager.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/PauseMenuForm.h"
#include "screens/HomeMenuForm.h"
#include "screens/OptionsForm.h"
#include "tests/scenarios/RefitGame.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The options screen as a player meets it from the hub: what it switches is kept across a
// restart and is what the pause screen of the next level shows.
namespace sniper::scenarios {
namespace {

using core::UIFormId;

// A field without a widget reads as not shown, the same as a widget that is inactive itself or
// through a parent.
bool Shown(const core::AuthoredForm& form, const char* field) {
  const engine::ui::Widget* widget = form.FieldWidget(field);
  return widget != nullptr && widget->IsActiveInHierarchy();
}

bool MusicMuted() { return core::GameManager::Sound()->IsGroupMuted(framework::SoundManager::kMusicGroup); }

TEST(OptionsScenario, MusicSwitchedOffInOptionsIsKeptAndIsWhatThePauseScreenOfTheNextLevelShows) {
  test::TempDir data;
  test::LogCapture log;
  float chosen = 0.0f;
  {
    // The inner scope ends the first game before the second is made; both are reached through the
    // same static GameManager.
    RefitGame game(data.Path());
    ASSERT_TRUE(game.BootToHub());
    auto* hub = Form<screens::HomeMenuForm>(UIFormId::UIHomeMenuForm);
    EXPECT_FALSE(hub->FieldWidget("m_DebugButton")->IsActiveInHierarchy()) << "no debug way in a player's build";
    game.Click(hub->FieldWidget("m_OptionButton"));
    screens::OptionsForm* options = nullptr;
    ASSERT_TRUE(game.RunUntil([&options] {
      options = Form<screens::OptionsForm>(UIFormId::UISettingForm);
      return options != nullptr;
    }));
    game.Steps(kSettleFrames);
    // A fresh install: everything on, one button of each pair.
    for (const char* on : {"m_SoundOnButton", "m_MusicOnButton", "m_VibrationOnButton"}) {
      EXPECT_TRUE(Shown(*options, on)) << on;
    }
    for (const char* off : {"m_SoundOffButton", "m_MusicOffButton", "m_VibrationOffButton"}) {
      EXPECT_FALSE(Shown(*options, off)) << off;
    }

    game.Click(options->FieldWidget("m_MusicOnButton"));
    EXPECT_TRUE(MusicMuted()) << "the music stops at once";
    EXPECT_TRUE(Shown(*options, "m_MusicOffButton"));
    EXPECT_FALSE(Shown(*options, "m_MusicOnButton"));

    // The slider dragged to the right: stored at once, the label follows.
    const engine::ui::Widget* slider = options->FieldWidget("m_SensitivitySlider");
    ASSERT_NE(slider, nullptr);
    const auto rect = slider->Rect().GetWorldRect();
    const glm::vec2 from = rect.Center();
    // Goes from the middle to four fifths of the width: on a slider at x = 100 and 200 wide, from
    // 200 to 260.
    game.Drag(from, glm::vec2(rect.x + rect.width * 0.8f, from.y));
    chosen = Module<data::PlayerDataModule>()->GetAimSensitivity().PlayerSensitivity;
    // Compared with the slider's own value, not with 0.8, so the test does not depend on how a
    // pointer position maps to a value.
    EXPECT_FLOAT_EQ(chosen, slider->GetComponent<engine::ui::Slider>()->GetValue());
    EXPECT_NE(chosen, 0.5f) << "the drag moved the slider";
    EXPECT_EQ(TextOf(options->FieldWidget("m_SensitivityText")), level::SettingsPanelForm::SensitivityText(chosen));

    game.Click(options->FieldWidget("m_CloseButton"));
    // The lookup gives null once the form has gone, so the game is not quit while the options are
    // still closing.
    ASSERT_TRUE(game.RunUntil([] { return Form<screens::OptionsForm>(UIFormId::UISettingForm) == nullptr; }));
    game.Host().Quit();
  }

  // The game started again; the next level's pause screen shows the music off.
  RefitGame game(data.Path());
  ASSERT_TRUE(game.BootToHub());
  EXPECT_TRUE(MusicMuted()) << "kept across the restart";
  // A player who has done the first battle's guidance: no hint over the pause button.
  Module<data::GuidanceDataModule>()->SetGuidanceStage(data::TutorialStep::Finish);
  game.Click(Form<screens::HomeMenuForm>(UIFormId::UIHomeMenuForm)->FieldWidget("m_StartButton"));
  level::BattleHudForm* battle = nullptr;
  ASSERT_TRUE(game.RunUntil([&battle] {
    battle = Form<level::BattleHudForm>(UIFormId::UIBattleForm);
    // The form can exist before its pause button is active, and the click below needs the button.
    return battle != nullptr && battle->FieldWidget("m_PauseMenuButton")->IsActiveInHierarchy();
  }));
  game.Steps(kSettleFrames);
  EXPECT_FALSE(battle->FieldWidget("m_DebugButton")->IsActiveInHierarchy()) << "no debug way in a player's build";
  game.Click(battle->FieldWidget("m_PauseMenuButton"));
  level::PauseMenuForm* pause = nullptr;
  ASSERT_TRUE(game.RunUntil([&pause] {
    pause = Form<level::PauseMenuForm>(UIFormId::UIPauseForm);
    return pause != nullptr;
  }));
  EXPECT_TRUE(Shown(*pause, "m_MusicOffButton"));
  EXPECT_FALSE(Shown(*pause, "m_MusicOnButton"));
  EXPECT_TRUE(Shown(*pause, "m_SoundOnButton")) << "only the music was switched";
  // The first game's value goes through the same formatter as the options label did, so both
  // screens must show the same text.
  EXPECT_EQ(TextOf(pause->FieldWidget("m_SensitivityText")), level::SettingsPanelForm::SensitivityText(chosen));
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
