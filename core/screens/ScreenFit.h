#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace sniper::engine::ui {
class Widget;
}

namespace sniper::core {

// The design frame a screen is laid out on, in layout units.
enum class ScreenFrame : std::uint8_t {
  Landscape = 0,  // 1920 x 1080: every screen unless its file names another
  Portrait = 1,   // 1080 x 1920: tall panels
  Dialog = 2,     // 1080 x 1560: one centred window and its buttons, shown larger on a wide window
};
const char* ToString(ScreenFrame frame);
std::optional<ScreenFrame> ScreenFrameFromName(std::string_view name);

// How every screen fits its window; the rules live here and in docs/screens.md.
//
// A screen is laid out on its design frame and, at run time, scaled so the whole frame shows on
// any window; the canvas then grows along the other axis (the landscape frame: 0.667 on
// 1280 x 720, 0.533 on 1024 x 768, 1 on a 2340 x 1080 phone; the portrait one 0.375 on 1280 x 720,
// the dialog one 0.462).
// So:
// - content centred on the root (anchors 0.5) stays inside half the frame each way and always shows;
// - bars and buttons that belong to an edge or a corner anchor to it and follow it outward;
// - backgrounds and touch areas stretch over the root (anchors 0 to 1, size 0).
// A screen file that brings its own CanvasScaler on the root keeps it.
class ScreenFit {
 public:
  static constexpr glm::vec2 kLandscapeFrame{1920.0f, 1080.0f};
  static constexpr glm::vec2 kPortraitFrame{1080.0f, 1920.0f};
  static constexpr glm::vec2 kDialogFrame{1080.0f, 1560.0f};

  ScreenFit() = delete;

  static glm::vec2 SizeOf(ScreenFrame frame);
  // Gives the screen's root canvas the scaler of its frame (the file's "ScreenForm" settings name
  // it; landscape without them) unless its file set a scaler of its own.
  static void Apply(engine::ui::Widget& root);
};

}  // namespace sniper::core
