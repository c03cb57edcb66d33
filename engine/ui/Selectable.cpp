/*
 * Derives one of four selection states from the interactable, pressed and hovered flags and shows
 * it on a target image, as a tint or as a swapped sprite. The pointer handlers and SetInteractable
 * change a flag and then call ApplyState, which works the state out afresh through CurrentState,
 * so no state is stored. Button's click handler is here as well and passes the same
 * IsInteractableNow gate as a press.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

const char* ToString(Transition transition) {
  switch (transition) {
    case Transition::None: return "None";
    case Transition::ColorTint: return "ColorTint";
    case Transition::SpriteSwap: return "SpriteSwap";
  }
  return "Unknown";
}

const char* ToString(SelectionState state) {
  switch (state) {
    case SelectionState::Normal: return "Normal";
    case SelectionState::Highlighted: return "Highlighted";
    case SelectionState::Pressed: return "Pressed";
    case SelectionState::Disabled: return "Disabled";
  }
  return "Unknown";
}

void Selectable::SetInteractable(bool on) {
  if (m_Interactable == on) {
    return;
  }
  m_Interactable = on;
  if (!on) {
    // Without this, switching interactable on again would show Pressed for a press that began
    // earlier. Hover is kept, so the look can return to Highlighted.
    m_Pressed = false;
  }
  ApplyState();
}

bool Selectable::IsInteractableNow() const {
  return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetWidget());
}

Image* Selectable::GetTargetImage() const {
  if (m_TargetGraphic) {
    Widget* w = GetTree().Get(m_TargetGraphic);
    return w != nullptr ? w->GetComponent<Image>() : nullptr;
  }
  return GetWidget().GetComponent<Image>();
}

// Disabled wins over Pressed, and Pressed over Highlighted. It reads only this component's own
// flag, so a canvas group that forbids interaction blocks presses without giving the Disabled
// look.
SelectionState Selectable::CurrentState() const {
  if (!m_Interactable) {
    return SelectionState::Disabled;
  }
  if (m_Pressed) {
    return SelectionState::Pressed;
  }
  return m_Hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

glm::vec4 Selectable::TintOf(SelectionState state) {
  switch (state) {
    case SelectionState::Pressed: return {0.72f, 0.72f, 0.72f, 1.0f};
    case SelectionState::Highlighted: return {1.08f, 1.08f, 1.08f, 1.0f};
    case SelectionState::Disabled: return {0.6f, 0.6f, 0.6f, 0.55f};
    case SelectionState::Normal: break;
  }
  return glm::vec4(1.0f);
}

void Selectable::ApplyState() {
  Image* image = GetTargetImage();
  if (image == nullptr) {
    return;
  }
  // The other transitions write plain white, which clears a tint left from an earlier ColorTint.
  image->SetStateTint(m_Transition == Transition::ColorTint ? TintOf(CurrentState()) : glm::vec4(1.0f));
  if (m_Transition != Transition::SpriteSwap) {
    if (m_Swapped) {
      image->SetSprite(m_NormalSprite);
      m_Swapped = false;
    }
    return;
  }
  const std::string* sprite = nullptr;
  switch (CurrentState()) {
    case SelectionState::Pressed: sprite = &m_SpriteState.pressedSprite; break;
    case SelectionState::Disabled: sprite = &m_SpriteState.disabledSprite; break;
    case SelectionState::Highlighted: sprite = &m_SpriteState.highlightedSprite; break;
    case SelectionState::Normal: break;
  }
  if (sprite != nullptr && !sprite->empty()) {
    // The sprite is saved on the first swap only. Going from Highlighted straight to Pressed would
    // otherwise save the highlighted sprite as the normal one.
    if (!m_Swapped) {
      m_NormalSprite = image->GetSprite();
      m_Swapped = true;
    }
    image->SetSprite(*sprite);
  } else if (m_Swapped) {
    image->SetSprite(m_NormalSprite);
    m_Swapped = false;
  }
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractableNow()) {
    return;
  }
  m_Pressed = true;
  ApplyState();
}

// There is no interactable check here, unlike in OnPointerDown: a press must end even if
// interaction was forbidden while the button was held.
void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::Left) {
    return;
  }
  m_Pressed = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_Hovered = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_Hovered = false;
  ApplyState();
}

// Both flags are dropped so that the next enable does not start from a stale press or hover.
void Selectable::OnDisable() {
  m_Pressed = false;
  m_Hovered = false;
  ApplyState();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractableNow()) {
    return;
  }
  m_OnClick.Invoke();
}

}  // namespace sniper::engine::ui
