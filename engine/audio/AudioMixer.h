#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace sniper::engine::audio {

// Mixes playing voices into an output buffer: resampling by pitch, per-voice volume and linear
// fades counted in output samples. Not thread-safe: the SDL output calls it under the device lock.
class AudioMixer {
 public:
  explicit AudioMixer(int outputRate, int maxVoices = 32);

  // 0 when all voices are busy.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
  void Stop(VoiceId voice, float fadeOutSeconds);
  void Pause(VoiceId voice, float fadeOutSeconds);
  void Resume(VoiceId voice, float fadeInSeconds);
  void SetVolume(VoiceId voice, float volume);
  bool IsPlaying(VoiceId voice) const { return m_Voices.contains(voice); }
  int VoiceCount() const { return static_cast<int>(m_Voices.size()); }

  // Overwrites `frames` interleaved frames of `channels` channels (the same signal on each).
  void Mix(float* out, int frames, int channels);

 private:
  enum class Ending : unsigned char { None = 0, Stop = 1, Pause = 2 };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;
    double step = 1.0;
    float volume = 1.0f;
    float gain = 1.0f;
    float gainTarget = 1.0f;
    float gainStep = 0.0f;  // per output sample, > 0
    bool loop = false;
    bool paused = false;
    Ending ending = Ending::None;
  };
  void Fade(Voice& v, float target, float seconds, Ending ending);

  int m_Rate;
  int m_MaxVoices;
  std::map<VoiceId, Voice> m_Voices;
  VoiceId m_NextVoice = 1;
};

}  // namespace sniper::engine::audio
