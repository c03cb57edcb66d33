#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The level's states; every change fires one LevelStateChangedEventArgs.
enum class LevelState : std::uint8_t {
  None = 0,
  Loading = 1,
  Prepare = 2,
  ProcessingArea = 3,
  WaitingOpenScope = 4,
  OpenShootCam = 5,
  Normal = 6,
  Pause = 7,
  ReStart = 8,
  ReLive = 9,
  Gameover = 10,
  Exit = 11,
};

const char* ToString(LevelState value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, LevelState& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<LevelState>> AllLevelStates();

}  // namespace sniper::core
