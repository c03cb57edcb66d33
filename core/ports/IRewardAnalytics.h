#pragma once

#include <string_view>

#include "engine/log/Log.h"

namespace sniper::core::ports {

// The analytics reports of the reward screens.
class IRewardAnalytics {
 public:
  virtual ~IRewardAnalytics() = default;
  virtual void ReportLevelRewardClaimed(int amount, bool multiplied) = 0;
  // place: where the offer was shown (2: the level result screen).
  virtual void ReportTrialGunOffer(bool accepted, bool watched, std::string_view gunKey, int place) = 0;
  virtual void DisplayRV(std::string_view sceneTag, bool shown) = 0;
  virtual void ReportCoinShortage(std::string_view placement) = 0;
  // Reports that send nothing in this game; a screen still makes them at their moments.
  virtual void ReportTaskRewardClaimed(int /*taskId*/, bool /*multiplied*/) {}
  virtual void ReportDroneFormOpened() {}
  virtual void ReportDroneReward(bool /*byAd*/, int /*amount*/) {}
  // step: the free-coins offers taken today when the screen opened.
  virtual void ReportCoinsCollected(int /*step*/) {}
  virtual void ReportOnlineBoxReady() {}
  virtual void ReportGunUnlockFormOpened(int /*gunId*/, std::string_view /*source*/) {}
  // kind: 1 hero, 2 gun, 3 part.
  virtual void ReportCrateOpened(int /*kind*/, int /*itemId*/, bool /*byAd*/, bool /*granted*/) {}
};

// Until the analytics reporter exists: every report is one debug line.
class DebugLogAnalytics final : public IRewardAnalytics {
 public:
  void ReportLevelRewardClaimed(int amount, bool multiplied) override {
    engine::log::Debug("analytics: level reward claimed {} (multiplied {})", amount, multiplied);
  }
  void ReportTrialGunOffer(bool accepted, bool watched, std::string_view gunKey, int place) override {
    engine::log::Debug("analytics: trial gun offer {} accepted {} watched {} place {}", gunKey, accepted, watched,
                       place);
  }
  void DisplayRV(std::string_view sceneTag, bool shown) override {
    engine::log::Debug("analytics: rewarded video {} shown {}", sceneTag, shown);
  }
  void ReportCoinShortage(std::string_view placement) override {
    engine::log::Debug("analytics: coin shortage at {}", placement);
  }
};

}  // namespace sniper::core::ports
