#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// Screen sounds; the screen sound table's row id.
enum class UISoundId : std::int32_t {
  None = 0,
  ui_button = 10000,
  ui_viewClose = 10001,
  openreward = 10002,
  ui_popupView = 10003,
  ui_resultwin = 10004,
  ui_resultfail = 10005,
  ui_getcoins = 10006,
  start = 10007,
  ui_notenough = 10008,
  getreward = 10009,
  tab = 10010,
};

const char* ToString(UISoundId value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, UISoundId& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<UISoundId>> AllUISoundIds();

}  // namespace sniper::core
