#pragma once

#include <string_view>

#include "core/timer/GameTimerComponent.h"
#include "engine/scene/Component.h"

namespace sniper::engine::input {
class InputAxes;
}

namespace sniper::guns {

// Turns the display object it sits on: an automatic spin every frame, and a turn by the player's
// horizontal drag. After a drag the display stands still for half a second of game time before it
// spins again; dragging again within that time cancels the resume. The gun store forwards its drag
// area's events: dragging to Drag, pointer up and exit to EndDrag.
class DragRotateModel : public engine::Component {
 public:
  static constexpr std::string_view kDragAxis = "Mouse X";
  static constexpr float kDragDegreesPerUnit = 300.0f;
  static constexpr float kResumeDelaySeconds = 0.5f;

  DragRotateModel() = default;
  // A copy starts idle, without a pending resume.
  DragRotateModel(const DragRotateModel& other);

  // Degrees per frame of the auto-spin (authored).
  float SpinTempo = 1.0f;

  void Drag();
  void EndDrag();
  virtual void AutoSpin();
  bool IsDragging() const { return m_Dragging; }
  // The game never sets it; it stops the auto-spin.
  void SetHold(bool hold) { m_Hold = hold; }

  void OnFrameStep(const engine::FrameContext& frame) override;
  void OnDestroy() override;

  // The raw axes the drag reads (the composition root's); none: a drag turns nothing.
  static void SetInputAxes(const engine::input::InputAxes* axes) { s_Axes = axes; }
  static const engine::input::InputAxes* GetInputAxes() { return s_Axes; }

 protected:
  const engine::FrameContext* CurrentFrame() const { return m_Frame; }

 private:
  void ApplyDrag();
  void ResumeSpin() { m_Dragging = false; }
  void CancelResume();

  bool m_Dragging = false;
  float m_LastDragDelta = 0.0f;
  bool m_Hold = false;
  core::GameTimerPtr m_ResumeTimer;
  const engine::FrameContext* m_Frame = nullptr;

  static inline const engine::input::InputAxes* s_Axes = nullptr;
};

}  // namespace sniper::guns
