#include "app/BattleHudServices.h"

#include "core/GameManager.h"
#include "data/daily/GuidanceDataModule.h"
#include "data/modules/DataComponent.h"
#include "framework/base/BaseComponent.h"
#include "screens/CoinFlyDispatcher.h"

namespace sniper::app {
namespace {

data::GuidanceDataModule* Guidance() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::GuidanceDataModule>() : nullptr;
}

}  // namespace

bool BattleHudServices::IsOpenGM() const {
  const framework::BaseComponent* base = core::GameManager::Base();
  return base != nullptr && base->IsOpenGM();
}

bool BattleHudServices::IsGuidanceFinished() const {
  const data::GuidanceDataModule* guidance = Guidance();
  return guidance == nullptr || guidance->IsGuidanceFinished();
}

void BattleHudServices::SetGuidanceStage(int stage) {
  if (data::GuidanceDataModule* guidance = Guidance()) {
    guidance->SetGuidanceStage(static_cast<data::TutorialStep>(stage));
  }
}

void BattleHudServices::ShowPendingGuidance() {
  if (data::GuidanceDataModule* guidance = Guidance()) {
    guidance->ShowPendingGuidance();
  }
}

void BattleHudServices::FlyCoinsFromWorld(double amount, int iconCount, const glm::vec3& position,
                                          float spread) {
  screens::CoinFlyDispatcher().FlyFromWorld(amount, iconCount, position, spread);
}

}  // namespace sniper::app
