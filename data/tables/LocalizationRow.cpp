/*
 * Turns a language column into its label or into the matching text of a row. Both functions switch
 * over the same twelve columns, so a new language needs a case in each.
 */
#include "data/tables/LocalizationRow.h"

namespace sniper::data {

const char* ToString(LocalizationColumn column) {
  // With no default label, compilers that check switches over enums can warn when an enumerator
  // has no case.
  switch (column) {
    case LocalizationColumn::English:
      return "English";
    case LocalizationColumn::ChineseSimplified:
      return "ChineseSimplified";
    case LocalizationColumn::Russian:
      return "Russian";
    case LocalizationColumn::ChineseTraditional:
      return "ChineseTraditional";
    case LocalizationColumn::Portuguese:
      return "Portuguese";
    case LocalizationColumn::Spanish:
      return "Spanish";
    case LocalizationColumn::Thai:
      return "Thai";
    case LocalizationColumn::Korean:
      return "Korean";
    case LocalizationColumn::Japanese:
      return "Japanese";
    case LocalizationColumn::Indonesian:
      return "Indonesian";
    case LocalizationColumn::German:
      return "German";
    case LocalizationColumn::Vietnamese:
      return "Vietnamese";
  }
  // Reached only by a value outside the listed columns, such as one cast from an integer.
  return "Unknown";
}

// Returns a reference into the row, so it must not be used after the row is gone. An empty text is
// returned as it is, without falling back to English.
const std::string& LocalizationRow::Text(LocalizationColumn column) const {
  switch (column) {
    case LocalizationColumn::English:
      return m_English;
    case LocalizationColumn::ChineseSimplified:
      return m_ChineseSimplified;
    case LocalizationColumn::Russian:
      return m_Russian;
    case LocalizationColumn::ChineseTraditional:
      return m_ChineseTraditional;
    case LocalizationColumn::Portuguese:
      return m_Portuguese;
    case LocalizationColumn::Spanish:
      return m_Spanish;
    case LocalizationColumn::Thai:
      return m_Thai;
    case LocalizationColumn::Korean:
      return m_Korean;
    case LocalizationColumn::Japanese:
      return m_Japanese;
    case LocalizationColumn::Indonesian:
      return m_Indonesian;
    case LocalizationColumn::German:
      return m_German;
    case LocalizationColumn::Vietnamese:
      return m_Vietnamese;
  }
  return m_English;
}

}  // namespace sniper::data
