/*
 * Turns a finished session's figures into one line of text or an indented JSON object. Both forms
 * carry the same fields and leave out the stop reason when it is empty. The line rounds coins to
 * whole numbers and wall time to hundredths, while the JSON keeps the values as given.
 */
#include "app/SessionSummary.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sniper::app {

std::string FormatSummaryLine(const SessionSummary& s) {
  std::string kinds;
  for (const auto& [kind, count] : s.killsByKind) {
    // The separator is chosen before the entry is appended, so the first entry gets none:
    // "HeadKill 3", then ", Normal 1".
    kinds += fmt::format("{}{} {}", kinds.empty() ? "" : ", ", core::ToString(kind), count);
  }
  std::string targets;
  for (const auto& [kind, count] : s.killsByTarget) {
    targets += fmt::format("{}{} {}", targets.empty() ? "" : ", ", core::ToString(kind), count);
  }
  std::string line = fmt::format(
      "sniper: {} level {} result {} shots {} kills {} ({}) targets ({}) coins {:.0f} -> {:.0f} "
      "continue-prompt {}",
      s.driver, s.level, s.result, s.shots, s.kills, kinds.empty() ? "none" : kinds,
      targets.empty() ? "none" : targets, s.coinsBefore, s.coinsAfter, s.continuePrompt ? "yes" : "no");
  if (!s.stop.empty()) {
    line += " stop " + s.stop;
  }
  line += fmt::format(" frames {} wall {:.2f} s", s.frames, s.wallSeconds);
  return line;
}

bool WriteSummaryJson(const std::filesystem::path& path, const SessionSummary& s) {
  // Starting from object() makes an empty table come out as {} rather than null.
  nlohmann::json kinds = nlohmann::json::object();
  for (const auto& [kind, count] : s.killsByKind) {
    kinds[core::ToString(kind)] = count;
  }
  nlohmann::json targets = nlohmann::json::object();
  for (const auto& [kind, count] : s.killsByTarget) {
    targets[core::ToString(kind)] = count;
  }
  nlohmann::json summary = {
      {"driver", s.driver},
      {"level", s.level},
      {"result", s.result},
      {"shots", s.shots},
      {"kills", s.kills},
      {"killsByKind", kinds},
      {"killsByTarget", targets},
      {"coinsBefore", s.coinsBefore},
      {"coinsAfter", s.coinsAfter},
      {"continuePrompt", s.continuePrompt},
      {"frames", s.frames},
      {"wallSeconds", s.wallSeconds},
  };
  if (!s.stop.empty()) {
    summary["stop"] = s.stop;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << summary.dump(2) << "\n";
  // Closing flushes the buffer, so a failed last write still shows in the stream state tested
  // below; a failed open shows there too.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace sniper::app
