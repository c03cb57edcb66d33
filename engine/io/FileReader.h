#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace sniper::engine {

// Reads files the game did not write in this run with a cap on their size: only regular files are
// read (a device, a pipe or a folder is refused without blocking), and never more than the cap,
// whatever the file claims its size is, so a file linked to an endless device cannot grow memory.
class FileReader {
 public:
  FileReader() = delete;

  // The cap of a read that names none.
  static constexpr std::size_t kMaxBytes = 16u * 1024u * 1024u;

  static constexpr const char* kMissingText = "no such file";
  static constexpr const char* kNotRegularText = "not a regular file";
  static constexpr const char* kOpenFailedText = "the file cannot be opened";
  static constexpr const char* kReadFailedText = "the file cannot be read";
  // Takes the cap in bytes.
  static constexpr const char* kTooLargeText = "the file is larger than {} bytes";

  // The whole file into out; false with one of the texts above as the reason.
  static bool ReadAll(const std::filesystem::path& file, std::size_t maxBytes, std::string& out,
                      std::string& reason);
};

}  // namespace sniper::engine
