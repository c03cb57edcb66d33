#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "core/events/types/ItemKind.h"
#include "core/ids/GunPartKind.h"
#include "core/ids/UISoundId.h"
#include "data/modules/ItemState.h"
#include "data/modules/UnlockCostType.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
class PlayerDataCenter;
struct UnlockEntry;
}  // namespace sniper::data
namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::screens {

// One authored look of the state button, for one state and cost kind. Authored as
// "StateButtonStyle" fields on a widget of its own (inactive, under the button): Name, BtnState
// and CostType (value names), BtnDefaultSpr (sprite), obj_show and obj_hide (paths from the
// button), the label colours TopTxtColor / TopOutlineColor / TopShadowColor and their bottom
// counterparts, TopTxtFontSize, BottomTxtFontSize and BotTxtPosX.
struct StateButtonStyle {
  std::string Name;
  data::ItemState BtnState = data::ItemState::Default;
  data::UnlockCostType CostType = data::UnlockCostType::None;
  std::string BtnDefaultSpr;
  std::vector<engine::ui::WidgetHandle> obj_show;
  std::vector<engine::ui::WidgetHandle> obj_hide;
  // [0] text, [1] outline, [2] shadow.
  std::array<glm::vec4, 3> TopTxtColor{glm::vec4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)};
  int TopTxtFontSize = 10;
  std::array<glm::vec4, 3> BottomTxtColor{glm::vec4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 0.5f),
                                          glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)};
  int BottomTxtFontSize = 30;
  float BotTxtPosX = 0.0f;
};

// The one action button under a gun or a gun part: it shows where the player stands with the
// item (not yet available, available for a video or for coins, owned, in use) and its click does
// the step that state allows: watch a rewarded video, pay coins, or equip. Driven by its owning
// screen, which calls SetItem whenever the item may have changed (a click, an unlock, a coin
// change); the button never refreshes itself after a click.
//
// Authored as "GunStateButton" fields on the button's widget, paths relative to it:
// m_ActionButton (default: the widget itself), m_ItemKind ("Gun" or "Component"; anything else
// makes the button inert), m_TopLabel, m_BottomLabel (each may carry an Outline and a Shadow),
// m_Background, m_StateStyles (at least one), defaultText, gunSceneTag and partSceneTag.
//
// Coins are read twice: at refresh for the price colour and again at the click to decide, so a
// price drawn as affordable may still lead to the get-coins screen if coins dropped meanwhile.
// Coins are spent before the unlock is handed over, so a failed spend never unlocks anything.
class GunStateButton {
 public:
  static constexpr const char* kTypeName = "GunStateButton";
  static constexpr const char* kStyleTypeName = "StateButtonStyle";
  static constexpr std::string_view kCoinShortageSourceGun = "gun_state_button";
  static constexpr std::string_view kCoinShortageSourcePart = "part_state_button";
  static constexpr std::string_view kUnlockSource = "refit";
  static constexpr std::string_view kSceneTextSeparator = "_";
  // The price drawn while the player cannot pay it: text, outline, shadow.
  static constexpr std::array<glm::vec4, 3> ShortOfCoinsColors{
      glm::vec4(0.8784314f, 0.14509805f, 0.15294118f, 1.0f), glm::vec4(0.90588236f, 0.90588236f, 0.90588236f, 1.0f),
      glm::vec4(1.0f, 1.0f, 1.0f, 0.11f)};

  enum class ClickAction : std::uint8_t { None = 0, WatchVideo = 1, PayCoins = 2, Equip = 3 };

  // The part a Component button is judged for.
  struct PartContext {
    std::int32_t gunId = -1;
    core::GunPartKind kind = core::GunPartKind::Default;
  };

  // The owner's rewarded-video claim: false when none was shown (it shows the "NoAds" toast
  // itself); onClosed runs once the video has closed, while the owner's opening lasts.
  using WatchVideoStep = std::function<bool(std::string_view sceneTag, std::function<void(bool watched)> onClosed)>;

  static void RegisterTypes();

  // Reads the fields of the button's widget and the styles; null gives an inert button.
  void Attach(engine::ui::Widget* button);
  // Stores the id and refreshes. A Component button needs the part context (its gun and kind);
  // a Gun button ignores it; any other kind only stores the id.
  void SetItem(std::int32_t itemId, std::optional<PartContext> part = std::nullopt);

  // Written by the owner: the menu phase on every opening (the get-coins screen's user data), the
  // equip callback and the claim steps once at its initialisation.
  core::ports::IMenuPhase* MenuPhase = nullptr;
  std::function<void()> OnPartEquipped;
  WatchVideoStep WatchVideo;
  std::function<void()> ShowNoAdsToast;

  // What the click does now: plays the click sound, then runs the action.
  void Click();

  core::ItemKind GetItemKind() const { return m_ItemKind; }
  std::int32_t GetItemId() const { return m_ItemId; }
  core::GunPartKind GetPartKind() const { return m_PartKind; }
  std::int32_t GetJudgedGunId() const { return m_GunId; }
  data::ItemState GetState() const { return m_State; }
  ClickAction GetClickAction() const { return m_Action; }
  core::UISoundId GetClickSound() const { return m_ClickSound; }
  const StateButtonStyle* GetStyle() const { return m_Style; }
  const std::vector<StateButtonStyle>& GetStyles() const { return m_Styles; }
  std::string GetTopText() const;
  std::string GetBottomText() const;
  // The bottom label's colours as drawn: text, outline, shadow.
  std::array<glm::vec4, 3> GetBottomColors() const { return m_BottomColors; }

  // The first style for the pair; else the first style; null without styles.
  const StateButtonStyle* FindStyle(data::ItemState state, data::UnlockCostType cost) const;

 private:
  void RefreshGun();
  void RefreshPart();
  void ApplyState(data::ItemState state, const data::UnlockEntry* rule);
  void Draw(const std::string& top, const std::string& bottom, const std::array<glm::vec4, 3>& bottomColors);
  void Bind(ClickAction action, core::UISoundId sound, const data::UnlockEntry* rule);

  void PlayRewardedAd(data::UnlockEntry rule);
  void OnVideoClosed(bool watched, std::string sceneTag);
  void PayCoins(data::UnlockEntry rule);
  void OpenUnlockForm();
  void OpenGunUnlockForm();
  void OpenPartUnlockForm();
  void Equip();
  void ToastNoAds() const;

  engine::ui::Widget* W(engine::ui::WidgetHandle handle) const;
  static data::PlayerDataCenter* Store();

  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_ActionButton, m_TopLabel, m_BottomLabel, m_Background;
  core::ItemKind m_ItemKind = core::ItemKind::None;
  std::vector<StateButtonStyle> m_Styles;
  std::string m_DefaultText;
  std::string m_GunSceneTag = "unlock_gun";
  std::string m_PartSceneTag = "unlock_part";

  std::int32_t m_ItemId = -1;
  std::int32_t m_GunId = -1;
  core::GunPartKind m_PartKind = core::GunPartKind::Default;
  data::ItemState m_State = data::ItemState::Default;
  const StateButtonStyle* m_Style = nullptr;
  ClickAction m_Action = ClickAction::None;
  core::UISoundId m_ClickSound = core::UISoundId::ui_button;
  std::function<void()> m_Run;
  std::array<glm::vec4, 3> m_BottomColors{};
  // The texts as last drawn (also when the button has no labels).
  std::string m_TopText, m_BottomText;
};

const char* ToString(GunStateButton::ClickAction value);

}  // namespace sniper::screens
