/*
 * Runs one shared open and close sequence for three item kinds and leaves the steps that differ to
 * three overrides. Opening reads the arguments into m_ItemId, m_FromShop and m_PartKind, then
 * calls PresentAndUnlock, shows the name and plays the sound; the overrides read those fields, so
 * they must be set first. The picture arrives later, through a callback from the showroom. Closing
 * calls BeforeHandOver, fires one event chosen by m_FromShop and then closes. Where no showroom
 * runs, the overrides write the unlock straight to the data modules.
 */
#include "screens/UnlockForms.h"

#include <any>
#include <vector>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/UISoundId.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/HeroInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {{"m_CloseButton", Path},    {"m_Picture", Path},
                                                     {"m_PictureObject", Path},  {"m_NameText", Path},
                                                     {"m_NameBackground", Path}, {"m_ItemCanvas", Path}};

// Null when the data component or the module is missing, so callers test the result before use.
template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

guns::GunShowcaseComponent* Showcase() { return core::GameManager::GunShowcase(); }

data::PlayerDataCenter* Store() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  return prefs != nullptr ? prefs->Store() : nullptr;
}

}  // namespace

void WeaponUnlockForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }
void UnlockNoticeForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }
void UnlockCharacterForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void ItemUnlockForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] { CloseAndHandOver(); });
}

void ItemUnlockForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // Reset before parsing, so a reopened screen does not keep the previous item's values when an
  // argument is absent.
  m_ItemId = 0;
  m_FromShop = false;
  m_PartKind = core::GunPartKind::Default;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The types must
  // match exactly: a flag passed as an int is ignored and m_FromShop stays false.
  const auto* args = std::any_cast<std::vector<std::any>>(&userData);
  const std::size_t count = args != nullptr ? args->size() : 0;
  const auto* id = count > 0 ? std::any_cast<std::int32_t>(&(*args)[0]) : nullptr;
  // Nothing is shown or written without an id. The close button still works afterwards: m_FromShop
  // is false, so it fires the level-leave event.
  if (id == nullptr) {
    core::GameLog::Error("{}: opened without an item id; nothing is unlocked", FieldsType());
    return;
  }
  m_ItemId = *id;
  if (const auto* fromShop = count > 1 ? std::any_cast<bool>(&(*args)[1]) : nullptr) {
    m_FromShop = *fromShop;
  }
  if (const auto* kind = count > 2 ? std::any_cast<core::GunPartKind>(&(*args)[2]) : nullptr) {
    m_PartKind = *kind;
  }
  PresentAndUnlock();
  ShowName(ItemName());
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::getreward);
}

void ItemUnlockForm::ShowName(const std::string& name) const {
  SetText(Field("m_NameText"), name);
  auto* text = Get<engine::ui::Text>(Field("m_NameText"));
  if (text == nullptr) {
    return;
  }
  // Measured after SetText, because the width depends on the new name. A name 180 wide gives a
  // text box of 180 and a background of 180 + 50 = 230.
  const float width = core::UIHelper::GetPreferredTextWidth(*text);
  text->GetWidget().Rect().SetWidth(width);
  if (engine::ui::Widget* background = W(Field("m_NameBackground"))) {
    background->Rect().SetWidth(width + kNamePadding);
  }
}

void ItemUnlockForm::ShowPicture(PictureLoad load, PictureTake take) {
  // The picture stands in front: the showroom's model is drawn behind every screen.
  auto* picture = Get<engine::ui::RawImage>(Field("m_Picture"));
  // Kept disabled until the texture is there, so an earlier item's picture cannot show in the
  // meantime. Without a showroom it stays disabled.
  if (picture != nullptr) {
    picture->SetEnabled(false);
  }
  guns::GunShowcaseComponent* showcase = Showcase();
  if (showcase == nullptr) {
    return;
  }
  // The callback takes a copy of the id, so it asks for the texture that was loaded even if
  // m_ItemId has changed since.
  const std::int32_t id = m_ItemId;
  (showcase->*load)(id, [this, id, take, alive = Opening()] {
    // The load can finish after this opening has ended, so alive() is checked before any field is
    // read, and the showroom is looked up again instead of keeping the earlier pointer.
    guns::GunShowcaseComponent* loaded = Showcase();
    auto* shown = alive() && loaded != nullptr ? Get<engine::ui::RawImage>(Field("m_Picture")) : nullptr;
    if (shown != nullptr) {
      const std::shared_ptr<engine::Texture> texture = (loaded->*take)(id);
      // A null texture leaves the image disabled with an empty texture name.
      shown->SetEnabled(texture != nullptr);
      shown->SetTexture(texture != nullptr ? texture->GetName() : std::string());
    }
  });
}

// The order matters: BeforeHandOver still needs the item id and the shop flag, the event carries
// the id, and Close comes last. Exactly one of the two events is fired per hand-over.
void ItemUnlockForm::CloseAndHandOver() {
  if (!IsAvailable()) {
    return;
  }
  BeforeHandOver();
  if (m_FromShop) {
    Fire(core::ItemUnlockedEventArgs::Create(m_ItemId, m_Kind, true));
  } else {
    Fire(core::LevelLeaveEventArgs::Create(false, false));
  }
  Close();
}

// ---- Gun ----

void WeaponUnlockForm::PresentAndUnlock() {
  // Written here as well as by the showroom, so the gun is owned even where no showroom runs.
  if (const auto* unlocks = Module<data::UnlockDataModule>()) {
    unlocks->SetGunUnlocked(m_ItemId);
  }
  // The showroom displays the gun and supplies its picture. Without it, the gun is made current
  // directly in the player's store and no picture is requested.
  if (guns::GunShowcaseComponent* showcase = Showcase()) {
    showcase->ShowUnlockedGun(m_ItemId);
    ShowPicture(&guns::GunShowcaseComponent::LoadGunShowTexture, &guns::GunShowcaseComponent::GetGunShowTexture);
  } else if (data::PlayerDataCenter* store = Store()) {
    store->SetCurrentGun(m_ItemId);
  }
}

std::string WeaponUnlockForm::ItemName() const {
  const auto* guns = Module<data::GunDataModule>();
  const data::GunLoadout* loadout = guns != nullptr ? guns->GetGunLoadout(m_ItemId) : nullptr;
  return loadout != nullptr ? loadout->GetGunName() : std::string();
}

void WeaponUnlockForm::BeforeHandOver() {
  guns::GunShowcaseComponent* showcase = Showcase();
  if (showcase == nullptr) {
    return;
  }
  // Back in the shop the new gun stays on display in the main menu. After a level the showroom is
  // hidden first and its unused assets are released after that.
  if (m_FromShop) {
    showcase->ShowMainMenuGun(m_ItemId);
  } else {
    showcase->HideShowcase();
    showcase->ReleaseUnusedAssets();
  }
}

// ---- Part ----

void UnlockNoticeForm::PresentAndUnlock() {
  // The source string tells the showroom which flow unlocked the part: "part_unlock_shop" from the
  // shop, "part_unlock_box" otherwise.
  const char* source = m_FromShop ? kShopSource : kResultSource;
  if (guns::GunShowcaseComponent* showcase = Showcase()) {
    // The part's resources are requested before it is equipped; the null callback means nothing
    // here waits for them.
    showcase->RequestPartResources(m_ItemId, nullptr);
    showcase->UnlockAndEquipPart(m_ItemId, source);
    ShowPicture(&guns::GunShowcaseComponent::LoadPartIconTexture, &guns::GunShowcaseComponent::GetPartIconTexture);
  } else if (const auto* unlocks = Module<data::UnlockDataModule>()) {
    unlocks->SetPartUnlocked(m_ItemId);
  }
}

std::string UnlockNoticeForm::ItemName() const {
  const auto* guns = Module<data::GunDataModule>();
  const data::GunPartModel* part = guns != nullptr ? guns->GetPartInfo(m_ItemId) : nullptr;
  return part != nullptr ? part->Name() : std::string();
}

void UnlockNoticeForm::BeforeHandOver() {
  guns::GunShowcaseComponent* showcase = Showcase();
  if (showcase == nullptr) {
    return;
  }
  showcase->FocusPart(m_ItemId);
  const auto* guns = Module<data::GunDataModule>();
  const data::GunTuningState* tuning = guns != nullptr ? guns->GetCurrentPartState() : nullptr;
  // Only the shop flow asks for the new configuration, on the gun whose tuning is current.
  // m_PartKind is the opener's third argument and stays Default when none was passed.
  if (m_FromShop && tuning != nullptr) {
    showcase->RequestGunConfigChange(tuning->GunId(), m_PartKind, m_ItemId, nullptr);
  }
}

// ---- Hero ----

void UnlockCharacterForm::PresentAndUnlock() {
  // With a showroom, UnlockHero does the writing and the method ends here. The lines below are the
  // substitute: they record the unlock and make the hero current, each only if its module is
  // available.
  if (guns::GunShowcaseComponent* showcase = Showcase()) {
    ShowPicture(&guns::GunShowcaseComponent::LoadHeroIconTexture, &guns::GunShowcaseComponent::GetHeroIconTexture);
    showcase->UnlockHero(m_ItemId);
    return;
  }
  if (const auto* unlocks = Module<data::UnlockDataModule>()) {
    unlocks->SetHeroUnlocked(m_ItemId);
  }
  if (data::PlayerDataCenter* store = Store()) {
    store->SetCurrentActor(m_ItemId);
  }
}

// An unknown hero or a missing module gives an empty name, which ShowName then displays as a
// zero-length text.
std::string UnlockCharacterForm::ItemName() const {
  const auto* players = Module<data::PlayerDataModule>();
  const data::HeroInfo* hero = players != nullptr ? players->GetHeroInfo(m_ItemId) : nullptr;
  return hero != nullptr ? hero->GetHeroNameText() : std::string();
}

void UnlockCharacterForm::BeforeHandOver() {
  // Drops the hero icons held by the showroom, in the shop and the result flow alike.
  if (guns::GunShowcaseComponent* showcase = Showcase()) {
    showcase->UnloadHeroIcons();
  }
}

}  // namespace sniper::screens
