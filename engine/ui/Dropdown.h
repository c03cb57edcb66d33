#pragma once

#include <string>
#include <vector>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace sniper::engine::ui {

// A choice among text options; the caption text shows the chosen one. Headless it has no list
// pop-up: a click opens and closes it, and Select picks an option as a tap on the list would.
class Dropdown : public ComponentOf<Dropdown, Selectable>, public IPointerClickHandler {
 public:
  const char* TypeName() const override { return "Dropdown"; }

  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  const std::vector<std::string>& GetOptions() const { return m_Options; }
  int GetValue() const { return m_Value; }
  // Clamped to the options; fires value-changed when it changes.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  UiEvent<int>& OnValueChanged() { return m_OnValueChanged; }
  void SetCaptionText(WidgetHandle text) { m_CaptionText = text; RefreshShownValue(); }
  void RefreshShownValue();
  bool IsExpanded() const { return m_Expanded; }
  void Show() { m_Expanded = true; }
  void Hide() { m_Expanded = false; }
  // Chooses an option and closes the list.
  void Select(int value);

  void OnPointerClick(PointerEventData& data) override;
  void RemapReferences(const HandleMap& map) override { Remap(m_CaptionText, map); }

 private:
  void Set(int value, bool notify);

  std::vector<std::string> m_Options;
  int m_Value = 0;
  bool m_Expanded = false;
  WidgetHandle m_CaptionText;
  UiEvent<int> m_OnValueChanged;
};

}  // namespace sniper::engine::ui
