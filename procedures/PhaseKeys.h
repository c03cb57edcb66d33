#pragma once

// The keys under which phases hand values to each other: procedure data (removed when read)
// and data nodes.
namespace sniper::procedures {

struct PhaseKeys {
  // Procedure data, int: the scene of the level to load (menu -> scene loading).
  static constexpr const char* kNextSceneId = "NextSceneId";
  // Procedure data, bool: the player asked for the next level (level -> menu).
  static constexpr const char* kAutoStartNextLevel = "AutoStartNextLevel";
  // Procedure data, int: the version list to download (version check -> version update).
  static constexpr const char* kVersionListLength = "VersionListLength";
  static constexpr const char* kVersionListHashCode = "VersionListHashCode";
  static constexpr const char* kVersionListCompressedLength = "VersionListCompressedLength";
  static constexpr const char* kVersionListCompressedHashCode = "VersionListCompressedHashCode";
  // Procedure data: the resources to update, int count and long total compressed length
  // (resource check -> resource update).
  static constexpr const char* kUpdateResourceCount = "UpdateResourceCount";
  static constexpr const char* kUpdateResourceTotalCompressedLength = "UpdateResourceTotalCompressedLength";
  // Procedure data: the same for the optional gun packs (gun-resource check -> update).
  static constexpr const char* kGunUpdateResourceCount = "GunUpdateResourceCount";
  static constexpr const char* kGunUpdateResourceTotalCompressedLength = "GunUpdateResourceTotalCompressedLength";

  // Data node, bool: the menu sets itself up fully on its next entry.
  static constexpr const char* kMenuFreshEntry = "MenuFreshEntry";
  // Data node, bool: the player stopped the gun-resource update.
  static constexpr const char* kGunUpdateCancelled = "GunUpdateCancelled";
};

}  // namespace sniper::procedures
