/*
 * Gathers a run's figures in two ways: event handlers count shots and kills as the bus delivers
 * them, while Update polls the level data and the continue screen between frames. The level id,
 * starting coins and prompt flag are latched when first seen, so later changes don't overwrite
 * them. CoinsNow and ResultName read live data when asked, falling back to zero and None.
 */
#include "app/SessionRecorder.h"

#include "app/GameScriptView.h"
#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/ids/UIFormId.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/PlayerDataCenter.h"
#include "framework/event/EventBus.h"

namespace sniper::app {
namespace {

// The slot tells this object's two handlers apart; the destructor must pass the same pairs to
// remove them.
constexpr std::intptr_t kShotSlot = 1;
constexpr std::intptr_t kKillSlot = 2;

data::LevelDataModule* Levels() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

}  // namespace

SessionRecorder::~SessionRecorder() {
  if (m_Bus != nullptr) {
    m_Bus->Unsubscribe(core::ShotFiredEventArgs::EventId(), framework::HandlerKey{this, kShotSlot});
    m_Bus->Unsubscribe(core::KillReportEventArgs::EventId(), framework::HandlerKey{this, kKillSlot});
  }
}

void SessionRecorder::Update() {
  if (m_Bus == nullptr && core::GameManager::Event() != nullptr) {
    m_Bus = core::GameManager::Event();
    m_Bus->Subscribe(core::ShotFiredEventArgs::EventId(), framework::HandlerKey{this, kShotSlot},
                     [this](const void*, const framework::GameEventArgs&) { ++m_Shots; });
    // One report per target killed, naming every kind the kill earned.
    m_Bus->Subscribe(
        core::KillReportEventArgs::EventId(), framework::HandlerKey{this, kKillSlot},
        [this](const void*, const framework::GameEventArgs& e) {
          ++m_Kills;
          const auto& report = static_cast<const core::KillReportEventArgs&>(e);
          // A kill with two kinds adds one to m_Kills but one to each of two entries here, so
          // these counts can sum to more than m_Kills.
          for (core::KillKind kind : report.GetKillKinds()) {
            ++m_KillsByKind[kind];
          }
          ++m_KillsByTarget[report.GetTargetKind()];
        });
  }
  data::LevelDataModule* levels = Levels();
  if (!m_LevelSeen && levels != nullptr && levels->IsLevelRunning()) {
    m_LevelSeen = true;
    m_LevelId = levels->GetRunningLevelId();
    // Read once, at the first Update that finds a level running; coins gained before that Update
    // count as already owned.
    m_CoinsBefore = CoinsNow();
  }
  if (!m_ContinuePrompt) {
    m_ContinuePrompt = GameScriptView::IsScreenOpen(core::UIFormId::UIContinueForm);
  }
}

double SessionRecorder::CoinsNow() const {
  data::LevelDataModule* levels = Levels();
  data::PlayerDataCenter* store = levels != nullptr ? data::FindProgressStore(*levels) : nullptr;
  return store != nullptr ? store->GetCoinsOrZero() : 0.0;
}

std::string SessionRecorder::ResultName() const {
  const data::LevelDataModule* levels = Levels();
  return core::ToString(levels != nullptr ? levels->GetLastResult() : core::LevelResult::None);
}

}  // namespace sniper::app
