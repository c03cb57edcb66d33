/*
 * Gives the fuzz targets a quiet log, a text view of their input and a scratch area on disk. Quiet
 * runs once from LLVMFuzzerInitialize; a target then asks FreshFolder for an empty folder, which
 * creates the scratch root on first use, and fills it with WriteFile.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"

namespace sniper::fuzz {
namespace {

std::filesystem::path MakeScratch() {
  std::error_code ec;
  const std::filesystem::path shm = "/dev/shm";
  // With an error code is_directory does not throw, so a system without this folder falls back to
  // the temporary one.
  const std::filesystem::path base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  std::filesystem::path folder = base / ("sniper-fuzz-" + std::to_string(::getpid()));
  // Process ids are reused, so an earlier run may have left a folder of the same name.
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace

void Quiet() {
  engine::log::SetConsoleEnabled(false);
  // The log is off, so a broken assert says where it broke on stderr before it aborts.
  engine::SetAssertHandler([](const char* expression, const char* message, const char* file, int line) {
    std::fprintf(stderr, "assertion failed: %s (%s) at %s:%d\n", expression, message, file, line);
  });
}

// The view copies nothing and is valid only as long as the input buffer.
std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path s_Folder = [] {
    std::filesystem::path folder = MakeScratch();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchFolder(), ec);
    });
    return folder;
  }();
  return s_Folder;
}

std::filesystem::path FreshFolder(std::string_view name) {
  // Pass a relative name: operator/ lets an absolute one replace the scratch root, and that folder
  // would be emptied.
  const std::filesystem::path folder = ScratchFolder() / std::string(name);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace sniper::fuzz

// libFuzzer calls this once before the first input; ReplayMain does too.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  sniper::fuzz::Quiet();
  return 0;
}
