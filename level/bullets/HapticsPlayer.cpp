/*
 * Counts every medium pulse request, even one the setting then silences, and passes the rest to
 * the installed player; without a setting manager vibration counts as on.
 */
#include "level/bullets/HapticsPlayer.h"

#include "core/GameManager.h"
#include "framework/setting/SettingManager.h"

namespace sniper::level {

void HapticsPlayer::PlayMedium() {
  ++s_MediumCount;
  const framework::SettingManager* settings = core::GameManager::Setting();
  if (settings != nullptr && !settings->GetBool(kVibrationSettingKey, true)) {
    return;
  }
  if (s_MediumPlayer) {
    s_MediumPlayer();
  }
}

void HapticsPlayer::Reset() {
  s_MediumCount = 0;
  s_MediumPlayer = nullptr;
}

}  // namespace sniper::level
