/*
 * Sums the active voices sample by sample into one signal that is written to each channel. A
 * control call with a fade only sets a voice's gain target and what happens on arrival; Mix moves
 * the gain, carries out the ending and drops finished voices. Fades and play positions therefore
 * advance only while Mix is being called.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sniper::engine::audio {

AudioMixer::AudioMixer(int outputRate, int maxVoices) : m_Rate(std::max(1, outputRate)), m_MaxVoices(maxVoices) {}

void AudioMixer::Fade(Voice& v, float target, float seconds, Ending ending) {
  v.gainTarget = target;
  v.ending = ending;
  if (seconds <= 0.0f) {
    v.gain = target;
    v.gainStep = 0.0f;
    return;
  }
  // The step is sized for a full sweep between 0 and 1: 0.5 s at 48000 Hz gives 1/24000 per
  // sample, so a fade from gain 0.5 to 0 is done in 0.25 s.
  v.gainStep = 1.0f / (seconds * static_cast<float>(m_Rate));
}

VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  if (!clip || clip->samples.empty() || static_cast<int>(m_Voices.size()) >= m_MaxVoices) {
    return 0;
  }
  Voice v;
  // Clip samples per output sample: a 22050 Hz clip at pitch 1 on a 44100 Hz output advances by
  // 0.5. This has to come before clip is moved from.
  v.step = static_cast<double>(std::max(0.01f, params.pitch)) * clip->sampleRate / m_Rate;
  v.clip = std::move(clip);
  v.volume = std::max(0.0f, params.volume);
  v.loop = params.loop;
  v.gain = params.fadeInSeconds > 0.0f ? 0.0f : 1.0f;
  Fade(v, 1.0f, params.fadeInSeconds, Ending::None);
  const VoiceId id = m_NextVoice++;
  m_Voices.emplace(id, std::move(v));
  return id;
}

void AudioMixer::Stop(VoiceId voice, float fadeOutSeconds) {
  auto it = m_Voices.find(voice);
  if (it == m_Voices.end()) {
    return;
  }
  // Mix skips paused voices, so a fade on one would not finish and the voice would keep its slot.
  if (fadeOutSeconds <= 0.0f || it->second.paused) {
    m_Voices.erase(it);
    return;
  }
  Fade(it->second, 0.0f, fadeOutSeconds, Ending::Stop);
}

void AudioMixer::Pause(VoiceId voice, float fadeOutSeconds) {
  auto it = m_Voices.find(voice);
  if (it == m_Voices.end() || it->second.paused) {
    return;
  }
  Fade(it->second, 0.0f, fadeOutSeconds, Ending::Pause);
  if (fadeOutSeconds <= 0.0f) {
    it->second.paused = true;
    it->second.ending = Ending::None;
  }
}

void AudioMixer::Resume(VoiceId voice, float fadeInSeconds) {
  auto it = m_Voices.find(voice);
  if (it == m_Voices.end()) {
    return;
  }
  it->second.paused = false;
  // Also replaces a pending pause or stop, climbing from whatever gain that fade had reached.
  Fade(it->second, 1.0f, fadeInSeconds, Ending::None);
}

void AudioMixer::SetVolume(VoiceId voice, float volume) {
  if (auto it = m_Voices.find(voice); it != m_Voices.end()) {
    it->second.volume = std::max(0.0f, volume);
  }
}

void AudioMixer::Mix(float* out, int frames, int channels) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  // Collected here and erased after the loop, since erasing the current entry would invalidate the
  // iterator in use.
  std::vector<VoiceId> finished;
  for (auto& [id, v] : m_Voices) {
    if (v.paused) {
      continue;
    }
    const auto& samples = v.clip->samples;
    const double length = static_cast<double>(samples.size());
    bool done = false;
    for (int f = 0; f < frames && !done; ++f) {
      if (v.gain != v.gainTarget) {
        v.gain = v.gain < v.gainTarget ? std::min(v.gainTarget, v.gain + v.gainStep)
                                       : std::max(v.gainTarget, v.gain - v.gainStep);
      }
      const auto i0 = static_cast<size_t>(v.position);
      // The last sample of a loop blends into the first; a one-shot holds its last sample.
      const size_t i1 = i0 + 1 < samples.size() ? i0 + 1 : (v.loop ? 0 : i0);
      const float t = static_cast<float>(v.position - std::floor(v.position));
      const float s = samples[i0] + (samples[i1] - samples[i0]) * t;
      const float value = s * v.volume * v.gain;
      for (int c = 0; c < channels; ++c) {
        out[static_cast<size_t>(f) * static_cast<size_t>(channels) + static_cast<size_t>(c)] += value;
      }
      v.position += v.step;
      if (v.position >= length) {
        if (v.loop) {
          // Keeps the overshoot so that the loop stays in time: position 100.5 in a 100-sample
          // clip continues at 0.5.
          v.position = std::fmod(v.position, length);
        } else {
          done = true;
        }
      }
      if (v.gain == v.gainTarget && v.ending == Ending::Stop) {
        done = true;
      }
      if (v.gain == v.gainTarget && v.ending == Ending::Pause) {
        v.paused = true;
        v.ending = Ending::None;
        break;
      }
    }
    if (done) {
      finished.push_back(id);
    }
  }
  for (VoiceId id : finished) {
    m_Voices.erase(id);
  }
  for (int i = 0; i < frames * channels; ++i) {
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
}

}  // namespace sniper::engine::audio
