#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ports/ITrialGunOffers.h"
#include "core/timer/GameTimerComponent.h"
#include "framework/tween/TweenHandle.h"
#include "screens/RewardForm.h"

namespace sniper::framework {
class EventBus;
}
namespace sniper::data {
class LevelDataModule;
class UnlockDataModule;
struct UnlockEntry;
}  // namespace sniper::data

namespace sniper::screens {

// The coins of a won level per kill kind.
struct LevelRewards {
  int KillCount = 0;
  int HeadKillCount = 0;
  int DoubleKillCount = 0;
  int KillReward = 0;
  int HeadKillReward = 0;
  int DoubleKillReward = 0;
  float TotalReward = 0.0f;
  bool operator==(const LevelRewards&) const = default;
};

// The screen that ends every level ("UIResultForm" 1005), opened by the level controller with
// {won, ...} after the level module has recorded the outcome (and, on a win, advanced the saved
// level). It shows the win or lose layout, the row of level numbers, the coins per kill kind,
// the progress to the next unlock box (win) or a trial-gun offer (loss), and takes the player on.
//
// It never adds coins: a claim flies them from a button to the coin bar (CoinFlyEventArgs) and
// the flight's follow-up LevelLeaveEventArgs(leave) makes it leave the level once they have
// landed. A box or unlock screen opened over it fires LevelLeaveEventArgs with the leave flag
// cleared when it closes, and it then refreshes and turns its claim controls back on.
//
// Screen file fields ("LevelResultForm" on the root) are listed in LevelResultForm.cpp.
class LevelResultForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "LevelResultForm";
  static constexpr int kAdMultiplier = 2;
  static constexpr float kProgressBarWidth = 320.0f;
  static constexpr float kProgressBarHeight = 45.64f;
  static constexpr float kFillSeconds = 1.0f;
  static constexpr float kUnlockFillSeconds = 0.8333333f;
  static constexpr float kCrateDelaySeconds = 0.5f;
  static constexpr int kResultScreenPlace = 2;
  static constexpr int kScenePictureCount = 4;

  LevelResultForm() : RewardForm(kTypeName, {}) {}
  ~LevelResultForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  // The rewards for a rate per kill, the head- and double-kill rates and the counts: each rate is
  // taken in single precision and each product up to the next whole coin.
  static LevelRewards ComputeRewardTable(double killRate, double headKillRate, double doubleKillRate, int killCount,
                                         int headKills, int doubleKills);
  void ComputeRewards();

  // The controls.
  void OnNextLevel();
  void OnClaimPlain();
  void OnClaimWithAd();
  void OnTryGunWithAd();
  void OnAgain();

  bool IsSuccess() const { return m_IsSuccess; }
  std::int32_t GetCurrentLevelId() const { return m_CurrentLevelId; }
  const LevelRewards& GetRewards() const { return m_Rewards; }
  bool AreClaimControlsEnabled() const { return m_ClaimControlsEnabled; }
  bool IsTrialOffered() const { return m_TrialOffered; }
  bool IsCrateTimerPending() const;
  // Coins in the air, a video or an interstitial showing: further claims are ignored.
  bool IsClaimPending() const { return m_ClaimPending || IsVideoShowing(); }

  static void RegisterTypes();

 private:
  std::string FormatReward(double value) const;

  void SubscribeEvents();
  void UnsubscribeEvents();
  void OnLevelLeave(bool leave, bool isNextLevel);
  void OnCoinFly();

  void ShowLevelRow();
  void ShowRewardTexts();
  void ShowUnlockProgress();
  void OnBarFilled(bool unlockNow);
  void OpenUnlockBox(const data::UnlockEntry& entry);
  void ShowTrialOffer();
  // The offered build against the current gun in the screen's gun info panel.
  void ShowTrialAttributes(const core::ports::TrialGunOffer& offer);
  void ReturnTrialPanel();
  void ShowScenePicture(std::int32_t levelId);
  void SetClaimControls(bool enabled);
  void SetBarWidth(float width);
  void ShowBarPercent();
  void RefreshAfterPopup();

  void ClaimAndGoNext(bool goNext);
  void OnAdClaimResult(bool shown);
  void OnTryGunAdResult(bool shown);
  void Claim(double amount, Handle startButton, const std::string& flightKey, bool goNext);
  void LeaveLevel(bool goNext);
  void CloseAndRelease();
  void StopPending();

  data::LevelDataModule* m_Levels = nullptr;
  data::UnlockDataModule* m_Unlocks = nullptr;

  bool m_IsSuccess = false;
  std::int32_t m_CurrentLevelId = 1;
  LevelRewards m_Rewards;
  std::optional<core::ports::TrialGunOffer> m_OfferedTrialConfig;
  bool m_TrialOffered = false;
  bool m_ClaimControlsEnabled = false;
  // Coins in the air or an interstitial showing.
  bool m_ClaimPending = false;
  std::optional<int> m_ResultSoundId;
  std::string m_ScenePicture;
  core::GameTimerPtr m_CrateTimer;
  framework::TweenHandle m_BarTween;
  // Where the trial attribute panel lives while it is not on the tip layer.
  Handle m_TrialPanelHome;
  framework::EventBus* m_SubscribedBus = nullptr;

  // Fixed texts of the screen.
  std::string m_RewardState = "Reward";
  std::string m_BoxOpenState = "Open";
  std::string m_BoxFillState = "Fill";
  std::string m_BoxIdleState = "Idle";
  std::string m_RewardFormat = "{0}";
  std::string m_PercentFormat = "{0}%";
  std::string m_PlainFlightKey = "result_plain";
  std::string m_AdFlightKey = "result_ad";
  std::string m_DoubleRewardTag = "result_double";
  std::string m_TrialGunTag = "result_trial";
  std::string m_ScenePictureFormat;
  std::string m_DisabledSprite, m_PressedSprite;
};

}  // namespace sniper::screens
