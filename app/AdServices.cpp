/*
 * Builds the advertisement, analytics, interstitial pacing and haptics services and joins them to
 * the player's data, the server settings and the phone. The constructor creates them in order of
 * need: the ads service takes the reporter and statistics, and the scheduler takes all three. Most
 * links are functions that look up their data when called, and give a neutral value such as 0,
 * false or empty text while a module is missing. WirePreload hands the startup steps to the
 * preload phase, and UpdateTimers drives the pacing timers.
 */
#include "app/AdServices.h"

#include "ads/PhoneAnalyticsBridge.h"
#include "ads/PhoneNativeBridge.h"
#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "core/timer/GameTimerComponent.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/TryGunData.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerDataModule.h"
#include "data/server/ServerSettings.h"
#include "engine/time/Time.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/setting/SettingManager.h"
#include "procedures/PreloadPhase.h"

namespace sniper::app {

namespace {

ads::AdKind KindOf(procedures::AdPlacementKind kind) {
  switch (kind) {
    case procedures::AdPlacementKind::Banner:
      return ads::AdKind::Banner;
    case procedures::AdPlacementKind::Interstitial:
      return ads::AdKind::Interstitial;
    case procedures::AdPlacementKind::Native:
      return ads::AdKind::Native;
    // Rewarded leaves the switch and shares the final return, which also answers for a value
    // outside the enum.
    case procedures::AdPlacementKind::Rewarded:
      break;
  }
  return ads::AdKind::Rewarded;
}

// Null comes back when the modules, the preferences module or its store is missing, so each caller
// needs its own fallback.
data::PlayerDataCenter* StoreOf(data::DataComponent* modules) {
  auto* prefs = modules != nullptr ? modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
  return prefs != nullptr ? prefs->Store() : nullptr;
}

ads::NativeAdSettings ServerAdSettings() {
  const data::ServerSettings& server = data::ServerSettings::GetInstance();
  // The values fill the settings by position: two floats, then two flags. Reordering the fields of
  // the target type would swap them without an error when the types match.
  return {server.GetNativeAdFloatA(), server.GetNativeAdFloatB(), server.IsNativeAdFlagA(), server.IsNativeAdFlagB()};
}

}  // namespace

// The reporter is built from the member m_Links, as the parameter has been moved from, so m_Links
// must be declared before m_Reporter. The clock is dereferenced here and must not be null.
AdServices::AdServices(Links links) : m_Links(std::move(links)), m_Reporter(m_Sink, m_Stats, *m_Links.clock) {
  m_Stats.SetClock(m_Links.clock);

  ads::NativeAdsService::Links adLinks;
  adLinks.dispatcher = m_Links.dispatcher;
  adLinks.timers = m_Links.timers;
  adLinks.reporter = &m_Reporter;
  adLinks.stats = &m_Stats;
  adLinks.clock = m_Links.clock;
  adLinks.isInitialised = [nodes = m_Links.dataNodes] {
    // A missing node reads as false, so advertisements count as not initialised until the preload
    // phase has set it.
    return nodes != nullptr && nodes->GetBool(procedures::PreloadPhase::kAdsInitialisedNode, false);
  };
  adLinks.adCooldownSeconds = [] { return data::ServerSettings::GetInstance().GetAdCooldownSeconds(); };
  // Without a phone the factory stays empty, so no phone bridge can be made.
  if (m_Links.phone != nullptr) {
    adLinks.makeBridge = [this] { return MakePhoneBridge(); };
  }
  m_Ads = std::make_unique<ads::NativeAdsService>(std::move(adLinks));

  ads::AnalyticsEventReporter::Sources sources;
  sources.coins = [this] {
    auto* prefs = m_Modules != nullptr ? m_Modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
    return prefs != nullptr && prefs->Store() != nullptr ? prefs->Store()->GetCoinsOrZero() : 0.0;
  };
  sources.currentLevel = [this] {
    auto* level = m_Modules != nullptr ? m_Modules->TryGetData<data::LevelDataModule>() : nullptr;
    return level != nullptr ? level->GetCurrentLevelId() : 0;
  };
  sources.consecutiveFailures = [this] {
    auto* level = m_Modules != nullptr ? m_Modules->TryGetData<data::LevelDataModule>() : nullptr;
    return level != nullptr ? level->GetConsecutiveFailCount() : 0;
  };
  sources.gunId = [this] {
    auto* player = m_Modules != nullptr ? m_Modules->TryGetData<data::PlayerDataModule>() : nullptr;
    const data::GunInfo* gun = player != nullptr ? player->GetCurrentGunInfo() : nullptr;
    return gun != nullptr ? gun->GetGunId() : 0;
  };
  sources.partIds = [this] {
    auto* guns = m_Modules != nullptr ? m_Modules->TryGetData<data::GunDataModule>() : nullptr;
    const auto config = guns != nullptr ? guns->BuildCurrentGunConfig() : nullptr;
    // The ids are copied out, since the gun config is held only by a local pointer.
    return config != nullptr ? config->PartIds : std::vector<std::int32_t>{};
  };
  // The reporter and the ads service need each other: the service received the reporter's address
  // above, and the reporter asks the service about the cooldown. The sources are therefore set
  // after m_Ads has been created.
  sources.isWithinAdCooldown = [this] { return m_Ads->IsWithinAdCooldown(); };
  sources.version = SNIPER_VERSION;
  m_Reporter.SetSources(std::move(sources));

  ads::InterstitialScheduler::Links pacing;
  pacing.ads = m_Ads.get();
  pacing.reporter = &m_Reporter;
  pacing.stats = &m_Stats;
  pacing.clock = m_Links.clock;
  pacing.random = m_Links.random;
  pacing.levelProgress = [this] {
    auto* prefs = m_Modules != nullptr ? m_Modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
    return prefs != nullptr && prefs->Store() != nullptr ? prefs->Store()->GetLevelProgressWithSkip() : 0;
  };
  // The limits are functions and not numbers, so each call reads the current server settings.
  // Values captured here would stay as they were at construction.
  pacing.minLevel = [] { return data::ServerSettings::GetInstance().GetInterstitialMinLevel(); };
  pacing.maxPerRun = [] { return data::ServerSettings::GetInstance().GetInterstitialMax(); };
  pacing.intervalSeconds = [] { return data::ServerSettings::GetInstance().GetInterstitialInterval(); };
  pacing.quota = [] { return data::ServerSettings::GetInstance().GetInterstitialQuota(); };
  pacing.withoutAds = [this] { return m_Ads->IsAdsDisabled(); };
  pacing.placement = [nodes = m_Links.dataNodes] {
    return nodes != nullptr ? nodes->GetText(procedures::PreloadPhase::kAdInterstitialPlacementNode) : std::string();
  };
  pacing.sceneTag = "interstitial";
  if (m_Links.time != nullptr) {
    // Must come before the startRealTimer link, which captures the raw pointer at that moment; a
    // timer object created later would not be seen.
    m_PacingTimers = std::make_unique<core::GameTimerComponent>(*m_Links.time);
  }
  pacing.startRealTimer = [timers = m_PacingTimers.get()](float seconds, std::function<void()> action) {
    if (timers != nullptr) {
      timers->AddTimer(seconds, std::move(action), nullptr, false, true);
    } else {
      // With no time source the wait is skipped: an action meant for 30 seconds later runs at
      // once, inside the call that asked for the timer.
      action();
    }
  };
  m_Interstitials = std::make_unique<ads::InterstitialScheduler>(std::move(pacing));

  ads::HapticsGate::Links haptics;
  haptics.vibrationOn = [settings = m_Links.settings] {
    // Vibration is on unless the player has turned it off: missing settings and a missing key both
    // give true.
    return settings == nullptr || settings->GetBool(ads::HapticsGate::kVibrationSettingKey, true);
  };
  haptics.gameSeconds = [time = m_Links.time] { return time != nullptr ? time->GameTime() : 0.0; };
  // m_NoPhone stands in for the phone, so NativeAppServices below can take a reference in both
  // cases.
  engine::native::INativeRuntime& runtime = m_Links.phone != nullptr ? *m_Links.phone : m_NoPhone;
  // Without a phone there is no vibrator: a pulse that passes the gate plays nothing.
  if (m_Links.phone != nullptr) {
    m_Vibrator = std::make_unique<ads::PhoneVibrator>(runtime);
    // The gate keeps a raw pointer to the vibrator, so m_Vibrator must not be replaced while the
    // gate can still play.
    haptics.play = [vibrator = m_Vibrator.get()](ads::HapticPreset preset) { vibrator->PlayPreset(preset); };
  }
  m_Haptics = std::make_unique<ads::HapticsGate>(std::move(haptics));

  // The function itself is passed, not its result, so the settings are read when the app services
  // ask for them.
  m_AppServices = std::make_unique<ads::NativeAppServices>(runtime, &ServerAdSettings);
  if (m_Links.phone != nullptr) {
    // Both hooks are static and outlive this object unless cleared, and they capture it. The
    // destructor has to remove them.
    data::ServerDataModule::SetChannelProvider([this] { return m_AppServices->QueryChannel(); });
    data::ServerDataModule::SetNativeSettingsSink([this](float floatA, float floatB, bool flagA, bool flagB) {
      m_AppServices->PushAdSettings({floatA, floatB, flagA, flagB});
    });
  }
}

AdServices::~AdServices() {
  // The same condition as at registration: an instance without a phone set no hooks and so leaves
  // those of another instance alone.
  if (m_Links.phone != nullptr) {
    data::ServerDataModule::SetChannelProvider(nullptr);
    data::ServerDataModule::SetNativeSettingsSink(nullptr);
  }
}

// Called by the ads service through its makeBridge link. The links capture this object, which must
// outlive the bridge's use of them.
std::unique_ptr<ads::NativeBridgeBase> AdServices::MakePhoneBridge() {
  ads::PhoneNativeBridge::Links links;
  links.runtime = m_Links.phone;
  links.dispatcher = m_Links.dispatcher;
  links.clock = m_Links.clock;
  links.bridgeTime = [this] {
    data::PlayerDataCenter* store = StoreOf(m_Modules);
    // 1.0 is the bridge's mark for no stored stamp. Without a store it therefore takes today as
    // the first day, shows no app-open advertisement, and its write below is dropped.
    return store != nullptr ? store->GetBridgeTimeRaw() : 1.0;
  };
  links.setBridgeTime = [this](double stamp) {
    if (data::PlayerDataCenter* store = StoreOf(m_Modules)) {
      store->SetBridgeTime(stamp);
    }
  };
  links.resumeAdOnA = [] { return data::ServerSettings::GetInstance().IsResumeAdOnA(); };
  links.resumeAdOnB = [] { return data::ServerSettings::GetInstance().IsResumeAdOnB(); };
  links.reachedBannerLevel = [this] {
    auto* level = m_Modules != nullptr ? m_Modules->TryGetData<data::LevelDataModule>() : nullptr;
    // A missing level module counts as not reached, so a loaded banner stays hidden.
    return level != nullptr && level->HasReachedLevelCap();
  };
  links.bannerPlacement = [nodes = m_Links.dataNodes] {
    return nodes != nullptr ? nodes->GetText(procedures::PreloadPhase::kAdBannerPlacementNode) : std::string();
  };
  links.showBanner = [this](std::string_view placement, std::string_view sceneTag) {
    // Passes through the ads service, not straight to the bridge that asked, so a banner shown
    // after loading takes the same path as one requested by the game.
    m_Ads->ShowBanner(placement, sceneTag);
  };
  links.openBackdrop = [] { return core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::BannerBgForm); };
  // The screen manager is fetched on every call instead of being captured, so the links also work
  // when it appears late or has gone; with none, no screen counts as open.
  links.isScreenOpen = [](int serialId) {
    const framework::ScreenManager* screens = core::GameManager::UI();
    return screens != nullptr && screens->HasUIForm(serialId);
  };
  links.closeScreen = [](int serialId) {
    if (framework::ScreenManager* screens = core::GameManager::UI()) {
      screens->CloseUIForm(serialId);
    }
  };
  return std::make_unique<ads::PhoneNativeBridge>(std::move(links));
}

// Sends two things in order: a short level event with the level id as text, then the full battle
// facts through the reporter. Without a level module neither is sent.
void AdServices::ReportEndBattle(bool won) {
  auto* level = m_Modules != nullptr ? m_Modules->TryGetData<data::LevelDataModule>() : nullptr;
  if (level == nullptr) {
    return;
  }
  const std::string levelText = std::to_string(level->GetCurrentLevelId());
  if (won) {
    m_Sink.LogLevelEventB(levelText);
  } else {
    m_Sink.LogLevelEventA(levelText);
  }
  ads::LevelEndFacts facts;
  facts.won = won;
  // The cast gives null when there is no current run or it is of another type, and the battle then
  // counts as not revived.
  const auto* session = dynamic_cast<const data::LevelSessionData*>(level->GetCurrentRun());
  facts.revived = session != nullptr && session->Revived;
  // The trial in use now: the saved key is only written when the progress is saved.
  if (const auto* trials = m_Modules->TryGetData<data::TryGunData>(); trials != nullptr && trials->GetCurrentTrial()) {
    facts.trialGunKey = trials->GetCurrentTrial()->GetKey();
  }
  facts.consecutiveWins = level->GetConsecutiveWinCount();
  facts.consecutiveFailures = level->GetConsecutiveFailCount();
  facts.levelId = level->GetCurrentLevelId();
  facts.durationSeconds = level->GetBattleDuration();
  // The level module keeps its win and failure counts per day; those are the totals it saves.
  facts.totalWins = level->GetTodayWinCount();
  facts.totalFailures = level->GetTodayFailCount();
  m_Reporter.EndBattle(facts);
}

void AdServices::WirePreload(procedures::PreloadPhase& preload) {
  // Works on a copy of the present services, replaces five entries and stores it back, so entries
  // set elsewhere survive. The new entries capture this object, which must live as long as the
  // preload phase can call them.
  procedures::PreloadPhase::Services services = preload.GetServices();
  services.initAnalytics = [this] { InitAnalytics(); };
  services.setAdsRemoved = [this](bool removed) { m_Ads->SetAdsDisabled(removed); };
  services.ensureAdConfig = [this] { m_Ads->EnsureAdConfig(); };
  services.setPlacements = [this](procedures::AdPlacementKind kind, const std::vector<std::string>& placements) {
    m_Ads->RegisterPlacements(KindOf(kind), placements);
  };
  services.initAdPlatform = [this](int platform, std::function<void(bool ok)> done) {
    // Adapts the callback: the ads service reports a flag and a message, and the preload phase
    // wants the flag alone. The callback may be empty, hence the test.
    m_Ads->InitPlatform(platform, [done = std::move(done)](bool ok, std::string_view) {
      if (done) {
        done(ok);
      }
    });
  };
  preload.SetServices(std::move(services));
}

void AdServices::InitAnalytics() {
  // Tested apart from the sink's own initialisation, so a repeated call adds neither a second
  // bridge nor a second destination. The bridge is attached first, so it is in place when Init
  // runs.
  if (m_Links.phone != nullptr && !m_Sink.HasBridge()) {
    m_Sink.SetBridge(std::make_unique<ads::PhoneAnalyticsBridge>(*m_Links.phone));
  }
  if (m_Sink.IsInitialised()) {
    return;
  }
  // Without a data directory there is nowhere to put the event file, so events go to the debug
  // log.
  if (m_Links.dataDir.empty()) {
    m_Sink.Init(std::make_unique<ads::DebugLogAnalyticsDestination>());
  } else {
    m_Sink.Init(std::make_unique<ads::JsonLinesAnalyticsDestination>(m_Links.dataDir / kAnalyticsFileName));
  }
}

void AdServices::UpdateTimers() {
  // No timers exist without a time source, and actions then ran at once. Otherwise this has to be
  // called regularly, as nothing else here advances the pacing timers.
  if (m_PacingTimers != nullptr) {
    m_PacingTimers->UpdateTimers();
  }
}

}  // namespace sniper::app
