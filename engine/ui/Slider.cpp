/*
 * Keeps a number inside a range, moves it from code or from the pointer, and stretches a fill
 * widget to match. Pointer input becomes a 0 to 1 fraction, then a value, and ends in Set, the one
 * place that stores the value, updates the fill and fires the event.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

const char* ToString(SliderDirection direction) {
  switch (direction) {
    case SliderDirection::LeftToRight: return "LeftToRight";
    case SliderDirection::RightToLeft: return "RightToLeft";
    case SliderDirection::BottomToTop: return "BottomToTop";
    case SliderDirection::TopToBottom: return "TopToBottom";
  }
  return "Unknown";
}

float Slider::Clamp(float value) const {
  // The ends are sorted first because std::clamp needs low <= high, and a range may run downwards,
  // such as 10 to 0.
  float v = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
  if (m_WholeNumbers) {
    v = std::round(v);
  }
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamp(value);
  // The comparison uses the clamped value, so dragging on past an end fires no further events.
  if (v == m_Value) {
    return;
  }
  m_Value = v;
  UpdateVisuals();
  if (notify) {
    m_OnValueChanged.Invoke(v);
  }
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float minValue, float maxValue) {
  m_MinValue = minValue;
  m_MaxValue = maxValue;
  Set(m_Value, true);
  // Set returns early when the value still fits, yet its fraction may have changed: 5 in 0..10
  // fills half, in 0..20 a quarter.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  m_WholeNumbers = on;
  Set(m_Value, true);
}

float Slider::GetNormalizedValue() const {
  // Equal ends would divide by zero. A reversed range works: 7.5 in 10..0 gives -2.5 / -10 = 0.25.
  if (m_MaxValue == m_MinValue) {
    return 0.0f;
  }
  return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
  const UiRect rect = GetWidget().Rect().GetWorldRect();
  const bool horizontal = m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft;
  const float extent = horizontal ? rect.width : rect.height;
  if (extent <= 0.0f) {
    return;
  }
  // With rect.x = 100 and width 200, a pointer at 150 gives 0.25, or 0.75 for RightToLeft. Points
  // outside the rectangle are clamped in SetNormalizedValue.
  float t = horizontal ? (screenPoint.x - rect.x) / extent : (screenPoint.y - rect.y) / extent;
  if (m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom) {
    t = 1.0f - t;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  // The base records the press; the value then jumps to the pointer, so a click works without a
  // drag.
  Selectable::OnPointerDown(data);
  if (data.button == PointerButton::Left && IsInteractableNow()) {
    SetFromPointer(data.position);
  }
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button == PointerButton::Left && IsInteractableNow()) {
    SetFromPointer(data.position);
  }
}

void Slider::UpdateVisuals() {
  if (Widget* fill = m_FillRect ? GetTree().Get(m_FillRect) : nullptr) {
    const float t = GetNormalizedValue();
    RectTransform& r = fill->Rect();
    switch (m_Direction) {
      case SliderDirection::LeftToRight: r.SetAnchors({0.0f, 0.0f}, {t, 1.0f}); break;
      case SliderDirection::RightToLeft: r.SetAnchors({1.0f - t, 0.0f}, {1.0f, 1.0f}); break;
      case SliderDirection::BottomToTop: r.SetAnchors({0.0f, 0.0f}, {1.0f, t}); break;
      case SliderDirection::TopToBottom: r.SetAnchors({0.0f, 1.0f - t}, {1.0f, 1.0f}); break;
    }
  }
}

void Slider::RemapReferences(const HandleMap& map) {
  Selectable::RemapReferences(map);
  Remap(m_FillRect, map);
}

}  // namespace sniper::engine::ui
