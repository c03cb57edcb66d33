#pragma once

#include <cstdint>
#include <string_view>

#include "core/ids/GunPartKind.h"
#include "core/ids/UIFormId.h"

namespace sniper::screens {

// Hands a gun or part that was just paid for (or claimed) to its unlock screen, which writes the
// unlock (from the shop: it then fires the item-unlocked event). Should that screen's file be
// missing from the content, the unlock is written here in the same steps through the showroom and
// the event is fired at once, so a paid item is never left locked. Main thread only.
class UnlockHandOff {
 public:
  UnlockHandOff() = delete;

  // The screen's row names a screen file that exists.
  static bool HasScreenFile(core::UIFormId form);
  static void UnlockGun(std::int32_t gunId, std::string_view source);
  static void UnlockPart(std::int32_t partId, core::GunPartKind kind, std::string_view source);
};

}  // namespace sniper::screens
