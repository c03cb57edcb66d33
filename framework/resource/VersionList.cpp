/*
 * Turns version list text into checked entries and computes the CRC-32 values that downloads and
 * stored copies are compared with. Parsing is all or nothing: the first bad member or name refuses
 * the whole list with a reason. Missing numbers, a missing "Optional" and a missing "Resources"
 * keep their defaults, whereas each resource must have a name.
 */
#include "framework/resource/VersionList.h"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/JsonReader.h"
#include "framework/resource/AssetPath.h"

namespace sniper::framework {
namespace {

std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) {
      // Eight steps fold one byte into the remainder. Index 128 shifts down to 1 in seven steps,
      // and the eighth gives 0xEDB88320; index 0 stays 0.
      c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    table[i] = c;
  }
  return table;
}

// Returns true and leaves out unchanged when the member is absent, so the caller's initial value
// is the default. Low must not be above 0 and high must not be negative, because unsigned values
// are tested against high alone.
bool ReadInt(const nlohmann::json& object, const char* name, std::int64_t low, std::int64_t high,
             std::int64_t& out, std::string& reason) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  if (!it->is_number_integer() ||
      (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(high)) ||
      (!it->is_number_unsigned() && (it->get<std::int64_t>() < low || it->get<std::int64_t>() > high))) {
    reason = fmt::format("member '{}' is not an integer in range", name);
    return false;
  }
  out = it->get<std::int64_t>();
  return true;
}

}  // namespace

std::int32_t HashCodeOf(std::string_view bytes) {
  // Built on the first call and shared by later ones; the language makes this initialisation
  // thread-safe.
  static const std::array<std::uint32_t, 256> s_Table = MakeCrcTable();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc = s_Table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFFu] ^ (crc >> 8);
  }
  // Empty input gives 0. The text "123456789" gives 0xCBF43926, which is -873187034 as a signed
  // number.
  return static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu);
}

std::optional<VersionList> ParseVersionList(std::string_view jsonText, std::string& reason) {
  nlohmann::json json;
  if (!engine::JsonReader::Parse(jsonText, json, reason)) {
    return std::nullopt;
  }
  if (!json.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  constexpr std::int64_t kInt32Min = -2147483648LL;
  constexpr std::int64_t kInt32Max = 2147483647LL;
  // With lengths capped at 2^40, a 64-bit total has room for millions of entries.
  constexpr std::int64_t kLengthMax = std::int64_t{1} << 40;
  VersionList list;
  std::int64_t version = 0;
  if (!ReadInt(json, "InternalResourceVersion", kInt32Min, kInt32Max, version, reason)) {
    return std::nullopt;
  }
  list.InternalResourceVersion = static_cast<std::int32_t>(version);
  auto resources = json.find("Resources");
  if (resources == json.end()) {
    // A list without resources is valid and simply has nothing to download.
    return list;
  }
  if (!resources->is_array()) {
    reason = "member 'Resources' is not an array";
    return std::nullopt;
  }
  for (const nlohmann::json& item : *resources) {
    if (!item.is_object()) {
      reason = "a resource is not an object";
      return std::nullopt;
    }
    VersionListEntry entry;
    auto name = item.find("Name");
    if (name == item.end() || !name->is_string()) {
      reason = "a resource has no name";
      return std::nullopt;
    }
    entry.Name = name->get<std::string>();
    std::string why;
    if (!AssetPath::IsSafeName(entry.Name, why)) {
      reason = fmt::format("the resource name '{}' is refused ({})", entry.Name, why);
      return std::nullopt;
    }
    std::int64_t hash = 0;
    std::int64_t compressedHash = 0;
    // Hash codes must be written signed: 3000000000 is out of range, and the same bits are written
    // as -1294967296.
    if (!ReadInt(item, "Length", 0, kLengthMax, entry.Length, reason) ||
        !ReadInt(item, "HashCode", kInt32Min, kInt32Max, hash, reason) ||
        !ReadInt(item, "CompressedLength", 0, kLengthMax, entry.CompressedLength, reason) ||
        !ReadInt(item, "CompressedHashCode", kInt32Min, kInt32Max, compressedHash, reason)) {
      return std::nullopt;
    }
    entry.HashCode = static_cast<std::int32_t>(hash);
    entry.CompressedHashCode = static_cast<std::int32_t>(compressedHash);
    auto optional = item.find("Optional");
    if (optional != item.end()) {
      if (!optional->is_boolean()) {
        reason = "member 'Optional' is not a boolean";
        return std::nullopt;
      }
      entry.Optional = optional->get<bool>();
    }
    list.Resources.push_back(std::move(entry));
  }
  return list;
}

}  // namespace sniper::framework
