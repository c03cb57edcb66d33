/*
 * Plays music, world and interface sounds by looking up their ids in the installed catalog, and
 * keeps the mute flags of sound groups in the settings store. Each play method checks its
 * preconditions, fetches the row, fills the play parameters and returns the manager's serial id,
 * or nothing if a step fails. Music is tracked through one shared id, so starting a track first
 * stops the one before. Mutes are written by SetGroupMute and read back by ApplyStoredMutes under
 * the same keys.
 */
#include "core/sound/SoundHelper.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/log/Log.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"

namespace sniper::core {

namespace {

// The groups whose mutes ApplyStoredMutes restores. SetGroupMute stores a mute for whichever group
// the manager has, so a new group has to be listed here too for its mute to come back.
constexpr const char* kStoredGroups[] = {framework::SoundManager::kMusicGroup, framework::SoundManager::kSoundGroup,
                                         framework::SoundManager::kUISoundGroup};

bool Ready(const framework::SoundManager* manager, const ports::ISoundCatalog* catalog, const char* request) {
  if (manager == nullptr) {
    engine::log::Error("SoundHelper::{}: no sound manager", request);
    return false;
  }
  if (catalog == nullptr) {
    engine::log::Error("SoundHelper::{}: no sound tables are installed", request);
    return false;
  }
  return true;
}

}  // namespace

// Only forgets the pointers and the music id. A track that is playing is not stopped here, and
// StopMusic can no longer reach it afterwards.
void SoundHelper::Reset() {
  s_Catalog = nullptr;
  s_Switch = nullptr;
  s_CurrentMusic.reset();
}

std::optional<int> SoundHelper::PlayMusic(framework::SoundManager* manager, MusicId musicId, std::any userData) {
  // Runs before the checks, so the old track stops even when the new one has no row or no catalog
  // is installed.
  StopMusic(manager);
  if (!Ready(manager, s_Catalog, "PlayMusic")) {
    return std::nullopt;
  }
  const std::optional<ports::MusicInfo> row = s_Catalog->FindMusic(musicId);
  if (!row) {
    return std::nullopt;
  }
  framework::PlaySoundParams params;
  params.priority = kMusicPriority;
  params.loop = true;
  params.fadeInSeconds = kMusicFadeInSeconds;
  params.spatialBlend = 0.0f;
  // The pointer form of any_cast gives null instead of throwing when the type differs. Only an
  // exact float overrides the row's volume: 0.5f does, while the double 0.5 is ignored. It has to
  // be read before userData is moved away below.
  const float* volumeOverride = std::any_cast<float>(&userData);
  params.volumeInSoundGroup = volumeOverride != nullptr ? *volumeOverride : row->volume;
  s_CurrentMusic = manager->PlaySound(row->assetPath, framework::SoundManager::kMusicGroup, kMusicLoadPriority,
                                      params, std::nullopt, std::move(userData));
  return s_CurrentMusic;
}

void SoundHelper::StopMusic(framework::SoundManager* manager) {
  if (!s_CurrentMusic) {
    return;
  }
  const int serialId = *s_CurrentMusic;
  // The id is cleared whether or not a stop follows, so a second call does nothing.
  s_CurrentMusic.reset();
  // A track that already ended (or whose manager is gone) has nothing left to stop.
  if (manager != nullptr && manager->IsPlaying(serialId)) {
    manager->StopSound(serialId, kMusicFadeOutSeconds);
  }
}

std::optional<int> SoundHelper::PlaySoundOnEntity(framework::SoundManager* manager, SoundId soundId,
                                                  std::optional<int> entityId, std::any userData) {
  return PlayWorldSound(manager, soundId, std::nullopt, entityId, std::move(userData));
}

std::optional<int> SoundHelper::PlaySoundWithPitch(framework::SoundManager* manager, SoundId soundId, float pitch,
                                                   std::optional<int> entityId, std::any userData) {
  return PlayWorldSound(manager, soundId, pitch, entityId, std::move(userData));
}

std::optional<int> SoundHelper::PlayWorldSound(framework::SoundManager* manager, SoundId soundId,
                                               std::optional<float> pitch, std::optional<int> entityId,
                                               std::any userData) {
  // Tested before Ready, so a disabled or None sound returns quietly even when no manager or
  // catalog is there.
  if ((s_Switch != nullptr && s_Switch->IsSoundDisabled()) || soundId == SoundId::None) {
    return std::nullopt;
  }
  if (!Ready(manager, s_Catalog, "PlaySound")) {
    return std::nullopt;
  }
  const std::optional<ports::SoundInfo> row = s_Catalog->FindSound(soundId);
  if (!row) {
    return std::nullopt;
  }
  framework::PlaySoundParams params;
  params.priority = row->priority;
  params.loop = row->loop;
  params.volumeInSoundGroup = row->volume;
  params.spatialBlend = row->spatialBlend;
  // Without a pitch, the default in PlaySoundParams stays in force; PlaySoundOnEntity relies on
  // this.
  if (pitch) {
    params.pitch = *pitch;
  }
  // The manager drops the entity when its alive check says it is gone.
  return manager->PlaySound(row->assetPath, framework::SoundManager::kSoundGroup, kSoundLoadPriority, params,
                            entityId, std::move(userData));
}

// Unlike PlayWorldSound, this does not ask s_Switch, so interface sounds are still requested while
// that switch disables world sounds. Looping is fixed to off, not taken from the row.
std::optional<int> SoundHelper::PlayUiSound(framework::SoundManager* manager, UISoundId soundId, std::any userData) {
  if (soundId == UISoundId::None) {
    return std::nullopt;
  }
  if (!Ready(manager, s_Catalog, "PlayUiSound")) {
    return std::nullopt;
  }
  const std::optional<ports::UiSoundInfo> row = s_Catalog->FindUiSound(soundId);
  if (!row) {
    return std::nullopt;
  }
  framework::PlaySoundParams params;
  params.priority = row->priority;
  params.loop = false;
  params.volumeInSoundGroup = row->volume;
  params.spatialBlend = 0.0f;
  return manager->PlaySound(row->assetPath, framework::SoundManager::kUISoundGroup, kSoundLoadPriority, params,
                            std::nullopt, std::move(userData));
}

bool SoundHelper::IsGroupMuted(const framework::SoundManager* manager, std::string_view groupName) {
  // An empty name, a missing manager or an unknown group counts as muted, so true does not prove
  // that the group exists.
  if (groupName.empty() || manager == nullptr || !manager->HasSoundGroup(groupName)) {
    return true;
  }
  return manager->IsGroupMuted(groupName);
}

std::string SoundHelper::MutedSettingKey(std::string_view groupName) {
  // The group name "Music" would give "Setting.MusicMuted". Stored mutes are found only by this
  // text, so changing the format makes the saved ones unreachable.
  return fmt::format("Setting.{}Muted", groupName);
}

void SoundHelper::SetGroupMute(framework::SoundManager* manager, std::string_view groupName, bool muted) {
  if (groupName.empty() || manager == nullptr || !manager->HasSoundGroup(groupName)) {
    return;
  }
  // Applied to the manager before the store is looked up, so the mute takes effect now even when
  // it cannot be saved.
  manager->SetGroupMute(groupName, muted);
  framework::SettingManager* settings = GameManager::Setting();
  if (settings == nullptr) {
    engine::log::Error("SoundHelper::SetGroupMute: no settings store; the mute of '{}' is not kept", groupName);
    return;
  }
  settings->SetBool(MutedSettingKey(groupName), muted);
  settings->Save();
}

// Run this once the sound groups exist: a group the manager lacks is skipped, and its stored value
// is left as it was.
void SoundHelper::ApplyStoredMutes(framework::SoundManager* manager, framework::SettingManager* settings) {
  if (manager == nullptr || settings == nullptr) {
    engine::log::Error("SoundHelper::ApplyStoredMutes: no sound manager or settings store; the stored mutes are not applied");
    return;
  }
  for (const char* group : kStoredGroups) {
    if (!manager->HasSoundGroup(group)) {
      continue;
    }
    const std::string key = MutedSettingKey(group);
    // A group with no stored value counts as not muted. Writing the value back below means the key
    // exists from then on, and one save after the loop covers all the groups.
    const bool muted = settings->GetBool(key, false);
    manager->SetGroupMute(group, muted);
    settings->SetBool(key, muted);
  }
  settings->Save();
}

}  // namespace sniper::core
