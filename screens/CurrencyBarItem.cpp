/*
 * Shows a coin amount, pulses its picture and opens a way to get more coins. Bind must run first:
 * it stores the widget tree and the handles of the parts, which are then looked up again through W
 * at each use. When a needed part is not found, the step that wants it does nothing. The pulse is
 * two chained tweens: PlayCoinPulse scales the picture up, and its completion calls EndCoinPulse
 * to bring it back.
 */
#include "screens/CurrencyBarItem.h"

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/tween/TweenManager.h"
#include "level/battle/HudTweens.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

engine::ui::WidgetHandle HandleOf(const engine::ui::Widget* widget) {
  return widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
}

}  // namespace

void CurrencyBarItem::Bind(const engine::ui::Widget& root, const core::ScreenFields& fields) {
  m_Tree = &root.GetTree();
  m_Object = HandleOf(fields.Resolve(root, "m_CoinBarItem"));
  m_FlyTargetAnchor = HandleOf(fields.Resolve(root, "m_FlyTargetAnchor"));
  m_AmountText = HandleOf(fields.Resolve(root, "m_AmountText"));
  m_CoinIcon = HandleOf(fields.Resolve(root, "m_CoinIcon"));
  m_AddButton = HandleOf(fields.Resolve(root, "m_AddButton"));
  m_TextBackground = HandleOf(fields.Resolve(root, "m_TextBackground"));
  m_ExtraWidth = fields.Number("m_ExtraWidth", 0.0f);
  m_FitWidth = fields.Flag("m_FitWidth", false);
}

// Before Bind, or for a null handle, the answer is null without asking the tree, so callers test
// the pointer.
engine::ui::Widget* CurrencyBarItem::W(engine::ui::WidgetHandle handle) const {
  return m_Tree != nullptr && !handle.IsNull() ? m_Tree->Get(handle) : nullptr;
}

void CurrencyBarItem::SetAmount(double amount) {
  engine::ui::Widget* widget = AmountText();
  auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  if (text == nullptr) {
    return;
  }
  text->SetText(core::GameUtility::FormatLargeNumber(static_cast<float>(amount)));
  if (m_FitWidth) {
    FitWidth();
  }
}

void CurrencyBarItem::FitWidth() {
  engine::ui::Widget* widget = AmountText();
  auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  if (text == nullptr) {
    return;
  }
  // The text must already be set, as the width is measured from it: a text 80 wide with
  // m_ExtraWidth 24 gives a background 104 wide.
  const float width = core::UIHelper::GetPreferredTextWidth(*text);
  widget->Rect().SetWidth(width);
  if (engine::ui::Widget* background = W(m_TextBackground)) {
    background->Rect().SetWidth(width + m_ExtraWidth);
  }
}

void CurrencyBarItem::PlayCoinPulse() {
  engine::ui::Widget* icon = CoinIcon();
  if (icon == nullptr) {
    return;
  }
  // Coins can land faster than one pulse takes (about 0.17 s). The running pulse is dropped and
  // the scale put back to 1, so two tweens never compete over a half-grown picture.
  level::hud_tweens::KillTransformTweens(*icon);
  icon->Rect().SetLocalScale(glm::vec3(1.0f));
  level::hud_tweens::ScaleTo(*icon, kPulseScale, kPulseUpSeconds).OnComplete([this] { EndCoinPulse(); });
}

void CurrencyBarItem::EndCoinPulse() {
  if (engine::ui::Widget* icon = CoinIcon()) {
    level::hud_tweens::ScaleTo(*icon, 1.0f, kPulseDownSeconds);
  }
}

void CurrencyBarItem::BindAddButton() {
  if (engine::ui::Widget* icon = CoinIcon()) {
    // A pulse cut off midway would leave the picture enlarged, so it is put back to rest here.
    level::hud_tweens::KillTransformTweens(*icon);
    icon->Rect().SetLocalScale(glm::vec3(1.0f));
  }
  engine::ui::Widget* widget = W(m_AddButton);
  if (auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr) {
    core::UIHelper::BindButtonWithSound(*button, [this] { OnAddClicked(); }, core::UISoundId::ui_button);
  }
}

void CurrencyBarItem::OnAddClicked() {
  // With an owner phase its navigator opens the shop and the method ends; the form and the
  // shortage report belong to the path without one.
  if (m_OwnerPhase != nullptr) {
    m_OwnerPhase->GetNavigator().OpenCoinShop(kCoinBarPlacement);
    return;
  }
  core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UIGetCoinForm, {});
  RewardScreenServices::Analytics().ReportCoinShortage(kCoinBarPlacement);
}

void CurrencyBarItem::SetVisible(bool visible) {
  if (engine::ui::Widget* object = Object()) {
    object->SetActive(visible);
  }
}

}  // namespace sniper::screens
