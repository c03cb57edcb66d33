/*
 * Numbers the four advertisement kinds in one byte and declares their text form.
 */
#pragma once

#include <cstdint>

namespace sniper::ads {

enum class AdKind : std::uint8_t { Banner = 0, Interstitial = 1, Native = 2, Rewarded = 3 };

const char* ToString(AdKind kind);

}  // namespace sniper::ads
