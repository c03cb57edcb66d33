#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sniper::framework {

// Asset names are relative paths below the assets folder, with '/' between folders. A name that
// is empty, absolute, holds a ".." or "." step, a backslash or a NUL is refused, so an asset name
// (which may come from a table or a download) can never reach outside the assets folder.
class AssetPath {
 public:
  AssetPath() = delete;

  // Text assets larger than this are refused rather than read into memory.
  static constexpr std::size_t kMaxTextAssetBytes = 16u * 1024u * 1024u;

  // False with the reason when the name is not a safe asset name.
  static bool IsSafeName(std::string_view assetName, std::string& reason);
  // The file of an asset below root; false with the reason when the name is refused or the
  // resolved file lies outside root (a symbolic link leading out).
  static bool Resolve(const std::filesystem::path& root, std::string_view assetName,
                      std::filesystem::path& out, std::string& reason);
  // Reads a whole file as bytes; false with the reason when it is missing, not a regular file,
  // unreadable or larger than maxBytes.
  static bool ReadFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                       std::string& reason);
};

}  // namespace sniper::framework
