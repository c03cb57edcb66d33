/*
 * Plays nothing and keeps two records instead: the voices considered alive and a log of the calls
 * made. No playback time is tracked, so even a non-looping voice stays until a call such as Stop
 * or Finish removes it, and fades are noted but take effect at once. Stop, Pause, Resume and
 * SetVolume on an unknown voice are still logged, with an empty path; a Play that fails is not.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace sniper::engine::audio {

const char* ToString(AudioCallKind kind) {
  switch (kind) {
    case AudioCallKind::Play: return "Play";
    case AudioCallKind::Stop: return "Stop";
    case AudioCallKind::Pause: return "Pause";
    case AudioCallKind::Resume: return "Resume";
    case AudioCallKind::SetVolume: return "SetVolume";
  }
  return "Unknown";
}

VoiceId RecordingAudioOutput::Play(const std::string& assetPath, const VoiceParams& params) {
  // Paths in this set fail and log an error on every attempt, before the resolver is asked.
  if (m_Missing.contains(assetPath)) {
    log::Error("RecordingAudioOutput: no sound file for '{}'", assetPath);
    return 0;
  }
  if (m_Resolver) {
    // The outcome of the first decode is kept, good or bad, so later plays skip the file and a
    // broken one fails without logging again.
    auto checked = m_Checked.find(assetPath);
    if (checked == m_Checked.end()) {
      const std::string file = m_Resolver(assetPath);
      std::string error;
      const bool readable = AudioClip::LoadFile(file, error) != nullptr;
      if (!readable) {
        log::Error("RecordingAudioOutput: cannot load '{}' from '{}': {}; it stays silent", assetPath, file, error);
      }
      checked = m_Checked.emplace(assetPath, readable).first;
    }
    if (!checked->second) {
      return 0;
    }
  }
  const VoiceId voice = m_NextVoice++;
  m_Voices[voice] = Voice{assetPath, params.volume, false};
  m_Calls.push_back({AudioCallKind::Play, voice, assetPath, params, params.fadeInSeconds, params.volume});
  return voice;
}

void RecordingAudioOutput::Stop(VoiceId voice, float fadeOutSeconds) {
  auto it = m_Voices.find(voice);
  // The path is copied into the log before the erase below destroys the entry that holds it.
  m_Calls.push_back({AudioCallKind::Stop, voice, it != m_Voices.end() ? it->second.assetPath : std::string(), {},
                     fadeOutSeconds, 0.0f});
  if (it != m_Voices.end()) {
    m_Voices.erase(it);
  }
}

void RecordingAudioOutput::Pause(VoiceId voice, float fadeOutSeconds) {
  auto it = m_Voices.find(voice);
  m_Calls.push_back({AudioCallKind::Pause, voice, it != m_Voices.end() ? it->second.assetPath : std::string(), {},
                     fadeOutSeconds, 0.0f});
  if (it != m_Voices.end()) {
    // Set right away whatever the fade length, so IsPaused is true as soon as Pause returns.
    it->second.paused = true;
  }
}

void RecordingAudioOutput::Resume(VoiceId voice, float fadeInSeconds) {
  auto it = m_Voices.find(voice);
  m_Calls.push_back({AudioCallKind::Resume, voice, it != m_Voices.end() ? it->second.assetPath : std::string(), {},
                     fadeInSeconds, 0.0f});
  if (it != m_Voices.end()) {
    it->second.paused = false;
  }
}

void RecordingAudioOutput::SetVolume(VoiceId voice, float volume) {
  auto it = m_Voices.find(voice);
  m_Calls.push_back(
      {AudioCallKind::SetVolume, voice, it != m_Voices.end() ? it->second.assetPath : std::string(), {}, 0.0f, volume});
  if (it != m_Voices.end()) {
    it->second.volume = volume;
  }
}

bool RecordingAudioOutput::IsPlaying(VoiceId voice) const { return m_Voices.contains(voice); }

std::vector<AudioCall> RecordingAudioOutput::CallsOf(AudioCallKind kind) const {
  std::vector<AudioCall> out;
  for (const auto& c : m_Calls) {
    if (c.kind == kind) {
      out.push_back(c);
    }
  }
  return out;
}

// Ends a voice without logging a call, unlike Stop; an unknown id is ignored.
void RecordingAudioOutput::Finish(VoiceId voice) { m_Voices.erase(voice); }

// An unknown or ended voice also gives 0, so IsPlaying is needed to tell a silent voice from an
// absent one.
float RecordingAudioOutput::VolumeOf(VoiceId voice) const {
  auto it = m_Voices.find(voice);
  return it == m_Voices.end() ? 0.0f : it->second.volume;
}

bool RecordingAudioOutput::IsPaused(VoiceId voice) const {
  auto it = m_Voices.find(voice);
  return it != m_Voices.end() && it->second.paused;
}

}  // namespace sniper::engine::audio
