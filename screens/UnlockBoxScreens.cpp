/*
 * Maps the kind of the reached item to its box form and opens that form with the bare item id as
 * its user data.
 */
#include "screens/UnlockBoxScreens.h"

#include <any>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/screens/UIHelper.h"

namespace sniper::screens {

bool UnlockBoxScreens::OpenUnlockBox(core::ItemKind kind, std::int32_t targetId) {
  core::UIFormId form = core::UIFormId::None;
  switch (kind) {
    case core::ItemKind::Gun:
      form = core::UIFormId::UIGunBoxForm;
      break;
    case core::ItemKind::Hero:
      form = core::UIFormId::UIHeroBoxForm;
      break;
    case core::ItemKind::Component:
      form = core::UIFormId::UIPartCrateForm;
      break;
    // Other kinds have no box here, so nothing opens and the caller gets false.
    default:
      return false;
  }
  return core::UIHelper::OpenForm(core::GameManager::UI(), form, std::any(targetId)).has_value();
}

}  // namespace sniper::screens
