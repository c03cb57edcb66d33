#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sniper::framework {

// One resource of the version list. Hash codes are CRC-32 values stored as signed 32-bit
// numbers. This build ships no compressor, so a resource's packed form is its plain bytes and
// both figure pairs describe the same bytes; both are still checked.
struct VersionListEntry {
  std::string Name;
  std::int64_t Length = 0;
  std::int32_t HashCode = 0;
  std::int64_t CompressedLength = 0;
  std::int32_t CompressedHashCode = 0;
  // Downloaded only when its name is on the extend update list.
  bool Optional = false;
};

// The resource version list: a JSON object {"InternalResourceVersion": n, "Resources": [...]}
// whose entries carry the members above by name.
struct VersionList {
  std::int32_t InternalResourceVersion = 0;
  std::vector<VersionListEntry> Resources;
};

// None, with the reason, when the text is not such an object, a figure is negative, or a name is
// not a safe asset name (empty, absolute, "..", backslash): a name from the list becomes a path
// below the resource folder and must never leave it.
std::optional<VersionList> ParseVersionList(std::string_view jsonText, std::string& reason);

// CRC-32 (the common reflected polynomial 0xEDB88320) of the bytes, as a signed 32-bit number.
std::int32_t HashCodeOf(std::string_view bytes);

}  // namespace sniper::framework
