#pragma once

#include <cstdint>

namespace sniper::level {

// What brings a watch tower down.
enum class DamageSource : std::int32_t { None = 0, Gun = 1, Explode = 2 };
const char* ToString(DamageSource value);

}  // namespace sniper::level
