// Screen files as the screen manager loads them, with every widget component type the game
// registers before its first screen.
#include <cstddef>
#include <cstdint>

#include "core/screens/CoreComponentTypes.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/WidgetTree.h"
#include "screens/RewardScreens.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool s_Registered = [] {
    sniper::core::RegisterCoreComponentTypes();
    sniper::screens::RegisterRewardComponentTypes();
    return true;
  }();
  (void)s_Registered;
  sniper::engine::ui::WidgetTree tree;
  sniper::engine::ui::ScreenLoader loader;
  loader.LoadString(sniper::fuzz::AsText(data, size), "fuzz.json", tree, nullptr);
  return 0;
}
