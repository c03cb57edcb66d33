#pragma once

#include <cstdint>

namespace sniper::data {

// The shooter's pose behind cover at a spot.
enum class BlindageType : std::uint8_t {
  None = 0,
  Crouch = 1,
  Stand = 2,
  Prone = 3,
};

const char* ToString(BlindageType value);
// Whether the stored integer is one of the named values.
bool IsBlindageTypeValue(long long value);

}  // namespace sniper::data
