/*
 * Turns typed reads and writes of player progress into texts held in the data-node tree. A read
 * builds a path, fetches the text through ReadText, parses it and, on failure, passes the path to
 * DropUnreadable, so a bad text is reported once and is blank from then on. A write formats its
 * value and goes through WriteText, which creates the node when needed. The tree is the only
 * state: const getters may still change it, by rewriting a text in canonical form or by clearing
 * it. Of the setters, only SetCoins raises events, and TrySpendCoins reaches them through it.
 */
#include "data/progress/PlayerDataCenter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/events/EconomyEvents.h"
#include "core/utility/GameUtility.h"
#include "data/progress/ProgressText.h"
#include "data/server/ServerSettings.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"

namespace sniper::data {

// These names are keys in the saved record, so a changed spelling would leave the old values
// unread. The asserts catch a change of length only; an edit that keeps the length still compiles.
static_assert(PlayerDataCenter::kDailyRewardedName.size() == 13);
static_assert(PlayerDataCenter::kDailyInterstitialName.size() == 16);
static_assert(PlayerDataCenter::kFirstDateName.size() == 44);

namespace text = progress_text;

namespace {

// The prefix already carries the root, so id 105 with the gun prefix gives
// "PlayerDataCenter.UnlockGun_105". Don't pass the result to NamedPath, which would add the root a
// second time.
std::string PerIdPath(std::string_view prefix, std::int32_t id) { return fmt::format("{}{}", prefix, id); }

}  // namespace

// Nothing here is owned: the node manager, event bus and clock are kept by reference or raw
// pointer and must outlive this object.
PlayerDataCenter::PlayerDataCenter(framework::DataNodeManager& nodes, framework::EventBus* events,
                                   const engine::WallClock* clock)
    : m_Nodes(nodes),
      m_Events(events),
      m_Clock(clock),
      m_DailyRewardedKey(kDailyRewardedName),
      m_DailyInterstitialKey(kDailyInterstitialName) {}

std::string PlayerDataCenter::NamedPath(std::string_view name) { return fmt::format("{}.{}", kRootName, name); }

// The pointer leads into the node's own text, not a copy. Use it before any WriteText or
// DropUnreadable on the same path, since both replace or clear that text; the getters parse first
// for this reason.
const std::string* PlayerDataCenter::ReadText(std::string_view path) const {
  const framework::DataNode* node = m_Nodes.GetNode(path);
  if (node == nullptr || !node->HasValue() || text::IsBlank(*node->Value())) {
    return nullptr;
  }
  return &*node->Value();
}

// Const because it changes the tree and not this object, which lets the const getters write back.
// When no node can be had for the path, the value is dropped without a message.
void PlayerDataCenter::WriteText(std::string_view path, std::string value) const {
  if (framework::DataNode* node = m_Nodes.GetOrAddNode(path)) {
    node->SetText(std::move(value));
  }
}

void PlayerDataCenter::DropUnreadable(std::string_view path, std::string_view form) const {
  framework::DataNode* node = m_Nodes.GetNode(path);
  if (node == nullptr || !node->HasValue()) {
    return;
  }
  // Logged before the clear, because the message quotes the text that is about to go.
  engine::log::Error("PlayerDataCenter: '{}' holds '{}', which is not {}; it reads as blank", path, *node->Value(),
                     form);
  node->ClearValue();
}

std::int32_t PlayerDataCenter::GetInt(std::string_view name, std::int32_t fallback) const {
  const std::string path = NamedPath(name);
  const std::string* stored = ReadText(path);
  std::int32_t value = fallback;
  // A blank text skips the parse and leaves the fallback in value. After a failed parse the
  // fallback is returned by name, so the result doesn't depend on what the parser left in value.
  if (stored != nullptr && !text::ParseInt(*stored, value)) {
    DropUnreadable(path, "a whole number");
    return fallback;
  }
  return value;
}

void PlayerDataCenter::SetInt(std::string_view name, std::int32_t value) {
  WriteText(NamedPath(name), text::FormatInt(value));
}

bool PlayerDataCenter::GetBool(std::string_view name, bool fallback) const {
  const std::string path = NamedPath(name);
  const std::string* stored = ReadText(path);
  bool value = fallback;
  if (stored != nullptr && !text::ParseBool(*stored, value)) {
    DropUnreadable(path, "True or False");
    return fallback;
  }
  return value;
}

void PlayerDataCenter::SetBool(std::string_view name, bool value) { WriteText(NamedPath(name), text::FormatBool(value)); }

// Returns a copy, so the caller may keep it across later writes. A text set to empty reads as
// blank, so the next read gives the fallback rather than the empty text.
std::string PlayerDataCenter::GetString(std::string_view name, std::string_view fallback) const {
  const std::string* stored = ReadText(NamedPath(name));
  return stored != nullptr ? *stored : std::string(fallback);
}

void PlayerDataCenter::SetString(std::string_view name, std::string_view value) {
  WriteText(NamedPath(name), std::string(value));
}

double PlayerDataCenter::GetNamedDouble(std::string_view name) const {
  const std::string path = NamedPath(name);
  const std::string* stored = ReadText(path);
  double value = 0.0;
  if (stored != nullptr && !text::ParseDouble(*stored, value)) {
    DropUnreadable(path, "a number");
    return 0.0;
  }
  return value;
}

// The fallback is returned without being stored, so two callers with different fallbacks each get
// their own until a real value is set.
std::int32_t PlayerDataCenter::GetIntWithWriteBack(std::string_view path, std::int32_t fallback) const {
  const std::string* stored = ReadText(path);
  if (stored == nullptr) {
    return fallback;
  }
  std::int32_t value = 0;
  if (!text::ParseInt(*stored, value)) {
    DropUnreadable(path, "a whole number");
    return fallback;
  }
  WriteText(path, text::FormatInt(value));
  return value;
}

double PlayerDataCenter::GetDoubleWithWriteBack(std::string_view path, double fallback) const {
  const std::string* stored = ReadText(path);
  if (stored == nullptr) {
    return fallback;
  }
  double value = 0.0;
  if (!text::ParseDouble(*stored, value)) {
    DropUnreadable(path, "a number");
    return fallback;
  }
  WriteText(path, text::FormatDouble(value));
  return value;
}

bool PlayerDataCenter::GetBoolWithWriteBack(std::string_view path, bool fallback) const {
  const std::string* stored = ReadText(path);
  if (stored == nullptr) {
    return fallback;
  }
  bool value = false;
  if (!text::ParseBool(*stored, value)) {
    DropUnreadable(path, "True or False");
    return fallback;
  }
  WriteText(path, text::FormatBool(value));
  return value;
}

double PlayerDataCenter::GetCoins(double fallback) const {
  const std::string* stored = ReadText(kCoinsKey);
  if (stored == nullptr) {
    return fallback;
  }
  double coins = 0.0;
  // Only a number outside the range is dropped here: "-5" goes, exactly 1e12 stays. A text that
  // does not parse falls through to GetDoubleWithWriteBack, which parses again, then reports and
  // clears it.
  if (text::ParseDouble(*stored, coins) && (coins < 0.0 || coins > kMaxCoins)) {
    DropUnreadable(kCoinsKey, fmt::format("a balance of 0 to {}", kMaxCoins));
    return fallback;
  }
  return GetDoubleWithWriteBack(kCoinsKey, fallback);
}

void PlayerDataCenter::SetCoins(double value) {
  if (!std::isfinite(value) || value < 0.0 || value > kMaxCoins) {
    engine::log::Error("PlayerDataCenter: refused to set the coins to {}", value);
    return;
  }
  WriteText(kCoinsKey, text::FormatDouble(value));
  // Must follow the write, because FireCoinsChanged reads the balance back from the tree.
  FireCoinsChanged();
}

void PlayerDataCenter::AddCoins(double amount) {
  if (!std::isfinite(amount)) {
    engine::log::Error("PlayerDataCenter: refused to add {} coins", amount);
    return;
  }
  // A negative amount takes coins away but stops at zero: 10 plus -25 leaves 0. A grant that would
  // pass kMaxCoins is cut to the cap.
  WriteText(kCoinsKey, text::FormatDouble(std::clamp(GetCoinsOrZero() + amount, 0.0, kMaxCoins)));
}

bool PlayerDataCenter::TrySpendCoins(std::int64_t cost) {
  if (cost < 0) {
    engine::log::Error("PlayerDataCenter: refused to spend a negative cost of {} coins", cost);
    return false;
  }
  const double balance = GetCoinsOrZero();
  if (balance < static_cast<double>(cost)) {
    return false;
  }
  // A balance within range less a cost no larger than it stays within range, so SetCoins accepts
  // it: 100.5 less 100 leaves 0.5. A cost of 0 succeeds too and still fires the coin events.
  SetCoins(balance - static_cast<double>(cost));
  return true;
}

void PlayerDataCenter::FireCoinsChanged() const {
  if (m_Events == nullptr) {
    return;
  }
  // The event carries a float, so large balances arrive rounded: 16,777,217 is sent as 16,777,216.
  // A listener that needs the exact balance must read it from the store.
  m_Events->Fire(this, core::CoinAmountChangedEventArgs::Create(static_cast<float>(GetCoinsOrZero())));
  m_Events->Fire(this, core::CoinsRefreshEventArgs::Create(true));
}

std::int32_t PlayerDataCenter::GetLevelProgress(bool skip, std::int32_t fallback) const {
  const std::string* stored = ReadText(kLevelKey);
  if (stored == nullptr) {
    return fallback;
  }
  std::int32_t level = 0;
  if (!text::ParseInt(*stored, level)) {
    DropUnreadable(kLevelKey, "a whole number");
    return fallback;
  }
  // Checked before the skip is applied; otherwise a stored -3 would be lifted to 41 and pass as a
  // real level.
  if (level < 0 || level > kMaxLevel) {
    DropUnreadable(kLevelKey, fmt::format("a level of 0 to {}", kMaxLevel));
    return fallback;
  }
  // The lifted level is written back below, so it lasts: a stored 12 read once with skip on
  // becomes 41 and stays 41 after the skip is turned off.
  if (skip && level < kSkipToLevel) {
    level = kSkipToLevel;
  }
  WriteText(kLevelKey, text::FormatInt(level));
  return level;
}

// A query that has been set takes the place of the server switch. The skip also picks the
// fallback, because a blank level returns before the lift: a new player gets 41 with skip on and 1
// without.
std::int32_t PlayerDataCenter::GetLevelProgressWithSkip() const {
  const bool skip = m_LevelSkipQuery ? m_LevelSkipQuery() : ServerSettings::GetInstance().IsLevelSkipOn();
  return GetLevelProgress(skip, skip ? kSkipToLevel : 1);
}

// The range is checked on reading, not here: a level above kMaxLevel is stored, then dropped by
// the next GetLevelProgress.
void PlayerDataCenter::SetLevelProgress(std::int32_t level) { WriteText(kLevelKey, text::FormatInt(level)); }

std::int32_t PlayerDataCenter::GetReviveCount(std::int32_t fallback) const {
  return GetIntWithWriteBack(kReviveCountKey, fallback);
}
void PlayerDataCenter::SetReviveCount(std::int32_t count) { WriteText(kReviveCountKey, text::FormatInt(count)); }

std::int32_t PlayerDataCenter::GetCurrentGun(std::int32_t fallback) const {
  return GetIntWithWriteBack(kCurrentGunKey, fallback);
}
void PlayerDataCenter::SetCurrentGun(std::int32_t gunId) { WriteText(kCurrentGunKey, text::FormatInt(gunId)); }

std::int32_t PlayerDataCenter::GetCurrentActor(std::int32_t fallback) const {
  return GetIntWithWriteBack(kCurrentHeroKey, fallback);
}
void PlayerDataCenter::SetCurrentActor(std::int32_t heroId) { WriteText(kCurrentHeroKey, text::FormatInt(heroId)); }

// Parsed and formatted as a float throughout. Widened to a double, 0.1f is about 0.10000000149,
// and the stored text could pick up those extra digits.
float PlayerDataCenter::GetPlayerFloat(float fallback) const {
  const std::string* stored = ReadText(kSensitivityKey);
  if (stored == nullptr) {
    return fallback;
  }
  float value = 0.0f;
  if (!text::ParseFloat(*stored, value)) {
    DropUnreadable(kSensitivityKey, "a number");
    return fallback;
  }
  WriteText(kSensitivityKey, text::FormatFloat(value));
  return value;
}
void PlayerDataCenter::SetPlayerFloat(float value) { WriteText(kSensitivityKey, text::FormatFloat(value)); }

// Asking about a gun with no stored flag gives the fallback and creates no node, so queries alone
// don't add entries to the record.
bool PlayerDataCenter::GetUnlockFlagA(std::int32_t gunId, bool fallback) const {
  return GetBoolWithWriteBack(PerIdPath(kUnlockGunPrefix, gunId), fallback);
}
void PlayerDataCenter::SetUnlockFlagA(std::int32_t gunId, bool unlocked) {
  WriteText(PerIdPath(kUnlockGunPrefix, gunId), text::FormatBool(unlocked));
}
bool PlayerDataCenter::GetUnlockFlagB(std::int32_t heroId, bool fallback) const {
  return GetBoolWithWriteBack(PerIdPath(kUnlockHeroPrefix, heroId), fallback);
}
void PlayerDataCenter::SetUnlockFlagB(std::int32_t heroId, bool unlocked) {
  WriteText(PerIdPath(kUnlockHeroPrefix, heroId), text::FormatBool(unlocked));
}
bool PlayerDataCenter::GetUnlockFlagC(std::int32_t partId, bool fallback) const {
  return GetBoolWithWriteBack(PerIdPath(kUnlockPartPrefix, partId), fallback);
}
void PlayerDataCenter::SetUnlockFlagC(std::int32_t partId, bool unlocked) {
  WriteText(PerIdPath(kUnlockPartPrefix, partId), text::FormatBool(unlocked));
}

// The prefix holds the root and GetInt and SetInt add it again, giving
// "PlayerDataCenter.PlayerDataCenter.CurPartComponent_105_GunStock". Getter and setter must both
// use this name; removing the doubled root would lose sight of parts already saved.
std::string PlayerDataCenter::EquippedPartName(std::int32_t gunId, core::GunPartKind kind) {
  return fmt::format("{}{}_{}", kEquippedPartPrefix, gunId, core::ToString(kind));
}
std::int32_t PlayerDataCenter::GetEquippedPart(std::int32_t gunId, core::GunPartKind kind) const {
  return GetInt(EquippedPartName(gunId, kind), -1);
}
void PlayerDataCenter::SetEquippedPart(std::int32_t gunId, core::GunPartKind kind, std::int32_t partId) {
  SetInt(EquippedPartName(gunId, kind), partId);
}

double PlayerDataCenter::GetSignInTime(double fallback) const { return GetDoubleWithWriteBack(kSignInTimeKey, fallback); }
void PlayerDataCenter::SetSignInTime(double seconds) { WriteText(kSignInTimeKey, text::FormatDouble(seconds)); }
std::int32_t PlayerDataCenter::GetSignInDays(std::int32_t fallback) const {
  return GetIntWithWriteBack(kSignInDaysKey, fallback);
}
void PlayerDataCenter::SetSignInDays(std::int32_t days) { WriteText(kSignInDaysKey, text::FormatInt(days)); }
double PlayerDataCenter::GetClockTaskTime(double fallback) const {
  return GetDoubleWithWriteBack(kClockTaskTimeKey, fallback);
}
void PlayerDataCenter::SetClockTaskTime(double seconds) { WriteText(kClockTaskTimeKey, text::FormatDouble(seconds)); }
double PlayerDataCenter::GetBridgeTime(double fallback) const { return GetDoubleWithWriteBack(kBridgeTimeKey, fallback); }
void PlayerDataCenter::SetBridgeTime(double seconds) { WriteText(kBridgeTimeKey, text::FormatDouble(seconds)); }

bool PlayerDataCenter::IsSameDayAsNow(double localEpochSeconds) const {
  if (m_Clock == nullptr) {
    engine::log::Error("PlayerDataCenter: no wall clock to compare the day of {} with", localEpochSeconds);
    return false;
  }
  // Beyond year 9999 or not a number: never today.
  constexpr double kLimit = 253402300800.0;
  // Both tests are needed: NaN compares false with the limit, so only isfinite stops it. The limit
  // is the first second of year 10000 and applies equally to negative stamps, before the
  // conversion to a date.
  if (!std::isfinite(localEpochSeconds) || std::fabs(localEpochSeconds) >= kLimit) {
    return false;
  }
  // Both sides are local time. A UTC stamp passed in could fall on the neighbouring date near
  // midnight.
  return core::GameUtility::IsSameDay(core::GameUtility::FromEpochSeconds(localEpochSeconds), m_Clock->LocalNow());
}

// Has its own 64-bit parse because GetInt is too narrow: 32 bits of milliseconds run out after
// about 24.8 days.
std::int64_t PlayerDataCenter::GetClockTaskState() const {
  const std::string path = NamedPath(kUpdateTimeName);
  const std::string* stored = ReadText(path);
  std::int64_t value = 0;
  if (stored != nullptr && !text::ParseInt64(*stored, value)) {
    DropUnreadable(path, "a whole number");
    return 0;
  }
  return value;
}
void PlayerDataCenter::SetClockTaskState(std::int64_t unixMilliseconds) {
  WriteText(NamedPath(kUpdateTimeName), text::FormatInt(unixMilliseconds));
}

// Stored under the same named path that GetNamedDouble reads for GetDayStampA; a stamp never set
// reads as 0.0.
void PlayerDataCenter::SetDayStampA(double seconds) {
  WriteText(NamedPath(kVideoStampName), text::FormatDouble(seconds));
}
void PlayerDataCenter::SetDayStampB(double seconds) {
  WriteText(NamedPath(kInterstitialStampName), text::FormatDouble(seconds));
}

}  // namespace sniper::data
