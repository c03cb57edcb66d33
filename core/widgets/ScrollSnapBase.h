#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/ui/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace sniper::engine::ui {
class ScrollView;
}

namespace sniper::core {

// What the two snapping components of a scroll view share: a snap point per child on the scroll
// axis (the normalized position), the pull of an idle view towards the current point, and the
// choice of the point nearest to the drag's end, leaned one half step the way the finger went.
// Sits on the ScrollView's widget and hears the same drags. Directions are numbered as both
// components' direction types: None 0, Left 1, Right 2, Down 3, Up 4.
class ScrollSnapBase : public engine::ui::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
 public:
  static constexpr float kDefaultSnapSpeed = 8.0f;

  float m_SnapSpeed = kDefaultSnapSpeed;
  // Runs after a drag has chosen its point; may be empty.
  std::function<void()> DragEndedCallback;

  const std::vector<float>& GetSnapPoints() const { return m_SnapPoints; }
  int GetCurrentIndex() const { return m_CurrentIndex; }
  int GetChildCount() const { return m_ChildCount; }
  float GetTarget() const { return m_Target; }
  bool IsDragging() const { return m_Dragging; }
  // The scroll view's normalized position on its scroll axis (0 without an axis).
  float GetPosition() const;
  void SetPosition(float position);

  void OnUpdate(const engine::FrameContext& frame) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 protected:
  ScrollSnapBase() = default;
  void GoTo(int index);
  // The lowest index among the points nearest to the probe.
  int NearestIndex(float probe) const;
  engine::ui::ScrollView* View() const;
  std::uint8_t RawDirection() const { return m_LastDirection; }

  std::vector<float> m_SnapPoints;
  float m_Target = 0.0f;
  int m_CurrentIndex = 0;
  int m_ChildCount = 0;

 private:
  // 0 horizontal, 1 vertical, -1 none.
  int Axis() const;

  bool m_Dragging = false;
  engine::ui::PointerEventData m_LastPointerEvent;
  glm::vec3 m_DragStart{0.0f};
  std::uint8_t m_LastDirection = 0;
};

}  // namespace sniper::core
