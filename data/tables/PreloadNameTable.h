#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sniper::data {

// The tables the preload phase reads, in the order it asks for them. Plain base names: readers
// look tables up by row class alone. The audio tables carry the names of their sound groups
// ("Setting.{0}Muted" must give "Setting.SoundMuted", "Setting.UISoundMuted", "Setting.MusicMuted").
class PreloadNameTable {
 public:
  PreloadNameTable() = delete;

  static constexpr std::array<std::string_view, 20> TableNames{
      "Level",    "LevelReward", "LevelUnlockBox", "Scene",        "Gun",       "Component",  "TrialGun",
      "Hero",     "GunShop",     "Target",         "Sound",        "UISound",   "Music",      "Localization",
      "Mission",  "SignIn",      "OnlineBox",      "HitObstacle",  "Entity",    "UIForm",
  };

  static constexpr std::string_view kTableFolder = "tables/";

  // "tables/<name>.txt", or "tables/<name>.bytes" for the byte form; relative to the assets folder.
  static std::string AssetPath(std::string_view tableName, bool fromBytes = false);
};

}  // namespace sniper::data
