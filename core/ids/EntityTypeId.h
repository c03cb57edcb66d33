#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// Entity types; the entity table's row id. There is no 1016.
enum class EntityTypeId : std::int32_t {
  None = 0,
  Player = 1,
  Gun1 = 101,
  Gun2 = 102,
  Gun3 = 103,
  Gun4 = 104,
  Gun5 = 105,
  Gun6 = 106,
  Gun7 = 107,
  Gun8 = 108,
  Gun9 = 109,
  Gun10 = 110,
  Gun11 = 111,
  Gun12 = 112,
  Gun13 = 113,
  Gun14 = 114,
  Helicopter = 201,
  Target1 = 1001,
  Target2 = 1002,
  Target3 = 1003,
  TargetDefent = 1004,
  TargetDrum = 1005,
  TargetDrum2Kill = 1006,
  TargetCar = 1007,
  TargetCargo = 1008,
  TargetHelicopter = 1009,
  TargetHostage = 1010,
  TargetMoveCar = 1011,
  TargetArmsdealer = 1012,
  TargetOneal = 1013,
  TargetTattooGuy = 1014,
  TargetUAV = 1015,
  TargetHelicopterOneHit = 1017,
  TargetC4 = 1018,
  TargetCoinBox = 1019,
  TargetBoat1 = 1020,
  TargetBoat2 = 1021,
  TargetHelicopterOneHitTake = 1022,
  Explosion = 10001,
  Blood = 10002,
  Fx_miss = 10003,
  HitFire = 10004,
  Eff_HitWood = 10005,
  Eff_HitStone = 10006,
  Eff_HitIron = 10007,
  Explosion_UAV = 10008,
  Explosion_C4 = 10009,
  Eff_HitWater = 10010,
  NormalBullet = 20001,
  NormalTargetBullet = 20002,
  HitTip = 30001,
};

const char* ToString(EntityTypeId value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, EntityTypeId& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<EntityTypeId>> AllEntityTypeIds();

}  // namespace sniper::core
