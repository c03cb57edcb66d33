/*
 * Names the level states and parses them back, both by a linear scan over the same constant table.
 */
#include "core/events/types/LevelState.h"

#include <array>

namespace sniper::core {

namespace {

constexpr std::array<EnumName<LevelState>, 12> kNames{{
    {LevelState::None, "None"},
    {LevelState::Loading, "Loading"},
    {LevelState::Prepare, "Prepare"},
    {LevelState::ProcessingArea, "ProcessingArea"},
    {LevelState::WaitingOpenScope, "WaitingOpenScope"},
    {LevelState::OpenShootCam, "OpenShootCam"},
    {LevelState::Normal, "Normal"},
    {LevelState::Pause, "Pause"},
    {LevelState::ReStart, "ReStart"},
    {LevelState::ReLive, "ReLive"},
    {LevelState::Gameover, "Gameover"},
    {LevelState::Exit, "Exit"},
}};

}  // namespace

const char* ToString(LevelState value) {
  return NameOf(std::span<const EnumName<LevelState>>(kNames), value);
}

// Capitals are irregular and must match exactly: "ReStart" and "Gameover" are found, "Restart" and
// "GameOver" are not.
bool FromName(std::string_view name, LevelState& out) {
  return ValueOf(std::span<const EnumName<LevelState>>(kNames), name, out);
}

// The span views static storage, so it stays valid after the call.
std::span<const EnumName<LevelState>> AllLevelStates() {
  return kNames;
}

}  // namespace sniper::core
