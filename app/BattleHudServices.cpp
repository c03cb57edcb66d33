/*
 * Answers the battle screen by passing its calls to the modules the game manager holds at that
 * moment. No module pointer is kept, so the lookup is repeated on every call and may come back
 * null: queries then give a fixed answer and guidance requests are dropped. The trial gun's answer
 * is put together here from two modules.
 */
#include "app/BattleHudServices.h"

#include "core/GameManager.h"
#include "data/daily/GuidanceDataModule.h"
#include "core/ids/GunAttribute.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/TryGunData.h"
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

// Without a guidance module the tutorial counts as finished, while the debug switch above is off
// when its component is missing.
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
    // The battle asks once its first area is up: the player has entered the first battle, and
    // what is left to show is how to drag and shoot. Without this step nothing ever showed.
    if (guidance->GetStage() == data::TutorialStep::FirstEnterBattle) {
      // Must come before the show call below, which then runs with the stage already at DragShoot;
      // any other stage is left as it is.
      guidance->SetGuidanceStage(data::TutorialStep::DragShoot);
    }
    guidance->ShowPendingGuidance();
  }
}

std::optional<level::IBattleHudServices::TrialGun> BattleHudServices::GetCurrentTrialGun() const {
  data::DataComponent* modules = core::GameManager::DataModules();
  const auto* trials = modules != nullptr ? modules->TryGetData<data::TryGunData>() : nullptr;
  const auto* guns = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
  const data::TryGunData::ConfigPtr trial = trials != nullptr ? trials->GetCurrentTrial() : nullptr;
  // The null checks must stay ahead of the loadout test, which reads both pointers, and that test
  // guards the dereference below.
  if (trial == nullptr || guns == nullptr || !guns->HasGunLoadout(trial->GunId)) {
    return std::nullopt;
  }
  const data::GunLoadout& gun = *guns->GetGunLoadout(trial->GunId);
  float lens = gun.GetGunRow().LensFov();
  // Part values add to the gun's own: 40 with parts of 5 and -2 gives 43. A part id that is not
  // found adds nothing.
  for (const std::int32_t partId : trial->PartIds) {
    if (const data::GunPartModel* part = guns->FindPartInfo(partId)) {
      lens += part->GetAttributeValue(core::GunAttribute::SniperLens);
    }
  }
  return TrialGun{trial->GunId, gun.GetGunName(), lens};
}

void BattleHudServices::FlyCoinsFromWorld(double amount, int iconCount, const glm::vec3& position,
                                          float spread) {
  screens::CoinFlyDispatcher().FlyFromWorld(amount, iconCount, position, spread);
}

}  // namespace sniper::app
