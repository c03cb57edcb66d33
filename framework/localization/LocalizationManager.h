#pragma once

#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/localization/Language.h"

namespace sniper::framework {

class ILocalizationHelper;

// The dictionary of localized strings for the current language.
class LocalizationManager {
 public:
  // What GetString returns for a key without an entry: this prefix and the key, so a missing
  // text is visible on screen and in the one error line it logs.
  static constexpr std::string_view kMissingKeyPrefix = "<NoKey>";

  Language GetLanguage() const { return m_Language; }
  // Unspecified stands for English.
  void SetLanguage(Language language) { m_Language = language == Language::Unspecified ? Language::English : language; }

  // The language of the process environment: LC_ALL, then LC_MESSAGES, then LANG; English when none names one.
  static Language SystemLanguage();
  static Language LanguageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

  // The helper is not owned; it must outlive the manager's use of it.
  void SetHelper(ILocalizationHelper* helper) { m_Helper = helper; }
  // Asks the helper to fill the dictionary; false (with an error logged) when there is no helper.
  bool ParseData(std::string_view dictionaryText, const std::any& userData = {});

  // False, and the entry left as it was, when the key is present already.
  bool AddRawString(std::string key, std::string value);
  bool HasRawString(std::string_view key) const;
  bool RemoveRawString(std::string_view key);
  void RemoveAllRawStrings() { m_Dictionary.clear(); }
  int DictionaryCount() const { return static_cast<int>(m_Dictionary.size()); }

  // The text of the key; for a missing key one error line and kMissingKeyPrefix + key.
  std::string GetString(std::string_view key) const;

 private:
  Language m_Language = Language::English;
  ILocalizationHelper* m_Helper = nullptr;
  std::unordered_map<std::string, std::string> m_Dictionary;
};

}  // namespace sniper::framework
