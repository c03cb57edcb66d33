/*
 * Plays sounds on the voices of an audio output and keeps a record of each under a serial id.
 * PlaySound first drops ended sounds through Update, then checks the group's voice limit and may
 * replace a weaker sound. Group mute and volume are stored in the group and pushed to its playing
 * voices by Apply. The output is held by plain pointer, so it must stay alive while in use here.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sniper::framework {

namespace log = engine::log;

SoundManager::SoundManager(engine::audio::AudioOutput& output) : m_Output(&output) {}

SoundManager::~SoundManager() = default;

void SoundManager::SetOutput(engine::audio::AudioOutput& output) {
  // The recorded voices belong to the old output, so they are stopped there before the pointer
  // changes. The old output must therefore still exist during this call.
  StopAllLoadedSounds();
  m_Output = &output;
}

bool SoundManager::AddSoundGroup(const std::string& groupName, int voiceCount, bool avoidBeingReplacedBySamePriority) {
  // With zero voices, PlaySound would find the group full and have nothing to replace.
  if (groupName.empty() || voiceCount <= 0) {
    log::Error("SoundManager::AddSoundGroup: bad group '{}' with {} voices", groupName, voiceCount);
    return false;
  }
  // FindGroup returns the first match, so a second group of the same name could never be reached.
  if (HasSoundGroup(groupName)) {
    log::Error("SoundManager::AddSoundGroup: a group named '{}' exists already", groupName);
    return false;
  }
  m_Groups.push_back(std::make_unique<SoundGroup>(groupName, voiceCount, avoidBeingReplacedBySamePriority));
  return true;
}

void SoundManager::AddDefaultGroups() {
  // Calling this again adds nothing; each duplicate is refused with an error line.
  AddSoundGroup(kMusicGroup, 2);
  AddSoundGroup(kSoundGroup, 16);
  AddSoundGroup(kUISoundGroup, 4);
}

SoundGroup* SoundManager::FindGroup(std::string_view groupName) const {
  for (const auto& g : m_Groups) {
    if (g->Name() == groupName) {
      return g.get();
    }
  }
  return nullptr;
}

const SoundGroup* SoundManager::GetSoundGroup(std::string_view groupName) const { return FindGroup(groupName); }

std::vector<std::string> SoundManager::GroupNames() const {
  std::vector<std::string> out;
  for (const auto& g : m_Groups) {
    out.push_back(g->Name());
  }
  return out;
}

bool SoundManager::IsGroupMuted(std::string_view groupName) const {
  const SoundGroup* group = FindGroup(groupName);
  if (group == nullptr) {
    log::Error("SoundManager::IsGroupMuted: no sound group named '{}'", groupName);
    return false;
  }
  return group->IsMuted();
}

float SoundManager::EffectiveVolume(const SoundGroup& group, const PlayingSound& sound) const {
  // A group at 0.5 and a sound at 0.8 give 0.4. A negative sound volume counts as 0, and mute wins
  // over both.
  return group.IsMuted() ? 0.0f : group.Volume() * std::max(0.0f, sound.params.volumeInSoundGroup);
}

void SoundManager::Apply(const SoundGroup& group) {
  // Paused sounds receive the new volume as well.
  for (auto& [id, sound] : m_Sounds) {
    if (sound.groupName == group.Name()) {
      m_Output->SetVolume(sound.voice, EffectiveVolume(group, sound));
    }
  }
}

void SoundManager::SetGroupMute(std::string_view groupName, bool muted) {
  SoundGroup* group = FindGroup(groupName);
  if (group == nullptr) {
    log::Error("SoundManager::SetGroupMute: no sound group named '{}'", groupName);
    return;
  }
  if (group->m_Muted == muted) {
    return;
  }
  group->m_Muted = muted;
  Apply(*group);
}

void SoundManager::SetGroupVolume(std::string_view groupName, float volume) {
  SoundGroup* group = FindGroup(groupName);
  if (group == nullptr) {
    log::Error("SoundManager::SetGroupVolume: no sound group named '{}'", groupName);
    return;
  }
  // A value of 1.5 is stored as 1. In a muted group the voices stay at 0, and the stored volume
  // takes effect on unmuting.
  group->m_Volume = std::clamp(volume, 0.0f, 1.0f);
  Apply(*group);
}

std::optional<int> SoundManager::PlaySound(const std::string& assetPath, const std::string& groupName,
                                           int loadPriority, const PlaySoundParams& params,
                                           std::optional<int> bindEntity, std::any userData) {
  if (assetPath.empty()) {
    log::Error("SoundManager::PlaySound: the asset path is empty");
    return std::nullopt;
  }
  SoundGroup* group = FindGroup(groupName);
  if (group == nullptr) {
    log::Error("SoundManager::PlaySound: no sound group named '{}' for '{}'", groupName, assetPath);
    return std::nullopt;
  }
  // Sounds that have ended would otherwise still count against the limit and could cost a live one
  // its voice.
  Update();
  std::vector<PlayingSound*> inGroup;
  for (auto& [id, sound] : m_Sounds) {
    if (sound.groupName == groupName) {
      inGroup.push_back(&sound);
    }
  }
  if (static_cast<int>(inGroup.size()) >= group->VoiceCount()) {
    PlayingSound* victim = nullptr;
    // Picks the lowest priority and, among equals, the oldest. With 3, 1 and 1 playing, a new
    // sound of priority 2 replaces the older 1. A new sound of priority 1 does the same, unless
    // the group protects equal priorities; then there is no victim.
    for (PlayingSound* s : inGroup) {
      const bool lower = s->params.priority < params.priority;
      const bool equal = s->params.priority == params.priority && !group->AvoidBeingReplacedBySamePriority();
      if (!lower && !equal) {
        continue;
      }
      if (victim == nullptr || s->params.priority < victim->params.priority ||
          (s->params.priority == victim->params.priority && s->order < victim->order)) {
        victim = s;
      }
    }
    if (victim == nullptr) {
      // Voice stealing by priority is how a busy scene is mixed, not a fault: the quieter sound
      // simply does not play.
      log::Debug("SoundManager::PlaySound: group '{}' is full of sounds that outrank '{}' (priority {})", groupName,
                 assetPath, params.priority);
      return std::nullopt;
    }
    // The victim points into m_Sounds, so its voice must be read before the record is erased.
    m_Output->Stop(victim->voice, 0.0f);
    m_Sounds.erase(victim->serialId);
  }
  // A sound bound to an entity that is already gone still plays, just unbound. Without the
  // callback, the id is kept unchecked.
  if (bindEntity && m_EntityAlive && !m_EntityAlive(*bindEntity)) {
    bindEntity.reset();
  }
  PlayingSound sound;
  sound.serialId = m_NextSerialId;
  sound.assetPath = assetPath;
  sound.groupName = groupName;
  sound.loadPriority = loadPriority;
  sound.params = params;
  sound.bindEntity = bindEntity;
  sound.userData = std::move(userData);
  // Start order, used only to find the older of two sounds; gaps left by a failed Play do no harm.
  sound.order = m_NextOrder++;
  engine::audio::VoiceParams voice;
  voice.volume = EffectiveVolume(*group, sound);
  voice.loop = params.loop;
  voice.pitch = params.pitch;
  voice.fadeInSeconds = params.fadeInSeconds;
  voice.spatialBlend = params.spatialBlend;
  voice.priority = params.priority;
  sound.voice = m_Output->Play(assetPath, voice);
  // Zero means the output gave no voice. Nothing is recorded, and the serial id is not used up.
  if (sound.voice == 0) {
    return std::nullopt;  // the output logged why
  }
  ++m_NextSerialId;
  const int serialId = sound.serialId;
  m_Sounds.emplace(serialId, std::move(sound));
  return serialId;
}

// The pointer lasts only as long as the record, which a stop, an Update or the next PlaySound may
// erase.
const PlayingSound* SoundManager::Find(int serialId) const {
  auto it = m_Sounds.find(serialId);
  return it == m_Sounds.end() ? nullptr : &it->second;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
  auto it = m_Sounds.find(serialId);
  if (it == m_Sounds.end()) {
    log::Error("SoundManager::StopSound: no playing sound with serial id {}", serialId);
    return false;
  }
  // A negative fade counts as 0. The record goes at once even with a fade requested, so the id is
  // unknown from here on and the sound no longer counts against its group's limit.
  m_Output->Stop(it->second.voice, std::max(0.0f, fadeOutSeconds));
  m_Sounds.erase(it);
  return true;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& [id, sound] : m_Sounds) {
    m_Output->Stop(sound.voice, std::max(0.0f, fadeOutSeconds));
  }
  m_Sounds.clear();
}

void SoundManager::StopAllSoundsInGroup(std::string_view groupName, float fadeOutSeconds) {
  if (FindGroup(groupName) == nullptr) {
    log::Error("SoundManager::StopAllSoundsInGroup: no sound group named '{}'", groupName);
    return;
  }
  for (auto it = m_Sounds.begin(); it != m_Sounds.end();) {
    if (it->second.groupName == groupName) {
      m_Output->Stop(it->second.voice, std::max(0.0f, fadeOutSeconds));
      // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
      it = m_Sounds.erase(it);
    } else {
      ++it;
    }
  }
}

void SoundManager::PauseSound(int serialId, float fadeOutSeconds) {
  auto it = m_Sounds.find(serialId);
  if (it == m_Sounds.end()) {
    log::Error("SoundManager::PauseSound: no playing sound with serial id {}", serialId);
    return;
  }
  // Pausing a paused sound does nothing, so its fade is not started a second time.
  if (!it->second.paused) {
    it->second.paused = true;
    m_Output->Pause(it->second.voice, std::max(0.0f, fadeOutSeconds));
  }
}

void SoundManager::ResumeSound(int serialId, float fadeInSeconds) {
  auto it = m_Sounds.find(serialId);
  if (it == m_Sounds.end()) {
    log::Error("SoundManager::ResumeSound: no playing sound with serial id {}", serialId);
    return;
  }
  // Resuming a sound that is not paused is likewise ignored, without an error.
  if (it->second.paused) {
    it->second.paused = false;
    m_Output->Resume(it->second.voice, std::max(0.0f, fadeInSeconds));
  }
}

std::vector<const PlayingSound*> SoundManager::GetSoundsInGroup(std::string_view groupName) const {
  std::vector<const PlayingSound*> out;
  for (const auto& [id, sound] : m_Sounds) {
    if (sound.groupName == groupName) {
      // These point into the live records, so they should not be kept across calls that stop or
      // start sounds.
      out.push_back(&sound);
    }
  }
  return out;
}

void SoundManager::Update() {
  // Paused sounds are tested too, so the output has to report a paused voice as playing; otherwise
  // the record is dropped and ResumeSound no longer finds it.
  std::erase_if(m_Sounds, [this](const auto& entry) { return !m_Output->IsPlaying(entry.second.voice); });
}

}  // namespace sniper::framework
