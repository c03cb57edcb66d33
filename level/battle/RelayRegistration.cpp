/*
 * Registers a relay type with a builder that checks the whole file entry first and adds the
 * component only when each key is accepted.
 */
#include "level/battle/RelayRegistration.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/Component.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::level::relay_detail {

void RegisterRelayType(const char* typeName, std::function<engine::ui::Component&(engine::ui::Widget&)> add) {
  engine::ui::ScreenLoader::RegisterComponentType(
      typeName, [add = std::move(add)](engine::ui::Widget& widget, const nlohmann::json& fields, std::string& error) {
        // An entry without the key gives an enabled relay.
        bool enabled = true;
        for (const auto& [key, value] : fields.items()) {
          if (key == "type") {
            continue;
          }
          if (key == "enabled" && value.is_boolean()) {
            enabled = value.get<bool>();
            continue;
          }
          // An entry with "enabled": 1 ends here with "enabled: expected a bool", before add has
          // touched the widget.
          error = key + (key == "enabled" ? ": expected a bool" : ": unknown field");
          return false;
        }
        add(widget).SetEnabled(enabled);
        return true;
      });
}

}  // namespace sniper::level::relay_detail
