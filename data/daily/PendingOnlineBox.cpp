/*
 * Holds one box's countdown and converts the box to and from text. ToText writes the five fields
 * in the order Parse reads them, with no escaping, so the reward texts must not contain ':' or the
 * ',' that OnlineBoxDataModule puts between boxes.
 */
#include "data/daily/PendingOnlineBox.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "data/progress/ProgressText.h"

namespace sniper::data {

PendingOnlineBox::PendingOnlineBox(std::int32_t boxId, std::int32_t boxType, std::int32_t remainingSeconds,
                                   std::string rewardText, std::string adRewardText)
    : BoxId(boxId),
      BoxType(boxType),
      RemainingSeconds(remainingSeconds),
      RewardText(std::move(rewardText)),
      AdRewardText(std::move(adRewardText)) {}

std::optional<PendingOnlineBox> PendingOnlineBox::Parse(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    // Empty fields are kept, so "7:1:30:1|5:" still has five parts, the last one empty.
    parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
    if (colon == std::string_view::npos) {
      break;
    }
    start = colon + 1;
  }
  std::int32_t id = 0;
  std::int32_t type = 0;
  std::int32_t remaining = 0;
  if (parts.size() != 5 || !progress_text::ParseInt(parts[0], id) || !progress_text::ParseInt(parts[1], type) ||
      !progress_text::ParseInt(parts[2], remaining)) {
    return std::nullopt;
  }
  return PendingOnlineBox(id, type, remaining, std::string(parts[3]), std::string(parts[4]));
}

std::string PendingOnlineBox::ToText() const {
  return fmt::format("{}:{}:{}:{}:{}", BoxId, BoxType, RemainingSeconds, RewardText, AdRewardText);
}

void PendingOnlineBox::TickSecond() {
  if (RemainingSeconds > 0) {
    --RemainingSeconds;
  }
}

void PendingOnlineBox::ApplyPause(double timestampSeconds) {
  // A negative stamp means the box was not paused.
  if (PausedAt >= 0.0) {
    const double away = std::trunc(timestampSeconds - PausedAt);
    if (away > 0.0) {
      // An absence too long for int32 sets the rest to 0 before any cast. Otherwise the result may
      // go negative: 20 seconds left and 50 away give -30, which IsBoxReady also accepts.
      RemainingSeconds -= away >= 2147483647.0 ? RemainingSeconds : static_cast<std::int32_t>(away);
    }
  }
  // Forgotten so that a second resume cannot charge the same absence again.
  PausedAt = -1.0;
}

}  // namespace sniper::data
