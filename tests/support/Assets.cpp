/*
 * Gives tests their folders: fixed ones under the source directory set at build time, independent
 * of the working directory, and temporary ones.
 */
#include "tests/support/Assets.h"

#include <cstdlib>
#include <random>
#include <system_error>

namespace sniper::test {

std::filesystem::path AssetsDir() { return std::filesystem::path(SNIPER_SOURCE_DIR) / "assets"; }
std::filesystem::path TestDataDir() { return std::filesystem::path(SNIPER_SOURCE_DIR) / "tests" / "data"; }

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("sniper-test-" + std::to_string(rd()));
    std::error_code ec;
    // False when the name already exists, so two objects never share a folder; another number is
    // tried then.
    if (std::filesystem::create_directory(candidate, ec)) {
      m_Path = candidate;
      return;
    }
  }
  std::abort();
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(m_Path, ec);
}

}  // namespace sniper::test
