/*
 * Turns remote configuration text into typed settings. A getter finds the data module through
 * Module(), asks it for the key's text with a built-in default, and most then convert that text
 * with ParseInt or ParseFloat; the interval table and the quota are handed out as raw text. The
 * static functions ending in Of run the same path on a module the caller passes in. The only state
 * is the pair of source functions, and PlayerLevel() feeds the quota default and the rate prompt
 * check.
 */
#include "data/server/ServerSettings.h"

#include <charconv>
#include <cmath>

#include "core/GameManager.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerDataModule.h"

namespace sniper::data {
namespace {

// Strips spaces and tabs only, so a trailing line break stays and makes the number parsers reject
// the text. The result is a view into the caller's text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    text.remove_suffix(1);
  }
  return text;
}

bool TryInt(std::string_view text, std::int32_t& out) {
  text = Trim(text);
  // std::from_chars does not accept a leading plus sign, so "+5" needs it removed first.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: "12abc" and "2.5" are both rejected, although out has by then
  // been set to 12 or 2.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool TryFloat(std::string_view text, float& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // std::from_chars also accepts "inf" and "nan", which the finite check turns away.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

// Without a module each key gets its default, so settings can be read before the data modules
// exist.
std::string TextOf(const ServerDataModule* module, std::string_view key, std::string_view fallback) {
  return module != nullptr ? module->GetConfigValue(key, fallback) : std::string(fallback);
}

}  // namespace

// Tries the text, then the fallback: "abc" with fallback "3" gives 3.
std::int32_t ServerSettings::ParseInt(std::string_view text, std::string_view fallback) {
  std::int32_t value = 0;
  if (TryInt(text, value) || TryInt(fallback, value)) {
    return value;
  }
  // Returns a literal zero because value may still hold the leading digits of a rejected text.
  return 0;
}

float ServerSettings::ParseFloat(std::string_view text, std::string_view fallback) {
  float value = 0.0f;
  if (TryFloat(text, value) || TryFloat(fallback, value)) {
    return value;
  }
  return 0.0f;
}

// Each source is tested on its own when used, so one can be replaced while the other keeps its
// default.
void ServerSettings::SetSources(std::function<const ServerDataModule*()> module,
                                std::function<std::int32_t()> playerLevel) {
  m_Module = std::move(module);
  m_PlayerLevel = std::move(playerLevel);
}

const ServerDataModule* ServerSettings::Module() const {
  // A replaced source has the last word: if it returns null, the game's module is not tried and
  // the defaults apply.
  if (m_Module) {
    return m_Module();
  }
  const DataComponent* data = core::GameManager::DataModules();
  return data != nullptr ? data->TryGetData<ServerDataModule>() : nullptr;
}

std::int32_t ServerSettings::PlayerLevel() const {
  if (m_PlayerLevel) {
    return m_PlayerLevel();
  }
  const DataComponent* data = core::GameManager::DataModules();
  GamePrefsDataModule* prefs = data != nullptr ? data->TryGetData<GamePrefsDataModule>() : nullptr;
  PlayerDataCenter* store = prefs != nullptr ? prefs->Store() : nullptr;
  // Level 1 lies below every feature level in the header, so without a progress store those
  // features stay locked.
  return store != nullptr ? store->GetLevelProgressWithSkip() : 1;
}

std::string ServerSettings::Text(std::string_view key, std::string_view fallback) const {
  return TextOf(Module(), key, fallback);
}

std::int32_t ServerSettings::InterstitialModeOf(const ServerDataModule* module) {
  // The default goes in twice: once for a missing key, once for a value that is present but does
  // not parse.
  return ParseInt(TextOf(module, kInterstitialModeKey, kDefaultGroupOne), kDefaultGroupOne);
}
float ServerSettings::NativeAdFloatAOf(const ServerDataModule* module) {
  return ParseFloat(TextOf(module, kNativeAdFloatAKey, kDefaultGroupTwo), kDefaultGroupTwo);
}
float ServerSettings::NativeAdFloatBOf(const ServerDataModule* module) {
  return ParseFloat(TextOf(module, kNativeAdFloatBKey, kDefaultGroupTwo), kDefaultGroupTwo);
}
bool ServerSettings::NativeAdFlagAOf(const ServerDataModule* module) {
  // Only the number 1 turns the flag on; 2 or -1 reads as false, and "true" does not parse, so it
  // falls to "0".
  return ParseInt(TextOf(module, kNativeAdFlagAKey, kDefaultGroupThree), kDefaultGroupThree) == 1;
}
bool ServerSettings::NativeAdFlagBOf(const ServerDataModule* module) {
  return ParseInt(TextOf(module, kNativeAdFlagBKey, kDefaultGroupThree), kDefaultGroupThree) == 1;
}

std::int32_t ServerSettings::GetInterstitialMode() const {
  return InterstitialModeOf(Module());
}
std::int32_t ServerSettings::GetInterstitialMinLevel() const {
  const std::string fallback = std::to_string(kInterstitialMinLevel);
  return ParseInt(Text(kInterstitialMinLevelKey, fallback), fallback);
}
std::int32_t ServerSettings::GetInterstitialMax() const {
  return ParseInt(Text(kInterstitialMaxKey, kDefaultGroupTwo), kDefaultGroupTwo);
}
std::int32_t ServerSettings::GetInterstitialInterval() const {
  return ParseInt(Text(kInterstitialIntervalKey, kDefaultInterstitialInterval), kDefaultInterstitialInterval);
}
std::string ServerSettings::GetInterstitialIntervalTable() const {
  return Text(kInterstitialIntervalTableKey, kDefaultInterstitialIntervalTable);
}
std::string ServerSettings::GetInterstitialQuota() const {
  // The level picks only the default: "600:1" at level 4, "300:2" from level 5. A remote value
  // wins at either level.
  return Text(kInterstitialQuotaKey,
              PlayerLevel() < kQuotaSwitchLevel ? kDefaultQuotaBeforeLevelFive : kDefaultQuotaFromLevelFive);
}
std::int32_t ServerSettings::GetAdCooldownSeconds() const {
  return ParseInt(Text(kAdCooldownSecondsKey, kDefaultAdCooldownSeconds), kDefaultAdCooldownSeconds);
}
bool ServerSettings::IsResumeAdOnA() const {
  return ParseInt(Text(kResumeAdOnAKey, kDefaultGroupThree), kDefaultGroupThree) == 1;
}
bool ServerSettings::IsResumeAdOnB() const {
  return ParseInt(Text(kResumeAdOnBKey, kDefaultGroupThree), kDefaultGroupThree) == 1;
}
float ServerSettings::GetNativeAdFloatA() const {
  return NativeAdFloatAOf(Module());
}
float ServerSettings::GetNativeAdFloatB() const {
  return NativeAdFloatBOf(Module());
}
bool ServerSettings::IsNativeAdFlagA() const {
  return NativeAdFlagAOf(Module());
}
bool ServerSettings::IsNativeAdFlagB() const {
  return NativeAdFlagBOf(Module());
}
bool ServerSettings::IsNativeReviewOn() const {
  return ParseInt(Text(kNativeReviewOnKey, kDefaultGroupThree), kDefaultGroupThree) == 1;
}
bool ServerSettings::IsLevelSkipOn() const {
  return ParseInt(Text(kLevelSkipOnKey, kDefaultGroupThree), kDefaultGroupThree) == 1;
}
bool ServerSettings::IsHitEffectOff() const {
  // Only 0 switches the effect off; a missing or unreadable value becomes 1 and leaves it on.
  return ParseInt(Text(kHitEffectKey, kDefaultGroupOne), kDefaultGroupOne) == 0;
}
bool ServerSettings::IsSoundDisabled() const {
  return ParseInt(Text(kSoundKey, kDefaultGroupOne), kDefaultGroupOne) == 0;
}
std::int32_t ServerSettings::GetRatePromptLevel() const {
  const std::string fallback = std::to_string(kRatePromptLevel);
  return ParseInt(Text(kRatePromptLevelKey, fallback), fallback);
}
float ServerSettings::GetLevelGateValue() const {
  return ParseFloat(Text(kLevelGateValueKey, kDefaultGroupOne), kDefaultGroupOne);
}

bool ServerSettings::IsRatePromptLevel() const {
  const std::int32_t n = GetRatePromptLevel();
  const std::int32_t level = PlayerLevel();
  // With the default of 6 this holds at levels 6, 16 and 36.
  return level == n || level == n + 10 || level == n + 30;
}

}  // namespace sniper::data
