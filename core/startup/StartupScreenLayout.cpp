/*
 * Turns the fields of a "StartupScreen" entry in a screen file into a StartupScreenLayout on the
 * widget being built. RegisterComponentType hands the screen loader a reader that walks the JSON
 * fields and passes each known key to a typed helper, which fills the layout or writes an error
 * that begins with the key. The first error ends the read, and the widget then gets no component.
 */
#include "core/startup/StartupScreenLayout.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::core {

namespace {

// Null counts as an empty path, the same as "". On an error out keeps its old value.
bool ReadPath(const nlohmann::json& value, const std::string& key, std::string& out, std::string& error) {
  if (value.is_null()) {
    out.clear();
    return true;
  }
  if (!value.is_string()) {
    error = key + ": expected a path";
    return false;
  }
  out = value.get<std::string>();
  return true;
}

// A null inside the array keeps its place as an empty entry, so ["a", null] gives two paths; null
// instead of the array is an error.
bool ReadPaths(const nlohmann::json& value, const std::string& key, std::vector<std::string>& out, std::string& error) {
  if (!value.is_array()) {
    error = key + ": expected an array of paths";
    return false;
  }
  out.clear();
  for (const auto& entry : value) {
    std::string path;
    if (!ReadPath(entry, key, path, error)) {
      return false;
    }
    out.push_back(std::move(path));
  }
  return true;
}

// Null is refused here, unlike for a path: to keep the default width, the field has to be left
// out.
bool ReadNumber(const nlohmann::json& value, const std::string& key, float& out, std::string& error) {
  if (!value.is_number()) {
    error = key + ": expected a number";
    return false;
  }
  out = value.get<float>();
  return true;
}

}  // namespace

void StartupScreenLayout::RegisterComponentType() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        // Starts from the member defaults, so a field absent from the file keeps its own, such as
        // 616 for barEndWidth.
        StartupScreenLayout layout;
        for (const auto& [key, value] : fields.items()) {
          bool ok = true;
          if (key == "type" || key == "enabled") {
            continue;
          } else if (key == "splashRoot") {
            ok = ReadPath(value, key, layout.splashRoot, error);
          } else if (key == "splashFader") {
            ok = ReadPath(value, key, layout.splashFader, error);
          } else if (key == "progressBars") {
            ok = ReadPaths(value, key, layout.progressBars, error);
          } else if (key == "barStartWidth") {
            ok = ReadNumber(value, key, layout.barStartWidth, error);
          } else if (key == "barEndWidth") {
            ok = ReadNumber(value, key, layout.barEndWidth, error);
          } else if (key == "rootScaler") {
            ok = ReadPath(value, key, layout.rootScaler, error);
          } else if (key == "backgrounds") {
            ok = ReadPaths(value, key, layout.backgrounds, error);
          } else if (key == "loadingCover") {
            ok = ReadPath(value, key, layout.loadingCover, error);
          } else {
            // Failing on an unknown key makes a misspelt field name show up, where skipping it
            // would leave the default in place unnoticed.
            error = key + ": unknown field";
            ok = false;
          }
          if (!ok) {
            return false;
          }
        }
        widget.AddComponent<StartupScreenLayout>(std::move(layout));
        return true;
      });
}

}  // namespace sniper::core
