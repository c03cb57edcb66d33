/*
 * Takes a reward box from offer to claim: an offer chooses a type, a weighted draw picks a table
 * row of that type, and the resulting box waits with a countdown until its reward text is turned
 * into a reward. OfferedType links these steps, so TryOfferBox has to run before a box is added or
 * an ad reward is rolled. One timer counts for all pending boxes; pausing, resuming and saving
 * stop it, and StartBoxCountdown or UpdateTime starts it again.
 */
#include "data/daily/OnlineBoxDataModule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/ProgressText.h"
#include "data/server/ServerSettings.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::data {

void OnlineBoxDataModule::OnLoad() {
  // LoadBoxes appends, so without this a second load would double the boxes.
  m_PendingBoxes.clear();
  LoadBoxes();
  LoadBoxRows();
  StopTimer();
  SetWriter(ProgressWriterSlot::OnlineBoxes, [this](PlayerDataCenter& store) { SaveBoxes(store); });
}

void OnlineBoxDataModule::OnUnload() {
  RemoveWriter(ProgressWriterSlot::OnlineBoxes);
  StopTimer();
}

void OnlineBoxDataModule::LoadBoxes() {
  const PlayerDataCenter* store = Store();
  const std::string text = store != nullptr ? store->GetOnlineBoxState() : std::string();
  // A blank text means no saved boxes and is not an error.
  if (progress_text::IsBlank(text)) {
    return;
  }
  int unreadable = 0;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string_view piece =
        std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (std::optional<PendingOnlineBox> box = PendingOnlineBox::Parse(piece)) {
      m_PendingBoxes.push_back(std::move(*box));
    } else {
      // Bad pieces are only counted here, so a damaged text gives one log entry and the readable
      // boxes are kept.
      ++unreadable;
    }
    if (comma == std::string::npos) {
      break;
    }
    start = comma + 1;
  }
  if (unreadable > 0) {
    core::GameLog::Error("OnlineBoxDataModule: the saved boxes '{}' hold {} unreadable box(es); they were dropped",
                         text, unreadable);
  }
}

void OnlineBoxDataModule::LoadBoxRows() {
  m_RowsByType.clear();
  const framework::DataTableManager* tables = GameTables();
  const framework::DataTable<OnlineBoxRow>* rows = tables != nullptr ? tables->GetDataTable<OnlineBoxRow>() : nullptr;
  if (rows == nullptr) {
    core::GameLog::Error("OnlineBoxDataModule: the online box table is not loaded; no box is offered");
    return;
  }
  for (const OnlineBoxRow& row : *rows) {
    // Rows are copied into the map, so a pointer from PickBoxRow holds only until the next
    // LoadBoxRows.
    m_RowsByType[row.GFOnlineBoxType()].push_back(row);
  }
}

bool OnlineBoxDataModule::TryOfferBox() {
  // Cleared first, so a refused offer leaves 0 and TryAddOfferedBox then does nothing.
  OfferedType = 0;
  if (!ServerSettings::GetInstance().IsOnlineBoxUnlocked()) {
    return false;
  }
  const double now = TimestampSeconds();
  // After an offer stamped at 1000, a try at 1079 is refused and one at 1080 goes on.
  if (now - LastOfferTime < kOfferSpacingSeconds) {
    return false;
  }
  const LevelDataModule* levels = Levels();
  // A streak of 0 is even, so it gets no offer either.
  if (levels == nullptr || levels->GetConsecutiveWinCount() % 2 == 0) {
    return false;
  }
  // Draws run from 0 to 99 and 0 to 70 pass, which is 71 in 100.
  if (DrawRange(0, 100) > kOfferThreshold) {
    return false;
  }
  const bool typeBPending = std::any_of(m_PendingBoxes.begin(), m_PendingBoxes.end(),
                                        [](const PendingOnlineBox& box) { return box.BoxType == kBoxTypeB; });
  // With a type B box waiting, the type is fixed to A without a draw, and LastOfferTime keeps its
  // old value.
  if (typeBPending) {
    OfferedType = kBoxTypeA;
    return true;
  }
  // Draws 0 to 69 give type A, 70 to 99 type B.
  OfferedType = DrawRange(0, kTypeWeightA + kTypeWeightB) < kTypeWeightA ? kBoxTypeA : kBoxTypeB;
  LastOfferTime = now;
  return true;
}

bool OnlineBoxDataModule::TryAddOfferedBox() { return OfferedType != 0 && AddOfferedBox(); }

bool OnlineBoxDataModule::AddOfferedBox() {
  // The limit is checked here and not when offering, so an offer can be made while a box is
  // pending and still add nothing.
  if (m_PendingBoxes.size() >= kMaxPendingBoxes) {
    return false;
  }
  const OnlineBoxRow* row = PickBoxRow();
  if (row == nullptr) {
    return false;
  }
  m_PendingBoxes.emplace_back(row->Id(), OfferedType, row->GFCostTime(), row->GFRewardTime(), row->GFRewardAds());
  return true;
}

const OnlineBoxRow* OnlineBoxDataModule::PickBoxRow() {
  const auto it = m_RowsByType.find(OfferedType);
  if (it == m_RowsByType.end() || it->second.empty()) {
    core::GameLog::Error("OnlineBoxDataModule: no box rows of type {}; nothing is offered", OfferedType);
    return nullptr;
  }
  std::vector<int> weights;
  weights.reserve(it->second.size());
  for (const OnlineBoxRow& row : it->second) {
    // A negative rate would upset both the total and the running subtraction in PickWeightedIndex;
    // as 0 the row simply gets no share.
    weights.push_back(std::max(row.GFRate(), 0));
  }
  return &it->second[static_cast<size_t>(PickWeightedIndex(weights))];
}

// Walks the weights, taking each one off the draw until the rest fits. With weights 20, 0, 30 and
// a draw of 25, 20 leaves 5, the 0 is passed over, and 5 is below 30, so index 2 is returned. An
// empty list also returns 0, so callers must rule that out before indexing, as PickBoxRow does.
int OnlineBoxDataModule::PickWeightedIndex(std::span<const int> weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  int draw = total > 0 ? DrawRange(0, total) : 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (draw < weights[i]) {
      return static_cast<int>(i);
    }
    draw -= weights[i];
  }
  return 0;
}

// Splits at the first '|' into kind and amount: "2|100~200" gives kind 2 and an amount from 100 to
// 199. For coins the amount is a multiplier, so "1|3" with a target reward of 2.5 gives 7.5, cut
// to 7.
BoxReward OnlineBoxDataModule::ParseBoxReward(std::string_view text) {
  const size_t bar = text.find('|');
  std::int32_t kind = 0;
  if (bar == std::string_view::npos || !progress_text::ParseInt(text.substr(0, bar), kind)) {
    core::GameLog::Error("OnlineBoxDataModule: the reward text '{}' names no reward kind; it gives nothing", text);
    return BoxReward(0, 0);
  }
  const std::string_view amountText = text.substr(bar + 1);
  const size_t tilde = amountText.find('~');
  std::int32_t amount = 0;
  bool readable = false;
  if (tilde == std::string_view::npos) {
    readable = progress_text::ParseInt(amountText, amount);
  } else {
    std::int32_t low = 0;
    std::int32_t high = 0;
    // A second '~' makes the amount unreadable.
    readable = amountText.find('~', tilde + 1) == std::string_view::npos &&
               progress_text::ParseInt(amountText.substr(0, tilde), low) &&
               progress_text::ParseInt(amountText.substr(tilde + 1), high);
    if (readable) {
      amount = DrawRange(low, high);
    }
  }
  if (!readable) {
    core::GameLog::Error("OnlineBoxDataModule: the reward text '{}' has no readable amount; it gives nothing", text);
    return BoxReward(kind, 0);
  }
  if (kind == BoxReward::kCoins) {
    const LevelDataModule* levels = Levels();
    const double scaled = amount * (levels != nullptr ? levels->GetPlayableLevelTargetReward() : 0.0);
    // Converting a double outside the int32 range is undefined, so the value is limited before the
    // cast. Without a level module the factor is 0 and so are the coins.
    amount = std::isfinite(scaled) ? static_cast<std::int32_t>(std::clamp(std::trunc(scaled), 0.0, 2147483647.0)) : 0;
  }
  return BoxReward(kind, amount);
}

std::optional<BoxReward> OnlineBoxDataModule::ClaimPendingBox(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_PendingBoxes.size()) {
    return std::nullopt;
  }
  // Copied because the erase destroys the element, while its texts and id are still needed below.
  const PendingOnlineBox box = m_PendingBoxes[static_cast<size_t>(index)];
  m_PendingBoxes.erase(m_PendingBoxes.begin() + index);
  const BoxReward reward = ParseBoxReward(box.RewardText);
  // Reports the final amount, after the draw and any coin scaling.
  Outside().ReportOnlineBoxClaimed(box.BoxId, reward.Amount, false);
  return reward;
}

std::optional<BoxReward> OnlineBoxDataModule::RollAdBoxReward() {
  const OnlineBoxRow* row = PickBoxRow();
  if (row == nullptr) {
    return std::nullopt;
  }
  // Uses the row's ad text and leaves the pending boxes as they are.
  const BoxReward reward = ParseBoxReward(row->GFRewardAds());
  Outside().ReportOnlineBoxAdClaimed(row->Id(), reward.Amount);
  return reward;
}

void OnlineBoxDataModule::StopTimer() {
  core::GameUtility::CancelTimerAndInvoke(m_Timer, nullptr);
  m_Timer.reset();
}

void OnlineBoxDataModule::UpdateTime() {
  // Two running loops would take two seconds off every second.
  StopTimer();
  core::GameTimerComponent* timers = Timers();
  if (timers == nullptr) {
    core::GameLog::Error("OnlineBoxDataModule: no timer component; the box countdown does not run");
    return;
  }
  m_Timer = timers->AddTimer(1.0f, [this] { TickBoxCountdowns(); }, nullptr, true, true);
}

void OnlineBoxDataModule::TickBoxCountdowns() {
  for (PendingOnlineBox& box : m_PendingBoxes) {
    box.TickSecond();
  }
}

void OnlineBoxDataModule::StartBoxCountdown() {
  if (!m_PendingBoxes.empty()) {
    UpdateTime();
  }
}

void OnlineBoxDataModule::PauseBoxCountdowns() {
  StopTimer();
  const double now = TimestampSeconds();
  for (PendingOnlineBox& box : m_PendingBoxes) {
    // A box at 0 or below is already ready and needs no stamp.
    if (box.RemainingSeconds > 0) {
      box.StampPause(now);
    }
  }
}

// Charges the time away but does not restart the timer. A box with 100 seconds left, stamped at
// 5000 and resumed at 5030, drops to 70 and then to 69 by the extra tick.
void OnlineBoxDataModule::ResumeBoxCountdowns() {
  StopTimer();
  const double now = TimestampSeconds();
  for (PendingOnlineBox& box : m_PendingBoxes) {
    if (box.RemainingSeconds > 0) {
      box.ApplyPause(now);
      box.TickSecond();
    }
  }
}

void OnlineBoxDataModule::SaveBoxes(PlayerDataCenter& store) {
  std::string text;
  for (size_t i = 0; i < m_PendingBoxes.size(); ++i) {
    // Commas go only between boxes; a trailing one would load as an empty, unreadable box.
    if (i != 0) {
      text += ',';
    }
    text += m_PendingBoxes[i].ToText();
  }
  store.SetOnlineBoxState(text);
  StopTimer();
}

}  // namespace sniper::data
