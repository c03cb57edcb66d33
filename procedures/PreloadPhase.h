#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <any>
#include <cstdint>
#include "data/layout/LevelLayoutEntry.h"
#include "data/scene/SceneDataModule.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// The advertisement kinds a placement list is registered for.
enum class AdPlacementKind : std::uint8_t { Banner = 0, Interstitial = 1, Rewarded = 2, Native = 3 };
const char* ToString(AdPlacementKind kind);

// Loads every data table, the configuration and each map theme's layout rows; when all have
// arrived it loads the data modules, hands the layout rows to the scene data module, runs the
// daily reset check, copies the advertisement placements into data nodes, starts analytics and
// the advertisement service, and changes to MenuPhase. On leaving it moves the start-up progress
// bar and prepares the gun showroom and the trial guns.
//
// A load that fails stops the start road: the phase logs one error naming the asset and reports
// it through GetFatalError(); it never changes phase afterwards. The start-up dialog says which
// file is missing or damaged, with a button that quits. The composition root polls
// HasFatalError() once per frame: headless it prints the text and exits 1; windowed the dialog
// stays until the player quits.
//
// A registry with none of the three loaders (data tables, configuration, resources) — the bare
// phase-graph tests — loads nothing and goes straight on.
class PreloadPhase final : public framework::ProcedureBase {
 public:
  // Stored texts of the phase.
  static constexpr std::string_view kConfigName = "GameConfig";
  static constexpr std::string_view kPlacementKeyPrefix = "AdPlacement.";
  static constexpr std::string_view kRewardedKey = "Rewarded";
  static constexpr std::string_view kInterstitialKey = "Interstitial";
  static constexpr std::string_view kBannerKey = "Banner";
  static constexpr std::string_view kNativeKey = "Native";
  static constexpr std::string_view kResumeKey = "Resume";
  static constexpr const char* kAdRewardedPlacementNode = "AdRewardedPlacement";
  static constexpr const char* kAdInterstitialPlacementNode = "AdInterstitialPlacement";
  static constexpr const char* kAdBannerPlacementNode = "AdBannerPlacement";
  static constexpr const char* kAdNativePlacementNode = "AdNativePlacement";
  static constexpr const char* kAdsInitialisedNode = "AdsInitialised";
  static constexpr float kSignInCheckDelaySeconds = 0.3f;
  static constexpr int kPhonePlatform = 1;

  // The calls into the layers the phase starts but does not own (analytics and advertisements,
  // the daily modules, the gun showroom, the start-up screen). An empty function is a stand-in
  // that does nothing; the composition root fills what exists.
  struct Services {
    std::function<void()> initAnalytics;
    std::function<void(bool adsRemoved)> setAdsRemoved;
    std::function<void()> ensureAdConfig;
    std::function<void(AdPlacementKind kind, const std::vector<std::string>& placements)> setPlacements;
    std::function<void(int platform, std::function<void(bool ok)> done)> initAdPlatform;
    std::function<void()> checkDailyReset;
    std::function<void()> checkSignedToday;
    std::function<void(float progress, float durationSeconds)> setStartupProgress;
    std::function<void()> initializeGunShowcase;
    std::function<void()> reloadTryGuns;
  };

  const char* Name() const override { return "PreloadPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  void SetServices(Services services) { m_Services = std::move(services); }
  const Services& GetServices() const { return m_Services; }

  // Asset name -> loaded; every load started on entry is listed.
  const std::map<std::string, bool>& GetLoadedFlags() const { return m_LoadedFlags; }
  const data::ThemeLayoutRowMap& GetThemeLayoutRows() const { return m_ThemeLayoutRows; }
  int GetPendingLoads() const;

  // Empty while the start road is sound; else the one message naming the asset that failed.
  bool HasFatalError() const { return !m_FatalError.empty(); }
  const std::string& GetFatalError() const { return m_FatalError; }

  static std::vector<data::LevelLayoutEntry> ParseThemeLayoutRows(std::string_view text,
                                                                  std::string_view assetName);

 private:
  void StartLoads();
  void FinishPreload(framework::ProcedureManager& owner);
  void CopyConfigToDataNodes();
  void SetupAnalyticsAndAds();
  void MarkLoaded(const std::string& assetName, std::string_view what);
  void Subscribe();
  void Unsubscribe();
  // The first failure of a file (what names it) also puts the damaged-files dialog up; a missing
  // component is the composition root's fault and only logged.
  void Fail(std::string message, std::string_view what = {});
  bool IsMine(const std::any& userData) const;

  std::map<std::string, bool> m_LoadedFlags;
  data::ThemeLayoutRowMap m_ThemeLayoutRows;
  std::string m_LocalizationAssetName;
  std::string m_FatalError;
  Services m_Services;
  bool m_Subscribed = false;
  bool m_Bare = false;
};

}  // namespace sniper::procedures
