/*
 * Assembles the engine, framework and game modules in one Parts object, boots them in dependency
 * order, steps them frame by frame and takes them apart again. Boot connects the window,
 * configures the framework, starts the data modules, wires them to each other and to the phases,
 * and then starts the procedures. LayOutFrame turns the parts into scheduler stages, which Step,
 * Advance and RunUntil drive afterwards. Many parts are lent to other modules as raw pointers
 * through static setters, so the destructor withdraws them before Parts is freed.
 */
#include "app/GameHost.h"


#include "app/GameHostParts.h"
#include "core/events/GameEventNames.h"
#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PreloadPhase.h"
#include "procedures/SceneLoadingPhase.h"
#include "procedures/StartupServices.h"
#include "core/screens/CoreComponentTypes.h"
#include "core/screens/FormGroupHelper.h"
#include "core/screens/ScreenFormBase.h"
#include "core/utility/GameUtility.h"
#include "core/sound/SoundHelper.h"
#include "data/daily/ClockUpdateTaskDataModule.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/TryGunData.h"
#include "data/daily/DailyModules.h"
#include "data/daily/GmDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "data/daily/NoticeDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/SignInDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/layout/LayoutComponents.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/scene/SceneDataModule.h"
#include "data/server/ServerDataModule.h"
#include "data/server/ServerSettings.h"
#include "engine/audio/SdlAudioOutput.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/webrequest/CurlWebRequestAgent.h"
#include "guns/DragRotateModel.h"
#include "guns/GunComponents.h"
#include "level/LevelEntities.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/BattleScreens.h"
#include "level/battle/ContinuePromptForm.h"
#include "level/bullets/BulletEntities.h"
#include "level/bullets/HapticsPlayer.h"
#include "level/camera/CameraComponents.h"
#include "level/camera/OutlineComponents.h"
#include "level/lighting/LevelLightingProfile.h"
#include "level/ports/LevelPorts.h"
#include "level/camera/OutlineTarget.h"
#include "level/props/ScenePropComponents.h"
#include "level/props/SceneTowerHitBox.h"
#include "level/camera/ITargetLookup.h"
#include "level/camera/SniperCameraController.h"
#include "screens/RewardScreenServices.h"
#include "screens/RewardScreens.h"
#include "targets/IOutlineTarget.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetComponents.h"
#include "targets/TargetableEntity.h"
#include "targets/ports/HumanTargetPorts.h"
#include "targets/ports/TargetPorts.h"
#include "core/indicator/TargetMarkerWidget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteSlice.h"
#include "targets/effects/EffectEntities.h"
#include "targets/TargetEntities.h"
#include "procedures/ProcedureSetup.h"
#include "core/startup/ResourceMode.h"
#include "data/modules/DataModuleCatalog.h"
#include "data/progress/GamePrefsDataModule.h"
#include "engine/camera/Screen.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/platform/Window.h"
#include "engine/physics/Collider.h"
#include "engine/scenefile/SceneLoader.h"

namespace sniper::app {
namespace {

// The string_view makes this a compile-time comparison of characters rather than of addresses.
static_assert(level::ContinuePromptForm::kRewardedPlacementNode ==
                  std::string_view(procedures::PreloadPhase::kAdRewardedPlacementNode),
              "the continue prompt reads the placement where the preload phase writes it");

// The daily features the preload and menu phases start, now that their modules exist.
void WireDailyPhaseServices(framework::ProcedureManager& procedures, data::DataComponent& modules,
                            ads::AnalyticsEventReporter& analytics) {
  if (auto* preload = procedures.GetProcedure<procedures::PreloadPhase>()) {
    // Read, extend and set back: the showroom and trial gun wiring below add to the same struct
    // later, and starting from an empty one would drop the entries already there.
    procedures::PreloadPhase::Services services = preload->GetServices();
    // The module is looked up when the phase calls, not now, so an absent module turns the call
    // into nothing. The same pattern serves the other module callbacks here.
    services.checkDailyReset = [&modules] {
      if (auto* clock = modules.TryGetData<data::ClockUpdateTaskDataModule>()) {
        clock->CheckDailyReset();
      }
    };
    services.checkSignedToday = [&modules] {
      if (auto* signIn = modules.TryGetData<data::SignInDataModule>()) {
        signIn->IsSignedToday();
      }
    };
    services.setStartupProgress = [](float progress, float durationSeconds) {
      // Asked for at each report, so progress sent while no start-up screen is registered is
      // dropped.
      if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
        startup->SetProgress(progress, durationSeconds);
      }
    };
    preload->SetServices(std::move(services));
  }
  if (auto* menu = procedures.GetProcedure<procedures::MenuPhase>()) {
    procedures::MenuPhase::Services services = menu->GetServices();
    services.scheduleNoticeRefresh = [&modules] {
      if (auto* notices = modules.TryGetData<data::NoticeDataModule>()) {
        notices->ScheduleNoticeRefresh();
      }
    };
    services.addLoginTaskProgress = [&modules] {
      if (auto* tasks = modules.TryGetData<data::TaskDataModule>()) {
        tasks->AddTaskProgress(data::TaskKind::LoginTask);
      }
    };
    services.pauseBoxCountdowns = [&modules] {
      if (auto* boxes = modules.TryGetData<data::OnlineBoxDataModule>()) {
        boxes->PauseBoxCountdowns();
      }
    };
    // The reporter is held by reference and belongs to the ad services, which therefore have to
    // live as long as the menu phase can call this.
    services.reportCoinShortage = [&analytics](std::string_view source) { analytics.ReportCoinShortage(source); };
    services.reportPlayPressed = [&analytics](std::string_view source) { analytics.ReportPlayPressed(source); };
    menu->SetServices(std::move(services));
  }
}

// The showroom in place of the menu's stand-in. Preloading resets it; the menu's first entry loads
// its rig and start-up builds, and the home screen opens once they are in.
void WireGunShowcase(framework::ProcedureManager& procedures, guns::GunShowcaseComponent& showcase) {
  if (auto* preload = procedures.GetProcedure<procedures::PreloadPhase>()) {
    procedures::PreloadPhase::Services services = preload->GetServices();
    services.initializeGunShowcase = [&showcase] { showcase.Initialize(); };
    preload->SetServices(std::move(services));
  }
  if (auto* menu = procedures.GetProcedure<procedures::MenuPhase>()) {
    menu->SetGunShowcase(&showcase);
  }
}

// The trial guns in place of the stand-ins of the menu, the showroom and the result screen.
// Preloading builds the trial builds and their first offer after the showroom is set up; the
// showroom loads each new offer's model ahead.
void WireTrialGuns(framework::ProcedureManager& procedures, data::DataComponent& modules,
                   guns::GunShowcaseComponent& showcase, TrialGunOffers& offers) {
  if (auto* trials = modules.TryGetData<data::TryGunData>()) {
    // The trial data knows nothing of the showroom; this callback is the link by which a new
    // offer's config reaches RefreshConfigModel.
    trials->SetOfferModelRefresh(
        [&showcase](const data::TryGunData::ConfigPtr& config) { showcase.RefreshConfigModel(config); });
  }
  showcase.SetTrialGuns(&offers);
  if (auto* preload = procedures.GetProcedure<procedures::PreloadPhase>()) {
    procedures::PreloadPhase::Services services = preload->GetServices();
    services.reloadTryGuns = [&modules] {
      if (auto* trials = modules.TryGetData<data::TryGunData>()) {
        trials->Reload();
      }
    };
    preload->SetServices(std::move(services));
  }
  if (auto* menu = procedures.GetProcedure<procedures::MenuPhase>()) {
    menu->SetTrialGunOffers(&offers);
  }
  // Takes the installed set, changes one field and installs it again, so the ads, analytics and
  // gun display set earlier in Boot stay in place.
  screens::RewardScreenServices services = screens::RewardScreenServices::Installed();
  services.trialOffers = &offers;
  screens::RewardScreenServices::Install(services);
}

// The sniper camera rig, loaded into the world once; each level binds it as it starts.
constexpr const char* kCameraRigAsset = "scenes/rigs/SniperCamera.json";
constexpr const char* kTowerHitBoxTag = "TowerHitBox";

// The camera's view of the targets: the body parts and targets of the targets module, and the
// watch towers' hit boxes by their tag (a tower's own outline belongs to the level's props).
class TargetLookup final : public level::ITargetLookup {
 public:
  data::IRegisteredTarget* FindTargetOfCollider(const engine::Collider& collider) const override {
    return targets::TargetableEntity::FindByCollider(collider);
  }

  // Body parts are tried first, then the tower tag; any other collider gives back the default
  // AimPart. Only a body part gets an owner. A collider with the tower tag but no SceneTowerHitBox
  // still counts as a tower, with hasOutline false.
  level::AimPart FindAimPart(const engine::Collider& collider) const override {
    level::AimPart part;
    if (const targets::TargetBodyPart* body = targets::TargetBodyPart::Of(collider)) {
      part.kind = level::AimPartKind::BodyPart;
      part.hasOutline = body->GetPartOutline() != nullptr;
      part.owner = targets::TargetableEntity::FindByCollider(collider);
    } else if (collider.GetGameObject().GetTag() == kTowerHitBoxTag) {
      part.kind = level::AimPartKind::TowerHitBox;
      const level::SceneTowerHitBox* hitBox = level::SceneTowerHitBox::Of(collider);
      part.hasOutline = hitBox != nullptr && hitBox->GetOutline() != nullptr;
    }
    return part;
  }

  // A part without an outline is left as it is. A body part without one does not go on to the
  // tower test, because the else belongs to the outer check.
  void SetPartHighlighted(const engine::Collider& collider, bool highlighted) override {
    if (const targets::TargetBodyPart* body = targets::TargetBodyPart::Of(collider)) {
      if (targets::IOutlineTarget* outline = body->GetPartOutline()) {
        outline->SetHighlighted(highlighted);
      }
    } else if (const level::SceneTowerHitBox* hitBox = level::SceneTowerHitBox::Of(collider)) {
      if (level::OutlineTarget* outline = hitBox->GetOutline()) {
        outline->SetHighlighted(highlighted);
      }
    }
  }
};

}  // namespace

// Walks up from the executable's folder to the nearest one that holds assets/tables. For
// /work/build/bin/game with tables in /work/assets/tables it tries /work/build/bin, then
// /work/build, then /work, and returns /work/assets. The file system root itself is not tried. If
// nothing matches, the source folder compiled into the build is used.
std::filesystem::path DefaultAssetsDir() {
  // With an error code these file system calls report failure instead of throwing, so an
  // unreadable link leads to the fallback and an unreadable folder counts as no match.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The parent of the root is the root again, so without the root test a search that finds
    // nothing would never end.
    for (std::filesystem::path dir = self.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
      if (std::filesystem::exists(dir / "assets" / "tables", ec)) {
        return dir / "assets";
      }
    }
  }
  return std::filesystem::path(SNIPER_SOURCE_DIR) / "assets";
}

// Builds the parts that depend on the configuration alone. A config without a wall clock gets the
// system clock; the phone and the GL renderer are made only when asked for or possible, and their
// null pointers tell later code that they are absent.
GameHost::Parts::Parts(const GameHostConfig& config)
    : random(config.seed),
      wallClock(config.wallClock ? config.wallClock : std::make_shared<engine::SystemWallClock>()),
      entityFiles(config.assetsDir),
      screens(widgets, config.assetsDir),
      webRequest(std::make_unique<framework::CurlWebRequestAgent>()) {
  // Headless nothing reads what each camera would have drawn.
  nullRenderer.SetCountVisibleRenderers(false);
  window = config.window;
  if (config.phone) {
    phone = std::make_unique<SimulatedPhone>(*config.phone);
  }
  // Without a GL context glRenderer stays null and renderer keeps its initial value. Draw, the
  // resize handling and WriteScreenshot all test glRenderer for this case.
  if (window != nullptr && window->HasGlContext()) {
    engine::gl::GlRendererConfig gl;
    gl.texturesDir = config.assetsDir / "textures";
    glRenderer = std::make_unique<engine::gl::GlRenderer>(gl);
    renderer = glRenderer.get();
  }
}

// The assets folder has to be settled before Parts is built, because its constructor hands the
// path to the entity files, the screens and the GL renderer.
GameHost::GameHost(GameHostConfig config) : m_Config(std::move(config)) {
  if (m_Config.assetsDir.empty()) {
    m_Config.assetsDir = DefaultAssetsDir();
  }
  m_Parts = std::make_unique<Parts>(m_Config);
}

// Quits a booted game that has not quit yet, then cuts the links between parts before their memory
// goes. It also has to cope with a Boot that stopped early, hence the tests for the data modules
// and the ad services.
GameHost::~GameHost() {
  if (m_Booted && !m_Quit) {
    Quit();
  }
  // No report may reach the services while they go.
  if (m_Parts->phone != nullptr) {
    m_Parts->phone->Shutdown();
  }
  if (m_Parts->dataModules) {
    // The ad services point at the data modules, so they let go before the modules shut down.
    if (m_Parts->adServices) {
      m_Parts->adServices->SetDataModules(nullptr);
    }
    // The daily stats belong to the ad services and are only lent to the saved progress, so the
    // loan ends before the modules shut down.
    if (auto* prefs = m_Parts->dataModules->TryGetData<data::GamePrefsDataModule>()) {
      prefs->AttachDailyStats(nullptr);
    }
    m_Parts->dataModules->Shutdown();
  }
  m_Parts->catalogs.Uninstall();
  m_Parts->event.Shutdown();
  // These resets clear static state that outlives this host. Left alone, the pointers would lead
  // into freed parts, and another host in the same process would start with them.
  level::SniperCameraController::ResetServices();
  targets::ports::TargetPorts::Reset();
  targets::ports::HumanTargetPorts::SetKillTasks(nullptr);
  level::ports::LevelPorts::Reset();
  level::BattleHudForm::SetServices(nullptr);
  core::ScreenFormBase::SetVisibilityReporter(nullptr);
  core::GameUtility::SetWallClock(nullptr);
  screens::RewardScreenServices::Reset();
  level::ContinuePromptForm::SetServices(nullptr, nullptr);
  // The override is static too, but it is cleared only if this host's configuration set one, so an
  // override from elsewhere is left in place.
  if (!m_Config.remoteConfigUrl.empty()) {
    data::ServerDataModule::SetAddressOverride({});
  }
  level::HapticsPlayer::SetMediumPlayer(nullptr);
  guns::DragRotateModel::SetInputAxes(nullptr);
  data::GamePrefsDataModule::SetSaveRefusedNotice(nullptr);
  core::GameManagerRegistrar::Reset();
}

// Returns false if registration, the resource mode, the data modules or the requested level start
// fails. m_Booted then stays false, so the destructor skips Quit but still takes down what was
// built. Settings that cannot be loaded do not stop the boot.
bool GameHost::Boot() {
  Parts& p = *m_Parts;
  if (!p.setting.Load(m_Config.dataDir.empty() ? framework::SettingManager::DefaultDataFolder() : m_Config.dataDir)) {
    // The settings store has logged the one error (and kept the file aside).
    engine::log::Warn("GameHost: the settings could not be loaded; the game goes on with defaults");
  }
  p.base.SetIsOpenGM(m_Config.openGM);
  p.base.Start();
  // Every time stamp of the game (battle length, aim spans, kill camera, daily counts).
  core::GameUtility::SetWallClock(p.wallClock.get());
  p.sound.AddDefaultGroups();
  // A sound bound to an entity knows it by id alone, so the sound part asks here whether that
  // entity still exists.
  p.sound.SetEntityAliveCheck([&p](int entityId) { return p.entity.HasEntity(entityId); });
  p.event.SetNameResolver(&core::GameEventName);
  // The screen size is set before ConfigureFramework loads the start-up screen, the toast and the
  // reward layers into the widget tree.
  ConnectWindow();
  ConfigureFramework();

  // The services are lent, not given away. The addresses stay valid because Parts sits behind a
  // unique_ptr and does not move while the host lives.
  core::EngineServices engineServices;
  engineServices.frameTime = &p.time;
  engineServices.random = &p.random;
  engineServices.wallClock = p.wallClock.get();
  engineServices.world = &p.world;
  engineServices.tween = &p.tween;
  engineServices.dispatcher = &p.dispatcher;
  engineServices.widgets = &p.widgets;
  engineServices.input = &p.input;
  engineServices.gyroscope = &p.gyroscope;
  engineServices.renderer = p.renderer;
  core::GameManagerRegistrar::RegisterEngineServices(engineServices);

  core::FrameworkComponents framework;
  framework.base = &p.base;
  framework.config = &p.config;
  framework.dataNode = &p.dataNode;
  framework.dataTable = &p.dataTable;
  framework.download = &p.download;
  framework.entity = &p.entity;
  framework.event = &p.event;
  framework.fsm = &p.fsm;
  framework.localization = &p.localization;
  framework.objectPool = &p.objectPool;
  framework.procedure = &p.procedure;
  framework.resource = &p.resource;
  framework.scene = &p.scene;
  framework.setting = &p.setting;
  framework.sound = &p.sound;
  framework.ui = &p.screens;
  framework.webRequest = &p.webRequest;
  if (!core::GameManagerRegistrar::RegisterFrameworkComponents(framework)) {
    return false;
  }

  p.startupData.SetBuildRecordPath(m_Config.assetsDir / core::StartupDataComponent::kBuildRecordAsset);
  // Quitting from the shell only raises the flag, as closing the window does. Nothing is taken
  // down inside the call, so it may come from the middle of a frame.
  p.appShell = std::make_unique<GameAppShell>([this] { m_CloseRequested = true; });
  p.startupData.SetAppShell(p.appShell.get());
  // An empty name sets no override. A name that does not parse stops the boot rather than falling
  // back to another mode.
  if (!m_Config.resourceMode.empty()) {
    core::ResourceMode mode;
    if (!core::ParseResourceMode(m_Config.resourceMode, mode)) {
      engine::log::Error("GameHost: unknown resource mode '{}'", m_Config.resourceMode);
      return false;
    }
    p.startupData.SetResourceModeOverride(mode);
  }

  // The event part, data nodes, settings and clock were set up above, so the modules can use them
  // from their first call in Start.
  data::DataServices services;
  services.event = &p.event;
  services.dataNode = &p.dataNode;
  services.setting = &p.setting;
  services.clock = p.wallClock.get();
  p.dataModules = std::make_unique<data::DataComponent>(services);
  // The order counts: the factory knows the module classes before the item list is made from it,
  // and the list is set before Start creates from it.
  data::RegisterDataModuleClasses(p.dataFactory);
  p.dataModules->SetDataItems(data::GameDataItems(p.dataFactory));
  if (!p.dataModules->Start(p.dataFactory)) {
    return false;
  }
  // Both calls look modules up, so they come after Start. They also need the ad services, level
  // runs and ports that ConfigureFramework and Parts have ready by now.
  WireDataModules();
  WireAnalytics();

  {
    // The showroom needs the data modules, so it cannot be built earlier. The result display
    // refers to the showroom, and both are kept in Parts because the menu, the result screen and
    // the game manager hold plain pointers to them.
    guns::GunShowcaseComponent::Links links;
    links.world = &p.world;
    links.events = &p.event;
    links.resources = &p.resource;
    links.tweens = &p.tween;
    links.modules = p.dataModules.get();
    links.input = &p.input;
    p.gunShowcase = std::make_unique<guns::GunShowcaseComponent>(links);
    p.resultGunDisplay = std::make_unique<guns::ShowroomResultDisplay>(*p.gunShowcase);
    screens::RewardScreenServices services = screens::RewardScreenServices::Installed();
    services.gunDisplay = p.resultGunDisplay.get();
    screens::RewardScreenServices::Install(services);
  }
  core::GameComponents game;
  game.dataModules = p.dataModules.get();
  game.gunShowcase = p.gunShowcase.get();
  game.startupScreen = &p.startupScreen;
  game.timer = &p.timer;
  game.startupData = &p.startupData;
  game.targetIndicator = &p.targetIndicator;
  game.rewardFly = &p.rewardFly;
  game.toastTip = &p.toastTip;
  // TryGetData may give null here, in which case the game components are registered without a
  // progress saver.
  game.progressSaver = p.dataModules->TryGetData<data::GamePrefsDataModule>();
  game.resumeAdService = &p.adServices->Ads();
  if (!core::GameManagerRegistrar::RegisterGameComponents(game)) {
    return false;
  }

  StartTargetMarkers();
  LayOutFrame();
  // The phases are added first because GetProcedure finds nothing before that, and started only
  // after all the wiring below, so the first phase to run already has its services.
  procedures::AddAllPhases(p.procedure);
  WireDailyPhaseServices(p.procedure, *p.dataModules, p.adServices->Analytics());
  p.adServices->SetDataModules(p.dataModules.get());
  if (auto* preload = p.procedure.GetProcedure<procedures::PreloadPhase>()) {
    p.adServices->WirePreload(*preload);
  }
  WireGunShowcase(p.procedure, *p.gunShowcase);
  p.trialGunOffers = std::make_unique<TrialGunOffers>(*p.dataModules);
  WireTrialGuns(p.procedure, *p.dataModules, *p.gunShowcase, *p.trialGunOffers);
  procedures::StartProcedures(p.procedure);
  // A start level above 0 wins over startCurrentLevel: with 3 and true, level 3 alone is
  // requested. The current level is asked for only when startLevel is exactly 0, and a negative
  // value requests neither. A refused request fails the boot.
  if (m_Config.startLevel > 0 && !procedures::RequestLevelStart(m_Config.startLevel)) {
    return false;
  }
  if (m_Config.startLevel == 0 && m_Config.startCurrentLevel && !procedures::RequestCurrentLevelStart()) {
    return false;
  }
  m_Booted = true;
  return true;
}

// Prepares the on-screen target markers: canvas and root first, then the template built under that
// root, then the view, and Start last. The targets are given the relay only after that, so their
// reports do not come before the indicator has started.
void GameHost::StartTargetMarkers() {
  Parts& p = *m_Parts;
  // The markers' canvas and root, unless a screen already gave the screen manager its own.
  if (!p.widgets.IsAlive(p.screens.GetMainCanvas()) || !p.widgets.IsAlive(p.screens.GetMarkerRoot())) {
    // If either widget is gone both are made anew, which keeps the root a child of the canvas it
    // is used with. Stretching gives the root the canvas's full area.
    engine::ui::Widget& canvas = p.widgets.CreateWidget("TargetMarkerCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::Widget& root = p.widgets.CreateWidget("TargetMarkers", &canvas);
    root.Rect().StretchToParent();
    p.screens.SetMainCanvas(canvas.Handle());
    p.screens.SetMarkerRoot(root.Handle());
  }
  // Fetched again through the handle, because the root may be the one made above or one that a
  // screen supplied.
  engine::ui::Widget* root = p.widgets.Get(p.screens.GetMarkerRoot());
  p.targetIndicator.SetMarkerTemplate(core::TargetMarkerWidget::CreateTemplate(p.widgets, root).Handle());
  p.targetIndicator.SetView(&p.markerView);
  p.targetIndicator.Start(p.screens.GetMarkerRoot(), p.screens.GetMainCanvas());
  targets::ports::TargetPorts::SetIndicator(&p.indicatorRelay);
}

// Prepares what does not need the data modules, which do not exist yet: component types, ad
// services, asset roots, groups and layers. Type registration comes first because the files loaded
// further down name those types. Links to the modules are made later by WireDataModules and
// WireAnalytics.
void GameHost::ConfigureFramework() {
  Parts& p = *m_Parts;
  // Component types that scene and screen files name, before any file loads.
  data::RegisterLayoutComponents(engine::ComponentRegistry::Default());
  core::RegisterCoreComponentTypes();
  targets::RegisterTargetComponents(engine::ComponentRegistry::Default());
  targets::RegisterTargetEntities(p.entity.Factory());
  targets::RegisterEffectEntities(p.entity.Factory(), engine::ComponentRegistry::Default());
  level::RegisterLevelEntities(p.entity.Factory());
  level::RegisterBulletEntities(p.entity.Factory(), engine::ComponentRegistry::Default());
  level::RegisterCameraComponents(engine::ComponentRegistry::Default());
  level::RegisterOutlineComponents(engine::ComponentRegistry::Default());
  level::RegisterLightingComponents(engine::ComponentRegistry::Default());
  level::RegisterScenePropComponents(engine::ComponentRegistry::Default());
  guns::RegisterGunComponents(engine::ComponentRegistry::Default());
  guns::DragRotateModel::SetInputAxes(&p.axes);
  level::RegisterBattleScreens(p.screens.LogicRegistry());
  screens::RegisterRewardScreens(p.screens.LogicRegistry());
  {
    // The ad services are built early because the level and daily ports, the visibility reporter,
    // the reward screens, the continue prompt and the haptics below all take something from them.
    AdServices::Links adLinks;
    adLinks.time = &p.time;
    adLinks.random = &p.random;
    adLinks.clock = p.wallClock.get();
    adLinks.dispatcher = &p.dispatcher;
    adLinks.timers = &p.timer;
    adLinks.dataNodes = &p.dataNode;
    adLinks.settings = &p.setting;
    // The same rule as for the settings in Boot: an empty dataDir means the default data folder,
    // so both keep their files in one place.
    adLinks.dataDir =
        m_Config.dataDir.empty() ? framework::SettingManager::DefaultDataFolder() : m_Config.dataDir;
    adLinks.phone = p.phone.get();
    p.adServices = std::make_unique<AdServices>(std::move(adLinks));
  }
  p.levelOutside.SetAdServices(p.adServices.get());
  p.dailyOutside.SetAdServices(p.adServices.get());
  core::ScreenFormBase::SetVisibilityReporter(&p.adServices->Analytics());
  if (p.phone != nullptr) {
    p.phoneOverlay = std::make_unique<SimulatedPhoneOverlay>(p.widgets, *p.phone);
    // The listener is the bridge to OnPhoneForeground, which stops and resumes game time. The
    // destructor shuts the phone down before the services it would reach are taken away.
    p.phone->SetForegroundListener([this](bool foreground) { OnPhoneForeground(foreground); });
  }
  // This starts from an empty struct and replaces the whole installed set. Boot and WireTrialGuns
  // run later and add the gun display and the trial offers to it; running this after them would
  // lose both.
  screens::RewardScreenServices rewardServices;
  rewardServices.ads = &p.adServices->Ads();
  rewardServices.analytics = &p.adServices->Analytics();
  rewardServices.interstitials = &p.adServices->Interstitials();
  rewardServices.unlockBoxes = &p.unlockBoxes;
  rewardServices.phone = p.phone.get();
  screens::RewardScreenServices::Install(rewardServices);
  level::ContinuePromptForm::SetServices(&p.adServices->Ads(), &p.adServices->Analytics());
  // The haptics are fetched through Parts on each call, so the destructor has to clear this
  // callback before Parts is freed.
  level::HapticsPlayer::SetMediumPlayer([&p] { p.adServices->Haptics().PlayMedium(); });

  p.dataTable.SetAssetRoot(m_Config.assetsDir);
  p.config.SetAssetRoot(m_Config.assetsDir);
  p.config.SetEventBus(&p.event);
  p.resource.SetAssetRoot(m_Config.assetsDir);
  {
    // Updatable mode keeps its version list and downloads beside the settings.
    const std::filesystem::path dataDir =
        m_Config.dataDir.empty() ? framework::SettingManager::DefaultDataFolder() : m_Config.dataDir;
    // The updater gets a web agent of its own, apart from the one in webRequest. Its links are set
    // before the move, since the local pointer is null afterwards.
    auto updater = std::make_unique<framework::ResourceUpdater>(dataDir / "resources",
                                                                std::make_unique<framework::CurlWebRequestAgent>());
    updater->SetEventBus(&p.event);
    updater->SetDownloadManager(&p.download);
    p.resource.SetUpdater(std::move(updater));
  }
  p.scene.SetAssetRoot(m_Config.assetsDir);
  p.scene.SetEventBus(&p.event);
  p.webRequest.SetEventBus(&p.event);
  if (!m_Config.remoteConfigUrl.empty()) {
    data::ServerDataModule::SetAddressOverride(m_Config.remoteConfigUrl);
  }

  for (const char* group : kEntityGroups) {
    p.entity.AddEntityGroup(group);
  }
  // A group's depth is its position in kScreenGroups: the first gets 0, the third gets 2.
  // Reordering that array therefore changes the depths.
  for (int depth = 0; depth < static_cast<int>(std::size(kScreenGroups)); ++depth) {
    p.screens.AddUIGroup(kScreenGroups[depth], depth);
  }
  p.screens.SetGroupHelperFactory(core::FormGroupHelper::Factory(p.widgets));
  engine::ui::LoadSpriteSlices(m_Config.assetsDir / "textures" / "slices.json", p.widgets);
  // The loader has logged why; the player hears it on the start-up dialog.
  p.screens.onOpenFailure = [this](int, const std::string& assetPath, const std::string& error) {
    // Any screen that fails to open is shown as a fault, but only the home menu's failure is kept
    // for FatalError. The first one stays, so later failures do not hide the original cause.
    procedures::ShowScreenFault(assetPath);
    if (m_MenuFault.empty() && procedures::IsHomeMenuScreen(assetPath)) {
      m_MenuFault = "the home menu cannot open: " + error;
    }
  };
  p.audio.SetFileCheck(engine::audio::SdlAudioOutput::AssetsFolderResolver(m_Config.assetsDir.string()));
  data::GamePrefsDataModule::SetSaveRefusedNotice(
      [](std::string_view title, std::string_view text) { procedures::ShowNotice(title, text); });
  // The rig's component types are registered above; a rig that does not load is logged by the
  // loader, and every level entry then says it has no camera.
  engine::SceneLoader().LoadFile(m_Config.assetsDir / kCameraRigAsset, p.world);
  p.catalogs.Install();
  p.localization.SetHelper(&p.localizationHelper);
  if (!p.startupScreen.Load(m_Config.assetsDir / core::StartupScreenComponent::kScreenAsset)) {
    engine::log::Error("GameHost: the start-up screen did not load; the game goes on without it");
  }
  // Each logs its own error; the game goes on with the toast in its group and coins landing at once.
  p.toastTip.Load(m_Config.assetsDir / core::ToastTipComponent::kLayerAsset);
  p.rewardFly.Load(m_Config.assetsDir / screens::RewardFlyComponent::kLayerAsset, p.widgets);
  level::BattleHudForm::SetServices(&p.battleHud);
  p.updateView = std::make_unique<core::AssetUpdateView>(p.widgets);
  // The dialog becomes the template only once it has loaded. After a failure start-up is left
  // without one rather than with a half-built view.
  if (p.updateView->Load(m_Config.assetsDir / core::AssetUpdateView::kScreenAsset)) {
    p.startupData.SetUpdateDialogTemplate(p.updateView.get());
  }
}

// Links the started data modules with each other and with the host's ports. A lookup can come back
// null, and then just the links that need that module are left out.
void GameHost::WireDataModules() {
  Parts& p = *m_Parts;
  auto* levels = p.dataModules->TryGetData<data::LevelDataModule>();
  auto* scenes = p.dataModules->TryGetData<data::SceneDataModule>();
  // The level module reads scenes through the scene module, so this link needs both. The links
  // below need the levels alone.
  if (levels != nullptr && scenes != nullptr) {
    levels->SetSceneCatalog(scenes);
  }
  if (levels != nullptr) {
    levels->SetRunFactory(&p.levelRuns);
    levels->SetOutside(&p.levelOutside);
  }
  data::SetDailyOutside(*p.dataModules, &p.dailyOutside);
  if (auto* targetData = p.dataModules->TryGetData<data::TargetDataModule>()) {
    targetData->SetRandom(&p.random);
  }
  targets::ports::HumanTargetPorts::SetKillTasks(&p.killTasks);
  level::CameraRigServices camera;
  camera.inputAxes = &p.axes;
  // Parts owns the lookup because the camera services keep only a raw pointer to it.
  p.targetLookup = std::make_unique<TargetLookup>();
  camera.targetLookup = p.targetLookup.get();
  // Evaluated on each call, so a change on the debug screen applies without new wiring. An
  // override of 0.2 is returned as it is; 0, a negative value or a missing module gives the
  // default.
  camera.turnSmoothing = [modules = p.dataModules.get()] {
    const auto* gm = modules->TryGetData<data::GmDataModule>();
    return gm != nullptr && gm->CameraSmoothingOverride > 0.0f ? gm->CameraSmoothingOverride
                                                               : level::SniperCameraController::kDefaultTurnSmoothing;
  };
  level::SniperCameraController::SetServices(camera);
  // The debug screen's sensitivity override; -1 (the gun's own) until it sets one.
  if (auto* player = p.dataModules->TryGetData<data::PlayerDataModule>()) {
    // The value is passed on unchecked, unlike the smoothing above, and a missing debug module
    // also answers -1.
    player->SetSensitivityOverrideQuery([modules = p.dataModules.get()] {
      const auto* gm = modules->TryGetData<data::GmDataModule>();
      return gm != nullptr ? gm->SensitivityOverride : -1.0f;
    });
  }
}

// Needs the ad services from ConfigureFramework and the started data modules. The kill stats and
// level reports are connected even when there is no saved-progress module.
void GameHost::WireAnalytics() {
  Parts& p = *m_Parts;
  AdServices& ads = *p.adServices;
  // Loaded with the progress and saved with it, and cleared by the 05:00 reset.
  if (auto* prefs = p.dataModules->TryGetData<data::GamePrefsDataModule>()) {
    prefs->AttachDailyStats(&ads.Stats());
  }
  targets::ports::TargetPorts::SetKillStats(&ads.KillStats());
  level::ports::LevelPorts::SetAnalytics(&ads.LevelReports());
}

// Reports one fault at most, the first found in the order preload, scene loading, level, home
// menu. An empty string means there is none. Phases that have not been added yet come back null
// and are passed over.
std::string GameHost::FatalError() const {
  const auto* preload = m_Parts->procedure.GetProcedure<procedures::PreloadPhase>();
  if (preload != nullptr && preload->HasFatalError()) {
    return preload->GetFatalError();
  }
  const auto* loading = m_Parts->procedure.GetProcedure<procedures::SceneLoadingPhase>();
  if (loading != nullptr && loading->HasFatalError()) {
    return loading->GetFatalError();
  }
  const auto* level = m_Parts->procedure.GetProcedure<procedures::LevelPhase>();
  if (level != nullptr && level->HasFatalError()) {
    return level->GetFatalError();
  }
  return m_MenuFault;
}

// Sets out one frame as scheduler steps: input and finished loads, procedures, events, entities,
// screens, timers, the world, late steps and drawing. The lambdas capture the local reference p by
// reference, which binds them to the Parts object itself, so they stay valid after this function
// returns.
void GameHost::LayOutFrame() {
  Parts& p = *m_Parts;
  using engine::FrameStage;
  if (p.phone != nullptr) {
    // First in the frame: what the phone reported on its thread reaches the main-thread queue
    // before the queue is drained below.
    p.scheduler.Add(FrameStage::Input, "phone", [&p](const engine::FrameContext& frame) {
      // Real time rather than game time: while the phone is in the background the time scale is 0,
      // and a phone run on game time would stand still.
      const double now = frame.time->RealTimeSinceStartup();
      p.phone->Advance(now);
      p.phoneOverlay->Update(now);
    });
  }
  p.scheduler.Add(FrameStage::Input, "input", [&p](const engine::FrameContext& frame) {
    // Tested first so that the text is not formatted on each frame while the trace is off.
    if (engine::trace::IsOn("frames")) {
      engine::trace::Write("frames", fmt::format("frame {} game {:.4f} real {:.4f}", frame.time->FrameCount(),
                                                 frame.time->GameTime(), frame.time->RealTimeSinceStartup()));
    }
    // Calls queued for the main thread run first, so their results are in place before the widgets
    // begin the frame and input is handled.
    p.dispatcher.Drain();
    p.widgets.BeginFrame(frame);
    p.input.Process(frame.time->FrameCount());
    // Loads asked for last frame complete now, so their events reach handlers this frame.
    p.dataTable.Update();
    p.config.Update();
    p.resource.Update();
    p.scene.Update();
    p.webRequest.Update();
  });
  p.scheduler.Add(FrameStage::Procedures, "procedures", [&p](const engine::FrameContext& frame) {
    p.procedure.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
  });
  // Comes after input and procedures, so events they queued are delivered before the entities and
  // screens update in the same frame.
  p.scheduler.Add(FrameStage::Events, "events", [&p](const engine::FrameContext&) { p.event.Update(); });
  p.scheduler.Add(FrameStage::Entities, "entities", [&p](const engine::FrameContext& frame) {
    p.entity.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    p.fsm.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
  });
  p.scheduler.Add(FrameStage::Screens, "screens", [&p](const engine::FrameContext& frame) {
    p.screens.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    p.widgets.Update();
  });
  p.scheduler.Add(FrameStage::Timers, "timers", [&p](const engine::FrameContext& frame) {
    p.timer.UpdateTimers();
    p.adServices->UpdateTimers();
    p.tween.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    p.sound.Update();
  });
  // The world scene's component steps, physics and late steps; navigation after the physics
  // step, animation in its stage, then particles and camera brains after the late steps.
  p.world.Attach(p.scheduler);
  p.navigation.Attach(p.scheduler);
  p.animation.Attach(p.scheduler);
  p.particles.Attach(p.scheduler);
  p.cameraBrains.Attach(p.scheduler);
  // After every late step, so the markers see where their targets and the scope camera ended up.
  p.scheduler.Add(FrameStage::LateUpdate, "target markers",
                  [&p](const engine::FrameContext&) { p.targetIndicator.LateUpdate(); });
  // The world from its cameras, then the widgets over it. Headless the null renderer walks the
  // same cameras (their render hooks run the same), drawing nothing.
  // The windowed loop draws once per pass, after its frames (Advance): a frame that is never shown
  // is not drawn, so a slow pass does not grow slower.
  p.scheduler.Add(FrameStage::Render, "render", [this](const engine::FrameContext&) {
    // True only while Advance feeds the loop. A frame run by Step finds it false and is drawn
    // here.
    if (!m_InAdvance) {
      Draw();
    }
  });
}

// The world goes first because the widgets lie on top. A fresh picture has not been presented yet,
// so the flag is cleared here and set again by Advance after Present.
void GameHost::Draw() {
  Parts& p = *m_Parts;
  m_ShownSinceDraw = false;
  p.renderer->Render(p.world);
  if (p.glRenderer != nullptr) {
    p.glRenderer->RenderWidgets(p.widgets);
  }
}

// Gives one size to the global screen, the widget tree and the GL renderer. The three have to
// agree for pointer positions and camera rays to meet what is shown, so the resize callback
// updates the same three.
void GameHost::ConnectWindow() {
  Parts& p = *m_Parts;
  if (p.window == nullptr) {
    // Without a window the cameras take the widget tree's screen, so a screen point (the reticle)
    // casts through the same point of a camera's picture that the widgets show it at.
    engine::Screen::SetSize(p.widgets.ScreenWidth(), p.widgets.ScreenHeight());
    return;
  }
  const int width = p.window->GetWidthPixels();
  const int height = p.window->GetHeightPixels();
  engine::Screen::SetSize(width, height);
  p.widgets.SetScreenSize(width, height);
  if (p.glRenderer != nullptr) {
    p.glRenderer->SetScreenSize(width, height);
  }
  engine::platform::WindowCallbacks callbacks;
  // Events are only stored here; the input step handles them with Process in its frame.
  callbacks.pointer = [&p](const engine::input::PointerEvent& event) { p.input.Feed(event); };
  // Only changes count: a window that gains focus as it opens is no return from a pause.
  callbacks.focus = [this, &p](bool focused) {
    if (focused == m_Focused) {
      return;
    }
    m_Focused = focused;
    // The two receivers take opposite flags: the widgets are told about focus, the game manager
    // about pause, so losing focus sends false to one and true to the other.
    p.widgets.NotifyApplicationFocus(focused);
    core::GameManager::OnAppPause(!focused);
  };
  callbacks.close = [this] { m_CloseRequested = true; };
  callbacks.key = [&p](std::string_view keyName, bool pressed) { p.desktopTilt.OnKey(keyName, pressed); };
  callbacks.resize = [&p](int w, int h) {
    engine::Screen::SetSize(w, h);
    p.widgets.SetScreenSize(w, h);
    if (p.glRenderer != nullptr) {
      p.glRenderer->SetScreenSize(w, h);
    }
  };
  p.window->SetCallbacks(std::move(callbacks));
}

// Freezes game time while the phone shows something else and puts the earlier scale back on
// return. Slow motion at 0.3 becomes 0 in the background and 0.3 again afterwards; a game already
// paused at 0 comes back still paused.
void GameHost::OnPhoneForeground(bool foreground) {
  Parts& p = *m_Parts;
  if (!foreground) {
    m_TimeScaleBeforeBackground = p.time.GetTimeScale();
    p.time.SetTimeScale(0.0f);
    core::GameManager::OnAppPause(true);
    return;
  }
  // A scale other than 0 means something set it while in the background, and that newer value is
  // kept.
  if (p.time.GetTimeScale() == 0.0f) {
    p.time.SetTimeScale(m_TimeScaleBeforeBackground);
  }
  core::GameManager::OnAppPause(false);
}

// Events are tagged with the number of the coming frame: after frame 41 they carry 42. Without a
// window there is nothing to poll.
void GameHost::PollWindow() {
  if (m_Parts->window != nullptr) {
    // Events reach the game in the Input stage of the next frame.
    m_Parts->window->PollEvents(m_Parts->time.FrameCount() + 1);
  }
}

// Runs exactly one frame whatever the real time, and draws it in the Render stage. It does not
// present the picture; only Advance does.
void GameHost::Step() {
  PollWindow();
  m_Parts->scheduler.Step();
}

// Feeds measured time to the loop, which decides how many frames to run, and returns that number.
// With three frames the last state is drawn and presented once; with none nothing is drawn and the
// previous picture stays. The window is polled once per call, so events go to the first of these
// frames.
int GameHost::Advance(double measuredSeconds, const std::function<bool()>& beforeFrame) {
  PollWindow();
  m_InAdvance = true;
  const int frames = m_Parts->loop.Feed(measuredSeconds, beforeFrame);
  m_InAdvance = false;
  if (frames > 0) {
    Draw();
    if (m_Parts->window != nullptr) {
      m_Parts->window->Present();
      m_ShownSinceDraw = true;
    }
  }
  return frames;
}

const engine::Renderer& GameHost::GetRenderer() const { return *m_Parts->renderer; }

// Writes the current picture as a PNG, and returns false with an error when there is no GL
// renderer.
bool GameHost::WriteScreenshot(const std::filesystem::path& path) {
  Parts& p = *m_Parts;
  if (p.glRenderer == nullptr) {
    engine::log::Error("GameHost: no screenshot '{}': nothing is drawn without a window or an offscreen context",
                       path.string());
    return false;
  }
  // After a buffer swap the drawn frame is gone: draw the same state again.
  if (p.time.FrameCount() == 0 || m_ShownSinceDraw) {
    // Also covers a host that has not run a frame. After Step the picture has not been presented,
    // so it is read back without drawing again.
    Draw();
  }
  return engine::gl::WritePng(path, p.glRenderer->ReadScreen());
}

// The condition is tested after each frame, so one frame runs even if it already holds. If it
// first holds after the second of three allowed frames, two run and the result is true. With
// maxFrames at 0 or below it returns false without testing.
bool GameHost::RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames) {
  for (std::int64_t i = 0; i < maxFrames; ++i) {
    Step();
    if (condition()) {
      return true;
    }
  }
  return false;
}

// Works once; later calls, including the destructor's check, find the flag set. The flag is raised
// before anything else, so a quit handler that calls back in returns at once. The game manager
// hears of the quit while the procedures still exist.
void GameHost::Quit() {
  if (m_Quit) {
    return;
  }
  m_Quit = true;
  core::GameManager::OnAppQuit();
  m_Parts->procedure.Shutdown();
}

std::int64_t GameHost::FrameCount() const { return m_Parts->time.FrameCount(); }
double GameHost::GameTimeSeconds() const { return m_Parts->time.GameTime(); }

// Empty when no procedure is current, as before Boot has started them.
std::string GameHost::CurrentProcedureName() const {
  const framework::ProcedureBase* current = m_Parts->procedure.GetCurrentProcedure();
  return current != nullptr ? current->Name() : "";
}

}  // namespace sniper::app
