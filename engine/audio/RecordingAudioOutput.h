#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace sniper::engine::audio {

enum class AudioCallKind : std::uint8_t { Play = 0, Stop = 1, Pause = 2, Resume = 3, SetVolume = 4 };
const char* ToString(AudioCallKind kind);

struct AudioCall {
  AudioCallKind kind = AudioCallKind::Play;
  VoiceId voice = 0;
  std::string assetPath;  // of the voice
  VoiceParams params;     // Play only
  float fadeSeconds = 0.0f;  // Stop, Pause, Resume
  float volume = 0.0f;       // SetVolume
};

// Plays nothing and records every call, for tests and headless runs. A voice plays until it is
// stopped or a test finishes it.
class RecordingAudioOutput : public AudioOutput {
 public:
  VoiceId Play(const std::string& assetPath, const VoiceParams& params) override;
  void Stop(VoiceId voice, float fadeOutSeconds) override;
  void Pause(VoiceId voice, float fadeOutSeconds) override;
  void Resume(VoiceId voice, float fadeInSeconds) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;

  const std::vector<AudioCall>& Calls() const { return m_Calls; }
  std::vector<AudioCall> CallsOf(AudioCallKind kind) const;
  void ClearCalls() { m_Calls.clear(); }
  // The voice ends as a clip that played out would.
  void Finish(VoiceId voice);
  // Plays of this asset fail (as a missing file would), with one error each.
  void SetMissing(const std::string& assetPath) { m_Missing.insert(assetPath); }
  // The game's headless runs: the first play of each asset reads the file the resolver names, as
  // the SDL output would; a file that is missing or does not decode logs one error and every play
  // of that asset fails. Without a resolver no file is read.
  void SetFileCheck(std::function<std::string(const std::string& assetPath)> resolver) {
    m_Resolver = std::move(resolver);
  }
  float VolumeOf(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;

 private:
  struct Voice {
    std::string assetPath;
    float volume = 1.0f;
    bool paused = false;
  };
  std::vector<AudioCall> m_Calls;
  std::map<VoiceId, Voice> m_Voices;
  std::set<std::string> m_Missing;
  std::function<std::string(const std::string&)> m_Resolver;
  // Whether each asset's file was found readable at its first play.
  std::map<std::string, bool> m_Checked;
  VoiceId m_NextVoice = 1;
};

}  // namespace sniper::engine::audio
