/*
 * Holds text options and a chosen index, and pushes the chosen text into a caption widget; value
 * changes funnel through Set, which refreshes the caption before listeners run.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

void Dropdown::ClearOptions() {
  m_Options.clear();
  m_Value = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  m_Options.insert(m_Options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  // With 3 options, 7 becomes 2 and -1 becomes 0. An empty list is split off because clamp needs a
  // lower bound no greater than its upper one.
  const int v = m_Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
  if (v == m_Value) {
    return;
  }
  m_Value = v;
  RefreshShownValue();
  if (notify) {
    m_OnValueChanged.Invoke(v);
  }
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Select(int value) {
  // Closing first means a value-changed listener already sees the list collapsed.
  Hide();
  SetValue(value);
}

void Dropdown::RefreshShownValue() {
  // An unset handle, a missing widget or one without Text leaves no caption to update.
  Widget* w = m_CaptionText ? GetTree().Get(m_CaptionText) : nullptr;
  Text* text = w != nullptr ? w->GetComponent<Text>() : nullptr;
  if (text == nullptr) {
    return;
  }
  const bool valid = m_Value >= 0 && m_Value < static_cast<int>(m_Options.size());
  text->SetText(valid ? m_Options[static_cast<size_t>(m_Value)] : std::string());
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractableNow()) {
    return;
  }
  m_Expanded = !m_Expanded;
}

}  // namespace sniper::engine::ui
