#pragma once

#include <cstdint>
#include <random>

namespace sniper::engine {

// The one source of randomness, seeded, so a session replays exactly from its seed.
// Float ranges include both ends; integer ranges exclude the upper end.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : m_Engine(seed) {}
  void Seed(std::uint64_t seed) { m_Engine.seed(seed); }

  // [minInclusive, maxInclusive]
  float Range(float minInclusive, float maxInclusive);
  // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // [0, 1]
  float Value() { return Range(0.0f, 1.0f); }

 private:
  std::mt19937_64 m_Engine;
};

}  // namespace sniper::engine
