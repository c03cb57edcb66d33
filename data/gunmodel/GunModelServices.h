#pragma once

namespace sniper::framework {
template <typename TRow>
class DataTable;
}

namespace sniper::data {

class GunDataModule;
class GunShopRow;
class PlayerDataCenter;
class PlayerDataModule;
class UnlockDataModule;

// What the gun model objects ask while they live. The gun data module fills it at its load and
// checks every member first; the objects it builds never outlive it.
struct GunModelServices {
  GunDataModule& guns;
  const UnlockDataModule& unlocks;
  const PlayerDataModule& players;
  PlayerDataCenter& store;
  // Null when there is no gun shop table: loadouts then have no shop row.
  const framework::DataTable<GunShopRow>* gunShops = nullptr;
};

}  // namespace sniper::data
