#pragma once

#include <string>
#include <string_view>

namespace sniper::data {

// Row values (asset names) to the asset paths, relative to the assets folder, and the resource
// update-list names the resource loader expects. The tables already carry folders and
// extensions in most names ("entities/Gun1.json"), so most templates are the name itself;
// sounds carry no extension and get one by their IsMp3 flag. Arguments are not checked: an
// empty name yields the bare template.
class AssetPathHelper {
 public:
  AssetPathHelper() = delete;

  static constexpr std::string_view kTextTableExtension = ".txt";
  static constexpr std::string_view kTextConfigExtension = ".json";
  static constexpr std::string_view kBytesExtension = ".bytes";
  static constexpr std::string_view kMp3Extension = ".mp3";
  static constexpr std::string_view kWaveExtension = ".wav";

  // Callers pass 1 to 4.
  static std::string ResultSceneTexturePath(int pictureNumber);
  static std::string ConfigAssetPath(std::string_view configName, bool fromBytes);
  static std::string DataTableAssetPath(std::string_view tableName, bool fromBytes);
  static std::string TextureAssetPath(std::string_view textureName);
  static std::string GunShowTexturePath(std::string_view textureName);
  static std::string SceneAssetPath(std::string_view scenePath);
  // The text asset of a map theme's level layout rows, by MapTheme value name.
  static std::string EnvironmentAssetPath(std::string_view mapThemeName);
  static std::string ShowcaseRigAssetName();
  static std::string EntityAssetPath(std::string_view assetName);
  static std::string EntityAssetPathOfName(std::string_view assetName);
  static std::string UIFormAssetPath(std::string_view assetName);
  static std::string LevelAssetPath(std::string_view assetName);
  static std::string UISoundAssetPath(std::string_view assetName, bool isMp3);
  static std::string SoundAssetPath(std::string_view assetName, bool isMp3);
  static std::string MusicAssetPath(std::string_view assetName, bool isMp3);
  static std::string GunUpdateListName(std::string_view shopPath);
  static std::string PartModelPath(std::string_view modelPath);
  static std::string PartUpdateListName(std::string_view modelPath);
  static std::string HeroShopModelPath(std::string_view shopPath);
  static std::string HeroIconTexturePath(std::string_view iconName);
  static std::string HeroSkinTexturePath(std::string_view skinName);
  // A texture's asset path as the screens name sprites: from inside the textures folder
  // ("textures/targets/Target1.png" -> "targets/Target1.png"); other names are kept.
  static std::string SpriteNameOfTexture(std::string_view texturePath);
};

}  // namespace sniper::data
