/*
 * Keeps the one table that pairs each screen sound id with its name, and answers lookups in both
 * directions, as well as the full listing, from it.
 */
#include "core/ids/UISoundId.h"

#include <array>

namespace sniper::core {

namespace {

// Rows follow the enum's ascending order, which AllUISoundIds passes on unchanged. A new enum
// value needs a row here and a larger array size.
constexpr std::array<EnumName<UISoundId>, 12> kNames{{
    {UISoundId::None, "None"},
    {UISoundId::ui_button, "ui_button"},
    {UISoundId::ui_viewClose, "ui_viewClose"},
    {UISoundId::openreward, "openreward"},
    {UISoundId::ui_popupView, "ui_popupView"},
    {UISoundId::ui_resultwin, "ui_resultwin"},
    {UISoundId::ui_resultfail, "ui_resultfail"},
    {UISoundId::ui_getcoins, "ui_getcoins"},
    {UISoundId::start, "start"},
    {UISoundId::ui_notenough, "ui_notenough"},
    {UISoundId::getreward, "getreward"},
    {UISoundId::tab, "tab"},
}};

}  // namespace

const char* ToString(UISoundId value) { return NameOf(std::span<const EnumName<UISoundId>>(kNames), value); }

bool FromName(std::string_view name, UISoundId& out) {
  return ValueOf(std::span<const EnumName<UISoundId>>(kNames), name, out);
}

std::span<const EnumName<UISoundId>> AllUISoundIds() { return kNames; }

}  // namespace sniper::core
