#pragma once

#include <cstdint>

namespace sniper::data {

// The shooter's pose while moving through an area to the next spot.
enum class PassAreaType : std::uint8_t {
  None = 0,
  Crouch = 1,
  Stand = 2,
  Prone = 3,
};

const char* ToString(PassAreaType value);
// Whether the stored integer is one of the named values.
bool IsPassAreaTypeValue(long long value);

}  // namespace sniper::data
