#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Component.h"
#include "engine/ui/UiEvent.h"

namespace sniper::engine::ui {

// A viewport over a larger content rectangle that a drag moves. The normalized position is 0 at
// the left / bottom end and 1 at the right / top end of the content. The content is clamped to
// the viewport (no elastic overscroll, no inertia).
class ScrollView : public ComponentOf<ScrollView>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  const char* TypeName() const override { return "ScrollView"; }

  void SetContent(WidgetHandle content) { m_Content = content; }
  WidgetHandle GetContent() const { return m_Content; }
  // The visible window; this widget when not set.
  void SetViewport(WidgetHandle viewport) { m_Viewport = viewport; }
  WidgetHandle GetViewport() const { return m_Viewport; }
  bool GetHorizontal() const { return m_Horizontal; }
  void SetHorizontal(bool on) { m_Horizontal = on; }
  bool GetVertical() const { return m_Vertical; }
  void SetVertical(bool on) { m_Vertical = on; }

  glm::vec2 GetNormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  // Fires with the normalized position whenever the content moved.
  UiEvent<glm::vec2>& OnValueChanged() { return m_OnValueChanged; }
  bool IsDragging() const { return m_Dragging; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void RemapReferences(const HandleMap& map) override;

 private:
  Widget* ContentWidget() const;
  Widget* ViewportWidget() const;
  // Moves the content by a delta in the content's parent units, clamped; notifies on a change.
  void MoveContent(glm::vec2 deltaLocal);
  float AxisNormalized(int axis) const;
  void SetAxisNormalized(int axis, float value);

  WidgetHandle m_Content;
  WidgetHandle m_Viewport;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  bool m_Dragging = false;
  UiEvent<glm::vec2> m_OnValueChanged;
};

}  // namespace sniper::engine::ui
