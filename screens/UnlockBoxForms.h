#pragma once

#include <cstdint>
#include <memory>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/events/types/ItemKind.h"
#include "core/ids/LetterGrade.h"
#include "core/ids/UIFormId.h"
#include "screens/RewardForm.h"

namespace sniper::engine {
class Texture;
}
namespace sniper::data {
struct UnlockEntry;
}

namespace sniper::screens {

// The box a won level opens when it reaches the unlock level of a gun, part or hero: it holds
// exactly that item (opened with its id) and lets the player claim it as its unlock rule says
// (free, one rewarded video, or coins). A claim hands over to the item's unlock screen (which
// writes the unlock and, on close, gives the result screen its controls back); shutting fires
// LevelLeaveEventArgs (false, false) itself. A coin claim pays and unlocks in one step, so a
// failed payment leaves the item locked and a paid one never stays locked.
// Fields: m_ShutButtons (a list), m_AdClaimButton, m_AdClaimObject, m_FreeClaimButton,
// m_FreeClaimObject, m_CoinClaimButton, m_CoinClaimObject, m_CoinCountText, m_Picture (a
// RawImage), m_PictureHolder (it bobs, for guns and parts), m_NameText; the item's attributes:
// m_GunInfo (a GunInfoPanel, guns and parts) or m_StatBars (GunStatBars, heroes); a part's rank
// badge: m_RankBadgeImage, m_RankBadgeBg and m_RankBadges ("Grade sprite bgSize iconPos"
// records); sceneTag and rewardedVideoNode as every reward screen.
class UnlockBoxForm : public RewardForm {
 public:
  static constexpr float kBobHeight = 30.0f;
  static constexpr float kBobSeconds = 0.8f;
  static constexpr const char* kShortageSource = "unlock_box";

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnFreeClaimClicked();
  void OnAdClaimClicked();
  void OnCoinClaimClicked();
  void OnShutClicked();

  // One authored badge record of a part grade.
  struct RankBadge {
    core::LetterGrade level = core::LetterGrade::None;
    std::string icon;
    float bgSize = 0.0f;
    float iconPos = 0.0f;
  };
  // The first record of the rank; none: an empty badge of width 0.
  static RankBadge FindRankBadge(const std::vector<RankBadge>& badges, std::int32_t rank);

  std::int32_t GetItemId() const { return m_ItemId; }
  core::ItemKind GetKind() const { return m_Kind; }
  // The item's rule, or null when it has none (then no claim is offered).
  const data::UnlockEntry* GetRule() const;
  bool CanPay() const;

 protected:
  UnlockBoxForm(const char* fieldsType, std::string sceneTag, core::ItemKind kind, core::UIFormId unlockForm,
                bool bobs)
      : RewardForm(fieldsType, std::move(sceneTag)), m_Kind(kind), m_UnlockForm(unlockForm), m_Bobs(bobs) {}

 private:
  std::string ItemName() const;
  void LoadPicture();
  void UnloadPictures();
  // The unlock screen's arguments after [id, false] (a part's kind).
  void AddUnlockArgs(std::vector<std::any>& args) const;
  void ShowPicture(const std::shared_ptr<engine::Texture>& texture) const;
  void ShowDetails() const;
  void ShowHeroAttributes() const;
  void ShowRankBadge() const;
  void ReportCrate(bool byAd, bool granted) const;
  void RefreshClaimMode();
  void RefreshCoinColor();
  void GrantItem();
  void LeaveBox();
  void StartFloatTween();
  // The holder back at rest (null without one).
  engine::ui::Widget* StopFloatTween();

  core::ItemKind m_Kind;
  core::UIFormId m_UnlockForm;
  bool m_Bobs;
  std::int32_t m_ItemId = 0;
  std::vector<RankBadge> m_RankBadges;
};

// "UIGunBoxForm" 1020.
class WeaponCrateForm final : public UnlockBoxForm {
 public:
  static constexpr const char* kTypeName = "WeaponCrateForm";
  WeaponCrateForm()
      : UnlockBoxForm(kTypeName, "gun_unlock", core::ItemKind::Gun, core::UIFormId::UIWeaponUnlockForm, true) {}
  static void RegisterTypes();
};

// "UIPartCrateForm" 1026.
class PartCrateForm final : public UnlockBoxForm {
 public:
  static constexpr const char* kTypeName = "PartCrateForm";
  PartCrateForm()
      : UnlockBoxForm(kTypeName, "gun_unlock", core::ItemKind::Component, core::UIFormId::UIPartUnlockForm, true) {}
  static void RegisterTypes();
};

// "UIHeroBoxForm" 1021.
class HeroBoxForm final : public UnlockBoxForm {
 public:
  static constexpr const char* kTypeName = "HeroBoxForm";
  HeroBoxForm()
      : UnlockBoxForm(kTypeName, "hero_unlock", core::ItemKind::Hero, core::UIFormId::UICharacterUnlockForm, false) {}
  static void RegisterTypes();
};

}  // namespace sniper::screens
