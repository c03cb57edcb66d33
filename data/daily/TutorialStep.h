#pragma once

#include <cstdint>

namespace sniper::data {

enum class TutorialStep : std::int32_t {
  Finish = -1,
  FirstEnterBattle = 1,
  DragShoot = 2,
};

const char* ToString(TutorialStep step);
// Whether the number is one of the named steps (the store keeps a plain int).
bool IsTutorialStep(std::int32_t value);

}  // namespace sniper::data
