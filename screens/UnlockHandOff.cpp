/*
 * Chooses between two ways to finish an unlock. If the item's screen file exists, that screen is
 * opened with the from-shop flag set, and the method returns without writing or firing, since the
 * screen does both. Otherwise the unlock is written here first and the event follows. When the
 * unlock data needed for that is missing, an error is logged and no event goes out.
 */
#include "screens/UnlockHandOff.h"

#include <any>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "framework/event/EventBus.h"
#include "framework/screens/ScreenManager.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::screens {
namespace {

template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// The event object comes from a pool. Firing passes it to the bus; without a bus it is released
// here, or it would not return to the pool.
void FireUnlocked(std::int32_t itemId, core::ItemKind kind) {
  auto* e = core::ItemUnlockedEventArgs::Create(itemId, kind, true);
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(nullptr, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

}  // namespace

// Looks up the form's catalog row and resolves its asset path to a file. A missing catalog, row or
// screen manager gives false. The error_code overload makes a failed file check give false too,
// instead of throwing.
bool UnlockHandOff::HasScreenFile(core::UIFormId form) {
  const core::ports::IUIFormCatalog* catalog = core::UIHelper::GetFormCatalog();
  const framework::ScreenManager* ui = core::GameManager::UI();
  const std::optional<core::ports::UIFormInfo> row = catalog != nullptr ? catalog->FindUIForm(form) : std::nullopt;
  std::error_code error;
  return ui != nullptr && row && std::filesystem::exists(ui->ResolveFile(row->assetPath), error);
}

void UnlockHandOff::UnlockGun(std::int32_t gunId, std::string_view source) {
  static_cast<void>(source);
  if (HasScreenFile(core::UIFormId::UIWeaponUnlockForm)) {
    // The true is the from-shop flag, so the screen fires the unlocked event on close. Firing here
    // as well would announce the gun twice.
    core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UIWeaponUnlockForm,
                                     {std::any(gunId), std::any(true)});
    return;
  }
  const auto* unlocks = Module<data::UnlockDataModule>();
  if (unlocks == nullptr) {
    core::GameLog::Error("UnlockHandOff: gun {} cannot be unlocked without the unlock data", gunId);
    return;
  }
  unlocks->SetGunUnlocked(gunId);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    // Runs after the unlock is written, so the new pick can take the gun's ownership into account.
    showcase->RepickTrialOffer();
  }
  FireUnlocked(gunId, core::ItemKind::Gun);
}

void UnlockHandOff::UnlockPart(std::int32_t partId, core::GunPartKind kind, std::string_view source) {
  if (HasScreenFile(core::UIFormId::UIPartUnlockForm)) {
    // The kind goes along as third argument because the screen needs it for the configuration
    // change on closing.
    core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UIPartUnlockForm,
                                     {std::any(partId), std::any(true), std::any(kind)});
    return;
  }
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->UnlockAndEquipPart(partId, source);
    showcase->FocusPart(partId);
  } else if (const auto* unlocks = Module<data::UnlockDataModule>()) {
    // The showroom's steps without a showroom: the part is unlocked and equipped on its gun.
    unlocks->SetPartUnlocked(partId);
    auto* gunData = Module<data::GunDataModule>();
    const data::GunPartModel* part = gunData != nullptr ? gunData->GetPartInfo(partId) : nullptr;
    // The emptiness check guards front(), which is undefined on an empty list. Only the first
    // listed gun gets the part: with guns 3 and 7 it is equipped on 3. A missing part or loadout
    // skips equipping, but the unlock stands and the event still fires.
    if (part != nullptr && !part->Row().ApplyToGunId().empty()) {
      if (data::GunLoadout* loadout = gunData->GetGunLoadout(part->Row().ApplyToGunId().front())) {
        loadout->GetPartState().EquipPart(part->Kind(), partId);
      }
    }
  } else {
    core::GameLog::Error("UnlockHandOff: part {} cannot be unlocked without the unlock data", partId);
    return;
  }
  FireUnlocked(partId, core::ItemKind::Component);
}

}  // namespace sniper::screens
