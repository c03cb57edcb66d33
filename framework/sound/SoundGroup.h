#pragma once

#include <string>

namespace sniper::framework {

// A named set of voices with one mute and one volume ("Music", "Sound", "UISound", ...).
class SoundGroup {
 public:
  SoundGroup(std::string name, int voiceCount, bool avoidBeingReplacedBySamePriority)
      : m_Name(std::move(name)), m_VoiceCount(voiceCount), m_AvoidSamePriority(avoidBeingReplacedBySamePriority) {}

  const std::string& Name() const { return m_Name; }
  bool IsMuted() const { return m_Muted; }
  float Volume() const { return m_Volume; }
  int VoiceCount() const { return m_VoiceCount; }
  bool AvoidBeingReplacedBySamePriority() const { return m_AvoidSamePriority; }

 private:
  friend class SoundManager;
  std::string m_Name;
  int m_VoiceCount;
  bool m_AvoidSamePriority;
  bool m_Muted = false;
  float m_Volume = 1.0f;
};

}  // namespace sniper::framework
