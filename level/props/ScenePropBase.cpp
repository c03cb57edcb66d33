/*
 * Maps a wave to its enumerator's name; a value cast from outside 0..3 falls through to "Unknown".
 */
#include "level/props/ScenePropBase.h"

namespace sniper::level {

const char* ToString(PropWave wave) {
  switch (wave) {
    case PropWave::None:
      return "None";
    case PropWave::One:
      return "One";
    case PropWave::Two:
      return "Two";
    case PropWave::Three:
      return "Three";
  }
  return "Unknown";
}

}  // namespace sniper::level
