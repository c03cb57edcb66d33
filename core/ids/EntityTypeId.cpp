/*
 * Translates entity types between their enumerators and the names used as text, and exposes the
 * full list for code that iterates or checks raw numbers. One constant table feeds all of it, so a
 * new entity type needs a row here as well as an enumerator. Without the row it prints as
 * "Unknown" and cannot be found by name.
 */
#include "core/ids/EntityTypeId.h"

#include <array>

namespace sniper::core {

namespace {

// Values come in blocks with gaps, so a row's position is not its value: Gun14 is 114 at index 15,
// and Target1 is 1001 at index 17. Add a row at its place in value order and raise the count with
// it.
constexpr std::array<EnumName<EntityTypeId>, 51> kNames{{
    {EntityTypeId::None, "None"},
    {EntityTypeId::Player, "Player"},
    {EntityTypeId::Gun1, "Gun1"},
    {EntityTypeId::Gun2, "Gun2"},
    {EntityTypeId::Gun3, "Gun3"},
    {EntityTypeId::Gun4, "Gun4"},
    {EntityTypeId::Gun5, "Gun5"},
    {EntityTypeId::Gun6, "Gun6"},
    {EntityTypeId::Gun7, "Gun7"},
    {EntityTypeId::Gun8, "Gun8"},
    {EntityTypeId::Gun9, "Gun9"},
    {EntityTypeId::Gun10, "Gun10"},
    {EntityTypeId::Gun11, "Gun11"},
    {EntityTypeId::Gun12, "Gun12"},
    {EntityTypeId::Gun13, "Gun13"},
    {EntityTypeId::Gun14, "Gun14"},
    {EntityTypeId::Helicopter, "Helicopter"},
    {EntityTypeId::Target1, "Target1"},
    {EntityTypeId::Target2, "Target2"},
    {EntityTypeId::Target3, "Target3"},
    {EntityTypeId::TargetDefent, "TargetDefent"},
    {EntityTypeId::TargetDrum, "TargetDrum"},
    {EntityTypeId::TargetDrum2Kill, "TargetDrum2Kill"},
    {EntityTypeId::TargetCar, "TargetCar"},
    {EntityTypeId::TargetCargo, "TargetCargo"},
    {EntityTypeId::TargetHelicopter, "TargetHelicopter"},
    {EntityTypeId::TargetHostage, "TargetHostage"},
    {EntityTypeId::TargetMoveCar, "TargetMoveCar"},
    {EntityTypeId::TargetArmsdealer, "TargetArmsdealer"},
    {EntityTypeId::TargetOneal, "TargetOneal"},
    {EntityTypeId::TargetTattooGuy, "TargetTattooGuy"},
    {EntityTypeId::TargetUAV, "TargetUAV"},
    {EntityTypeId::TargetHelicopterOneHit, "TargetHelicopterOneHit"},
    {EntityTypeId::TargetC4, "TargetC4"},
    {EntityTypeId::TargetCoinBox, "TargetCoinBox"},
    {EntityTypeId::TargetBoat1, "TargetBoat1"},
    {EntityTypeId::TargetBoat2, "TargetBoat2"},
    {EntityTypeId::TargetHelicopterOneHitTake, "TargetHelicopterOneHitTake"},
    {EntityTypeId::Explosion, "Explosion"},
    {EntityTypeId::Blood, "Blood"},
    {EntityTypeId::Fx_miss, "Fx_miss"},
    {EntityTypeId::HitFire, "HitFire"},
    {EntityTypeId::Eff_HitWood, "Eff_HitWood"},
    {EntityTypeId::Eff_HitStone, "Eff_HitStone"},
    {EntityTypeId::Eff_HitIron, "Eff_HitIron"},
    {EntityTypeId::Explosion_UAV, "Explosion_UAV"},
    {EntityTypeId::Explosion_C4, "Explosion_C4"},
    {EntityTypeId::Eff_HitWater, "Eff_HitWater"},
    {EntityTypeId::NormalBullet, "NormalBullet"},
    {EntityTypeId::NormalTargetBullet, "NormalTargetBullet"},
    {EntityTypeId::HitTip, "HitTip"},
}};

}  // namespace

// The span is spelled out because template deduction does not convert an array to a span, so E
// could not be deduced from kNames.
const char* ToString(EntityTypeId value) { return NameOf(std::span<const EnumName<EntityTypeId>>(kNames), value); }

bool FromName(std::string_view name, EntityTypeId& out) {
  return ValueOf(std::span<const EnumName<EntityTypeId>>(kNames), name, out);
}

// Here the array converts to the span implicitly, since the return type is already fixed.
std::span<const EnumName<EntityTypeId>> AllEntityTypeIds() { return kNames; }

}  // namespace sniper::core
