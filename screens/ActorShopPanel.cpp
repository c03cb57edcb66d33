/*
 * Runs the store tab that lists heroes, shows the selected one and lets the player unlock or equip
 * it. Init builds the list of heroes that have an unlock rule; Show and OnItemSelected set the
 * selected id and hero together, and Refresh repaints cells and buttons from them. The hero in use
 * is asked from the player module each time instead of being kept here, so Refresh has to run
 * after anything that may change it. Coin and video unlocks meet in GrantHero.
 */
#include "screens/ActorShopPanel.h"

#include <algorithm>
#include <string>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "core/widgets/ChildSpacingLayout.h"
#include "core/widgets/StoreItemView.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/HeroInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/tables/HeroRow.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/GunInfoPanel.h"
#include "screens/HomeWeaponSlotView.h"
#include "screens/RewardForm.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

constexpr glm::vec4 kPayableColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kShortColor{1.0f, 0.25f, 0.2f, 1.0f};
// Tween time for RefreshDetails; Show passes 0 instead, so a newly opened tab has its figures at
// once.
constexpr float kDetailsTweenSeconds = 0.2f;

// Goes from the data modules through the prefs module to the player store and gives null when a
// step is missing, so callers must check the result.
data::PlayerDataCenter* Store() {
  const data::DataComponent* modules = core::GameManager::DataModules();
  auto* prefs = modules != nullptr ? modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
  return prefs != nullptr ? prefs->Store() : nullptr;
}

// An empty lookup result counts as missing, so the fallback covers both the lack of a localization
// manager and a text with no content.
std::string Localized(core::TextId id, std::string_view fallback) {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  std::string text = localization != nullptr ? data::LocalizationHelper::GetText(*localization, id) : std::string();
  return text.empty() ? std::string(fallback) : text;
}

// Takes over e: the bus gets it when there is one, otherwise it goes back to the reference pool
// here. The caller must not use it after the call.
void FireEvent(framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(nullptr, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

}  // namespace

void ActorShopPanel::Init() {
  ShopPanelBase::Init();
  m_Kind = core::ItemKind::Hero;
  // Both containers are emptied first so that a repeated Init does not list heroes twice. They
  // hold plain pointers obtained from the player module, which must stay valid as long as the
  // panel uses them.
  m_Heroes.clear();
  m_SortedHeroes.clear();
  if (m_Player != nullptr) {
    for (const std::int32_t id : m_Player->HeroIds()) {
      // A hero without an unlock rule cannot be offered here.
      if (const data::HeroInfo* hero = m_Player->GetHeroInfo(id);
          hero != nullptr && m_Unlocks != nullptr && m_Unlocks->GetHeroUnlockEntry(id) != nullptr) {
        m_SortedHeroes.push_back(hero);
      }
    }
  }
  // The stable sort keeps heroes with equal Sort values in the order of HeroIds: ids 10, 11, 12
  // with Sort values 2, 1, 2 come out as 11, 10, 12.
  std::stable_sort(m_SortedHeroes.begin(), m_SortedHeroes.end(), [](const data::HeroInfo* a, const data::HeroInfo* b) {
    return a->GetHeroRow().Sort() < b->GetHeroRow().Sort();
  });
  for (const data::HeroInfo* hero : m_SortedHeroes) {
    m_Heroes.emplace(hero->GetHeroId(), hero);
  }
  // Cell indexes refer to m_SortedHeroes, so the count comes from that filtered list and not from
  // the player's full set of hero ids.
  m_ItemCount = static_cast<int>(m_SortedHeroes.size());
  const auto bind = [this](const core::WidgetRef& ref, std::function<void()> action) {
    if (auto* button = ref.GetComponent<engine::ui::Button>(GetWidget())) {
      core::UIHelper::BindButtonWithSound(*button, std::move(action), core::UISoundId::ui_button);
    }
  };
  bind(m_AdUnlockButton, [this] { OnAdUnlockClicked(); });
  bind(m_EquipButton, [this] { OnEquipClicked(); });
  bind(m_CoinUnlockButton, [this] { OnCoinUnlockClicked(); });
}

// Gives -1 when no hero is in use, a value the callers compare and look up like any other id.
std::int32_t ActorShopPanel::CurrentHeroId() const {
  const data::HeroInfo* current = m_Player != nullptr ? m_Player->GetCurrentHeroInfo() : nullptr;
  return current != nullptr ? current->GetHeroId() : -1;
}

double ActorShopPanel::Coins() const {
  const data::PlayerDataCenter* store = Store();
  return store != nullptr ? store->GetCoinsOrZero() : 0.0;
}

void ActorShopPanel::Show(const Action& onShown) {
  std::int32_t id = CurrentHeroId();
  auto found = m_Heroes.find(id);
  // The hero in use is absent from the list when it has no unlock rule, and the first sorted hero
  // is then selected instead. With an empty list the id stays as it was and m_SelectedHero becomes
  // null.
  if (found == m_Heroes.end() && !m_SortedHeroes.empty()) {
    id = m_SortedHeroes.front()->GetHeroId();
    found = m_Heroes.find(id);
  }
  m_SelectedId = id;
  m_SelectedHero = found != m_Heroes.end() ? found->second : nullptr;
  m_StartIndex = 0;
  for (std::size_t i = 0; i < m_SortedHeroes.size(); ++i) {
    if (m_SortedHeroes[i]->GetHeroId() == id) {
      m_StartIndex = static_cast<int>(i);
    }
  }
  // Cleared before the new figures are drawn, because ShowAttributes returns without drawing when
  // one of its sources is missing and would otherwise leave the old figures in place.
  if (engine::ui::Widget* panel = m_AttributePanel.Get(GetWidget())) {
    GunInfoPanel(*panel).ClearAttributes();
  }
  ShowAttributes(0.0f);
  ShopPanelBase::Show(onShown);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase(); showcase != nullptr && m_SelectedHero) {
    showcase->ShowShopHero(id, onShown);
  } else {
    core::UIHelper::InvokeIfSet(onShown);
  }
  Refresh();
  engine::ui::Widget* list = m_List.Get(GetWidget());
  if (auto* spacing = list != nullptr ? list->GetComponent<core::ChildSpacingLayout>() : nullptr) {
    // The inner max matters for an empty list: m_ItemCount - 1 would be -1, and std::clamp needs
    // an upper bound that is not below the lower one. With 5 heroes the allowed range is 0 to 4.
    spacing->SetCurrentIndex(std::clamp(m_StartIndex, 0, std::max(0, m_ItemCount - 1)));
  }
}

void ActorShopPanel::Hide(const Action& onHidden) {
  ShopPanelBase::Hide(onHidden);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->CloseHeroShowcase();
  }
  // Without the hero pointer ShowAttributes does nothing until Show or a new selection sets it
  // again.
  m_SelectedHero = nullptr;
}

void ActorShopPanel::Refresh() {
  ShopPanelBase::Refresh();
  const std::int32_t current = CurrentHeroId();
  engine::ui::Widget* marker = m_SelectionMarker.Get(GetWidget());
  for (const auto& [heroId, cell] : m_Cells) {
    // With no unlock module a cell is drawn as not locked, in line with IsSelectedLocked, which
    // gives false in that case.
    const bool reached = m_Unlocks == nullptr || m_Unlocks->IsHeroUnlockLevelReached(heroId);
    cell->SetState(heroId == m_SelectedId, heroId == current, !reached, marker);
  }
  RefreshButtons();
}

void ActorShopPanel::RefreshDetails() {
  if (auto* name = m_HeroNameText.GetComponent<engine::ui::Text>(GetWidget())) {
    name->SetText(m_SelectedHero != nullptr ? m_SelectedHero->GetHeroNameText() : std::string());
  }
  ShowAttributes(kDetailsTweenSeconds);
}

// Compares the selected hero with the one in use, scaled by the showcase's stat limits. It needs
// the panel, both heroes and the showcase, and leaves the panel untouched when one is missing.
void ActorShopPanel::ShowAttributes(float tweenSeconds) const {
  engine::ui::Widget* panel = m_AttributePanel.Get(GetWidget());
  const data::HeroInfo* current = m_Player != nullptr ? m_Player->GetCurrentHeroInfo() : nullptr;
  const guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  if (panel == nullptr || m_SelectedHero == nullptr || current == nullptr || showcase == nullptr) {
    return;
  }
  GunInfoPanel(*panel).ShowHeroAttributes(*m_SelectedHero, *current, showcase->GetHeroStatMax(),
                                          showcase->GetHeroStatMin(), tweenSeconds);
}

// Locked concerns just the player's level, while IsSelectedUnlocked tells whether the hero has
// been unlocked. Both can be false at once: the level is reached but the hero is still to be
// obtained, which is when an unlock button shows.
bool ActorShopPanel::IsSelectedLocked() const {
  return m_Unlocks != nullptr && !m_Unlocks->IsHeroUnlockLevelReached(m_SelectedId);
}

bool ActorShopPanel::IsSelectedUnlocked() const {
  return m_Unlocks != nullptr && m_Unlocks->CheckHeroUnlocked(m_SelectedId);
}

void ActorShopPanel::RefreshButtons() {
  const data::UnlockEntry* rule = m_Unlocks != nullptr ? m_Unlocks->GetHeroUnlockEntry(m_SelectedId) : nullptr;
  // Without a rule there is neither a level nor a cost to show, so the buttons stay off and the
  // lock object appears with its text unchanged.
  if (rule == nullptr) {
    SetButtonStates(true, false, false, false);
    return;
  }
  const bool locked = IsSelectedLocked();
  const bool coinCost = rule->CostType == data::UnlockCostType::CostCoin;
  SetButtonStates(locked, IsSelectedUnlocked(), coinCost, CurrentHeroId() == m_SelectedId);
  if (locked) {
    if (auto* text = m_LockText.GetComponent<engine::ui::Text>(GetWidget())) {
      text->SetText(core::GameUtility::FormatText(Localized(core::TextId::UnlockLevel, "Unlocks at level {0}"),
                                                  {std::to_string(rule->UnlockLevel)}));
    }
  }
  if (coinCost) {
    RefreshCoinPrice();
  }
}

// Exactly one of the five conditions holds for any input. Locked wins over the rest; then a hero
// not yet unlocked gets the coin or the video object by its cost type; then an unlocked one gets
// equip or equipped. For example, locked false, unlocked false and coinCost true shows just
// m_CoinUnlockObject, whatever current says.
void ActorShopPanel::SetButtonStates(bool locked, bool unlocked, bool coinCost, bool current) {
  const auto show = [this](const core::WidgetRef& ref, bool on) {
    if (engine::ui::Widget* widget = ref.Get(GetWidget())) {
      widget->SetActive(on);
    }
  };
  show(m_LockObject, locked);
  show(m_AdUnlockObject, !locked && !coinCost && !unlocked);
  show(m_CoinUnlockObject, !locked && coinCost && !unlocked);
  show(m_EquipObject, unlocked && !locked && !current);
  show(m_EquippedObject, unlocked && !locked && current);
}

// Looks the rule up again instead of taking it from RefreshButtons, since this override can also
// be called by itself when the coin balance matters.
void ActorShopPanel::RefreshCoinPrice() {
  const data::UnlockEntry* rule = m_Unlocks != nullptr ? m_Unlocks->GetHeroUnlockEntry(m_SelectedId) : nullptr;
  engine::ui::Widget* priceWidget = m_PriceText.Get(GetWidget());
  auto* price = priceWidget != nullptr ? priceWidget->GetComponent<engine::ui::Text>() : nullptr;
  if (rule == nullptr || price == nullptr) {
    return;
  }
  const double cost = rule->CostCount;
  // Having exactly the price is enough, as in OnCoinUnlockClicked: a cost of 500 with 500 coins
  // stays white without an outline, while 499 coins turn it red with the outline on.
  const bool short_ = cost > Coins();
  price->SetText(core::GameUtility::FormatLargeNumber(static_cast<float>(cost)));
  price->SetColor(short_ ? kShortColor : kPayableColor);
  if (auto* outline = priceWidget->GetComponent<engine::ui::Outline>()) {
    outline->SetEnabled(short_);
  }
}

void ActorShopPanel::OnItemSelected(const void* sender, const core::ItemUnlockedEventArgs& e) {
  (void)sender;
  // Choosing the selected hero again just repaints, which avoids asking the showcase to show the
  // same hero once more.
  if (e.GetItemId() == m_SelectedId) {
    Refresh();
    return;
  }
  const auto found = m_Heroes.find(e.GetItemId());
  // An id that this tab does not list leaves the selection as it is.
  if (found == m_Heroes.end()) {
    return;
  }
  m_SelectedId = e.GetItemId();
  m_SelectedHero = found->second;
  Refresh();
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->ShowShopHero(m_SelectedId, nullptr);
  }
}

void ActorShopPanel::OnCellCreated(engine::ui::Widget& cell, int index) {
  auto* view = cell.GetComponent<HomeWeaponSlotView>();
  if (view == nullptr || index < 0 || index >= static_cast<int>(m_SortedHeroes.size())) {
    return;
  }
  // A view may come back for another hero. Its former entry is dropped, or Refresh would paint the
  // same view under two ids and the later one in the map's order would win.
  for (auto it = m_Cells.begin(); it != m_Cells.end(); ++it) {
    if (it->second == view) {
      m_Cells.erase(it);
      break;
    }
  }
  const data::HeroInfo* hero = m_SortedHeroes[static_cast<std::size_t>(index)];
  const std::int32_t heroId = hero->GetHeroId();
  // Bound first: a cached icon is put on the cell at once, by its id.
  view->Bind(heroId, hero->GetHeroNameText(), core::ItemKind::Hero, nullptr);
  // The old icon is removed before the load is requested. Done afterwards, it would wipe an icon
  // that the callback had already set.
  view->SetIcon(nullptr);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    // The cell may be gone by the time its texture arrives, so the callback keeps a handle and
    // looks the widget up again instead of holding a reference. The tree is kept as a plain
    // pointer and must outlive the request.
    const engine::ui::WidgetHandle handle = cell.Handle();
    engine::ui::WidgetTree* tree = &cell.GetTree();
    showcase->LoadHeroIconTexture(heroId, [tree, handle, heroId] {
      engine::ui::Widget* alive = tree->Get(handle);
      auto* slot = alive != nullptr ? alive->GetComponent<HomeWeaponSlotView>() : nullptr;
      guns::GunShowcaseComponent* loaded = core::GameManager::GunShowcase();
      // The id check drops late results: if a cell is rebound from hero 3 to hero 7 while the
      // texture of 3 is loading, that callback finds ItemId 7 and leaves the icon alone.
      if (slot != nullptr && slot->ItemId() == heroId && loaded != nullptr) {
        slot->SetIcon(loaded->GetHeroIconTexture(heroId).get());
      }
    });
  }
  // Entered before Refresh, which goes through m_Cells, so the new cell gets its selected, current
  // and locked state right away.
  m_Cells[heroId] = view;
  Refresh();
}

// Does not open the tab itself; it fires the selection event with the hero in use, and does so
// just while the tab is hidden.
void ActorShopPanel::OnTabClicked() {
  if (!IsShown()) {
    FireEvent(core::ItemUnlockedEventArgs::Create(CurrentHeroId(), core::ItemKind::Hero, false));
  }
}

void ActorShopPanel::ShowNoAdsToast() const {
  FireEvent(core::ShowToastEventArgs::Create(Localized(core::TextId::NoAds, "No video right now"),
                                             RewardForm::kToastSeconds, RewardForm::kToastPosition));
}

void ActorShopPanel::OnAdUnlockClicked() {
  // With no video player set, the tap ends in the same toast as a video that was not watched.
  if (!m_VideoPlayer) {
    ShowNoAdsToast();
    return;
  }
  m_VideoPlayer([this](bool watched) { OnAdUnlockResult(watched); });
}

void ActorShopPanel::OnAdUnlockResult(bool ok) {
  if (!ok) {
    ShowNoAdsToast();
    return;
  }
  GrantHero();
  Refresh();
}

void ActorShopPanel::OnCoinUnlockClicked() {
  const data::UnlockEntry* rule = m_Unlocks != nullptr ? m_Unlocks->GetHeroUnlockEntry(m_SelectedId) : nullptr;
  if (rule == nullptr || IsSelectedLocked()) {
    return;
  }
  // The balance is tested before buying, so a shortage leads to the coin screen and an analytics
  // report instead of a purchase attempt.
  if (Coins() < static_cast<double>(rule->CostCount)) {
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm);
    RewardScreenServices::Analytics().ReportCoinShortage(kShortageSource);
    return;
  }
  // The hero is granted just when the purchase reports success; a refused one changes nothing
  // here.
  if (m_Unlocks->TryBuyUnlock(core::ItemKind::Hero, m_SelectedId)) {
    GrantHero();
    Refresh();
  }
}

void ActorShopPanel::GrantHero() {
  // The arguments go by position, and std::any keeps their exact types, so the order and the type
  // of the id must match what the unlock screen reads.
  const bool opened = core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UICharacterUnlockForm,
                                                       {std::any(m_SelectedId), std::any(true)})
                          .has_value();
  if (!opened) {
    // Without the unlock screen the hero is still made the player's, and the tab refreshes.
    if (m_Unlocks != nullptr) {
      m_Unlocks->SetHeroUnlocked(m_SelectedId);
    }
    if (data::PlayerDataCenter* store = Store()) {
      store->SetCurrentActor(m_SelectedId);
    }
  }
  Refresh();
}

void ActorShopPanel::OnEquipClicked() {
  // Uses the same two tests that show the equip object. The hero already in use is not excluded;
  // equipping it writes the same id again.
  if (!IsSelectedUnlocked() || IsSelectedLocked()) {
    return;
  }
  if (data::PlayerDataCenter* store = Store()) {
    store->SetCurrentActor(m_SelectedId);
  }
  Refresh();
}

void ActorShopPanel::RemapReferences(const engine::ui::HandleMap& map) {
  ShopPanelBase::RemapReferences(map);
  // These are the references this class adds; the base call handles its own. A new one has to be
  // entered here and in the key chain of RegisterTypes.
  for (core::WidgetRef* ref : {&m_AdUnlockObject, &m_AdUnlockButton, &m_EquipObject, &m_EquipButton, &m_EquippedObject,
                               &m_LockObject, &m_LockText, &m_CoinUnlockObject, &m_CoinUnlockButton, &m_PriceText,
                               &m_HeroNameText}) {
    ref->Remap(map);
  }
}

void ActorShopPanel::RegisterTypes() {
  RegisterPanelType(
      kTypeName, [](engine::ui::Widget& widget) -> ShopPanelBase& { return widget.AddComponent<ActorShopPanel>(); },
      [](ShopPanelBase& base, const std::string& key, const nlohmann::json& value, bool& known, std::string& error) {
        // The cast holds because the creation function registered beside this reader adds an
        // ActorShopPanel.
        auto& panel = static_cast<ActorShopPanel&>(base);
        core::WidgetRef* ref = key == "m_AdUnlockObject"     ? &panel.m_AdUnlockObject
                               : key == "m_AdUnlockButton"   ? &panel.m_AdUnlockButton
                               : key == "m_EquipObject"      ? &panel.m_EquipObject
                               : key == "m_EquipButton"      ? &panel.m_EquipButton
                               : key == "m_EquippedObject"   ? &panel.m_EquippedObject
                               : key == "m_LockObject"       ? &panel.m_LockObject
                               : key == "m_LockText"         ? &panel.m_LockText
                               : key == "m_CoinUnlockObject" ? &panel.m_CoinUnlockObject
                               : key == "m_CoinUnlockButton" ? &panel.m_CoinUnlockButton
                               : key == "m_PriceText"        ? &panel.m_PriceText
                               : key == "m_HeroNameText"     ? &panel.m_HeroNameText
                                                             : nullptr;
        // An unfamiliar key is not an error at this level: known becomes false and the result
        // stays true, which leaves the decision to the caller. Just a known key with a value that
        // is not a string fails.
        known = ref != nullptr;
        if (ref == nullptr) {
          return true;
        }
        if (!value.is_string()) {
          error = key + ": expected a string";
          return false;
        }
        ref->SetPath(value.get<std::string>());
        return true;
      });
}

}  // namespace sniper::screens
