#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/UiRect.h"

namespace sniper::engine::ui {

class Widget;

// The layout rectangle every widget has. Positions are in the parent's local units; a root canvas
// covers the screen and carries the canvas scale, so world units are screen pixels. Rotation is
// kept for drawing; rectangles and raycasts are axis-aligned.
class RectTransform {
 public:
  explicit RectTransform(Widget& owner) : m_Owner(&owner) {}

  glm::vec2 GetAnchorMin() const { return m_AnchorMin; }
  glm::vec2 GetAnchorMax() const { return m_AnchorMax; }
  glm::vec2 GetPivot() const { return m_Pivot; }
  glm::vec2 GetAnchoredPosition() const { return m_AnchoredPosition; }
  glm::vec2 GetSizeDelta() const { return m_SizeDelta; }
  void SetAnchorMin(glm::vec2 v) { m_AnchorMin = v; }
  void SetAnchorMax(glm::vec2 v) { m_AnchorMax = v; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) { m_AnchorMin = min; m_AnchorMax = max; }
  void SetPivot(glm::vec2 v) { m_Pivot = v; }
  void SetAnchoredPosition(glm::vec2 v) { m_AnchoredPosition = v; }
  void SetSizeDelta(glm::vec2 v) { m_SizeDelta = v; }
  // Anchors over the whole parent, no offsets.
  void StretchToParent();

  // Edge offsets from the anchor corners (lower-left and upper-right).
  glm::vec2 GetOffsetMin() const;
  glm::vec2 GetOffsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);

  // The rectangle in local units, relative to the pivot.
  UiRect GetRect() const;
  glm::vec2 GetSize() const { return GetRect().Size(); }
  // Keeps the anchors; sets the size delta so the rectangle has this size.
  void SetSize(glm::vec2 size);
  void SetWidth(float width) { SetSize({width, GetSize().y}); }
  void SetHeight(float height) { SetSize({GetSize().x, height}); }

  // The pivot relative to the parent's pivot (z kept separately), in parent units.
  glm::vec3 GetLocalPosition() const;
  void SetLocalPosition(glm::vec3 p);
  glm::vec3 GetLocalScale() const { return m_LocalScale; }
  void SetLocalScale(glm::vec3 s) { m_LocalScale = s; }
  float GetLocalRotationDegrees() const { return m_RotationDegrees; }
  void SetLocalRotationDegrees(float degrees) { m_RotationDegrees = degrees; }

  // World space (screen pixels): the pivot's position, the accumulated scale and the rectangle.
  glm::vec3 GetWorldPosition() const;
  void SetWorldPosition(glm::vec3 p);
  glm::vec2 GetLossyScale() const;
  UiRect GetWorldRect() const;
  bool ContainsScreenPoint(glm::vec2 p) const { return GetWorldRect().Contains(p); }

 private:
  struct Frame {
    glm::vec2 pivotWorld{0.0f};
    glm::vec2 scale{1.0f};
    UiRect localRect;
  };
  // The parent's local rectangle and its world frame; a root canvas's parent is the screen.
  Frame ComputeFrame() const;
  UiRect ParentLocalRect() const;
  glm::vec2 AnchorReference() const;

  Widget* m_Owner;
  glm::vec2 m_AnchorMin{0.5f};
  glm::vec2 m_AnchorMax{0.5f};
  glm::vec2 m_Pivot{0.5f};
  glm::vec2 m_AnchoredPosition{0.0f};
  glm::vec2 m_SizeDelta{100.0f};
  float m_LocalZ = 0.0f;
  glm::vec3 m_LocalScale{1.0f};
  float m_RotationDegrees = 0.0f;

  friend class Widget;
  friend class WidgetTree;
};

}  // namespace sniper::engine::ui
