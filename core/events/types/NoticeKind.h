#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// The home menu's notice dots.
enum class NoticeKind : std::uint8_t {
  Null = 0,  // named "NULL" in tables and logs (NULL itself is a macro)
  ActorShopEnum = 1,
  DailyMissionEnum = 2,
  SignInEnum = 3,
  GunShopEnum = 4,
};

const char* ToString(NoticeKind value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, NoticeKind& out);
// Every value with its name, in ascending value order.
std::span<const EnumName<NoticeKind>> AllNoticeKinds();

}  // namespace sniper::core
