/*
 * Turns a viewport width, a cell width and a child count into one scroll position from 0 to 1 per
 * child, kept in the inherited m_SnapPoints. Setup has to run again when one of the three changes.
 */
#include "core/widgets/ScrollSnapToChild.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widget.h"

namespace sniper::core {

const char* ToString(SnapDragDirection direction) {
  switch (direction) {
    case SnapDragDirection::None: return "None";
    case SnapDragDirection::Left: return "Left";
    case SnapDragDirection::Right: return "Right";
    case SnapDragDirection::Down: return "Down";
    case SnapDragDirection::Up: return "Up";
  }
  return "?";
}

void ScrollSnapToChild::Setup(float cellWidth, int childCount, float offsetDivisor) {
  const float v = cellWidth != 0.0f ? GetWidget().Rect().GetSize().x / cellWidth : 0.0f;
  m_VisibleCount = v;
  m_ChildCount = std::max(0, childCount);
  m_SnapPoints.assign(static_cast<std::size_t>(m_ChildCount), 0.0f);
  m_OffsetTerm = std::fmod(v, offsetDivisor) + (std::trunc(v) - offsetDivisor);
  const auto n = static_cast<float>(m_ChildCount);
  const float step = 1.0f / (n - v);
  // Children before lead stay at 0. With v 2.5, divisor 1.92 and 10 children, m_OffsetTerm is 0.58
  // + 0.08 = 0.66 and lead 0.84: child 0 gets 0, child 1 gets 0.16 / 7.5 = 0.021, and child 9 is
  // clamped from 1.09 to 1.
  const float lead = v - m_OffsetTerm - 1.0f;
  for (int i = 0; i < m_ChildCount; ++i) {
    const auto fi = static_cast<float>(i);
    float point = 1.0f;
    if (lead > fi) {
      point = 0.0f;
    } else if (fi < n - lead) {
      point = std::clamp((fi - lead) * step, 0.0f, 1.0f);
    }
    m_SnapPoints[static_cast<std::size_t>(i)] = point;
  }
}

}  // namespace sniper::core
