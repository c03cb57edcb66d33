#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The screens; the screen table's row id is the same number.
enum class UIFormId : std::int32_t {
  None = 0,
  UIHomeMenuForm = 1001,
  UISettingForm = 1002,
  UIBattleForm = 1004,
  UIResultForm = 1005,
  UIGMForm = 1006,
  UIPauseForm = 1007,
  UIContinueForm = 1008,
  UITryUseForm = 1009,
  UITopCoinForm = 1010,
  UIGunShopForm = 1011,
  UISignInForm = 1012,
  UITaskForm = 1013,
  UIOnlineBoxForm = 1014,
  UIGetBoxRewardForm = 1015,
  UIGetCoinForm = 1016,
  UICommentFrom = 1017,
  UITipForm = 1018,
  UIAirDropForm = 1019,
  UIGunBoxForm = 1020,
  UIHeroBoxForm = 1021,
  UIWeaponUnlockForm = 1022,
  BannerBgForm = 1023,
  UIGuidanceForm = 1024,
  UIWeaponTuningForm = 1025,
  UIPartCrateForm = 1026,
  UITestFireForm = 1027,
  UIWeaponOfferForm = 1028,
  UICharacterUnlockForm = 1030,
  UIPartUnlockForm = 1031,
  UIUnlockLevelTipForm = 1032,
  UIPartPurchaseForm = 1033,
};

const char* ToString(UIFormId value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, UIFormId& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<UIFormId>> AllUIFormIds();

}  // namespace sniper::core
