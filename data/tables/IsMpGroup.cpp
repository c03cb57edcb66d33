/*
 * Finds a flag by its stored key or by its zero-based position, which are different numbers: after
 * Rebuild the only pair has key 3 but position 0.
 */
#include "data/tables/IsMpGroup.h"

#include "engine/log/Log.h"

namespace sniper::data {

bool IsMpGroup::GetIsMp(int key) const {
  for (const auto& [pairKey, value] : m_Pairs) {
    if (pairKey == key) {
      return value;
    }
  }
  engine::log::Error("GetIsMp: no IsMp entry with key {}", key);
  return false;
}

bool IsMpGroup::GetIsMpAt(int position) const {
  if (position < 0 || position >= IsMpCount()) {
    engine::log::Error("GetIsMpAt: position {} is outside 0..{}", position, IsMpCount() - 1);
    return false;
  }
  return m_Pairs[static_cast<std::size_t>(position)].second;
}

}  // namespace sniper::data
