/*
 * Builds, for one test at a time, a small running game around soldiers and takes it down again.
 * The constructor registers services, loads tables and data modules and subscribes recorders; Show
 * puts a soldier in, Frame and Run move time on, and tests then read the record vectors. What the
 * soldiers ask for travels over the event bus, where the recorders copy it and stamp shots and
 * hides with the fixture's clock. The registrars and ports are process-wide and hold pointers to
 * fixture members, so they are reset at both ends of a test.
 */
#pragma once

// A soldier's world without a level: the real entity, target and level tables with their data
// modules, the game's target loader, game timers on a hand-stepped clock, a scope camera node, a
// recording sound catalog, and records of the show, hide and enemy-fire requests the soldiers send.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/entity/EnemyShotShowData.h"
#include "core/entity/EntityShowTracker.h"
#include "core/entity/PathTargetShowData.h"
#include "core/entity/TargetShowData.h"
#include "core/events/EntityEvents.h"
#include "core/ports/ISoundCatalog.h"
#include "core/sound/SoundHelper.h"
#include "core/timer/GameTimerComponent.h"
#include "data/entity/EntityDataRegistry.h"
#include "data/layout/TargetStance.h"
#include "data/level/LevelDataModule.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "data/tables/EntityRow.h"
#include "data/tables/HitObstacleRow.h"
#include "data/tables/LevelRewardRow.h"
#include "data/tables/LevelRow.h"
#include "data/tables/TargetRow.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "targets/TargetEntities.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/effects/AutoHideParticleEntity.h"
#include "targets/human/TerroristStates.h"
#include "targets/human/TerroristTargetEntity.h"
#include "targets/ports/HumanTargetPorts.h"
#include "targets/ports/IKillTaskRecorder.h"
#include "targets/ports/TargetPorts.h"
#include "tests/support/Assets.h"

namespace sniper::targets::test {

// Knows no sound, so nothing plays, but keeps every sound asked for.
class RecordingSoundCatalog final : public core::ports::ISoundCatalog {
 public:
  // Mutable because FindSound is const, yet has to note each request.
  mutable std::vector<core::SoundId> asked;
  std::optional<core::ports::SoundInfo> FindSound(core::SoundId id) const override {
    // Noted before the empty answer, so a request counts although nothing can play. CountSound
    // reads this list.
    asked.push_back(id);
    return std::nullopt;
  }
  std::optional<core::ports::UiSoundInfo> FindUiSound(core::UISoundId) const override { return std::nullopt; }
  std::optional<core::ports::MusicInfo> FindMusic(core::MusicId) const override { return std::nullopt; }
};

// Stores a task name once per step, so three steps give three equal entries and zero or negative
// steps give none. Names are copied into strings, so they outlive the caller's view.
class RecordingKillTasks final : public ports::IKillTaskRecorder {
 public:
  std::vector<std::string> tasks;
  void AddTaskProgress(std::string_view taskName, int steps) override {
    for (int i = 0; i < steps; ++i) {
      tasks.emplace_back(taskName);
    }
  }
};

// One enemy bullet request, copied out of its show data before that goes back to the pool.
struct EnemyShot {
  glm::vec3 from{0.0f};
  glm::vec3 target{0.0f};
  float speed = 0.0f;
  float lifetime = 0.0f;
  double atSeconds = 0.0;
  // What the bullet would do on reaching its target. No bullet flies here, so a test calls this by
  // hand.
  core::EventAction arrival;
};

// One hide request from the bus; atSeconds is the fixture's clock when the recorder heard it.
struct HideRequest {
  int serialId = 0;
  bool waitForRagdoll = false;
  double atSeconds = 0.0;
};

class TerroristFixture : public ::testing::Test {
 protected:
  // A power of two, so adding frames up in a float stays exact: Run(1.0f) is 64 frames, not 63 or
  // 65.
  static constexpr float kFrame = 1.0f / 64.0f;
  static inline const glm::vec3 kViewPosition{0.0f, 1.6f, -40.0f};

  // The fixed seed makes the random draws repeat from run to run, so timing and side checks see
  // the same sequence.
  TerroristFixture() : entities(scene, &bus, &loader), timers(time), random(3) {
    // Clears what an earlier test in the same process may have left behind, before anything new is
    // registered.
    engine::Layers::ResetToDefaults();
    core::GameManagerRegistrar::Reset();
    core::SoundHelper::Reset();
    ports::TargetPorts::Reset();
    ports::HumanTargetPorts::Reset();
    sound.AddDefaultGroups();
    resources.SetAssetRoot(sniper::test::AssetsDir());

    core::EngineServices engine;
    engine.frameTime = &time;
    engine.random = &random;
    core::GameManagerRegistrar::RegisterEngineServices(engine);
    core::FrameworkComponents components;
    components.dataTable = &tables;
    components.entity = &entities;
    components.event = &bus;
    components.sound = &sound;
    components.resource = &resources;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    core::SoundHelper::SetSoundCatalog(&catalog);

    // The tables go in before LoadAllData, so their rows are there when the modules load.
    Install<data::EntityRow>("tables/Entity.txt", "Entity");
    Install<data::TargetRow>("tables/Target.txt", "Target");
    Install<data::LevelRow>("tables/Level.txt", "Level");
    Install<data::LevelRewardRow>("tables/LevelReward.txt", "LevelReward");
    Install<data::HitObstacleRow>("tables/HitObstacle.txt", "HitObstacle");
    data::DataServices services;
    services.event = &bus;
    modules = std::make_unique<data::DataComponent>(services);
    // A class is registered with the factory before Start, which gets the modules to build by name
    // from the list below.
    factory.Register<data::EntityDataRegistry>();
    factory.Register<data::TargetDataModule>();
    factory.Register<data::LevelDataModule>();
    modules->SetDataItems({{true, data::DataClassNameOf<data::EntityDataRegistry>()},
                           {true, data::DataClassNameOf<data::TargetDataModule>()},
                           {true, data::DataClassNameOf<data::LevelDataModule>()}});
    // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be used
    // in a constructor.
    EXPECT_TRUE(modules->Start(factory));
    // Handed over between Start and LoadAllData, so the target module has its timers by the time
    // data is loaded.
    Targets().SetTimers(&timers);
    modules->LoadAllData();
    core::GameComponents game;
    game.dataModules = modules.get();
    game.timer = &timers;
    core::GameManagerRegistrar::RegisterGameComponents(game);

    // Reads the target and entity modules, so it has to follow LoadAllData.
    loader.AddPlainTargetAssets(Targets(), modules->GetData<data::EntityDataRegistry>());
    RegisterTargetEntities(entities.Factory());
    for (const char* group : {"Target", "Effect", "Bullet"}) {
      entities.AddEntityGroup(group);
    }
    ports::TargetPorts::SetIndicator(nullptr);
    ports::HumanTargetPorts::SetKillTasks(&killTasks);
    // The address of a type_info stays valid until the program ends, so the port may keep it.
    ports::HumanTargetPorts::SetEnemyBulletLogic(&typeid(AutoHideParticleEntity));
    // Created before any Show, which passes this object's handle to the soldier as its view.
    view = &scene.CreateObject("ScopeCamera");
    view->GetTransform().SetPosition(kViewPosition);
    tracker = core::EntityShowTracker::Create(this, entities, bus);
    SubscribeRecorders();
  }

  ~TerroristFixture() override {
    // The recorders go first, so hides caused by the teardown are not recorded and no handler runs
    // on a fixture being destroyed.
    for (int slot = 1; slot <= 4; ++slot) {
      UnsubscribeSlot(slot);
    }
    tracker->HideAll();
    // The tracker came from Create and is given back to the pool, after HideAll has used it for
    // the last time.
    framework::ReferencePool::Release(tracker);
    // Pending timers are dropped while the entities they may call still exist; entities, bus and
    // modules then shut down in that order.
    timers.CancelAll();
    entities.Shutdown();
    bus.Shutdown();
    modules->Shutdown();
    ports::TargetPorts::Reset();
    ports::HumanTargetPorts::Reset();
    core::SoundHelper::Reset();
    core::GameManagerRegistrar::Reset();
  }

  data::TargetDataModule& Targets() const { return modules->GetData<data::TargetDataModule>(); }
  data::LevelDataModule& Levels() const { return modules->GetData<data::LevelDataModule>(); }

  // Timers, entities (and their machines), then the event stage, on one clock step.
  void Frame(float seconds = kFrame) {
    // Time moves before the timers are updated, so a shot falling due in this frame is stamped
    // with the frame's end, not its start.
    time.Advance(seconds);
    clock += seconds;
    timers.UpdateTimers();
    entities.Update(seconds, seconds);
    bus.Update();
  }
  void Run(float seconds) {
    // Rounds up to whole frames: 0.3 seconds is 19.2 frames, so 20 are run, which is 0.3125
    // seconds.
    for (float t = 0.0f; t < seconds; t += kFrame) {
      Frame();
    }
  }
  // Frames until the condition holds, at most the given seconds; true when it came.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and the
    // clock stops at the frame that made it true.
    for (float t = 0.0f; t <= maxSeconds; t += kFrame) {
      if (condition()) {
        return true;
      }
      Frame();
    }
    return condition();
  }

  int Show(core::TargetKind kind = core::TargetKind::Target1,
           data::TargetStance stance = data::TargetStance::Stand, glm::vec3 position = glm::vec3(0.0f),
           engine::SplinePath* patrol = nullptr, bool useNav = false) {
    // The kind's number is also the row id in the target table. Without a row the test is marked
    // failed and 0 is returned.
    const data::TargetInfo* row = Targets().GetTargetInfo(static_cast<std::int32_t>(kind));
    EXPECT_NE(row, nullptr) << core::ToString(kind);
    if (row == nullptr) {
      return 0;
    }
    // The quaternion takes w first, so this is no rotation. The null object handle and a null
    // patrol leave those inputs unset.
    auto* data =
        core::PathTargetShowData::Create(row, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), view->GetHandle(),
                                         kind, useNav, engine::ObjectHandle(), stance, patrol);
    // The callback registers the soldier with the target module once it is shown, along with its
    // own alive check.
    const int id = tracker->ShowEntity<TargetableEntity>(
        row->GetEntityId(),
        [this](framework::Entity& shown) {
          auto& target = static_cast<TargetableEntity&>(shown.GetLogic());
          Targets().RegisterTarget(shown.GetId(), target, target.GetAliveCheck());
        },
        data);
    // A step of zero length lets the show go through without moving the clock or the timers. If
    // the entity is still not there afterwards, the result is 0.
    entities.Update(0.0f, 0.0f);
    bus.Update();
    return tracker->GetEntity(id) != nullptr ? id : 0;
  }

  // Null when there is no such entity or when its logic is not a soldier.
  TerroristTargetEntity* Soldier(int id) const {
    framework::Entity* entity = entities.GetEntity(id);
    return entity != nullptr ? dynamic_cast<TerroristTargetEntity*>(&entity->GetLogic()) : nullptr;
  }
  template <typename TState>
  static bool In(const TerroristTargetEntity* soldier) {
    // Accepts a null soldier or one without a machine and answers false, so a failed Show ends in
    // a failed check and not a crash.
    return soldier != nullptr && soldier->GetFsm() != nullptr && soldier->GetFsm()->IsCurrent<TState>();
  }
  template <typename TState>
  static TState* StateOf(const TerroristTargetEntity* soldier) {
    // Makes no null checks, unlike In, so the soldier and its machine must be known to exist.
    return soldier->GetFsm()->GetState<TState>();
  }

  // The level in play and the view entered: what the soldiers' alert and shooting need.
  void EnterShooting() {
    Levels().SetLevelState(core::LevelState::Normal);
    Levels().SetIsShooting(true);
  }
  // The flag belongs to the target module and not to one soldier, so a test with several rounds
  // has to lower it in between.
  void Alert() { Targets().SetTriggeredFlag(true); }

  int CountSound(core::SoundId id) const {
    int n = 0;
    for (core::SoundId each : catalog.asked) {
      n += each == id ? 1 : 0;
    }
    return n;
  }

  // Order matters from here on: members are built as declared and destroyed in reverse. The entity
  // manager takes the scene, bus and loader, the sound manager the audio output and the timers the
  // time, so those come first.
  engine::Scene scene{"Soldiers"};
  framework::EventBus bus;
  framework::DataTableManager tables;
  framework::ResourceManager resources;
  engine::audio::RecordingAudioOutput audio;
  framework::SoundManager sound{audio};
  TargetEntityAssetLoader loader;
  framework::EntityManager entities;
  engine::Time time;
  core::GameTimerComponent timers;
  engine::Random random;
  data::DataClassFactory factory;
  std::unique_ptr<data::DataComponent> modules;
  RecordingSoundCatalog catalog;
  RecordingKillTasks killTasks;
  engine::GameObject* view = nullptr;
  core::EntityShowTracker* tracker = nullptr;
  // The sum of the steps given to Frame, starting from 0 and never set back within a test.
  double clock = 0.0;

  std::vector<EnemyShot> shots;
  // Gets the type of every show request, bullets included.
  std::vector<int> effectTypes;
  // Filled only for requests that carry TargetShowData, so its indices need not match effectTypes.
  std::vector<engine::ObjectHandle> effectParents;
  std::vector<HideRequest> hides;
  std::vector<int> gone;
  int enemyFire = 0;

 private:
  template <typename TRow>
  void Install(const char* relative, const char* source) {
    // A file that cannot be opened gives empty text, which is still handed to the parser.
    std::ifstream in(sniper::test::AssetsDir() / relative);
    std::stringstream text;
    text << in.rdbuf();
    auto& table = tables.CreateDataTable<TRow>();
    const framework::DataTableParseResult result = table.ParseText(text.str(), source);
    // A fatal assertion leaves only Install; the constructor goes on with the next table.
    ASSERT_TRUE(result.success) << result.error;
  }

  void SubscribeRecorders() {
    // The number in the key must match the event's place in UnsubscribeSlot, or the handler would
    // not be removed.
    bus.Subscribe(core::ShowEntityRequestEventArgs::EventId(), framework::HandlerKey{this, 1},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& show = static_cast<const core::ShowEntityRequestEventArgs&>(e);
                    effectTypes.push_back(show.GetEntityTypeId());
                    // A cast of null or of another data type gives null, so requests without shot
                    // data add no shot.
                    if (auto* shot = dynamic_cast<core::EnemyShotShowData*>(show.GetShowData())) {
                      shots.push_back({shot->GetPosition(), shot->GetTargetPoint(), shot->GetSpeed(),
                                       shot->GetLifetime(), clock, shot->GetArrivalAction()});
                    }
                    if (auto* effect = dynamic_cast<core::TargetShowData*>(show.GetShowData())) {
                      effectParents.push_back(effect->GetFollowTransform());
                    }
                    // The recorder is the one that answers the request here, so it returns the
                    // data to the pool, after the last read of it.
                    framework::ReferencePool::Release(show.GetShowData());
                  });
    bus.Subscribe(core::HideEntityRequestEventArgs::EventId(), framework::HandlerKey{this, 2},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& hide = static_cast<const core::HideEntityRequestEventArgs&>(e);
                    hides.push_back({hide.GetSerialId(), hide.GetWaitForRagdoll(), clock});
                  });
    bus.Subscribe(core::TargetGoneEventArgs::EventId(), framework::HandlerKey{this, 3},
                  [this](const void*, const framework::GameEventArgs& e) {
                    gone.push_back(static_cast<const core::TargetGoneEventArgs&>(e).GetSerialId());
                  });
    bus.Subscribe(core::EnemyFireEventArgs::EventId(), framework::HandlerKey{this, 4},
                  [this](const void*, const framework::GameEventArgs&) { ++enemyFire; });
  }
  void UnsubscribeSlot(int slot) {
    const int ids[] = {core::ShowEntityRequestEventArgs::EventId(),
                       core::HideEntityRequestEventArgs::EventId(), core::TargetGoneEventArgs::EventId(),
                       core::EnemyFireEventArgs::EventId()};
    // Slots count from 1 and the array from 0: slot 2 is the hide event at index 1.
    bus.Unsubscribe(ids[slot - 1], framework::HandlerKey{this, slot});
  }
};

}  // namespace sniper::targets::test
