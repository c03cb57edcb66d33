/*
 * Turns a gun id and a loose list of parts into a build with a canonical key, and reads or writes
 * the build as JSON. Construction sorts the ids first, then maps part kinds, then makes the key
 * from the sorted list. Reading text back goes through from_json, which throws on a missing or
 * mistyped field; FromJsonText catches that.
 */
#include "data/gunmodel/GunConfig.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/utility/GameLog.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/modules/GunDataModule.h"
#include "engine/io/JsonReader.h"

namespace sniper::data {

GunConfig::GunConfig(std::int32_t gunId, std::vector<std::int32_t>& partIds, const GunDataModule& guns)
    : GunId(gunId) {
  // Without the sort, 305,201 and 201,305 would get two keys for the same build; it also makes the
  // larger id of a kind come last and win.
  std::sort(partIds.begin(), partIds.end());
  PartIds = partIds;
  for (std::int32_t partId : PartIds) {
    const GunPartModel* part = guns.GetPartInfo(partId);
    if (part == nullptr) {
      continue;
    }
    auto existing = std::find_if(m_PartMap.begin(), m_PartMap.end(),
                                 [&](const auto& entry) { return entry.first == part->Kind(); });
    if (existing != m_PartMap.end()) {
      existing->second = partId;
    } else {
      m_PartMap.emplace_back(part->Kind(), partId);
    }
  }
  m_Key = MakeKey(GunId, PartIds);
}

std::string GunConfig::MakeKey(std::int32_t gunId, const std::vector<std::int32_t>& sortedPartIds) {
  // The doubled braces are fmt escapes for literal ones; the text has no spaces, and an empty list
  // gives PartIds as [].
  return fmt::format("{{\"GunId\":{},\"PartIds\":[{}]}}", gunId, fmt::join(sortedPartIds, ","));
}

std::optional<GunConfig> GunConfig::FromJsonText(std::string_view text) {
  nlohmann::json json;
  std::string reason;
  if (!engine::JsonReader::Parse(text, json, reason)) {
    core::GameLog::Error("GunConfig: '{}' is no gun configuration: {}", text, reason);
    return std::nullopt;
  }
  try {
    GunConfig config;
    from_json(json, config);
    return config;
  } catch (const nlohmann::json::exception& error) {
    core::GameLog::Error("GunConfig: '{}' is no gun configuration: {}", text, error.what());
    return std::nullopt;
  }
}

void to_json(nlohmann::ordered_json& json, const GunConfig& config) {
  json = nlohmann::ordered_json::object();
  json["GunId"] = config.GunId;
  json["PartIds"] = config.PartIds;
}

void from_json(const nlohmann::json& json, GunConfig& config) {
  json.at("GunId").get_to(config.GunId);
  json.at("PartIds").get_to(config.PartIds);
}

}  // namespace sniper::data
