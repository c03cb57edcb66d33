/*
 * Turns shop, unlock and refit item kinds into text and back by scanning one constant table that
 * all three functions share.
 */
#include "core/events/types/ItemKind.h"

#include <array>

namespace sniper::core {

namespace {

// Keep the count equal to the rows: a missing row still compiles and leaves a trailing {0,
// nullptr} entry.
constexpr std::array<EnumName<ItemKind>, 5> kNames{{
    {ItemKind::None, "None"},
    {ItemKind::Hero, "Hero"},
    {ItemKind::Gun, "Gun"},
    {ItemKind::Component, "Component"},
    {ItemKind::Part, "Part"},
}};

}  // namespace

const char* ToString(ItemKind value) {
  return NameOf(std::span<const EnumName<ItemKind>>(kNames), value);
}

bool FromName(std::string_view name, ItemKind& out) {
  return ValueOf(std::span<const EnumName<ItemKind>>(kNames), name, out);
}

std::span<const EnumName<ItemKind>> AllItemKinds() {
  return kNames;
}

}  // namespace sniper::core
