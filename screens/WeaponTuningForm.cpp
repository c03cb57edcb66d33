/*
 * Lets the player refit a gun through a row of part slots, a row of candidate parts for the opened
 * slot, a carousel of owned guns and a gun view that can be turned. Choices arrive as item events:
 * a Part event opens a slot, a Component event previews one part. Either goes to the showcase as a
 * configuration change, and its callback refreshes the state button and the attribute bars.
 * m_SelectedKind and m_PreviewedPart hold the choice, while m_Loadout decides which tuning state
 * is read, so it has to be set before anything that calls Tuning(). Callbacks that may come late
 * check that their opening is still alive.
 */
#include "screens/WeaponTuningForm.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/LetterGrade.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/GunConfig.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartChoice.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "level/battle/HudTweens.h"
#include "level/battle/PointerEventRelay.h"
#include "screens/GunInfoPanel.h"

namespace sniper::screens {
namespace {

namespace tw = level::hud_tweens;
using core::GunPartKind;

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CloseButton", Path},     {"m_TestFireButton", Path},    {"m_BattleButton", Path},
    {"m_RecommendedButton", Path}, {"m_StartLevelGroup", Path}, {"m_LevelLabel", Path},
    {"m_StateButton", Path},     {"m_GunViewEvents", Path},     {"m_InfoPanel", Path},
    {"m_AttrPanel", Path},       {"m_SlotModeAnchor", Path},    {"m_PartModeAnchor", Path},
    {"m_CenterGunLabel", Path},  {"m_LeftGunLabel", Path},      {"m_RightGunLabel", Path},
    {"m_LeftGunLock", Path},     {"m_RightGunLock", Path},      {"m_LeftGunButton", Path},
    {"m_RightGunButton", Path},  {"m_SlotList", Path},          {"m_SlotCellTemplate", Path},
    {"m_SlotMarker", Path},      {"m_OpenArrow", Path},         {"m_PartKindIcons", TextList},
    {"m_OpenShow", PathList},    {"m_OpenHide", PathList},      {"m_PartList", Path},
    {"m_PartCellTemplate", Path}, {"m_PartMarker", Path},       {"m_PartMarkerImage", Path},
    {"m_MarkerFlickColor", Color}, {"m_GradeSprites", TextList}, {"levelFormat", Text},     {"slotDefaultLabel", Text},
    {"slotSpacing", Number},     {"partSpacing", Number},       {"sceneTag", Text},
    {"rewardedVideoNode", Text},
};

// Each subscription of the form has its own slot, and the same slot has to be passed again to
// unsubscribe.
constexpr std::intptr_t kItemSlot = 1;
constexpr std::intptr_t kCoinSlot = 2;

// "Name normal selected" records, split on spaces; a record short of a word logs and is skipped.
std::vector<std::vector<std::string>> Records(const std::vector<std::string>& lines, const char* field) {
  std::vector<std::vector<std::string>> records;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::vector<std::string> record;
    // Extraction skips any run of whitespace, so doubled spaces do not make empty words. "A b c"
    // gives three words and is kept; "A b" gives two and is dropped below.
    for (std::string word; words >> word;) {
      record.push_back(word);
    }
    if (record.size() != 3) {
      core::GameLog::Error("WeaponTuningForm: {} record \"{}\" is not three words; it is skipped", field, line);
      continue;
    }
    records.push_back(std::move(record));
  }
  return records;
}

template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

}  // namespace

void WeaponTuningForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  GunStateButton::RegisterTypes();
  RefitPartSlotItem::RegisterTypes();
  TuningPartItemView::RegisterTypes();
}

// Builds the list that TakeOpenArgs reads back, so the order and the exact stored types,
// std::int32_t and IMenuPhase*, have to match on both sides.
std::vector<std::any> WeaponTuningForm::OpenArgs(std::int32_t gunId, core::ports::IMenuPhase* menuPhase) {
  return {std::any(gunId), std::any(menuPhase)};
}

// Covers a form destroyed without OnClose. After a normal close this does nothing, since the
// remembered bus is already null.
WeaponTuningForm::~WeaponTuningForm() { UnsubscribeEvents(); }

// Returns an empty string for kinds without a name, which FillSlotCell replaces with the default
// label. Listing those kinds instead of using a default case lets compilers with switch warnings
// point out a newly added kind.
std::string WeaponTuningForm::KindName(GunPartKind kind) {
  switch (kind) {
    case GunPartKind::GunFrame:
      return Localized(core::TextId::GunFrameName, "Frame");
    case GunPartKind::GunStock:
      return Localized(core::TextId::GunStockName, "Stock");
    case GunPartKind::GunBarrel:
      return Localized(core::TextId::GunBarrelName, "Barrel");
    case GunPartKind::Magazine:
      return Localized(core::TextId::MagazineName, "Magazine");
    case GunPartKind::GunSight:
      return Localized(core::TextId::GunSightName, "Scope");
    case GunPartKind::Attachments:
      return Localized(core::TextId::AttachmentsName, "Attachment");
    case GunPartKind::Laser:
    case GunPartKind::Bolt:
    case GunPartKind::Default:
      break;
  }
  return "";
}

data::GunDataModule* WeaponTuningForm::Guns() const { return Module<data::GunDataModule>(); }

// The pointer leads into the current loadout, so it must be fetched again once m_Loadout changes.
// It is null while no loadout is set.
data::GunTuningState* WeaponTuningForm::Tuning() const {
  return m_Loadout != nullptr ? &m_Loadout->GetPartState() : nullptr;
}

void WeaponTuningForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] { PressClose(); });
  Bind(Field("m_TestFireButton"), [this] { PressTestFire(); }, core::UISoundId::start);
  Bind(Field("m_BattleButton"), [this] { PressBattle(); }, core::UISoundId::None);
  Bind(Field("m_RecommendedButton"), [this] { SelectRecommendedSlot(); });
  // The carousel's arrows do what a tap on that side of the gun view does.
  Bind(Field("m_LeftGunButton"), [this] { PreviousGun(); }, core::UISoundId::None);
  Bind(Field("m_RightGunButton"), [this] { NextGun(); }, core::UISoundId::None);
  if (auto* relay = Get<level::FireFormEventRelay>(Field("m_GunViewEvents"))) {
    relay->m_OnClick = [this](engine::ui::PointerEventData& data) { OnGunViewClick(data); };
    // Notes when the pointer went down; OnGunViewClick compares this with m_Clock to tell a quick
    // swipe from a longer drag.
    relay->m_OnPress = [this](engine::ui::PointerEventData&) {
      m_PressSeconds = m_Clock;
      m_Turning = false;
    };
    relay->m_OnDrag = [this](engine::ui::PointerEventData& data) { OnGunViewDrag(data); };
  }
  m_StateButton.Attach(FieldWidget("m_StateButton"));
  // Equipping changes which cell carries the equipped mark as well as what the button offers, so
  // both are redrawn.
  m_StateButton.OnPartEquipped = [this] {
    RefreshPartCells();
    RefreshStateButton();
  };
  // The state button is a member and not a form, so it reaches the video and toast functions of
  // RewardForm through these callbacks.
  m_StateButton.WatchVideo = [this](std::string_view tag, std::function<void(bool)> onClosed) {
    return RewardForm::WatchVideo(tag, std::move(onClosed));
  };
  m_StateButton.ShowNoAdsToast = [this] { RewardForm::ShowNoAdsToast(); };
  // The member's present value serves as the fallback, so a missing field keeps the default.
  m_LevelFormat = Fields().Text("levelFormat", m_LevelFormat);
  m_SlotDefaultLabel = Fields().Text("slotDefaultLabel", m_SlotDefaultLabel);
  for (const std::vector<std::string>& record : Records(Fields().List("m_PartKindIcons"), "m_PartKindIcons")) {
    GunPartKind kind = GunPartKind::Default;
    // One bad record costs just its own icons; FillSlotCell logs and uses empty ones for a kind
    // that is not in the map.
    if (!core::FromName(record[0], kind)) {
      core::GameLog::Error("WeaponTuningForm: m_PartKindIcons names no part kind {}", record[0]);
      continue;
    }
    m_KindIcons.emplace(kind, std::make_pair(record[1], record[2]));
  }
  for (const std::vector<std::string>& record : Records(Fields().List("m_GradeSprites"), "m_GradeSprites")) {
    core::LetterGrade grade = core::LetterGrade::None;
    if (!core::FromName(record[0], grade)) {
      core::GameLog::Error("WeaponTuningForm: m_GradeSprites names no grade {}", record[0]);
      continue;
    }
    // Keyed by the grade's integer value because FillPartCell looks it up with a part's rank.
    // There the second word becomes the cell background and the third the badge.
    m_GradeSprites.emplace(static_cast<int>(grade), std::make_pair(record[1], record[2]));
  }
  m_SlotRow.content = Field("m_SlotList");
  m_SlotRow.cellTemplate = Field("m_SlotCellTemplate");
  m_SlotRow.spacing = Fields().Number("slotSpacing", 0.0f);
  m_PartRow.content = Field("m_PartList");
  m_PartRow.cellTemplate = Field("m_PartCellTemplate");
  m_PartRow.spacing = Fields().Number("partSpacing", 8.0f);
  // The templates serve as sources for cloning and stay hidden; SetupRow sets the active state of
  // every copy itself.
  SetActive(Field("m_SlotCellTemplate"), false);
  SetActive(Field("m_PartCellTemplate"), false);
}

void WeaponTuningForm::TakeOpenArgs(const framework::UserData& userData) {
  // The phase is cleared first, so bad arguments leave it null. The gun id is not: without a
  // well-typed first element it keeps its earlier value.
  m_MenuPhase = nullptr;
  const auto* args = std::any_cast<std::vector<std::any>>(&userData);
  if (args == nullptr) {
    core::GameLog::Error("WeaponTuningForm: opened without its arguments [gun id, menu phase]");
    return;
  }
  if (!args->empty()) {
    if (const auto* gunId = std::any_cast<std::int32_t>(&(*args)[0])) {
      m_GunId = *gunId;
    }
  }
  if (args->size() > 1) {
    if (auto* const* phase = std::any_cast<core::ports::IMenuPhase*>(&(*args)[1])) {
      m_MenuPhase = *phase;
    }
  }
}

void WeaponTuningForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  SubscribeEvents();
  TakeOpenArgs(userData);
  m_StateButton.MenuPhase = m_MenuPhase;
  data::GunDataModule* guns = Guns();
  m_Loadout = guns != nullptr ? guns->GetGunLoadout(m_GunId) : nullptr;
  // The form stays open and subscribed after this return. OpenSlot, BuildSlotList,
  // RefreshPartCells and RefreshStateButton then stop at the null Tuning().
  if (m_Loadout == nullptr) {
    core::GameLog::Error("WeaponTuningForm: gun {} has no loadout; the screen shows nothing", m_GunId);
    return;
  }
  // Drops previews left by an earlier visit before the build is shown and the slots are filled.
  Tuning()->ResetPreview();
  guns->SelectGunPartState(m_GunId);
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  if (showcase != nullptr) {
    showcase->ShowGunInRefitForm(m_GunId);
  }
  ResetBadges();
  SetPanelOpen(false);
  if (engine::ui::Widget* panel = FieldWidget("m_InfoPanel")) {
    GunInfoPanel(*panel).ClearAttributes();
  }
  m_ShownConfig.reset();
  // The owned list comes first, because the carousel finds its neighbours by searching the current
  // loadout in it.
  RebuildOwnedGuns();
  RefreshCarousel();
  if (showcase != nullptr) {
    showcase->ResetRefitView(m_GunId);
  }
  // Back to "nothing chosen" before the slot row is built, since its highlight depends on the
  // selected kind. A previewed part of -1 makes RefreshStateButton return early.
  m_SelectedKind = GunPartKind::Default;
  m_PreviewedPart = -1;
  // A duration of zero for the first display; later changes pass a bar time.
  ShowConfig(guns->BuildCurrentGunConfig(), 0.0f);
  BuildSlotList();
  StartMarkerFlicker();
  const auto* levels = Module<data::LevelDataModule>();
  // The level number falls back to 1 when there is no level module.
  SetText(Field("m_LevelLabel"),
          core::GameUtility::FormatText(m_LevelFormat, {Localized(core::TextId::LEVEL, "Level"),
                                                        std::to_string(levels != nullptr ? levels->GetCurrentLevelId() : 1)}));
  SetActive(Field("m_StartLevelGroup"), true);
  ResetGunTurn();
}

void WeaponTuningForm::OnReveal() {
  RewardForm::OnReveal();
  m_RevealMilliseconds = core::GameUtility::GetTimestampMilliseconds();
  // The per-part counters that the part cells raise start from zero each time the form is
  // revealed.
  m_PartViews.clear();
}

void WeaponTuningForm::OnCover() {
  RewardForm::OnCover();
  // The navigator is told on cover as well as on close, so one opening can report itself twice.
  if (m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIWeaponTuningForm);
  }
}

void WeaponTuningForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  // At shut-down the phases may be gone already.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIWeaponTuningForm);
  }
  m_MenuPhase = nullptr;
  // The state button holds its own copy of the phase pointer, which has to be cleared together
  // with the form's.
  m_StateButton.MenuPhase = nullptr;
  UnsubscribeEvents();
  // The flicker loops without end, so it has to be stopped by hand.
  m_MarkerFlicker.Kill();
}

void WeaponTuningForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  RewardForm::OnUpdate(elapsedSeconds, realElapsedSeconds);
  // Counts real seconds, the unit in which press lengths are compared with kFlickSeconds.
  m_Clock += realElapsedSeconds;
}

void WeaponTuningForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // The stored bus doubles as the "subscribed" flag, so a repeated call does not add the handlers
  // twice.
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& item = static_cast<const core::ItemUnlockedEventArgs&>(e);
                   OnItemSelected(item.GetItemId(), item.GetKind(), item.GetFlag());
                 });
  bus->Subscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   OnCoinsRefresh(static_cast<const core::CoinsRefreshEventArgs&>(e).GetFinal());
                 });
}

void WeaponTuningForm::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  // Cleared before the checks, so a second call, for instance from the destructor after OnClose,
  // ends at once.
  m_SubscribedBus = nullptr;
  // A remembered bus that is no longer the current one may already be destroyed, so it is compared
  // by address and not called.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot});
  bus->Unsubscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinSlot});
}

void WeaponTuningForm::ResetBadges() const {
  const data::GunDataModule* guns = Guns();
  if (guns == nullptr) {
    return;
  }
  for (data::GunPartModel* part : guns->GetAllPartInfos()) {
    part->ResetBadge();
  }
  for (data::GunPartChoice* slot : guns->GetAllSlotEntries()) {
    slot->ResetBadge();
  }
}

void WeaponTuningForm::StartMarkerFlicker() {
  // Stops the previous loop first; otherwise every opening would add another tween on the same
  // image.
  m_MarkerFlicker.Kill();
  auto* image = Get<engine::ui::Image>(Field("m_PartMarkerImage"));
  if (image == nullptr) {
    return;
  }
  tw::KillGraphicTweens(*image);
  // The tween starts from the colour the image has now, so the image is reset to white and the
  // flicker swings between white and the field's colour.
  image->SetColor(glm::vec4(1.0f));
  m_MarkerFlicker = tw::FadeColor(*image, Fields().Color("m_MarkerFlickColor", glm::vec4(1.0f, 0.8f, 0.2f, 1.0f)),
                                  kMarkerFlickSeconds);
  // A loop count of -1 repeats until Kill, and Yoyo plays every second pass backwards.
  m_MarkerFlicker.SetLoops(-1, framework::LoopType::Yoyo);
}

// The panel gets just the gun id from the config, so the loadout's preview parts have to be up to
// date before this is called.
void WeaponTuningForm::ShowConfig(std::shared_ptr<const data::GunConfig> config, float barSeconds) {
  m_ShownConfig = std::move(config);
  engine::ui::Widget* panel = FieldWidget("m_InfoPanel");
  const data::GunDataModule* guns = Guns();
  // The bars read the loadout's preview parts, which are the shown build's.
  if (panel != nullptr && guns != nullptr && m_ShownConfig != nullptr) {
    GunInfoPanel(*panel).ShowGunConfig(*guns, m_ShownConfig->GunId, barSeconds);
  }
}

// ---- Modes ----

void WeaponTuningForm::SetPanelOpen(bool open) {
  SetActive(Field("m_OpenArrow"), open);
  engine::ui::Widget* panel = FieldWidget("m_AttrPanel");
  engine::ui::Widget* anchor = FieldWidget(open ? "m_PartModeAnchor" : "m_SlotModeAnchor");
  if (panel != nullptr && anchor != nullptr) {
    // Local positions are copied, so panel and anchor line up on screen if they share the same
    // parent space.
    panel->Rect().SetLocalPosition(anchor->Rect().GetLocalPosition());
  }
  // Closing drops the selected kind before the highlight is redrawn, because RefreshSlotSelection
  // reads it. Opening leaves the kind that OpenSlot has just set.
  if (!open) {
    m_SelectedKind = GunPartKind::Default;
    if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
      showcase->ResetRefitView(m_GunId);
    }
    RefreshSlotSelection();
  }
  SetActive(FieldList("m_OpenShow"), open);
  SetActive(FieldList("m_OpenHide"), !open);
}

void WeaponTuningForm::ClosePartList() {
  SetPanelOpen(false);
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->ShowGunInRefitForm(m_GunId);
  }
  // Slot mode highlights the first slot, so its cell takes the marker back from the slot that was
  // open.
  if (!m_PartKinds.empty()) {
    if (RefitPartSlotItem* first = FindSlotCell(m_PartKinds.front())) {
      first->SetState(true, false, false, FieldWidget("m_SlotMarker"));
    }
  }
  m_SlotCentre = 0;
  if (data::GunTuningState* tuning = Tuning()) {
    // The previews are reset before the refresh below, because RefreshStateButton builds its
    // config from them.
    tuning->ResetPreview();
  }
  // The bars go back to the equipped build; the state button keeps its last part.
  const std::int32_t previewed = m_PreviewedPart;
  RefreshStateButton();
  // With no previewed part RefreshStateButton returns before touching the bars, so the equipped
  // build is shown from here instead.
  if (previewed < 0 && Guns() != nullptr) {
    ShowConfig(Guns()->BuildCurrentGunConfig(), kPreviewBarSeconds);
  }
  ResetGunTurn();
}

// ---- Carousel ----

void WeaponTuningForm::RebuildOwnedGuns() {
  m_OwnedGuns.clear();
  const data::GunDataModule* guns = Guns();
  if (guns == nullptr) {
    return;
  }
  for (data::GunLoadout* loadout : guns->GetAllGunLoadouts()) {
    if (loadout->GetPartState().IsGunOwned()) {
      m_OwnedGuns.push_back(loadout);
    }
  }
  // A gun without a shop row sorts as 0.
  const auto sortOf = [](const data::GunLoadout* loadout) {
    return loadout->GetShopRow() != nullptr ? loadout->GetShopRow()->Sort() : 0;
  };
  // A stable sort keeps the module's order among guns with equal sort values, so the carousel
  // order does not change between rebuilds of the same list.
  std::stable_sort(m_OwnedGuns.begin(), m_OwnedGuns.end(),
                   [&sortOf](const data::GunLoadout* a, const data::GunLoadout* b) { return sortOf(a) < sortOf(b); });
}

// Gives -1 when the current gun is not among the owned ones. NextGun turns that into index 0 and
// PreviousGun into the last index.
int WeaponTuningForm::CurrentGunIndex() const {
  const auto found = std::find(m_OwnedGuns.begin(), m_OwnedGuns.end(), m_Loadout);
  return found != m_OwnedGuns.end() ? static_cast<int>(found - m_OwnedGuns.begin()) : -1;
}

std::vector<std::int32_t> WeaponTuningForm::GetOwnedGunIds() const {
  std::vector<std::int32_t> ids;
  for (const data::GunLoadout* loadout : m_OwnedGuns) {
    ids.push_back(loadout->GetGunId());
  }
  return ids;
}

void WeaponTuningForm::RefreshCarousel() {
  const int n = static_cast<int>(m_OwnedGuns.size());
  const int i = CurrentGunIndex();
  // With two guns both neighbours are the same gun, so just the right label names it: the left
  // label is off with its lock on, and both arrows work. One gun shows both locks and no arrows;
  // three or more show both labels and no locks.
  SetActive(Field("m_LeftGunLabel"), n > 2);
  SetActive(Field("m_LeftGunButton"), n >= 2);
  SetActive(Field("m_LeftGunLock"), n < 3);
  SetActive(Field("m_RightGunLabel"), n >= 2);
  SetActive(Field("m_RightGunButton"), n >= 2);
  SetActive(Field("m_RightGunLock"), n < 2);
  // Labels count from 1: sort value 0 reads "1", as does a gun without a shop row.
  const auto number = [](const data::GunLoadout* loadout) {
    return std::to_string((loadout != nullptr && loadout->GetShopRow() != nullptr ? loadout->GetShopRow()->Sort() : 0) + 1);
  };
  SetText(Field("m_CenterGunLabel"), number(m_Loadout));
  // With no owned guns the index sums below would point outside the empty list.
  if (n == 0) {
    return;
  }
  // Both ends wrap around. With three guns and index 0 the left neighbour is 2 and the right is 1;
  // with index 2 they are 1 and 0. An index of -1 gives the last gun on the left and the first on
  // the right.
  SetText(Field("m_LeftGunLabel"), number(m_OwnedGuns[static_cast<std::size_t>((i < 1 ? n : i) - 1)]));
  SetText(Field("m_RightGunLabel"), number(m_OwnedGuns[static_cast<std::size_t>(i < n - 1 ? i + 1 : 0)]));
}

void WeaponTuningForm::NextGun() {
  const int n = static_cast<int>(m_OwnedGuns.size());
  // A single gun has nothing to switch to, so the call ends without reloading it.
  if (n > 1) {
    const int i = CurrentGunIndex();
    SelectGun(static_cast<std::size_t>(i < n - 1 ? i + 1 : 0));
  }
}

void WeaponTuningForm::PreviousGun() {
  const int n = static_cast<int>(m_OwnedGuns.size());
  if (n > 1) {
    const int i = CurrentGunIndex();
    SelectGun(static_cast<std::size_t>((i <= 0 ? n : i) - 1));
  }
}

void WeaponTuningForm::SelectGun(std::size_t index) {
  data::GunDataModule* guns = Guns();
  if (index >= m_OwnedGuns.size() || guns == nullptr) {
    return;
  }
  // Set before the rest, since Tuning() and the refreshes below all read the gun from these two
  // members.
  m_Loadout = m_OwnedGuns[index];
  m_GunId = m_Loadout->GetGunId();
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  if (showcase != nullptr) {
    showcase->ShowGunInRefitForm(m_GunId);
  }
  if (auto* prefs = Module<data::GamePrefsDataModule>(); prefs != nullptr && prefs->Store() != nullptr) {
    // Switching in the carousel also makes the gun the player's current one at once, without a
    // separate confirmation.
    prefs->Store()->SetCurrentGun(m_GunId);
  }
  guns->SelectGunPartState(m_GunId);
  // The slots are refreshed before their kinds are copied, so m_PartKinds belongs to the new gun
  // when the rows are redrawn.
  Tuning()->RefreshSlots();
  m_PartKinds = Tuning()->RefitKinds();
  ShowConfig(guns->BuildCurrentGunConfig(), kSwitchBarSeconds);
  RefreshCarousel();
  RefreshSlotSelection();
  RefreshPartCells();
  BuildSlotList();
  RefreshStateButton();
  if (showcase != nullptr) {
    showcase->ResetRefitView(m_GunId);
  }
  ResetBadges();
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::tab);
  ResetGunTurn();
}

// ---- Gun view ----

void WeaponTuningForm::OnGunViewClick(const engine::ui::PointerEventData& data) {
  // Horizontal travel alone decides between tap and swipe, so a purely vertical movement still
  // counts as a tap.
  const float dx = data.position.x - data.pressPosition.x;
  if (std::abs(dx) <= kTapDistance) {
    guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
    // A part under the pointer takes precedence over the screen halves. If its kind cannot be
    // refitted, the tap is used up without any effect.
    if (const guns::GunPartEntity* part = showcase != nullptr ? showcase->PickPartUnderPointer() : nullptr) {
      const GunPartKind kind = part->GetKind();
      const data::GunTuningState* tuning = Tuning();
      if (tuning != nullptr && std::find(tuning->RefitKinds().begin(), tuning->RefitKinds().end(), kind) !=
                                   tuning->RefitKinds().end()) {
        // Sent as an event rather than calling OpenSlot, so that a tap on the model follows the
        // same path as any other slot choice.
        Fire(core::ItemUnlockedEventArgs::Create(static_cast<int>(kind), core::ItemKind::Part, false));
      }
      return;
    }
    // In part mode a tap beside the gun just closes the list. Otherwise the screen half decides,
    // the middle belonging to the right: at a width of 1920, x = 960 goes to the next gun and x =
    // 959 to the previous one.
    if (IsPartMode()) {
      ClosePartList();
    } else if (data.position.x >= static_cast<float>(GetTree().ScreenWidth()) * 0.5f) {
      NextGun();
    } else {
      PreviousGun();
    }
    return;
  }
  if (IsPartMode()) {
    ClosePartList();
    return;
  }
  // A quick swipe switches guns; a longer drag has turned the gun and does nothing more.
  if (m_Clock - m_PressSeconds > kFlickSeconds) {
    return;
  }
  // Swiping right brings the previous gun, swiping left the next, as if pulling the row along.
  if (dx > 0.0f) {
    PreviousGun();
  } else {
    NextGun();
  }
}

void WeaponTuningForm::OnGunViewDrag(const engine::ui::PointerEventData& data) {
  // The gun cannot be turned by hand while the part list is open.
  if (IsPartMode()) {
    return;
  }
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  guns::GunModelEntity* model = showcase != nullptr ? showcase->GetGunModel(m_GunId) : nullptr;
  if (model == nullptr) {
    return;
  }
  m_Turning = true;
  // The angle adds up over drag events, and the sign turns against the pointer: 10 pixels to the
  // right take away 10 * kTurnDegreesPerPixel degrees.
  m_TurnDegrees -= data.delta.x * kTurnDegreesPerPixel;
  model->GetTransform().SetLocalEulerAngles({0.0f, m_TurnDegrees, 0.0f});
}

// Clears both the stored angle and the model's rotation. If just one were reset, the next drag
// would make the gun jump.
void WeaponTuningForm::ResetGunTurn() {
  m_TurnDegrees = 0.0f;
  m_Turning = false;
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  if (guns::GunModelEntity* model = showcase != nullptr ? showcase->GetGunModel(m_GunId) : nullptr) {
    model->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
  }
}

glm::vec3 WeaponTuningForm::GunViewCenter() const { return WorldCenter(Field("m_GunViewEvents")); }

// ---- Lists ----

template <typename Cell>
void WeaponTuningForm::SetupRow(CellRow<Cell>& row, std::size_t count,
                                void (WeaponTuningForm::*fill)(Cell&, std::size_t)) {
  engine::ui::Widget* content = W(row.content);
  engine::ui::Widget* cellTemplate = W(row.cellTemplate);
  if (content == nullptr || cellTemplate == nullptr) {
    return;
  }
  // Cells are added but not removed: a shorter list later hides the surplus, and a longer one
  // reuses it.
  while (row.cells.size() < count) {
    engine::ui::Widget& copy = GetTree().Clone(*cellTemplate, content);
    Cell* cell = copy.GetComponent<Cell>();
    // A template without the component would fail the same way on each pass, so the loop stops
    // instead of cloning forever.
    if (cell == nullptr) {
      core::GameLog::Error("WeaponTuningForm: the cell template {} has no cell component", cellTemplate->Name());
      GetTree().Destroy(copy);
      break;
    }
    row.cells.push_back(cell);
  }
  // Cells side by side, centred on the content.
  const float step = cellTemplate->Rect().GetSize().x + row.spacing;
  // With a step of 110 and three cells the first sits at -110 and the others at 0 and 110. The
  // test for zero is needed because count is unsigned and count - 1 would wrap around.
  const float first = -0.5f * step * static_cast<float>(count > 0 ? count - 1 : 0);
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    engine::ui::Widget& widget = row.cells[i]->GetWidget();
    widget.SetActive(i < count);
    if (i < count) {
      widget.Rect().SetAnchoredPosition({first + step * static_cast<float>(i), 0.0f});
      (this->*fill)(*row.cells[i], i);
    }
  }
}

RefitPartSlotItem* WeaponTuningForm::FindSlotCell(GunPartKind kind) const {
  for (RefitPartSlotItem* cell : m_SlotRow.cells) {
    // Hidden cells keep the id of their last use, so they have to be skipped.
    if (cell->GetWidget().IsActiveSelf() && cell->ItemId() == static_cast<int>(kind)) {
      return cell;
    }
  }
  return nullptr;
}

TuningPartItemView* WeaponTuningForm::FindPartCell(std::int32_t partId) const {
  for (TuningPartItemView* cell : m_PartRow.cells) {
    if (cell->GetWidget().IsActiveSelf() && cell->PartInfo != nullptr && cell->ItemId() == partId) {
      return cell;
    }
  }
  return nullptr;
}

void WeaponTuningForm::BuildSlotList() {
  data::GunTuningState* tuning = Tuning();
  if (tuning == nullptr) {
    return;
  }
  tuning->RefreshSlots();
  m_PartKinds = tuning->RefitKinds();
  const auto selected = std::find(m_PartKinds.begin(), m_PartKinds.end(), m_SelectedKind);
  // A selected kind that this gun lacks, including Default when nothing is open, falls back to the
  // first slot.
  m_SlotCentre = selected != m_PartKinds.end() ? static_cast<int>(selected - m_PartKinds.begin()) : 0;
  SetupRow(m_SlotRow, m_PartKinds.size(), &WeaponTuningForm::FillSlotCell);
  // Both limits matter: the row may hold hidden surplus cells, or fewer cells than kinds if
  // cloning failed.
  for (std::size_t i = 0; i < m_SlotRow.cells.size() && i < m_PartKinds.size(); ++i) {
    RefitPartSlotItem& cell = *m_SlotRow.cells[i];
    // The first slot does not show a notice dot, even when its model has a badge; OnCoinsRefresh
    // keeps the same rule.
    cell.SetNoticeVisible(cell.Slot != nullptr && cell.Slot->HasBadge() && i != 0);
  }
}

void WeaponTuningForm::FillSlotCell(RefitPartSlotItem& cell, std::size_t index) {
  if (index >= m_PartKinds.size()) {
    return;
  }
  const GunPartKind kind = m_PartKinds[index];
  const std::string name = KindName(kind);
  // The kind's integer value becomes the cell's item id, which FindSlotCell and
  // RefreshSlotSelection turn back into a kind.
  cell.Bind(static_cast<int>(kind), name.empty() ? m_SlotDefaultLabel : name, core::ItemKind::Part, nullptr);
  cell.GetWidget().SetName(core::ToString(kind));
  if (const auto icons = m_KindIcons.find(kind); icons != m_KindIcons.end()) {
    cell.SetIcons(icons->second.first, icons->second.second);
  } else {
    core::GameLog::Error("WeaponTuningForm: no icons for the part kind {}", core::ToString(kind));
    cell.SetIcons({}, {});
  }
  // Tuning() is non-null here because BuildSlotList, which starts the filling, has already checked
  // it.
  cell.Slot = Tuning()->GetSlot(kind);
  RefreshSlotSelection();
}

void WeaponTuningForm::RefreshSlotSelection() {
  engine::ui::Widget* marker = FieldWidget("m_SlotMarker");
  for (std::size_t i = 0; i < m_SlotRow.cells.size() && i < m_PartKinds.size(); ++i) {
    RefitPartSlotItem& cell = *m_SlotRow.cells[i];
    const auto kind = static_cast<GunPartKind>(cell.ItemId());
    // Outside part mode the first slot stands in as the highlighted one, so the marker has a place
    // although no kind is chosen.
    cell.SetState(kind == m_SelectedKind || (!IsPartMode() && i == 0), false, false, marker);
  }
}

std::vector<std::int32_t> WeaponTuningForm::GetCandidateIds() const {
  std::vector<std::int32_t> ids;
  for (const data::GunPartModel* part : m_Candidates) {
    ids.push_back(part->Id());
  }
  return ids;
}

void WeaponTuningForm::OnItemSelected(std::int32_t itemId, core::ItemKind kind, bool unlocked) {
  // The meaning of the id depends on the item kind: for Part it is a part kind, for Component the
  // id of a single part.
  if (kind == core::ItemKind::Part) {
    OpenSlot(static_cast<GunPartKind>(itemId));
    RefreshSlotSelection();
    return;
  }
  if (kind != core::ItemKind::Component) {
    return;
  }
  // A fresh unlock changes ownership, so everything is redrawn before the part is previewed.
  if (unlocked) {
    RefreshAll();
  }
  // Choosing the part already previewed is ignored, which spares the showroom a repeated change.
  if (itemId != m_PreviewedPart) {
    PreviewPart(itemId);
    if (TuningPartItemView* cell = FindPartCell(itemId)) {
      cell->SetNoticeVisible(false);
    }
  }
}

void WeaponTuningForm::OpenSlot(GunPartKind kind) {
  data::GunTuningState* tuning = Tuning();
  data::GunDataModule* guns = Guns();
  // Choosing the open slot again does nothing, so the part being previewed there is kept.
  if (kind == m_SelectedKind || tuning == nullptr || guns == nullptr) {
    return;
  }
  const std::vector<std::int32_t>* ids = tuning->GetCandidateParts(kind);
  if (ids == nullptr) {
    core::GameLog::Error("WeaponTuningForm: gun {} has no part kind {}", m_GunId, core::ToString(kind));
    return;
  }
  ResetGunTurn();
  m_SelectedKind = kind;
  m_Candidates.clear();
  for (const std::int32_t id : *ids) {
    // Ids without a part model are left out, so the candidate list can be shorter than the id list
    // and holds no null entries.
    if (data::GunPartModel* part = guns->GetPartInfo(id)) {
      m_Candidates.push_back(part);
    }
  }
  tuning->ResetPreview();
  // A part that can be unlocked right now is previewed first, to bring it to the player's
  // attention; otherwise the slot starts with the part that the reset preview holds.
  std::int32_t start = -1;
  for (data::GunPartModel* part : m_Candidates) {
    part->RefreshBadge();
    if (part->CanUnlockNow(m_GunId)) {
      start = part->Id();
      break;
    }
  }
  if (start < 0) {
    start = tuning->GetPreviewPart(kind);
  }
  // Set before the request, because the callback's RefreshStateButton reads it.
  m_PreviewedPart = start;
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    const framework::AliveCheck opening = Opening();
    showcase->RequestGunConfigChange(m_GunId, kind, start, [this, opening] {
      if (opening()) {
        RefreshStateButton();
      }
    });
  } else {
    // With no showcase to carry out the change, the preview part is written directly, before the
    // button is refreshed from it.
    tuning->SetPreviewPart(kind, start);
    RefreshStateButton();
  }
  BuildPartList();
  const auto at = std::find(m_PartKinds.begin(), m_PartKinds.end(), kind);
  m_SlotCentre = at != m_PartKinds.end() ? static_cast<int>(at - m_PartKinds.begin()) : 0;
  if (data::GunPartChoice* slot = tuning->GetSlot(kind)) {
    // Opening the slot counts as having seen its notice: the badge is dismissed in the model, and
    // the dot is taken off the cell below.
    slot->DismissBadge();
  }
  if (RefitPartSlotItem* cell = FindSlotCell(kind)) {
    cell->SetNoticeVisible(false);
  }
  // The selected kind is already set by now, and opening the panel does not reset it as closing
  // would.
  SetPanelOpen(true);
}

// Snaps to the ends of the list. Of 10 entries, index 7 or higher gives 9, index 1 gives 0, and
// index 4 stays 4. Below five entries the snap to the start is skipped, so of 4 entries index 1
// gives 3 and index 0 stays 0. An empty list with index 0 gives -1.
int WeaponTuningForm::CentreIndexOf(int index, int count) {
  if (index >= count - 3) {
    index = count - 1;
  }
  return index > 1 || count < 5 ? index : 0;
}

void WeaponTuningForm::BuildPartList() {
  // Sorted before the row is set up, because the cells take their part by index. Equal ranks keep
  // their order.
  std::stable_sort(m_Candidates.begin(), m_Candidates.end(), [](const data::GunPartModel* a, const data::GunPartModel* b) {
    return a->Row().Rank() < b->Row().Rank();
  });
  SetupRow(m_PartRow, m_Candidates.size(), &WeaponTuningForm::FillPartCell);
  int wanted = -1;
  for (std::size_t i = 0; i < m_Candidates.size(); ++i) {
    m_Candidates[i]->RefreshBadge();
    if (m_Candidates[i]->CanUnlockNow(m_GunId)) {
      wanted = static_cast<int>(i);
      break;
    }
  }
  // With nothing to unlock, the row centres on the previewed part. If that is not in the list
  // either, wanted stays -1 and index 0 is used.
  if (wanted < 0 && Tuning() != nullptr) {
    const std::int32_t preview = Tuning()->GetPreviewPart(m_SelectedKind);
    for (std::size_t i = 0; i < m_Candidates.size(); ++i) {
      if (m_Candidates[i]->Id() == preview) {
        wanted = static_cast<int>(i);
      }
    }
  }
  m_PartCentre = CentreIndexOf(std::max(wanted, 0), static_cast<int>(m_Candidates.size()));
  for (std::size_t i = 0; i < m_PartRow.cells.size() && i < m_Candidates.size(); ++i) {
    TuningPartItemView& cell = *m_PartRow.cells[i];
    cell.SetNoticeVisible(cell.PartInfo != nullptr && cell.PartInfo->HasBadge());
  }
}

void WeaponTuningForm::CentreOnPart(std::size_t index) {
  m_PartCentre = CentreIndexOf(static_cast<int>(index), static_cast<int>(m_Candidates.size()));
}

void WeaponTuningForm::FillPartCell(TuningPartItemView& cell, std::size_t index) {
  if (!IsPartMode() || index >= m_Candidates.size()) {
    return;
  }
  data::GunPartModel* part = m_Candidates[index];
  const auto grade = m_GradeSprites.find(part->Row().Rank());
  // A rank without a sprite record leads to empty names, not to an error.
  const std::string background = grade != m_GradeSprites.end() ? grade->second.first : std::string();
  const std::string badge = grade != m_GradeSprites.end() ? grade->second.second : std::string();
  cell.PartInfo = part;
  if (part->Row().IsEmpty()) {
    cell.SetPartIcon({}, true, background, badge);
  } else if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    // Clears the icon before the load starts, so a reused cell does not show its former part in
    // the meantime.
    cell.SetPartIcon({}, false, background, badge);
    const std::int32_t partId = part->Id();
    const framework::AliveCheck opening = Opening();
    // By the time the texture arrives the cell may show another part, so the callback searches for
    // the cell by part id instead of keeping a reference. It also captures its strings by value,
    // as the locals are gone by then.
    showcase->LoadPartIconTexture(partId, [this, opening, partId, background, badge] {
      guns::GunShowcaseComponent* loaded = core::GameManager::GunShowcase();
      TuningPartItemView* target = opening() ? FindPartCell(partId) : nullptr;
      if (target != nullptr && loaded != nullptr) {
        // Part 7 gets the name "PartIcon_7"; if no texture was loaded, the name stays empty.
        target->SetPartIcon(loaded->GetPartIconTexture(partId) != nullptr ? "PartIcon_" + std::to_string(partId) : "",
                            false, background, badge);
      }
    });
  }
  const std::int32_t partId = part->Id();
  // The cell's callback counts up for this part id; operator[] starts a new id at zero.
  cell.Bind(partId, part->Name(), core::ItemKind::Component, [this, partId] { ++m_PartViews[partId]; });
  RefreshPartCells();
}

void WeaponTuningForm::RefreshPartCells() {
  const data::GunTuningState* tuning = Tuning();
  if (tuning == nullptr) {
    return;
  }
  const std::int32_t equipped = tuning->GetEquippedPart(m_SelectedKind);
  engine::ui::Widget* marker = FieldWidget("m_PartMarker");
  for (std::size_t i = 0; i < m_PartRow.cells.size() && i < m_Candidates.size(); ++i) {
    TuningPartItemView& cell = *m_PartRow.cells[i];
    if (cell.PartInfo == nullptr) {
      continue;
    }
    // The flags are previewed, equipped and locked, in that order. Ownership is asked for this
    // gun, since a part can be owned for one gun and not for another.
    cell.SetState(cell.ItemId() == m_PreviewedPart, cell.ItemId() == equipped, !cell.PartInfo->IsOwnedFor(m_GunId),
                  marker);
  }
}

void WeaponTuningForm::PreviewPart(std::int32_t partId) {
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  // Shared by both routes below. With a showcase it runs when the change is reported back, so
  // until then the earlier part stays marked as the previewed one.
  const auto done = [this, partId] {
    m_PreviewedPart = partId;
    for (std::size_t i = 0; i < m_Candidates.size(); ++i) {
      if (m_Candidates[i]->Id() == partId) {
        CentreOnPart(i);
      }
    }
    RefreshPartCells();
    RefreshStateButton();
  };
  // Without a showcase the preview is written here and the follow-up runs at once.
  if (showcase == nullptr) {
    if (data::GunTuningState* tuning = Tuning()) {
      tuning->SetPreviewPart(m_SelectedKind, partId);
    }
    done();
    return;
  }
  const framework::AliveCheck opening = Opening();
  showcase->RequestGunConfigChange(m_GunId, m_SelectedKind, partId, [opening, done] {
    if (opening()) {
      done();
    }
  });
}

void WeaponTuningForm::RefreshStateButton() {
  const data::GunTuningState* tuning = Tuning();
  if (m_PreviewedPart < 0 || tuning == nullptr || Guns() == nullptr) {
    return;
  }
  // The button needs gun and slot as well as the part id, so they travel along as its context.
  m_StateButton.SetItem(m_PreviewedPart, GunStateButton::PartContext{m_GunId, m_SelectedKind});
  std::vector<std::int32_t> previewIds;
  // The config covers the previews of every slot, not just the open one, so the bars describe the
  // complete build.
  for (const auto& [kind, id] : tuning->PreviewParts()) {
    previewIds.push_back(id);
  }
  ShowConfig(std::make_shared<const data::GunConfig>(m_GunId, previewIds, *Guns()), kPreviewBarSeconds);
}

void WeaponTuningForm::RefreshAll() {
  // Ownership comes first, since the carousel, the slots and the cells all depend on it. The slot
  // row is rebuilt last, when the refreshed kinds are in place.
  RebuildOwnedGuns();
  RefreshCarousel();
  if (data::GunTuningState* tuning = Tuning()) {
    tuning->RefreshSlots();
    m_PartKinds = tuning->RefitKinds();
  }
  RefreshStateButton();
  BuildPartList();
  RefreshSlotSelection();
  RefreshPartCells();
  BuildSlotList();
}

void WeaponTuningForm::OnCoinsRefresh(bool final) {
  // Each coin update redraws the cells and the button; the badges are worked out again only on the
  // final one.
  RefreshPartCells();
  RefreshStateButton();
  if (!final) {
    return;
  }
  for (std::size_t i = 0; i < m_SlotRow.cells.size() && i < m_PartKinds.size(); ++i) {
    RefitPartSlotItem& cell = *m_SlotRow.cells[i];
    if (cell.Slot != nullptr) {
      cell.Slot->RefreshBadge();
      cell.SetNoticeVisible(cell.Slot->HasBadge() && i != 0);
    }
  }
  for (std::size_t i = 0; i < m_PartRow.cells.size() && i < m_Candidates.size(); ++i) {
    TuningPartItemView& cell = *m_PartRow.cells[i];
    if (cell.PartInfo != nullptr) {
      cell.PartInfo->RefreshBadge();
      cell.SetNoticeVisible(cell.PartInfo->HasBadge());
    }
  }
}

// ---- Buttons ----

void WeaponTuningForm::PressClose() {
  // In part mode the button goes back one step to the slots; a further press leaves the screen.
  if (IsPartMode()) {
    ClosePartList();
  } else {
    if (m_MenuPhase != nullptr) {
      // The hub is opened before this form closes, while the phase pointer is still set; OnClose
      // clears it.
      m_MenuPhase->GetNavigator().OpenForm(core::UIFormId::UIHomeMenuForm, std::any(m_MenuPhase));
    }
    if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
      showcase->ShowMainMenuGun(m_GunId);
    }
    ResetBadges();
    if (IsAvailable()) {
      Close();
    }
  }
  if (guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase()) {
    showcase->ResetRefitView(m_GunId);
  }
  // Applies to both branches. After leaving the part list the preview is forgotten as well, so the
  // state button is not refreshed again until another part is chosen.
  m_SelectedKind = GunPartKind::Default;
  m_PreviewedPart = -1;
}

void WeaponTuningForm::PressTestFire() {
  // The test-fire form gets the phase first and the loadout second, both as pointers stored in
  // std::any, so it has to read back exactly these types.
  core::ports::IMenuPhase* menuPhase = m_MenuPhase;
  if (menuPhase == nullptr || m_Loadout == nullptr) {
    core::GameLog::Error("WeaponTuningForm: test fire pressed without the menu phase");
    return;
  }
  menuPhase->GetNavigator().OpenFormWithArgs(core::UIFormId::UITestFireForm,
                                             {std::any(menuPhase), std::any(m_Loadout)});
  if (IsAvailable()) {
    Close();
  }
}

void WeaponTuningForm::PressBattle() {
  if (m_MenuPhase == nullptr) {
    core::GameLog::Error("WeaponTuningForm: battle pressed without the menu phase");
    return;
  }
  // The form does not close itself here; the navigator is in charge of leaving the menu.
  m_MenuPhase->GetNavigator().StartLevelFromMenu(kBattleSource);
}

void WeaponTuningForm::SelectRecommendedSlot() {
  if (!m_PartKinds.empty()) {
    // The recommended slot is simply the first refit kind, and it is opened through the same event
    // as a tap on the gun.
    Fire(core::ItemUnlockedEventArgs::Create(static_cast<int>(m_PartKinds.front()), core::ItemKind::Part, false));
  }
}

}  // namespace sniper::screens
