/*
 * Maps each item state to its enumerator's spelling as a static string the caller must not free.
 */
#include "data/modules/ItemState.h"

namespace sniper::data {

const char* ToString(ItemState value) {
  switch (value) {
    case ItemState::Default:
      return "Default";
    case ItemState::NoGet:
      return "NoGet";
    case ItemState::ActiveNotUnlock:
      return "ActiveNotUnlock";
    case ItemState::UnlockNotEquip:
      return "UnlockNotEquip";
    case ItemState::Equiped:
      return "Equiped";
  }
  // Reached only by a value cast from outside the enumerators.
  return "Unknown";
}

}  // namespace sniper::data
