#pragma once

#include <cstdint>

#include "core/widgets/ScrollSnapBase.h"

namespace sniper::core {

enum class SpacingDragDirection : std::uint8_t { None = 0, LeftDrag = 1, RightDrag = 2, DownDrag = 3, UpDrag = 4 };
const char* ToString(SpacingDragDirection direction);

// Snaps a scroll view onto evenly spaced children after a drag: child i at i / (count - 1)
// (the refit lists and the shop panels).
class ChildSpacingLayout : public engine::ui::ComponentOf<ChildSpacingLayout, ScrollSnapBase> {
 public:
  static constexpr const char* kTypeName = "ChildSpacingLayout";
  const char* TypeName() const override { return kTypeName; }

  void SetCount(int childCount);
  void SetCurrentIndex(int index) { GoTo(index); }
  SpacingDragDirection GetLastDirection() const { return static_cast<SpacingDragDirection>(RawDirection()); }
};

}  // namespace sniper::core
