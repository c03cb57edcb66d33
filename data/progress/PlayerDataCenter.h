#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/ids/GunPartKind.h"

namespace sniper::engine {
class WallClock;
}
namespace sniper::framework {
class DataNodeManager;
class EventBus;
}  // namespace sniper::framework

namespace sniper::data {

// The player's progress: typed reads and writes of the texts in the data-node subtree
// "PlayerDataCenter" (plus the top-level "ReviveCount", which is never saved). It keeps no values
// of its own and caches nothing; nothing here saves (GamePrefsDataModule does).
//
// Reading rule: an absent, empty or blank text gives the fallback and is left alone. Otherwise it
// is parsed; the getters of full, per-id and top-level keys write the parsed value back in its
// canonical text (12.50 becomes 12.5), the named-key getters do not. A text that does not parse is
// treated as blank: one error line naming the key, the text is cleared, the fallback is returned.
//
// Coins are a double: grants may carry fractions (a coin box of 16.667, a share of a flight), and
// the balance keeps them, so what a screen grants is what the balance grows by; only the display
// rounds. A double also stays exact in whole coins far past 16,777,216 (a float would not). A saved
// balance below 0 or above kMaxCoins, and a saved level below 0 or above kMaxLevel, are dropped
// with one error line like unreadable texts; SetCoins refuses such a balance and AddCoins stays
// within them. Main thread only.
class PlayerDataCenter {
 public:
  static constexpr std::string_view kRootName = "PlayerDataCenter";

  static constexpr std::string_view kCoinsKey = "PlayerDataCenter.Coins";
  static constexpr std::string_view kLevelKey = "PlayerDataCenter.CurLevelIndex";
  static constexpr std::string_view kCurrentGunKey = "PlayerDataCenter.CurGunId";
  static constexpr std::string_view kCurrentHeroKey = "PlayerDataCenter.CurHeroId";
  static constexpr std::string_view kSensitivityKey = "PlayerDataCenter.HeroGunSentivity";
  static constexpr std::string_view kUnlockGunPrefix = "PlayerDataCenter.UnlockGun_";
  static constexpr std::string_view kUnlockHeroPrefix = "PlayerDataCenter.UnlockHero_";
  static constexpr std::string_view kUnlockPartPrefix = "PlayerDataCenter.UnlockComponent_";
  static constexpr std::string_view kEquippedPartPrefix = "PlayerDataCenter.CurPartComponent_";
  static constexpr std::string_view kSignInTimeKey = "PlayerDataCenter.SignInTimeZQ4";
  static constexpr std::string_view kSignInDaysKey = "PlayerDataCenter.SignInDayCountZQ4";
  static constexpr std::string_view kClockTaskTimeKey = "PlayerDataCenter.ZeroUpdateTime";
  static constexpr std::string_view kBridgeTimeKey = "PlayerDataCenter.PlayerTimeZQ4";
  static constexpr std::string_view kReviveCountKey = "ReviveCount";

  static constexpr std::string_view kTaskInfoName = "TaskInfo";
  static constexpr std::string_view kOnlineBoxInfoName = "OnlineBoxInfo";
  static constexpr std::string_view kAirdropName = "AirdropId";
  static constexpr std::string_view kUpdateTimeName = "UpdateTime";
  static constexpr std::string_view kConvertCoinTimesName = "ConvertCoinTimes";
  static constexpr std::string_view kRemarkName = "RemarkInfo";
  static constexpr std::string_view kGuidanceStageName = "GuidanceStage";
  static constexpr std::string_view kGuidanceDoneName = "IsFinishGuidance";
  static constexpr std::string_view kGmLevelTimeName = "GMLevelTimeInfo";
  static constexpr std::string_view kTryGunIdName = "CurUseTryGunId";
  static constexpr std::string_view kResultUseTryGunName = "ResultUseTryGunTimes";
  static constexpr std::string_view kMainUseTryGunName = "MainUseTryGunTimes";
  static constexpr std::string_view kResultShowTryGunName = "ResultShowTryGunTimes";
  static constexpr std::string_view kMainShowTryGunName = "MainShowTryGunTimes";
  static constexpr std::string_view kDayFailName = "CurDayFailCount";
  static constexpr std::string_view kDayWinName = "CurDayWinCount";
  static constexpr std::string_view kFailStreakName = "ContinuousFailCount";
  static constexpr std::string_view kWinStreakName = "ContinuousWinCount";
  static constexpr std::string_view kRewardedTotalName = "ShowRVAdsCount";
  static constexpr std::string_view kInterstitialTotalName = "ShowInterAdsCount";
  static constexpr std::string_view kDailyRewardedName = "TodayRVAdsCnt";
  static constexpr std::string_view kDailyInterstitialName = "TodayInterAdsCnt";
  static constexpr std::string_view kFirstDateName = "NewUserFirstLaunchDateKeyForDailyAdStatistic";
  static constexpr std::string_view kVideoDaysName = "NewUserVideoTimes";
  static constexpr std::string_view kVideoStampName = "NewUserRegTime_Video";
  static constexpr std::string_view kInterstitialDaysName = "NewUserIntTimes";
  static constexpr std::string_view kInterstitialStampName = "NewUserRegTime_Int";
  static constexpr std::string_view kSevenZeroCounts = "0,0,0,0,0,0,0";

  static constexpr std::int32_t kSkipToLevel = 41;
  // Saved values beyond these make no sense in play (a forged or damaged save): they read as
  // blank like a text that does not parse. Coins stay whole numbers exactly far above the cap.
  static constexpr double kMaxCoins = 1e12;
  static constexpr std::int32_t kMaxLevel = 1'000'000;

  // The event bus may be null (no coin events); the clock may be null (IsSameDayAsNow is then false).
  PlayerDataCenter(framework::DataNodeManager& nodes, framework::EventBus* events, const engine::WallClock* clock);

  // Whether the level skip is on; none: the remote switch (ServerSettings::IsLevelSkipOn).
  void SetLevelSkipQuery(std::function<bool()> query) { m_LevelSkipQuery = std::move(query); }

  // Named keys: prefix "PlayerDataCenter." + name; no write-back.
  std::int32_t GetInt(std::string_view name, std::int32_t fallback) const;
  void SetInt(std::string_view name, std::int32_t value);
  bool GetBool(std::string_view name, bool fallback) const;
  void SetBool(std::string_view name, bool value);
  std::string GetString(std::string_view name, std::string_view fallback) const;
  void SetString(std::string_view name, std::string_view value);

  double GetCoins(double fallback) const;
  double GetCoinsOrZero() const { return GetCoins(0.0); }
  // Fires the coin events. A value that is not finite is refused with one error line.
  void SetCoins(double value);
  // Fires nothing: its callers fire the refresh when their coin flight lands. An amount that is
  // not finite is refused with one error line.
  void AddCoins(double amount);
  // False, changing nothing and firing nothing, when the balance is below the cost (or the cost
  // is negative); otherwise SetCoins(balance - cost). A cost equal to the balance is allowed.
  bool TrySpendCoins(std::int64_t cost);
  void FireCoinsChanged() const;

  // Empty: the fallback, nothing written. With skip set, a stored level up to 40 reads as 41.
  std::int32_t GetLevelProgress(bool skip, std::int32_t fallback) const;
  std::int32_t GetLevelProgressWithSkip() const;
  void SetLevelProgress(std::int32_t level);

  std::int32_t GetReviveCount(std::int32_t fallback) const;
  std::int32_t GetReviveCountOrOne() const { return GetReviveCount(1); }
  void SetReviveCount(std::int32_t count);
  void ResetReviveCount() { SetReviveCount(1); }

  std::int32_t GetCurrentGun(std::int32_t fallback) const;
  std::int32_t GetCurrentGunOrOne() const { return GetCurrentGun(1); }
  void SetCurrentGun(std::int32_t gunId);
  std::int32_t GetCurrentActor(std::int32_t fallback) const;
  std::int32_t GetCurrentActorOrOne() const { return GetCurrentActor(1); }
  void SetCurrentActor(std::int32_t heroId);
  float GetPlayerFloat(float fallback) const;
  float GetPlayerFloatOrHalf() const { return GetPlayerFloat(0.5f); }
  void SetPlayerFloat(float value);

  // Guns (A), heroes (B) and parts (C): independent flags even for equal ids.
  bool GetUnlockFlagA(std::int32_t gunId, bool fallback) const;
  bool GetUnlockFlagAOrFalse(std::int32_t gunId) const { return GetUnlockFlagA(gunId, false); }
  void SetUnlockFlagA(std::int32_t gunId, bool unlocked);
  bool GetUnlockFlagB(std::int32_t heroId, bool fallback) const;
  bool GetUnlockFlagBOrFalse(std::int32_t heroId) const { return GetUnlockFlagB(heroId, false); }
  void SetUnlockFlagB(std::int32_t heroId, bool unlocked);
  bool GetUnlockFlagC(std::int32_t partId, bool fallback) const;
  bool GetUnlockFlagCOrFalse(std::int32_t partId) const { return GetUnlockFlagC(partId, false); }
  void SetUnlockFlagC(std::int32_t partId, bool unlocked);

  // A named key built from the full-key form, so the node sits one level deeper:
  // PlayerDataCenter / PlayerDataCenter / CurPartComponent_105_GunStock. -1 when never set.
  std::int32_t GetEquippedPart(std::int32_t gunId, core::GunPartKind kind) const;
  void SetEquippedPart(std::int32_t gunId, core::GunPartKind kind, std::int32_t partId);
  static std::string EquippedPartName(std::int32_t gunId, core::GunPartKind kind);

  double GetSignInTime(double fallback) const;
  double GetSignInTimeOrOne() const { return GetSignInTime(1.0); }
  void SetSignInTime(double seconds);
  std::int32_t GetSignInDays(std::int32_t fallback) const;
  std::int32_t GetSignInDaysOrZero() const { return GetSignInDays(0); }
  void SetSignInDays(std::int32_t days);
  double GetClockTaskTime(double fallback) const;
  double GetClockTaskTimeOrZero() const { return GetClockTaskTime(0.0); }
  void SetClockTaskTime(double seconds);
  double GetBridgeTime(double fallback) const;
  double GetBridgeTimeRaw() const { return GetBridgeTime(1.0); }
  void SetBridgeTime(double seconds);
  // Whether the local-clock stamp (seconds) falls on today's local date.
  bool IsSameDayAsNow(double localEpochSeconds) const;

  std::string GetTaskState() const { return GetString(kTaskInfoName, ""); }
  void SetTaskState(std::string_view text) { SetString(kTaskInfoName, text); }
  std::string GetOnlineBoxState() const { return GetString(kOnlineBoxInfoName, ""); }
  void SetOnlineBoxState(std::string_view text) { SetString(kOnlineBoxInfoName, text); }
  std::int32_t GetAirdropCount() const { return GetInt(kAirdropName, 0); }
  void SetAirdropCount(std::int32_t step) { SetInt(kAirdropName, step); }
  // Milliseconds of the last daily reset; 0 when never.
  std::int64_t GetClockTaskState() const;
  void SetClockTaskState(std::int64_t unixMilliseconds);
  std::int32_t GetAddCoinCount() const { return GetInt(kConvertCoinTimesName, 0); }
  void SetAddCoinCount(std::int32_t count) { SetInt(kConvertCoinTimesName, count); }
  std::int32_t GetRemarkState() const { return GetInt(kRemarkName, 0); }
  void SetRemarkState(std::int32_t state) { SetInt(kRemarkName, state); }
  std::int32_t GetGuidanceStep() const { return GetInt(kGuidanceStageName, 1); }
  void SetGuidanceStep(std::int32_t step) { SetInt(kGuidanceStageName, step); }
  bool GetGuidanceDone() const { return GetBool(kGuidanceDoneName, false); }
  void SetGuidanceDone(bool done) { SetBool(kGuidanceDoneName, done); }
  std::string GetGmState() const { return GetString(kGmLevelTimeName, ""); }
  void SetGmState(std::string_view text) { SetString(kGmLevelTimeName, text); }
  std::string GetTryGunState() const { return GetString(kTryGunIdName, ""); }
  void SetTryGunState(std::string_view text) { SetString(kTryGunIdName, text); }
  std::int32_t GetTryGunValueA() const { return GetInt(kResultUseTryGunName, 0); }
  void SetTryGunValueA(std::int32_t value) { SetInt(kResultUseTryGunName, value); }
  std::int32_t GetTryGunValueB() const { return GetInt(kMainUseTryGunName, 0); }
  void SetTryGunValueB(std::int32_t value) { SetInt(kMainUseTryGunName, value); }
  std::int32_t GetTryGunValueC() const { return GetInt(kResultShowTryGunName, 0); }
  void SetTryGunValueC(std::int32_t value) { SetInt(kResultShowTryGunName, value); }
  std::int32_t GetTryGunValueD() const { return GetInt(kMainShowTryGunName, 0); }
  void SetTryGunValueD(std::int32_t value) { SetInt(kMainShowTryGunName, value); }
  std::int32_t GetLevelValueA() const { return GetInt(kDayFailName, 0); }
  void SetLevelValueA(std::int32_t value) { SetInt(kDayFailName, value); }
  std::int32_t GetLevelValueB() const { return GetInt(kDayWinName, 0); }
  void SetLevelValueB(std::int32_t value) { SetInt(kDayWinName, value); }
  std::int32_t GetLevelValueC() const { return GetInt(kFailStreakName, 0); }
  void SetLevelValueC(std::int32_t value) { SetInt(kFailStreakName, value); }
  std::int32_t GetLevelValueD() const { return GetInt(kWinStreakName, 0); }
  void SetLevelValueD(std::int32_t value) { SetInt(kWinStreakName, value); }
  std::int32_t GetStatsInt2() const { return GetInt(kRewardedTotalName, 0); }
  void SetStatsInt2(std::int32_t value) { SetInt(kRewardedTotalName, value); }
  std::int32_t GetStatsInt3() const { return GetInt(kInterstitialTotalName, 0); }
  void SetStatsInt3(std::int32_t value) { SetInt(kInterstitialTotalName, value); }
  std::int32_t GetStatsInt4() const { return GetInt(m_DailyRewardedKey, 0); }
  void SetStatsInt4(std::int32_t value) { SetInt(m_DailyRewardedKey, value); }
  std::int32_t GetStatsInt5() const { return GetInt(m_DailyInterstitialKey, 0); }
  void SetStatsInt5(std::int32_t value) { SetInt(m_DailyInterstitialKey, value); }
  std::string GetFirstDate() const { return GetString(kFirstDateName, ""); }
  void SetFirstDate(std::string_view dateKey) { SetString(kFirstDateName, dateKey); }
  std::string GetDayCountsA() const { return GetString(kVideoDaysName, kSevenZeroCounts); }
  void SetDayCountsA(std::string_view counts) { SetString(kVideoDaysName, counts); }
  double GetDayStampA() const { return GetNamedDouble(kVideoStampName); }
  void SetDayStampA(double seconds);
  std::string GetDayCountsB() const { return GetString(kInterstitialDaysName, kSevenZeroCounts); }
  void SetDayCountsB(std::string_view counts) { SetString(kInterstitialDaysName, counts); }
  double GetDayStampB() const { return GetNamedDouble(kInterstitialStampName); }
  void SetDayStampB(double seconds);

 private:
  static std::string NamedPath(std::string_view name);
  // The non-blank text at the path, or nothing.
  const std::string* ReadText(std::string_view path) const;
  void WriteText(std::string_view path, std::string text) const;
  // One error line naming the key; the text is cleared so it reads as blank from now on.
  void DropUnreadable(std::string_view path, std::string_view form) const;

  std::int32_t GetIntWithWriteBack(std::string_view path, std::int32_t fallback) const;
  double GetDoubleWithWriteBack(std::string_view path, double fallback) const;
  bool GetBoolWithWriteBack(std::string_view path, bool fallback) const;
  double GetNamedDouble(std::string_view name) const;

  framework::DataNodeManager& m_Nodes;
  framework::EventBus* m_Events;
  const engine::WallClock* m_Clock;
  std::function<bool()> m_LevelSkipQuery;
  std::string m_DailyRewardedKey;
  std::string m_DailyInterstitialKey;
};

}  // namespace sniper::data
