#pragma once

#include <optional>

#include "core/ports/ITrialGunOffers.h"
#include "screens/RewardForm.h"

namespace sniper::core::ports {
class IMenuPhase;
}

namespace sniper::screens {

// The trial offer ("UITryUseForm" 1009) between the home menu's play and the level, opened with
// [the offered build, the menu phase] after the menu put the build's parts into its gun's
// preview. Shows the build in the showroom and in a gun info panel; either trial button takes it
// for the coming level after a rewarded video watched to the end. Leaving, taken or declined,
// picks the next offer and starts the level. No video ready: the "NoAds" toast and the screen
// stays, so the player can still decline and play.
class TrialOfferForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "TrialOfferForm";

  TrialOfferForm() : RewardForm(kTypeName, "trial_offer") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  // What the buttons do.
  void OnTrialClicked();
  void OnCloseClicked();

  const std::optional<core::ports::TrialGunOffer>& GetOffer() const { return m_Offer; }

  static void RegisterTypes();

 private:
  void OnTrialAdResult(bool watched);
  void AcceptTrial();
  void FinishAndStartLevel();
  std::string OfferKey() const;

  std::optional<core::ports::TrialGunOffer> m_Offer;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  bool m_Leaving = false;
};

}  // namespace sniper::screens
