#include "engine/random/Random.h"

#include <algorithm>

namespace sniper::engine {

float Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) {
    return minInclusive;
  }
  // 24 bits of a draw, spread over [0, 1] with both ends reachable.
  const std::uint64_t bits = m_Engine() >> 40;
  const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  // Rounding of the sum may step one ulp past the upper end.
  return std::min(maxInclusive, minInclusive + (maxInclusive - minInclusive) * unit);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  std::uniform_int_distribution<std::int64_t> dist(minInclusive, static_cast<std::int64_t>(maxExclusive) - 1);
  return static_cast<int>(dist(m_Engine));
}

}  // namespace sniper::engine
