/*
 * Builds a nearly complete game around the menu, scene-loading and level phases and drives it
 * frame by frame. SetUp goes from tables to screens, services and data modules, and adds the
 * phases last, since each stage uses the ones before it. Step then advances the clock once and
 * updates the managers in a fixed order. The two recorders, m_SceneLoadedIds and m_StartedLevels,
 * fill up as the bus delivers events. TearDown stops the procedures first and clears the global
 * helpers last, because those point at members of this fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/ports/IGunShowcase.h"
#include "core/ports/ITrialGunOffers.h"
#include "procedures/GunResourceCheckPhase.h"
#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/SceneLoadingPhase.h"
#include "core/screens/CoreComponentTypes.h"
#include "core/screens/ScreenFormBase.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/startup/StartupScreenComponent.h"
#include "core/timer/GameTimerComponent.h"
#include "data/catalog/SoundCatalog.h"
#include "data/catalog/UIFormCatalog.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/scene/SceneDataModule.h"
#include "data/tables/DataTableLoader.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/WidgetTree.h"
#include "framework/base/BaseComponent.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/screens/ScreenManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/tween/TweenManager.h"
#include "screens/HomeMenuForm.h"
#include "screens/RewardScreens.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {

using core::UIFormId;

// The menu, scene-loading and level phases over the real screen, audio, level and scene tables,
// the real hub and placeholder screen files, a scene component over small scene files of the scene
// table's names (snow_02.json is missing on purpose), the game timers and the start-up screen.
// One frame: tables and scenes, procedures, events, screens, timers and tweens, sound.
class MenuFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr const char* kStartScene = "scenes/start.json";

  void SetUp() override {
    // The registrar and sound helper are global, so anything left by an earlier test is cleared
    // before new pointers go in.
    core::GameManagerRegistrar::Reset();
    core::SoundHelper::Reset();
    core::RegisterCoreComponentTypes();
    for (const char* scene : {"desert_01", "desert_02", "snow_01"}) {
      WriteScene(scene);
    }
    m_Tables.SetAssetRoot(sniper::test::AssetsDir());
    for (std::string_view name : {"UIForm", "Music", "UISound", "Sound", "Level", "LevelReward", "HitObstacle",
                                  "Scene"}) {
      data::DataTableLoader::LoadDataTable(m_Tables, name, data::AssetPathHelper::DataTableAssetPath(name, false),
                                           {});
    }
    // The loads above only queue reads; this update completes them. The pending count must be 0
    // before the catalogs and data modules look anything up.
    m_Tables.Update();
    ASSERT_EQ(m_Tables.PendingReadCount(), 0);

    m_Tree.SetScreenSize(1920, 1080);
    m_UI = std::make_unique<framework::ScreenManager>(m_Tree, sniper::test::AssetsDir());
    for (const char* group : {"Background", "Main", "Popup", "Top", "Tip", "Guide"}) {
      // The second argument is the number of groups so far, so Background gets 0, Main 1 and so on
      // up to Guide with 5.
      ASSERT_TRUE(m_UI->AddUIGroup(group, static_cast<int>(m_UI->GetAllUIGroups().size())));
    }
    // The home menu opens the toast screen.
    screens::RegisterRewardScreens(m_UI->LogicRegistry());
    // The helpers keep pointers to these catalogs, which is why TearDown takes them out again.
    core::UIHelper::SetFormCatalog(&m_FormCatalog);
    core::SoundHelper::SetSoundCatalog(&m_SoundCatalog);
    m_Sound.AddDefaultGroups();
    m_SceneManager.SetAssetRoot(m_SceneDir.Path());
    m_SceneManager.SetEventBus(&m_Bus);
    m_SceneManager.SetStartScene(kStartScene);
    ASSERT_TRUE(m_Startup.Load(sniper::test::AssetsDir() / core::StartupScreenComponent::kScreenAsset));
    m_Startup.HideLoadingCover();  // as the launch leaves it

    core::EngineServices engine;
    engine.frameTime = &m_Time;
    engine.tween = &m_Tweens;
    engine.widgets = &m_Tree;
    engine.world = &m_World;
    core::GameManagerRegistrar::RegisterEngineServices(engine);
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.dataNode = &m_Nodes;
    framework.dataTable = &m_Tables;
    framework.event = &m_Bus;
    framework.procedure = &m_Procedures;
    framework.scene = &m_SceneManager;
    framework.sound = &m_Sound;
    // Only lent: m_UI keeps ownership of the screen manager.
    framework.ui = m_UI.get();
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);

    data::DataServices services;
    services.event = &m_Bus;
    services.dataNode = &m_Nodes;
    services.clock = &m_Clock;
    m_Data = std::make_unique<data::DataComponent>(services);
    // The item list below refers to modules by class name, so both classes must be registered
    // before Start creates them.
    m_Factory.Register<data::SceneDataModule>();
    m_Factory.Register<data::LevelDataModule>();
    // Scenes first: the level infos keep the scene infos they find at load.
    m_Data->SetDataItems({{true, data::DataClassNameOf<data::SceneDataModule>()},
                          {true, data::DataClassNameOf<data::LevelDataModule>()}});
    ASSERT_TRUE(m_Data->Start(m_Factory));
    // This has to fall between Start, which creates the level module, and LoadAllData, during
    // which the level infos look up their scenes in the catalog.
    Levels().SetProgressStore(&m_Store);
    Levels().SetSceneCatalog(&m_Data->GetData<data::SceneDataModule>());
    m_Data->LoadAllData();

    core::GameComponents game;
    game.dataModules = m_Data.get();
    game.startupScreen = &m_Startup;
    game.timer = &m_Timer;
    core::GameManagerRegistrar::RegisterGameComponents(game);

    // The numbers 1 and 2 keep the two subscriptions of this same owner apart.
    m_Bus.Subscribe(core::SceneLoadedEventArgs::EventId(), {this, 1},
                    [this](const void*, const framework::GameEventArgs& e) {
                      m_SceneLoadedIds.push_back(static_cast<const core::SceneLoadedEventArgs&>(e).GetSceneId());
                    });
    m_Bus.Subscribe(core::StartLevelRequestEventArgs::EventId(), {this, 2},
                    [this](const void*, const framework::GameEventArgs& e) {
                      const auto* level = static_cast<const core::StartLevelRequestEventArgs&>(e).GetLevel();
                      // A request without a level is recorded as 0.
                      m_StartedLevels.push_back(level != nullptr ? level->GetId() : 0);
                    });

    m_Procedures.Add(std::make_unique<MenuPhase>());
    m_Procedures.Add(std::make_unique<GunResourceCheckPhase>());
    m_Procedures.Add(std::make_unique<SceneLoadingPhase>());
    m_Procedures.Add(std::make_unique<LevelPhase>());
    // Menu() finds the phase in the manager, so this works only after MenuPhase was added.
    Menu().SetGunShowcase(&m_Showcase);
    Menu().SetTrialGunOffers(&m_TrialGuns);
    m_Procedures.Initialize();
  }

  void TearDown() override {
    // Phases stop while the screens, bus and data they work with still exist; the data goes last
    // of the four.
    m_Procedures.Shutdown();
    m_UI->Shutdown();
    m_Bus.Shutdown();
    m_Data->Shutdown();
    core::UIHelper::SetFormCatalog(nullptr);
    core::SoundHelper::Reset();
    core::GameManagerRegistrar::Reset();
  }

  // The file is named after the stem, and the stem is also the scene name: "desert_01" gives
  // scenes/desert_01.json with a Root object holding one Ground child. The file is closed when the
  // statement ends, so it can be loaded at once.
  void WriteScene(std::string_view stem) {
    std::filesystem::create_directories(m_SceneDir.Path() / "scenes");
    std::ofstream(m_SceneDir.Path() / "scenes" / (std::string(stem) + ".json"))
        << R"({"name": ")" << stem << R"(", "objects": [{"name": "Root", "children": [{"name": "Ground"}]}]})";
  }

  // Loads a scene through the scene component as if an earlier level had left it.
  void PreloadScene(const std::string& assetName) {
    m_SceneManager.LoadScene(assetName);
    m_SceneManager.Update();
    // Delivers the events of this load now, so they are not left waiting for the first Step of the
    // test.
    m_Bus.Update();
    ASSERT_TRUE(m_SceneManager.SceneIsLoaded(assetName));
  }

  // The order matters for events: the bus runs after the procedures and before the screens, so an
  // event queued by a screen, timer or tween waits for the next Step.
  void Step() {
    m_Time.Advance(kFrame);
    // Carries scaled and unscaled time separately, so managers given both can follow either clock.
    const engine::FrameContext frame{m_Time.DeltaTime(), m_Time.UnscaledDeltaTime(), &m_Time};
    m_Tree.BeginFrame(frame);
    m_Tables.Update();
    m_SceneManager.Update();
    m_Procedures.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    m_Bus.Update();
    m_UI->Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    m_Tree.Update();
    m_Timer.UpdateTimers();
    m_Tweens.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    m_Sound.Update();
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
    }
  }
  // The condition is tested before each step and once more after the last, so the default allows
  // 20 steps and 21 tests. If it already holds, no frame runs.
  template <typename Condition>
  bool StepUntil(Condition condition, int maxFrames = 20) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) {
        return true;
      }
      Step();
    }
    return condition();
  }

  MenuPhase& Menu() { return *m_Procedures.GetProcedure<MenuPhase>(); }
  SceneLoadingPhase& Loading() { return *m_Procedures.GetProcedure<SceneLoadingPhase>(); }
  MenuFormNavigator& Navigator() { return Menu().Navigator(); }
  data::LevelDataModule& Levels() { return m_Data->GetData<data::LevelDataModule>(); }
  std::string Current() const {
    return m_Procedures.GetCurrentProcedure() != nullptr ? m_Procedures.GetCurrentProcedure()->Name() : "";
  }

  // The id must have a row in the UIForm table, because the lookup result is dereferenced
  // unchecked.
  std::string AssetOf(UIFormId formId) const { return m_FormCatalog.FindUIForm(formId)->assetPath; }
  // Open screens of that id (loading ones do not count).
  int OpenCount(UIFormId formId) const { return static_cast<int>(m_UI->GetUIForms(AssetOf(formId)).size()); }
  bool IsOpen(UIFormId formId) const { return OpenCount(formId) > 0; }
  // Null while the home menu is not open, or if the form's logic is of another type.
  screens::HomeMenuForm* Home() const {
    framework::UIForm* form = m_UI->GetUIForm(AssetOf(UIFormId::UIHomeMenuForm));
    return form != nullptr ? dynamic_cast<screens::HomeMenuForm*>(&form->Logic()) : nullptr;
  }
  std::string MusicAsset(core::MusicId music) const { return m_SoundCatalog.FindMusic(music)->assetPath; }
  // The asset of the current music, "" when none plays.
  std::string CurrentMusicAsset() const {
    const std::optional<int> serial = core::SoundHelper::CurrentMusic();
    const framework::PlayingSound* sound = serial ? m_Sound.GetSound(*serial) : nullptr;
    return sound != nullptr ? sound->assetPath : "";
  }
  // Counts Play calls since the fixture was built, including music that has stopped, so a needless
  // restart of the same track shows as 2.
  int MusicStarts(core::MusicId music) const {
    int count = 0;
    for (const auto& call : m_Audio.CallsOf(engine::audio::AudioCallKind::Play)) {
      count += call.assetPath == MusicAsset(music) ? 1 : 0;
    }
    return count;
  }

  // The level phase's own complaints about the bare test scenes (no level store, no camera) aside.
  static int OwnErrors(const sniper::test::LogCapture& log) {
    return log.ErrorCount() - log.CountContaining(engine::log::Level::Error, "LevelPhase:");
  }

  // Into the menu as at the first start: fresh, the home menu opened once the showroom is ready.
  void EnterMenuAndOpenHome() {
    m_Procedures.Start<MenuPhase>();
    ASSERT_TRUE(StepUntil([this] { return IsOpen(UIFormId::UIHomeMenuForm); }));
  }

  // Declaration order is part of the setup: members such as m_Base, m_SceneManager, m_Sound and
  // the catalogs are built from members declared above them, and destruction runs the other way
  // round.
  sniper::test::TempDir m_SceneDir;
  engine::Time m_Time;
  engine::FixedWallClock m_Clock;
  engine::Scene m_World{"World"};
  engine::ui::WidgetTree m_Tree;
  framework::TweenManager m_Tweens;
  framework::BaseComponent m_Base{m_Time};
  framework::DataNodeManager m_Nodes;
  framework::DataTableManager m_Tables;
  framework::EventBus m_Bus;
  framework::ProcedureManager m_Procedures;
  framework::SceneManager m_SceneManager{m_World};
  engine::audio::RecordingAudioOutput m_Audio;
  framework::SoundManager m_Sound{m_Audio};
  // Built in SetUp rather than here, after the tree has its screen size.
  std::unique_ptr<framework::ScreenManager> m_UI;
  data::UIFormCatalog m_FormCatalog{m_Tables};
  data::SoundCatalog m_SoundCatalog{m_Tables};
  core::StartupScreenComponent m_Startup{m_Tree, m_Tweens};
  core::GameTimerComponent m_Timer{m_Time};
  data::PlayerDataCenter m_Store{m_Nodes, nullptr, &m_Clock};
  data::DataClassFactory m_Factory;
  std::unique_ptr<data::DataComponent> m_Data;
  // MenuPhase is given the addresses of these two, yet they are destroyed before m_Procedures. The
  // phases must therefore be shut down in TearDown, before members go away.
  core::ports::GunShowcaseStandIn m_Showcase;
  core::ports::TrialGunOffersStandIn m_TrialGuns;
  std::vector<int> m_SceneLoadedIds;
  std::vector<int> m_StartedLevels;
};

}  // namespace sniper::procedures::test
