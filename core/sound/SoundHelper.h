#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/ids/MusicId.h"
#include "core/ids/SoundId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/ISoundCatalog.h"
#include "core/ports/ISoundSwitch.h"

namespace sniper::framework {
class SettingManager;
class SoundManager;
}  // namespace sniper::framework

namespace sniper::core {

// All game audio: world sounds by SoundId (optionally following an entity), screen sounds by
// UISoundId, one music track at a time by MusicId, and the group mutes with their stored flags
// ("Setting.{0}Muted" with the group's name). Ids without a row, and id 0, play nothing and
// return none without a log line. Main thread only.
class SoundHelper {
 public:
  static constexpr int kMusicPriority = 64;
  static constexpr float kMusicFadeInSeconds = 1.0f;
  static constexpr float kMusicFadeOutSeconds = 1.0f;
  static constexpr int kMusicLoadPriority = 20;
  static constexpr int kSoundLoadPriority = 30;

  SoundHelper() = delete;

  // The audio tables and the remote world-sound switch; installed by the composition root (not
  // owned). No catalog: every play logs one error. No switch: world sounds are on.
  static void SetSoundCatalog(const ports::ISoundCatalog* catalog) { s_Catalog = catalog; }
  static void SetSoundSwitch(const ports::ISoundSwitch* soundSwitch) { s_Switch = soundSwitch; }
  static const ports::ISoundCatalog* GetSoundCatalog() { return s_Catalog; }
  static const ports::ISoundSwitch* GetSoundSwitch() { return s_Switch; }
  // Forgets the current music and the installed ports (a composition root built twice, tests).
  static void Reset();

  // Stops the current music (1 s fade-out) and plays this one: loop, priority 64, 1 s fade-in,
  // load priority 20; a float in userData overrides the row's volume. None when the id has no
  // row, and then no music is current.
  static std::optional<int> PlayMusic(framework::SoundManager* manager, MusicId musicId, std::any userData = {});
  static void StopMusic(framework::SoundManager* manager);
  static std::optional<int> CurrentMusic() { return s_CurrentMusic; }

  // A gone entity plays the sound unattached. None while the remote switch is on.
  static std::optional<int> PlaySoundOnEntity(framework::SoundManager* manager, SoundId soundId,
                                              std::optional<int> entityId = std::nullopt, std::any userData = {});
  static std::optional<int> PlaySound(framework::SoundManager* manager, SoundId soundId,
                                      std::optional<int> entityId = std::nullopt, std::any userData = {}) {
    return PlaySoundOnEntity(manager, soundId, entityId, std::move(userData));
  }
  static std::optional<int> PlaySoundWithPitch(framework::SoundManager* manager, SoundId soundId, float pitch,
                                               std::optional<int> entityId = std::nullopt, std::any userData = {});
  static std::optional<int> PlayUiSound(framework::SoundManager* manager, UISoundId soundId, std::any userData = {});

  // True for an empty name, a group that does not exist, or a muted group.
  static bool IsGroupMuted(const framework::SoundManager* manager, std::string_view groupName);
  // Mutes the group and writes the flag to the settings store, saved at once. An empty name or
  // a group that does not exist is ignored.
  static void SetGroupMute(framework::SoundManager* manager, std::string_view groupName, bool muted);
  static std::string MutedSettingKey(std::string_view groupName);
  // At launch: every group among Music, Sound and UISound takes its stored flag (absent: not
  // muted), which is written back; the store is saved once.
  static void ApplyStoredMutes(framework::SoundManager* manager, framework::SettingManager* settings);

 private:
  static std::optional<int> PlayWorldSound(framework::SoundManager* manager, SoundId soundId,
                                           std::optional<float> pitch, std::optional<int> entityId,
                                           std::any userData);

  static inline const ports::ISoundCatalog* s_Catalog = nullptr;
  static inline const ports::ISoundSwitch* s_Switch = nullptr;
  static inline std::optional<int> s_CurrentMusic;
};

}  // namespace sniper::core
