/*
 * Reads the build record from JSON text, one typed reader per kind of member. Each reader leaves
 * its field alone when the member is absent, and fills in the error text and returns false when
 * the value does not fit. ParseBuildRecord chains them and hands out a record only if all succeed.
 */
#include "core/startup/BuildRecord.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/JsonReader.h"

namespace sniper::core {
namespace {

// Error texts name members and positions only: the record holds the cipher key.
bool ReadText(const nlohmann::json& object, const char* name, std::string& field, std::string& error) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  // A member that is present but null also ends here; only a missing one keeps the default.
  if (!it->is_string()) {
    error = fmt::format("member '{}' is not a text", name);
    return false;
  }
  field = it->get<std::string>();
  return true;
}

bool ReadInt32(const nlohmann::json& object, const char* name, std::int32_t& field, std::string& error) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  if (!it->is_number_integer()) {
    error = fmt::format("member '{}' is not an integer", name);
    return false;
  }
  // The JSON library stores non-negative integers as unsigned, so each kind is tested in its own
  // type. 3000000000 is above 2147483647 and is refused; 18446744073709551615 read as signed would
  // turn into -1 and slip through.
  if (it->is_number_unsigned()
          ? it->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()}
          : (it->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
             it->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())) {
    error = fmt::format("member '{}' is out of the 32-bit range", name);
    return false;
  }
  field = static_cast<std::int32_t>(it->get<std::int64_t>());
  return true;
}

bool ReadResourceMode(const nlohmann::json& object, const char* name, ResourceMode& field,
                      std::string& error) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  // The type test must come first, because get throws on a value that is not a string. The
  // spelling is exact: "Editor" is refused.
  if (!it->is_string() || !ParseResourceMode(it->get<std::string>(), field)) {
    error = fmt::format("member '{}' is not one of \"editor\", \"package\", \"updatable\"", name);
    return false;
  }
  return true;
}

}  // namespace

std::optional<BuildRecord> ParseBuildRecord(std::string_view jsonText, std::string* error) {
  std::string reason;
  nlohmann::json json;
  BuildRecord record;
  bool ok = false;
  if (!engine::JsonReader::Parse(jsonText, json, reason)) {
    // The reason says why.
  } else if (!json.is_object()) {
    reason = "not a JSON object";
  } else {
    // The chain stops at the first bad member, so the reason names that one. Fields read before it
    // are dropped with the record.
    ok = ReadInt32(json, "InternalVersion", record.InternalVersion, reason) &&
         ReadText(json, "VersionCheckUrlFormat", record.VersionCheckUrlFormat, reason) &&
         ReadText(json, "StoreUrl", record.StoreUrl, reason) &&
         ReadText(json, "CipherKeyText", record.CipherKeyText, reason) &&
         ReadResourceMode(json, "ResourceMode", record.ResourceMode, reason);
  }
  if (!ok) {
    // The caller's text is written on failure only; after a success it holds what it held before.
    if (error != nullptr) {
      *error = reason;
    }
    return std::nullopt;
  }
  return record;
}

}  // namespace sniper::core
