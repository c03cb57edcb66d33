#pragma once

#include <cstdint>
#include <string_view>

#include "screens/RewardForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
struct UnlockEntry;
}

namespace sniper::screens {

// The weapon offer ("UIWeaponOfferForm" 1028) the home menu opens, with [gun id, the menu phase],
// for a gun whose unlock level is reached but which is not owned. Shows the gun in the showroom
// and in a gun info panel against the current gun, and offers it for a rewarded video or for its
// coin price, as the gun's unlock rule says. A paid or watched offer hands over to the weapon
// unlock screen, which writes the unlock (UnlockHandOff: written at once while the game has no
// such screen, and the hub told by the unlocked-gun event).
class WeaponOfferForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "WeaponOfferForm";
  static constexpr std::string_view kShortageSource = "weapon_offer";
  static constexpr std::string_view kUnlockSource = "weapon_offer";

  WeaponOfferForm() : RewardForm(kTypeName, "weapon_offer") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  // What the buttons do.
  void OnCloseClicked();
  void OnAdClicked();
  void OnCoinClicked();

  bool CanAfford() const;
  std::int32_t GetGunId() const { return m_GunId; }

  static void RegisterTypes();

 private:
  void ShowGun();
  void RefreshCost();
  void OnAdResult(bool watched);
  void GrantGun();

  std::int32_t m_GunId = 0;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  const data::UnlockEntry* m_Entry = nullptr;
  bool m_Granted = false;
};

}  // namespace sniper::screens
