/*
 * Places a screen in the draw order by shifting its canvases together instead of setting each one.
 */
#include "framework/screens/CanvasOrder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace sniper::framework {

void ShiftCanvasSortingOrders(engine::ui::Widget& root, int shift) {
  for (engine::ui::Canvas* canvas : root.GetComponentsInChildren<engine::ui::Canvas>(true)) {
    canvas->SetSortingOrder(canvas->GetSortingOrder() + shift);
  }
}

int ApplyCanvasOrder(engine::ui::Widget& root, int groupDepth, int depthInGroup, int baseSortingOrder) {
  const engine::ui::Canvas* canvas = root.GetComponent<engine::ui::Canvas>();
  if (canvas == nullptr) {
    return 0;
  }
  // The shift is relative to the current order, so repeating a call adds nothing. With group depth
  // 2, depth 3 and base 5 the target is 20305; a canvas at 5 shifts by 20300, and a nested one at
  // 7 lands on 20307.
  const int shift = CanvasSortingOrder(groupDepth, depthInGroup, baseSortingOrder) - canvas->GetSortingOrder();
  ShiftCanvasSortingOrders(root, shift);
  return shift;
}

}  // namespace sniper::framework
