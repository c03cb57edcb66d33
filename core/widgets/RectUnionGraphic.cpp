/*
 * Builds the mesh of the shapes and decides which clicks they let through. OnPopulateMesh adds
 * each shape on its own, rectangles first, without merging overlaps; IsRaycastLocationValid tests
 * the same lists against the screen size.
 */
#include "core/widgets/RectUnionGraphic.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::core {

void RectUnionGraphic::OnPopulateMesh(engine::ui::UiMesh& mesh) {
  mesh.Clear();
  const engine::ui::UiRect r = GetPixelAdjustedRect();
  const glm::vec4 color = GetColor();
  // Index of the current shape's first vertex: it grows by 4 per rectangle and by 37 per circle,
  // the centre plus 36 rim vertices.
  int b = 0;
  for (const engine::ui::UiRect& rect : Rects) {
    const float left = r.x + r.width * rect.x;
    const float right = r.x + r.width * (rect.x + rect.width);
    const float bottom = r.y + r.height * rect.y;
    const float top = r.y + r.height * (rect.y + rect.height);
    mesh.AddVertex({left, bottom}, color, {0.0f, 0.0f});
    mesh.AddVertex({left, top}, color, {0.0f, 1.0f});
    mesh.AddVertex({right, top}, color, {1.0f, 1.0f});
    mesh.AddVertex({right, bottom}, color, {1.0f, 0.0f});
    mesh.AddTriangle(b, b + 1, b + 2);
    mesh.AddTriangle(b + 2, b + 3, b);
    b += 4;
  }
  for (const Circle& circle : Circles) {
    const glm::vec2 center(r.x + r.width * circle.center.x, r.y + r.height * circle.center.y);
    // Scaled by the height alone, so the circle stays round on a rectangle that is not square.
    const float radius = circle.radius * r.height;
    const int c = b;
    mesh.AddVertex(center, color, {0.0f, 0.0f});
    for (int k = 0; k < kRimVertices; ++k) {
      // Steps of 10 degrees close the circle only with 36 rim vertices; a change of kRimVertices
      // needs a new step.
      const float angle = static_cast<float>(k) * 10.0f * 3.14159265358979f / 180.0f;
      mesh.AddVertex(center + radius * glm::vec2(std::cos(angle), std::sin(angle)), color, {0.0f, 0.0f});
    }
    for (int k = 0; k < kRimVertices - 1; ++k) {
      mesh.AddTriangle(c, c + k + 2, c + k + 1);
    }
    // The loop stops one short, so this triangle joins the last rim vertex to the first.
    mesh.AddTriangle(c, c + 1, c + kRimVertices);
    b += kRimVertices + 1;
  }
}

bool RectUnionGraphic::IsRaycastLocationValid(glm::vec2 p) const {
  const auto width = static_cast<float>(GetTree().ScreenWidth());
  const auto height = static_cast<float>(GetTree().ScreenHeight());
  // Without a screen size the division has no meaning, and the rectangles are skipped.
  if (width > 0.0f && height > 0.0f) {
    const glm::vec2 q(p.x / width, p.y / height);
    for (const engine::ui::UiRect& rect : Rects) {
      if (q.x >= rect.x && q.x < rect.x + rect.width && q.y >= rect.y && q.y < rect.y + rect.height) {
        return false;
      }
    }
  }
  for (const Circle& circle : Circles) {
    const glm::vec2 center(circle.center.x * width, circle.center.y * height);
    // The rim itself still catches the click: a radius of 0.1 on a screen 1080 high lets through
    // distances below 108.
    if (glm::distance(p, center) < circle.radius * height) {
      return false;
    }
  }
  return true;
}

}  // namespace sniper::core
