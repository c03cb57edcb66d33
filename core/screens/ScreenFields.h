#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Component.h"

namespace sniper::engine::ui {
class Widget;
}

namespace sniper::core {

// The editor-set fields of a screen as its screen file gives them on the root widget:
// { "type": "DailySignInForm", "m_CloseButton": "Panel/CloseButton", "m_DayIcons": ["a", "b"], ... }.
// Each screen type registers its field names with their kinds. A path is a widget path from the
// screen root ("." is the root), a path list an array of them, a colour [r, g, b, a]; texts and
// text lists are the screen's own configuration (formats, sprite and state names). A field the
// file leaves out reads as its fallback; an unknown field or a value of the wrong kind rejects
// the file. A root may carry the fields of several types; each is found by its type name.
class ScreenFields : public engine::ui::ComponentOf<ScreenFields> {
 public:
  enum class FieldKind : std::uint8_t {
    Path = 0,
    PathList = 1,
    Text = 2,
    TextList = 3,
    Number = 4,
    Flag = 5,
    Color = 6,
  };
  struct FieldRule {
    std::string_view name;
    FieldKind kind;
  };

  explicit ScreenFields(const char* typeName) : m_TypeName(typeName) {}
  const char* TypeName() const override { return m_TypeName; }

  // Empty when not given.
  std::string Path(std::string_view field) const { return Text(field, {}); }
  std::string Text(std::string_view field, std::string_view fallback = {}) const;
  // A path list or a text list; empty when not given.
  std::vector<std::string> List(std::string_view field) const;
  glm::vec4 Color(std::string_view field, glm::vec4 fallback) const;
  float Number(std::string_view field, float fallback) const;
  bool Flag(std::string_view field, bool fallback) const;
  bool Has(std::string_view field) const;
  // The kind a field is registered with; none for a name the type does not know.
  std::optional<FieldKind> KindOf(std::string_view field) const;
  const std::vector<FieldRule>& Rules() const;

  // The widget a path field names under the root; null when the field is left out, and null with
  // one error naming the owner (the type name when empty) when the path names nothing.
  engine::ui::Widget* Resolve(const engine::ui::Widget& root, std::string_view field,
                              std::string_view owner = {}) const;
  // The widgets of a path list, skipping (with one error each) the paths that name nothing.
  std::vector<engine::ui::Widget*> ResolveList(const engine::ui::Widget& root, std::string_view field,
                                               std::string_view owner = {}) const;

  // Teaches the screen loader a fields type. typeName must outlive every screen (a literal), and
  // so must the names of the rules. Again with the same name: harmless.
  static void RegisterComponentType(const char* typeName, std::span<const FieldRule> fields);
  // The fields of that type on a screen's root, or null with one error naming the type.
  static const ScreenFields* Of(const engine::ui::Widget* root, std::string_view typeName);

 private:
  engine::ui::Widget* Find(const engine::ui::Widget& root, std::string_view field, const std::string& path,
                           std::string_view owner) const;

  const char* m_TypeName;
  std::shared_ptr<const std::vector<FieldRule>> m_Rules;
  std::map<std::string, std::string, std::less<>> m_Texts;
  std::map<std::string, std::vector<std::string>, std::less<>> m_Lists;
  std::map<std::string, float, std::less<>> m_Numbers;
  std::map<std::string, glm::vec4, std::less<>> m_Colors;
};

}  // namespace sniper::core
