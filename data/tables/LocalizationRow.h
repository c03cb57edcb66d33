/*
 * Holds one text of the game in twelve languages and numbers those languages. Both VisitFields
 * overloads send their visitor through the one list in Fields, so a row is filled and written out
 * in the same order. Once it is filled, a caller takes a text from the getter of a language, or
 * from Text when the language is only known at run time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/tables/DataRowBase.h"

namespace sniper::data {

// The twelve language columns, in column order.
enum class LocalizationColumn : std::uint8_t {
  // The numbers follow the order of the texts in Fields, with EnumName left out: Korean is 7 and
  // is the eighth text there. Moving a language means changing both places.
  English = 0,
  ChineseSimplified = 1,
  Russian = 2,
  ChineseTraditional = 3,
  Portuguese = 4,
  Spanish = 5,
  Thai = 6,
  Korean = 7,
  Japanese = 8,
  Indonesian = 9,
  German = 10,
  Vietnamese = 11,
};
const char* ToString(LocalizationColumn column);

// One text in every language column; an empty cell is an empty text.
class LocalizationRow final : public DataRowBase {
 public:
  static constexpr const char* kRowClassName = "LocalizationRow";
  // Must equal the entry in PreloadNameTable::TableNames, because ContentContext::Table finds a
  // loaded table by this string.
  static constexpr const char* kTableName = "Localization";
  static constexpr int kFirstPropertyCell = 3;

  const std::string& EnumName() const { return m_EnumName; }
  const std::string& English() const { return m_English; }
  const std::string& ChineseSimplified() const { return m_ChineseSimplified; }
  const std::string& Russian() const { return m_Russian; }
  const std::string& ChineseTraditional() const { return m_ChineseTraditional; }
  const std::string& Portuguese() const { return m_Portuguese; }
  const std::string& Spanish() const { return m_Spanish; }
  const std::string& Thai() const { return m_Thai; }
  const std::string& Korean() const { return m_Korean; }
  const std::string& Japanese() const { return m_Japanese; }
  const std::string& Indonesian() const { return m_Indonesian; }
  const std::string& German() const { return m_German; }
  const std::string& Vietnamese() const { return m_Vietnamese; }

  // The text of a language column; see LocalizationColumn.
  const std::string& Text(LocalizationColumn column) const;

  const char* RowClassName() const override { return kRowClassName; }
  int FirstPropertyCell() const override { return kFirstPropertyCell; }
  void VisitFields(RowFieldVisitor& visitor) override { Fields(*this, visitor); }
  void VisitFields(ConstRowFieldVisitor& visitor) const override { Fields(*this, visitor); }

 private:
  // Self becomes the row type or its const form, so one list gives the reading visitor writable
  // references and the writing visitor const ones.
  template <typename Self, typename Visitor>
  static void Fields(Self& self, Visitor& visitor) {
    // EnumName goes first, ahead of the languages. Inserting or swapping a line here changes the
    // byte form, so existing bytes must be made again from the text.
    visitor.Field("EnumName", self.m_EnumName);
    visitor.Field("English", self.m_English);
    visitor.Field("ChineseSimplified", self.m_ChineseSimplified);
    visitor.Field("Russian", self.m_Russian);
    visitor.Field("ChineseTraditional", self.m_ChineseTraditional);
    visitor.Field("Portuguese", self.m_Portuguese);
    visitor.Field("Spanish", self.m_Spanish);
    visitor.Field("Thai", self.m_Thai);
    visitor.Field("Korean", self.m_Korean);
    visitor.Field("Japanese", self.m_Japanese);
    visitor.Field("Indonesian", self.m_Indonesian);
    visitor.Field("German", self.m_German);
    visitor.Field("Vietnamese", self.m_Vietnamese);
  }

  std::string m_EnumName;
  std::string m_English;
  std::string m_ChineseSimplified;
  std::string m_Russian;
  std::string m_ChineseTraditional;
  std::string m_Portuguese;
  std::string m_Spanish;
  std::string m_Thai;
  std::string m_Korean;
  std::string m_Japanese;
  std::string m_Indonesian;
  std::string m_German;
  std::string m_Vietnamese;
};

}  // namespace sniper::data
