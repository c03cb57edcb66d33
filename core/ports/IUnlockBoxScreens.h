#pragma once

#include <cstdint>

#include "core/events/types/ItemKind.h"

namespace sniper::core::ports {

// What the level result screen needs of the unlock box screens: open the box of the item a win
// has reached. The box screen, when it closes, fires LevelLeaveEventArgs with both flags cleared.
class IUnlockBoxScreens {
 public:
  virtual ~IUnlockBoxScreens() = default;
  // False when no box screen opened (then no close event will follow).
  virtual bool OpenUnlockBox(ItemKind kind, std::int32_t targetId) = 0;
};

// Where no box screens are installed (tests of the result screen alone): no box opens.
class NoUnlockBoxStandIn final : public IUnlockBoxScreens {
 public:
  bool OpenUnlockBox(ItemKind, std::int32_t) override {
    ++m_AskCount;
    return false;
  }
  int GetAskCount() const { return m_AskCount; }

 private:
  int m_AskCount = 0;
};

}  // namespace sniper::core::ports
