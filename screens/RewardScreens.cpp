/*
 * Connects the screen files to the C++ classes behind them, in two registrations.
 * RegisterRewardComponentTypes makes the component types known, and RegisterRewardScreens runs
 * that first and then fills the registry that ties a logic type's name to its class. A new screen
 * with component types of its own needs a line in both functions; without the one in the second,
 * the registry gets no entry for its name from here.
 */
#include "screens/RewardScreens.h"

#include "framework/screens/ScreenLogicRegistry.h"
#include "level/battle/BattleScreens.h"
#include "screens/AirdropRewardForm.h"
#include "screens/BannerBackdropForm.h"
#include "screens/CoinBarForm.h"
#include "screens/CoinRewardForm.h"
#include "screens/CrateRewardForm.h"
#include "screens/DailySignInForm.h"
#include "screens/HomeMenuForm.h"
#include "screens/GunInfoPanel.h"
#include "screens/OptionsForm.h"
#include "screens/TutorialForm.h"
#include "screens/DebugCheatForm.h"
#include "screens/LevelResultForm.h"
#include "screens/OnlineBoxRewardForm.h"
#include "screens/RatePromptForm.h"
#include "screens/ShopPanelBase.h"
#include "screens/TaskListForm.h"
#include "screens/TestFireForm.h"
#include "screens/UnlockBoxForms.h"
#include "screens/UnlockForms.h"
#include "screens/UnlockLevelTipForm.h"
#include "screens/WeaponStoreForm.h"
#include "screens/ToastTipForm.h"
#include "screens/TrialOfferForm.h"
#include "screens/WeaponOfferForm.h"
#include "screens/GunPurchaseForm.h"
#include "screens/WeaponTuningForm.h"

namespace sniper::screens {

// Needs no registry, so it can also be called alone where only the component types are wanted.
// ShopPanelBase and GunInfoPanel appear in this list but have no logic entry below: they are
// registered as components only.
void RegisterRewardComponentTypes() {
  // The battle component types come along with this call, so a caller of this function needs no
  // separate one for them.
  level::RegisterBattleComponentTypes();
  CoinBarForm::RegisterTypes();
  ToastTipForm::RegisterTypes();
  LevelResultForm::RegisterTypes();
  DailySignInForm::RegisterTypes();
  RatePromptForm::RegisterTypes();
  AirdropRewardForm::RegisterTypes();
  TaskListForm::RegisterTypes();
  WeaponTuningForm::RegisterTypes();
  TestFireForm::RegisterTypes();
  CoinRewardForm::RegisterTypes();
  OnlineBoxRewardForm::RegisterTypes();
  CrateRewardForm::RegisterTypes();
  HomeMenuForm::RegisterTypes();
  OptionsForm::RegisterTypes();
  TutorialForm::RegisterTypes();
  DebugCheatForm::RegisterTypes();
  ShopPanelBase::RegisterTypes();
  GunInfoPanel::RegisterTypes();
  TrialOfferForm::RegisterTypes();
  WeaponOfferForm::RegisterTypes();
  WeaponUnlockForm::RegisterTypes();
  UnlockNoticeForm::RegisterTypes();
  UnlockCharacterForm::RegisterTypes();
  UnlockLevelTipForm::RegisterTypes();
  WeaponCrateForm::RegisterTypes();
  PartCrateForm::RegisterTypes();
  HeroBoxForm::RegisterTypes();
  WeaponStoreForm::RegisterTypes();
  GunPurchaseForm::RegisterTypes();
}

void RegisterRewardScreens(framework::ScreenLogicRegistry& registry) {
  RegisterRewardComponentTypes();
  // The names of this first group are the constants of RewardScreens.h and must match the logic
  // type in the screen file letter for letter: "CoinBarForm" there selects the class CoinBarForm
  // here.
  registry.Register<CoinBarForm>(kCoinBarLogicType);
  registry.Register<ToastTipForm>(kToastTipLogicType);
  registry.Register<LevelResultForm>(kLevelResultLogicType);
  registry.Register<DailySignInForm>(kDailySignInLogicType);
  registry.Register<RatePromptForm>(kRatePromptLogicType);
  registry.Register<AirdropRewardForm>(kAirdropRewardLogicType);
  registry.Register<TaskListForm>(kTaskListLogicType);
  // This class has a logic entry only; the list of component types above has no line for it.
  registry.Register<BannerBackdropForm>(kBannerBackdropLogicType);
  registry.Register<WeaponTuningForm>(kWeaponTuningLogicType);
  registry.Register<TestFireForm>(kTestFireLogicType);
  registry.Register<CoinRewardForm>(kCoinRewardLogicType);
  registry.Register<OnlineBoxRewardForm>(kOnlineBoxRewardLogicType);
  registry.Register<CrateRewardForm>(kCrateRewardLogicType);
  registry.Register<HomeMenuForm>(kHomeMenuLogicType);
  registry.Register<TrialOfferForm>(kTrialOfferLogicType);
  registry.Register<WeaponOfferForm>(kWeaponOfferLogicType);
  // From here on the name is the class's own kTypeName, so a rename is made in the class and the
  // screen files that use it, not in the constants of RewardScreens.h.
  registry.Register<GunPurchaseForm>(GunPurchaseForm::kTypeName);
  registry.Register<WeaponUnlockForm>(WeaponUnlockForm::kTypeName);
  registry.Register<UnlockNoticeForm>(UnlockNoticeForm::kTypeName);
  registry.Register<UnlockCharacterForm>(UnlockCharacterForm::kTypeName);
  registry.Register<UnlockLevelTipForm>(UnlockLevelTipForm::kTypeName);
  registry.Register<WeaponCrateForm>(WeaponCrateForm::kTypeName);
  registry.Register<PartCrateForm>(PartCrateForm::kTypeName);
  registry.Register<HeroBoxForm>(HeroBoxForm::kTypeName);
  registry.Register<WeaponStoreForm>(WeaponStoreForm::kTypeName);
  registry.Register<OptionsForm>(OptionsForm::kTypeName);
  registry.Register<TutorialForm>(TutorialForm::kTypeName);
  registry.Register<DebugCheatForm>(DebugCheatForm::kTypeName);
}

}  // namespace sniper::screens
