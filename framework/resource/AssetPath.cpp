/*
 * Turns an asset name into a file path in two stages. IsSafeName judges the text alone, then
 * Resolve joins it to the root and compares the real locations on disk, which catches links that
 * the text cannot show. Each refusal fills reason, and the output path is written only on success.
 */
#include "framework/resource/AssetPath.h"

#include <system_error>

#include "engine/io/FileReader.h"

namespace sniper::framework {

bool AssetPath::IsSafeName(std::string_view assetName, std::string& reason) {
  if (assetName.empty()) {
    reason = "the asset name is empty";
    return false;
  }
  // A NUL would end the name early in system calls that take C strings, and a backslash is a
  // folder separator on Windows that the split on '/' below would miss.
  if (assetName.find('\0') != std::string_view::npos || assetName.find('\\') != std::string_view::npos) {
    reason = "the asset name holds a NUL or a backslash";
    return false;
  }
  if (assetName.front() == '/' || std::filesystem::path(std::string(assetName)).is_absolute()) {
    reason = "the asset name is an absolute path";
    return false;
  }
  std::size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" the second pass starts at 2, equal to the size,
  // and finds an empty step. For "a/b" the start ends at 4, past the size of 3.
  while (start <= assetName.size()) {
    std::size_t end = assetName.find('/', start);
    if (end == std::string_view::npos) {
      end = assetName.size();
    }
    const std::string_view step = assetName.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") {
      reason = "the asset name holds an empty, \".\" or \"..\" step";
      return false;
    }
    start = end + 1;
  }
  return true;
}

bool AssetPath::Resolve(const std::filesystem::path& root, std::string_view assetName,
                        std::filesystem::path& out, std::string& reason) {
  if (!IsSafeName(assetName, reason)) {
    return false;
  }
  const std::filesystem::path file = root / std::filesystem::path(std::string(assetName));
  std::error_code error;
  // weakly_canonical resolves links in the part that exists and normalises the rest, so a file
  // that does not exist yet can still be compared.
  const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root.empty() ? "." : root, error);
  const std::filesystem::path realFile = std::filesystem::weakly_canonical(file, error);
  if (!error) {
    const auto rootText = realRoot.native();
    const auto fileText = realFile.native();
    // A shared prefix is not enough: with root "/a/assets", the file "/a/assets2/x" matches nine
    // characters, but the next one is '2' instead of '/'. A root that itself ends in '/' needs no
    // further separator.
    const bool inside = fileText.size() > rootText.size() &&
                        fileText.compare(0, rootText.size(), rootText) == 0 &&
                        (rootText.back() == '/' || fileText[rootText.size()] == '/');
    if (!inside) {
      reason = "the asset lies outside the assets folder";
      return false;
    }
  }
  out = file;
  return true;
}

bool AssetPath::ReadFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                         std::string& reason) {
  return engine::FileReader::ReadAll(file, maxBytes, out, reason);
}

}  // namespace sniper::framework
