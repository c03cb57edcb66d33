#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/ui/Component.h"

namespace sniper::level {

// The editor-set fields of a small screen as its screen file gives them on the root widget:
// { "type": "PauseMenuForm", "m_ResumeButton": "Panel/ResumeButton", "m_TickInterval": 1, ... }.
// Widget fields are paths from the screen root ("." is the root), colours are [r, g, b, a],
// numbers are plain numbers and texts are the screen's own configuration. A field the file
// leaves out reads as its fallback; an unknown field or a value of the wrong kind rejects the
// file. Each screen registers its own type name with the list of fields it knows.
class ScreenFields : public engine::ui::ComponentOf<ScreenFields> {
 public:
  enum class FieldKind : std::uint8_t { Path = 0, Color = 1, Number = 2, Text = 3 };
  struct FieldRule {
    std::string_view name;
    FieldKind kind;
  };

  explicit ScreenFields(const char* typeName) : m_TypeName(typeName) {}
  const char* TypeName() const override { return m_TypeName; }

  // Empty when not given.
  std::string Path(std::string_view field) const;
  std::string Text(std::string_view field, std::string_view fallback) const;
  glm::vec4 Color(std::string_view field, glm::vec4 fallback) const;
  float Number(std::string_view field, float fallback) const;
  bool Has(std::string_view field) const;
  // The widget a path field names under the root; null when the field is left out, and null
  // with one error naming the owner when the path names nothing.
  engine::ui::Widget* Resolve(engine::ui::Widget& root, std::string_view field, std::string_view owner) const;

  // typeName must outlive every screen (a string literal).
  static void RegisterComponentType(const char* typeName, std::span<const FieldRule> fields);

 private:
  const char* m_TypeName;
  std::map<std::string, std::string, std::less<>> m_Texts;
  std::map<std::string, glm::vec4, std::less<>> m_Colors;
  std::map<std::string, float, std::less<>> m_Numbers;
};

}  // namespace sniper::level
