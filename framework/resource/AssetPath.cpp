#include "framework/resource/AssetPath.h"

#include <fstream>
#include <system_error>

namespace sniper::framework {

bool AssetPath::IsSafeName(std::string_view assetName, std::string& reason) {
  if (assetName.empty()) {
    reason = "the asset name is empty";
    return false;
  }
  if (assetName.find('\0') != std::string_view::npos || assetName.find('\\') != std::string_view::npos) {
    reason = "the asset name holds a NUL or a backslash";
    return false;
  }
  if (assetName.front() == '/' || std::filesystem::path(std::string(assetName)).is_absolute()) {
    reason = "the asset name is an absolute path";
    return false;
  }
  std::size_t start = 0;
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
  const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root.empty() ? "." : root, error);
  const std::filesystem::path realFile = std::filesystem::weakly_canonical(file, error);
  if (!error) {
    const auto rootText = realRoot.native();
    const auto fileText = realFile.native();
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
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    reason = "no such file";
    return false;
  }
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    reason = "the file size cannot be read";
    return false;
  }
  if (size > maxBytes) {
    reason = "the file is larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    reason = "the file cannot be opened";
    return false;
  }
  out.assign(static_cast<std::size_t>(size), '\0');
  stream.read(out.data(), static_cast<std::streamsize>(size));
  if (static_cast<std::uintmax_t>(stream.gcount()) != size) {
    reason = "the file cannot be read";
    return false;
  }
  return true;
}

}  // namespace sniper::framework
