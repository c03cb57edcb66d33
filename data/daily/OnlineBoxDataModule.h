#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/daily/DailyDataModule.h"
#include "data/daily/PendingOnlineBox.h"
#include "data/tables/OnlineBoxRow.h"

namespace sniper::core {
class GameTimer;
}

namespace sniper::data {

// The online box: after an odd win streak a timed reward box may be offered; the player takes it
// as a pending box that opens after a countdown (real time while the menu shows, plus the time
// spent away from the menu), or opens one at once by a rewarded video. Pending boxes are saved
// as one text ("OnlineBoxInfo").
class OnlineBoxDataModule final : public DailyDataModule {
 public:
  static constexpr std::int32_t kBoxTypeA = 1;
  static constexpr std::int32_t kBoxTypeB = 2;
  static constexpr int kTypeWeightA = 70;
  static constexpr int kTypeWeightB = 30;
  static constexpr size_t kMaxPendingBoxes = 1;
  static constexpr int kOfferThreshold = 70;
  static constexpr double kOfferSpacingSeconds = 80.0;

  bool TryOfferBox();
  bool TryAddOfferedBox();
  std::optional<BoxReward> ClaimPendingBox(int index);
  // Nothing when no box row of the offered type can be picked.
  std::optional<BoxReward> RollAdBoxReward();
  static bool IsBoxReady(const PendingOnlineBox& box) { return box.RemainingSeconds <= 0; }
  const std::vector<PendingOnlineBox>& GetPendingBoxes() const { return m_PendingBoxes; }

  void StartBoxCountdown();
  void UpdateTime();
  void PauseBoxCountdowns();
  void ResumeBoxCountdowns();
  void TickBoxCountdowns();
  void SaveBoxes(PlayerDataCenter& store);

  // Kind, then one amount or min~max (max excluded); coins scale with the playable level's target
  // reward. A text of another form: one error and nothing (kind 0, amount 0).
  BoxReward ParseBoxReward(std::string_view text);
  // The first index whose weight exceeds a draw in [0, total); 0 for a total of 0.
  int PickWeightedIndex(std::span<const int> weights);

  std::int32_t OfferedType = 0;
  double LastOfferTime = 0.0;

 protected:
  void OnLoad() override;
  void OnUnload() override;

 private:
  void LoadBoxes();
  void LoadBoxRows();
  bool AddOfferedBox();
  const OnlineBoxRow* PickBoxRow();
  void StopTimer();

  std::vector<PendingOnlineBox> m_PendingBoxes;
  std::map<std::int32_t, std::vector<OnlineBoxRow>> m_RowsByType;
  std::shared_ptr<core::GameTimer> m_Timer;
};

}  // namespace sniper::data
