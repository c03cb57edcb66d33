/*
 * Registers a parser that turns the "ScreenForm" entry of a screen file into a component on the
 * widget, where ScreenFormBase reads it during init. Parsing is strict: the first wrong type or
 * unknown key sets the error text and returns false.
 */
#include "core/screens/ScreenFormSettings.h"

#include <nlohmann/json.hpp>

#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::core {

void ScreenFormSettings::RegisterComponentType() {
  engine::ui::ScreenLoader::RegisterComponentType(
      kTypeName, [](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        // Filled as a local and attached only after the whole entry has parsed, so a bad field
        // leaves the widget without a half-filled component. Fields that are absent keep their
        // defaults, such as the Landscape frame.
        ScreenFormSettings settings;
        for (const auto& [key, value] : fields.items()) {
          // These two keys are passed over here, or they would end in the unknown-field error
          // below.
          if (key == "type" || key == "enabled") {
            continue;
          }
          if (key == "useFadeIn") {
            if (!value.is_boolean()) {
              error = "useFadeIn: expected a bool";
              return false;
            }
            settings.m_UseFadeIn = value.get<bool>();
          } else if (key == "safeAreaAnchors") {
            if (!value.is_array()) {
              error = "safeAreaAnchors: expected an array of paths";
              return false;
            }
            for (const auto& entry : value) {
              if (entry.is_null()) {
                // A null becomes an empty path and so keeps its place in the list;
                // ScreenFormBase::FitSafeArea turns it into a null handle.
                settings.m_SafeAreaAnchors.emplace_back();
              } else if (entry.is_string()) {
                settings.m_SafeAreaAnchors.push_back(entry.get<std::string>());
              } else {
                error = "safeAreaAnchors: expected a path or null";
                return false;
              }
            }
          } else if (key == "frame") {
            // A value that is not a string takes the same route as an unknown name: both give no
            // frame and the same error.
            const auto frame =
                value.is_string() ? ScreenFrameFromName(value.get<std::string>()) : std::nullopt;
            if (!frame) {
              error = "frame: expected \"Landscape\", \"Portrait\" or \"Dialog\"";
              return false;
            }
            settings.m_Frame = *frame;
          } else {
            error = key + ": unknown field";
            return false;
          }
        }
        widget.AddComponent<ScreenFormSettings>(std::move(settings));
        return true;
      });
}

}  // namespace sniper::core
