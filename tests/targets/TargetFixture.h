/*
 * Builds a working target world for the tests from the content tables, an entity manager, an event
 * bus and the target data module, with recorders in place of the indicator and statistics ports.
 * ShowTarget requests an entity through the tracker, registers it with the module in the shown
 * callback and runs a frame. Events raised by a target wait on the bus until Frame, after which
 * the gone and killReports lists can be read. The constructor also sets process-wide state, which
 * the destructor clears again so that tests do not affect each other.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/entity/EntityShowTracker.h"
#include "core/entity/PathTargetShowData.h"
#include "core/events/EntityEvents.h"
#include "data/entity/EntityDataRegistry.h"
#include "data/level/TargetDataModule.h"
#include "data/tables/EntityRow.h"
#include "data/tables/TargetRow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetEntities.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/ports/IKillStatsRecorder.h"
#include "targets/ports/ITargetIndicator.h"
#include "targets/ports/TargetPorts.h"
#include "tests/support/Assets.h"

namespace sniper::targets::test {

// Returns void so that ASSERT can be used, which a constructor does not allow. A failed parse is
// recorded and leaves only this helper; the calling constructor goes on.
template <typename TRow>
void InstallTable(framework::DataTableManager& tables, const std::string& text, const char* source) {
  auto& table = tables.CreateDataTable<TRow>();
  const framework::DataTableParseResult result = table.ParseText(text, source);
  ASSERT_TRUE(result.success) << result.error;
}

inline std::string ReadAsset(const char* relative) {
  // A file that cannot be opened yields an empty string here, so the problem shows later, when the
  // text is parsed.
  std::ifstream in(sniper::test::AssetsDir() / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the calls in order. The shown and human lists grow together, so the same index in both
// belongs to one call.
class RecordingIndicator final : public ports::ITargetIndicator {
 public:
  std::vector<engine::ObjectHandle> shown;
  std::vector<engine::ObjectHandle> hidden;
  std::vector<bool> human;
  void ShowIndicator(engine::ObjectHandle anchor, bool isHuman) override {
    shown.push_back(anchor);
    human.push_back(isHuman);
  }
  void HideIndicator(engine::ObjectHandle anchor) override { hidden.push_back(anchor); }
};

class RecordingKillStats final : public ports::IKillStatsRecorder {
 public:
  struct Report {
    core::TargetKind kind;
    std::vector<core::KillKind> killKinds;
  };
  std::vector<Report> reports;
  std::vector<core::TargetKind> recorded;
  // The unnamed number is not recorded; the tests compare only the target kind and the kill kinds.
  void ReportTargetKilled(core::TargetKind kind, double, const std::vector<core::KillKind>& killKinds) override {
    reports.push_back({kind, killKinds});
  }
  void RecordTarget(core::TargetKind kind) override { recorded.push_back(kind); }
};

// The real entity and target tables, an entity manager with the game's target loader, the target
// data module, and a tracker that shows targets the way the level does: with logic
// TargetableEntity and target show data, registering each one with the target module once shown.
class TargetFixture : public ::testing::Test {
 protected:
  TargetFixture() : loader(), entities(scene, &bus, &loader) {
    // Layers and the registrar are static, so what an earlier test left behind is cleared before
    // anything is built on them.
    engine::Layers::ResetToDefaults();
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents components;
    components.dataTable = &tables;
    components.entity = &entities;
    components.event = &bus;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
    // The tables are filled before the registry and the target module load. The asset loader is
    // given both of these and therefore comes after them.
    InstallTable<data::EntityRow>(tables, ReadAsset("tables/Entity.txt"), "Entity");
    InstallTable<data::TargetRow>(tables, ReadAsset("tables/Target.txt"), "Target");
    registry.Init();
    registry.Load();
    targetModule.Init();
    targetModule.Load();
    loader.AddPlainTargetAssets(targetModule, registry);
    RegisterTargetEntities(entities.Factory());
    for (const char* group : {"Player", "Target", "Effect", "Bullet", "Tip"}) {
      entities.AddEntityGroup(group);
    }
    // The ports are static and point at members of this fixture, so the destructor has to reset
    // them before those members are gone.
    ports::TargetPorts::SetIndicator(&indicator);
    ports::TargetPorts::SetKillStats(&stats);
    tracker = core::EntityShowTracker::Create(this, entities, bus);
    // The key is made of this object and a number, and the destructor has to repeat it exactly to
    // unsubscribe. The handler records the id and then takes the target out of the module, as a
    // level would.
    bus.Subscribe(core::TargetGoneEventArgs::EventId(), framework::HandlerKey{this, 1},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const int id = static_cast<const core::TargetGoneEventArgs&>(e).GetSerialId();
                    gone.push_back(id);
                    targetModule.UnregisterTarget(id);
                  });
    bus.Subscribe(core::KillReportEventArgs::EventId(), framework::HandlerKey{this, 2},
                  [this](const void*, const framework::GameEventArgs& e) {
                    killReports.push_back(static_cast<const core::KillReportEventArgs&>(e).GetKillKinds());
                  });
  }
  ~TargetFixture() override {
    // The handlers are removed first, so hiding and shutting down cannot add to the lists. The
    // tracker hides its entities before it goes back to the pool, and the manager and bus stop
    // only after that.
    bus.Unsubscribe(core::TargetGoneEventArgs::EventId(), framework::HandlerKey{this, 1});
    bus.Unsubscribe(core::KillReportEventArgs::EventId(), framework::HandlerKey{this, 2});
    tracker->HideAll();
    framework::ReferencePool::Release(tracker);
    entities.Shutdown();
    bus.Shutdown();
    targetModule.Unload();
    registry.Unload();
    ports::TargetPorts::Reset();
    core::GameManagerRegistrar::Reset();
  }

  // Show completion, then the event stage.
  void Frame() {
    // The order matters: an entity that appears or an event that is raised in the update is
    // delivered by the bus within the same frame. Both times are zero, so no behaviour advances.
    entities.Update(0.0f, 0.0f);
    bus.Update();
  }

  const data::TargetInfo* RowOf(core::TargetKind kind) const {
    return targetModule.GetTargetInfo(static_cast<std::int32_t>(kind));
  }

  // A row passed in replaces the table's row for the kind, so a test can show a target with
  // altered data.
  core::PathTargetShowData* ShowDataFor(core::TargetKind kind, glm::vec3 position = glm::vec3(0.0f),
                                        const data::TargetInfo* row = nullptr) {
    return core::PathTargetShowData::Create(row != nullptr ? row : RowOf(kind), position,
                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), engine::ObjectHandle(), kind, false,
                                            engine::ObjectHandle(), static_cast<data::TargetStance>(1), nullptr);
  }

  // Shows the kind's entity and returns its serial id once shown (0 when it did not show).
  int ShowTarget(core::TargetKind kind, glm::vec3 position = glm::vec3(0.0f), const data::TargetInfo* info = nullptr) {
    const data::TargetInfo* row = info != nullptr ? info : RowOf(kind);
    // An EXPECT with an early return, because the function has to return an id.
    EXPECT_NE(row, nullptr) << core::ToString(kind);
    if (row == nullptr) {
      return 0;
    }
    const int id = tracker->ShowEntity<TargetableEntity>(
        row->GetEntityId(),
        [this](framework::Entity& shown) {
          auto& target = static_cast<TargetableEntity&>(shown.GetLogic());
          // The alive check is registered along with the target, so the module can tell later
          // whether the entity is still in play.
          targetModule.RegisterTarget(shown.GetId(), target, target.GetAliveCheck());
        },
        ShowDataFor(kind, position, row));
    Frame();
    return tracker->GetEntity(id) != nullptr ? id : 0;
  }

  // Gives null both for an id that is not shown and for an entity whose logic is not a target.
  TargetableEntity* Target(int id) const {
    framework::Entity* entity = entities.GetEntity(id);
    return entity != nullptr ? dynamic_cast<TargetableEntity*>(&entity->GetLogic()) : nullptr;
  }

  // The order of these members matters: the entity manager receives the scene, the bus and the
  // loader, so they are built before it and destroyed after it.
  engine::Scene scene{"Targets"};
  framework::EventBus bus;
  framework::DataTableManager tables;
  TargetEntityAssetLoader loader;
  framework::EntityManager entities;
  data::EntityDataRegistry registry;
  data::TargetDataModule targetModule;
  RecordingIndicator indicator;
  RecordingKillStats stats;
  core::EntityShowTracker* tracker = nullptr;
  std::vector<int> gone;
  // One inner list per kill report, in order of delivery.
  std::vector<std::vector<core::KillKind>> killReports;
};

}  // namespace sniper::targets::test
