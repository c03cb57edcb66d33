// The version record the version check fetches from the build record's address.
#include <cstddef>
#include <cstdint>
#include <string>

#include "procedures/RemoteVersionRecord.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string reason;
  (void)sniper::procedures::ParseRemoteVersionRecord(sniper::fuzz::AsText(data, size), reason);
  return 0;
}
