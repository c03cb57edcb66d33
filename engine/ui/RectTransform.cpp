/*
 * Computes where a widget lies from its anchors, pivot, offset and size relative to its parent.
 * GetRect gives the rectangle around the widget's own pivot, and ComputeFrame places that pivot
 * and its scale in the world by recursing through the parents. Nothing is cached, so a change to
 * an ancestor or the screen shows in the next query, at the price of a walk up the tree. A canvas
 * that drives its rectangle ends the walk and takes its frame from the screen.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

namespace {

// The canvas whose rectangle the screen drives (a root canvas, or one with a scaler of its own).
const Canvas* DrivingCanvas(const Widget& w) {
  const Canvas* canvas = w.GetComponent<Canvas>();
  if (canvas == nullptr || !canvas->IsEnabled()) {
    return nullptr;
  }
  return canvas->DrivesItsRect() ? canvas : nullptr;
}

glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

}  // namespace

void RectTransform::StretchToParent() {
  m_AnchorMin = {0.0f, 0.0f};
  m_AnchorMax = {1.0f, 1.0f};
  // With no offset and no extra size, the edges meet the parent's whatever the pivot, which is
  // left as it is.
  m_AnchoredPosition = {0.0f, 0.0f};
  m_SizeDelta = {0.0f, 0.0f};
}

glm::vec2 RectTransform::GetOffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
glm::vec2 RectTransform::GetOffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
  // Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, position 0 and size
  // 100, setting -30 gives offset 20, size 80 and position 10, so the edges are -30 and 50.
  const glm::vec2 offset = v - GetOffsetMin();
  m_SizeDelta -= offset;
  m_AnchoredPosition += offset * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  const glm::vec2 offset = v - GetOffsetMax();
  m_SizeDelta += offset;
  m_AnchoredPosition += offset * m_Pivot;
}

UiRect RectTransform::ParentLocalRect() const {
  if (const Widget* parent = m_Owner->Parent()) {
    return parent->Rect().GetRect();
  }
  return m_Owner->GetTree().ScreenRect();
}

UiRect RectTransform::GetRect() const {
  if (const Canvas* canvas = DrivingCanvas(*m_Owner)) {
    const float s = canvas->ScaleFactor();
    const UiRect screen = m_Owner->GetTree().ScreenRect();
    // Dividing by the scale gives canvas units: a 1920 pixel screen at scale 2 is 960 wide, from
    // -480 to 480.
    const glm::vec2 size = screen.Size() / (s > 0.0f ? s : 1.0f);
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  }
  const UiRect parent = ParentLocalRect();
  // The anchors' share of the parent plus a fixed part: a full stretch over 800 with a delta of
  // -20 gives 780.
  const glm::vec2 size = parent.Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(glm::vec2 size) {
  const UiRect parent = ParentLocalRect();
  // The inverse of the sum in GetRect, so the size holds for the parent's present size; stretched
  // anchors still follow later changes.
  m_SizeDelta = size - parent.Size() * (m_AnchorMax - m_AnchorMin);
}

glm::vec2 RectTransform::AnchorReference() const {
  const UiRect parent = ParentLocalRect();
  // The point between the anchors that the pivot is measured from: anchors 0 and 1 with pivot 0.5
  // pick the parent's centre.
  return parent.Min() + parent.Size() * Lerp(m_AnchorMin, m_AnchorMax, m_Pivot);
}

glm::vec3 RectTransform::GetLocalPosition() const {
  const glm::vec2 p = AnchorReference() + m_AnchoredPosition;
  return {p.x, p.y, m_LocalZ};
}

void RectTransform::SetLocalPosition(glm::vec3 p) {
  m_AnchoredPosition = glm::vec2(p.x, p.y) - AnchorReference();
  m_LocalZ = p.z;
}

RectTransform::Frame RectTransform::ComputeFrame() const {
  Frame frame;
  frame.localRect = GetRect();
  if (const Canvas* canvas = DrivingCanvas(*m_Owner)) {
    const float s = canvas->ScaleFactor();
    frame.scale = glm::vec2(s > 0.0f ? s : 1.0f);
    // GetRect centres a driving canvas on its origin, so its pivot belongs at the centre of the
    // screen.
    frame.pivotWorld = m_Owner->GetTree().ScreenRect().Center();
    return frame;
  }
  const glm::vec2 localPivot = AnchorReference() + m_AnchoredPosition;
  if (const Widget* parent = m_Owner->Parent()) {
    const Frame parentFrame = parent->Rect().ComputeFrame();
    // The parent's scale applies to the offset, but this widget's own scale does not: parent pivot
    // 960, scale 2 and local 100 give 1160.
    frame.pivotWorld = parentFrame.pivotWorld + localPivot * parentFrame.scale;
    frame.scale = parentFrame.scale * glm::vec2(m_LocalScale.x, m_LocalScale.y);
  } else {
    frame.pivotWorld = localPivot;
    frame.scale = glm::vec2(m_LocalScale.x, m_LocalScale.y);
  }
  return frame;
}

glm::vec3 RectTransform::GetWorldPosition() const {
  const Frame frame = ComputeFrame();
  return {frame.pivotWorld.x, frame.pivotWorld.y, m_LocalZ};
}

void RectTransform::SetWorldPosition(glm::vec3 p) {
  if (DrivingCanvas(*m_Owner) != nullptr) {
    return;  // a root canvas sits where the screen is
  }
  glm::vec2 parentPivot{0.0f};
  glm::vec2 parentScale{1.0f};
  if (const Widget* parent = m_Owner->Parent()) {
    const Frame parentFrame = parent->Rect().ComputeFrame();
    parentPivot = parentFrame.pivotWorld;
    parentScale = parentFrame.scale;
  }
  // A parent scaled to zero on an axis would otherwise divide by zero.
  auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
  const glm::vec2 local = (glm::vec2(p.x, p.y) - parentPivot) / glm::vec2(safe(parentScale.x), safe(parentScale.y));
  SetLocalPosition({local.x, local.y, p.z});
}

glm::vec2 RectTransform::GetLossyScale() const { return ComputeFrame().scale; }

UiRect RectTransform::GetWorldRect() const {
  const Frame frame = ComputeFrame();
  glm::vec2 a = frame.pivotWorld + frame.localRect.Min() * frame.scale;
  glm::vec2 b = frame.pivotWorld + frame.localRect.Max() * frame.scale;
  // A negative scale swaps the corners: 0 to 50 at pivot 100 and scale -1 gives 100 and 50, sorted
  // here so the width stays positive.
  const glm::vec2 lo = glm::min(a, b);
  const glm::vec2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace sniper::engine::ui
