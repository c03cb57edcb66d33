#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/events/types/ItemKind.h"
#include "core/ids/GunPartKind.h"
#include "screens/RewardForm.h"

namespace sniper::engine {
class Texture;
}
namespace sniper::guns {
class GunShowcaseComponent;
}

namespace sniper::screens {

// The screens that celebrate a newly unlocked gun, part or hero, and write the unlock as they open
// (through the showroom), so a claim or a payment that reached them never leaves the item locked,
// however the screen is closed. Opened with [item id, from-shop flag] (a part also with its kind).
// The close button hands over: from a shop it fires ItemUnlockedEventArgs (id, kind, true), in the
// level result flow LevelLeaveEventArgs (false, false), which gives the result screen its controls
// back. Fields: m_CloseButton, m_Picture (a RawImage, the item's picture) and m_PictureObject, m_NameText,
// m_NameBackground (it grows with the name), m_ItemCanvas.
class ItemUnlockForm : public RewardForm {
 public:
  static constexpr float kNamePadding = 50.0f;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;

  std::int32_t GetItemId() const { return m_ItemId; }
  bool IsFromShop() const { return m_FromShop; }
  core::ItemKind GetKind() const { return m_Kind; }
  // The close button's hand-over, then the screen closes.
  void CloseAndHandOver();

 protected:
  ItemUnlockForm(const char* fieldsType, core::ItemKind kind) : RewardForm(fieldsType, ""), m_Kind(kind) {}

  // Shows the item and writes its unlock.
  virtual void PresentAndUnlock() = 0;
  virtual std::string ItemName() const = 0;
  // The showroom steps of the close button before the hand-over event.
  virtual void BeforeHandOver() {}
  void ShowName(const std::string& name) const;
  using PictureLoad = void (guns::GunShowcaseComponent::*)(std::int32_t, std::function<void()>);
  using PictureTake = std::shared_ptr<engine::Texture> (guns::GunShowcaseComponent::*)(std::int32_t) const;
  // The item's picture from the showroom, once drawn.
  void ShowPicture(PictureLoad load, PictureTake take);

  std::int32_t m_ItemId = 0;
  bool m_FromShop = false;
  core::GunPartKind m_PartKind = core::GunPartKind::Default;

 private:
  core::ItemKind m_Kind;
};

// "UIWeaponUnlockForm" 1022: the gun is unlocked and made the current gun.
class WeaponUnlockForm final : public ItemUnlockForm {
 public:
  static constexpr const char* kTypeName = "WeaponUnlockForm";
  WeaponUnlockForm() : ItemUnlockForm(kTypeName, core::ItemKind::Gun) {}
  static void RegisterTypes();

 private:
  void PresentAndUnlock() override;
  std::string ItemName() const override;
  void BeforeHandOver() override;
};

// "UIPartUnlockForm" 1031: the part is unlocked and equipped on its gun.
class UnlockNoticeForm final : public ItemUnlockForm {
 public:
  static constexpr const char* kTypeName = "UnlockNoticeForm";
  static constexpr const char* kShopSource = "part_unlock_shop";
  static constexpr const char* kResultSource = "part_unlock_box";
  UnlockNoticeForm() : ItemUnlockForm(kTypeName, core::ItemKind::Component) {}
  static void RegisterTypes();

 private:
  void PresentAndUnlock() override;
  std::string ItemName() const override;
  void BeforeHandOver() override;
};

// "UICharacterUnlockForm" 1030: the hero is unlocked and made the current hero.
class UnlockCharacterForm final : public ItemUnlockForm {
 public:
  static constexpr const char* kTypeName = "UnlockCharacterForm";
  UnlockCharacterForm() : ItemUnlockForm(kTypeName, core::ItemKind::Hero) {}
  static void RegisterTypes();

 private:
  void PresentAndUnlock() override;
  std::string ItemName() const override;
  void BeforeHandOver() override;
};

}  // namespace sniper::screens
