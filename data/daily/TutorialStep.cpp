/*
 * Names the tutorial steps and tests raw numbers against them. The values have a gap: -1, 1 and 2
 * are steps, but 0 is not.
 */
#include "data/daily/TutorialStep.h"

namespace sniper::data {

const char* ToString(TutorialStep step) {
  switch (step) {
    case TutorialStep::Finish: return "Finish";
    case TutorialStep::FirstEnterBattle: return "FirstEnterBattle";
    case TutorialStep::DragShoot: return "DragShoot";
  }
  return "Unknown";
}

bool IsTutorialStep(std::int32_t value) { return value == -1 || value == 1 || value == 2; }

}  // namespace sniper::data
