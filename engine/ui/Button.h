#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace sniper::engine::ui {

// Clicks when a press and a release land on it; a disabled or non-interactable button is silent.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
 public:
  const char* TypeName() const override { return "Button"; }
  UiEvent<>& OnClick() { return m_OnClick; }
  void OnPointerClick(PointerEventData& data) override;

 private:
  UiEvent<> m_OnClick;
};

}  // namespace sniper::engine::ui
