#include "core/utility/GameLog.h"

#include "engine/log/Log.h"

namespace sniper::core {

void GameLog::Error(std::string_view message) {
  try {
    engine::log::Error("{}", message);
  } catch (...) {
    // A log sink that fails must not take the game down.
  }
}

}  // namespace sniper::core
