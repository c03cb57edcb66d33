/*
 * Pulls a scroll view to one of its snap points whenever no finger drags it. OnBeginDrag stops the
 * pull, OnDrag tracks the direction, and OnEndDrag picks a point through NearestIndex and GoTo;
 * OnUpdate then closes the distance frame by frame. Derived classes fill m_SnapPoints and
 * m_ChildCount together, as the lean relies on both.
 */
#include "core/widgets/ScrollSnapBase.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace sniper::core {
namespace {

enum : std::uint8_t { kNone = 0, kLeft = 1, kRight = 2, kDown = 3, kUp = 4 };

}  // namespace

engine::ui::ScrollView* ScrollSnapBase::View() const { return GetWidget().GetComponent<engine::ui::ScrollView>(); }

int ScrollSnapBase::Axis() const {
  const engine::ui::ScrollView* view = View();
  if (view == nullptr) {
    return -1;
  }
  // A view that scrolls both ways snaps horizontally only.
  return view->GetHorizontal() ? 0 : view->GetVertical() ? 1 : -1;
}

float ScrollSnapBase::GetPosition() const {
  const int axis = Axis();
  return axis < 0 ? 0.0f : View()->GetNormalizedPosition()[axis];
}

void ScrollSnapBase::SetPosition(float position) {
  const int axis = Axis();
  if (axis == 0) {
    View()->SetHorizontalNormalizedPosition(position);
  } else if (axis == 1) {
    View()->SetVerticalNormalizedPosition(position);
  }
}

void ScrollSnapBase::GoTo(int index) {
  m_CurrentIndex = index;
  // An index out of range aims at 0, yet m_CurrentIndex keeps it as given.
  m_Target = index >= 0 && index < static_cast<int>(m_SnapPoints.size()) ? m_SnapPoints[static_cast<std::size_t>(index)] : 0.0f;
}

int ScrollSnapBase::NearestIndex(float probe) const {
  int best = 0;
  float bestDistance = INFINITY;
  for (std::size_t i = 0; i < m_SnapPoints.size(); ++i) {
    const float distance = std::fabs(m_SnapPoints[i] - probe);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void ScrollSnapBase::OnUpdate(const engine::FrameContext& frame) {
  if (m_Dragging || Axis() < 0) {
    return;
  }
  // The clamp prevents overshoot: speed 8 moves 0.13 of the way in a frame of 1/60 s, while a
  // frame of 0.2 s would give 1.6 and lands on the target instead.
  const float t = std::clamp(m_SnapSpeed * frame.gameDeltaSeconds, 0.0f, 1.0f);
  const float position = GetPosition();
  const float next = glm::mix(position, m_Target, t);
  if (next != position) {
    SetPosition(next);
  }
}

void ScrollSnapBase::OnBeginDrag(engine::ui::PointerEventData& data) {
  m_Dragging = true;
  m_LastPointerEvent = data;
  m_DragStart = glm::vec3(data.position, 0.0f);
}

void ScrollSnapBase::OnDrag(engine::ui::PointerEventData& data) {
  const glm::vec3 point(data.position, 0.0f);
  if (point.x > m_DragStart.x) {
    m_LastDirection = kRight;
  } else if (point.x < m_DragStart.x) {
    m_LastDirection = kLeft;
  } else if (point.y < m_DragStart.y) {
    m_LastDirection = kDown;
  } else if (point.y > m_DragStart.y) {
    m_LastDirection = kUp;
  }
  // Moving the start along makes the direction that of the latest movement, not of the whole drag;
  // any sideways movement outranks a vertical one.
  m_DragStart = point;
}

void ScrollSnapBase::OnEndDrag(engine::ui::PointerEventData&) {
  m_Dragging = false;
  const float bias = m_LastDirection == kLeft || m_LastDirection == kDown ? 1.0f : -1.0f;
  // Cleared before the callback, which therefore reads no direction.
  m_LastDirection = kNone;
  // One child has one point: no lean.
  const float lean = m_ChildCount > 1 ? bias / static_cast<float>(2 * m_ChildCount - 2) : 0.0f;
  // With 5 children the lean is 1/8: a left drag ending at 0.3 probes 0.425 and picks point 0.5,
  // while a right drag probes 0.175 and picks 0.25.
  GoTo(NearestIndex(GetPosition() + lean));
  if (DragEndedCallback) {
    DragEndedCallback();
  }
}

}  // namespace sniper::core
