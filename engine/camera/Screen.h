#pragma once

namespace sniper::engine {

// The size of the output in pixels, set by the app (window or offscreen target). Screen
// coordinates have their origin at the bottom-left corner, x to the right and y up.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // Sizes below 1 are refused with one error.
  static void SetSize(int widthPixels, int heightPixels);
  static int Width();
  static int Height();
};

}  // namespace sniper::engine
