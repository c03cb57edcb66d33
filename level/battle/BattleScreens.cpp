/*
 * Makes the battle, pause and continue screens known to the screen loader in two steps. The first
 * registers component types and the forms' field lists; the second, which needs a registry, ties
 * each form class to its logic type string. The second runs the first itself, so a caller needs
 * only one of them.
 */
#include "level/battle/BattleScreens.h"

#include "core/screens/CoreComponentTypes.h"
#include "framework/screens/ScreenLogicRegistry.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/ContinuePromptForm.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudParticleEffect.h"
#include "level/battle/PauseMenuForm.h"
#include "level/battle/PointerEventRelay.h"
#include "level/battle/TargetTallyItem.h"

namespace sniper::level {

void RegisterBattleComponentTypes() {
  // The screen settings ("ScreenForm") the screen files name.
  core::RegisterCoreComponentTypes();
  FireFormEventRelay::RegisterComponentType();
  PointerEventRelay::RegisterComponentType();
  TargetTallyItem::RegisterComponentType();
  HudAnimator::RegisterComponentType();
  HudParticleEffect::RegisterComponentType();
  // Only the forms' field lists are registered here; their logic needs the registry below.
  BattleHudForm::RegisterFields();
  PauseMenuForm::RegisterFields();
  ContinuePromptForm::RegisterFields();
}

void RegisterBattleScreens(framework::ScreenLogicRegistry& registry) {
  RegisterBattleComponentTypes();
  registry.Register<BattleHudForm>(kBattleHudLogicType);
  registry.Register<PauseMenuForm>(PauseMenuForm::kLogicType);
  registry.Register<ContinuePromptForm>(ContinuePromptForm::kLogicType);
}

}  // namespace sniper::level
