#pragma once

#include <functional>

#include "core/widgets/WidgetRef.h"
#include "engine/ui/Component.h"

namespace sniper::core {

// One tab of a tab row: a button and the mark of the selected tab. Screen files name it
// "ToggleKindView" with "m_ClickButton" and "m_SelectedMark" (paths below the tab).
class ToggleKindView : public engine::ui::ComponentOf<ToggleKindView> {
 public:
  static constexpr const char* kTypeName = "ToggleKindView";
  const char* TypeName() const override { return kTypeName; }

  WidgetRef m_ClickButton;
  WidgetRef m_SelectedMark;

  // Each click plays "ui_button", then runs the action; binding again replaces the action.
  void BindClick(std::function<void()> action);
  void SetHighlighted(bool on);

  void RemapReferences(const engine::ui::HandleMap& map) override {
    m_ClickButton.Remap(map);
    m_SelectedMark.Remap(map);
  }
};

}  // namespace sniper::core
