#include "level/battle/BattleScreens.h"

#include "framework/screens/ScreenLogicRegistry.h"
#include "level/battle/BattleHudFields.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/ContinuePromptForm.h"
#include "level/battle/FireFormEventRelay.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudParticleEffect.h"
#include "level/battle/PauseMenuForm.h"
#include "level/battle/PointerEventRelay.h"
#include "level/battle/ScreenFields.h"
#include "level/battle/TargetTallyItem.h"

namespace sniper::level {

void RegisterBattleComponentTypes() {
  FireFormEventRelay::RegisterComponentType();
  PointerEventRelay::RegisterComponentType();
  TargetTallyItem::RegisterComponentType();
  HudAnimator::RegisterComponentType();
  HudParticleEffect::RegisterComponentType();
  BattleHudFields::RegisterComponentType();
  ScreenFields::RegisterComponentType(PauseMenuForm::kFieldsType, PauseMenuForm::kFields);
  ScreenFields::RegisterComponentType(ContinuePromptForm::kFieldsType, ContinuePromptForm::kFields);
}

void RegisterBattleScreens(framework::ScreenLogicRegistry& registry) {
  RegisterBattleComponentTypes();
  registry.Register<BattleHudForm>(kBattleHudLogicType);
  registry.Register<PauseMenuForm>(PauseMenuForm::kLogicType);
  registry.Register<ContinuePromptForm>(ContinuePromptForm::kLogicType);
}

}  // namespace sniper::level
