/*
 * Turns languages into fixed names and locale names into languages. The locale parser drops the
 * codeset and modifier, normalises the case of the language and territory parts, and then maps
 * them. Chinese and Portuguese are decided by territory; the others are found by language code
 * alone.
 */
#include "framework/localization/Language.h"

#include <array>
#include <cctype>
#include <string>

namespace sniper::framework {

const char* ToString(Language language) {
  switch (language) {
    case Language::Unspecified: return "Unspecified";
    case Language::English: return "English";
    case Language::ChineseSimplified: return "ChineseSimplified";
    case Language::ChineseTraditional: return "ChineseTraditional";
    case Language::Russian: return "Russian";
    case Language::PortugueseBrazil: return "PortugueseBrazil";
    case Language::PortuguesePortugal: return "PortuguesePortugal";
    case Language::Spanish: return "Spanish";
    case Language::Thai: return "Thai";
    case Language::Korean: return "Korean";
    case Language::Japanese: return "Japanese";
    case Language::Indonesian: return "Indonesian";
    case Language::German: return "German";
    case Language::Vietnamese: return "Vietnamese";
    case Language::French: return "French";
    case Language::Italian: return "Italian";
    case Language::Arabic: return "Arabic";
    case Language::Turkish: return "Turkish";
    case Language::Polish: return "Polish";
    case Language::Dutch: return "Dutch";
    case Language::Hindi: return "Hindi";
  }
  // Reached only for a byte value that matches no enumerator. With no default case above,
  // compilers can warn when a new language is not handled here.
  return "Unknown";
}

Language LanguageFromLocale(std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) {
    locale = locale.substr(0, cut);
  }
  std::string language;
  std::string territory;
  // Both separators are accepted, so "pt_BR" and "pt-BR" read the same. Without one, npos makes
  // the loop below take the whole text as language and territory stays empty.
  const std::size_t separator = locale.find_first_of("_-");
  for (char c : locale.substr(0, separator)) {
    // The cast to unsigned char is required, since tolower is undefined for negative char values.
    language.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  if (separator != std::string_view::npos) {
    for (char c : locale.substr(separator + 1)) {
      territory.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
  }

  if (language == "zh") {
    // "zh_TW.UTF-8" becomes "zh" and "TW", hence traditional; "zh_CN" and plain "zh" fall to
    // simplified. HANT is a script code, as in "zh-Hant", compared in upper case like the
    // territories.
    const bool traditional = territory == "TW" || territory == "HK" || territory == "MO" || territory == "HANT";
    return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
  }
  if (language == "pt") {
    // Only "PT" selects the European form; plain "pt" gives Brazilian.
    return territory == "PT" ? Language::PortuguesePortugal : Language::PortugueseBrazil;
  }
  struct Entry {
    const char* code;
    Language language;
  };
  // The territory is ignored from here on: "de_AT" and "de" both give German. The array size has
  // to follow the number of entries.
  static constexpr std::array<Entry, 16> kCodes{{
      {"en", Language::English},    {"ru", Language::Russian},  {"es", Language::Spanish},
      {"th", Language::Thai},       {"ko", Language::Korean},   {"ja", Language::Japanese},
      {"id", Language::Indonesian}, {"de", Language::German},   {"vi", Language::Vietnamese},
      {"fr", Language::French},     {"it", Language::Italian},  {"ar", Language::Arabic},
      {"tr", Language::Turkish},    {"pl", Language::Polish},   {"nl", Language::Dutch},
      {"hi", Language::Hindi},
  }};
  for (const Entry& entry : kCodes) {
    if (language == entry.code) {
      return entry.language;
    }
  }
  // "C" and "POSIX" end here, as does an empty locale.
  return Language::Unspecified;
}

}  // namespace sniper::framework
