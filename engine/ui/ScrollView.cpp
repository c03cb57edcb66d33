/*
 * Scrolls a content widget behind a viewport by changing the content's anchored position.
 * Positions are measured on world rectangles and written back in the units of the content's
 * parent, so each move is divided by that parent's accumulated scale. Drag events feed
 * MoveContent, which limits the result and raises the change event; the normalized setters move
 * the content directly. The scroll position is not stored but computed from the rectangles when
 * asked for.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

Widget* ScrollView::ContentWidget() const { return m_Content ? GetTree().Get(m_Content) : nullptr; }

// Falls back to the scroll view's own widget when no viewport is set or its handle finds nothing,
// so callers need no null check.
Widget* ScrollView::ViewportWidget() const {
  Widget* viewport = m_Viewport ? GetTree().Get(m_Viewport) : nullptr;
  return viewport != nullptr ? viewport : &GetWidget();
}

// 0 means the left or lower edges of content and viewport meet, 1 the right or upper ones. Content
// from x = -50, 300 wide, behind a viewport at 0, 100 wide, has a span of 200 and gives 50 / 200 =
// 0.25. Content that fits gives 0.
float ScrollView::AxisNormalized(int axis) const {
  Widget* content = ContentWidget();
  if (content == nullptr) {
    return 0.0f;
  }
  const UiRect c = content->Rect().GetWorldRect();
  const UiRect v = ViewportWidget()->Rect().GetWorldRect();
  const float span = axis == 0 ? c.width - v.width : c.height - v.height;
  if (span <= 0.0f) {
    return 0.0f;
  }
  return axis == 0 ? (v.x - c.x) / span : (v.y - c.y) / span;
}

glm::vec2 ScrollView::GetNormalizedPosition() const { return {AxisNormalized(0), AxisNormalized(1)}; }

void ScrollView::SetAxisNormalized(int axis, float value) {
  Widget* content = ContentWidget();
  if (content == nullptr) {
    return;
  }
  const UiRect c = content->Rect().GetWorldRect();
  const UiRect v = ViewportWidget()->Rect().GetWorldRect();
  const float span = axis == 0 ? c.width - v.width : c.height - v.height;
  if (span <= 0.0f) {
    return;
  }
  // Inverts AxisNormalized. In the same example a value of 0.5 wants the content at -100, a world
  // move of -50, which is -25 local units under a parent scale of 2.
  const float wantMin = (axis == 0 ? v.x : v.y) - value * span;
  const float worldDelta = wantMin - (axis == 0 ? c.x : c.y);
  const Widget* parent = content->Parent();
  const glm::vec2 scale = parent != nullptr ? parent->Rect().GetLossyScale() : glm::vec2(1.0f);
  const float s = axis == 0 ? scale.x : scale.y;
  glm::vec2 p = content->Rect().GetAnchoredPosition();
  p[axis] += worldDelta / (s == 0.0f ? 1.0f : s);
  content->Rect().SetAnchoredPosition(p);
}

// The value is not clamped here. Listeners receive the position measured afterwards, and only if
// it changed.
void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  const glm::vec2 before = GetNormalizedPosition();
  SetAxisNormalized(0, position.x);
  SetAxisNormalized(1, position.y);
  const glm::vec2 after = GetNormalizedPosition();
  if (after != before) {
    m_OnValueChanged.Invoke(after);
  }
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, GetVerticalNormalizedPosition()}); }
void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({GetHorizontalNormalizedPosition(), y}); }

void ScrollView::MoveContent(glm::vec2 deltaLocal) {
  Widget* content = ContentWidget();
  if (content == nullptr) {
    return;
  }
  if (!m_Horizontal) {
    deltaLocal.x = 0.0f;
  }
  if (!m_Vertical) {
    deltaLocal.y = 0.0f;
  }
  const glm::vec2 start = content->Rect().GetAnchoredPosition();
  content->Rect().SetAnchoredPosition(start + deltaLocal);
  // Keep the viewport inside the content on each axis that scrolls.
  for (int axis = 0; axis < 2; ++axis) {
    // An axis that did not move is not corrected either.
    if (deltaLocal[axis] == 0.0f) {
      continue;
    }
    const UiRect c = content->Rect().GetWorldRect();
    const UiRect v = ViewportWidget()->Rect().GetWorldRect();
    const float span = axis == 0 ? c.width - v.width : c.height - v.height;
    // Content that fits the viewport does not scroll, so this axis goes back to where it started.
    if (span <= 0.0f) {
      glm::vec2 p = content->Rect().GetAnchoredPosition();
      p[axis] = start[axis];
      content->Rect().SetAnchoredPosition(p);
      continue;
    }
    const float n = AxisNormalized(axis);
    if (n < 0.0f || n > 1.0f) {
      SetAxisNormalized(axis, std::clamp(n, 0.0f, 1.0f));
    }
  }
  if (content->Rect().GetAnchoredPosition() != start) {
    m_OnValueChanged.Invoke(GetNormalizedPosition());
  }
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled()) {
    return;
  }
  m_Dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
  if (!m_Dragging || data.button != PointerButton::Left || !IsActiveAndEnabled()) {
    return;
  }
  Widget* content = ContentWidget();
  if (content == nullptr) {
    return;
  }
  const Widget* parent = content->Parent();
  const glm::vec2 scale = parent != nullptr ? parent->Rect().GetLossyScale() : glm::vec2(1.0f);
  auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
  // The pointer delta is in screen pixels: 30 pixels under a scale of 1.5 move the content 20
  // units.
  MoveContent({data.delta.x / safe(scale.x), data.delta.y / safe(scale.y)});
}

// Does not ask whether the component is active, so a drag also ends if it was disabled midway.
void ScrollView::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) {
    return;
  }
  m_Dragging = false;
}

void ScrollView::RemapReferences(const HandleMap& map) {
  Remap(m_Content, map);
  Remap(m_Viewport, map);
}

}  // namespace sniper::engine::ui
