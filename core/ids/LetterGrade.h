#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::core {

// A part's grade on its cells and badges, matched against the part row's Rank.
enum class LetterGrade : std::int32_t {
  None = 0,
  B = 1,
  A = 2,
  S = 3,
  SS = 4,
  SSS = 5,
};

const char* ToString(LetterGrade value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, LetterGrade& out);
std::span<const EnumName<LetterGrade>> AllLetterGrades();

}  // namespace sniper::core
