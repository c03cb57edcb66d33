/*
 * Runs the screens that offer a locked gun, hero or part and hand it over for free, for a watched
 * video or for coins. m_Kind selects the branch in the shared code, and m_ItemId, read on open,
 * selects the item; names, prices and details are looked up in the data modules when needed. The
 * three claim handlers end in GrantItem, which passes the item to the unlock screen or writes the
 * unlock itself. The shut buttons end in LeaveBox, which fires the level leave event without
 * granting. Pictures arrive through a callback that first checks that its opening is still
 * current.
 */
#include "screens/UnlockBoxForms.h"

#include <algorithm>
#include <sstream>

#include <glm/vec4.hpp>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/ids/UISoundId.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "core/widgets/WidgetTweens.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/HeroAttributeEntry.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/HeroInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/tables/ComponentRow.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/tween/TweenHandle.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/GunInfoPanel.h"
#include "screens/GunStatBar.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// One field table serves the three box types; each registers it under its own type name, and a box
// uses the fields its kind needs.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_ShutButtons", PathList},    {"m_AdClaimButton", Path},   {"m_AdClaimObject", Path},
    {"m_FreeClaimButton", Path},    {"m_FreeClaimObject", Path}, {"m_CoinClaimButton", Path},
    {"m_CoinClaimObject", Path},    {"m_CoinCountText", Path},   {"m_Picture", Path},
    {"m_PictureHolder", Path},      {"m_NameText", Path},        {"m_GunInfo", Path},
    {"m_StatBars", PathList},       {"m_RankBadgeImage", Path},  {"m_RankBadgeBg", Path},
    {"m_RankBadges", TextList},     {"sceneTag", Text},          {"rewardedVideoNode", Text}};

constexpr glm::vec4 kPayableColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kShortColor{1.0f, 0.25f, 0.2f, 1.0f};

template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Without a store the balance counts as 0, so a price above 0 is out of reach and a price of 0
// still passes.
double Coins() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  const data::PlayerDataCenter* store = prefs != nullptr ? prefs->Store() : nullptr;
  return store != nullptr ? store->GetCoinsOrZero() : 0.0;
}

guns::GunShowcaseComponent* Showcase() { return core::GameManager::GunShowcase(); }

// "Grade sprite bgSize iconPos"; a record that does not read so logs and is skipped.
std::vector<UnlockBoxForm::RankBadge> ReadRankBadges(const std::vector<std::string>& lines, std::string_view form) {
  std::vector<UnlockBoxForm::RankBadge> badges;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string grade;
    UnlockBoxForm::RankBadge badge;
    // Words are split at white space, so a sprite name cannot contain a space. A line of three
    // words fails at iconPos, and the grade name is looked up only after four words have been
    // read; words after the fourth are ignored.
    if (!(words >> grade >> badge.icon >> badge.bgSize >> badge.iconPos) || !core::FromName(grade, badge.level)) {
      core::GameLog::Error("{}: m_RankBadges record \"{}\" is not \"grade sprite width x\"; it is skipped", form, line);
      continue;
    }
    badges.push_back(std::move(badge));
  }
  return badges;
}

// The analytics kind of each box.
int CrateKind(core::ItemKind kind) {
  switch (kind) {
    case core::ItemKind::Hero:
      return 1;
    case core::ItemKind::Gun:
      return 2;
    // Parts land here, as does any kind without a case of its own.
    default:
      return 3;
  }
}

}  // namespace

void WeaponCrateForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }
void PartCrateForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }
void HeroBoxForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void UnlockBoxForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  for (const Handle shut : FieldList("m_ShutButtons")) {
    Bind(shut, [this] { OnShutClicked(); }, core::UISoundId::ui_viewClose);
  }
  Bind(Field("m_AdClaimButton"), [this] { OnAdClaimClicked(); });
  Bind(Field("m_FreeClaimButton"), [this] { OnFreeClaimClicked(); });
  Bind(Field("m_CoinClaimButton"), [this] { OnCoinClaimClicked(); });
  m_RankBadges = ReadRankBadges(Fields().List("m_RankBadges"), FieldsType());
}

void UnlockBoxForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  const auto* id = std::any_cast<std::int32_t>(&userData);
  // The cast matches std::int32_t exactly, so an id boxed as another integer type counts as
  // missing. The screen then opens with id 0 after the error, and the lookups decide what it can
  // show.
  m_ItemId = id != nullptr ? *id : 0;
  if (id == nullptr) {
    core::GameLog::Error("{}: opened without an item id", FieldsType());
  }
  // A change of the balance while the box is open recolors the price, so it can turn from short to
  // payable without reopening.
  ListenWhileOpen(core::CoinsRefreshEventArgs::EventId(), [this] { RefreshCoinColor(); });
  SetText(Field("m_NameText"), ItemName());
  RefreshClaimMode();
  ShowDetails();
  LoadPicture();
  if (m_Bobs) {
    StartFloatTween();
  }
  if (m_Kind == core::ItemKind::Component) {
    ShowRankBadge();
  }
}

void UnlockBoxForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  if (m_Bobs) {
    StopFloatTween();
  }
}

// Fetched anew at each call; null when the module or the entry is missing, which the callers treat
// as nothing to claim.
const data::UnlockEntry* UnlockBoxForm::GetRule() const {
  const auto* unlocks = Module<data::UnlockDataModule>();
  return unlocks != nullptr ? unlocks->GetUnlockEntry(m_Kind, m_ItemId) : nullptr;
}

// With a price of 500, a balance of 500 is enough and 499 is not. A missing entry cannot be paid.
bool UnlockBoxForm::CanPay() const {
  const data::UnlockEntry* rule = GetRule();
  return rule != nullptr && Coins() >= static_cast<double>(rule->CostCount);
}

void UnlockBoxForm::RefreshClaimMode() {
  const data::UnlockEntry* rule = GetRule();
  // None is both the fallback here and the cost type of a free item. The rule check in the
  // SetActive calls keeps a missing entry from being offered for free.
  const data::UnlockCostType cost = rule != nullptr ? rule->CostType : data::UnlockCostType::None;
  SetActive(Field("m_AdClaimObject"), rule != nullptr && cost == data::UnlockCostType::ShowAds);
  SetActive(Field("m_FreeClaimObject"), rule != nullptr && cost == data::UnlockCostType::None);
  SetActive(Field("m_CoinClaimObject"), rule != nullptr && cost == data::UnlockCostType::CostCoin);
  SetText(Field("m_CoinCountText"),
          core::GameUtility::FormatLargeNumber(rule != nullptr ? static_cast<float>(rule->CostCount) : 0.0f));
  RefreshCoinColor();
}

void UnlockBoxForm::RefreshCoinColor() {
  if (auto* text = Get<engine::ui::Text>(Field("m_CoinCountText"))) {
    text->SetColor(CanPay() ? kPayableColor : kShortColor);
  }
}

void UnlockBoxForm::OnFreeClaimClicked() {
  const data::UnlockEntry* rule = GetRule();
  // The cost type is tested again on the click, so this path cannot give away an item that has a
  // price.
  if (rule != nullptr && rule->CostType == data::UnlockCostType::None) {
    GrantItem();
  }
}

void UnlockBoxForm::OnAdClaimClicked() {
  WatchVideo([this](bool watched) {
    // A video that was not watched is reported as well, but grants nothing and leaves the box open
    // for another try.
    ReportVideo(watched);
    if (watched) {
      ReportCrate(true, true);
      GrantItem();
    }
  });
}

void UnlockBoxForm::OnCoinClaimClicked() {
  const auto* unlocks = Module<data::UnlockDataModule>();
  const data::UnlockEntry* rule = GetRule();
  if (unlocks == nullptr || rule == nullptr || rule->CostType != data::UnlockCostType::CostCoin) {
    return;
  }
  // Short of coins, the player is sent to the coin screen and the box stays open, so the claim can
  // be repeated afterwards.
  if (!CanPay()) {
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm);
    RewardScreenServices::Analytics().ReportCoinShortage(kShortageSource);
    return;
  }
  if (unlocks->TryBuyUnlock(m_Kind, m_ItemId)) {
    GrantItem();
  }
}

void UnlockBoxForm::GrantItem() {
  // Stops a late video result or a repeated click from granting once the form is no longer
  // available.
  if (!IsAvailable()) {
    return;
  }
  if (m_Kind == core::ItemKind::Component) {
    ReportCrate(true, true);
  }
  // The arguments are positional: item id, a flag, and for parts the part kind from AddUnlockArgs.
  std::vector<std::any> args{std::any(m_ItemId), std::any(false)};
  AddUnlockArgs(args);
  // args is moved away here and must not be read below. An empty result means that no form was
  // opened.
  const bool opened = core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), m_UnlockForm, std::move(args)).has_value();
  if (!opened) {
    // No unlock screen to write it and hand back: written here, and the result screen is told.
    if (const auto* unlocks = Module<data::UnlockDataModule>()) {
      switch (m_Kind) {
        case core::ItemKind::Gun:
          unlocks->SetGunUnlocked(m_ItemId);
          break;
        case core::ItemKind::Hero:
          unlocks->SetHeroUnlocked(m_ItemId);
          break;
        default:
          unlocks->SetPartUnlocked(m_ItemId);
          break;
      }
    }
    Fire(core::LevelLeaveEventArgs::Create(false, false));
  }
  Close();
}

void UnlockBoxForm::OnShutClicked() {
  // LeaveBox makes the same check, so a tap on a form that is no longer available neither reports
  // nor leaves a second time.
  if (IsAvailable()) {
    ReportCrate(false, false);
  }
  LeaveBox();
}

void UnlockBoxForm::ReportCrate(bool byAd, bool granted) const {
  RewardScreenServices::Analytics().ReportCrateOpened(CrateKind(m_Kind), m_ItemId, byAd, granted);
}

void UnlockBoxForm::LeaveBox() {
  if (!IsAvailable()) {
    return;
  }
  Fire(core::LevelLeaveEventArgs::Create(false, false));
  Close();
  UnloadPictures();
}

void UnlockBoxForm::ShowPicture(const std::shared_ptr<engine::Texture>& texture) const {
  if (auto* picture = Get<engine::ui::RawImage>(Field("m_Picture"))) {
    // A null texture switches the image off and clears its name; LoadPicture relies on that to
    // blank the picture of an earlier item.
    picture->SetEnabled(texture != nullptr);
    picture->SetTexture(texture != nullptr ? texture->GetName() : std::string());
  }
}

void UnlockBoxForm::StartFloatTween() {
  // Stopping first returns the holder to y = 0 and removes an older bob, so two cannot stack. The
  // new one swings between 0 and kBobHeight until StopFloatTween kills it.
  if (engine::ui::Widget* holder = StopFloatTween()) {
    core::widget_tweens::MoveAnchoredY(*holder, kBobHeight, kBobSeconds).SetLoops(-1, framework::LoopType::Yoyo);
  }
}

engine::ui::Widget* UnlockBoxForm::StopFloatTween() {
  engine::ui::Widget* holder = W(Field("m_PictureHolder"));
  if (holder == nullptr) {
    return nullptr;
  }
  // Killed before the reset, since a running tween would overwrite the position again. x keeps its
  // value.
  core::widget_tweens::KillTransformTweens(*holder);
  glm::vec2 position = holder->Rect().GetAnchoredPosition();
  position.y = 0.0f;
  holder->Rect().SetAnchoredPosition(position);
  return holder;
}

// ---- What differs between the boxes: the item's name, details and picture ----

void UnlockBoxForm::ShowDetails() const {
  if (m_Kind == core::ItemKind::Hero) {
    ShowHeroAttributes();
    return;
  }
  engine::ui::Widget* panelWidget = FieldWidget("m_GunInfo");
  auto* guns = Module<data::GunDataModule>();
  if (panelWidget == nullptr || guns == nullptr) {
    return;
  }
  const GunInfoPanel panel(*panelWidget);
  // Emptied first, so an item whose data is not found leaves a blank panel and not the previous
  // item's values.
  panel.ClearAttributes();
  if (m_Kind == core::ItemKind::Gun) {
    if (data::GunLoadout* loadout = guns->GetGunLoadout(m_ItemId)) {
      // The gun as it would come: its equipped parts, not a preview left by another screen.
      loadout->GetPartState().ResetPreview();
      panel.ShowGunConfig(*guns, m_ItemId, 0.0f);
    }
  } else if (const data::GunPartModel* part = guns->GetPartInfo(m_ItemId)) {
    panel.ShowPartAttributes(*guns, *part, 0.0f);
  }
}

void UnlockBoxForm::ShowHeroAttributes() const {
  const auto* players = Module<data::PlayerDataModule>();
  const data::HeroInfo* hero = players != nullptr ? players->GetHeroInfo(m_ItemId) : nullptr;
  const data::HeroInfo* current = players != nullptr ? players->GetCurrentHeroInfo() : nullptr;
  const guns::GunShowcaseComponent* showcase = Showcase();
  if (hero == nullptr || current == nullptr || showcase == nullptr) {
    return;
  }
  // May be shorter than the bar list; a stat beyond its end is compared against a maximum of 0.
  const std::vector<float>& highest = showcase->GetHeroStatMax();
  const std::vector<std::unique_ptr<data::HeroAttributeEntry>> entries = hero->BuildAttributeEntries();
  const std::vector<float> values = hero->GetAttributeValues();
  const std::vector<float> currentValues = current->GetAttributeValues();
  const std::vector<Handle>& bars = FieldList("m_StatBars");
  // Bars, entries and values are matched by index. With five bars and four entries, the fifth bar
  // is skipped and stays as it was.
  for (std::size_t i = 0; i < bars.size(); ++i) {
    engine::ui::Widget* barWidget = W(bars[i]);
    if (barWidget == nullptr || i >= entries.size() || i >= values.size() || i >= currentValues.size()) {
      continue;
    }
    // Shares of the highest value over every hero; the box's hero is the new value.
    GunStatBar::Stat stat = GunInfoPanel::CompareValues(i < highest.size() ? highest[i] : 0.0f, 0.0f, values[i],
                                                        currentValues[i], true);
    stat.title = entries[i]->GetTitle();
    stat.valueText = entries[i]->GetValueText();
    GunStatBar(*barWidget).SetStat(stat, 0.0f);
  }
}

UnlockBoxForm::RankBadge UnlockBoxForm::FindRankBadge(const std::vector<RankBadge>& badges, std::int32_t rank) {
  const auto found = std::find_if(badges.begin(), badges.end(),
                                  [rank](const RankBadge& badge) { return static_cast<std::int32_t>(badge.level) == rank; });
  // The first match wins if a rank has two records. With no match the result is a default badge,
  // whose empty icon makes ShowRankBadge switch the image off.
  return found != badges.end() ? *found : RankBadge{};
}

void UnlockBoxForm::ShowRankBadge() const {
  const auto* guns = Module<data::GunDataModule>();
  const data::GunPartModel* part = guns != nullptr ? guns->GetPartInfo(m_ItemId) : nullptr;
  const RankBadge badge = FindRankBadge(m_RankBadges, part != nullptr ? part->Row().Rank() : -1);
  if (engine::ui::Widget* image = FieldWidget("m_RankBadgeImage")) {
    if (auto* sprite = image->GetComponent<engine::ui::Image>()) {
      sprite->SetSprite(badge.icon);
      sprite->SetEnabled(!badge.icon.empty());
    }
    glm::vec2 position = image->Rect().GetAnchoredPosition();
    position.x = badge.iconPos;
    image->Rect().SetAnchoredPosition(position);
  }
  if (engine::ui::Widget* background = FieldWidget("m_RankBadgeBg")) {
    glm::vec2 size = background->Rect().GetSizeDelta();
    size.x = badge.bgSize;
    background->Rect().SetSizeDelta(size);
  }
}

std::string UnlockBoxForm::ItemName() const {
  const auto* guns = Module<data::GunDataModule>();
  const auto* players = Module<data::PlayerDataModule>();
  // An item that is not found yields an empty name in every branch.
  switch (m_Kind) {
    case core::ItemKind::Gun: {
      const data::GunLoadout* loadout = guns != nullptr ? guns->GetGunLoadout(m_ItemId) : nullptr;
      return loadout != nullptr ? loadout->GetGunName() : std::string();
    }
    case core::ItemKind::Hero: {
      const data::HeroInfo* hero = players != nullptr ? players->GetHeroInfo(m_ItemId) : nullptr;
      return hero != nullptr ? hero->GetHeroNameText() : std::string();
    }
    default: {
      const data::GunPartModel* part = guns != nullptr ? guns->GetPartInfo(m_ItemId) : nullptr;
      return part != nullptr ? part->Name() : std::string();
    }
  }
}

void UnlockBoxForm::LoadPicture() {
  using Showroom = guns::GunShowcaseComponent;
  using Load = void (Showroom::*)(std::int32_t, Showroom::Continuation);
  using Take = std::shared_ptr<engine::Texture> (Showroom::*)(std::int32_t) const;
  // load and take are chosen by the same test and must stay paired: take fetches, by id, the
  // texture that load requested.
  const Load load = m_Kind == core::ItemKind::Gun    ? &Showroom::LoadGunShowTexture
                    : m_Kind == core::ItemKind::Hero ? &Showroom::LoadHeroIconTexture
                                                     : &Showroom::LoadPartIconTexture;
  const Take take = m_Kind == core::ItemKind::Gun    ? &Showroom::GetGunShowTexture
                    : m_Kind == core::ItemKind::Hero ? &Showroom::GetHeroIconTexture
                                                     : &Showroom::GetPartIconTexture;
  // Blanked before the load starts. If the continuation ran at once, blanking afterwards would
  // erase the new picture.
  ShowPicture(nullptr);
  if (Showroom* showcase = Showcase()) {
    const std::int32_t id = m_ItemId;
    (showcase->*load)(id, [this, id, take, alive = Opening()] {
      // alive belongs to the opening that asked. It is tested before ShowPicture uses this,
      // because the load can finish after the form was closed or opened for another item.
      if (Showroom* loaded = Showcase(); alive() && loaded != nullptr) {
        ShowPicture((loaded->*take)(id));
      }
    });
  }
}

void UnlockBoxForm::UnloadPictures() {
  if (guns::GunShowcaseComponent* showcase = Showcase()) {
    if (m_Kind == core::ItemKind::Hero) {
      showcase->UnloadHeroIcons();
    } else {
      showcase->UnloadGunShowTextures();
    }
  }
}

void UnlockBoxForm::AddUnlockArgs(std::vector<std::any>& args) const {
  // Guns and heroes keep two arguments. A part gets a third one even when its data is missing, so
  // the receiver can count on finding it.
  if (m_Kind != core::ItemKind::Component) {
    return;
  }
  const auto* guns = Module<data::GunDataModule>();
  const data::GunPartModel* part = guns != nullptr ? guns->GetPartInfo(m_ItemId) : nullptr;
  args.emplace_back(part != nullptr ? part->Kind() : core::GunPartKind::Default);
}

}  // namespace sniper::screens
