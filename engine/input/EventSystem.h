#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputAxes.h"
#include "engine/input/InputSource.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/PointerEventData.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::engine::input {

struct EventSystemConfig {
  // Movement from the press point before a drag begins.
  float dragThresholdPixels = 10.0f;
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";
  // Axis value per pixel of motion.
  float axisPixelScale = 1.0f;
};

// Routes pointer events to the topmost raycast target of the widget tree, touch style: one pointer
// at a time (a second touch is ignored until the first is released), enter on press, exit on
// release. For a press, drag and release on one widget that handles everything, the sequence is:
//
//   down frame:            Enter, Press
//   first move past the threshold:  BeginDrag, Drag      (later moves: Drag)
//   up frame:              Release, Click (when released over the pressed widget), EndDrag, Exit
//
// When a drag begins on a widget other than the pressed one (a button inside a scroll view), the
// pressed widget gets Release at once and no Click. A notification goes to the first widget from
// the hit one upwards that handles it, to every component there that does.
class EventSystem {
 public:
  EventSystem(ui::WidgetTree& tree, InputAxes& axes, EventSystemConfig config = {});

  void SetSource(InputSource* source) { m_Source = source; }
  const EventSystemConfig& Config() const { return m_Config; }
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_Enabled; }

  // The window's seam: queues an event for the next Process.
  void Feed(const PointerEvent& event);
  // Input stage: polls the source for this frame, routes its events and the fed ones, then writes
  // the frame's motion into the raw axes.
  void Process(std::int64_t frame);

  bool IsPointerDown() const { return m_Down; }
  // The current touch's data (valid while IsPointerDown).
  const ui::PointerEventData& CurrentPointer() const { return m_Data; }
  // Whether a raycast target lies under the point.
  bool IsPointerOverWidget(glm::vec2 screenPoint) const;

 private:
  void Handle(const PointerEvent& event);
  void OnDown(const PointerEvent& event);
  void OnMove(const PointerEvent& event);
  void OnUp(const PointerEvent& event, bool cancelled);
  ui::Widget* HitWidget(glm::vec2 position) const;
  void UpdateEnterExit(ui::Widget* target);

  ui::WidgetTree& m_Tree;
  InputAxes& m_Axes;
  EventSystemConfig m_Config;
  InputSource* m_Source = nullptr;
  bool m_Enabled = true;
  std::vector<PointerEvent> m_Fed;
  ui::PointerEventData m_Data;
  bool m_Down = false;
  glm::vec2 m_FrameMotion{0.0f};
};

}  // namespace sniper::engine::input
