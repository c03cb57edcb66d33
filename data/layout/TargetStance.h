#pragma once

#include <cstdint>

namespace sniper::data {

// A target's pose at its spot.
enum class TargetStance : std::uint8_t {
  Stand = 1,
  Crouch = 2,
  Prone = 3,
};

const char* ToString(TargetStance value);
// Whether the stored integer is one of the named values.
bool IsTargetStanceValue(long long value);

}  // namespace sniper::data
