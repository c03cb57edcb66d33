#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The target kinds of the level layouts; also the ids of the target table.
enum class TargetKind : std::int32_t {
  None = 0,
  Target1 = 1,
  Target2 = 2,
  Target3 = 3,
  Car_TechTruck = 4,
  TargetDrum = 5,
  TargetDrum2Kill = 6,
  TargetCar = 7,
  TargetCargo = 8,
  TargetHelicopter = 9,
  TargetHostage = 10,
  TargetMoveCar = 11,
  TargetArmsdealer = 12,
  TargetOneal = 13,
  TargetTattooGuy = 14,
  TargetUAV = 15,
  TargetUAVBomb = 16,
  TargetHelicopterOneHit = 17,
  TargetC4 = 18,
  TargetCoinBox = 19,
  TargetBoat1 = 20,
  TargetBoat2 = 21,
  TargetHelicopterOneHitTake = 22,
};

const char* ToString(TargetKind value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, TargetKind& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<TargetKind>> AllTargetKinds();

}  // namespace sniper::core
