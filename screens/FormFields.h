#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Component.h"
#include "engine/ui/Widget.h"

namespace sniper::screens {

// The editor-set fields of a reward screen, as its screen file gives them on the root widget:
// { "type": "LevelResultForm", "m_NoThanksButton": "Buttons/NoThanks", "rewardFormat": "+{0}", ... }.
// A string is a widget path from the screen root ("." is the root) or a text, an array of
// strings a list of paths. Each screen type registers the field names it knows; an unknown
// field rejects the file.
class FormFields : public engine::ui::ComponentOf<FormFields> {
 public:
  explicit FormFields(std::string typeName = {}) : m_TypeName(std::move(typeName)) {}
  const char* TypeName() const override { return m_TypeName.c_str(); }

  // Empty when not given.
  std::string Text(std::string_view field, std::string_view fallback = {}) const;
  std::vector<std::string> List(std::string_view field) const;
  // A number or flag field; the fallback when not given.
  float Number(std::string_view field, float fallback) const;
  bool Flag(std::string_view field, bool fallback) const;

  // The widget a path field names: null when the field is not given; null and one error line
  // when the screen has no such widget.
  engine::ui::Widget* Resolve(const engine::ui::Widget& root, std::string_view field) const;
  std::vector<engine::ui::Widget*> ResolveList(const engine::ui::Widget& root, std::string_view field) const;

  // Teaches the screen loader a fields type with the names it accepts. Again: harmless.
  static void RegisterType(const char* typeName, std::span<const std::string_view> fieldNames);
  // The fields of a screen's root, or null with one error line naming the screen.
  static const FormFields* Of(const engine::ui::Widget* root, std::string_view typeName);

 private:
  engine::ui::Widget* Find(const engine::ui::Widget& root, std::string_view field, const std::string& path) const;

  std::string m_TypeName;
  std::map<std::string, std::string, std::less<>> m_Texts;
  std::map<std::string, std::vector<std::string>, std::less<>> m_Lists;
};

}  // namespace sniper::screens
