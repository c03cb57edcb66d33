#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::core {

// A button with press feedback: while held it scales toward a pressed scale and, optionally,
// pauses the tweens on its scale target (the tweens whose target is that widget) and freezes an
// animator on its first frame; release puts everything back. A press cut short by leaving the
// app is released when the app regains focus. Screen files name it "PressButton" (its own fields
// plus "interactable"); the scale target is the button's target graphic's widget.
class PressButton : public engine::ui::ComponentOf<PressButton, engine::ui::Button> {
 public:
  static constexpr const char* kTypeName = "PressButton";
  const char* TypeName() const override { return kTypeName; }

  bool m_PauseAnimWhilePressed = false;
  // An animator of the scene (a UI animator drives the same component); unset or gone: only the
  // freeze is recorded.
  engine::ComponentHandle<engine::Animator> m_PressAnimator;
  bool m_ScaleWhilePressed = true;
  // Unset: the widget of the target graphic (this widget without one), taken on first use.
  engine::ui::WidgetHandle m_ScaleTarget;
  bool m_ScaleUp = false;
  float m_PressedScale = 0.9f;
  float m_PressScaleSpeed = 1.0f;

  bool IsPressing() const { return m_Pressing; }
  // Frozen by a press and not yet released (also without an animator to freeze).
  bool IsAnimatorFrozen() const { return m_AnimatorFrozen; }
  bool HasRememberedPress() const { return m_LastPressEvent.has_value(); }
  engine::ui::Widget* GetScaleTarget();

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnUpdate(const engine::FrameContext& frame) override;
  void OnApplicationFocus(bool focused) override;
  void RemapReferences(const engine::ui::HandleMap& map) override;

  // Teaches the screen loader the "PressButton" type.
  static void RegisterComponentType();

 private:
  void FreezeAnimator();
  void RestoreAnimator();

  float m_SavedAnimatorSpeed = 1.0f;
  bool m_Pressing = false;
  bool m_AnimatorFrozen = false;
  std::optional<engine::ui::PointerEventData> m_LastPressEvent;
};

}  // namespace sniper::core
