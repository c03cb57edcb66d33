#pragma once

#include "screens/RewardForm.h"

namespace sniper::data {
class OnlineBoxDataModule;
}

namespace sniper::screens {

// The box reward ("UIGetBoxRewardForm" 1015): the coins an online box gives, flown to the coin bar
// on the claim. Opened with [fromAdOffer, pendingIndex]: an offered box opened by a video rolls
// its reward from the offered type's rows; otherwise the pending box at the index is taken out of
// the online-box module, so a box pays once, however often the screen opens. Opened for a pending
// box that is not there, it shows nothing to claim and pays nothing.
class CrateRewardForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "CrateRewardForm";
  static constexpr int kNoPendingBox = -1;

  CrateRewardForm() : RewardForm(kTypeName, "box_reward") {}

  // Opens the screen with its argument array.
  static void Open(bool fromAdOffer, int pendingIndex);

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;

  void OnClaim();

  int GetAmount() const { return m_Amount; }
  bool HasReward() const { return m_HasReward; }

  static void RegisterTypes();

 private:
  void ShowReward(int amount);

  data::OnlineBoxDataModule* m_Boxes = nullptr;
  int m_Amount = 0;
  bool m_HasReward = false;
};

}  // namespace sniper::screens
