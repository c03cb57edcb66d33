#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace sniper::engine::ui {

class ToggleGroup;

// An on/off switch; the check-mark widget (graphic) is active while on. Value changes notify
// whether they come from a click or from code (SetIsOnWithoutNotify stays quiet).
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler {
 public:
  const char* TypeName() const override { return "Toggle"; }

  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiEvent<bool>& OnValueChanged() { return m_OnValueChanged; }
  void SetGraphic(WidgetHandle checkMark) { m_Graphic = checkMark; ApplyGraphic(); }
  // Toggles of one group: at most one is on; switching one on switches the others off.
  void SetGroup(WidgetHandle groupWidget) { m_Group = groupWidget; }
  WidgetHandle GetGroup() const { return m_Group; }
  void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }

  void OnPointerClick(PointerEventData& data) override;
  void RemapReferences(const HandleMap& map) override;

 private:
  void Set(bool on, bool notify);
  void ApplyGraphic();

  bool m_IsOn = false;
  bool m_AllowSwitchOff = false;
  WidgetHandle m_Graphic;
  WidgetHandle m_Group;
  UiEvent<bool> m_OnValueChanged;
};

}  // namespace sniper::engine::ui
