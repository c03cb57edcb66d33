#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/events/types/GunConfigKey.h"
#include "core/ids/GunPartKind.h"

namespace sniper::data {

class GunDataModule;

// One concrete gun build: a gun id and the ids of the parts mounted on it. Its key, the compact
// JSON text {"GunId":101,"PartIds":[201,305]}, identifies the build: the showroom caches one
// assembled model per key and the trial guns save it. Never changed after construction.
class GunConfig final : public core::GunConfigKey {
 public:
  // Part of each kind, in mounting order.
  using PartMap = std::vector<std::pair<core::GunPartKind, std::int32_t>>;

  // Empty; what the JSON read-back fills.
  GunConfig() = default;
  // Sorts the caller's list in place and keeps a copy; each part's kind comes from the gun
  // module (an id without a part model is logged there, stays in PartIds and the key, and gets
  // no map entry). Of two parts of one kind the larger id wins, at the kind's first position.
  GunConfig(std::int32_t gunId, std::vector<std::int32_t>& partIds, const GunDataModule& guns);
  GunConfig(std::int32_t gunId, std::vector<std::int32_t>&& partIds, const GunDataModule& guns)
      : GunConfig(gunId, partIds, guns) {}

  std::int32_t GunId = 0;
  // Ascending; duplicates stay.
  std::vector<std::int32_t> PartIds;

  const PartMap& GetPartMap() const { return m_PartMap; }
  const std::string& GetKey() const { return m_Key; }
  const std::string& GetKeyText() const override { return m_Key; }

  // The key text of a gun id and sorted part ids.
  static std::string MakeKey(std::int32_t gunId, const std::vector<std::int32_t>& sortedPartIds);
  // Reads GunId and PartIds only; the part map and key stay empty. Malformed text: one error line
  // and nothing.
  static std::optional<GunConfig> FromJsonText(std::string_view text);

 private:
  PartMap m_PartMap;
  std::string m_Key;
};

// GunId and PartIds, in that order.
void to_json(nlohmann::ordered_json& json, const GunConfig& config);
void from_json(const nlohmann::json& json, GunConfig& config);

}  // namespace sniper::data
