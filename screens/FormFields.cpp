/*
 * Turns the fields object of a screen file into a component on its widget, and lets screen code
 * read it back as text, numbers, flags, lists or widgets. RegisterType gives the loader a parser
 * that fills m_Texts and m_Lists during loading, so it has to run before a screen of that type is
 * loaded. Of then finds the component by its type name, and the getters convert the stored text at
 * each call.
 */
#include "screens/FormFields.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/utility/GameLog.h"
#include "engine/ui/ScreenLoader.h"

namespace sniper::screens {

std::string FormFields::Text(std::string_view field, std::string_view fallback) const {
  const auto it = m_Texts.find(field);
  return it != m_Texts.end() ? it->second : std::string(fallback);
}

float FormFields::Number(std::string_view field, float fallback) const {
  const auto it = m_Texts.find(field);
  if (it == m_Texts.end()) {
    return fallback;
  }
  char* end = nullptr;
  // Reads the leading number and ignores what follows: "12px" gives 12, while "px" or an empty
  // text leaves end at the start and gives the fallback.
  const float value = std::strtof(it->second.c_str(), &end);
  return end != it->second.c_str() ? value : fallback;
}

bool FormFields::Flag(std::string_view field, bool fallback) const {
  const auto it = m_Texts.find(field);
  // A field that is given but is not exactly "true", such as "1", reads as false, not as the
  // fallback.
  return it != m_Texts.end() ? it->second == "true" : fallback;
}

std::vector<std::string> FormFields::List(std::string_view field) const {
  const auto it = m_Lists.find(field);
  return it != m_Lists.end() ? it->second : std::vector<std::string>();
}

engine::ui::Widget* FormFields::Find(const engine::ui::Widget& root, std::string_view field,
                                     const std::string& path) const {
  engine::ui::Widget* widget = path == "." ? const_cast<engine::ui::Widget*>(&root) : root.Find(path);
  if (widget == nullptr) {
    core::GameLog::Error("{}: {} names {}, which the screen does not have", m_TypeName, field, path);
  }
  return widget;
}

engine::ui::Widget* FormFields::Resolve(const engine::ui::Widget& root, std::string_view field) const {
  const auto it = m_Texts.find(field);
  // An empty path counts as not given, so it makes no error line.
  if (it == m_Texts.end() || it->second.empty()) {
    return nullptr;
  }
  return Find(root, field, it->second);
}

std::vector<engine::ui::Widget*> FormFields::ResolveList(const engine::ui::Widget& root, std::string_view field) const {
  std::vector<engine::ui::Widget*> widgets;
  for (const std::string& path : List(field)) {
    // Missing widgets are dropped, so an index in the result may differ from the index in the
    // file's list.
    if (engine::ui::Widget* widget = Find(root, field, path)) {
      widgets.push_back(widget);
    }
  }
  return widgets;
}

const FormFields* FormFields::Of(const engine::ui::Widget* root, std::string_view typeName) {
  if (root != nullptr) {
    for (const FormFields* fields : root->GetComponents<FormFields>()) {
      if (typeName == fields->TypeName()) {
        return fields;
      }
    }
  }
  core::GameLog::Error("{}: the screen file has no {} fields; the screen shows nothing", typeName, typeName);
  return nullptr;
}

void FormFields::RegisterType(const char* typeName, std::span<const std::string_view> fieldNames) {
  // The parser runs later, so it keeps its own copy of the names instead of the caller's span.
  std::vector<std::string> names(fieldNames.begin(), fieldNames.end());
  engine::ui::ScreenLoader::RegisterComponentType(
      typeName, [typeName = std::string(typeName), names = std::move(names)](
                    engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        FormFields parsed(typeName);
        for (const auto& [key, value] : fields.items()) {
          if (key == "type" || key == "enabled") {
            continue;
          }
          if (std::find(names.begin(), names.end(), key) == names.end()) {
            error = key + ": unknown field";
            return false;
          }
          if (value.is_string()) {
            parsed.m_Texts[key] = value.get<std::string>();
          } else if (value.is_number() || value.is_boolean()) {
            // Kept as JSON text, true as "true" and 0.5 as "0.5", which is the form Flag and
            // Number read.
            parsed.m_Texts[key] = value.dump();
          } else if (value.is_array() && std::all_of(value.begin(), value.end(),
                                                     [](const nlohmann::json& e) { return e.is_string(); })) {
            std::vector<std::string> list;
            for (const auto& entry : value) {
              list.push_back(entry.get<std::string>());
            }
            parsed.m_Lists[key] = std::move(list);
          } else {
            error = key + ": expected a string, a number, a flag or an array of strings";
            return false;
          }
        }
        // Added after the last key has passed, so a rejected object leaves no half-filled
        // component.
        widget.AddComponent<FormFields>(std::move(parsed));
        return true;
      });
}

}  // namespace sniper::screens
