#pragma once

#include <string>
#include <string_view>

// Traces are for scripts and tests: one line per traced thing on standard output, "[topic] text".
// Topics are switched on by name ("frames", "procedures", "events", "loads", ...).
namespace sniper::engine::trace {

void Enable(std::string_view topic);
void DisableAll();
bool IsOn(std::string_view topic);
void Write(std::string_view topic, std::string_view text);

// Enables every topic in a comma-separated list; false when the list has an empty name.
bool EnableList(std::string_view commaSeparated);

}  // namespace sniper::engine::trace
