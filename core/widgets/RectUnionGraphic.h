#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace sniper::core {

// A graphic drawn as a set of rectangles and circles that lets clicks through inside those
// shapes and catches them everywhere else on it (the tutorial's spotlight). Shapes are fractions:
// drawn in fractions of the graphic's own rectangle, tested in fractions of the screen, so the two
// agree only when the graphic covers the whole screen. Changing the shapes does not redraw; the
// owner disables the graphic, changes them and enables it again.
class RectUnionGraphic : public engine::ui::ComponentOf<RectUnionGraphic, engine::ui::MaskableGraphic> {
 public:
  static constexpr const char* kTypeName = "RectUnionGraphic";
  static constexpr int kRimVertices = 36;

  struct Circle {
    glm::vec2 center{0.0f};  // fractions of the width and height
    float radius = 0.0f;     // fraction of the height
  };

  const char* TypeName() const override { return kTypeName; }

  std::vector<engine::ui::UiRect> Rects;
  std::vector<Circle> Circles;

  void AddRect(engine::ui::UiRect rect) { Rects.push_back(rect); }
  void AddCircle(glm::vec2 center, float radius) { Circles.push_back({center, radius}); }
  void Clear() {
    Rects.clear();
    Circles.clear();
  }

  // False inside a hole: the click reaches what lies below.
  bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

 protected:
  void OnPopulateMesh(engine::ui::UiMesh& mesh) override;
};

}  // namespace sniper::core
