#pragma once

#include <cstdint>
#include <string_view>

namespace sniper::framework {

// The player's language. One byte, because screens store it in authored per-language records.
enum class Language : std::uint8_t {
  Unspecified = 0,
  English = 1,
  ChineseSimplified = 2,
  ChineseTraditional = 3,
  Russian = 4,
  PortugueseBrazil = 5,
  PortuguesePortugal = 6,
  Spanish = 7,
  Thai = 8,
  Korean = 9,
  Japanese = 10,
  Indonesian = 11,
  German = 12,
  Vietnamese = 13,
  French = 14,
  Italian = 15,
  Arabic = 16,
  Turkish = 17,
  Polish = 18,
  Dutch = 19,
  Hindi = 20,
};

const char* ToString(Language language);

// A POSIX locale name such as "pt_BR.UTF-8", "zh_TW", "de" or "C". Unknown or empty: Unspecified.
Language LanguageFromLocale(std::string_view locale);

}  // namespace sniper::framework
