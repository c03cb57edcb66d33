/*
 * Names the screens and finds a screen id from its name, both by scanning one constant table that
 * is also exposed as a span. The scan compares stored values and never uses the id as an index,
 * which lets the numbering have gaps.
 */
#include "core/ids/UIFormId.h"

#include <array>

namespace sniper::core {

namespace {

// The ids 1003 and 1029 have no row, so positions drift from the numbers: UISettingForm is 1002 at
// index 2, UIBattleForm is 1004 at index 3, and UICharacterUnlockForm is 1030 at index 28.
constexpr std::array<EnumName<UIFormId>, 32> kNames{{
    {UIFormId::None, "None"},
    {UIFormId::UIHomeMenuForm, "UIHomeMenuForm"},
    {UIFormId::UISettingForm, "UISettingForm"},
    {UIFormId::UIBattleForm, "UIBattleForm"},
    {UIFormId::UIResultForm, "UIResultForm"},
    {UIFormId::UIGMForm, "UIGMForm"},
    {UIFormId::UIPauseForm, "UIPauseForm"},
    {UIFormId::UIContinueForm, "UIContinueForm"},
    {UIFormId::UITryUseForm, "UITryUseForm"},
    {UIFormId::UITopCoinForm, "UITopCoinForm"},
    {UIFormId::UIGunShopForm, "UIGunShopForm"},
    {UIFormId::UISignInForm, "UISignInForm"},
    {UIFormId::UITaskForm, "UITaskForm"},
    {UIFormId::UIOnlineBoxForm, "UIOnlineBoxForm"},
    {UIFormId::UIGetBoxRewardForm, "UIGetBoxRewardForm"},
    {UIFormId::UIGetCoinForm, "UIGetCoinForm"},
    {UIFormId::UICommentFrom, "UICommentFrom"},
    {UIFormId::UITipForm, "UITipForm"},
    {UIFormId::UIAirDropForm, "UIAirDropForm"},
    {UIFormId::UIGunBoxForm, "UIGunBoxForm"},
    {UIFormId::UIHeroBoxForm, "UIHeroBoxForm"},
    {UIFormId::UIWeaponUnlockForm, "UIWeaponUnlockForm"},
    {UIFormId::BannerBgForm, "BannerBgForm"},
    {UIFormId::UIGuidanceForm, "UIGuidanceForm"},
    {UIFormId::UIWeaponTuningForm, "UIWeaponTuningForm"},
    {UIFormId::UIPartCrateForm, "UIPartCrateForm"},
    {UIFormId::UITestFireForm, "UITestFireForm"},
    {UIFormId::UIWeaponOfferForm, "UIWeaponOfferForm"},
    {UIFormId::UICharacterUnlockForm, "UICharacterUnlockForm"},
    {UIFormId::UIPartUnlockForm, "UIPartUnlockForm"},
    {UIFormId::UIUnlockLevelTipForm, "UIUnlockLevelTipForm"},
    {UIFormId::UIPartPurchaseForm, "UIPartPurchaseForm"},
}};

}  // namespace

const char* ToString(UIFormId value) { return NameOf(std::span<const EnumName<UIFormId>>(kNames), value); }

// Names must match the rows letter for letter, including "UICommentFrom" and "BannerBgForm", which
// has no UI prefix.
bool FromName(std::string_view name, UIFormId& out) {
  return ValueOf(std::span<const EnumName<UIFormId>>(kNames), name, out);
}

std::span<const EnumName<UIFormId>> AllUIFormIds() { return kNames; }

}  // namespace sniper::core
