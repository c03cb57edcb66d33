/*
 * Forwards the daily modules' calls to the running components, and kill counts to the task module.
 * Components of the game manager are looked up on each call, while the ad services are a pointer
 * handed in through SetAdServices, so a report made before that is dropped, not queued. Queries
 * also answer when a component is missing: false for the two yes-or-no ones, the interface's
 * default for the screen width.
 */
#include "app/DailyOutside.h"

#include "app/AdServices.h"
#include "core/GameManager.h"
#include "procedures/MenuPhase.h"
#include "data/daily/TaskDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/WidgetTree.h"
#include "framework/procedure/ProcedureManager.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::app {

bool DailyOutside::IsMenuProcedureCurrent() const {
  const framework::ProcedureManager* procedures = core::GameManager::Procedure();
  return procedures != nullptr && procedures->IsCurrent<procedures::MenuPhase>();
}

bool DailyOutside::HasUnlockableGun() const {
  const guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  return showcase != nullptr && showcase->HasUnlockableGun();
}

float DailyOutside::GetScreenWidthPixels() const {
  const engine::ui::WidgetTree* widgets = core::GameManager::Widgets();
  return widgets != nullptr ? static_cast<float>(widgets->ScreenWidth()) : data::IDailyOutside::GetScreenWidthPixels();
}

void DailyOutside::RequestStoreReview() {
  if (m_Ads != nullptr) {
    m_Ads->AppServices().Review();
  }
}

void DailyOutside::ReportTaskCompleted(int taskKind) {
  if (m_Ads != nullptr) {
    m_Ads->Analytics().ReportTaskCompleted(taskKind);
  }
}

void DailyOutside::ReportSignInClaimed(int day, bool multiplied) {
  if (m_Ads != nullptr) {
    m_Ads->Analytics().ReportSignInClaimed(day, multiplied);
  }
}

void DailyOutside::ReportOnlineBoxClaimed(int boxId, int amount, bool byAd) {
  if (m_Ads != nullptr) {
    m_Ads->Analytics().ReportOnlineBoxClaimed(boxId, amount, byAd);
  }
}

void DailyOutside::ReportOnlineBoxAdClaimed(int rowId, int amount) {
  if (m_Ads != nullptr) {
    m_Ads->Analytics().ReportOnlineBoxAdClaimed(rowId, amount);
  }
}

void DailyOutside::ReportAirdropStarted() {
  if (m_Ads != nullptr) {
    m_Ads->Analytics().ReportAirdropStarted();
  }
}

// Steps are passed on one call at a time: 3 steps make three calls with the same name, and zero or
// a negative count makes none. Without the task module the steps are lost.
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
