#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sniper::data {

// A taken online box counting down. Saved form: id, type, remaining seconds and the two reward
// texts joined by ':'; the pause stamp is not saved.
class PendingOnlineBox {
 public:
  PendingOnlineBox(std::int32_t boxId, std::int32_t boxType, std::int32_t remainingSeconds, std::string rewardText,
                   std::string adRewardText);

  // Nothing unless the text holds five fields and the first three are integers.
  static std::optional<PendingOnlineBox> Parse(std::string_view text);
  std::string ToText() const;

  // One second off, never below 0.
  void TickSecond();
  void StampPause(double timestampSeconds) { PausedAt = timestampSeconds; }
  // Takes off the whole seconds since the pause stamp (none when the clock went back), then forgets it.
  void ApplyPause(double timestampSeconds);
  std::int32_t GetBoxId() const { return BoxId; }

  std::int32_t BoxId;
  std::int32_t BoxType;
  std::int32_t RemainingSeconds;
  std::string RewardText;
  std::string AdRewardText;
  double PausedAt = -1.0;
};

// What a box gives; kind 1 is coins.
struct BoxReward {
  static constexpr std::int32_t kCoins = 1;

  BoxReward(std::int32_t kind, std::int32_t amount) : Kind(kind), Amount(amount) {}
  std::int32_t GetKind() const { return Kind; }

  std::int32_t Kind;
  std::int32_t Amount;
};

}  // namespace sniper::data
