/*
 * Drives the pause screen through its widgets and checks what each one changes: the level state,
 * the mute groups, the stored settings and the aim sensitivity. A test begins a level, opens the
 * screen, clicks or moves a widget, then reads the result from the world and not only from the
 * form. The level state is checked right after a call, while effects on the controller, the player
 * and the timers are checked after the world has stepped. Closing the screen invalidates its form,
 * so tests fetch it again after each opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound/SoundHelper.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputAxes.h"
#include "engine/ui/Slider.h"
#include "framework/sound/SoundManager.h"
#include "level/bullets/HapticsPlayer.h"
#include "tests/level/LevelFormsFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::LevelState;
using framework::SoundManager;

class PauseMenuFormTest : public ::testing::Test {
 protected:
  bool Active(std::string_view field) const { return LevelFormsWorld::ActiveOf(m_World.Pause(), field); }
  bool Muted(const char* group) const { return m_World.world.m_Sound.IsGroupMuted(group); }
  // Returns nothing when the key was never stored, which keeps that case apart from a stored
  // false. The default given to GetBool is never used, because the key is known to exist by then.
  std::optional<bool> Stored(std::string_view key) const {
    if (!m_World.world.m_Settings.HasSetting(key)) {
      return std::nullopt;
    }
    return m_World.world.m_Settings.GetBool(key, false);
  }
  std::optional<bool> StoredMute(const char* group) const { return Stored(core::SoundHelper::MutedSettingKey(group)); }
  // Looked up on each call, because the slider belongs to the open form and goes away with it.
  engine::ui::Slider* Slider() const {
    return m_World.Pause()->FieldWidget("m_SensitivitySlider")->GetComponent<engine::ui::Slider>();
  }

  LevelFormsWorld m_World;
};

TEST_F(PauseMenuFormTest, OpeningPausesTheLevelAndResumeRestoresItWithTheCameraSensitivity) {
  // Opened before the level begins, so the zero errors at the end cover the whole pause and
  // resume.
  sniper::test::LogCapture log;
  m_World.BeginLevel();
  int timerRuns = 0;
  // Serves as a probe for game time: it may fire only after the resume.
  m_World.world.m_Timers.AddTimer(0.5f, [&timerRuns] { ++timerRuns; });
  PauseMenuForm* pause = m_World.OpenPause();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->GetLevelController(), m_World.run.controller);
  EXPECT_EQ(m_World.State(), LevelState::Pause);
  m_World.world.Step();
  EXPECT_TRUE(m_World.run.controller->IsPaused());
  EXPECT_TRUE(m_World.run.Player()->IsPaused());
  EXPECT_EQ(m_World.world.Camera()->tweenPauses, 1);

  // Far more steps than the 40 that let the timer fire after the resume, so a count of zero means
  // that game time really stood still.
  m_World.world.Steps(128);
  EXPECT_EQ(timerRuns, 0) << "game timers stand still while the pause screen is up";
  EXPECT_EQ(m_World.State(), LevelState::Pause);

  LevelFormsWorld::Click(pause, "m_ResumeButton");
  EXPECT_EQ(m_World.Pause(), nullptr);
  EXPECT_EQ(m_World.State(), LevelState::WaitingOpenScope) << "back where the pause began";
  EXPECT_EQ(m_World.world.Camera()->sensitivityLoads, 1);
  m_World.world.Steps(40);
  EXPECT_FALSE(m_World.run.controller->IsPaused());
  EXPECT_EQ(m_World.world.Camera()->tweenResumes, 1);
  EXPECT_EQ(timerRuns, 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PauseMenuFormTest, AFingerOnTheScreenFilesButtonsReachesThem) {
  m_World.BeginLevel();
  engine::input::InputAxes axes;
  // Feeds raw pointer events into the world's UI tree, so hit testing takes part here, unlike in
  // the tests that click a button by its field name.
  engine::input::EventSystem events{m_World.world.m_Tree, axes};
  std::int64_t frame = 0;
  const auto tap = [&](std::string_view field) {
    // UI world space is screen pixels.
    const glm::vec3 centre = m_World.Pause()->FieldWidget(field)->Rect().GetWorldPosition();
    const glm::vec2 point{centre.x, centre.y};
    // Press and release fall into different frames, and the loop runs one frame beyond them. The
    // first tap presses in frame 1, releases in frame 2 and ends after frame 3, so the next tap
    // begins with frame 4.
    events.Feed({frame + 1, engine::input::PointerPhase::Down, 0, point});
    events.Feed({frame + 2, engine::input::PointerPhase::Up, 0, point});
    for (int i = 0; i < 3; ++i) {
      events.Process(++frame);
      m_World.world.Step();
    }
  };
  ASSERT_NE(m_World.OpenPause(), nullptr);
  m_World.world.Steps(32);  // past the fade-in
  tap("m_MusicOnButton");
  EXPECT_TRUE(Muted(SoundManager::kMusicGroup));
  tap("m_ResumeButton");
  EXPECT_EQ(m_World.Pause(), nullptr);
  EXPECT_EQ(m_World.State(), LevelState::WaitingOpenScope);
}

TEST_F(PauseMenuFormTest, TheSwitchesShowTheStoredSettings) {
  // The first four values after the name are set before the screen opens; the last three are what
  // its buttons must then show.
  struct Case {
    const char* name;
    bool soundMuted;
    bool uiSoundMuted;
    bool musicMuted;
    std::optional<bool> vibration;
    bool soundShownOff;
    bool musicShownOff;
    bool vibrationShownOn;
  };
  // Sound shows as off only when both the world and the screen group are muted, so muting either
  // one alone still shows it on. A vibration setting that was never stored counts as on.
  const Case cases[] = {
      {"all on, vibration never stored", false, false, false, std::nullopt, false, false, true},
      {"world sounds muted, screen sounds not: sound shows on", true, false, false, true, false, false, true},
      {"screen sounds muted alone: sound shows on", false, true, false, true, false, false, true},
      {"both muted", true, true, false, false, true, false, false},
      {"music muted", false, false, true, true, false, true, true},
  };
  m_World.BeginLevel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_World.world.m_Sound.SetGroupMute(SoundManager::kSoundGroup, c.soundMuted);
    m_World.world.m_Sound.SetGroupMute(SoundManager::kUISoundGroup, c.uiSoundMuted);
    m_World.world.m_Sound.SetGroupMute(SoundManager::kMusicGroup, c.musicMuted);
    if (c.vibration) {
      m_World.world.m_Settings.SetBool(PauseMenuForm::kVibrationSettingKey, *c.vibration);
    } else {
      // The key has to be absent for the never-stored case; writing false instead would test a
      // different row.
      m_World.world.m_Settings.RemoveSetting(PauseMenuForm::kVibrationSettingKey);
    }
    ASSERT_NE(m_World.OpenPause(), nullptr);
    EXPECT_EQ(Active("m_SoundOffButton"), c.soundShownOff);
    EXPECT_EQ(Active("m_SoundOnButton"), !c.soundShownOff);
    EXPECT_EQ(Active("m_MusicOffButton"), c.musicShownOff);
    EXPECT_EQ(Active("m_MusicOnButton"), !c.musicShownOff);
    EXPECT_EQ(Active("m_VibrationOnButton"), c.vibrationShownOn);
    EXPECT_EQ(Active("m_VibrationOffButton"), !c.vibrationShownOn);
    // Resuming closes the form and returns to a playing state, so the next row gets a new screen
    // that reflects its own settings.
    LevelFormsWorld::Click(m_World.Pause(), "m_ResumeButton");
    m_World.world.Step();
  }
}

TEST_F(PauseMenuFormTest, EachSwitchStoresItsSettingsAppliesThemAndShowsTheOppositeButton) {
  m_World.BeginLevel();
  // World sounds muted, screen sounds not: the screen shows sound on, and muting mutes both.
  m_World.world.m_Sound.SetGroupMute(SoundManager::kSoundGroup, true);
  PauseMenuForm* pause = m_World.OpenPause();
  ASSERT_TRUE(Active("m_SoundOnButton"));

  // Each button shows the current state and clicking it switches to the opposite: the On button is
  // visible while sound is on, and pressing it mutes.
  LevelFormsWorld::Click(pause, "m_SoundOnButton");
  EXPECT_TRUE(Muted(SoundManager::kSoundGroup));
  EXPECT_TRUE(Muted(SoundManager::kUISoundGroup));
  // The helper returns an optional, so a key that was never written fails this check instead of
  // passing as a default.
  EXPECT_EQ(StoredMute(SoundManager::kSoundGroup), true);
  EXPECT_EQ(StoredMute(SoundManager::kUISoundGroup), true);
  EXPECT_TRUE(Active("m_SoundOffButton"));
  EXPECT_FALSE(Active("m_SoundOnButton"));

  LevelFormsWorld::Click(pause, "m_SoundOffButton");
  EXPECT_FALSE(Muted(SoundManager::kSoundGroup));
  EXPECT_FALSE(Muted(SoundManager::kUISoundGroup));
  EXPECT_EQ(StoredMute(SoundManager::kSoundGroup), false);
  EXPECT_EQ(StoredMute(SoundManager::kUISoundGroup), false);
  EXPECT_TRUE(Active("m_SoundOnButton"));

  LevelFormsWorld::Click(pause, "m_MusicOnButton");
  EXPECT_TRUE(Muted(SoundManager::kMusicGroup));
  EXPECT_EQ(StoredMute(SoundManager::kMusicGroup), true);
  EXPECT_TRUE(Active("m_MusicOffButton"));
  EXPECT_FALSE(Active("m_MusicOnButton"));
  EXPECT_FALSE(Muted(SoundManager::kSoundGroup)) << "the music switch leaves the sounds alone";
  LevelFormsWorld::Click(pause, "m_MusicOffButton");
  EXPECT_FALSE(Muted(SoundManager::kMusicGroup));
  EXPECT_EQ(StoredMute(SoundManager::kMusicGroup), false);

  int pulses = 0;
  // Stands in for the device and counts pulses. The lambda holds a reference to a local, so Reset
  // has to run before the test returns; keep fatal checks out of the lines between.
  HapticsPlayer::SetMediumPlayer([&pulses] { ++pulses; });
  LevelFormsWorld::Click(pause, "m_VibrationOnButton");
  EXPECT_EQ(Stored(PauseMenuForm::kVibrationSettingKey), false);
  EXPECT_TRUE(Active("m_VibrationOffButton"));
  EXPECT_FALSE(Active("m_VibrationOnButton"));
  HapticsPlayer::PlayMedium();
  EXPECT_EQ(pulses, 0) << "vibration off: no pulse";
  LevelFormsWorld::Click(pause, "m_VibrationOffButton");
  EXPECT_EQ(Stored(PauseMenuForm::kVibrationSettingKey), true);
  EXPECT_TRUE(Active("m_VibrationOnButton"));
  HapticsPlayer::PlayMedium();
  EXPECT_EQ(pulses, 1);
  HapticsPlayer::Reset();

  EXPECT_EQ(m_World.State(), LevelState::Pause) << "the switches do not resume the level";
  // The switches are saved with the settings file at once.
  framework::SettingManager reloaded;
  ASSERT_TRUE(reloaded.Load(m_World.world.m_DataDir.Path()));
  // The defaults are the opposite of the expected values, so a key missing from the file fails
  // here and cannot pass by luck.
  EXPECT_TRUE(reloaded.GetBool(PauseMenuForm::kVibrationSettingKey, false));
  EXPECT_FALSE(reloaded.GetBool(core::SoundHelper::MutedSettingKey(SoundManager::kMusicGroup), true));
}

TEST_F(PauseMenuFormTest, TheSensitivityShowsThreeDecimalsHalvesToEven) {
  struct Case {
    float value;
    const char* shown;
  };
  // 0.0625 and 0.1875 are exact in binary and lie halfway between two results. The first goes down
  // to 0.062 and the second up to 0.188, each to the even last digit. Trailing zeros are dropped,
  // so 1.0 shows as 1.
  const Case cases[] = {{0.5f, "0.5"}, {0.12345f, "0.123"}, {1.0f, "1"}, {0.0625f, "0.062"}, {0.1875f, "0.188"}};
  for (const Case& c : cases) {
    EXPECT_EQ(PauseMenuForm::SensitivityText(c.value), c.shown) << c.value;
  }
}

TEST_F(PauseMenuFormTest, ASliderMoveStoresTheValueAndTheNextOpeningShowsIt) {
  m_World.BeginLevel();
  PauseMenuForm* pause = m_World.OpenPause();
  EXPECT_EQ(LevelFormsWorld::TextOf(pause, "m_SensitivityText"), "0.5");
  EXPECT_FLOAT_EQ(Slider()->GetValue(), 0.5f);

  // Only the text is rounded: the player data and the saved store keep the full 0.12345.
  Slider()->SetValue(0.12345f);
  EXPECT_EQ(LevelFormsWorld::TextOf(pause, "m_SensitivityText"), "0.123");
  EXPECT_FLOAT_EQ(m_World.world.Players().GetAimSensitivity().PlayerSensitivity, 0.12345f);
  EXPECT_FLOAT_EQ(m_World.world.Prefs().GetStore().GetPlayerFloatOrHalf(), 0.12345f) << "kept with the progress";

  LevelFormsWorld::Click(pause, "m_ResumeButton");
  EXPECT_EQ(m_World.world.Camera()->sensitivityLoads, 1) << "the next drag uses the new value";
  m_World.world.Step();
  // The resume closed the earlier form, so the pointer must be replaced before it is used again.
  pause = m_World.OpenPause();
  EXPECT_EQ(LevelFormsWorld::TextOf(pause, "m_SensitivityText"), "0.123");
  EXPECT_FLOAT_EQ(Slider()->GetValue(), 0.12345f);
}

TEST_F(PauseMenuFormTest, ASavedSensitivityOutsideTheSliderRangeIsShownAndThenLimitedToIt) {
  m_World.BeginLevel();
  m_World.world.Players().SetAimSensitivity(0.02f);
  PauseMenuForm* pause = m_World.OpenPause();
  const float min = Slider()->GetMinValue();
  // Guards the premise of the test: if the slider's range ever reached down to 0.02, nothing would
  // be limited and the checks below would prove nothing.
  ASSERT_GT(min, 0.02f);
  EXPECT_FLOAT_EQ(Slider()->GetValue(), min);
  // Opening the screen also changes the player's own value. With 0.02 saved, the slider moves to
  // its minimum and that minimum replaces the saved one.
  EXPECT_FLOAT_EQ(m_World.world.Players().GetAimSensitivity().PlayerSensitivity, min);
  EXPECT_EQ(LevelFormsWorld::TextOf(pause, "m_SensitivityText"), PauseMenuForm::SensitivityText(min));
}

TEST_F(PauseMenuFormTest, QuitWhilePausedExitsWithoutResumingAndKeepsTheProgress) {
  m_World.BeginLevel();
  data::PlayerDataCenter& store = m_World.world.Prefs().GetStore();
  // Level and coins are read before the screen opens, to be compared after the quit.
  const std::int32_t savedLevel = m_World.world.Levels().GetCurrentLevelId();
  const double coins = store.GetCoinsOrZero();
  PauseMenuForm* pause = m_World.OpenPause();
  m_World.world.Step();
  // Forgets the states passed through so far, so the list below holds only what the quit causes.
  m_World.states.clear();

  LevelFormsWorld::Click(pause, "m_QuitLevelButton");
  EXPECT_EQ(m_World.Pause(), nullptr);
  m_World.world.Step();
  EXPECT_EQ(m_World.states, std::vector<LevelState>{LevelState::Exit}) << "never through Normal";
  EXPECT_FALSE(m_World.world.Levels().IsLevelRunning());
  EXPECT_EQ(m_World.world.Levels().GetCurrentLevelId(), savedLevel) << "a quit does not pass the level";
  EXPECT_EQ(store.GetCoinsOrZero(), coins);
  EXPECT_TRUE(m_World.finishes.empty()) << "a quit is not a result";
}

TEST_F(PauseMenuFormTest, RestartFromThePauseReplaysTheLevel) {
  m_World.BeginLevel();
  // Uses up one bullet, so the full count of 5 at the end can only come from a refill.
  m_World.world.Levels().ConsumeBullet();
  PauseMenuForm* pause = m_World.OpenPause();
  m_World.world.Step();
  m_World.states.clear();
  LevelFormsWorld::Click(pause, "m_RestartButton");
  EXPECT_EQ(m_World.Pause(), nullptr);
  m_World.world.Step();
  // The order matters: the level goes through Loading before ReStart, and no resumed playing state
  // appears in between.
  EXPECT_EQ(m_World.states, (std::vector<LevelState>{LevelState::Loading, LevelState::ReStart}));
  EXPECT_EQ(m_World.world.Levels().GetBulletCount(), 5) << "a full magazine again";
  EXPECT_EQ(m_World.world.Levels().GetRunningLevelId(), LevelFormsWorld::kLevel);
  // The level phase leaves this controller for a fresh one.
  m_World.run.End();
}

TEST_F(PauseMenuFormTest, OutsideThePlayingStatesTheScreenOpensWithoutPausingAndResumeChangesNothing) {
  m_World.BeginLevel();
  m_World.run.Shoot();
  m_World.world.Session()->KilledTotal = 0;
  ASSERT_TRUE(m_World.world.Levels().RequestFail());
  m_World.world.Step();
  ASSERT_EQ(m_World.State(), LevelState::Gameover);
  // Opened after the level has failed, so only errors from the pause screen are counted. The count
  // is cumulative: 1 after the refused pause, 2 after the refused resume.
  sniper::test::LogCapture log;
  PauseMenuForm* pause = m_World.OpenPause();
  ASSERT_NE(pause, nullptr) << "the screen opens all the same";
  EXPECT_EQ(m_World.State(), LevelState::Gameover);
  EXPECT_EQ(log.ErrorCount(), 1) << "the refused pause";
  LevelFormsWorld::Click(pause, "m_ResumeButton");
  EXPECT_EQ(m_World.State(), LevelState::Gameover);
  EXPECT_EQ(log.ErrorCount(), 2) << "the refused resume";
  // The form closes even though the level refused to resume, so the player is not stuck on it.
  EXPECT_EQ(m_World.Pause(), nullptr);
}

}  // namespace
}  // namespace sniper::level::test
