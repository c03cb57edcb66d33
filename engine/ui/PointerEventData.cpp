/*
 * Maps pointer buttons to fixed names, with "Unknown" for a value outside the enum.
 */
#include "engine/ui/PointerEventData.h"

namespace sniper::engine::ui {

const char* ToString(PointerButton button) {
  switch (button) {
    case PointerButton::Left: return "Left";
    case PointerButton::Right: return "Right";
    case PointerButton::Middle: return "Middle";
  }
  return "Unknown";
}

}  // namespace sniper::engine::ui
