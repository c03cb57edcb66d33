/*
 * Runs the main menu screen: it caches data modules and binds buttons once in OnInit, then
 * rebuilds its visible state on each OnOpen and drops its timers, tween and subscriptions in
 * OnClose. Events from the bus, button presses and timers feed the same refresh methods, which
 * read the modules again instead of keeping copies of their data. The carousel rests on m_Loadouts
 * for order, m_LoadoutsById for lookup and m_Cells for the widget that currently shows a gun, so a
 * reorder has to go through RebuildGunList. Navigation goes mostly through the menu phase passed
 * as user data, and a null phase turns off several ways out. m_Opening ties delayed work to one
 * opening.
 */
#include "screens/HomeMenuForm.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/UIHelper.h"
#include "core/startup/StartupScreenComponent.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "core/widgets/LoopScrollList.h"
#include "core/widgets/ScrollSnapToChild.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/daily/TaskDataModule.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/level/LevelDataModule.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/ItemState.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerSettings.h"
#include "data/tables/GunShopRow.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/base/BaseComponent.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tween/TweenManager.h"
#include "guns/GunShowcaseComponent.h"
#include "level/battle/PointerEventRelay.h"
#include "screens/HomeWeaponSlotView.h"
#include "screens/TestFireForm.h"
#include "screens/WeaponTuningForm.h"

namespace sniper::screens {
namespace {

using core::UIFormId;
using enum core::ScreenFields::FieldKind;

// These names must match the strings given to Field() and Fields().Text() below, since the lookup
// is by text and a renamed entry would not be caught at compile time. sceneTag is the one plain
// text value; the rest are paths to widgets.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_StartEntry", Path},         {"m_StartButton", Path},        {"m_LevelText", Path},
    {"m_TestFireButton", Path},     {"m_OptionButton", Path},       {"m_DebugButton", Path},
    {"m_GunNameText", Path},        {"m_GunScrollView", Path},      {"m_GunDisplayRelay", Path},
    {"m_GunCellTemplate", Path},    {"m_SelectMarker", Path},       {"m_RefitEntry", Path},
    {"m_RefitButton", Path},        {"m_GunShopButton", Path},      {"m_CharacterShopEntry", Path},
    {"m_SignInButton", Path},       {"m_SignInEntry", Path},        {"m_TaskButton", Path},
    {"m_TaskEntry", Path},          {"m_OnlineBoxButton", Path},    {"m_OnlineBoxTimeText", Path},
    {"m_OnlineBoxTimeObject", Path}, {"m_OnlineBox", Path},         {"m_OnlineBoxReadyMark", Path},
    {"m_AirdropButton", Path},      {"m_TaskDot", Path},            {"m_SignInDot", Path},
    {"m_GunShopDot", Path},         {"sceneTag", Text},
};

// Second half of the {this, slot} key under which a handler is registered. Subscribe and
// Unsubscribe must use the same pair for the same event, so a new subscription needs its own
// constant and a line in both methods.
constexpr std::intptr_t kBoxClaimedSlot = 1;
constexpr std::intptr_t kBoxClosedSlot = 2;
constexpr std::intptr_t kItemSlot = 3;
constexpr std::intptr_t kCoinsSlot = 4;
constexpr std::intptr_t kNoticeSlot = 5;
constexpr std::intptr_t kAirdropSlot = 6;
constexpr const char* kDefaultSceneTag = "main_menu";
// Far enough out to take a widget off the screen while it stays active. IsDotShown relies on this
// differing from zero.
constexpr glm::vec3 kHiddenPosition{50000.0f, 50000.0f, 50000.0f};

template <typename T>
T* Module() {
  // Gives null when the game manager has no data component, so callers test the result and treat
  // an absent module as a feature that is off.
  const data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Shown is written as exactly zero, the value IsDotShown compares with. Any other resting position
// for a dot would therefore read as hidden.
void Show(engine::ui::Widget* widget, bool shown) {
  if (widget != nullptr) {
    widget->Rect().SetLocalPosition(shown ? glm::vec3(0.0f) : kHiddenPosition);
  }
}

}  // namespace

HomeMenuForm::~HomeMenuForm() {
  // The box timer's callback captures this, so it must not outlive the form, even if the form is
  // destroyed without OnClose.
  CancelBoxTimer();
  KillAirdropTween();
}

void HomeMenuForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  // FillGunCell looks for this component on the carousel cells, so its type is registered together
  // with the form's.
  HomeWeaponSlotView::RegisterTypes();
}

void HomeMenuForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  // The module pointers are fetched once here and kept across openings. Any of them may be null,
  // and the methods that use them check for that.
  m_Unlocks = Module<data::UnlockDataModule>();
  m_Airdrop = Module<data::AirdropDataModule>();
  m_Boxes = Module<data::OnlineBoxDataModule>();
  m_Guns = Module<data::GunDataModule>();
  // Without the gun data (the bare phase tests) the carousel stays empty.
  // Toasts show over the menu from now on.
  if (!core::UIHelper::HasForm(core::GameManager::UI(), UIFormId::UITipForm)) {
    // Opened only when no toast screen exists yet, so creating the menu does not stack a second
    // one.
    core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UITipForm);
  }
  if (engine::ui::Widget* view = W(Field("m_GunScrollView"))) {
    m_List = &view->GetOrAddComponent<core::LoopScrollList>();
    m_Snap = &view->GetOrAddComponent<core::ScrollSnapToChild>();
    const engine::ui::Widget* cell = W(Field("m_GunCellTemplate"));
    m_CellWidth = cell != nullptr ? cell->Rect().GetSize().x : 0.0f;
    // A fraction is kept on purpose of the comparison in OnOpen: a view 500 wide with cells 200
    // wide gives 2.5. With no template or a zero width the division is skipped and the default of
    // 2 stays.
    m_VisibleCells = m_CellWidth > 0.0f ? view->Rect().GetSize().x / m_CellWidth : m_VisibleCells;
  }
  if (engine::ui::Widget* cell = W(Field("m_GunCellTemplate"))) {
    // The template is only the pattern handed to the list in RebuildGunList, so it must not appear
    // as a cell itself.
    cell->SetActive(false);
  }
  if (engine::ui::Widget* marker = W(Field("m_SelectMarker"))) {
    marker->SetActive(false);
  }

  using core::UISoundId;
  Bind(Field("m_StartButton"), [this] { PressStart(); }, UISoundId::None);
  Bind(Field("m_RefitButton"), [this] { PressRefit(); }, UISoundId::start);
  Bind(Field("m_TestFireButton"), [this] { PressTestFire(); });
  Bind(Field("m_GunShopButton"), [this] { PressGunShop(); });
  Bind(Field("m_SignInButton"), [] { core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UISignInForm); });
  Bind(Field("m_TaskButton"), [] { core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UITaskForm); });
  Bind(Field("m_OptionButton"), [] { core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UISettingForm); });
  Bind(Field("m_DebugButton"), [] { core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIGMForm); });
  Bind(Field("m_OnlineBoxButton"), [this] { OpenOnlineBox(); });
  Bind(Field("m_AirdropButton"), [this] { OpenAirDrop(); });

  // Needs m_Guns, which was set above. It runs once per form, so later openings re-sort the same
  // loadout pointers instead of fetching them again.
  BuildLoadoutMap();
  const framework::BaseComponent* base = core::GameManager::Base();
  SetActive(Field("m_DebugButton"), base != nullptr && base->IsOpenGM());
  // The gun display takes drags so they do not reach the level behind; they do nothing here.
  if (auto* relay = Get<level::FireFormEventRelay>(Field("m_GunDisplayRelay"))) {
    relay->m_OnDrag = [](engine::ui::PointerEventData&) {};
    relay->m_OnEndDrag = [](engine::ui::PointerEventData&) {};
  }
}

void HomeMenuForm::BuildLoadoutMap() {
  // The vector carries the carousel order and gets sorted later; the map serves lookups by gun id.
  // Both hold plain pointers that this form never deletes. If two loadouts shared an id, the map
  // would keep the later one while the vector kept both.
  m_Loadouts = m_Guns != nullptr ? m_Guns->GetAllGunLoadouts() : std::vector<data::GunLoadout*>{};
  m_LoadoutsById.clear();
  for (data::GunLoadout* loadout : m_Loadouts) {
    m_LoadoutsById[loadout->GetGunId()] = loadout;
  }
}

void HomeMenuForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  // Must come before the refresh calls below, because the timers and the air drop tween they start
  // watch this token.
  m_Opening = std::make_unique<framework::LifeToken>();
  // Subscribed before the first refresh, so a change announced while the screen fills in still
  // reaches the handlers.
  Subscribe();
  for (const core::NoticeKind kind :
       {core::NoticeKind::DailyMissionEnum, core::NoticeKind::SignInEnum, core::NoticeKind::GunShopEnum}) {
    if (engine::ui::Widget* dot = W(DotOf(kind))) {
      // Dots start hidden on each opening and appear when a notice event reaches SetRedDot.
      dot->Rect().SetLocalPosition(kHiddenPosition);
    }
  }
  // The pointer form of any_cast yields null instead of throwing when the user data is empty or
  // holds another type, so the menu can also open without a phase.
  const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData);
  m_MenuPhase = phase != nullptr ? *phase : nullptr;
  if (m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().HideStartupScreen();
  }
  if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
    startup->CompleteProgress(0.0f);
  }
  // Reads m_MenuPhase to decide about the popup, so the phase has to be set before this call.
  RefreshEntries();
  SelectCurrentGun();
  RefreshLevelText();
  if (m_MenuPhase != nullptr) {
    // With a phase the coin bar goes through the navigator and receives the phase. Without one it
    // is opened directly, and only if it is not already there.
    m_MenuPhase->GetNavigator().OpenForm(UIFormId::UITopCoinForm, std::any(m_MenuPhase));
  } else if (!core::UIHelper::HasForm(core::GameManager::UI(), UIFormId::UITopCoinForm)) {
    core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UITopCoinForm);
  }
  if (auto* view = Get<engine::ui::ScrollView>(Field("m_GunScrollView"))) {
    // Scrolling is on only when the guns do not all fit: with 3 visible cells, 3 guns leave it off
    // and 4 turn it on.
    view->SetEnabled(m_VisibleCells < static_cast<float>(m_Loadouts.size()));
  }
  SetActive(Field("m_StartEntry"), true);
  if (engine::ui::Widget* refit = W(Field("m_RefitEntry"))) {
    glm::vec3 p = refit->Rect().GetLocalPosition();
    // Only x is forced; y and z keep the values from the screen file.
    p.x = kRefitEntryX;
    refit->Rect().SetLocalPosition(p);
  }
}

void HomeMenuForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  // The navigator is left alone during shutdown. This has to happen before m_MenuPhase is cleared
  // below.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(UIFormId::UIHomeMenuForm);
  }
  m_MenuPhase = nullptr;
  // The popup and task timers from RefreshEntries are not stored in any member, so replacing the
  // token they watch is the form's one tie to them. The box timer and air drop tween have handles
  // and are stopped directly.
  m_Opening = std::make_unique<framework::LifeToken>();
  CancelBoxTimer();
  KillAirdropTween();
  Unsubscribe();
}

void HomeMenuForm::Subscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  // m_SubscribedBus doubles as the "already subscribed" flag, so a second OnOpen without a close
  // does not register the handlers twice.
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::OnlineBoxClaimedEventArgs::EventId(), {this, kBoxClaimedSlot},
                 [this](const void*, const framework::GameEventArgs&) { RefreshOnlineBox(); });
  bus->Subscribe(core::OnlineBoxClosedEventArgs::EventId(), {this, kBoxClosedSlot},
                 [this](const void*, const framework::GameEventArgs&) { OnBoxClosed(); });
  bus->Subscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   // The cast is valid because this handler is registered under the id of that
                   // same event type.
                   const auto& item = static_cast<const core::ItemUnlockedEventArgs&>(e);
                   OnItemSelected(item.GetItemId(), item.GetFlag(), static_cast<int>(item.GetKind()));
                 });
  bus->Subscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsSlot},
                 [this](const void*, const framework::GameEventArgs&) { RefreshGunCells(); });
  bus->Subscribe(core::NoticeDotChangedEventArgs::EventId(), {this, kNoticeSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& notice = static_cast<const core::NoticeDotChangedEventArgs&>(e);
                   SetRedDot(notice.GetCategory(), notice.GetShow());
                 });
  bus->Subscribe(core::AirdropReadyEventArgs::EventId(), {this, kAirdropSlot},
                 [this](const void*, const framework::GameEventArgs&) { RefreshAirdrop(); });
}

void HomeMenuForm::Unsubscribe() {
  framework::EventBus* bus = m_SubscribedBus;
  // Cleared before the early return, so that a later Subscribe can register with a new bus even
  // when the old one is gone.
  m_SubscribedBus = nullptr;
  // A bus that the game manager no longer lists has been torn down with its handlers.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::OnlineBoxClaimedEventArgs::EventId(), {this, kBoxClaimedSlot});
  bus->Unsubscribe(core::OnlineBoxClosedEventArgs::EventId(), {this, kBoxClosedSlot});
  bus->Unsubscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot});
  bus->Unsubscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsSlot});
  bus->Unsubscribe(core::NoticeDotChangedEventArgs::EventId(), {this, kNoticeSlot});
  bus->Unsubscribe(core::AirdropReadyEventArgs::EventId(), {this, kAirdropSlot});
}

void HomeMenuForm::RefreshEntries() {
  core::GameTimerComponent* timers = core::GameManager::Timer();
  const data::ServerSettings& settings = data::ServerSettings::GetInstance();
  const framework::AliveCheck opening = m_Opening->Watch();
  // With a level start pending the popup is skipped, as the menu is about to be left. A missing
  // phase counts as no start pending.
  if (timers != nullptr && (m_MenuPhase == nullptr || !m_MenuPhase->IsAutoStartPending())) {
    timers->AddTimer(kPopupDelaySeconds, [] {
      // The module is looked up when the timer fires, and the callback captures nothing, so it
      // does not depend on the form's members.
      if (auto* popups = Module<data::PopupDataModule>()) {
        popups->ShowNextPopup();
      }
    }, nullptr, false, false, opening);
  }
  // The unlock setting is read now, at opening, not when the delay ends.
  if (timers != nullptr && settings.IsTaskUnlocked()) {
    timers->AddTimer(kTaskNoticeDelaySeconds, [] {
      if (auto* tasks = Module<data::TaskDataModule>()) {
        tasks->NotifyCompletedTasks();
      }
    }, nullptr, false, false, opening);
  }
  RefreshEntryVisibility();
  // Must precede RefreshOnlineBox, which may turn the mark on again through MarkBoxReady when the
  // first box has no time left.
  SetActive(Field("m_OnlineBoxReadyMark"), false);
  if (m_Boxes == nullptr || m_Boxes->GetPendingBoxes().empty()) {
    SetActive(Field("m_OnlineBox"), false);
  } else {
    RefreshOnlineBox();
  }
  RefreshAirdrop();
}

void HomeMenuForm::RefreshEntryVisibility() {
  const data::ServerSettings& settings = data::ServerSettings::GetInstance();
  // Two entries follow server settings: tasks by the task setting, the character shop by the
  // tuning setting. Sign-in does not depend on either.
  SetActive(Field("m_TaskEntry"), settings.IsTaskUnlocked());
  SetActive(Field("m_SignInEntry"), true);
  SetActive(Field("m_CharacterShopEntry"), settings.IsTuningUnlocked());
}

void HomeMenuForm::RefreshLevelText() {
  const auto* levels = Module<data::LevelDataModule>();
  // Without level data the label falls back to level 1.
  const int level = levels != nullptr ? levels->GetCurrentLevelId() : 1;
  const framework::LocalizationManager* localization = core::GameManager::Localization();
  std::string format = localization != nullptr ? data::LocalizationHelper::GetText(*localization, core::TextId::LEVEL)
                                               : std::string();
  // Makes sure the number always has a place to go. For level 7, a missing or empty text gives
  // "Level 7", and a text "Stage" without a placeholder becomes "Stage {0}" and then "Stage 7".
  if (format.empty() || format.starts_with(framework::LocalizationManager::kMissingKeyPrefix)) {
    format = "Level {0}";
  } else if (format.find("{0}") == std::string::npos) {
    format += " {0}";
  }
  SetText(Field("m_LevelText"), core::GameUtility::FormatText(format, {std::to_string(level)}));
}

// ---- The gun carousel ----

void HomeMenuForm::SelectGun(std::int32_t gunId) {
  // Changes only the form's own selection and the name label; the equipped gun in the gun module
  // stays as it was. For an unknown id the id is still stored, but the loadout becomes null and
  // the name is blank.
  m_SelectedGunId = gunId;
  const auto it = m_LoadoutsById.find(gunId);
  m_SelectedLoadout = it != m_LoadoutsById.end() ? it->second : nullptr;
  SetText(Field("m_GunNameText"), m_SelectedLoadout != nullptr ? m_SelectedLoadout->GetGunName() : std::string());
}

void HomeMenuForm::SelectCurrentGun() {
  if (m_Guns == nullptr) {
    return;
  }
  // Comes first because the showroom, the part state and the list's start index all use the
  // selection.
  SelectGun(m_Guns->GetCurrentGunId());
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->RefreshSceneLight();
    showcase->ShowMainMenuGun(m_SelectedGunId);
  }
  m_Guns->SelectGunPartState(m_SelectedGunId);
  // The sort can move the selected gun to another index, so the rebuild has to come before
  // centring.
  RebuildGunList();
  RefreshGunCells();
  CenterSelectedGun();
}

std::vector<std::int32_t> HomeMenuForm::GetGunOrder() const {
  // Follows the last sort in RebuildGunList; before the first one it is the order the gun module
  // returned.
  std::vector<std::int32_t> order;
  for (const data::GunLoadout* loadout : m_Loadouts) {
    order.push_back(loadout->GetGunId());
  }
  return order;
}

int HomeMenuForm::IndexOfSelected() const {
  // Compares pointers, not ids. The result is -1 when nothing is selected, which RebuildGunList
  // raises to 0 for the list's start.
  const auto it = std::find(m_Loadouts.begin(), m_Loadouts.end(), m_SelectedLoadout);
  return it != m_Loadouts.end() ? static_cast<int>(it - m_Loadouts.begin()) : -1;
}

// The sort runs even when there is no list widget, so GetGunOrder and IndexOfSelected still see
// the new order.
void HomeMenuForm::RebuildGunList() {
  // Owned guns first, then each group by its shop order.
  std::stable_sort(m_Loadouts.begin(), m_Loadouts.end(), [](const data::GunLoadout* a, const data::GunLoadout* b) {
    const bool ownedA = a->GetPartState().IsGunOwned();
    const bool ownedB = b->GetPartState().IsGunOwned();
    // Ownership outranks the shop order. An owned gun with sort 5, an unowned one with sort 1 and
    // an owned one with sort 2 end up as 2, 5, 1.
    if (ownedA != ownedB) {
      return ownedA;
    }
    // A gun without a shop row counts as 0. Equal values keep their previous order because the
    // sort is stable, so repeated rebuilds do not shuffle them.
    const int sortA = a->GetShopRow() != nullptr ? a->GetShopRow()->Sort() : 0;
    const int sortB = b->GetShopRow() != nullptr ? b->GetShopRow()->Sort() : 0;
    return sortA < sortB;
  });
  if (m_List == nullptr) {
    return;
  }
  const int count = static_cast<int>(m_Loadouts.size());
  // The list asks for cells by index and FillGunCell reads m_Loadouts at that index. After any
  // reorder Setup must run again, or cells would show guns from the old order.
  m_List->Setup(count, W(Field("m_GunCellTemplate")),
                [this](engine::ui::Widget& cell, int index) { FillGunCell(cell, index); }, 0.0f,
                std::max(0, IndexOfSelected()), 0.0f);
  if (m_Snap != nullptr) {
    // Needs the same count and cell width as the list, or it would stop at the wrong places.
    m_Snap->Setup(m_CellWidth, count, kSnapOffsetDivisor);
  }
}

void HomeMenuForm::FillGunCell(engine::ui::Widget& cell, int index) {
  auto* view = cell.GetComponent<HomeWeaponSlotView>();
  // Ignores a cell without the slot component and an index outside the current loadouts.
  if (view == nullptr || index < 0 || index >= static_cast<int>(m_Loadouts.size())) {
    return;
  }
  // A recycled cell leaves the gun it showed.
  for (auto it = m_Cells.begin(); it != m_Cells.end();) {
    // One cell may stand for one gun only. If a cell that showed gun 3 is reused for gun 8, entry
    // 3 is dropped before 8 is added; otherwise a refresh would paint gun 3's state over gun 8.
    // Going on from erase's return value keeps the iterator valid.
    it = it->second == cell.Handle() ? m_Cells.erase(it) : std::next(it);
  }
  const data::GunLoadout* loadout = m_Loadouts[static_cast<std::size_t>(index)];
  const std::int32_t gunId = loadout->GetGunId();
  m_Cells[gunId] = cell.Handle();
  view->Setup(gunId, loadout->GetGunName());
  // Clears the picture of the previous gun, which would otherwise stay until the new one is ready.
  view->SetIcon(nullptr);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    engine::ui::WidgetTree* tree = &cell.GetTree();
    // The callback may run later, so it holds a handle and looks the widget up again instead of
    // keeping a reference to the cell.
    const engine::ui::WidgetHandle handle = cell.Handle();
    showcase->LoadGunShowTexture(gunId, [tree, handle, gunId, showcase] {
      // The cell may have been recycled for another gun while the picture was drawn.
      engine::ui::Widget* still = tree->Get(handle);
      auto* slot = still != nullptr ? still->GetComponent<HomeWeaponSlotView>() : nullptr;
      if (slot != nullptr && slot->ItemId() == gunId) {
        slot->SetIcon(showcase->GetGunShowTexture(gunId).get());
      }
    });
  }
  // Gives the newly filled cell its selected, equipped and locked look; the other bound cells are
  // repainted too.
  RefreshGunCells();
}

HomeWeaponSlotView* HomeMenuForm::CellOf(std::int32_t gunId) const {
  const auto it = m_Cells.find(gunId);
  engine::ui::Widget* cell = it != m_Cells.end() && GetRoot() != nullptr ? GetRoot()->GetTree().Get(it->second) : nullptr;
  // m_Cells keeps an entry until its cell is filled again, so a hit in the map is not enough; the
  // cell must also be active to count as shown.
  return cell != nullptr && cell->IsActiveSelf() ? cell->GetComponent<HomeWeaponSlotView>() : nullptr;
}

void HomeMenuForm::RefreshGunCells() {
  // Selected and equipped are separate states: the first comes from this form, the second from the
  // gun module. Without that module -1 stands for no equipped gun.
  const std::int32_t current = m_Guns != nullptr ? m_Guns->GetCurrentGunId() : -1;
  engine::ui::Widget* marker = W(Field("m_SelectMarker"));
  for (const auto& [gunId, handle] : m_Cells) {
    engine::ui::Widget* cell = GetRoot() != nullptr ? GetRoot()->GetTree().Get(handle) : nullptr;
    auto* view = cell != nullptr ? cell->GetComponent<HomeWeaponSlotView>() : nullptr;
    if (view == nullptr) {
      continue;
    }
    // Without unlock data a gun is treated as locked.
    const bool locked = m_Unlocks == nullptr || !m_Unlocks->CheckGunUnlocked(gunId);
    // One marker widget is shared by the whole carousel and passed to each cell's view in turn.
    view->SetState(gunId == m_SelectedGunId, gunId == current, locked, marker);
  }
}

void HomeMenuForm::CenterSelectedGun() {
  if (m_Snap != nullptr) {
    // Uses the index from the latest sort, so call it after RebuildGunList, not before.
    m_Snap->SnapTo(IndexOfSelected());
  }
}

void HomeMenuForm::OnItemSelected(std::int32_t itemId, bool unlocked, int kind) {
  // The event covers other item kinds as well; only guns concern the carousel.
  if (kind != static_cast<int>(core::ItemKind::Gun)) {
    return;
  }
  // A newly unlocked gun can move into the owned group, so the list is rebuilt first. The code
  // then goes on to the tap handling below, which equips the gun if its state allows it. With the
  // flag false the event acts as a plain tap.
  if (unlocked) {
    SelectGun(itemId);
    RebuildGunList();
    RefreshGunCells();
    CenterSelectedGun();
  }
  OnGunCellClicked(itemId);
}

void HomeMenuForm::OnGunCellClicked(std::int32_t gunId) {
  const auto it = m_LoadoutsById.find(gunId);
  if (it == m_LoadoutsById.end()) {
    core::GameLog::Error("HomeMenuForm: gun {} has no loadout; the tap is ignored", gunId);
    return;
  }
  const std::any phase(m_MenuPhase);
  // The gun's state decides the outcome: owned but not equipped gets equipped, available but not
  // unlocked opens the offer, and not yet obtainable opens the level tip. The last two need the
  // menu phase and leave the selection alone; equipping works without a phase.
  switch (it->second->GetPartState().GetGunState()) {
    case data::ItemState::UnlockNotEquip: {
      SelectGun(gunId);
      if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
        showcase->ShowMainMenuGun(gunId);
      }
      auto* prefs = Module<data::GamePrefsDataModule>();
      if (prefs != nullptr && prefs->Store() != nullptr) {
        // Writes the choice to the stored preferences. This and the part state come before
        // RefreshGunCells, which asks the gun module for the current gun again.
        prefs->Store()->SetCurrentGun(gunId);
      }
      if (m_Guns != nullptr) {
        m_Guns->SelectGunPartState(gunId);
      }
      RefreshGunCells();
      CenterSelectedGun();
      return;
    }
    case data::ItemState::ActiveNotUnlock:
      if (m_MenuPhase != nullptr) {
        m_MenuPhase->GetNavigator().OpenFormWithArgs(UIFormId::UIWeaponOfferForm, {std::any(gunId), phase});
      }
      return;
    case data::ItemState::NoGet:
      if (m_MenuPhase != nullptr) {
        m_MenuPhase->GetNavigator().OpenFormWithArgs(UIFormId::UIUnlockLevelTipForm, {std::any(gunId), phase});
      }
      return;
    default:
      return;
  }
}

// ---- The ways on ----

void HomeMenuForm::PressStart() {
  if (m_MenuPhase == nullptr) {
    core::GameLog::Error("HomeMenuForm: play pressed without the menu phase");
    return;
  }
  // The tag comes from the screen file, with "main_menu" when the field is not set.
  m_MenuPhase->GetNavigator().StartLevelFromMenu(Fields().Text("sceneTag", kDefaultSceneTag));
  if (m_Boxes != nullptr) {
    // Stops the box countdowns for the level; RefreshOnlineBox resumes them when the menu shows a
    // pending box again.
    m_Boxes->PauseBoxCountdowns();
  }
}

void HomeMenuForm::PressRefit() {
  if (m_MenuPhase == nullptr) {
    return;
  }
  // The arguments must be built before Close, since OnClose clears m_MenuPhase.
  m_MenuPhase->GetNavigator().OpenFormWithArgs(UIFormId::UIWeaponTuningForm,
                                               WeaponTuningForm::OpenArgs(m_SelectedGunId, m_MenuPhase));
  // Opening the other form may already have closed this one, so Close is called only if the menu
  // is still available.
  if (IsAvailable()) {
    Close();
  }
}

void HomeMenuForm::PressTestFire() {
  if (m_MenuPhase == nullptr) {
    return;
  }
  // Its close button leads to the refit screen, which opens the hub again.
  m_MenuPhase->GetNavigator().OpenFormWithArgs(UIFormId::UITestFireForm,
                                               TestFireForm::OpenArgs(m_MenuPhase, m_SelectedLoadout));
  if (IsAvailable()) {
    Close();
  }
}

void HomeMenuForm::PressGunShop() {
  if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
    // The cover goes up before the shop is requested. Unlike refit and test fire, this path does
    // not close the menu.
    startup->ShowLoadingCover();
  }
  if (m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().OpenForm(UIFormId::UIGunShopForm, std::any(m_MenuPhase));
  }
}

void HomeMenuForm::OpenAirDrop() {
  // Also ends the flight tween, so it cannot go on moving the button behind the reward form.
  HideAirdropButton();
  core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIAirDropForm);
  if (m_Airdrop != nullptr) {
    m_Airdrop->CancelAirdropTimer();
  }
}

// ---- Online box ----

void HomeMenuForm::RefreshOnlineBox() {
  if (m_Boxes == nullptr) {
    return;
  }
  // Undoes the pause set by PressStart.
  m_Boxes->ResumeBoxCountdowns();
  SetActive(Field("m_OnlineBoxTimeObject"), false);
  SetActive(Field("m_OnlineBox"), true);
  if (engine::ui::Widget* button = W(Field("m_OnlineBoxButton")); button != nullptr && core::GameManager::Tween()) {
    framework::TweenManager* tweens = core::GameManager::Tween();
    // Ends a pop still running from an earlier refresh, as two tweens would fight over the scale.
    // It finds them by the target set on both steps below.
    tweens->KillAll(&button->Rect());
    button->Rect().SetLocalScale(glm::vec3(0.0f));
    engine::ui::WidgetTree* tree = &button->GetTree();
    const engine::ui::WidgetHandle handle = button->Handle();
    // Looks the button up at each step, so the tween does nothing once the widget is gone.
    auto setter = [tree, handle](const glm::vec3& s) {
      if (engine::ui::Widget* w = tree->Get(handle)) {
        w->Rect().SetLocalScale(s);
      }
    };
    // Plays the two steps in a row: scale 0 to 1.3 in 0.1 s, then 1.3 to 1 in 0.1 s.
    framework::SequenceHandle pop = tweens->CreateSequence();
    pop.Append(tweens->FromTo<glm::vec3>(setter, glm::vec3(0.0f), glm::vec3(kBoxPopScale), kBoxPopSeconds)
                   .SetTarget(&button->Rect()));
    pop.Append(tweens->FromTo<glm::vec3>(setter, glm::vec3(kBoxPopScale), glm::vec3(1.0f), kBoxPopSeconds)
                   .SetTarget(&button->Rect()));
  }
  m_BoxReady = false;
  // Started before the pending list is read, so the first box's remaining time is taken after the
  // module has acted.
  m_Boxes->StartBoxCountdown();
  const std::vector<data::PendingOnlineBox>& boxes = m_Boxes->GetPendingBoxes();
  if (boxes.empty()) {
    return;
  }
  // A box with no time left is ready at once and needs no ticking timer.
  if (boxes.front().RemainingSeconds <= 0) {
    MarkBoxReady();
    return;
  }
  SetActive(Field("m_OnlineBoxTimeObject"), true);
  SetText(Field("m_OnlineBoxTimeText"), core::GameUtility::FormatMinutesSeconds(boxes.front().RemainingSeconds));
  // This method also runs on the claimed event, when a timer may still be ticking; without the
  // cancel there would be two.
  CancelBoxTimer();
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    m_BoxTimer = timers->AddTimer(1.0f, [this] { UpdateTime(); }, nullptr, true, false, m_Opening->Watch());
  }
}

void HomeMenuForm::UpdateTime() {
  if (m_Boxes != nullptr && !m_Boxes->GetPendingBoxes().empty()) {
    // The module does the counting; this tick only reads and shows its value. A remaining time of
    // -1 is shown as 0, and any value of 0 or less marks the box ready.
    const int seconds = m_Boxes->GetPendingBoxes().front().RemainingSeconds;
    SetText(Field("m_OnlineBoxTimeText"), core::GameUtility::FormatMinutesSeconds(std::max(0, seconds)));
    if (seconds > 0) {
      return;
    }
    MarkBoxReady();
  }
  // Reached when the box became ready or no box is pending, so the repeating timer ends itself.
  CancelBoxTimer();
}

void HomeMenuForm::MarkBoxReady() {
  // OpenOnlineBox chooses its form by this flag, so it must change together with the ready mark.
  m_BoxReady = true;
  SetActive(Field("m_OnlineBoxTimeObject"), false);
  SetActive(Field("m_OnlineBoxReadyMark"), true);
}

void HomeMenuForm::OnBoxClosed() {
  // The box stays hidden until the next RefreshOnlineBox turns it on again.
  CancelBoxTimer();
  SetActive(Field("m_OnlineBox"), false);
  m_BoxReady = false;
}

void HomeMenuForm::OpenOnlineBox() {
  if (m_BoxReady) {
    // The entry is hidden before the reward form opens, so the same box cannot be pressed again
    // meanwhile.
    SetActive(Field("m_OnlineBox"), false);
    core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIGetBoxRewardForm,
                             std::any(std::vector<std::any>{std::any(false), std::any(0)}));
  } else {
    core::UIHelper::OpenForm(core::GameManager::UI(), UIFormId::UIOnlineBoxForm, std::any(1));
  }
}

void HomeMenuForm::CancelBoxTimer() {
  if (m_BoxTimer != nullptr) {
    m_BoxTimer->Cancel();
    // Dropping the pointer makes a repeated call do nothing, which matters as OnClose and the
    // destructor both call this.
    m_BoxTimer = nullptr;
  }
}

// ---- Air drop ----

void HomeMenuForm::RefreshAirdrop() {
  if (m_Airdrop == nullptr) {
    HideAirdropButton();
    return;
  }
  if (!m_Airdrop->IsAirdropActive) {
    HideAirdropButton();
    // With no drop active the button is hidden and a new one is requested; the ready event then
    // leads back to this method.
    m_Airdrop->TryScheduleAirdrop();
    return;
  }
  engine::ui::Widget* button = W(Field("m_AirdropButton"));
  framework::TweenManager* tweens = core::GameManager::Tween();
  // Ends the previous flight before a new one starts, as a refresh can arrive while the drone is
  // still flying.
  KillAirdropTween();
  if (button == nullptr || tweens == nullptr) {
    return;
  }
  tweens->KillAll(&button->Rect());
  const float seconds =
      m_Airdrop->FlightSecondsLeft > 0.0f ? m_Airdrop->FlightSecondsLeft : data::AirdropDataModule::kFlightSeconds;
  engine::ui::WidgetTree* tree = &button->GetTree();
  const engine::ui::WidgetHandle handle = button->Handle();
  data::AirdropDataModule* airdrop = m_Airdrop;
  // The tween animates no value: it runs from 0 to 0 with an empty setter and serves as a clock
  // whose update step moves the button.
  m_AirdropTween = tweens->FromTo<float>([](const float&) {}, 0.0f, 0.0f, seconds)
                       .OnUpdate([tree, handle, airdrop] {
                         // The drone's path is the module's; the button follows it while it exists.
                         if (engine::ui::Widget* w = tree->Get(handle)) {
                           glm::vec3 p = w->Rect().GetLocalPosition();
                           // Only x follows the drone; the height comes from the layout.
                           p.x = airdrop->DroneX;
                           w->Rect().SetLocalPosition(p);
                         }
                       })
                       .OnComplete([tree, handle] {
                         if (engine::ui::Widget* w = tree->Get(handle)) {
                           w->SetActive(false);
                         }
                       })
                       .SetLink(m_Opening->Watch());
  // The button appears only after the tween is in place, so it is not shown without something to
  // move and later hide it.
  button->SetActive(true);
}

void HomeMenuForm::HideAirdropButton() {
  if (engine::ui::Widget* button = W(Field("m_AirdropButton"))) {
    if (framework::TweenManager* tweens = core::GameManager::Tween()) {
      // Ends tweens aimed at the button's rectangle. The flight tween is given no such target, so
      // it is stopped by its handle below.
      tweens->KillAll(&button->Rect());
    }
    button->SetActive(false);
  }
  KillAirdropTween();
}

void HomeMenuForm::KillAirdropTween() {
  if (m_AirdropTween.IsActive()) {
    m_AirdropTween.Kill();
  }
  // Resets the handle so that it no longer refers to the finished flight.
  m_AirdropTween = {};
}

// ---- Notice dots ----

HomeMenuForm::Handle HomeMenuForm::DotOf(core::NoticeKind kind) const {
  // Kinds without a dot on this screen give an empty handle, so a new notice kind needs a case
  // here before SetRedDot can show it.
  switch (kind) {
    case core::NoticeKind::DailyMissionEnum: return Field("m_TaskDot");
    case core::NoticeKind::SignInEnum: return Field("m_SignInDot");
    case core::NoticeKind::GunShopEnum: return Field("m_GunShopDot");
    default: return {};
  }
}

void HomeMenuForm::SetRedDot(core::NoticeKind kind, bool shown) {
  engine::ui::Widget* dot = W(DotOf(kind));
  // Also skips the write when the dot is already in the wanted state.
  if (dot == nullptr || IsDotShown(kind) == shown) {
    return;
  }
  Show(dot, shown);
}

bool HomeMenuForm::IsDotShown(core::NoticeKind kind) const {
  const engine::ui::Widget* dot = W(DotOf(kind));
  // An exact float comparison works here because Show writes a literal zero and does no arithmetic
  // on the position.
  return dot != nullptr && dot->Rect().GetLocalPosition() == glm::vec3(0.0f);
}

}  // namespace sniper::screens
