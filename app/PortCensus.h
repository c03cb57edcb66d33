#pragma once

#include <string>
#include <vector>

namespace sniper::app {

class GameHost;

// One seam of the game and what fills it in a running host: a registry slot, a port setter, a
// member of a services record or a method of an outside port with a do-nothing default.
struct PortFill {
  // "GameManager::Download", "TargetPorts::SetKillStats", "PreloadPhase::Services::initAnalytics",
  // "ILevelOutside::ReportEndBattle".
  std::string name;
  // The interface the seam takes ("IKillStatsRecorder"), or "" for a component, a function or a
  // method.
  std::string port;
  // The type that fills it, or what stands behind it; "" when nothing does or a stand-in does.
  std::string filler;
};

// Asks every seam of the host for what fills it, in a fixed order. Meant for a booted host that
// has reached the menu (the data registries are filled by the preload).
std::vector<PortFill> TakePortCensus(GameHost& host);

}  // namespace sniper::app
