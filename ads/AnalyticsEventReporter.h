#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AnalyticsEvent.h"
#include "core/events/types/TargetKind.h"
#include "core/ids/GunPartKind.h"
#include "core/ids/KillKind.h"
#include "core/ports/IFormVisibilityReporter.h"
#include "core/ports/IRewardAnalytics.h"

namespace sniper::engine {
class WallClock;
}

namespace sniper::data {
class DailyStatsRecorder;
}

namespace sniper::ads {

class AnalyticsSink;

// What a finished level reports.
struct LevelEndFacts {
  bool won = false;
  bool revived = false;
  std::string trialGunKey;  // empty: no trial gun in use
  std::int32_t consecutiveWins = 0;
  std::int32_t consecutiveFailures = 0;
  std::int32_t levelId = 0;
  double durationSeconds = 0.0;
  std::int32_t totalWins = 0;
  std::int32_t totalFailures = 0;
};

// The game's single point for analytics: builds each event with the player's common state and
// hands it to the sink. It also advances the advertisement counts of the stats recorder when
// rewarded videos finish.
class AnalyticsEventReporter final : public core::ports::IRewardAnalytics,
                                     public core::ports::IFormVisibilityReporter {
 public:
  // The player's state read for the common parameters; any may be empty (then 0 / "").
  struct Sources {
    std::function<double()> coins;
    std::function<std::int32_t()> currentLevel;
    std::function<std::int32_t()> consecutiveFailures;
    std::function<std::int32_t()> gunId;
    std::function<std::vector<std::int32_t>()> partIds;
    std::function<bool()> isWithinAdCooldown;
    std::string version;
  };

  static constexpr std::string_view kTrue = "true";
  static constexpr std::string_view kFalse = "false";
  static constexpr std::string_view kNoTrialGun = "none";
  static constexpr std::string_view kRequestSceneKey = "request_scene";
  static constexpr std::string_view kSceneKey = "scene";
  static constexpr std::string_view kCountKey = "count";
  static constexpr std::string_view kShownKey = "shown";

  AnalyticsEventReporter(AnalyticsSink& sink, data::DailyStatsRecorder& stats, const engine::WallClock& clock);

  void SetSources(Sources sources) { m_Sources = std::move(sources); }
  void SetLogEnabled(bool enabled) { m_LogEnabled = enabled; }
  data::DailyStatsRecorder& GetStats() { return m_Stats; }

  AnalyticsEvent BuildCommonParams(std::string name, bool withCommon = true) const;
  static std::string JoinIds(const std::vector<std::int32_t>& ids);
  static int BucketCount(int n);

  void DisplayBanner();
  void VedioClick(std::string_view sceneTag);
  void DisplayRV(std::string_view sceneTag, bool shown) override;
  void DisplayINT(std::string_view scene, bool shown, int times);
  void DisplayINTMax();
  void EndBattle(const LevelEndFacts& facts);

  // Moments the screens and the level code report at fixed times; they send nothing, so every
  // caller has its operation and a back end that wants one of them has the call in place.
  void ReportCoinsCollected(int /*step*/) override {}
  void ReportPartCellClicked(int /*partId*/) {}
  void ReportCoinShortage(std::string_view /*sourceTag*/) override {}
  // place: 1 the trial screen, 2 the result screen.
  void ReportTrialGunOffer(bool /*accepted*/, bool /*watched*/, std::string_view /*gunKey*/, int /*place*/) override {}
  void ReportKillCamDuration(double /*seconds*/) {}
  void ReportLevelRewardClaimed(int /*amount*/, bool /*multiplied*/) override {}
  void ReportGunUnlocked(int /*gunOrPartId*/, std::string_view /*sourceTag*/) {}
  void ReportSignInClaimed(int /*day*/, bool /*multiplied*/) {}
  void ReportHeroSelected(int /*heroId*/) {}
  void ReportGunSwitched(std::string_view /*sceneTag*/, int /*gunId*/) {}
  void ReportGunUnlockFormOpened(int /*gunId*/, std::string_view /*sourceTag*/) override {}
  void ReportDroneReward(bool /*byAd*/, int /*amount*/) override {}
  void ReportRefitLeave(std::string_view /*actionTag*/, int /*gunId*/, std::string_view /*tally*/, double /*seconds*/,
                        bool /*shutDown*/) {}
  // trigger: "1" button, "2" swipe, "3" tilt.
  void ReportShotCounted(std::string_view /*trigger*/, int /*cartridgesLeft*/, bool /*touchMagazine*/) {}
  void ReportTaskCompleted(int /*taskId*/) {}
  void ReportDailyReset() {}
  void ReportBoltCycled(int /*cartridgesLeft*/, std::string_view /*text*/) {}
  void ReportKillCamStarted() {}
  void ReportOnlineBoxAdClaimed(int /*boxId*/, int /*reward*/) {}
  void EnterBattle() {}
  void ReportAirdropStarted() {}
  void ReportHeroShopAction(int /*heroId*/, std::string_view /*action*/) {}
  void ReportRefitOpened() {}
  void ReportLevelTimerStarted() {}
  void ReportMainMenuShown() {}
  void ReportRefitAction(std::string_view /*action*/, core::GunPartKind /*kind*/) {}
  void ReportTargetKilled(core::TargetKind /*kind*/, double /*levelSeconds*/,
                          const std::vector<core::KillKind>& /*killKinds*/) {}
  void ReportShotFired(bool /*flagA*/, bool /*flagB*/, int /*cartridgesLeft*/, std::string_view /*reload*/,
                       int /*counterA*/, int /*counterB*/, int /*counterC*/, int /*counterD*/, double /*seconds*/,
                       bool /*shutDown*/) {}
  void ReportOnlineBoxClaimed(int /*boxId*/, int /*reward*/, bool /*byAd*/) {}
  void ReportHeroEquipped(int /*heroId*/) {}
  void ReportPartEquipped(int /*partId*/) {}
  void ReportDroneFormOpened() override {}
  void ReportOnlineBoxReady() override {}
  void ReportFormVisibility(std::string_view /*formName*/, bool /*opened*/) override {}
  void ReportTaskRewardClaimed(int /*taskId*/, bool /*multiplied*/) override {}
  // kind: 1 hero, 2 gun, 3 part.
  void ReportCrateOpened(int /*kind*/, int /*itemId*/, bool /*byAd*/, bool /*granted*/) override {}
  void ReportScopeOpened() {}
  void ReportPlayPressed(std::string_view /*sourceTag*/) {}
  void ReportBoltCycleEnd(int /*cartridgesLeft*/, std::string_view /*text*/) {}

 private:
  void DisplayRVFinish(std::string_view sceneTag);
  void ReportInterstitialShown(int times, std::string_view scene);
  void ReportByDay(std::string_view prefix, int day, int count, std::string_view scene);
  void SendEvent(const AnalyticsEvent& event);

  AnalyticsSink& m_Sink;
  data::DailyStatsRecorder& m_Stats;
  const engine::WallClock& m_Clock;
  Sources m_Sources;
  bool m_LogEnabled = false;
};

}  // namespace sniper::ads
