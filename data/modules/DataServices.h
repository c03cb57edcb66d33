#pragma once

namespace sniper::engine {
class WallClock;
}
namespace sniper::framework {
class EventBus;
class DataNodeManager;
class SettingManager;
}  // namespace sniper::framework

namespace sniper::data {

class DataComponent;

// What a data module may reach besides other modules. The composition root fills it from the
// game manager's components; tests fill only what they need (a null service is never required
// by a module that does not use it).
struct DataServices {
  framework::EventBus* event = nullptr;
  framework::DataNodeManager* dataNode = nullptr;
  framework::SettingManager* setting = nullptr;
  const engine::WallClock* clock = nullptr;
  DataComponent* dataModules = nullptr;
};

}  // namespace sniper::data
