#pragma once

#include <filesystem>
#include <string>

namespace sniper::test {

// The repository's assets folder, and a fresh temporary folder removed with the object.
std::filesystem::path AssetsDir();
std::filesystem::path TestDataDir();  // tests/data

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace sniper::test
