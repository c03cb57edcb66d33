#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Component.h"

namespace sniper::level {

// The battle screen's editor-set fields as its screen file gives them on the root widget:
// { "type": "BattleHudForm", "m_TouchArea": "TouchArea", "m_CrosshairColor": [1,1,1,1], ... }.
// Widget fields are paths from the screen root, sprite fields are sprite names, and the texts
// are the screen's formats and animator names ("{0}" marks an argument). A field the file leaves
// out reads as empty (a missing widget); an unknown field rejects the file.
class BattleHudFields : public engine::ui::ComponentOf<BattleHudFields> {
 public:
  static constexpr const char* kTypeName = "BattleHudForm";
  const char* TypeName() const override { return kTypeName; }

  enum class FieldKind : std::uint8_t { Path = 0, PathList = 1, Color = 2, Text = 3, TextList = 4 };
  static std::optional<FieldKind> KindOf(std::string_view field);

  // Empty when not given.
  std::string Path(std::string_view field) const;
  std::vector<std::string> PathList(std::string_view field) const;
  std::string Text(std::string_view field, std::string_view fallback) const;
  std::vector<std::string> TextList(std::string_view field) const;
  glm::vec4 Color(std::string_view field, glm::vec4 fallback) const;

  static void RegisterComponentType();

 private:
  std::map<std::string, std::string, std::less<>> m_Texts;
  std::map<std::string, std::vector<std::string>, std::less<>> m_Lists;
  std::map<std::string, glm::vec4, std::less<>> m_Colors;
};

}  // namespace sniper::level
