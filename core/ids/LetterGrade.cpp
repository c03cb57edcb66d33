/*
 * Turns part grades into their letters and back through one constant table.
 */
#include "core/ids/LetterGrade.h"

#include <array>

namespace sniper::core {

namespace {

constexpr std::array<EnumName<LetterGrade>, 6> kNames{{
    {LetterGrade::None, "None"},
    {LetterGrade::B, "B"},
    {LetterGrade::A, "A"},
    {LetterGrade::S, "S"},
    {LetterGrade::SS, "SS"},
    {LetterGrade::SSS, "SSS"},
}};

}  // namespace

const char* ToString(LetterGrade value) { return NameOf(std::span<const EnumName<LetterGrade>>(kNames), value); }

// Whole strings are compared, not prefixes, so "SS" skips the S row, matches SS and gives 4;
// "SSSS" matches nothing.
bool FromName(std::string_view name, LetterGrade& out) {
  return ValueOf(std::span<const EnumName<LetterGrade>>(kNames), name, out);
}

std::span<const EnumName<LetterGrade>> AllLetterGrades() { return kNames; }

}  // namespace sniper::core
