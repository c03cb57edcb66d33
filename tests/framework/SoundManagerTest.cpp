/*
 * Checks SoundManager against an output that records calls instead of making sound. A play request
 * goes through a group, which contributes volume, mute state and a limited number of voices, and
 * reaches the output as a call whose parameters can be read back. The manager's own view is
 * queried by sound id and the output's by voice, so tests go from id to voice through GetSound.
 * That lookup needs a sound the manager still knows, so it comes before a stop or a finish.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioOutput.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

using engine::audio::AudioCallKind;
using engine::audio::RecordingAudioOutput;

class SoundManagerTest : public ::testing::Test {
 protected:
  // The output is declared before the manager, which is constructed with it and so is also
  // destroyed first. The groups "Music", "Sound" and "UISound" used below come from
  // AddDefaultGroups.
  SoundManagerTest() : sounds(output) { sounds.AddDefaultGroups(); }
  RecordingAudioOutput output;
  SoundManager sounds;
};

TEST_F(SoundManagerTest, RecordsThePlayAndStopParameters) {
  PlaySoundParams music;
  music.priority = 64;
  music.loop = true;
  music.volumeInSoundGroup = 0.8f;
  music.fadeInSeconds = 1.0f;
  // The 20 is the load priority and is separate from the 64 in the parameters, which is the one
  // passed to the output. No entity is bound, and the last argument is user data handed back
  // untouched.
  const auto id = sounds.PlaySound("Music/bgm_main.wav", "Music", 20, music, std::nullopt, 0.5f);
  ASSERT_TRUE(id.has_value());
  const PlayingSound* playing = sounds.GetSound(*id);
  ASSERT_NE(playing, nullptr);
  EXPECT_EQ(playing->loadPriority, 20);
  EXPECT_EQ(playing->params.priority, 64);
  // The cast needs the exact stored type: a double here would throw std::bad_any_cast.
  EXPECT_FLOAT_EQ(std::any_cast<float>(playing->userData), 0.5f);
  const auto plays = output.CallsOf(AudioCallKind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].assetPath, "Music/bgm_main.wav");
  EXPECT_TRUE(plays[0].params.loop);
  EXPECT_EQ(plays[0].params.priority, 64);
  EXPECT_FLOAT_EQ(plays[0].params.fadeInSeconds, 1.0f);
  // The group is at full volume and not muted, so the sound's own 0.8 arrives unchanged.
  EXPECT_FLOAT_EQ(plays[0].params.volume, 0.8f);

  PlaySoundParams shot;
  shot.pitch = 1.25f;
  shot.spatialBlend = 1.0f;
  const auto fire = sounds.PlaySound("Sound/fire_01.wav", "Sound", 30, shot, 42);
  ASSERT_TRUE(fire.has_value());
  EXPECT_EQ(sounds.GetSound(*fire)->bindEntity, 42);
  EXPECT_FLOAT_EQ(output.CallsOf(AudioCallKind::Play)[1].params.pitch, 1.25f);
  EXPECT_FLOAT_EQ(output.CallsOf(AudioCallKind::Play)[1].params.spatialBlend, 1.0f);

  EXPECT_TRUE(sounds.StopSound(*id, 1.0f));
  const auto stops = output.CallsOf(AudioCallKind::Stop);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].assetPath, "Music/bgm_main.wav");
  EXPECT_FLOAT_EQ(stops[0].fadeSeconds, 1.0f);
  // The sound is forgotten as soon as it is told to stop, even though the output was given a one
  // second fade. Its id is then unknown, so a second stop fails with an error.
  EXPECT_FALSE(sounds.IsPlaying(*id));

  test::LogCapture log;
  EXPECT_FALSE(sounds.StopSound(*id));
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(SoundManagerTest, GroupMuteAppliesToPlayingAndLaterSounds) {
  PlaySoundParams half;
  half.volumeInSoundGroup = 0.5f;
  const auto before = sounds.PlaySound("Music/a.wav", "Music", 20, half);
  sounds.SetGroupMute("Music", true);
  EXPECT_TRUE(sounds.IsGroupMuted("Music"));
  // Muting reaches a voice that is already playing by setting its volume to 0; the sound goes on
  // and the manager keeps its id.
  EXPECT_FLOAT_EQ(output.VolumeOf(sounds.GetSound(*before)->voice), 0.0f);
  const auto after = sounds.PlaySound("Music/b.wav", "Music", 20, half);
  // A sound started in a muted group does play, but silently from its first moment, so it can be
  // heard once the mute is lifted.
  EXPECT_FLOAT_EQ(output.CallsOf(AudioCallKind::Play).back().params.volume, 0.0f);
  // Other groups are untouched.
  const auto ui = sounds.PlaySound("UISound/ui_button.wav", "UISound", 30);
  EXPECT_FLOAT_EQ(output.VolumeOf(sounds.GetSound(*ui)->voice), 1.0f);

  sounds.SetGroupMute("Music", false);
  // The sound's own volume of 0.5 is kept apart from the mute, so lifting the mute restores it.
  EXPECT_FLOAT_EQ(output.VolumeOf(sounds.GetSound(*before)->voice), 0.5f);
  EXPECT_FLOAT_EQ(output.VolumeOf(sounds.GetSound(*after)->voice), 0.5f);
  sounds.SetGroupVolume("Music", 0.5f);
  // Group volume and sound volume multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(output.VolumeOf(sounds.GetSound(*after)->voice), 0.25f);

  test::LogCapture log;
  sounds.SetGroupMute("Nope", true);
  EXPECT_FALSE(sounds.IsGroupMuted("Nope"));
  EXPECT_FALSE(sounds.PlaySound("x.wav", "Nope").has_value());
  // One error from each of the three calls that name the unknown group. HasSoundGroup is asked
  // after this count.
  EXPECT_EQ(log.ErrorCount(), 3);
  EXPECT_TRUE(sounds.HasSoundGroup("UISound"));
  EXPECT_FALSE(sounds.HasSoundGroup(""));
}

TEST_F(SoundManagerTest, PauseResumeAndStopAllInAGroup) {
  const auto a = sounds.PlaySound("Sound/wind.wav", "Sound");
  const auto b = sounds.PlaySound("Sound/Run.wav", "Sound");
  const auto m = sounds.PlaySound("Music/bgm.wav", "Music");
  sounds.PauseSound(*a, 0.25f);
  sounds.PauseSound(*a);  // already paused: no second call
  EXPECT_TRUE(output.IsPaused(sounds.GetSound(*a)->voice));
  sounds.ResumeSound(*a, 0.5f);
  EXPECT_FALSE(output.IsPaused(sounds.GetSound(*a)->voice));
  // Counts calls at the output, which shows that the repeated pause was dropped by the manager.
  EXPECT_EQ(output.CallsOf(AudioCallKind::Pause).size(), 1u);
  EXPECT_FLOAT_EQ(output.CallsOf(AudioCallKind::Resume)[0].fadeSeconds, 0.5f);

  sounds.StopAllSoundsInGroup("Sound", 0.2f);
  EXPECT_FALSE(sounds.IsPlaying(*a));
  EXPECT_FALSE(sounds.IsPlaying(*b));
  EXPECT_TRUE(sounds.IsPlaying(*m));
  // Works across groups, so the music left over from the group stop goes as well.
  sounds.StopAllLoadedSounds();
  EXPECT_EQ(sounds.PlayingCount(), 0);
}

TEST_F(SoundManagerTest, FinishedSoundsAreForgottenAndAFullGroupReplacesByPriority) {
  const auto once = sounds.PlaySound("UISound/tab.wav", "UISound");
  output.Finish(sounds.GetSound(*once)->voice);
  // The output ending a voice does not by itself tell the manager. The id is dropped when Update
  // next looks at the voices.
  sounds.Update();
  EXPECT_FALSE(sounds.IsPlaying(*once));

  // Music has two voices: a cross-fade fits, a third track takes the weakest (oldest) voice.
  PlaySoundParams p64;
  p64.priority = 64;
  // The three tracks have equal priority, so age decides and "one" gives up its voice to "three".
  const auto first = sounds.PlaySound("Music/one.wav", "Music", 20, p64);
  const auto second = sounds.PlaySound("Music/two.wav", "Music", 20, p64);
  const auto third = sounds.PlaySound("Music/three.wav", "Music", 20, p64);
  ASSERT_TRUE(first && second && third);
  EXPECT_FALSE(sounds.IsPlaying(*first));
  EXPECT_TRUE(sounds.IsPlaying(*second));
  test::LogCapture log;
  PlaySoundParams low;
  // A larger number is more important: 1 cannot push out a voice at 64, so the request gives no id
  // and the playing tracks stay.
  low.priority = 1;
  EXPECT_FALSE(sounds.PlaySound("Music/quiet.wav", "Music", 20, low).has_value());
  EXPECT_EQ(log.ErrorCount(), 0) << "a sound outranked in a full group is mixing, not a fault";

  // A bound entity that is already gone plays unattached; a missing clip gives none.
  sounds.SetEntityAliveCheck([](int id) { return id == 7; });
  EXPECT_EQ(sounds.GetSound(*sounds.PlaySound("Sound/a.wav", "Sound", 30, {}, 7))->bindEntity, 7);
  EXPECT_FALSE(sounds.GetSound(*sounds.PlaySound("Sound/a.wav", "Sound", 30, {}, 8))->bindEntity.has_value());
  output.SetMissing("Sound/none.wav");
  EXPECT_FALSE(sounds.PlaySound("Sound/none.wav", "Sound").has_value());
}

}  // namespace
}  // namespace sniper::framework
