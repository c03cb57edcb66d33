#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/utility/SingletonBase.h"

namespace sniper::data {

class ServerDataModule;

// Typed remote settings, each with its own key and built-in default text, and the levels at
// which the game's features open. Nothing is cached: every call looks its text up again, so a
// setting follows the remote document as soon as it arrives.
//
// Shared default texts: kDefaultGroupOne ("1") for the interstitial mode, the hit-effect and sound
// switches and the level gate (a "0" would silence every world sound and hit effect);
// kDefaultGroupTwo for the interstitial maximum and the two native floats; kDefaultGroupThree
// ("0") for the == 1 switches (a "1" would turn level skip on and rewrite saved progress).
class ServerSettings final : public core::SingletonBase<ServerSettings> {
 public:
  static constexpr std::string_view kDefaultGroupOne = "1";
  static constexpr std::string_view kDefaultGroupTwo = "3";
  static constexpr std::string_view kDefaultGroupThree = "0";
  static constexpr std::string_view kDefaultInterstitialInterval = "60";
  static constexpr std::string_view kDefaultInterstitialIntervalTable = "1:90,3:60,6:45";
  static constexpr std::string_view kDefaultAdCooldownSeconds = "30";
  static constexpr std::string_view kDefaultQuotaBeforeLevelFive = "600:1";
  static constexpr std::string_view kDefaultQuotaFromLevelFive = "300:2";

  static constexpr std::int32_t kTuningLevel = 2;
  static constexpr std::int32_t kTryGunLevel = 2;
  static constexpr std::int32_t kTaskLevel = 4;
  static constexpr std::int32_t kOnlineBoxLevel = 5;
  static constexpr std::int32_t kAirdropLevel = 5;
  static constexpr std::int32_t kInterstitialMinLevel = 2;
  static constexpr std::int32_t kRatePromptLevel = 6;
  static constexpr std::int32_t kQuotaSwitchLevel = 5;

  static constexpr std::string_view kInterstitialModeKey = "InterstitialMode";
  static constexpr std::string_view kInterstitialMinLevelKey = "InterstitialMinLevel";
  static constexpr std::string_view kInterstitialMaxKey = "InterstitialMax";
  static constexpr std::string_view kInterstitialIntervalKey = "InterstitialInterval";
  static constexpr std::string_view kInterstitialIntervalTableKey = "InterstitialIntervalTable";
  static constexpr std::string_view kInterstitialQuotaKey = "InterstitialQuota";
  static constexpr std::string_view kAdCooldownSecondsKey = "AdCooldownSeconds";
  static constexpr std::string_view kResumeAdOnAKey = "ResumeAdOnA";
  static constexpr std::string_view kResumeAdOnBKey = "ResumeAdOnB";
  static constexpr std::string_view kNativeAdFloatAKey = "NativeAdFloatA";
  static constexpr std::string_view kNativeAdFloatBKey = "NativeAdFloatB";
  static constexpr std::string_view kNativeAdFlagAKey = "NativeAdFlagA";
  static constexpr std::string_view kNativeAdFlagBKey = "NativeAdFlagB";
  static constexpr std::string_view kNativeReviewOnKey = "NativeReviewOn";
  static constexpr std::string_view kLevelSkipOnKey = "LevelSkipOn";
  static constexpr std::string_view kHitEffectKey = "HitEffect";
  static constexpr std::string_view kSoundKey = "WorldSound";
  static constexpr std::string_view kRatePromptLevelKey = "RatePromptLevel";
  static constexpr std::string_view kLevelGateValueKey = "LevelGateValue";

  std::int32_t GetInterstitialMode() const;
  std::int32_t GetInterstitialMinLevel() const;
  std::int32_t GetInterstitialMax() const;
  std::int32_t GetInterstitialInterval() const;
  std::string GetInterstitialIntervalTable() const;
  std::string GetInterstitialQuota() const;
  std::int32_t GetAdCooldownSeconds() const;
  bool IsResumeAdOnA() const;
  bool IsResumeAdOnB() const;
  float GetNativeAdFloatA() const;
  float GetNativeAdFloatB() const;
  bool IsNativeAdFlagA() const;
  bool IsNativeAdFlagB() const;
  bool IsNativeReviewOn() const;
  bool IsLevelSkipOn() const;
  bool IsHitEffectOff() const;
  bool IsSoundDisabled() const;
  std::int32_t GetRatePromptLevel() const;
  float GetLevelGateValue() const;

  bool IsTuningUnlocked() const { return PlayerLevel() >= kTuningLevel; }
  bool IsTryGunUnlocked() const { return PlayerLevel() >= kTryGunLevel; }
  bool IsTaskUnlocked() const { return PlayerLevel() >= kTaskLevel; }
  bool IsOnlineBoxUnlocked() const { return PlayerLevel() >= kOnlineBoxLevel; }
  bool IsAirdropUnlocked() const { return PlayerLevel() >= kAirdropLevel; }
  // The player's level is N, N + 10 or N + 30 for the rate prompt level N.
  bool IsRatePromptLevel() const;

  // The typed settings of one module (the singleton's answers come from the registered module).
  static std::int32_t InterstitialModeOf(const ServerDataModule* module);
  static float NativeAdFloatAOf(const ServerDataModule* module);
  static float NativeAdFloatBOf(const ServerDataModule* module);
  static bool NativeAdFlagAOf(const ServerDataModule* module);
  static bool NativeAdFlagBOf(const ServerDataModule* module);

  // Decimal text whatever the process locale; the fallback's value when the text does not parse.
  static std::int32_t ParseInt(std::string_view text, std::string_view fallback);
  static float ParseFloat(std::string_view text, std::string_view fallback);

  // Tests: where the module and the player's level come from (default: the game's data modules
  // and progress store, looked up on every call so a rebuilt game is never read through a stale
  // reference). Empty functions restore the default.
  void SetSources(std::function<const ServerDataModule*()> module, std::function<std::int32_t()> playerLevel);

 private:
  friend class core::SingletonBase<ServerSettings>;
  ServerSettings() = default;

  const ServerDataModule* Module() const;
  std::int32_t PlayerLevel() const;
  std::string Text(std::string_view key, std::string_view fallback) const;

  std::function<const ServerDataModule*()> m_Module;
  std::function<std::int32_t()> m_PlayerLevel;
};

}  // namespace sniper::data
