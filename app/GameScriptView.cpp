/*
 * Reads the running game's state for a script at the moment it asks, keeping no copy. Level state,
 * result and aim point come from data modules found through the static GameManager, and only the
 * screen size goes through the host. Each lookup may find nothing, and then the answer falls back
 * to a neutral one: None, false or the screen's centre.
 */
#include "app/GameScriptView.h"

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/screens/UIHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/PlayerDataModule.h"
#include "data/tables/UIFormRow.h"
#include "framework/datatable/DataTableManager.h"

namespace sniper::app {
namespace {

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

}  // namespace

bool GameScriptView::Holds(const ScriptCondition& condition) const {
  const auto* levels = FindModule<data::LevelDataModule>();
  switch (condition.kind) {
    case ScriptCondition::Kind::Result: {
      const core::LevelResult result = levels != nullptr ? levels->GetLastResult() : core::LevelResult::None;
      // With no result named, a win or a loss both hold, and None does not.
      return condition.result ? result == *condition.result : result != core::LevelResult::None;
    }
    case ScriptCondition::Kind::Screen:
      return IsScreenOpen(condition.form);
    case ScriptCondition::Kind::State:
      // A missing level module reads as state None, so a script waiting for None is satisfied then
      // too.
      return (levels != nullptr ? levels->GetCurrentState() : core::LevelState::None) == condition.state;
    case ScriptCondition::Kind::Frames:
      // Counted by the player.
      return false;
  }
  return false;
}

bool GameScriptView::IsScreenOpen(core::UIFormId form) {
  const framework::DataTableManager* tables = core::GameManager::DataTable();
  if (core::GameManager::UI() == nullptr || tables == nullptr || !tables->HasDataTable<data::UIFormRow>()) {
    return false;
  }
  return core::UIHelper::HasForm(core::GameManager::UI(), form);
}

glm::vec2 GameScriptView::AimPoint() const {
  const auto* player = FindModule<data::PlayerDataModule>();
  auto* levels = FindModule<data::LevelDataModule>();
  // The stored aim point counts only while a level runs. Otherwise a 1280 x 720 screen gives (640,
  // 360).
  if (player == nullptr || levels == nullptr || !levels->IsLevelRunning()) {
    return ScreenSize() * 0.5f;
  }
  return {player->AimScreenPoint.x, player->AimScreenPoint.y};
}

glm::vec2 GameScriptView::ScreenSize() const {
  const engine::ui::WidgetTree& widgets = m_Host.Components().widgets;
  return {static_cast<float>(widgets.ScreenWidth()), static_cast<float>(widgets.ScreenHeight())};
}

}  // namespace sniper::app
