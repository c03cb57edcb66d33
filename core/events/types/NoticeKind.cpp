/*
 * Maps the notice dots to text and back through one constant table.
 */
#include "core/events/types/NoticeKind.h"

#include <array>

namespace sniper::core {

namespace {

// The first row's text differs from its enumerator: FromName accepts "NULL" and rejects "Null",
// and ToString yields those four letters, not a null pointer.
constexpr std::array<EnumName<NoticeKind>, 5> kNames{{
    {NoticeKind::Null, "NULL"},
    {NoticeKind::ActorShopEnum, "ActorShopEnum"},
    {NoticeKind::DailyMissionEnum, "DailyMissionEnum"},
    {NoticeKind::SignInEnum, "SignInEnum"},
    {NoticeKind::GunShopEnum, "GunShopEnum"},
}};

}  // namespace

const char* ToString(NoticeKind value) {
  return NameOf(std::span<const EnumName<NoticeKind>>(kNames), value);
}

bool FromName(std::string_view name, NoticeKind& out) {
  return ValueOf(std::span<const EnumName<NoticeKind>>(kNames), name, out);
}

std::span<const EnumName<NoticeKind>> AllNoticeKinds() {
  return kNames;
}

}  // namespace sniper::core
