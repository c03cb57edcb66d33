#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/ids/SoundId.h"
#include "core/ids/UIFormId.h"

namespace sniper::data {

// The calls of the level data module that leave the data layer or reach modules not built into
// it: screens, world sounds, interstitials and analytics, task progress, the debug level clock,
// the daily target queues, the hero's reward bonus and the remote settings. Every call has a
// do-nothing default, so a test fakes only what it watches; the composition root wires the rest.
class ILevelOutside {
 public:
  virtual ~ILevelOutside() = default;

  virtual void OpenScreen(core::UIFormId /*form*/) {}
  // The serial id of the playing sound, none when nothing played.
  virtual std::optional<int> PlayWorldSound(core::SoundId /*sound*/) { return std::nullopt; }
  virtual void ShowInterstitialAfterLevel() {}
  virtual void ReportEndBattle(bool /*success*/) {}
  virtual void AddTaskProgress(std::string_view /*taskName*/, int /*steps*/) {}
  // The run's aim spans in seconds, in order, and the whole battle's length.
  virtual void RecordLevelTime(int /*levelId*/, const std::vector<double>& /*aimSpans*/, double /*battleSeconds*/) {}
  virtual void ClearSecondTargetQueue() {}
  virtual void ClearTargetQueues() {}
  // The current hero's RewardValue.
  virtual double GetHeroRewardValue() const { return 0.0; }
  // 1: at the next level, 2: at the exit.
  virtual int GetInterstitialMode() const { return 1; }
  virtual float GetLevelGateValue() const { return 0.0f; }
  // The self-hiding particle logic that shows hit effects; none: the plain entity logic.
  virtual const std::type_info* GetHitEffectLogicType() const { return nullptr; }
};

}  // namespace sniper::data
