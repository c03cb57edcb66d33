/*
 * Flips an on/off value, shows it through the check mark's active flag, and keeps a group to one
 * active toggle. Clicks and code both end in Set, where the notify flag also decides whether the
 * rule against an empty group applies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (m_IsOn == on) {
    return;
  }
  if (!on && m_Group && !m_AllowSwitchOff && notify) {
    // The last toggle of a group that may not be empty stays on when clicked.
    bool anotherOn = false;
    if (Widget* groupWidget = GetTree().Get(m_Group)) {
      for (Toggle* t : groupWidget->GetComponentsInChildren<Toggle>(true)) {
        // A toggle counts only if the search from the group widget finds it and its own m_Group
        // matches. Inactive toggles count too.
        anotherOn = anotherOn || (t != this && t->m_Group == m_Group && t->m_IsOn);
      }
    }
    if (!anotherOn) {
      return;
    }
  }
  // This toggle changes before the others, so their listeners already see it on. Its own event
  // comes last.
  m_IsOn = on;
  ApplyGraphic();
  if (on && m_Group) {
    if (Widget* groupWidget = GetTree().Get(m_Group)) {
      for (Toggle* t : groupWidget->GetComponentsInChildren<Toggle>(true)) {
        if (t != this && t->m_Group == m_Group && t->m_IsOn) {
          t->m_IsOn = false;
          t->ApplyGraphic();
          if (notify) {
            t->m_OnValueChanged.Invoke(false);
          }
        }
      }
    }
  }
  if (notify) {
    m_OnValueChanged.Invoke(on);
  }
}

void Toggle::ApplyGraphic() {
  if (Widget* mark = m_Graphic ? GetTree().Get(m_Graphic) : nullptr) {
    mark->SetActive(m_IsOn);
  }
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractableNow()) {
    return;
  }
  // Takes the notifying path, so a click cannot empty a group that must keep one on.
  SetIsOn(!m_IsOn);
}

void Toggle::RemapReferences(const HandleMap& map) {
  Selectable::RemapReferences(map);
  Remap(m_Graphic, map);
  Remap(m_Group, map);
}

}  // namespace sniper::engine::ui
