// The settings file (settings.json in the data folder), read at start and written back by every
// save.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/setting/SettingManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path folder = sniper::fuzz::FreshFolder("settings");
  sniper::fuzz::WriteFile(folder / sniper::framework::SettingManager::kFileName, sniper::fuzz::AsText(data, size));
  sniper::framework::SettingManager settings;
  settings.Load(folder);
  // The keys the game reads, in the types it reads them.
  (void)settings.GetString("Setting.Language");
  (void)settings.GetBool("Setting.MusicMuted");
  (void)settings.GetFloat("Setting.MusicVolume", 1.0f);
  (void)settings.GetInt("Setting.Shake", 1);
  (void)settings.GetObjectText("PlayerDataCenter");
  settings.SetBool("Setting.SoundMuted", true);
  settings.Save();
  return 0;
}
