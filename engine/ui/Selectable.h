#pragma once

#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {

class Image;

enum class Transition : std::uint8_t { None = 0, ColorTint = 1, SpriteSwap = 2 };
const char* ToString(Transition transition);
enum class SelectionState : std::uint8_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
const char* ToString(SelectionState state);

struct SpriteState {
  std::string highlightedSprite;
  std::string pressedSprite;
  std::string disabledSprite;
};

// The pressable base of buttons, toggles, sliders and the like: interactable flag, a target
// graphic (its own widget's image unless set) and a sprite swap for pressed and disabled.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool IsInteractable() const { return m_Interactable; }
  void SetInteractable(bool on);
  // Interactable, active and enabled, and no canvas group above forbids interaction.
  bool IsInteractableNow() const;

  Transition GetTransition() const { return m_Transition; }
  void SetTransition(Transition t) { m_Transition = t; ApplyState(); }
  const SpriteState& GetSpriteState() const { return m_SpriteState; }
  void SetSpriteState(SpriteState s) { m_SpriteState = std::move(s); }
  // The widget whose Image shows the state (null: this widget).
  void SetTargetGraphic(WidgetHandle widget) { m_TargetGraphic = widget; }
  Image* GetTargetImage() const;
  SelectionState CurrentState() const;
  bool IsPressed() const { return m_Pressed; }
  // The ColorTint transition's tint over the target image for a state (normal: none).
  static glm::vec4 TintOf(SelectionState state);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnDisable() override;
  void RemapReferences(const HandleMap& map) override { Remap(m_TargetGraphic, map); }

 protected:
  Selectable() = default;
  void ApplyState();

 private:
  bool m_Interactable = true;
  bool m_Pressed = false;
  bool m_Hovered = false;
  Transition m_Transition = Transition::None;
  SpriteState m_SpriteState;
  WidgetHandle m_TargetGraphic;
  std::string m_NormalSprite;  // the image's sprite before a swap
  bool m_Swapped = false;
};

}  // namespace sniper::engine::ui
