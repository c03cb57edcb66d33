#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "screens/RewardForm.h"

namespace sniper::data {
class AddCoinDataModule;
}
namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

// The free-coins offer ("UIGetCoinForm" 1016): a rewarded video pays a coin amount that grows with
// the offers taken today (the add-coin module owns the count and the amounts); once the day's six
// offers are used up a play button starts the saved level instead. Opened from the menu with the
// menu phase as user data (through its navigator), or with none (the coin bar in a level). While
// it is open the showroom's gun cameras are off, so the gun does not show through the panel.
class CoinRewardForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "CoinRewardForm";
  // The reward background and the coin text swap sides from the fourth offer on.
  static constexpr int kMirroredSteps = 3;
  static constexpr float kBackgroundX = 73.0f;
  static constexpr float kMirroredCoinTextX = 50.0f;
  static constexpr float kCoinTextX = -100.0f;

  CoinRewardForm() : RewardForm(kTypeName, "free_coins") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnWatchAd();
  void OnPlay();
  void CloseScreen();

  // The offers taken today when the screen opened.
  int GetStep() const { return m_Step; }
  // The coins the next video pays.
  int GetOfferAmount() const;
  bool IsOfferShown() const { return m_OfferShown; }

  static void RegisterTypes();

 private:
  void ShowOfferState(bool available);
  void ShowSteps();
  void HideShowroomCameras();
  void RestoreShowroomCameras();
  void OnAdResult(bool shown);

  data::AddCoinDataModule* m_AddCoin = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  int m_Step = 0;
  bool m_OfferShown = false;
  bool m_Claimed = false;
  struct CameraState {
    engine::ObjectHandle object;
    bool active = false;
  };
  std::vector<CameraState> m_Cameras;
};

}  // namespace sniper::screens
