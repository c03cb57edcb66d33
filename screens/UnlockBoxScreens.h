#pragma once

#include "core/ports/IUnlockBoxScreens.h"

namespace sniper::screens {

// Opens the box screen of the item a win has reached: the gun, hero or part box, with its id.
class UnlockBoxScreens final : public core::ports::IUnlockBoxScreens {
 public:
  bool OpenUnlockBox(core::ItemKind kind, std::int32_t targetId) override;
};

}  // namespace sniper::screens
