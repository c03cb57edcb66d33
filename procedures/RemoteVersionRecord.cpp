/*
 * Turns the text of a version reply into a record, or into a reason why it cannot be used. The
 * outer shape is checked first, then each member goes through a small typed reader that fills a
 * local record. That record is returned only when every reader succeeds, so a caller never sees a
 * half-filled one.
 */
#include "procedures/RemoteVersionRecord.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/JsonReader.h"

namespace sniper::procedures {
namespace {

// An absent member counts as success and leaves the field at its default. A member that is present
// with another type, JSON null included, fails and leaves the field untouched. The two readers
// below follow the same pattern.
bool ReadBool(const nlohmann::json& object, const char* name, bool& field, std::string& reason) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  if (!it->is_boolean()) {
    reason = fmt::format("member '{}' is not a boolean", name);
    return false;
  }
  field = it->get<bool>();
  return true;
}

bool ReadText(const nlohmann::json& object, const char* name, std::string& field, std::string& reason) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  if (!it->is_string()) {
    reason = fmt::format("member '{}' is not a text", name);
    return false;
  }
  field = it->get<std::string>();
  return true;
}

bool ReadInt32(const nlohmann::json& object, const char* name, std::int32_t& field, std::string& reason) {
  auto it = object.find(name);
  if (it == object.end()) {
    return true;
  }
  // The range is checked before narrowing. Non-negative integers are parsed as unsigned and
  // compared as such, so 2147483648 fails and a value beyond the signed 64-bit range cannot turn
  // negative and pass. Signed values need both limits. A number written as 5.0 is a float and
  // fails too.
  const bool fits = it->is_number_integer() &&
                    (it->is_number_unsigned()
                         ? it->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                         : it->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                               it->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
  if (!fits) {
    reason = fmt::format("member '{}' is not a 32-bit integer", name);
    return false;
  }
  field = static_cast<std::int32_t>(it->get<std::int64_t>());
  return true;
}

}  // namespace

std::optional<RemoteVersionRecord> ParseRemoteVersionRecord(std::string_view text, std::string& reason) {
  nlohmann::json json;
  if (!engine::JsonReader::Parse(text, json, reason)) {
    reason = text.empty() ? "the reply is empty" : "the reply is not JSON: " + reason;
    return std::nullopt;
  }
  if (!json.is_object()) {
    reason = json.is_null() ? "the reply is null" : "the reply is not a JSON object";
    return std::nullopt;
  }
  RemoteVersionRecord record;
  // The chain stops at the first member that fails, so the reason names that one.
  const bool ok = ReadBool(json, "MustMatchBuild", record.MustMatchBuild, reason) &&
                  ReadText(json, "NewestAppVersionText", record.NewestAppVersionText, reason) &&
                  ReadInt32(json, "NewestBuildNumber", record.NewestBuildNumber, reason) &&
                  ReadInt32(json, "NewestResourceNumber", record.NewestResourceNumber, reason) &&
                  ReadText(json, "DownloadBaseAddress", record.DownloadBaseAddress, reason) &&
                  ReadInt32(json, "ListLength", record.ListLength, reason) &&
                  ReadInt32(json, "ListHash", record.ListHash, reason) &&
                  ReadInt32(json, "PackedListLength", record.PackedListLength, reason) &&
                  ReadInt32(json, "PackedListHash", record.PackedListHash, reason);
  if (!ok) {
    return std::nullopt;
  }
  return record;
}

}  // namespace sniper::procedures
