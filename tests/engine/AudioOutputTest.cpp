/*
 * Checks sound playback from the mixer's arithmetic up to a real SDL device. The mixer tests feed
 * constant or stepped clips at 100 samples a second into AudioMixer, so an expected output value
 * can be worked out by hand from volume, fade and position. The output tests then go through the
 * play, pause, resume, stop cycle on a recording output and on SDL's dummy driver, with small WAV
 * files written into a temporary directory. A voice id of 0 means a refused play throughout, and
 * refusals are counted through LogCapture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine::audio {
namespace {

// A clip of one repeated value makes the mixed output equal to that value times the voice's gain,
// so fades and volumes can be read straight from the samples.
std::shared_ptr<AudioClip> Constant(int rate, int length, float value) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  clip->samples.assign(static_cast<size_t>(length), value);
  return clip;
}

// Each call moves the mixer on by the given number of frames, so successive calls hear one
// continuous stream and out[0] of a later call follows the last frame of the one before.
std::vector<float> MixMono(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames));
  mixer.Mix(out.data(), frames, 1);
  return out;
}

TEST(AudioMixerTest, FadesInAndOutOverTheGivenTime) {
  AudioMixer mixer(100);
  VoiceParams params;
  params.volume = 0.5f;
  params.loop = true;
  params.fadeInSeconds = 0.1f;  // 10 output samples
  const VoiceId voice = mixer.Start(Constant(100, 50, 1.0f), params);
  ASSERT_NE(voice, 0u);
  auto out = MixMono(mixer, 12);
  // The gain steps before a sample is written: frame 0 already has 1/10 of 0.5, which is 0.05,
  // frame 4 has 5/10 and frame 9 the full volume.
  EXPECT_NEAR(out[0], 0.05f, 1e-5f);
  EXPECT_NEAR(out[4], 0.25f, 1e-5f);
  EXPECT_NEAR(out[9], 0.5f, 1e-5f);
  EXPECT_NEAR(out[11], 0.5f, 1e-5f);

  // 0.05 seconds is 5 samples, so the gain falls by 0.1 a frame from 0.5: the first frame gives
  // 0.4 and the fifth gives 0. The voice ends inside this mix, which is why IsPlaying is asked
  // after it.
  mixer.Stop(voice, 0.05f);
  out = MixMono(mixer, 10);
  EXPECT_NEAR(out[0], 0.4f, 1e-5f);
  EXPECT_NEAR(out[4], 0.0f, 1e-5f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_EQ(out[9], 0.0f);
}

TEST(AudioMixerTest, MixesVoicesAndEndsClipsThatDoNotLoop) {
  AudioMixer mixer(100);
  VoiceParams once;
  once.volume = 0.25f;
  const VoiceId a = mixer.Start(Constant(100, 4, 1.0f), once);
  VoiceParams fast = once;
  fast.pitch = 2.0f;  // plays 8 samples in 4 frames
  // Both voices last four frames, 4 samples at pitch 1 and 8 at pitch 2. Together they give 0.25 +
  // 0.25 = 0.5 in frames 0 to 3 and silence from frame 4.
  const VoiceId b = mixer.Start(Constant(100, 8, 1.0f), fast);
  auto out = MixMono(mixer, 6);
  EXPECT_NEAR(out[0], 0.5f, 1e-5f);
  EXPECT_NEAR(out[3], 0.5f, 1e-5f);
  EXPECT_EQ(out[4], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_FALSE(mixer.IsPlaying(b));

  VoiceParams loud;
  loud.volume = 1.0f;
  mixer.Start(Constant(100, 10, 0.8f), loud);
  // Two voices of 0.8 add up to 1.6, which has to come out as exactly 1.0.
  mixer.Start(Constant(100, 10, 0.8f), loud);
  out = MixMono(mixer, 2);
  EXPECT_EQ(out[0], 1.0f);  // clipped
}

TEST(AudioMixerTest, PauseHoldsThePositionAndResumeContinues) {
  AudioMixer mixer(100);
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = 100;
  clip->samples = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  const VoiceId v = mixer.Start(clip, VoiceParams{});
  // Takes 0.1 and 0.2 from the clip. The three silent frames during the pause must not use up
  // samples, so the first value after the resume is 0.3.
  MixMono(mixer, 2);
  mixer.Pause(v, 0.0f);
  auto out = MixMono(mixer, 3);
  EXPECT_EQ(out[0], 0.0f);
  // A paused voice still counts as playing; only a stop or the end of the clip finishes it.
  EXPECT_TRUE(mixer.IsPlaying(v));
  mixer.Resume(v, 0.0f);
  out = MixMono(mixer, 2);
  EXPECT_NEAR(out[0], 0.3f, 1e-6f);
  EXPECT_NEAR(out[1], 0.4f, 1e-6f);
}

TEST(AudioOutputTest, RecordingOutputRecordsEveryCall) {
  RecordingAudioOutput output;
  VoiceParams params;
  params.loop = true;
  params.fadeInSeconds = 1.0f;
  const VoiceId v = output.Play("Music/bgm_main.wav", params);
  output.SetVolume(v, 0.0f);
  output.Pause(v, 0.5f);
  output.Resume(v, 0.25f);
  output.Stop(v, 1.0f);
  ASSERT_EQ(output.Calls().size(), 5u);
  EXPECT_EQ(output.Calls()[0].kind, AudioCallKind::Play);
  EXPECT_TRUE(output.Calls()[0].params.loop);
  EXPECT_EQ(output.Calls()[1].volume, 0.0f);
  EXPECT_EQ(output.Calls()[2].fadeSeconds, 0.5f);
  EXPECT_EQ(output.Calls()[4].kind, AudioCallKind::Stop);
  // Stop is given just the voice id, so the output has to remember which asset the voice was
  // started with to record its path.
  EXPECT_EQ(output.Calls()[4].assetPath, "Music/bgm_main.wav");
  EXPECT_FALSE(output.IsPlaying(v));

  test::LogCapture log;
  output.SetMissing("gone.wav");
  EXPECT_EQ(output.Play("gone.wav", {}), 0u);
  EXPECT_EQ(log.ErrorCount(), 1);
}

// Writes a mono 16-bit PCM file with a 44-byte header. The size after RIFF counts everything
// behind that field, hence 36 plus the sample bytes: four samples make 8 bytes and a size of 44.
// Numbers go out in the host's byte order, which matches the format on little-endian machines.
void WriteWav(const std::filesystem::path& path, int rate, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST(AudioOutputTest, ClipLoaderReadsWavAndExplainsFailures) {
  test::TempDir dir;
  WriteWav(dir.Path() / "tone.wav", 8000, {0, 16384, -16384, 32767});
  std::string error;
  auto clip = AudioClip::LoadFile((dir.Path() / "tone.wav").string(), error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sampleRate, 8000);
  ASSERT_EQ(clip->samples.size(), 4u);
  // 16384 is half of the 16-bit range. The tolerance accepts a loader that divides by 32767 as
  // well as one that divides by 32768.
  EXPECT_NEAR(clip->samples[1], 0.5f, 1e-3f);
  EXPECT_NEAR(clip->samples[2], -0.5f, 1e-3f);
  EXPECT_FALSE(AudioClip::LoadFile((dir.Path() / "none.wav").string(), error));
  EXPECT_EQ(error, "no such file");
  // The unnamed stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before the loader opens it.
  std::ofstream(dir.Path() / "junk.wav") << "not a wave";
  EXPECT_FALSE(AudioClip::LoadFile((dir.Path() / "junk.wav").string(), error));
}

// Headless, the game still reads each sound's file once, so a missing or broken one is one error
// line and silence rather than nothing at all.
TEST(AudioOutputTest, RecordingOutputWithAFileCheckRefusesMissingAndBrokenFilesOnce) {
  test::TempDir dir;
  WriteWav(dir.Path() / "good.wav", 8000, {0, 100});
  std::ofstream(dir.Path() / "broken.wav") << "RIFF not really";
  RecordingAudioOutput output;
  // The resolver holds dir by reference, so dir is declared before output and outlives it.
  output.SetFileCheck([&dir](const std::string& assetPath) { return (dir.Path() / assetPath).string(); });
  test::LogCapture log;
  EXPECT_NE(output.Play("good.wav", {}), 0u);
  EXPECT_EQ(log.ErrorCount(), 0);
  for (const char* asset : {"broken.wav", "missing.wav"}) {
    SCOPED_TRACE(asset);
    log.Clear();
    // Played twice on purpose: both calls are refused, but the log, cleared for each asset, may
    // hold just one error afterwards.
    EXPECT_EQ(output.Play(asset, {}), 0u);
    EXPECT_EQ(output.Play(asset, {}), 0u);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.CountContaining(engine::log::Level::Error, asset), 1);
  }
  EXPECT_EQ(output.CallsOf(AudioCallKind::Play).size(), 1u) << "only the good file played";
}

TEST(AudioOutputTest, SdlOutputPlaysThroughTheDummyDriver) {
  // Has to come before Open, because SDL picks its audio driver when the audio subsystem starts.
  // The last argument replaces a value already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempDir dir;
  WriteWav(dir.Path() / "click.wav", 8000, std::vector<std::int16_t>(8000, 1000));
  auto output = SdlAudioOutput::Open([&dir](const std::string& assetPath) { return (dir.Path() / assetPath).string(); });
  ASSERT_NE(output, nullptr);
  EXPECT_STREQ(output->DriverName(), "dummy");
  VoiceParams params;
  // The clip lasts one second; looping keeps the IsPlaying check from depending on how fast the
  // device consumes it.
  params.loop = true;
  const VoiceId v = output->Play("click.wav", params);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(output->IsPlaying(v));
  output->Pause(v, 0.0f);
  output->Resume(v, 0.0f);
  output->SetVolume(v, 0.5f);
  output->Stop(v, 0.0f);
  EXPECT_FALSE(output->IsPlaying(v));

  test::LogCapture log;
  EXPECT_EQ(output->Play("missing.wav", {}), 0u);
  EXPECT_EQ(output->Play("missing.wav", {}), 0u);  // the failure is remembered, logged once
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::engine::audio

namespace sniper::engine::audio {
namespace {

TEST(AudioOutputTest, TheShippedSoundsLoadAndStaySmall) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::AssetsDir() / "sounds")) {
    if (entry.path().extension() != ".wav") {
      continue;
    }
    std::string error;
    auto clip = AudioClip::LoadFile(entry.path().string(), error);
    ASSERT_TRUE(clip) << entry.path() << ": " << error;
    // Files whose name starts with bgm_ may last 8 seconds, other sounds 1 second.
    const bool music = entry.path().stem().string().rfind("bgm_", 0) == 0;
    EXPECT_LE(clip->DurationSeconds(), music ? 8.0f : 1.0f) << entry.path();
    ++count;
  }
  // Without a minimum count, an empty folder would pass because the loop had nothing to check.
  EXPECT_GE(count, 40);
  const auto resolve = SdlAudioOutput::AssetsFolderResolver(test::AssetsDir().string());
  // The resolver keeps just the file's base name: the folders in the asset path are dropped and
  // the mp3 extension becomes wav.
  EXPECT_EQ(resolve("Assets/GameMain/Sounds/ui/ui_button.mp3"), (test::AssetsDir() / "sounds" / "ui_button.wav").string());
}

}  // namespace
}  // namespace sniper::engine::audio
