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
<<<<<<< HEAD
=======
#include "screens/TutorialForm.h"
>>>>>>> 6f29b6a (The first battle's guidance: the drag-and-shoot hint with its spotlight over the shoot button, opened once the first area is up, a tap on it fires and finishes the guidance for good; the built-in player follows it)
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
#include "screens/WeaponTuningForm.h"

namespace sniper::screens {

void RegisterRewardComponentTypes() {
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
}

void RegisterRewardScreens(framework::ScreenLogicRegistry& registry) {
  RegisterRewardComponentTypes();
  registry.Register<CoinBarForm>(kCoinBarLogicType);
  registry.Register<ToastTipForm>(kToastTipLogicType);
  registry.Register<LevelResultForm>(kLevelResultLogicType);
  registry.Register<DailySignInForm>(kDailySignInLogicType);
  registry.Register<RatePromptForm>(kRatePromptLogicType);
  registry.Register<AirdropRewardForm>(kAirdropRewardLogicType);
  registry.Register<TaskListForm>(kTaskListLogicType);
  registry.Register<BannerBackdropForm>(kBannerBackdropLogicType);
  registry.Register<WeaponTuningForm>(kWeaponTuningLogicType);
  registry.Register<TestFireForm>(kTestFireLogicType);
  registry.Register<CoinRewardForm>(kCoinRewardLogicType);
  registry.Register<OnlineBoxRewardForm>(kOnlineBoxRewardLogicType);
  registry.Register<CrateRewardForm>(kCrateRewardLogicType);
  registry.Register<HomeMenuForm>(kHomeMenuLogicType);
  registry.Register<TrialOfferForm>(kTrialOfferLogicType);
  registry.Register<WeaponOfferForm>(kWeaponOfferLogicType);
  registry.Register<WeaponUnlockForm>(WeaponUnlockForm::kTypeName);
  registry.Register<UnlockNoticeForm>(UnlockNoticeForm::kTypeName);
  registry.Register<UnlockCharacterForm>(UnlockCharacterForm::kTypeName);
  registry.Register<UnlockLevelTipForm>(UnlockLevelTipForm::kTypeName);
  registry.Register<WeaponCrateForm>(WeaponCrateForm::kTypeName);
  registry.Register<PartCrateForm>(PartCrateForm::kTypeName);
  registry.Register<HeroBoxForm>(HeroBoxForm::kTypeName);
  registry.Register<WeaponStoreForm>(WeaponStoreForm::kTypeName);
  registry.Register<OptionsForm>(OptionsForm::kTypeName);
<<<<<<< HEAD
=======
  registry.Register<TutorialForm>(TutorialForm::kTypeName);
>>>>>>> 6f29b6a (The first battle's guidance: the drag-and-shoot hint with its spotlight over the shoot button, opened once the first area is up, a tap on it fires and finishes the guidance for good; the built-in player follows it)
}

}  // namespace sniper::screens
