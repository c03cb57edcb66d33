/*
 * Loads the data tables, the configuration and the map theme layout rows, then builds the data
 * modules and hands over to the menu. StartLoads enters a false flag per asset name, and the event
 * handlers and asset callbacks turn it true or record a fatal error. OnUpdate polls these flags;
 * once none is false, FinishPreload runs the remaining steps in a fixed order and changes to
 * MenuPhase. A fatal error stops that for the rest of the visit, since it is cleared on entry.
 * When table, configuration and resource components are all missing, the phase passes straight on
 * to the menu.
 */
#include "procedures/PreloadPhase.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/ids/MapTheme.h"
#include "procedures/MenuPhase.h"
#include "procedures/StartupServices.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/layout/ThemeLayoutRows.h"
#include "data/modules/DataComponent.h"
#include "data/tables/DataTableLoader.h"
#include "data/tables/LocalizationRow.h"
#include "data/tables/PreloadNameTable.h"
#include "engine/log/Trace.h"
#include "framework/base/BaseComponent.h"
#include "framework/config/ConfigEvents.h"
#include "framework/config/ConfigManager.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/resource/AssetLoadEvents.h"
#include "framework/resource/LoadEventBridge.h"
#include "framework/resource/ResourceManager.h"

namespace sniper::procedures {
namespace {

// Shared by the missing-component and failed-load paths, so both messages start alike.
constexpr const char* kThemeRowsErrorPrefix = "PreloadPhase: cannot load the map theme layout rows ";
// Each handler has its own number, which together with the phase's address picks it out;
// Unsubscribe has to repeat the same pairs as Subscribe.
constexpr std::intptr_t kSlotTableSuccess = 1;
constexpr std::intptr_t kSlotTableFailure = 2;
constexpr std::intptr_t kSlotConfigSuccess = 3;
constexpr std::intptr_t kSlotConfigFailure = 4;
constexpr std::intptr_t kSlotDictionarySuccess = 5;
constexpr std::intptr_t kSlotDictionaryFailure = 6;

void TraceLoad(std::string_view text) {
  if (engine::trace::IsOn("loads")) {
    engine::trace::Write("loads", text);
  }
}

}  // namespace

const char* ToString(AdPlacementKind kind) {
  // There is no default case, so a compiler that checks enum switches can point out a newly added
  // kind. The return below catches values outside the four.
  switch (kind) {
    case AdPlacementKind::Banner:
      return "Banner";
    case AdPlacementKind::Interstitial:
      return "Interstitial";
    case AdPlacementKind::Rewarded:
      return "Rewarded";
    case AdPlacementKind::Native:
      return "Native";
  }
  return "Unknown";
}

std::vector<data::LevelLayoutEntry> PreloadPhase::ParseThemeLayoutRows(std::string_view text,
                                                                       std::string_view assetName) {
  return data::ThemeLayoutRows::Parse(text, assetName);
}

// Counts the flags that are still false: with three names and one loaded the answer is 2. A
// configuration or theme whose load failed goes on counting, because Fail leaves the flags alone.
int PreloadPhase::GetPendingLoads() const {
  int pending = 0;
  for (const auto& [name, loaded] : m_LoadedFlags) {
    pending += loaded ? 0 : 1;
  }
  return pending;
}

// The bus delivers other callers' loads as well, so the handlers filter by user data. The pointer
// form of any_cast gives null for a different type instead of throwing, and the type must match
// exactly, which is why the loads pass std::any(this) from non-const methods.
bool PreloadPhase::IsMine(const std::any& userData) const {
  const auto* phase = std::any_cast<PreloadPhase*>(&userData);
  return phase != nullptr && *phase == this;
}

// Every failure is logged, but the first one is kept as the fatal error and is the one that may
// put up the message for the player. If that first failure came without a name in what, a later
// one with a name is logged and shows nothing.
void PreloadPhase::Fail(std::string message, std::string_view what) {
  // Logged before the move below, which leaves the message unusable.
  core::GameLog::Error(message);
  if (m_FatalError.empty()) {
    m_FatalError = std::move(message);
    if (!what.empty()) {
      ShowCannotGoOn(what);
    }
  }
}

void PreloadPhase::MarkLoaded(const std::string& assetName, std::string_view what) {
  m_LoadedFlags[assetName] = true;
  TraceLoad(fmt::format("{} {} loaded", what, assetName));
}

void PreloadPhase::OnEnter(framework::ProcedureManager&) {
  m_LoadedFlags.clear();
  m_ThemeLayoutRows.clear();
  m_FatalError.clear();
  // Bare means that all three are missing. If just one is missing the run goes on, and StartLoads
  // reports that component as a fatal error.
  m_Bare = core::GameManager::DataTable() == nullptr && core::GameManager::Config() == nullptr &&
           core::GameManager::Resource() == nullptr;
  if (m_Bare) {
    return;
  }
  if (core::GameManager::Event() == nullptr) {
    Fail("PreloadPhase: there is no event bus; nothing can be loaded");
    return;
  }
  // The handlers go in before the loads start, so a result sent during the start is heard too.
  Subscribe();
  StartLoads();
}

void PreloadPhase::Subscribe() {
  framework::EventBus& bus = *core::GameManager::Event();
  bus.Subscribe(framework::LoadDataTableSuccessEventArgs::EventId(), {this, kSlotTableSuccess},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::LoadDataTableSuccessEventArgs&>(e);
                  if (!IsMine(args.GetUserData())) {
                    return;
                  }
                  // The localization table needs a second step: once loaded, it is parsed into the
                  // dictionary. The parse is given the table's own asset name, so the dictionary
                  // has no separate flag, and its result comes back through the two dictionary
                  // handlers below.
                  if (args.GetDataTableAssetName() == m_LocalizationAssetName) {
                    framework::LocalizationManager* localization = core::GameManager::Localization();
                    if (localization == nullptr) {
                      Fail("PreloadPhase: there is no localization component to parse the dictionary " +
                           m_LocalizationAssetName);
                    } else {
                      framework::LoadEventBridge::ParseDictionary(*localization, *core::GameManager::Event(),
                                                                  args.GetDataTableAssetName(),
                                                                  args.GetDataTableAssetName(), this);
                    }
                  }
                  // This also runs after the missing-localization error; the phase still stays
                  // put, because FinishPreload looks at the fatal error before the flags.
                  MarkLoaded(args.GetDataTableAssetName(), "table");
                });
  bus.Subscribe(framework::LoadDataTableFailureEventArgs::EventId(), {this, kSlotTableFailure},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::LoadDataTableFailureEventArgs&>(e);
                  if (IsMine(args.GetUserData())) {
                    Fail(fmt::format("PreloadPhase: cannot load the data table {}: {}",
                                     args.GetDataTableAssetName(), args.GetErrorMessage()),
                         args.GetDataTableAssetName());
                  }
                });
  bus.Subscribe(framework::LoadConfigSuccessEventArgs::EventId(), {this, kSlotConfigSuccess},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::LoadConfigSuccessEventArgs&>(e);
                  if (IsMine(args.GetUserData())) {
                    MarkLoaded(args.GetConfigAssetName(), "config");
                  }
                });
  bus.Subscribe(framework::LoadConfigFailureEventArgs::EventId(), {this, kSlotConfigFailure},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::LoadConfigFailureEventArgs&>(e);
                  if (IsMine(args.GetUserData())) {
                    Fail(fmt::format("PreloadPhase: cannot load the configuration {}: {}",
                                     args.GetConfigAssetName(), args.GetErrorMessage()),
                         args.GetConfigAssetName());
                  }
                });
  bus.Subscribe(framework::LoadDictionarySuccessEventArgs::EventId(), {this, kSlotDictionarySuccess},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::LoadDictionarySuccessEventArgs&>(e);
                  if (IsMine(args.GetUserData())) {
                    MarkLoaded(args.GetDictionaryAssetName(), "dictionary");
                  }
                });
  bus.Subscribe(framework::LoadDictionaryFailureEventArgs::EventId(), {this, kSlotDictionaryFailure},
                [this](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::LoadDictionaryFailureEventArgs&>(e);
                  if (IsMine(args.GetUserData())) {
                    Fail(fmt::format("PreloadPhase: cannot load the dictionary {}: {}",
                                     args.GetDictionaryAssetName(), args.GetErrorMessage()),
                         args.GetDictionaryAssetName());
                  }
                });
  m_Subscribed = true;
}

void PreloadPhase::Unsubscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  // A bare run, or one without an event bus, has registered nothing, so OnLeave can call this
  // without knowing how the entry went.
  if (!m_Subscribed || bus == nullptr) {
    return;
  }
  bus->Unsubscribe(framework::LoadDataTableSuccessEventArgs::EventId(), {this, kSlotTableSuccess});
  bus->Unsubscribe(framework::LoadDataTableFailureEventArgs::EventId(), {this, kSlotTableFailure});
  bus->Unsubscribe(framework::LoadConfigSuccessEventArgs::EventId(), {this, kSlotConfigSuccess});
  bus->Unsubscribe(framework::LoadConfigFailureEventArgs::EventId(), {this, kSlotConfigFailure});
  bus->Unsubscribe(framework::LoadDictionarySuccessEventArgs::EventId(), {this, kSlotDictionarySuccess});
  bus->Unsubscribe(framework::LoadDictionaryFailureEventArgs::EventId(), {this, kSlotDictionaryFailure});
  m_Subscribed = false;
}

// A missing component does not end this method: the other loads are still started, so one run logs
// as many problems as it can find.
void PreloadPhase::StartLoads() {
  framework::DataTableManager* tables = core::GameManager::DataTable();
  framework::ConfigManager* config = core::GameManager::Config();
  framework::ResourceManager* resource = core::GameManager::Resource();
  // Set before the first table is asked for, because the table handler compares incoming names
  // with it.
  m_LocalizationAssetName =
      data::AssetPathHelper::DataTableAssetPath(data::LocalizationRow::kTableName, false);

  if (tables == nullptr) {
    Fail("PreloadPhase: there is no data table component; the tables cannot be loaded");
  } else {
    framework::LoadEventBridge::ConnectDataTables(*tables, *core::GameManager::Event());
    for (std::string_view name : data::PreloadNameTable::TableNames) {
      const std::string asset = data::AssetPathHelper::DataTableAssetPath(name, false);
      // The false flag is written before the load call. In the other order, a success reported
      // during the call would be overwritten and the preload would wait for ever.
      m_LoadedFlags[asset] = false;
      // The loader's call is judged by the number of pending reads: going from 4 to 5 means the
      // read was accepted, while staying at 4 means the name was refused and no event would follow
      // to tell of it.
      const int before = tables->PendingReadCount();
      data::DataTableLoader::LoadDataTable(*tables, name, asset, std::any(this));
      if (tables->PendingReadCount() == before) {
        Fail(fmt::format("PreloadPhase: the data table {} cannot be loaded: '{}' is not a usable table name",
                         asset, name));
      }
    }
  }

  const std::string configAsset = data::AssetPathHelper::ConfigAssetPath(kConfigName, false);
  // Entered even when the component is missing, so GetPendingLoads counts the configuration as
  // outstanding in that case too.
  m_LoadedFlags[configAsset] = false;
  if (config == nullptr) {
    Fail("PreloadPhase: there is no configuration component; cannot load the configuration " + configAsset);
  } else {
    config->ReadConfig(configAsset, std::any(this));
  }

  for (const auto& theme : core::AllMapThemes()) {
    const std::string asset = data::AssetPathHelper::EnvironmentAssetPath(theme.name);
    m_LoadedFlags[asset] = false;
    if (resource == nullptr) {
      Fail(std::string(kThemeRowsErrorPrefix) + asset + ": there is no resource component");
      continue;
    }
    // The callback may run after this loop has moved on, so it captures its own copy of the name.
    const std::string themeName = theme.name;
    framework::LoadAssetCallbacks callbacks;
    callbacks.success = [this, themeName](const std::string& assetName, const std::string& text,
                                          const std::any& user) {
      if (!IsMine(user)) {
        return;
      }
      // Rows are filed under the theme name but flags under the asset name. The rows go in first,
      // so a true flag means the layout is there to hand over.
      m_ThemeLayoutRows[themeName] = ParseThemeLayoutRows(text, assetName);
      MarkLoaded(assetName, "theme rows");
    };
    callbacks.failure = [this](const std::string& assetName, const std::string& error, const std::any& user) {
      if (IsMine(user)) {
        Fail(std::string(kThemeRowsErrorPrefix) + assetName + ": " + error, assetName);
      }
    };
    resource->LoadAsset(asset, std::move(callbacks), std::any(this));
  }
}

void PreloadPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_Bare) {
    owner.ChangeState<MenuPhase>();
    return;
  }
  FinishPreload(owner);
}

// Called on each update until nothing is missing, so the steps below the flag check must run a
// single time; the change of phase at the end, or a fatal error, sees to that.
void PreloadPhase::FinishPreload(framework::ProcedureManager& owner) {
  if (HasFatalError()) {
    return;
  }
  for (const auto& [name, loaded] : m_LoadedFlags) {
    if (!loaded) {
      return;
    }
  }
  data::DataComponent* modules = core::GameManager::DataModules();
  if (modules == nullptr) {
    Fail("PreloadPhase: there is no data module component; the data modules cannot load");
    return;
  }
  // The modules are loaded after the flags are checked, when the tables and the configuration have
  // arrived.
  modules->LoadAllData();
  for (const std::string& name : modules->Manager().Names()) {
    TraceLoad(fmt::format("data module {} loaded", name));
  }
  // The module is looked up after LoadAllData. If it is missing, the error is logged but is not
  // fatal, and the menu is still entered.
  if (auto* scenes = modules->TryGetData<data::SceneDataModule>()) {
    scenes->SetSceneLevelData(m_ThemeLayoutRows);
  } else {
    core::GameLog::Error(
        "PreloadPhase: there is no scene data module; the level layouts are not handed over");
  }
  if (m_Services.checkDailyReset) {
    m_Services.checkDailyReset();
  }
  // The timer outlives this phase and runs on into the menu; MenuPhase::OnLeave cancels it if the
  // menu is left before the delay is over.
  if (core::GameTimerComponent* timer = core::GameManager::Timer();
      timer != nullptr && m_Services.checkSignedToday) {
    timer->AddTimer(kSignInCheckDelaySeconds, m_Services.checkSignedToday);
  }
  // The copy has to come before the advertisement set-up, which reads the placements back from the
  // data nodes.
  CopyConfigToDataNodes();
  SetupAnalyticsAndAds();
  owner.ChangeState<MenuPhase>();
}

void PreloadPhase::CopyConfigToDataNodes() {
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  const framework::ConfigManager* config = core::GameManager::Config();
  // A missing component costs the placements but not the start: the caller goes on to the menu.
  if (nodes == nullptr || config == nullptr) {
    core::GameLog::Error(
        "PreloadPhase: no data nodes or configuration; the advertisement placements are not copied");
    return;
  }
  const std::pair<const char*, std::string_view> placements[] = {
      {kAdRewardedPlacementNode, kRewardedKey},   {kAdInterstitialPlacementNode, kInterstitialKey},
      {kAdBannerPlacementNode, kBannerKey},       {kAdNativePlacementNode, kNativeKey},
      {core::kAdResumePlacementNode, kResumeKey},
  };
  // The configuration key is the common prefix followed by the placement's own key. Four of the
  // five nodes are read again in SetupAnalyticsAndAds; the resume node is just filled here.
  for (const auto& [node, key] : placements) {
    nodes->SetText(node, config->GetString(std::string(kPlacementKeyPrefix) + std::string(key)));
  }
}

void PreloadPhase::SetupAnalyticsAndAds() {
  if (m_Services.initAnalytics) {
    m_Services.initAnalytics();
  }
  const framework::BaseComponent* base = core::GameManager::Base();
  // Without a base component the game counts as having advertisements.
  const bool withoutAds = base != nullptr && base->IsWithOutAds();
  // Told in both cases, false as well as true, and before the early return, so the service learns
  // of a build without advertisements too.
  if (m_Services.setAdsRemoved) {
    m_Services.setAdsRemoved(withoutAds);
  }
  if (withoutAds) {
    return;
  }
  if (m_Services.ensureAdConfig) {
    m_Services.ensureAdConfig();
  }
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  // The result has one element in every case: without data nodes it is a list holding one empty
  // string, not an empty list.
  auto placement = [nodes](const char* node) {
    return std::vector<std::string>{nodes != nullptr ? nodes->GetText(node) : std::string()};
  };
  if (m_Services.setPlacements) {
    m_Services.setPlacements(AdPlacementKind::Banner, placement(kAdBannerPlacementNode));
    m_Services.setPlacements(AdPlacementKind::Interstitial, placement(kAdInterstitialPlacementNode));
    m_Services.setPlacements(AdPlacementKind::Rewarded, placement(kAdRewardedPlacementNode));
    m_Services.setPlacements(AdPlacementKind::Native, placement(kAdNativePlacementNode));
  }
  // Comes after the placements, so they are set by the time the platform is initialised.
  if (m_Services.initAdPlatform) {
    // The callback captures the node manager and not the phase, so it does not depend on this
    // phase still being current when it is called. The manager itself must still exist then.
    m_Services.initAdPlatform(kPhonePlatform, [nodes](bool) {
      if (nodes != nullptr) {
        nodes->SetBool(kAdsInitialisedNode, true);
      }
    });
  }
}

void PreloadPhase::OnLeave(framework::ProcedureManager&, bool isShutdown) {
  // Done before the early return, so a shutdown or bare run leaves no handler on the bus that
  // points to this phase.
  Unsubscribe();
  if (isShutdown || m_Bare) {
    return;
  }
  if (m_Services.setStartupProgress) {
    m_Services.setStartupProgress(0.9f, 0.1f);
  }
  // A normal leave comes after FinishPreload has loaded the data modules, so the showroom and the
  // trial guns can be set up from loaded data; on shutdown or in a bare run they are skipped.
  if (m_Services.initializeGunShowcase) {
    m_Services.initializeGunShowcase();
  }
  if (m_Services.reloadTryGuns) {
    m_Services.reloadTryGuns();
  }
}

}  // namespace sniper::procedures
