#pragma once

#include <span>
#include <string>

namespace sniper::core {

struct GameEventInfo {
  int id;
  const char* name;
};

// Every game event class with its id, level and battle events first, then menu and economy.
std::span<const GameEventInfo> AllGameEvents();

// The class name of a game event id, for the "events" trace; the id in decimal for any other id
// (the framework's own events).
std::string GameEventName(int eventId);

}  // namespace sniper::core
