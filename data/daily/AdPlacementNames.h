#pragma once

#include <array>
#include <string_view>

namespace sniper::data {

// The place that asks for an advertisement, passed with every request so that the reports can
// tell where a video or an interstitial was shown. Each text is distinct.
struct AdPlacementNames {
  static constexpr std::string_view AirdropReward = "airdrop_reward";
  static constexpr std::string_view FreeCoins = "free_coins";
  static constexpr std::string_view TrialGun = "trial_gun";
  static constexpr std::string_view TaskReward = "task_reward";
  static constexpr std::string_view SignInReward = "sign_in_reward";
  static constexpr std::string_view OnlineBox = "online_box";
  static constexpr std::string_view LevelReward = "level_reward";
  static constexpr std::string_view HeroUnlock = "hero_unlock";
  static constexpr std::string_view GunUnlock = "gun_unlock";
  static constexpr std::string_view GunButtonSecond = "gun_button_second";
  static constexpr std::string_view Revive = "revive";
  static constexpr std::string_view Interstitial = "interstitial";

  static constexpr std::array<std::string_view, 12> All{AirdropReward, FreeCoins,  TrialGun,  TaskReward,
                                                        SignInReward,  OnlineBox,  LevelReward, HeroUnlock,
                                                        GunUnlock,     GunButtonSecond, Revive, Interstitial};
};

}  // namespace sniper::data
