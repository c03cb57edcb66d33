// The build record (assets/config/build.json), read once at start-up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/startup/BuildRecord.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string reason;
  (void)sniper::core::ParseBuildRecord(sniper::fuzz::AsText(data, size), &reason);
  return 0;
}
