#include "app/DailyOutside.h"

#include "core/GameManager.h"
#include "core/procedures/MenuPhase.h"
#include "data/daily/TaskDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/WidgetTree.h"
#include "framework/procedure/ProcedureManager.h"

namespace sniper::app {

bool DailyOutside::IsMenuProcedureCurrent() const {
  const framework::ProcedureManager* procedures = core::GameManager::Procedure();
  return procedures != nullptr && procedures->IsCurrent<procedures::MenuPhase>();
}

float DailyOutside::GetScreenWidthPixels() const {
  const engine::ui::WidgetTree* widgets = core::GameManager::Widgets();
  return widgets != nullptr ? static_cast<float>(widgets->ScreenWidth()) : data::IDailyOutside::GetScreenWidthPixels();
}

void KillTaskRecorder::AddTaskProgress(std::string_view taskName, int steps) {
  data::DataComponent* modules = core::GameManager::DataModules();
  data::TaskDataModule* tasks = modules != nullptr ? modules->TryGetData<data::TaskDataModule>() : nullptr;
  if (tasks == nullptr) {
    return;
  }
  for (int i = 0; i < steps; ++i) {
    tasks->AddTaskProgressByName(taskName);
  }
}

}  // namespace sniper::app
