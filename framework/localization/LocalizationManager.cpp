/*
 * Finds the player's language from the environment and keeps the dictionary of texts by key.
 * ParseData leaves reading the dictionary to the game's helper, which receives this manager so
 * that it can add the strings. GetString then serves them.
 */
#include "framework/localization/LocalizationManager.h"

#include <cstdlib>

#include "engine/log/Log.h"
#include "framework/localization/ILocalizationHelper.h"

namespace sniper::framework {

Language LocalizationManager::SystemLanguage() {
  return LanguageFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Language LocalizationManager::LanguageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
  // The first variable that is set and not empty decides, as in the C library.
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value != nullptr && *value != '\0') {
      const Language language = LanguageFromLocale(value);
      // An unsupported locale does not pass the choice on: LC_ALL "C" with LANG "de_DE" gives
      // English, not German.
      return language == Language::Unspecified ? Language::English : language;
    }
  }
  return Language::English;
}

bool LocalizationManager::ParseData(std::string_view dictionaryText, const std::any& userData) {
  if (m_Helper == nullptr) {
    engine::log::Error("LocalizationManager: ParseData without a localization helper");
    return false;
  }
  return m_Helper->ParseData(*this, dictionaryText, userData);
}

bool LocalizationManager::AddRawString(std::string key, std::string value) {
  // The first text for a key wins; a duplicate returns false and leaves the stored text as it was.
  return m_Dictionary.try_emplace(std::move(key), std::move(value)).second;
}

bool LocalizationManager::HasRawString(std::string_view key) const {
  return m_Dictionary.contains(std::string(key));
}

bool LocalizationManager::RemoveRawString(std::string_view key) { return m_Dictionary.erase(std::string(key)) > 0; }

std::string LocalizationManager::GetString(std::string_view key) const {
  const auto it = m_Dictionary.find(std::string(key));
  if (it == m_Dictionary.end()) {
    engine::log::Error("LocalizationManager: no text for key \"{}\" in {}", key, ToString(m_Language));
    // The prefixed key is returned in place of the text, so a missing entry shows on screen and
    // names itself.
    return std::string(kMissingKeyPrefix) + std::string(key);
  }
  return it->second;
}

}  // namespace sniper::framework
