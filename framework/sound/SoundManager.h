#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "framework/sound/PlaySoundParams.h"
#include "framework/sound/SoundGroup.h"

namespace sniper::framework {

// One sound the manager started and has not seen end.
struct PlayingSound {
  int serialId = 0;
  std::string assetPath;
  std::string groupName;
  int loadPriority = 0;
  PlaySoundParams params;
  std::optional<int> bindEntity;  // the entity it follows, if any
  std::any userData;
  engine::audio::VoiceId voice = 0;
  bool paused = false;
  std::uint64_t order = 0;  // start order, for replacing the oldest
};

// Plays sounds in named groups over the audio output port. A group's mute and volume apply to the
// sounds playing in it and to later ones (a muted sound keeps playing at volume 0, so unmuting
// brings it back). A full group gives its voice of lowest priority (the oldest among equals,
// unless the group avoids that) to a new sound of at least that priority. Main thread only.
class SoundManager {
 public:
  static constexpr const char* kMusicGroup = "Music";
  static constexpr const char* kSoundGroup = "Sound";
  static constexpr const char* kUISoundGroup = "UISound";

  explicit SoundManager(engine::audio::AudioOutput& output);
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  void SetOutput(engine::audio::AudioOutput& output);
  engine::audio::AudioOutput& Output() const { return *m_Output; }

  // False (one error) for an empty name, a name in use or no voices.
  bool AddSoundGroup(const std::string& groupName, int voiceCount = 8, bool avoidBeingReplacedBySamePriority = false);
  // "Music" (2 voices, for cross-fades), "Sound" (16) and "UISound" (4).
  void AddDefaultGroups();
  bool HasSoundGroup(std::string_view groupName) const { return GetSoundGroup(groupName) != nullptr; }
  const SoundGroup* GetSoundGroup(std::string_view groupName) const;
  std::vector<std::string> GroupNames() const;

  // An unknown group: muted reads false and the setters do nothing; each logs one error.
  bool IsGroupMuted(std::string_view groupName) const;
  void SetGroupMute(std::string_view groupName, bool muted);
  void SetGroupVolume(std::string_view groupName, float volume);

  // The serial id of the new sound; none (one error) for an empty path, an unknown group or a clip
  // the output cannot play, and none (a debug line only) for a full group whose sounds all outrank it. bindEntity is dropped when
  // the alive check says the entity is gone. The load priority is kept for the record (clips load
  // at once here).
  std::optional<int> PlaySound(const std::string& assetPath, const std::string& groupName, int loadPriority = 0,
                               const PlaySoundParams& params = {}, std::optional<int> bindEntity = std::nullopt,
                               std::any userData = {});
  // False (one error) when no such sound plays.
  bool StopSound(int serialId, float fadeOutSeconds = 0.0f);
  void StopAllLoadedSounds(float fadeOutSeconds = 0.0f);
  void StopAllSoundsInGroup(std::string_view groupName, float fadeOutSeconds = 0.0f);
  void PauseSound(int serialId, float fadeOutSeconds = 0.0f);
  void ResumeSound(int serialId, float fadeInSeconds = 0.0f);

  bool IsPlaying(int serialId) const { return Find(serialId) != nullptr; }
  const PlayingSound* GetSound(int serialId) const { return Find(serialId); }
  std::vector<const PlayingSound*> GetSoundsInGroup(std::string_view groupName) const;
  int PlayingCount() const { return static_cast<int>(m_Sounds.size()); }

  // Whether an entity id still exists (for binding); none set: every entity exists.
  void SetEntityAliveCheck(std::function<bool(int entityId)> check) { m_EntityAlive = std::move(check); }
  // Forgets the sounds whose voices ended.
  void Update();

 private:
  SoundGroup* FindGroup(std::string_view groupName) const;
  const PlayingSound* Find(int serialId) const;
  float EffectiveVolume(const SoundGroup& group, const PlayingSound& sound) const;
  void Apply(const SoundGroup& group);

  engine::audio::AudioOutput* m_Output;
  std::vector<std::unique_ptr<SoundGroup>> m_Groups;
  std::map<int, PlayingSound> m_Sounds;
  std::function<bool(int)> m_EntityAlive;
  int m_NextSerialId = 1;
  std::uint64_t m_NextOrder = 1;
};

}  // namespace sniper::framework
