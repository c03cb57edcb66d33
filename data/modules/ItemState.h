#pragma once

#include <cstdint>

namespace sniper::data {

// Where the player stands with a gun, part or hero, as the screens show it.
enum class ItemState : std::uint8_t {
  Default = 0,
  NoGet = 1,            // locked, its unlock level still ahead
  ActiveNotUnlock = 2,  // locked, unlock level reached: it can be bought
  UnlockNotEquip = 3,   // owned, not in use
  Equiped = 4,          // owned and in use
};

const char* ToString(ItemState value);
inline bool IsOwnedState(ItemState state) { return state == ItemState::UnlockNotEquip || state == ItemState::Equiped; }

}  // namespace sniper::data
