#pragma once

// A headless level world for the tests of the level and of the phases above it: the game
// manager's slots filled with real components, the content tables read from assets/, the data
// modules loaded, a level scene loaded into the world with a recording camera rig, placeholder
// screens for every screen the level opens, and a frame step in the game's frame order.
// Header-only so that test executables of higher modules can use it too.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/screens/ScreenFormBase.h"
#include "core/sound/SoundHelper.h"
#include "core/timer/GameTimerComponent.h"
#include "data/catalog/GameCatalogs.h"
#include "data/entity/EntityDataRegistry.h"
#include "data/layout/LayoutComponents.h"
#include "data/layout/SceneLevelStore.h"
#include "data/layout/ThemeLayoutRows.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/level/ports/ILevelSceneProps.h"
#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/scene/SceneDataModule.h"
#include "data/tables/DataTableLoader.h"
#include "data/tables/PreloadNameTable.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/WidgetTree.h"
#include "framework/base/BaseComponent.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/setting/SettingManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tween/TweenManager.h"
#include "level/ILevelCamera.h"
#include "level/LevelController.h"
#include "level/lighting/LevelLightingProfile.h"
#include "level/LevelEntities.h"
#include "level/StandInPlayerEntity.h"
#include "targets/TargetEntities.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/TargetableEntity.h"
#include "framework/entity/Entity.h"
#include "core/entity/EntityShowTracker.h"
#include "tests/support/Assets.h"

namespace sniper::level::test {

// A camera rig that records what the level asks of it. Reaching an area reports the camera
// ready, as the real rig does.
class RecordingCameraRig final : public engine::Component, public ILevelCamera {
 public:
  int binds = 0;
  int rebinds = 0;
  int movesTo = 0;
  int movesToSpot = 0;
  int marksReady = 0;
  int overviews = 0;
  int lookAts = 0;
  int restores = 0;
  int tweenPauses = 0;
  int tweenResumes = 0;
  int quits = 0;
  int sensitivityLoads = 0;
  bool reportReady = true;
  ICameraLevelSession* session = nullptr;

  void Bind(ICameraLevelSession& bound) override {
    session = &bound;
    ++binds;
  }
  void RebindPath() override { ++rebinds; }
  void BeginMoveTo(engine::Transform&) override { ++movesTo; }
  void MoveToSpot(engine::Transform&) override { ++movesToSpot; }
  void MarkReady() override {
    ++marksReady;
    if (!reportReady) {
      return;
    }
    data::DataComponent* modules = core::GameManager::DataModules();
    if (auto* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr) {
      levels->MarkAreaReadyA();
    }
  }
  void ShowOverview(bool) override { ++overviews; }
  void SetLookAt(engine::Transform*) override { ++lookAts; }
  void RestoreLookAt() override { ++restores; }
  void PauseTween() override { ++tweenPauses; }
  void ResumeTween() override { ++tweenResumes; }
  void Quit() override {
    ++quits;
    session = nullptr;
  }
  void LoadAimSensitivity() override { ++sensitivityLoads; }
  engine::ObjectHandle GetScopeCameraNode() const override { return GetGameObject().GetHandle(); }
};

// The scene props of a layout, counted.
class RecordingSceneProps final : public engine::Component, public data::ILevelSceneProps {
 public:
  int prepares = 0;
  int resets = 0;
  int detonations = 0;
  int ticks = 0;
  std::vector<data::HelicopterFollowerRecord> followers;
  void PrepareAll() override { ++prepares; }
  void ResetAll() override { ++resets; }
  void DetonateAll() override { ++detonations; }
  void Tick(float, float) override { ++ticks; }
  std::vector<data::ISceneWatchTower*> GetWatchTowers() override { return {}; }
  std::vector<data::HelicopterFollowerRecord> GetHelicopterFollowers() const override { return followers; }
};

// Every screen the level opens, as a plain screen that keeps what it was opened with.
class PlaceholderForm final : public core::ScreenFormBase {
 public:
  std::any lastUserData;
  int opens = 0;
  void OnOpen(const framework::UserData& userData) override {
    core::ScreenFormBase::OnOpen(userData);
    lastUserData = userData;
    ++opens;
  }
};

// Stands in for the battle screen's part of the overview transition: runs the transition's done
// action 0.5 s of real time after the event.
class OverviewRelay {
 public:
  static constexpr float kDelaySeconds = 0.5f;
  int transitions = 0;
  int actionsRun = 0;

  void Attach(framework::EventBus& bus, core::GameTimerComponent& timers) {
    m_Bus = &bus;
    bus.Subscribe(core::OverviewTransitionEventArgs::EventId(), {this, 1},
                  [this, &timers](const void*, const framework::GameEventArgs& e) {
                    ++transitions;
                    core::EventAction action = static_cast<const core::OverviewTransitionEventArgs&>(e).GetOnDone();
                    if (action) {
                      timers.AddTimer(kDelaySeconds, [this, action] {
                        ++actionsRun;
                        action();
                      }, nullptr, false, true, m_Life.Watch());
                    }
                  });
  }
  void Detach() {
    if (m_Bus != nullptr) {
      m_Bus->Unsubscribe(core::OverviewTransitionEventArgs::EventId(), {this, 1});
      m_Bus = nullptr;
    }
  }

 private:
  framework::EventBus* m_Bus = nullptr;
  framework::LifeToken m_Life;
};

// Routes the level's events to a controller as the level phase does, for the tests of the level
// module (which lies below the phase). Level-finished results are shown at the next Update.
class LevelEventRouter {
 public:
  LevelController* controller = nullptr;
  std::vector<core::LevelResult> results;

  void Attach(framework::EventBus& bus) {
    m_Bus = &bus;
    Sub(core::AreaReadyEventArgs::EventId(), [this](const framework::GameEventArgs&) { controller->BeginArea(); });
    Sub(core::ShotSequenceEndedEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& ended = static_cast<const core::ShotSequenceEndedEventArgs&>(e);
      controller->EndShotSequence(ended.GetWaitForScreen(), ended.GetRefocusPlayer());
    });
    Sub(core::SpawnTargetEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& spawn = static_cast<const core::SpawnTargetEventArgs&>(e);
      controller->SpawnTarget(static_cast<core::TargetKind>(spawn.GetTargetKind()),
                              *reinterpret_cast<const data::TargetSpawnRecord*>(spawn.GetSpawnRecord()));
    });
    Sub(core::ShowEntityRequestEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& show = static_cast<const core::ShowEntityRequestEventArgs&>(e);
      controller->ShowEntity(show.GetEntityTypeId(), *show.GetLogicType(), show.GetOnShown(), show.GetShowData());
    });
    Sub(core::TargetGoneEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      controller->HandleTargetGone(static_cast<const core::TargetGoneEventArgs&>(e).GetSerialId());
    });
    Sub(core::HideEntityRequestEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& hide = static_cast<const core::HideEntityRequestEventArgs&>(e);
      if (hide.GetWaitForRagdoll()) {
        controller->QueueEntityHide(hide.GetSerialId());
      } else {
        controller->HideEntity(hide.GetSerialId());
      }
    });
    Sub(core::LevelFinishedEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      results.push_back(static_cast<const core::LevelFinishedEventArgs&>(e).GetResult());
      m_Pending = results.back();
    });
    Sub(core::LevelStateChangedEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& changed = static_cast<const core::LevelStateChangedEventArgs&>(e);
      if (changed.GetNewState() == core::LevelState::Pause) {
        controller->PauseEntities();
      } else if (changed.GetNewState() == core::LevelState::OpenShootCam) {
        controller->SetTargetOutlines(true);
      }
      if (changed.GetOldState() == core::LevelState::Pause && changed.GetNewState() != core::LevelState::Exit) {
        controller->ResumeEntities();
      }
    });
  }
  void Detach() {
    if (m_Bus == nullptr) {
      return;
    }
    for (int id : m_Ids) {
      m_Bus->Unsubscribe(id, {this, 1});
    }
    m_Ids.clear();
    m_Bus = nullptr;
  }
  void Update(float elapsedSeconds, float realElapsedSeconds) {
    if (controller == nullptr) {
      return;
    }
    if (m_Pending) {
      const core::LevelResult result = *m_Pending;
      m_Pending.reset();
      controller->ShowResult(result);
      return;
    }
    controller->Update(elapsedSeconds, realElapsedSeconds);
  }

 private:
  void Sub(int eventId, std::function<void(const framework::GameEventArgs&)> handler) {
    m_Ids.push_back(eventId);
    m_Bus->Subscribe(eventId, {this, 1}, [this, handler = std::move(handler)](const void*, const framework::GameEventArgs& e) {
      if (controller != nullptr) {
        handler(e);
      }
    });
  }

  framework::EventBus* m_Bus = nullptr;
  std::vector<int> m_Ids;
  std::optional<core::LevelResult> m_Pending;
};

inline std::string ReadAssetText(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The whole headless level world. Frames are 1/64 s of real time by default (binary exact).
class LevelWorld {
 public:
  static constexpr double kFrame = 1.0 / 64.0;
  static constexpr const char* kContentScene = "scenes/desert_01.json";

  // extraGame adds the game components of the layers above the level (the reward fly and the tip
  // layer of the screens' tests) to the registry; the world's members exist when it runs.
  explicit LevelWorld(const std::function<void(LevelWorld&, core::GameComponents&)>& extraGame = {})
      : m_Screens(m_Tree, sniper::test::AssetsDir()), m_Entities(m_World, &m_Bus, &m_TargetLoader) {
    core::GameManagerRegistrar::Reset();
    core::SoundHelper::Reset();
    m_Settings.Load(m_DataDir.Path());
    m_Base.Start();
    m_Sound.AddDefaultGroups();
    m_Tree.SetScreenSize(1080, 1920);

    core::EngineServices engineServices;
    engineServices.frameTime = &m_Time;
    engineServices.random = &m_Random;
    engineServices.wallClock = &m_Clock;
    engineServices.world = &m_World;
    engineServices.tween = &m_Tweens;
    engineServices.widgets = &m_Tree;
    core::GameManagerRegistrar::RegisterEngineServices(engineServices);
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.dataNode = &m_Nodes;
    framework.dataTable = &m_Tables;
    framework.entity = &m_Entities;
    framework.event = &m_Bus;
    framework.procedure = &m_Procedures;
    framework.setting = &m_Settings;
    framework.sound = &m_Sound;
    framework.ui = &m_Screens;
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);

    LoadTables();
    m_Catalogs = std::make_unique<data::GameCatalogs>(m_Tables);
    m_Catalogs->Install();
    SetUpScreens();
    StartDataModules();

    core::GameComponents game;
    game.dataModules = m_DataModules.get();
    game.timer = &m_Timers;
    if (extraGame) {
      extraGame(*this, game);
    }
    core::GameManagerRegistrar::RegisterGameComponents(game);

    targets::RegisterTargetEntities(m_Entities.Factory());
    RegisterLevelEntities(m_Entities.Factory());
    // The controller's tests are timed for the stand-in's quick hop between spots.
    SetPlayerLogicKind(PlayerLogicKind::StandIn);
    m_TargetLoader.AddPlainTargetAssets(Targets(), m_DataModules->GetData<data::EntityDataRegistry>());
    for (const char* group : {"Player", "Gun", "Target", "Effect"}) {
      m_Entities.AddEntityGroup(group);
    }
    data::RegisterLayoutComponents(engine::ComponentRegistry::Default());
    ::sniper::level::RegisterLightingComponents(engine::ComponentRegistry::Default());
  }

  ~LevelWorld() {
    m_Procedures.Shutdown();
    m_Entities.Shutdown();
    m_Screens.Shutdown();
    m_Timers.CancelAll();
    m_DataModules->Shutdown();
    m_Bus.Shutdown();
    m_Catalogs->Uninstall();
    core::SoundHelper::Reset();
    core::GameManagerRegistrar::Reset();
  }
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  data::LevelDataModule& Levels() const { return m_DataModules->GetData<data::LevelDataModule>(); }
  data::TargetDataModule& Targets() const { return m_DataModules->GetData<data::TargetDataModule>(); }
  data::PlayerDataModule& Players() const { return m_DataModules->GetData<data::PlayerDataModule>(); }
  data::GamePrefsDataModule& Prefs() const { return m_DataModules->GetData<data::GamePrefsDataModule>(); }
  data::LevelSessionData* Session() const { return dynamic_cast<data::LevelSessionData*>(Levels().GetCurrentRun()); }

  // Loads a scene file of the assets folder (or an absolute path) into the world and puts the
  // recording rig on the camera object and recording props on every layout's props object.
  void LoadScene(const std::filesystem::path& scene = kContentScene) {
    const std::filesystem::path file = scene.is_absolute() ? scene : sniper::test::AssetsDir() / scene;
    // The content's own props and spot markers are left out: the recording props stand in for them.
    static engine::ComponentRegistry registry = [] {
      engine::ComponentRegistry r;
      engine::ComponentRegistry::RegisterEngineTypes(r);
      data::RegisterLayoutComponents(r);
      ::sniper::level::RegisterLightingComponents(r);
      r.SetSkipUnknownTypes(true);
      return r;
    }();
    const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadFile(file, m_World);
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? std::string("?") : result.errors.front().ToString());
    EnsureCamera();
    if (engine::GameObject* storeObject = m_World.Find(data::SceneLevelStore::kObjectName, true)) {
      if (auto* store = storeObject->GetComponent<data::SceneLevelStore>()) {
        for (const data::LevelLayoutRecord& layout : store->m_LevelLayouts) {
          if (engine::GameObject* props = layout.m_SceneOriginMgr.Get()) {
            if (props->GetComponent<RecordingSceneProps>() == nullptr) {
              props->AddComponent<RecordingSceneProps>();
            }
          }
        }
      }
    }
  }

  // The camera object with the recording rig, made when the scene has none.
  RecordingCameraRig& EnsureCamera() {
    engine::GameObject* camera = m_World.Find("SniperCamera", true);
    if (camera == nullptr) {
      camera = &m_World.CreateObject("SniperCamera");
    }
    m_Camera = camera->GetComponent<RecordingCameraRig>();
    if (m_Camera == nullptr) {
      m_Camera = &camera->AddComponent<RecordingCameraRig>();
    }
    return *m_Camera;
  }

  // The level becomes the saved one, is loaded and its scene reported loaded ("Prepare").
  void StartLevel(int levelId) {
    Prefs().GetStore().SetLevelProgress(levelId);
    ASSERT_TRUE(Levels().LoadCurrentLevel());
    Levels().OnSceneLoaded(Levels().GetLevelInfo(levelId)->GetSceneId());
    ASSERT_EQ(Levels().GetCurrentState(), core::LevelState::Prepare);
  }

  // Binds the layout of the running level to its run, as the level phase does.
  const data::LevelLayoutRecord* BindLayout() {
    engine::GameObject* storeObject = m_World.Find(data::SceneLevelStore::kObjectName, true);
    const auto* store = storeObject != nullptr ? storeObject->GetComponent<data::SceneLevelStore>() : nullptr;
    if (store == nullptr || Session() == nullptr) {
      return nullptr;
    }
    const data::LevelLayoutRecord* layout = store->GetLevel(Session()->GetLevel()->GetSceneAreaId());
    Session()->SetLayout(layout);
    return layout;
  }

  // One frame of the given real length: procedures, events, entities, screens, timers, sound.
  void Step(double realSeconds = kFrame) {
    m_Time.Advance(realSeconds);
    const float game = m_Time.DeltaTime();
    const float real = m_Time.UnscaledDeltaTime();
    m_Procedures.Update(game, real);
    if (onProcedureStage) {
      onProcedureStage(game, real);
    }
    m_Bus.Update();
    m_Entities.Update(game, real);
    m_Screens.Update(game, real);
    m_Tree.Update();
    m_Timers.UpdateTimers();
    m_Tweens.Update(game, real);
    m_Sound.Update();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
    }
  }
  // Frames until the condition holds (checked after each frame); the frames taken, or -1.
  int RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
    for (int i = 1; i <= maxFrames; ++i) {
      Step();
      if (condition()) {
        return i;
      }
    }
    return -1;
  }
  void SetGameSpeed(float speed) { m_Base.SetGameFixPhysicsSpeed(speed); }

  // The placeholder screen of an open screen, or none.
  PlaceholderForm* OpenForm(core::UIFormId id) const {
    for (framework::UIForm* form : m_Screens.GetAllLoadedUIForms()) {
      if (form->AssetPath() == ScreenAsset(id)) {
        return dynamic_cast<PlaceholderForm*>(&form->Logic());
      }
    }
    return nullptr;
  }
  bool IsOpen(core::UIFormId id) const { return OpenForm(id) != nullptr; }

  RecordingCameraRig* Camera() const { return m_Camera; }
  RecordingSceneProps* PropsOf(const data::LevelLayoutRecord& layout) const {
    engine::GameObject* props = layout.m_SceneOriginMgr.Get();
    return props != nullptr ? props->GetComponent<RecordingSceneProps>() : nullptr;
  }

  // Runs at the procedure stage of each frame (a router's update, when no phase drives the level).
  std::function<void(float, float)> onProcedureStage;

  sniper::test::TempDir m_DataDir;
  sniper::test::TempDir m_ScreenDir;
  engine::Time m_Time;
  engine::Random m_Random{7};
  engine::FixedWallClock m_Clock{1'700'000'000'000, 0};
  engine::Scene m_World{"World"};
  engine::ui::WidgetTree m_Tree;
  engine::audio::RecordingAudioOutput m_Audio;
  framework::BaseComponent m_Base{m_Time};
  framework::DataNodeManager m_Nodes;
  framework::DataTableManager m_Tables;
  framework::EventBus m_Bus;
  framework::ProcedureManager m_Procedures;
  framework::SettingManager m_Settings;
  framework::SoundManager m_Sound{m_Audio};
  framework::ScreenManager m_Screens;
  framework::TweenManager m_Tweens;
  targets::TargetEntityAssetLoader m_TargetLoader;
  framework::EntityManager m_Entities;
  core::GameTimerComponent m_Timers{m_Time};
  data::DataClassFactory m_Factory;
  std::unique_ptr<data::DataComponent> m_DataModules;
  std::unique_ptr<data::GameCatalogs> m_Catalogs;
  data::LevelSessionFactory m_Runs;
  RecordingCameraRig* m_Camera = nullptr;

 private:
  static std::string ScreenAsset(core::UIFormId id) {
    return std::string("screens/") + core::ToString(id) + ".json";
  }

  void LoadTables() {
    for (std::string_view name : data::PreloadNameTable::TableNames) {
      const data::RowClassInfo* info = data::DataTableLoader::FindRowClass(name);
      ASSERT_NE(info, nullptr) << name;
      const std::string file = data::PreloadNameTable::AssetPath(name);
      framework::DataTableBase& table = info->create(m_Tables, "");
      const auto parsed = table.ParseText(ReadAssetText(sniper::test::AssetsDir() / file), file);
      ASSERT_TRUE(parsed.success) << parsed.error;
    }
  }

  void SetUpScreens() {
    m_Screens.SetFileResolver([this](const std::string& assetPath) {
      return m_ScreenDir.Path() / (std::filesystem::path(assetPath).stem().string() + ".json");
    });
    m_Screens.LogicRegistry().Register<PlaceholderForm>("PlaceholderForm");
    for (const char* group : {"Main", "Popup", "Top"}) {
      m_Screens.AddUIGroup(group);
    }
    for (core::UIFormId id : {core::UIFormId::UIBattleForm, core::UIFormId::UIResultForm,
                              core::UIFormId::UIContinueForm, core::UIFormId::UITopCoinForm}) {
      const std::string stem = core::ToString(id);
      std::ofstream(m_ScreenDir.Path() / (stem + ".json"))
          << R"({"format": 1, "logic": "PlaceholderForm", "root": {"name": ")" << stem << R"("}})";
    }
  }

  void StartDataModules() {
    data::DataServices services;
    services.event = &m_Bus;
    services.dataNode = &m_Nodes;
    services.setting = &m_Settings;
    services.clock = &m_Clock;
    m_DataModules = std::make_unique<data::DataComponent>(services);
    m_Factory.Register<data::GamePrefsDataModule>();
    m_Factory.Register<data::SceneDataModule>();
    m_Factory.Register<data::LevelDataModule>();
    m_Factory.Register<data::TargetDataModule>();
    m_Factory.Register<data::EntityDataRegistry>();
    m_Factory.Register<data::PlayerDataModule>();
    m_DataModules->SetDataItems({{true, data::DataClassNameOf<data::GamePrefsDataModule>()},
                                 {true, data::DataClassNameOf<data::SceneDataModule>()},
                                 {true, data::DataClassNameOf<data::LevelDataModule>()},
                                 {true, data::DataClassNameOf<data::TargetDataModule>()},
                                 {true, data::DataClassNameOf<data::EntityDataRegistry>()},
                                 {true, data::DataClassNameOf<data::PlayerDataModule>()}});
    ASSERT_TRUE(m_DataModules->Start(m_Factory));
    m_DataModules->GetData<data::LevelDataModule>().SetRunFactory(&m_Runs);
    m_DataModules->GetData<data::TargetDataModule>().SetTimers(&m_Timers);
    m_DataModules->LoadAllData();
    data::ThemeLayoutRowMap themes;
    for (const auto& entry : std::filesystem::directory_iterator(sniper::test::AssetsDir() / "layouts")) {
      const std::string theme = entry.path().stem().string();
      themes[theme] = data::ThemeLayoutRows::Parse(ReadAssetText(entry.path()), entry.path().filename().string());
    }
    m_DataModules->GetData<data::SceneDataModule>().SetSceneLevelData(themes);
  }
};


// One level controller driven as the level phase drives it: created on the running level's run
// and the recording rig, routed by a LevelEventRouter, updated at the procedure stage, with the
// overview relay standing in for the battle screen. End() ends and releases it as the phase does.
class ControllerRun {
 public:
  explicit ControllerRun(LevelWorld& world) : m_World(world) {}
  ~ControllerRun() { End(); }
  ControllerRun(const ControllerRun&) = delete;
  ControllerRun& operator=(const ControllerRun&) = delete;

  void Begin() {
    router.Attach(m_World.m_Bus);
    relay.Attach(m_World.m_Bus, m_World.m_Timers);
    controller = LevelController::Create(m_World.Session(), m_World.Camera());
    router.controller = controller;
    m_World.onProcedureStage = [this](float game, float real) { router.Update(game, real); };
    controller->BeginLevel();
    m_World.Camera()->Bind(controller->GetCameraSessionView());
  }
  void End() {
    if (controller == nullptr) {
      return;
    }
    m_World.onProcedureStage = nullptr;
    m_World.m_Timers.CancelAll();
    controller->EndLevel();
    router.controller = nullptr;
    framework::ReferencePool::Release(controller);
    controller = nullptr;
    router.Detach();
    relay.Detach();
  }
  // Runs until the level waits for the scope; false when it never does.
  bool RunToWaitingOpenScope(int maxFrames = 400) {
    return m_World.RunUntil([this] { return State() == core::LevelState::WaitingOpenScope; }, maxFrames) > 0;
  }
  // Opens the scope and starts shooting at once (the phase's 0.5 s wait is its own test).
  void Shoot() {
    ASSERT_TRUE(m_World.Levels().OpenScope());
    ASSERT_TRUE(m_World.Levels().EnterShooting());
  }
  core::LevelState State() const { return m_World.Levels().GetCurrentState(); }

  // The shown targets (tracked entities whose logic is a targetable entity), in show order.
  std::vector<targets::TargetableEntity*> Targets() const {
    std::vector<targets::TargetableEntity*> shown;
    for (framework::Entity* entity : controller->GetEntityTracker()->GetEntities()) {
      if (auto* target = dynamic_cast<targets::TargetableEntity*>(&entity->GetLogic())) {
        shown.push_back(target);
      }
    }
    return shown;
  }
  // The live target of the current area at the spot of record i of the area.
  targets::TargetableEntity* TargetOf(const data::LevelAreaRecord& area, std::size_t i) const {
    return dynamic_cast<targets::TargetableEntity*>(
        controller->FindTargetAtSpot(area.m_TargetPointDatas.at(i).m_TargetPointTransform));
  }
  StandInPlayerEntity* Player() const { return dynamic_cast<StandInPlayerEntity*>(controller->GetPlayer()); }

  LevelController* controller = nullptr;
  LevelEventRouter router;
  OverviewRelay relay;

 private:
  LevelWorld& m_World;
};

}  // namespace sniper::level::test
