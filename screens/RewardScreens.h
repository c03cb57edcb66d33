#pragma once

namespace sniper::framework {
class ScreenLogicRegistry;
}

namespace sniper::screens {

// The logic types the reward screens' files name.
inline constexpr const char* kCoinBarLogicType = "CoinBarForm";
inline constexpr const char* kToastTipLogicType = "ToastTipForm";
inline constexpr const char* kLevelResultLogicType = "LevelResultForm";
inline constexpr const char* kDailySignInLogicType = "DailySignInForm";
inline constexpr const char* kRatePromptLogicType = "RatePromptForm";
inline constexpr const char* kAirdropRewardLogicType = "AirdropRewardForm";
inline constexpr const char* kTaskListLogicType = "TaskListForm";
inline constexpr const char* kBannerBackdropLogicType = "BannerBackdropForm";
inline constexpr const char* kWeaponTuningLogicType = "WeaponTuningForm";
inline constexpr const char* kTestFireLogicType = "TestFireForm";
inline constexpr const char* kCoinRewardLogicType = "CoinRewardForm";
inline constexpr const char* kOnlineBoxRewardLogicType = "OnlineBoxRewardForm";
inline constexpr const char* kCrateRewardLogicType = "CrateRewardForm";
inline constexpr const char* kHomeMenuLogicType = "HomeMenuForm";
inline constexpr const char* kTrialOfferLogicType = "TrialOfferForm";
inline constexpr const char* kWeaponOfferLogicType = "WeaponOfferForm";

// Teaches the screen loader the reward screens' component types (their fields, the fly icons,
// the animators, the hub's gun cell, the gun info panel) and registers the coin bar, toast, level
// result, sign-in, task, rating, air-drop, free-coins, online box, box reward, banner backdrop,
// refit, test-fire, hub, trial offer and weapon offer logics. The composition root calls it once
// before any screen file loads; calling it again is harmless.
void RegisterRewardScreens(framework::ScreenLogicRegistry& registry);
void RegisterRewardComponentTypes();

}  // namespace sniper::screens
