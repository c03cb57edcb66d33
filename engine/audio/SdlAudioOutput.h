#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace sniper::engine::audio {

// Plays through an SDL audio device: WAV (and Ogg Vorbis) clips, decoded once and kept, mixed by
// AudioMixer on SDL's audio thread. Open returns null when no device can be opened, so the caller
// keeps the recording output (set SDL_AUDIODRIVER=dummy where there is no sound card).
class SdlAudioOutput : public AudioOutput {
 public:
  // Turns an asset path into a file to read.
  using PathResolver = std::function<std::string(const std::string& assetPath)>;

  static std::unique_ptr<SdlAudioOutput> Open(PathResolver resolver, int sampleRate = 22050);
  // The game's layout: any asset path of a sound plays <assetsDir>/sounds/<file stem>.wav (or .ogg).
  static PathResolver AssetsFolderResolver(std::string assetsDir);
  ~SdlAudioOutput() override;

  VoiceId Play(const std::string& assetPath, const VoiceParams& params) override;
  void Stop(VoiceId voice, float fadeOutSeconds) override;
  void Pause(VoiceId voice, float fadeOutSeconds) override;
  void Resume(VoiceId voice, float fadeInSeconds) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

  int SampleRate() const;
  const char* DriverName() const;

 private:
  struct Impl;
  explicit SdlAudioOutput(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_Impl;
};

}  // namespace sniper::engine::audio
