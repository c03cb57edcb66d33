/*
 * Turns a screen file's fields into typed values that screens read by name. Registration captures
 * the rules of a fields type in a loader callback, which checks each value against its rule and
 * stores it in a map for texts, lists, numbers or colours. A screen then finds its component with
 * Of and reads values with fallbacks, or resolves paths to widgets under its root. The rules are
 * shared by the components of a type, while the values belong to each component.
 */
#include "core/screens/ScreenFields.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/utility/GameLog.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::core {
namespace {

using Kind = ScreenFields::FieldKind;

// On failure, out may already hold the entries before the bad one; the caller discards it.
bool ReadStrings(const nlohmann::json& value, std::vector<std::string>& out) {
  if (!value.is_array()) {
    return false;
  }
  for (const auto& entry : value) {
    if (!entry.is_string()) {
      return false;
    }
    out.push_back(entry.get<std::string>());
  }
  return true;
}

// Needs exactly four numbers, alpha included, and does not clamp them: [1, 0, 0] is refused.
bool ReadColor(const nlohmann::json& value, glm::vec4& out) {
  if (!value.is_array() || value.size() != 4) {
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    const auto& channel = value[static_cast<std::size_t>(i)];
    if (!channel.is_number()) {
      return false;
    }
    out[i] = channel.get<float>();
  }
  return true;
}

}  // namespace

// The fallback is for a missing field only; an empty string written in the file is returned as it
// is. The map's transparent comparison lets a string_view be looked up without building a string.
std::string ScreenFields::Text(std::string_view field, std::string_view fallback) const {
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string(fallback);
}

std::vector<std::string> ScreenFields::List(std::string_view field) const {
  const auto it = m_Lists.find(field);
  return it != m_Lists.end() ? it->second : std::vector<std::string>();
}

glm::vec4 ScreenFields::Color(std::string_view field, glm::vec4 fallback) const {
  const auto it = m_Colors.find(field);
  return it != m_Colors.end() ? it->second : fallback;
}

// Flags live in the same map, so a flag field read here gives 1 or 0.
float ScreenFields::Number(std::string_view field, float fallback) const {
  const auto it = m_Numbers.find(field);
  return it != m_Numbers.end() ? it->second : fallback;
}

bool ScreenFields::Flag(std::string_view field, bool fallback) const {
  const auto it = m_Numbers.find(field);
  // The loader stores true as 1 and false as 0, so a false in the file still overrides a fallback
  // of true.
  return it != m_Numbers.end() ? it->second != 0.0f : fallback;
}

bool ScreenFields::Has(std::string_view field) const {
  return m_Texts.contains(field) || m_Lists.contains(field) || m_Numbers.contains(field) ||
         m_Colors.contains(field);
}

const std::vector<ScreenFields::FieldRule>& ScreenFields::Rules() const {
  // Gives a component built without registration an empty list to refer to, so the returned
  // reference stays valid.
  static const std::vector<FieldRule> kNone;
  return m_Rules != nullptr ? *m_Rules : kNone;
}

std::optional<ScreenFields::FieldKind> ScreenFields::KindOf(std::string_view field) const {
  // A linear search in registration order; if a name is listed twice, the first rule decides.
  for (const FieldRule& rule : Rules()) {
    if (rule.name == field) {
      return rule.kind;
    }
  }
  return std::nullopt;
}

engine::ui::Widget* ScreenFields::Find(const engine::ui::Widget& root, std::string_view field,
                                       const std::string& path, std::string_view owner) const {
  // The root is handled here because "." stands for the starting widget itself; the cast gives it
  // the same non-const type as a found widget.
  engine::ui::Widget* widget = path == "." ? const_cast<engine::ui::Widget*>(&root) : root.Find(path);
  if (widget == nullptr) {
    GameLog::Error("{}: {} names {}, which the screen does not have", owner.empty() ? m_TypeName : owner,
                   field, path);
  }
  return widget;
}

engine::ui::Widget* ScreenFields::Resolve(const engine::ui::Widget& root, std::string_view field,
                                          std::string_view owner) const {
  const std::string path = Path(field);
  // A field left out and one given as an empty string both end here, with no error logged.
  return path.empty() ? nullptr : Find(root, field, path, owner);
}

std::vector<engine::ui::Widget*> ScreenFields::ResolveList(const engine::ui::Widget& root,
                                                           std::string_view field,
                                                           std::string_view owner) const {
  std::vector<engine::ui::Widget*> widgets;
  for (const std::string& path : List(field)) {
    // Missing widgets leave no gap, so positions can shift: if the second of three paths names
    // nothing, the third widget lands at index 1.
    if (engine::ui::Widget* widget = Find(root, field, path, owner)) {
      widgets.push_back(widget);
    }
  }
  return widgets;
}

// A null root takes the same error path as a missing component. Type names are compared by
// content, and the first match on the root is returned.
const ScreenFields* ScreenFields::Of(const engine::ui::Widget* root, std::string_view typeName) {
  if (root != nullptr) {
    for (const ScreenFields* fields : root->GetComponents<ScreenFields>()) {
      if (typeName == fields->TypeName()) {
        return fields;
      }
    }
  }
  GameLog::Error("{}: the screen file has no {} fields; the screen shows nothing", typeName, typeName);
  return nullptr;
}

void ScreenFields::RegisterComponentType(const char* typeName, std::span<const FieldRule> fields) {
  // The rule array is copied once and then shared by the callback and the components it makes, so
  // the caller's span may go away. The copied names are still views of the caller's characters.
  auto rules = std::make_shared<const std::vector<FieldRule>>(fields.begin(), fields.end());
  engine::ui::ScreenLoader::RegisterComponentType(
      typeName, [typeName, rules = std::move(rules)](engine::ui::Widget& widget, const nlohmann::json& node,
                                                     std::string& error) {
        // Filled as a local and attached only after the last field passes, so a rejected node adds
        // no half-filled component to the widget.
        ScreenFields parsed(typeName);
        parsed.m_Rules = rules;
        for (const auto& [key, value] : node.items()) {
          if (key == "type" || key == "enabled") {
            continue;
          }
          // The kind comes from the registered rule, not from the JSON value, so a number given
          // for a text field is an error rather than a conversion.
          const std::optional<Kind> kind = parsed.KindOf(key);
          if (!kind) {
            error = key + ": unknown field";
            return false;
          }
          switch (*kind) {
            // Paths are kept as plain texts, which is why Path can read through Text. Whether a
            // path names a widget is checked later, when it is resolved.
            case Kind::Path:
            case Kind::Text:
              if (!value.is_string()) {
                error = key + ": expected a string";
                return false;
              }
              parsed.m_Texts[key] = value.get<std::string>();
              break;
            // Both list kinds share one map, and an empty array is accepted.
            case Kind::PathList:
            case Kind::TextList: {
              std::vector<std::string> list;
              if (!ReadStrings(value, list)) {
                error = key + ": expected an array of strings";
                return false;
              }
              parsed.m_Lists[key] = std::move(list);
              break;
            }
            case Kind::Number:
              if (!value.is_number()) {
                error = key + ": expected a number";
                return false;
              }
              parsed.m_Numbers[key] = value.get<float>();
              break;
            case Kind::Flag:
              if (!value.is_boolean()) {
                error = key + ": expected a bool";
                return false;
              }
              parsed.m_Numbers[key] = value.get<bool>() ? 1.0f : 0.0f;
              break;
            case Kind::Color: {
              // The starting white is never stored on its own: ReadColor either overwrites the
              // four channels or the node is rejected.
              glm::vec4 color{1.0f};
              if (!ReadColor(value, color)) {
                error = key + ": expected a colour [r, g, b, a]";
                return false;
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

}  // namespace sniper::core
