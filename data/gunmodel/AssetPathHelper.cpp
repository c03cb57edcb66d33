/*
 * Builds asset paths and list names by putting a name into a fixed pattern. The public methods
 * pick a pattern and pass it to one of the small formatting helpers, with sounds taking an extra
 * step to join on their extension. Many patterns are a bare "{0}", so those methods return the
 * name as given; keeping them separate lets one asset kind move to another folder without touching
 * its callers. No method checks that the asset exists.
 */
#include "data/gunmodel/AssetPathHelper.h"

#include <string>

#include <fmt/format.h>

namespace sniper::data {
namespace {

constexpr const char* kResultSceneTexture = "textures/result/scene_{0}.png";
constexpr const char* kConfig = "config/{0}{1}";
constexpr const char* kDataTable = "tables/{0}{1}";
// Shared by TextureAssetPath and GunShowTexturePath, so a change here moves both.
constexpr const char* kTexture = "{0}";
constexpr const char* kScene = "{0}";
constexpr const char* kEnvironment = "layouts/{0}.txt";
constexpr const char* kShowcaseRig = "entities/ShowcaseRig.json";
constexpr const char* kEntity = "{0}";
constexpr const char* kUIForm = "{0}";
constexpr const char* kLevel = "{0}";
// The sound templates are their prefix joined with the extension before formatting.
constexpr const char* kUISoundPrefix = "{0}";
constexpr const char* kSoundPrefix = "{0}";
constexpr const char* kMusicPrefix = "{0}";
constexpr const char* kGunUpdateList = "guns/{0}";
constexpr const char* kPartModel = "{0}";
constexpr const char* kPartUpdateList = "parts/{0}";
constexpr const char* kHeroShopModel = "{0}";
constexpr const char* kHeroIcon = "{0}";
constexpr const char* kHeroSkin = "{0}";
constexpr std::string_view kTexturesFolder = "textures/";

// The pattern is a runtime value, so fmt checks it only when called and throws fmt::format_error
// if it is malformed or asks for a missing argument. Patterns using "{1}" therefore need the
// overload with an extension. Braces inside the name are harmless, as arguments are not parsed
// again.
std::string Format(std::string_view pattern, std::string_view name) { return fmt::format(fmt::runtime(pattern), name); }

std::string Format(std::string_view pattern, std::string_view name, std::string_view extension) {
  return fmt::format(fmt::runtime(pattern), name, extension);
}

// The extension becomes part of the pattern before formatting, so it must not contain braces. The
// asset name should come without an extension, since one is always added.
std::string SoundPath(const char* prefix, std::string_view assetName, bool isMp3) {
  std::string pattern(prefix);
  pattern += isMp3 ? AssetPathHelper::kMp3Extension : AssetPathHelper::kWaveExtension;
  return Format(pattern, assetName);
}

}  // namespace

std::string AssetPathHelper::ResultSceneTexturePath(int pictureNumber) {
  // The number is not padded: 3 gives "textures/result/scene_3.png".
  return fmt::format(fmt::runtime(kResultSceneTexture), pictureNumber);
}

std::string AssetPathHelper::ConfigAssetPath(std::string_view configName, bool fromBytes) {
  return Format(kConfig, configName, fromBytes ? kBytesExtension : kTextConfigExtension);
}

std::string AssetPathHelper::DataTableAssetPath(std::string_view tableName, bool fromBytes) {
  return Format(kDataTable, tableName, fromBytes ? kBytesExtension : kTextTableExtension);
}

std::string AssetPathHelper::TextureAssetPath(std::string_view textureName) { return Format(kTexture, textureName); }
std::string AssetPathHelper::GunShowTexturePath(std::string_view textureName) { return Format(kTexture, textureName); }
std::string AssetPathHelper::SceneAssetPath(std::string_view scenePath) { return Format(kScene, scenePath); }
std::string AssetPathHelper::EnvironmentAssetPath(std::string_view mapThemeName) {
  // A theme named "forest" gives "layouts/forest.txt".
  return Format(kEnvironment, mapThemeName);
}
std::string AssetPathHelper::ShowcaseRigAssetName() { return kShowcaseRig; }
std::string AssetPathHelper::EntityAssetPath(std::string_view assetName) { return Format(kEntity, assetName); }
std::string AssetPathHelper::EntityAssetPathOfName(std::string_view assetName) { return Format(kEntity, assetName); }
std::string AssetPathHelper::UIFormAssetPath(std::string_view assetName) { return Format(kUIForm, assetName); }
std::string AssetPathHelper::LevelAssetPath(std::string_view assetName) { return Format(kLevel, assetName); }

std::string AssetPathHelper::UISoundAssetPath(std::string_view assetName, bool isMp3) {
  return SoundPath(kUISoundPrefix, assetName, isMp3);
}
std::string AssetPathHelper::SoundAssetPath(std::string_view assetName, bool isMp3) {
  return SoundPath(kSoundPrefix, assetName, isMp3);
}
std::string AssetPathHelper::MusicAssetPath(std::string_view assetName, bool isMp3) {
  return SoundPath(kMusicPrefix, assetName, isMp3);
}

std::string AssetPathHelper::GunUpdateListName(std::string_view shopPath) { return Format(kGunUpdateList, shopPath); }
std::string AssetPathHelper::PartModelPath(std::string_view modelPath) { return Format(kPartModel, modelPath); }
// Takes the same model path as PartModelPath but puts "parts/" in front, which keeps the list name
// distinct from the model's own path.
std::string AssetPathHelper::PartUpdateListName(std::string_view modelPath) {
  return Format(kPartUpdateList, modelPath);
}
std::string AssetPathHelper::HeroShopModelPath(std::string_view shopPath) { return Format(kHeroShopModel, shopPath); }
std::string AssetPathHelper::HeroIconTexturePath(std::string_view iconName) { return Format(kHeroIcon, iconName); }
std::string AssetPathHelper::HeroSkinTexturePath(std::string_view skinName) { return Format(kHeroSkin, skinName); }

std::string AssetPathHelper::SpriteNameOfTexture(std::string_view texturePath) {
  // Removes one leading folder only and keeps the rest, extension included: "textures/ui/coin.png"
  // becomes "ui/coin.png". A path that starts differently, even just in letter case, is returned
  // whole.
  if (texturePath.starts_with(kTexturesFolder)) {
    texturePath.remove_prefix(kTexturesFolder.size());
  }
  // Copied into a string of its own, so the result does not depend on the caller's buffer.
  return std::string(texturePath);
}

}  // namespace sniper::data
