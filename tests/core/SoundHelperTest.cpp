/*
 * Plays music, world sounds and UI sounds through SoundHelper and checks the outcome at two
 * levels: the entry that SoundManager keeps and the calls that reach the recording audio output.
 * SetUp fills the three in-memory tables, and some ids are left out so that tests can ask for a
 * missing row. SoundHelper remembers the current music, the catalog and the switch in static
 * state, which ScreenFixture resets around each test. Mutes go through the settings that the
 * fixture registered in GameManager and are saved to its data folder.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>

#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

using engine::audio::AudioCallKind;
using framework::SoundManager;

class SoundHelperTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The row volumes all differ from 1.0, so a check can tell a value taken from the table from a
    // default.
    m_SoundRows.music[MusicId::bgm_main] = {"music/bgm_main.wav", 0.6f};
    m_SoundRows.music[MusicId::bgm_shop] = {"music/bgm_shop.wav", 0.7f};
    m_SoundRows.sounds[SoundId::fire_01] = {"sounds/fire_01.wav", 128, false, 0.9f, 0.0f, 500.0f};
    m_SoundRows.sounds[SoundId::wind] = {"sounds/wind.wav", 100, true, 0.5f, 1.0f, 300.0f};
    m_SoundRows.uiSounds[UISoundId::tab] = {"sounds/ui/tab.wav", 120, 0.4f};
    // SoundHelper keeps this pointer in static state. The switch is a fixture member and so stays
    // alive until after TearDown has reset the helper.
    SoundHelper::SetSoundSwitch(&m_Switch);
  }
  FakeSoundSwitch m_Switch;
};

TEST_F(SoundHelperTest, PlayMusicCrossFadesFromTheOldTrack) {
  const auto first = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main);
  ASSERT_TRUE(first.has_value());
  const auto second = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_shop);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(SoundHelper::CurrentMusic(), second);

  const auto& calls = m_Audio.Calls();
  // Three calls are expected in this order: play the first track, stop it with a one-second fade,
  // play the second with a one-second fade-in. The two fades overlap, which makes the cross-fade.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].kind, AudioCallKind::Stop);
  EXPECT_EQ(calls[1].assetPath, "music/bgm_main.wav");
  EXPECT_FLOAT_EQ(calls[1].fadeSeconds, 1.0f);
  EXPECT_EQ(calls[2].kind, AudioCallKind::Play);
  EXPECT_EQ(calls[2].assetPath, "music/bgm_shop.wav");
  EXPECT_EQ(calls[2].params.priority, 64);
  EXPECT_TRUE(calls[2].params.loop);
  EXPECT_FLOAT_EQ(calls[2].params.fadeInSeconds, 1.0f);
  EXPECT_FLOAT_EQ(calls[2].params.spatialBlend, 0.0f);
  EXPECT_FLOAT_EQ(calls[2].params.volume, 0.7f);
  const framework::PlayingSound* playing = m_Sound.GetSound(*second);
  ASSERT_NE(playing, nullptr);
  // Music is loaded with priority 20, while world and UI sounds use 30. This is separate from the
  // playback priority of 64 checked above.
  EXPECT_EQ(playing->loadPriority, 20);
  EXPECT_EQ(playing->groupName, SoundManager::kMusicGroup);
  // The manager stops counting the old track as playing at once, although its voice is still
  // fading out.
  EXPECT_FALSE(m_Sound.IsPlaying(*first));

  // The same id again restarts it.
  const auto again = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_shop);
  ASSERT_TRUE(again.has_value());
  EXPECT_NE(*again, *second);
}

TEST_F(SoundHelperTest, MusicVolumeOverrideAndMissingRow) {
  const auto loud = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main, std::any(0.5f));
  ASSERT_TRUE(loud.has_value());
  EXPECT_FLOAT_EQ(m_Sound.GetSound(*loud)->params.volumeInSoundGroup, 0.5f);
  // The literal 0.5 is a double, so the std::any does not hold a float and the row's 0.6 stays in
  // force. Callers have to write 0.5f to override the volume.
  const auto notAFloat = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main, std::any(0.5));
  EXPECT_FLOAT_EQ(m_Sound.GetSound(*notAFloat)->params.volumeInSoundGroup, 0.6f) << "only a float overrides";

  sniper::test::LogCapture log;
  // The old track is stopped even though the new id has no row, so a failed PlayMusic leaves
  // silence and no current music. StopMusic then has nothing to do and must not log an error.
  EXPECT_FALSE(SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_sniper_high).has_value());
  EXPECT_FALSE(SoundHelper::CurrentMusic().has_value());
  EXPECT_FALSE(m_Sound.IsPlaying(*notAFloat)) << "the old track was stopped";
  SoundHelper::StopMusic(&m_Sound);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SoundHelperTest, StopMusicFadesOverOneSecondAndForgetsAnEndedTrackQuietly) {
  const auto music = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main);
  SoundHelper::StopMusic(&m_Sound);
  const auto stops = m_Audio.CallsOf(AudioCallKind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_FLOAT_EQ(stops[0].fadeSeconds, 1.0f);
  EXPECT_FALSE(SoundHelper::CurrentMusic().has_value());

  const auto ended = SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main);
  // Finishing the voice is not enough: SoundManager notices it in Update, which the fixture's Step
  // does not call. SoundHelper still remembers the ended id at that point, and StopMusic has to
  // drop it without an error.
  m_Audio.Finish(m_Sound.GetSound(*ended)->voice);
  m_Sound.Update();
  sniper::test::LogCapture log;
  SoundHelper::StopMusic(&m_Sound);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_FALSE(SoundHelper::CurrentMusic().has_value());
  (void)music;
}

TEST_F(SoundHelperTest, WorldAndScreenSoundsTakeTheirRowsParameters) {
  // Entity 7 is the one that counts as alive, which gives the test a valid entity and, with 8, a
  // missing one.
  m_Sound.SetEntityAliveCheck([](int entityId) { return entityId == 7; });
  const auto wind = SoundHelper::PlaySoundOnEntity(&m_Sound, SoundId::wind, 7);
  ASSERT_TRUE(wind.has_value());
  const framework::PlayingSound* s = m_Sound.GetSound(*wind);
  EXPECT_EQ(s->assetPath, "sounds/wind.wav");
  EXPECT_EQ(s->groupName, SoundManager::kSoundGroup);
  EXPECT_EQ(s->loadPriority, 30);
  // Priority 100, loop, volume 0.5 and spatial blend 1.0 come straight from the wind row. The
  // pitch is not in the row and stays at 1.0 unless PlaySoundWithPitch sets it.
  EXPECT_EQ(s->params.priority, 100);
  EXPECT_TRUE(s->params.loop);
  EXPECT_FLOAT_EQ(s->params.volumeInSoundGroup, 0.5f);
  EXPECT_FLOAT_EQ(s->params.spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(s->params.pitch, 1.0f);
  EXPECT_EQ(s->bindEntity, 7);

  // Entity 8 fails the alive check. The sound is played all the same, but without a binding, so a
  // caller cannot take a returned id as proof that the sound follows its entity.
  const auto gone = SoundHelper::PlaySoundWithPitch(&m_Sound, SoundId::fire_01, 1.25f, 8);
  ASSERT_TRUE(gone.has_value());
  EXPECT_FALSE(m_Sound.GetSound(*gone)->bindEntity.has_value()) << "a gone entity plays unattached";
  EXPECT_FLOAT_EQ(m_Sound.GetSound(*gone)->params.pitch, 1.25f);
  EXPECT_TRUE(SoundHelper::PlaySound(&m_Sound, SoundId::fire_01).has_value());

  const auto tab = SoundHelper::PlayUiSound(&m_Sound, UISoundId::tab);
  ASSERT_TRUE(tab.has_value());
  const framework::PlayingSound* ui = m_Sound.GetSound(*tab);
  EXPECT_EQ(ui->groupName, SoundManager::kUISoundGroup);
  EXPECT_EQ(ui->loadPriority, 30);
  EXPECT_EQ(ui->params.priority, 120);
  EXPECT_FALSE(ui->params.loop);
  EXPECT_FLOAT_EQ(ui->params.spatialBlend, 0.0f);
  EXPECT_FLOAT_EQ(ui->params.volumeInSoundGroup, 0.4f);
}

TEST_F(SoundHelperTest, IdZeroAndIdsWithoutARowPlayNothingSilently) {
  sniper::test::LogCapture log;
  EXPECT_FALSE(SoundHelper::PlaySoundOnEntity(&m_Sound, SoundId::None).has_value());
  // headshot and start are valid ids without a row in SetUp. They behave like None: no id comes
  // back, nothing reaches the audio output and nothing is logged.
  EXPECT_FALSE(SoundHelper::PlaySoundOnEntity(&m_Sound, SoundId::headshot).has_value());
  EXPECT_FALSE(SoundHelper::PlayUiSound(&m_Sound, UISoundId::None).has_value());
  EXPECT_FALSE(SoundHelper::PlayUiSound(&m_Sound, UISoundId::start).has_value());
  EXPECT_TRUE(m_Audio.Calls().empty());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SoundHelperTest, ServerSwitchMutesWorldSoundsOnly) {
  m_Switch.disabled = true;
  // Both ways of playing a world sound have to ask the switch. UI sounds and music go through with
  // the same switch set.
  EXPECT_FALSE(SoundHelper::PlaySoundOnEntity(&m_Sound, SoundId::fire_01).has_value());
  EXPECT_FALSE(SoundHelper::PlaySoundWithPitch(&m_Sound, SoundId::fire_01, 2.0f).has_value());
  EXPECT_TRUE(SoundHelper::PlayUiSound(&m_Sound, UISoundId::tab).has_value());
  EXPECT_TRUE(SoundHelper::PlayMusic(&m_Sound, MusicId::bgm_main).has_value());
  std::set<std::string> played;
  for (const auto& call : m_Audio.CallsOf(AudioCallKind::Play)) {
    played.insert(call.assetPath);
  }
  EXPECT_EQ(played, (std::set<std::string>{"sounds/ui/tab.wav", "music/bgm_main.wav"}));
}

TEST_F(SoundHelperTest, GroupMuteIsStoredAndARestartMutesTheMusicAgain) {
  SoundHelper::SetGroupMute(&m_Sound, SoundManager::kMusicGroup, true);
  EXPECT_TRUE(SoundHelper::IsGroupMuted(&m_Sound, SoundManager::kMusicGroup));
  // The key is "Setting." + group name + "Muted", and the value is written to the settings
  // registered in GameManager.
  EXPECT_TRUE(m_Settings.GetBool("Setting.MusicMuted"));
  {
    // A second manager reads the same folder while the first still exists, so the value must
    // already be on disk. The key of the sound group is missing because its mute was never set.
    framework::SettingManager saved;
    ASSERT_TRUE(saved.Load(m_DataDir.Path()));
    EXPECT_TRUE(saved.GetBool("Setting.MusicMuted")) << "saved at once";
    EXPECT_FALSE(saved.HasSetting("Setting.SoundMuted"));
  }

  // A new run over the same data folder.
  SoundHelper::Reset();
  // Reset also dropped the catalog, so it has to be set again or the play below would fail.
  SoundHelper::SetSoundCatalog(&m_SoundRows);
  framework::SettingManager settings;
  ASSERT_TRUE(settings.Load(m_DataDir.Path()));
  engine::audio::RecordingAudioOutput audio;
  SoundManager sound(audio);
  sound.AddDefaultGroups();
  // Stored mutes are not picked up by creating the groups; this call carries them from the
  // settings to the new SoundManager.
  SoundHelper::ApplyStoredMutes(&sound, &settings);
  EXPECT_TRUE(SoundHelper::IsGroupMuted(&sound, SoundManager::kMusicGroup));
  EXPECT_FALSE(SoundHelper::IsGroupMuted(&sound, SoundManager::kSoundGroup));
  EXPECT_FALSE(SoundHelper::IsGroupMuted(&sound, SoundManager::kUISoundGroup));
  ASSERT_TRUE(SoundHelper::PlayMusic(&sound, MusicId::bgm_main).has_value());
  // Muted music still starts and gets an id, but it reaches the output at volume 0.
  EXPECT_FLOAT_EQ(audio.CallsOf(AudioCallKind::Play).at(0).params.volume, 0.0f);

  SoundHelper::SetGroupMute(&m_Sound, SoundManager::kMusicGroup, false);
  // The default of true would be returned if the key were gone, so false shows that unmuting
  // stores a value and does not delete the entry.
  EXPECT_FALSE(m_Settings.GetBool("Setting.MusicMuted", true));
  EXPECT_EQ(SoundHelper::MutedSettingKey("UISound"), "Setting.UISoundMuted");
}

TEST_F(SoundHelperTest, EmptyOrUnknownGroupsReadMutedAndAreIgnored) {
  sniper::test::LogCapture log;
  EXPECT_TRUE(SoundHelper::IsGroupMuted(&m_Sound, ""));
  EXPECT_TRUE(SoundHelper::IsGroupMuted(&m_Sound, "Voices"));
  SoundHelper::SetGroupMute(&m_Sound, "", true);
  SoundHelper::SetGroupMute(&m_Sound, "Voices", true);
  // With no setting stored, a mistyped group name leaves no stray key behind.
  EXPECT_EQ(m_Settings.Count(), 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SoundHelperTest, NoCatalogLogsOneErrorPerPlay) {
  SoundHelper::SetSoundCatalog(nullptr);
  sniper::test::LogCapture log;
  EXPECT_FALSE(SoundHelper::PlayUiSound(&m_Sound, UISoundId::tab).has_value());
  // A missing catalog is an error, unlike a missing row, which stays silent.
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::core::test
