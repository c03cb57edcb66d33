#pragma once

#include <filesystem>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace sniper::engine::ui {

class WidgetTree;

// How a sprite stretches over a rectangle of any shape: the border (left, bottom, right, top, in
// the sprite's pixels) keeps its size, drawn at `unitsPerPixel` layout units a pixel, and only the
// middle stretches. So a panel's round corners stay round on a wide window and on a tall card.
struct SpriteSlice {
  glm::vec2 size{0.0f};
  glm::vec4 border{0.0f};
  float unitsPerPixel = 1.0f;
};

// Reads the slices of the sprites that have them ({"ui/panel": {"size": [w, h], "border": [l, b,
// r, t], "unitsPerPixel": u}}) into the tree. A missing or malformed file logs one error and
// leaves every sprite whole; a bad entry is skipped with an error naming it.
void LoadSpriteSlices(const std::filesystem::path& file, WidgetTree& tree);

}  // namespace sniper::engine::ui
