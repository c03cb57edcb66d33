#pragma once

#include <glm/vec2.hpp>

namespace sniper::engine::ui {

// An axis-aligned rectangle; x, y is the minimum (bottom-left) corner. Screen space has its
// origin at the bottom-left of the window, y up, in pixels.
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Minimum edges included, maximum edges excluded.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace sniper::engine::ui
