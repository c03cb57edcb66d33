#pragma once

namespace sniper::engine::ui {
class Widget;
}

namespace sniper::framework {

// The draw order of screens: groups sit 10000 apart, screens within a group 100 apart, and each
// screen keeps the starting order its canvas had in the screen file.
inline constexpr int kGroupDepthFactor = 10000;
inline constexpr int kFormDepthFactor = 100;

constexpr int CanvasSortingOrder(int groupDepth, int depthInGroup, int baseSortingOrder) {
  return groupDepth * kGroupDepthFactor + depthInGroup * kFormDepthFactor + baseSortingOrder;
}

// Adds shift to the sorting order of every canvas at and below root, inactive ones included.
void ShiftCanvasSortingOrders(engine::ui::Widget& root, int shift);

// Moves root's canvas to CanvasSortingOrder(...) and every nested canvas by the same amount, so
// each keeps its distance to the screen's canvas. Returns the shift (0 when root has no canvas).
int ApplyCanvasOrder(engine::ui::Widget& root, int groupDepth, int depthInGroup, int baseSortingOrder);

}  // namespace sniper::framework
