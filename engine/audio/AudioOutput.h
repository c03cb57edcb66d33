#pragma once

#include <cstdint>
#include <string>

namespace sniper::engine::audio {

// A playing sound of the output. 0 names no voice.
using VoiceId = std::uint32_t;

struct VoiceParams {
  float volume = 1.0f;  // final gain, group and mute already applied
  bool loop = false;
  float pitch = 1.0f;
  float fadeInSeconds = 0.0f;
  float spatialBlend = 0.0f;  // 0 flat, 1 fully 3D (kept; the desktop mix is flat)
  int priority = 0;
};

// The audio output port. The recording implementation is the default everywhere; the SDL one
// plays through a real device when there is one.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts a clip by asset path; 0 when it cannot play (the implementation logs why).
  virtual VoiceId Play(const std::string& assetPath, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice, float fadeOutSeconds) = 0;
  virtual void Pause(VoiceId voice, float fadeOutSeconds) = 0;
  virtual void Resume(VoiceId voice, float fadeInSeconds) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // False once the voice ended, was stopped or never existed.
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace sniper::engine::audio
