#pragma once

#include <cstdint>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace sniper::engine::ui {

enum class SliderDirection : std::uint8_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
const char* ToString(SliderDirection direction);

// A value in [min, max]. The value-changed event fires only when the stored value changes, whether
// from a drag or from code; SetValueWithoutNotify never fires.
class Slider : public ComponentOf<Slider, Selectable>, public IDragHandler {
 public:
  const char* TypeName() const override { return "Slider"; }

  float GetMinValue() const { return m_MinValue; }
  float GetMaxValue() const { return m_MaxValue; }
  // Re-clamps the value (and notifies when that changes it).
  void SetRange(float minValue, float maxValue);
  bool GetWholeNumbers() const { return m_WholeNumbers; }
  void SetWholeNumbers(bool on);
  SliderDirection GetDirection() const { return m_Direction; }
  void SetDirection(SliderDirection d) { m_Direction = d; }
  float GetValue() const { return m_Value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float GetNormalizedValue() const;
  void SetNormalizedValue(float normalized);
  UiEvent<float>& OnValueChanged() { return m_OnValueChanged; }
  // The fill widget's anchors follow the value.
  void SetFillRect(WidgetHandle fill) { m_FillRect = fill; UpdateVisuals(); }

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void RemapReferences(const HandleMap& map) override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void SetFromPointer(glm::vec2 screenPoint);
  void UpdateVisuals();

  float m_MinValue = 0.0f;
  float m_MaxValue = 1.0f;
  float m_Value = 0.0f;
  bool m_WholeNumbers = false;
  SliderDirection m_Direction = SliderDirection::LeftToRight;
  WidgetHandle m_FillRect;
  UiEvent<float> m_OnValueChanged;
};

}  // namespace sniper::engine::ui
