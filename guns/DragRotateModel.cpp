/*
 * Turns a display object by a fixed step each frame until a drag takes over, then hands it back to
 * the spin through a delayed timer. Drag sets m_Dragging, which OnFrameStep checks before
 * spinning, and EndDrag starts the timer whose callback clears it. Each new drag or drag end
 * cancels the pending timer first, so at most one resume is waiting.
 */
#include "guns/DragRotateModel.h"

#include "core/GameManager.h"
#include "engine/input/InputAxes.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace sniper::guns {

DragRotateModel::DragRotateModel(const DragRotateModel& other) : engine::Component(other), SpinTempo(other.SpinTempo) {}

void DragRotateModel::OnFrameStep(const engine::FrameContext& frame) {
  // Set only during this call, so that an AutoSpin override can read the frame through
  // CurrentFrame without keeping a pointer to it afterwards.
  m_Frame = &frame;
  if (!m_Dragging && !m_Hold) {
    AutoSpin();
  }
  m_Frame = nullptr;
}

void DragRotateModel::AutoSpin() {
  // Degrees per frame, whatever the frame's length.
  GetTransform().Rotate({0.0f, SpinTempo, 0.0f}, false);
}

void DragRotateModel::Drag() {
  m_Dragging = true;
  ApplyDrag();
}

void DragRotateModel::ApplyDrag() {
  const engine::Time* time = core::GameManager::FrameTime();
  float delta = 0.0f;
  // Dividing by the time scale undoes slow motion in the delta, and the check keeps a paused game
  // from dividing by zero. With axis 0.5, smoothed delta 0.01 and scale 0.5 the delta is 0.01, a
  // turn of 3 degrees.
  if (s_Axes != nullptr && time != nullptr && time->GetTimeScale() > 0.0f) {
    delta = s_Axes->GetAxisRaw(kDragAxis) * time->SmoothDeltaTime() / time->GetTimeScale();
  }
  m_LastDragDelta = delta;
  const glm::vec3 euler = GetTransform().GetLocalEulerAngles();
  GetTransform().SetLocalEulerAngles({euler.x, euler.y - delta * kDragDegreesPerUnit, euler.z});
  CancelResume();
}

void DragRotateModel::EndDrag() {
  CancelResume();
  core::GameTimerComponent* timers = core::GameManager::Timer();
  // With no timer to clear the flag later, the spin resumes at once.
  if (timers == nullptr) {
    m_Dragging = false;
    return;
  }
  const engine::ComponentHandle<DragRotateModel> self(this);
  m_ResumeTimer = timers->AddTimer(
      kResumeDelaySeconds,
      [self] {
        if (DragRotateModel* model = self.Get()) {
          model->ResumeSpin();
        }
      },
      nullptr, false, false, [self] { return self.IsAlive(); });
}

void DragRotateModel::CancelResume() {
  if (m_ResumeTimer != nullptr) {
    m_ResumeTimer->Cancel();
    m_ResumeTimer.reset();
  }
}

void DragRotateModel::OnDestroy() { CancelResume(); }

}  // namespace sniper::guns
