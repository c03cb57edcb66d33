/*
 * Wires a tab's button to an action with a click sound and shows or hides its selected mark.
 */
#include "core/widgets/ToggleKindView.h"

#include <utility>

#include "core/screens/UIHelper.h"
#include "engine/ui/Button.h"

namespace sniper::core {

void ToggleKindView::BindClick(std::function<void()> action) {
  if (engine::ui::Button* button = m_ClickButton.GetComponent<engine::ui::Button>(GetWidget())) {
    // Listeners add up, so the old action has to go before the new one is bound.
    button->OnClick().RemoveAllListeners();
    UIHelper::BindButtonWithSound(*button, std::move(action), UISoundId::ui_button);
  }
}

void ToggleKindView::SetHighlighted(bool on) {
  if (engine::ui::Widget* mark = m_SelectedMark.Get(GetWidget())) {
    mark->SetActive(on);
  }
}

}  // namespace sniper::core
