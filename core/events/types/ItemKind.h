#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The kind of a shop, unlock or refit item ("Part" is a part-kind slot).
enum class ItemKind : std::int32_t {
  None = 0,
  Hero = 1,
  Gun = 2,
  Component = 3,
  Part = 4,
};

const char* ToString(ItemKind value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, ItemKind& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<ItemKind>> AllItemKinds();

}  // namespace sniper::core
