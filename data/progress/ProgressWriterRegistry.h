#pragma once

#include <array>
#include <functional>

#include "data/progress/ProgressWriterSlot.h"

namespace sniper::data {

class PlayerDataCenter;

using ProgressWriter = std::function<void(PlayerDataCenter& store)>;

// One writer per slot; a module sets its writer when it loads. Main thread only.
class ProgressWriterRegistry {
 public:
  // Replaces the slot's writer; an empty writer empties the slot.
  void Set(ProgressWriterSlot slot, ProgressWriter writer);
  void Remove(ProgressWriterSlot slot) { Set(slot, {}); }
  bool Has(ProgressWriterSlot slot) const;

  // Runs the set writers of [first, last] in slot order. A writer that throws gets one error line
  // naming its slot and the others still run, so the save goes on.
  void Run(ProgressWriterSlot first, ProgressWriterSlot last, PlayerDataCenter& store) const;

 private:
  std::array<ProgressWriter, kProgressWriterSlotCount> m_Writers;
};

}  // namespace sniper::data
