#pragma once

#include <cstdint>

namespace sniper::data {

// What carries the shooter in an area.
enum class CarrierType : std::uint8_t {
  None = 0,
  Helicopter = 1,
};

const char* ToString(CarrierType value);
// Whether the stored integer is one of the named values.
bool IsCarrierTypeValue(long long value);

}  // namespace sniper::data
