/*
 * Turns each popup value into a fixed display name. The switch has no default, so a compiler that
 * checks enum switches can point out a new value without a name here; a number outside the enum
 * falls through to "Unknown".
 */
#include "data/daily/PopupKind.h"

namespace sniper::data {

const char* ToString(PopupKind kind) {
  switch (kind) {
    case PopupKind::Null: return "NULL";
    case PopupKind::Login_CheckIn_Type: return "Login_CheckIn_Type";
    case PopupKind::Battle_BoxBonus_Type: return "Battle_BoxBonus_Type";
    case PopupKind::Battle_Reserved202: return "Battle_Reserved202";
    case PopupKind::Battle_Comment_Type: return "Battle_Comment_Type";
    case PopupKind::Battle_Reserved204: return "Battle_Reserved204";
    case PopupKind::Battle_Reserved205: return "Battle_Reserved205";
    case PopupKind::Battle_Reserved206: return "Battle_Reserved206";
    case PopupKind::Battle_Reserved207: return "Battle_Reserved207";
    case PopupKind::Battle_Reserved208: return "Battle_Reserved208";
  }
  return "Unknown";
}

}  // namespace sniper::data
