/*
 * Turns the state and unlock rule of one item into the look and the click of one button. Attach
 * must come first, since it reads the fields and styles the rest depends on. SetItem then looks up
 * state and rule and hands them to ApplyState, which picks the style, texts and action, lets Draw
 * write the widgets and lets Bind replace the click handler. A click runs what the latest refresh
 * bound: a watched video or a paid price leads to UnlockHandOff, and equipping writes to the
 * player store or the gun tuning state.
 */
#include "screens/GunStateButton.h"

#include <any>
#include <utility>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "framework/localization/LocalizationManager.h"
#include "screens/RewardScreenServices.h"
#include "screens/UnlockHandOff.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kButtonFields[] = {
    {"m_ActionButton", Path}, {"m_ItemKind", Text},       {"m_TopLabel", Path},    {"m_BottomLabel", Path},
    {"m_Background", Path},   {"m_StateStyles", PathList}, {"defaultText", Text},  {"gunSceneTag", Text},
    {"partSceneTag", Text},
};
constexpr core::ScreenFields::FieldRule kStyleFields[] = {
    {"Name", Text},
    {"BtnState", Text},
    {"CostType", Text},
    {"BtnDefaultSpr", Text},
    {"obj_show", PathList},
    {"obj_hide", PathList},
    {"TopTxtColor", Color},
    {"TopOutlineColor", Color},
    {"TopShadowColor", Color},
    {"TopTxtFontSize", Number},
    {"BottomTxtColor", Color},
    {"BottomOutlineColor", Color},
    {"BottomShadowColor", Color},
    {"BottomTxtFontSize", Number},
    {"BotTxtPosX", Number},
};

// Gives null both when there is no data component and when it lacks the module, so callers test
// only one pointer.
template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

std::string Localized(core::TextId id) {
  const framework::LocalizationManager* localization = core::GameManager::Localization();
  return localization != nullptr ? data::LocalizationHelper::GetText(*localization, id) : std::string();
}

// Tries each value from 0 up to Equiped and compares its printed name, so the names in the
// authored data must match ToString exactly. Equiped has to stay the last value: one added after
// it would not be found. On failure out is left alone, which lets ReadStyle keep its default.
bool ItemStateFromName(std::string_view name, data::ItemState& out) {
  for (int value = 0; value <= static_cast<int>(data::ItemState::Equiped); ++value) {
    const auto state = static_cast<data::ItemState>(value);
    if (name == data::ToString(state)) {
      out = state;
      return true;
    }
  }
  return false;
}

// Same search as ItemStateFromName, with CostCoin as the last value.
bool CostFromName(std::string_view name, data::UnlockCostType& out) {
  for (int value = 0; value <= static_cast<int>(data::UnlockCostType::CostCoin); ++value) {
    const auto cost = static_cast<data::UnlockCostType>(value);
    if (name == data::ToString(cost)) {
      out = cost;
      return true;
    }
  }
  return false;
}

// Takes two widgets because the fields sit on the style widget while the object paths are resolved
// from the button. A style widget without the fields component gives the default style, which
// Attach still adds to the list.
StateButtonStyle ReadStyle(engine::ui::Widget& button, engine::ui::Widget& styleWidget) {
  StateButtonStyle style;
  const core::ScreenFields* fields = core::ScreenFields::Of(&styleWidget, GunStateButton::kStyleTypeName);
  if (fields == nullptr) {
    return style;
  }
  style.Name = fields->Text("Name", styleWidget.Name());
  // An unknown name is logged and the style keeps the Default state, so it is then found only for
  // that state or as the fallback of FindStyle.
  if (const std::string state = fields->Text("BtnState", "Default"); !ItemStateFromName(state, style.BtnState)) {
    core::GameLog::Error("GunStateButton: style {} names no item state {}", style.Name, state);
  }
  if (const std::string cost = fields->Text("CostType", "None"); !CostFromName(cost, style.CostType)) {
    core::GameLog::Error("GunStateButton: style {} names no cost kind {}", style.Name, cost);
  }
  style.BtnDefaultSpr = fields->Text("BtnDefaultSpr");
  // The objects belong to the button, so their paths start there.
  for (engine::ui::Widget* widget : fields->ResolveList(button, "obj_show", GunStateButton::kStyleTypeName)) {
    style.obj_show.push_back(widget->Handle());
  }
  for (engine::ui::Widget* widget : fields->ResolveList(button, "obj_hide", GunStateButton::kStyleTypeName)) {
    style.obj_hide.push_back(widget->Handle());
  }
  style.TopTxtColor = {fields->Color("TopTxtColor", style.TopTxtColor[0]),
                       fields->Color("TopOutlineColor", style.TopTxtColor[1]),
                       fields->Color("TopShadowColor", style.TopTxtColor[2])};
  // The style's own initial values serve as fallbacks. Sizes are authored as floats and the cast
  // drops the fraction: 30.9 becomes 30.
  style.TopTxtFontSize = static_cast<int>(fields->Number("TopTxtFontSize", static_cast<float>(style.TopTxtFontSize)));
  style.BottomTxtColor = {fields->Color("BottomTxtColor", style.BottomTxtColor[0]),
                          fields->Color("BottomOutlineColor", style.BottomTxtColor[1]),
                          fields->Color("BottomShadowColor", style.BottomTxtColor[2])};
  style.BottomTxtFontSize =
      static_cast<int>(fields->Number("BottomTxtFontSize", static_cast<float>(style.BottomTxtFontSize)));
  style.BotTxtPosX = fields->Number("BotTxtPosX", style.BotTxtPosX);
  return style;
}

// The text component is required, the outline and the shadow are optional. Colours are indexed as
// in StateButtonStyle: text, outline, shadow.
void PaintLabel(engine::ui::Widget* label, const std::string& text, const std::array<glm::vec4, 3>& colors,
                int fontSize) {
  auto* textComponent = label != nullptr ? label->GetComponent<engine::ui::Text>() : nullptr;
  if (textComponent == nullptr) {
    return;
  }
  textComponent->SetText(text);
  textComponent->SetColor(colors[0]);
  textComponent->SetFontSize(fontSize);
  if (auto* outline = label->GetComponent<engine::ui::Outline>()) {
    outline->SetEffectColor(colors[1]);
  }
  // GetComponent<Shadow> would find the Outline too (it is a Shadow); the shadow is the other one.
  for (engine::ui::Shadow* shadow : label->GetComponents<engine::ui::Shadow>()) {
    if (dynamic_cast<engine::ui::Outline*>(shadow) == nullptr) {
      shadow->SetEffectColor(colors[2]);
    }
  }
}

}  // namespace

const char* ToString(GunStateButton::ClickAction value) {
  switch (value) {
    case GunStateButton::ClickAction::None:
      return "None";
    case GunStateButton::ClickAction::WatchVideo:
      return "WatchVideo";
    case GunStateButton::ClickAction::PayCoins:
      return "PayCoins";
    case GunStateButton::ClickAction::Equip:
      return "Equip";
  }
  return "Unknown";
}

void GunStateButton::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kButtonFields);
  core::ScreenFields::RegisterComponentType(kStyleTypeName, kStyleFields);
}

// Clears the old state before any early return. m_Style points into m_Styles, so the two have to
// be reset together or the pointer would dangle. With the kind at None, SetItem stores the id and
// neither draws nor binds.
void GunStateButton::Attach(engine::ui::Widget* button) {
  m_Tree = nullptr;
  m_Styles.clear();
  m_Style = nullptr;
  m_ItemKind = core::ItemKind::None;
  if (button == nullptr) {
    return;
  }
  m_Tree = &button->GetTree();
  const core::ScreenFields* fields = core::ScreenFields::Of(button, kTypeName);
  if (fields == nullptr) {
    return;
  }
  const auto handle = [&](std::string_view field) {
    engine::ui::Widget* widget = fields->Resolve(*button, field, kTypeName);
    return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
  };
  // The button itself is used only when the field is not authored at all. A path that is authored
  // but does not resolve gives a null handle, and then no Button component is found to bind.
  m_ActionButton = fields->Has("m_ActionButton") ? handle("m_ActionButton") : button->Handle();
  m_TopLabel = handle("m_TopLabel");
  m_BottomLabel = handle("m_BottomLabel");
  m_Background = handle("m_Background");
  m_DefaultText = fields->Text("defaultText");
  m_GunSceneTag = fields->Text("gunSceneTag", m_GunSceneTag);
  m_PartSceneTag = fields->Text("partSceneTag", m_PartSceneTag);
  core::ItemKind kind = core::ItemKind::None;
  if (const std::string kindName = fields->Text("m_ItemKind", "None"); !core::FromName(kindName, kind)) {
    core::GameLog::Error("GunStateButton: {} names no item kind {}", button->Name(), kindName);
  }
  m_ItemKind = kind;
  // List order matters, because FindStyle returns the first match and falls back to the first
  // entry. The vector must not change after this loop while m_Style is in use, since growing it
  // could move the styles.
  for (engine::ui::Widget* styleWidget : fields->ResolveList(*button, "m_StateStyles", kTypeName)) {
    m_Styles.push_back(ReadStyle(*button, *styleWidget));
  }
  if (m_Styles.empty()) {
    core::GameLog::Error("GunStateButton: {} has no styles; the button stays as authored", button->Name());
  }
}

engine::ui::Widget* GunStateButton::W(engine::ui::WidgetHandle handle) const {
  return m_Tree != nullptr ? m_Tree->Get(handle) : nullptr;
}

data::PlayerDataCenter* GunStateButton::Store() {
  auto* prefs = Module<data::GamePrefsDataModule>();
  return prefs != nullptr ? prefs->Store() : nullptr;
}

// The part's gun and kind are stored before the refresh because RefreshPart judges the state for
// that gun, and the kind is needed later by the unlock and equip clicks. A Component button
// without a context logs an error and returns without redrawing or rebinding.
void GunStateButton::SetItem(std::int32_t itemId, std::optional<PartContext> part) {
  m_ItemId = itemId;
  if (m_ItemKind == core::ItemKind::Gun) {
    RefreshGun();
  } else if (m_ItemKind == core::ItemKind::Component) {
    if (!part) {
      core::GameLog::Error("GunStateButton: part {} was set without its gun and kind", itemId);
      return;
    }
    m_GunId = part->gunId;
    m_PartKind = part->kind;
    RefreshPart();
  }
}

// A missing module or loadout counts as the Default state, which ApplyState draws with the default
// text and no action. A missing unlock module only means a null rule.
void GunStateButton::RefreshGun() {
  const auto* guns = Module<data::GunDataModule>();
  const auto* unlocks = Module<data::UnlockDataModule>();
  const data::GunLoadout* loadout = guns != nullptr ? guns->GetGunLoadout(m_ItemId) : nullptr;
  const data::ItemState state = loadout != nullptr ? loadout->GetPartState().GetGunState() : data::ItemState::Default;
  ApplyState(state, unlocks != nullptr ? unlocks->GetGunUnlockEntry(m_ItemId) : nullptr);
}

// The state is asked for m_GunId, since one part may stand differently with different guns; the
// unlock rule depends on the part id alone.
void GunStateButton::RefreshPart() {
  const auto* guns = Module<data::GunDataModule>();
  const auto* unlocks = Module<data::UnlockDataModule>();
  const data::GunPartModel* part = guns != nullptr ? guns->GetPartInfo(m_ItemId) : nullptr;
  const data::ItemState state = part != nullptr ? part->GetStateFor(m_GunId) : data::ItemState::Default;
  ApplyState(state, unlocks != nullptr ? unlocks->GetPartUnlockEntry(m_ItemId) : nullptr);
}

// Example: with the styles NoGet/None and ActiveNotUnlock/CostCoin, asking for
// ActiveNotUnlock/ShowAds matches neither, so the NoGet style is returned.
const StateButtonStyle* GunStateButton::FindStyle(data::ItemState state, data::UnlockCostType cost) const {
  for (const StateButtonStyle& style : m_Styles) {
    if (style.BtnState == state && style.CostType == cost) {
      return &style;
    }
  }
  return m_Styles.empty() ? nullptr : &m_Styles.front();
}

// Starts from the default text, no action and the plain button sound, and each case overrides only
// what differs. The rule may be null: the cost then counts as None, and the level shown for NoGet
// is 0.
void GunStateButton::ApplyState(data::ItemState state, const data::UnlockEntry* rule) {
  using data::ItemState;
  using data::UnlockCostType;
  m_State = state;
  std::string top = m_DefaultText;
  std::string bottom = m_DefaultText;
  // Apart from ActiveNotUnlock, states are looked up with cost None, so their styles must be
  // authored with that cost to be matched.
  m_Style = FindStyle(state, UnlockCostType::None);
  ClickAction action = ClickAction::None;
  core::UISoundId sound = core::UISoundId::ui_button;
  const UnlockCostType cost = rule != nullptr ? rule->CostType : UnlockCostType::None;
  std::optional<std::array<glm::vec4, 3>> priceColors;
  switch (state) {
    case ItemState::NoGet:
      top = core::GameUtility::FormatText(Localized(core::TextId::UnlockLevel),
                                          {std::to_string(rule != nullptr ? rule->UnlockLevel : 0)});
      bottom = Localized(core::TextId::Lock);
      break;
    case ItemState::ActiveNotUnlock:
      // The only state whose look depends on the cost, so a video offer and a coin price can have
      // separate styles. With cost None the bottom text stays the default and the click does
      // nothing.
      m_Style = FindStyle(state, cost);
      top = Localized(core::TextId::NotOwned);
      if (cost == UnlockCostType::CostCoin) {
        // The rule cannot be null here, because a null rule gives cost None.
        bottom = core::GameUtility::FormatLargeNumber(static_cast<float>(rule->CostCount));
        const data::PlayerDataCenter* store = Store();
        const double coins = store != nullptr ? store->GetCoinsOrZero() : 0.0;
        // A price of 500 with exactly 500 coins keeps the normal colours, which agrees with the
        // test in PayCoins. A missing store counts as 0 coins.
        if (static_cast<double>(rule->CostCount) > coins) {
          priceColors = ShortOfCoinsColors;
        }
        // Bound even when the coins fall short, because PayCoins is what sends the player to the
        // get-coins screen.
        action = ClickAction::PayCoins;
      } else if (cost == UnlockCostType::ShowAds) {
        bottom = Localized(core::TextId::MainClaim);
        action = ClickAction::WatchVideo;
      }
      break;
    case ItemState::UnlockNotEquip:
      top = Localized(core::TextId::AlreadyOwned);
      bottom = Localized(core::TextId::MainEquipment);
      action = ClickAction::Equip;
      break;
    case ItemState::Equiped:
      top = Localized(core::TextId::AlreadyOwned);
      bottom = Localized(core::TextId::MainEquipped);
      // No action is set for an item in use, yet a click still has a sound of its own.
      sound = core::UISoundId::start;
      break;
    case ItemState::Default:
      break;
  }
  // The shortage colours win over the style's; without any style the defaults of StateButtonStyle
  // are used, so m_BottomColors always has a value.
  const std::array<glm::vec4, 3> bottomColors =
      priceColors ? *priceColors : (m_Style != nullptr ? m_Style->BottomTxtColor : StateButtonStyle{}.BottomTxtColor);
  Draw(top, bottom, bottomColors);
  Bind(action, sound, rule);
}

// The texts and colours are recorded before the style check, so the getters report them even when
// no style exists and the widgets stay untouched.
void GunStateButton::Draw(const std::string& top, const std::string& bottom,
                          const std::array<glm::vec4, 3>& bottomColors) {
  m_TopText = top;
  m_BottomText = bottom;
  m_BottomColors = bottomColors;
  if (m_Style == nullptr) {
    return;
  }
  if (auto* background = W(m_Background); background != nullptr && !m_Style->BtnDefaultSpr.empty()) {
    if (auto* image = background->GetComponent<engine::ui::Image>()) {
      image->SetSprite(m_Style->BtnDefaultSpr);
    }
  }
  PaintLabel(W(m_TopLabel), top, m_Style->TopTxtColor, m_Style->TopTxtFontSize);
  if (engine::ui::Widget* bottomLabel = W(m_BottomLabel)) {
    PaintLabel(bottomLabel, bottom, bottomColors, m_Style->BottomTxtFontSize);
    // From the label's anchor (the button's middle), whatever the button's own pivot.
    glm::vec2 position = bottomLabel->Rect().GetAnchoredPosition();
    // Only x comes from the style; the authored y is kept.
    position.x = m_Style->BotTxtPosX;
    bottomLabel->Rect().SetAnchoredPosition(position);
  }
  for (const engine::ui::WidgetHandle handle : m_Style->obj_show) {
    if (engine::ui::Widget* widget = W(handle); widget != nullptr && !widget->IsActiveSelf()) {
      widget->SetActive(true);
    }
  }
  // Runs after the show list, so a widget named in both lists ends up hidden. Widgets already in
  // the wanted state are left alone in both loops.
  for (const engine::ui::WidgetHandle handle : m_Style->obj_hide) {
    if (engine::ui::Widget* widget = W(handle); widget != nullptr && widget->IsActiveSelf()) {
      widget->SetActive(false);
    }
  }
}

// Runs on every refresh. m_Run is emptied first, so an item that no longer allows a step does not
// keep the previous one.
void GunStateButton::Bind(ClickAction action, core::UISoundId sound, const data::UnlockEntry* rule) {
  m_Action = action;
  m_ClickSound = sound;
  m_Run = nullptr;
  // Each action keeps the rule of the refresh that bound it.
  const std::optional<data::UnlockEntry> kept = rule != nullptr ? std::optional(*rule) : std::nullopt;
  switch (action) {
    case ClickAction::WatchVideo:
      // Dereferencing kept is valid because ApplyState chooses WatchVideo and PayCoins only for a
      // cost read from a non-null rule. The callbacks capture this, so the object must stay at the
      // same address for as long as they can run.
      m_Run = [this, kept] { PlayRewardedAd(*kept); };
      break;
    case ClickAction::PayCoins:
      m_Run = [this, kept] { PayCoins(*kept); };
      break;
    case ClickAction::Equip:
      m_Run = [this] { Equip(); };
      break;
    case ClickAction::None:
      break;
  }
  auto* button = W(m_ActionButton) != nullptr ? W(m_ActionButton)->GetComponent<engine::ui::Button>() : nullptr;
  if (button != nullptr) {
    // Without this each refresh would add one more listener, and a single click could then pay or
    // equip several times. It also drops listeners that others have added to this event, so they
    // should not be placed here.
    button->OnClick().RemoveAllListeners();
    core::UIHelper::BindClickWithSound(button->OnClick(), m_Run, sound);
  }
}

// With a Button component the click goes through its event, whose listener was bound with both
// sound and action. Only without one are they run directly; doing both would run the action twice.
void GunStateButton::Click() {
  auto* button = W(m_ActionButton) != nullptr ? W(m_ActionButton)->GetComponent<engine::ui::Button>() : nullptr;
  if (button != nullptr) {
    button->OnClick().Invoke();
    return;
  }
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), m_ClickSound);
  core::UIHelper::InvokeIfSet(m_Run);
}

std::string GunStateButton::GetTopText() const { return m_TopText; }
std::string GunStateButton::GetBottomText() const { return m_BottomText; }

void GunStateButton::ToastNoAds() const {
  if (ShowNoAdsToast) {
    ShowNoAdsToast();
  }
}

void GunStateButton::PlayRewardedAd(data::UnlockEntry rule) {
  static_cast<void>(rule);
  const std::string& tag = m_ItemKind == core::ItemKind::Gun ? m_GunSceneTag : m_PartSceneTag;
  // An owner that has set no video step is treated like having no video: the toast appears and
  // nothing is reported to analytics.
  if (!WatchVideo) {
    ToastNoAds();
    return;
  }
  // The default gun tag and item 12 give "unlock_gun_12". The text is built now and moved into the
  // callback, so the report names the item that was clicked.
  std::string sceneText = tag + std::string(kSceneTextSeparator) + std::to_string(m_ItemId);
  // The returned false needs no handling here, because by the contract of WatchVideoStep the owner
  // has then shown the toast itself.
  WatchVideo(tag, [this, sceneText = std::move(sceneText)](bool watched) { OnVideoClosed(watched, sceneText); });
}

// Only a fully watched video unlocks; otherwise the toast is shown. The result is reported in both
// cases.
void GunStateButton::OnVideoClosed(bool watched, std::string sceneText) {
  if (watched) {
    OpenUnlockForm();
  } else {
    ToastNoAds();
  }
  RewardScreenServices::Analytics().DisplayRV(sceneText, watched);
}

// The balance is read again at the click, while the price is the one kept by Bind. Enough coins
// lead to a purchase attempt; a shortage or a missing store leads to the get-coins screen and a
// shortage report.
void GunStateButton::PayCoins(data::UnlockEntry rule) {
  data::PlayerDataCenter* store = Store();
  if (store != nullptr && store->GetCoinsOrZero() >= static_cast<double>(rule.CostCount)) {
    // The coins and the unlock go together: nothing is spent for an unlock that cannot be written.
    const auto* unlocks = Module<data::UnlockDataModule>();
    if (unlocks == nullptr) {
      core::GameLog::Error("GunStateButton: item {} cannot be unlocked here; no coins were spent", m_ItemId);
      return;
    }
    // The unlock screen opens only on success. On failure the click ends here and does not go on
    // to the get-coins screen, since the coins were sufficient.
    if (unlocks->TryBuyUnlock(m_ItemKind, m_ItemId)) {
      OpenUnlockForm();
    }
    return;
  }
  // The any holds a pointer of type IMenuPhase*, so the receiving form has to cast to exactly that
  // type.
  core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm, std::any(MenuPhase));
  RewardScreenServices::Analytics().ReportCoinShortage(m_ItemKind == core::ItemKind::Gun ? kCoinShortageSourceGun
                                                                                         : kCoinShortageSourcePart);
}

// Shared by the video and the coin path. Treating everything but Gun as a part works because
// SetItem refreshes, and so binds actions, only for Gun and Component.
void GunStateButton::OpenUnlockForm() {
  if (m_ItemKind == core::ItemKind::Gun) {
    OpenGunUnlockForm();
  } else {
    OpenPartUnlockForm();
  }
}

void GunStateButton::OpenGunUnlockForm() { UnlockHandOff::UnlockGun(m_ItemId, kUnlockSource); }

// Uses the kind stored by the last SetItem, so the part context given there must belong to this
// item.
void GunStateButton::OpenPartUnlockForm() { UnlockHandOff::UnlockPart(m_ItemId, m_PartKind, kUnlockSource); }

// A gun is made current in the player store, and nothing is called back. A part goes into the
// tuning state that the gun module holds as current, not one looked up by m_GunId, so the owner
// should judge the button for the gun being refitted.
void GunStateButton::Equip() {
  if (m_ItemKind == core::ItemKind::Gun) {
    if (data::PlayerDataCenter* store = Store()) {
      store->SetCurrentGun(m_ItemId);
    }
    return;
  }
  auto* guns = Module<data::GunDataModule>();
  data::GunTuningState* tuning = guns != nullptr ? guns->GetCurrentPartState() : nullptr;
  if (tuning == nullptr) {
    core::GameLog::Error("GunStateButton: part {} cannot be equipped: no gun is selected for refitting", m_ItemId);
    return;
  }
  tuning->EquipPart(m_PartKind, m_ItemId);
  // Called after the part is in place, so an owner that refreshes from this callback reads the new
  // state.
  if (OnPartEquipped) {
    OnPartEquipped();
  }
}

}  // namespace sniper::screens
