#pragma once

#include <string>

#include "framework/tween/TweenHandle.h"
#include "screens/RewardForm.h"

namespace sniper::data {
class AirdropDataModule;
}

namespace sniper::screens {

// The popup of a caught air drop ("UIAirDropForm" 1019). It grants the drop's base coins; on
// some drops it also offers a rewarded video that multiplies them by 3 to 5. Every claim
// advances the air-drop module's five-step cycle, closes the screen and flies the coins to the
// coin bar. A video that gives nothing leaves the screen open with both choices.
class AirdropRewardForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "AirdropRewardForm";
  static constexpr float kIntroSeconds = 3.0f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kAdHolderX = 147.5f;
  static constexpr float kPlainButtonX = -173.5f;

  AirdropRewardForm() : RewardForm(kTypeName, "airdrop") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnPlainClaim();
  void OnWatchAd();

  bool IsAdOffered() const { return m_AdOffered; }
  float GetBaseAmount() const { return m_BaseAmount; }
  float GetAdAmount() const { return m_AdAmount; }
  bool IsIntroPending() const { return m_IntroPending; }

  static void RegisterTypes();

 private:
  void ShowChoiceButtons(bool adOffered);
  void StartButtonIntro();
  void SlideButtonsApart();
  void ClaimAndClose(float amount, const std::string& flightKey, bool viaVideo);
  void OnAdResult(bool shown);

  data::AirdropDataModule* m_Airdrop = nullptr;
  float m_BaseAmount = 0.0f;
  float m_AdAmount = 0.0f;
  bool m_AdOffered = false;
  bool m_Claimed = false;
  bool m_IntroPending = false;
  framework::TweenHandle m_IntroDelay;
};

}  // namespace sniper::screens
