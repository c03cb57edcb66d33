#pragma once

#include "core/ids/TextId.h"
#include "engine/ui/Component.h"

namespace sniper::core {

// Sits on a text of a screen file and writes the localized string of its text id into it each
// time the widget becomes active, so a reopened screen speaks the language of that moment. Text
// id None leaves the authored text alone. Screen files name it "TextLocalizer" with "m_TextId"
// (the id's name or number).
class TextLocalizer : public engine::ui::ComponentOf<TextLocalizer> {
 public:
  static constexpr const char* kTypeName = "TextLocalizer";
  const char* TypeName() const override { return kTypeName; }

  TextId m_TextId = TextId::None;

  void OnEnable() override;
};

}  // namespace sniper::core
