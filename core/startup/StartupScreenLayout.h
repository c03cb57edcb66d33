#pragma once

#include <string>
#include <vector>

#include "engine/ui/Component.h"

namespace sniper::core {

// The start-up canvas's serialized values for StartupScreenComponent, on the canvas root of
// assets/screens/StartupScreen.json. Widgets are named by paths from that root ("." is the root
// itself, "" an empty entry). Screen files name it "StartupScreen".
class StartupScreenLayout : public engine::ui::ComponentOf<StartupScreenLayout> {
 public:
  static constexpr const char* kTypeName = "StartupScreen";
  static constexpr float kDefaultBarEndWidth = 616.0f;
  const char* TypeName() const override { return kTypeName; }

  std::string splashRoot;
  std::string splashFader;  // the widget with the splash's canvas group
  std::vector<std::string> progressBars;
  float barStartWidth = 0.0f;
  float barEndWidth = kDefaultBarEndWidth;
  std::string rootScaler;  // the widget with the canvas scaler
  std::vector<std::string> backgrounds;
  std::string loadingCover;

  // Teaches the screen loader the "StartupScreen" type.
  static void RegisterComponentType();
};

}  // namespace sniper::core
