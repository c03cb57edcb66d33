#pragma once

#include <cstdint>

#include "core/widgets/ScrollSnapBase.h"

namespace sniper::core {

enum class SnapDragDirection : std::uint8_t { None = 0, Left = 1, Right = 2, Down = 3, Up = 4 };
const char* ToString(SnapDragDirection direction);

// Snaps a scroll view onto the nearest child after a drag, with points that keep the first
// children that fit in the viewport at 0 and the last ones at 1 (the home menu's gun carousel).
class ScrollSnapToChild : public engine::ui::ComponentOf<ScrollSnapToChild, ScrollSnapBase> {
 public:
  static constexpr const char* kTypeName = "ScrollSnapToChild";
  const char* TypeName() const override { return kTypeName; }

  // cellWidth: one child's width; offsetDivisor: how many children the viewport's remainder
  // counts as (the home menu passes 1.92).
  void Setup(float cellWidth, int childCount, float offsetDivisor);
  void SnapTo(int index) { GoTo(index); }

  float GetVisibleCount() const { return m_VisibleCount; }
  float GetOffsetTerm() const { return m_OffsetTerm; }
  SnapDragDirection GetLastDirection() const { return static_cast<SnapDragDirection>(RawDirection()); }

 private:
  float m_VisibleCount = 1.0f;
  float m_OffsetTerm = 1.0f;
};

}  // namespace sniper::core
