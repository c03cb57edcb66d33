/*
 * Gives target kinds their text form and reads it back, with one constant table behind both
 * directions and behind the list of all kinds. Lookups compare row by row, so their results do not
 * depend on row order, but the order promised by the list does.
 */
#include "core/events/types/TargetKind.h"

#include <array>

namespace sniper::core {

namespace {

// Apart from None, Car_TechTruck and TargetUAVBomb, each kind shares its name with the entity type
// numbered 1000 higher: TargetCar is 7 here and 1007 there. Kind 4 breaks the pattern, as 1004 is
// TargetDefent.
constexpr std::array<EnumName<TargetKind>, 23> kNames{{
    {TargetKind::None, "None"},
    {TargetKind::Target1, "Target1"},
    {TargetKind::Target2, "Target2"},
    {TargetKind::Target3, "Target3"},
    {TargetKind::Car_TechTruck, "Car_TechTruck"},
    {TargetKind::TargetDrum, "TargetDrum"},
    {TargetKind::TargetDrum2Kill, "TargetDrum2Kill"},
    {TargetKind::TargetCar, "TargetCar"},
    {TargetKind::TargetCargo, "TargetCargo"},
    {TargetKind::TargetHelicopter, "TargetHelicopter"},
    {TargetKind::TargetHostage, "TargetHostage"},
    {TargetKind::TargetMoveCar, "TargetMoveCar"},
    {TargetKind::TargetArmsdealer, "TargetArmsdealer"},
    {TargetKind::TargetOneal, "TargetOneal"},
    {TargetKind::TargetTattooGuy, "TargetTattooGuy"},
    {TargetKind::TargetUAV, "TargetUAV"},
    {TargetKind::TargetUAVBomb, "TargetUAVBomb"},
    {TargetKind::TargetHelicopterOneHit, "TargetHelicopterOneHit"},
    {TargetKind::TargetC4, "TargetC4"},
    {TargetKind::TargetCoinBox, "TargetCoinBox"},
    {TargetKind::TargetBoat1, "TargetBoat1"},
    {TargetKind::TargetBoat2, "TargetBoat2"},
    {TargetKind::TargetHelicopterOneHitTake, "TargetHelicopterOneHitTake"},
}};

}  // namespace

const char* ToString(TargetKind value) {
  return NameOf(std::span<const EnumName<TargetKind>>(kNames), value);
}

bool FromName(std::string_view name, TargetKind& out) {
  return ValueOf(std::span<const EnumName<TargetKind>>(kNames), name, out);
}

std::span<const EnumName<TargetKind>> AllTargetKinds() {
  return kNames;
}

}  // namespace sniper::core
