/*
 * Turns a screen's file entry into a component that its form can query by field name. Registration
 * stores a builder that checks each key against the rules and sorts the values into one map per
 * kind, with paths and texts sharing a map. The getters then look in their own map and fall back
 * when the name is absent, so asking with the wrong getter yields the fallback, not an error.
 */
#include "level/battle/ScreenFields.h"

#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/utility/GameLog.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::level {

std::string ScreenFields::Path(std::string_view field) const { return Text(field, ""); }

std::string ScreenFields::Text(std::string_view field, std::string_view fallback) const {
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string(fallback);
}

glm::vec4 ScreenFields::Color(std::string_view field, glm::vec4 fallback) const {
  const auto it = m_Colors.find(field);
  return it != m_Colors.end() ? it->second : fallback;
}

float ScreenFields::Number(std::string_view field, float fallback) const {
  const auto it = m_Numbers.find(field);
  return it != m_Numbers.end() ? it->second : fallback;
}

// A field given as an empty string counts as present here, although Path returns the same empty
// text as for a field left out.
bool ScreenFields::Has(std::string_view field) const {
  return m_Texts.count(field) != 0 || m_Colors.count(field) != 0 || m_Numbers.count(field) != 0;
}

engine::ui::Widget* ScreenFields::Resolve(engine::ui::Widget& root, std::string_view field,
                                          std::string_view owner) const {
  const std::string path = Path(field);
  // Tested before the search so that an optional field left out stays silent; only a path that
  // finds nothing is logged.
  if (path.empty()) {
    return nullptr;
  }
  engine::ui::Widget* widget = path == "." ? &root : root.Find(path);
  if (widget == nullptr) {
    core::GameLog::Error("{}: {} names {}, which the screen does not have", owner, field, path);
  }
  return widget;
}

void ScreenFields::RegisterComponentType(const char* typeName, std::span<const FieldRule> fields) {
  // The builder runs after this call returns, so it needs its own copy of the rules. The names
  // inside are views and are not copied: their characters must outlive the registration.
  std::vector<FieldRule> specs(fields.begin(), fields.end());
  engine::ui::ScreenLoader::RegisterComponentType(
      typeName, [typeName, specs = std::move(specs)](engine::ui::Widget& widget, const nlohmann::json& node,
                                                      std::string& error) {
        // Filled locally and attached only at the end, so a rejected entry leaves no half-read
        // component on the widget.
        ScreenFields parsed(typeName);
        for (const auto& [key, value] : node.items()) {
          if (key == "type" || key == "enabled") {
            continue;
          }
          const FieldRule* rule = nullptr;
          for (const FieldRule& candidate : specs) {
            if (candidate.name == key) {
              // The loop runs on after a match, so with two rules of the same name the last one
              // decides the kind.
              rule = &candidate;
            }
          }
          if (rule == nullptr) {
            error = key + ": unknown field";
            return false;
          }
          switch (rule->kind) {
            case FieldKind::Path:
            case FieldKind::Text:
              if (!value.is_string()) {
                error = key + ": expected a string";
                return false;
              }
              parsed.m_Texts[key] = value.get<std::string>();
              break;
            case FieldKind::Number:
              if (!value.is_number()) {
                error = key + ": expected a number";
                return false;
              }
              // Integers pass the check as well: 1 in the file is stored as 1.0f.
              parsed.m_Numbers[key] = value.get<float>();
              break;
            case FieldKind::Color: {
              // Alpha is required: [1, 1, 1] is rejected, not completed with a default.
              if (!value.is_array() || value.size() != 4) {
                error = key + ": expected a colour [r, g, b, a]";
                return false;
              }
              glm::vec4 color{1.0f};
              for (int i = 0; i < 4; ++i) {
                const auto& channel = value[static_cast<std::size_t>(i)];
                if (!channel.is_number()) {
                  error = key + ": expected a colour [r, g, b, a]";
                  return false;
                }
                color[i] = channel.get<float>();
              }
              parsed.m_Colors[key] = color;
              break;
            }
          }
        }
        widget.AddComponent<ScreenFields>(std::move(parsed));
        return true;
      });
}

}  // namespace sniper::level
