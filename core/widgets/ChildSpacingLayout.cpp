/*
 * Places the snap points that ScrollSnapBase pulls the view towards, and names the drag
 * directions.
 */
#include "core/widgets/ChildSpacingLayout.h"

#include <algorithm>

namespace sniper::core {

const char* ToString(SpacingDragDirection direction) {
  switch (direction) {
    case SpacingDragDirection::None: return "None";
    case SpacingDragDirection::LeftDrag: return "LeftDrag";
    case SpacingDragDirection::RightDrag: return "RightDrag";
    case SpacingDragDirection::DownDrag: return "DownDrag";
    case SpacingDragDirection::UpDrag: return "UpDrag";
  }
  return "?";
}

void ChildSpacingLayout::SetCount(int childCount) {
  m_ChildCount = std::max(0, childCount);
  m_SnapPoints.assign(static_cast<std::size_t>(m_ChildCount), 0.0f);
  // Starting at 1 leaves the first point at 0 and spares a single child a division by 0; five
  // children give 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i < m_ChildCount; ++i) {
    m_SnapPoints[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(m_ChildCount - 1);
  }
}

}  // namespace sniper::core
