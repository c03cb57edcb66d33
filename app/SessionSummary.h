#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/events/types/TargetKind.h"
#include "core/ids/KillKind.h"

namespace sniper::app {

// What a driven run (autoplay or a script) prints at its end and writes with --summary-json.
struct SessionSummary {
  std::string driver = "autoplay";  // "autoplay" or "script"
  std::int32_t level = 0;           // the level played; 0 when none started
  std::string result = "None";      // "Success", "Fail", or "None" when the level did not end
  int shots = 0;
  int kills = 0;
  std::map<core::KillKind, int> killsByKind;
  // The kills by the kind of target killed.
  std::map<core::TargetKind, int> killsByTarget;
  double coinsBefore = 0.0;
  double coinsAfter = 0.0;
  // The continue screen opened during the run (a fail with the offer to go on).
  bool continuePrompt = false;
  // Scripts only: "end" (every step played), "until" (its condition held) or "limit" (cut off by
  // the frame limit or a quit request); empty for autoplay.
  std::string stop;
  std::int64_t frames = 0;
  double wallSeconds = 0.0;
};

// "sniper: script level 1 result Fail shots 5 kills 0 (none) coins 0 -> 0 continue-prompt no
// stop until frames 900 wall 1.20 s"; kills by kind as "HeadKill 3, Normal 1", then the
// targets killed by their kind as "targets (Target1 3, TargetMoveCar 1)".
std::string FormatSummaryLine(const SessionSummary& summary);
// False when the file cannot be written.
bool WriteSummaryJson(const std::filesystem::path& path, const SessionSummary& summary);

}  // namespace sniper::app
