// The resource version list, as downloaded and as kept in the read-write folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "framework/resource/AssetPath.h"
#include "framework/resource/VersionList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string reason;
  const std::optional<sniper::framework::VersionList> list =
      sniper::framework::ParseVersionList(sniper::fuzz::AsText(data, size), reason);
  if (list) {
    // Every name becomes a path below the read-write folder.
    for (const sniper::framework::VersionListEntry& entry : list->Resources) {
      if (!sniper::framework::AssetPath::IsSafeName(entry.Name, reason) || entry.Length < 0 ||
          entry.CompressedLength < 0) {
        std::abort();
      }
    }
  }
  return 0;
}
