/*
 * Swings a display about one local axis, adding a small turn each frame and choosing the direction
 * from the pose reached. The axis names serve the scene file reader.
 */
#include "guns/DragRotateModelClamped.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"

namespace sniper::guns {

const char* ToString(SpinAxis axis) {
  switch (axis) {
    case SpinAxis::X: return "X";
    case SpinAxis::Y: return "Y";
    case SpinAxis::Z: return "Z";
  }
  return "Unknown";
}

bool FromName(std::string_view name, SpinAxis& out) {
  for (const SpinAxis axis : {SpinAxis::X, SpinAxis::Y, SpinAxis::Z}) {
    if (name == ToString(axis)) {
      out = axis;
      return true;
    }
  }
  return false;
}

void DragRotateModelClamped::AutoSpin() {
  const engine::FrameContext* frame = CurrentFrame();
  const float frameSeconds = frame != nullptr ? frame->gameDeltaSeconds : 0.0f;
  // A range of 30, a tempo of 1 and a frame of 0.02 seconds give a step of 0.6 degrees.
  const float step = angleRange * frameSeconds * SpinTempo * static_cast<float>(m_SwingDirection);
  glm::vec3 axis(0.0f);
  const auto index = static_cast<std::int32_t>(m_RotateDir);
  // The scene reader casts any integer to the enum, so a number outside 0 to 2 must not index the
  // vector.
  if (index < 0 || index > 2) {
    return;
  }
  axis[index] = 1.0f;
  engine::Transform& t = GetTransform();
  t.SetLocalRotation(t.GetLocalRotation() * glm::angleAxis(glm::radians(step), axis));
  const glm::quat q = glm::normalize(t.GetLocalRotation());
  m_CurrentAngle = glm::degrees(glm::angle(q));
  m_CurrentAxis = glm::axis(q);
  // The angle has no sign; the side shows in the axis. Setting the direction from that side, not
  // flipping it, keeps the swing heading back while it is still past the limit.
  if (m_CurrentAngle > angleRange) {
    m_SwingDirection = m_CurrentAxis[index] > 0.0f ? -1 : 1;
  }
}

}  // namespace sniper::guns
