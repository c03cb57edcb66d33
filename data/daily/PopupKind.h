#pragma once

#include <cstdint>

namespace sniper::data {

// The screens that pop up by themselves in the main menu. Only the named values are queued or
// opened; the others are kept so stored or debug values still have a name.
enum class PopupKind : std::int32_t {
  Null = 0,  // "NULL"
  Login_CheckIn_Type = 101,
  Battle_BoxBonus_Type = 201,
  Battle_Reserved202 = 202,
  Battle_Comment_Type = 203,
  Battle_Reserved204 = 204,
  Battle_Reserved205 = 205,
  Battle_Reserved206 = 206,
  Battle_Reserved207 = 207,
  Battle_Reserved208 = 208,
};

const char* ToString(PopupKind kind);

}  // namespace sniper::data
