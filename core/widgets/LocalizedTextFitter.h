#pragma once

#include <vector>

#include "engine/ui/Component.h"
#include "framework/localization/Language.h"

namespace sniper::core {

// One language's look of a text.
struct LocalizedFontSize {
  framework::Language language = framework::Language::Unspecified;
  int fontSize = 14;
  bool isNeedLineFeed = false;
  char LineFeedChar = '|';
};

// Sits on a text of a screen file: gives it a font size per language (the first entry of the
// current language, else the first entry) when the widget is made, and, when that entry asks for
// it, turns its marker character into line breaks each time the widget becomes active. The entry
// is chosen once per widget: a language change reaches widgets made afterwards. Screen files name
// it "LocalizedTextFitter" with "m_FontSizes": [{"language": "Russian", "fontSize": 30,
// "isNeedLineFeed": true, "LineFeedChar": "|"}, ...].
class LocalizedTextFitter : public engine::ui::ComponentOf<LocalizedTextFitter> {
 public:
  static constexpr const char* kTypeName = "LocalizedTextFitter";
  const char* TypeName() const override { return kTypeName; }

  LocalizedTextFitter() = default;
  // A copy is a new widget: it chooses its own entry.
  LocalizedTextFitter(const LocalizedTextFitter& other) : m_FontSizes(other.m_FontSizes) {}
  LocalizedTextFitter& operator=(const LocalizedTextFitter&) = delete;

  std::vector<LocalizedFontSize> m_FontSizes;

  void OnEnable() override;
  // The entry in use; null before the widget was first active or without entries.
  const LocalizedFontSize* GetChosen() const { return m_HasEntry ? &m_Entry : nullptr; }

 private:
  void Choose();

  bool m_Chosen = false;
  bool m_HasEntry = false;
  LocalizedFontSize m_Entry;
};

}  // namespace sniper::core
