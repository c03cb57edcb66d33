/*
 * Turns pointer events into notifications for the widgets under them, following one pointer at a
 * time from press to release. Process collects polled and fed events and passes them through
 * Handle to OnDown, OnMove and OnUp, which share the press state in m_Data, then publishes the
 * frame's motion on two axes. Targets are kept as handles and looked up again before each send,
 * because a handler may destroy widgets.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/log/Trace.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::input {

using ui::PointerEventData;
using ui::Widget;
using ui::WidgetHandle;

namespace {

// Disabled components do not count, so a widget whose only handler is switched off lets the search
// go on to its parent.
template <typename Handler>
bool Handles(const Widget& w) {
  for (const auto& c : w.AllComponents()) {
    if (dynamic_cast<Handler*>(c.get()) != nullptr && c->IsActiveAndEnabled()) {
      return true;
    }
  }
  return false;
}

// The first widget from `start` upwards that handles the notification.
template <typename Handler>
Widget* FindHandler(Widget* start) {
  for (Widget* w = start; w != nullptr; w = w->Parent()) {
    if (w->IsActiveInHierarchy() && Handles<Handler>(*w)) {
      return w;
    }
  }
  return nullptr;
}

// Every handling component of that one widget, each seeing the same data.
template <typename Handler, typename Call>
void Send(ui::WidgetTree& tree, WidgetHandle target, PointerEventData& data, Call call) {
  Widget* w = tree.Get(target);
  if (w == nullptr) {
    return;
  }
  // A copy of the list, so a handler that adds components to the widget does not upset the loop.
  std::vector<ui::Component*> components;
  for (const auto& c : w->AllComponents()) {
    components.push_back(c.get());
  }
  for (ui::Component* c : components) {
    // A handler may destroy the widget; the components live until the end of the frame.
    if (tree.Get(target) == nullptr) {
      return;
    }
    if (auto* handler = dynamic_cast<Handler*>(c); handler != nullptr && c->IsActiveAndEnabled()) {
      call(*handler, data);
    }
  }
}

WidgetHandle HandleOf(const Widget* w) { return w != nullptr ? w->Handle() : WidgetHandle{}; }

}  // namespace

EventSystem::EventSystem(ui::WidgetTree& tree, InputAxes& axes, EventSystemConfig config)
    : m_Tree(tree), m_Axes(axes), m_Config(std::move(config)) {
  m_Axes.Define(m_Config.horizontalAxis);
  m_Axes.Define(m_Config.verticalAxis);
}

void EventSystem::SetEnabled(bool enabled) {
  // A press in progress is ended as a cancel at its last position: the up, end-drag and exit
  // notifications go out, but no click. This must come before the flag changes hands, or the
  // widgets would stay pressed.
  if (!enabled && m_Down) {
    OnUp(PointerEvent{m_Data.frame, PointerPhase::Cancel, m_Data.pointerId, m_Data.position, m_Data.button}, true);
  }
  m_Enabled = enabled;
}

void EventSystem::Feed(const PointerEvent& event) { m_Fed.push_back(event); }

void EventSystem::Process(std::int64_t frame) {
  std::vector<PointerEvent> events;
  if (m_Source != nullptr) {
    m_Source->Poll(frame, events);
  }
  // Polled events come before fed ones. Both are collected even while disabled and then dropped,
  // so nothing old is replayed on enabling.
  events.insert(events.end(), m_Fed.begin(), m_Fed.end());
  m_Fed.clear();
  m_FrameMotion = glm::vec2(0.0f);
  if (m_Enabled) {
    const bool traced = trace::IsOn("pointer");
    for (auto event : events) {
      event.frame = frame;
      if (traced) {
        trace::Write("pointer", fmt::format("frame {} {} {:.1f} {:.1f}", frame, ToString(event.phase),
                                            event.position.x, event.position.y));
      }
      Handle(event);
    }
  }
  // Set every frame, so the axes fall back to zero when nothing moved or the system is disabled.
  // Two moves of 3 and 4 pixels in one frame give 7 times the scale.
  m_Axes.Set(m_Config.horizontalAxis, m_FrameMotion.x * m_Config.axisPixelScale);
  m_Axes.Set(m_Config.verticalAxis, m_FrameMotion.y * m_Config.axisPixelScale);
}

bool EventSystem::IsPointerOverWidget(glm::vec2 screenPoint) const { return m_Tree.Raycast(screenPoint).has_value(); }

Widget* EventSystem::HitWidget(glm::vec2 position) const {
  auto hit = m_Tree.Raycast(position);
  return hit ? hit->widget : nullptr;
}

void EventSystem::Handle(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Down:
      // While one pointer is down, another's press is ignored, and the id checks below ignore its
      // moves and release too.
      if (!m_Down) {
        OnDown(event);
      }
      break;
    case PointerPhase::Move:
      if (m_Down && event.pointerId == m_Data.pointerId) {
        OnMove(event);
      }
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      if (m_Down && event.pointerId == m_Data.pointerId) {
        OnUp(event, event.phase == PointerPhase::Cancel);
      }
      break;
  }
}

// Sends exits from the old widget upwards, then enters from the new one upwards, each stopping at
// the first common ancestor. Moving between two buttons of one panel notifies the buttons and not
// the panel.
void EventSystem::UpdateEnterExit(Widget* target) {
  Widget* old = m_Tree.Get(m_Data.pointerEnter);
  if (old == target) {
    return;
  }
  std::vector<WidgetHandle> oldChain;
  for (Widget* w = old; w != nullptr; w = w->Parent()) {
    oldChain.push_back(w->Handle());
  }
  std::vector<WidgetHandle> newChain;
  for (Widget* w = target; w != nullptr; w = w->Parent()) {
    newChain.push_back(w->Handle());
  }
  auto inChain = [](const std::vector<WidgetHandle>& chain, WidgetHandle h) {
    return std::find(chain.begin(), chain.end(), h) != chain.end();
  };
  // Updated before the sends, so both the exit and the enter handlers see the new target in
  // pointerEnter.
  m_Data.pointerEnter = HandleOf(target);
  for (WidgetHandle h : oldChain) {
    if (inChain(newChain, h)) {
      break;
    }
    Send<ui::IPointerExitHandler>(m_Tree, h, m_Data, [](auto& handler, auto& d) { handler.OnPointerExit(d); });
  }
  for (WidgetHandle h : newChain) {
    if (inChain(oldChain, h)) {
      break;
    }
    Send<ui::IPointerEnterHandler>(m_Tree, h, m_Data, [](auto& handler, auto& d) { handler.OnPointerEnter(d); });
  }
}

void EventSystem::OnDown(const PointerEvent& event) {
  // Starting afresh loses no pending exit: OnUp has already left every widget of the previous
  // press.
  m_Data = PointerEventData{};
  m_Data.pointerId = event.pointerId;
  m_Data.button = event.button;
  m_Data.position = event.position;
  m_Data.pressPosition = event.position;
  m_Data.delta = glm::vec2(0.0f);
  m_Data.eligibleForClick = true;
  m_Data.frame = event.frame;
  m_Down = true;

  Widget* hit = HitWidget(event.position);
  m_Data.rawPointerPress = HandleOf(hit);
  UpdateEnterExit(hit);

  Widget* press = FindHandler<ui::IPointerDownHandler>(hit);
  // Reached only when nothing up the tree handles a press. It lets a widget that only handles
  // clicks become the press target, which OnUp needs for a click.
  if (press == nullptr) {
    press = FindHandler<ui::IPointerClickHandler>(hit);
  }
  m_Data.pointerPress = HandleOf(press);
  m_Data.pointerDrag = HandleOf(FindHandler<ui::IDragHandler>(hit));
  if (press != nullptr) {
    Send<ui::IPointerDownHandler>(m_Tree, m_Data.pointerPress, m_Data,
                                  [](auto& handler, auto& d) { handler.OnPointerDown(d); });
  }
}

void EventSystem::OnMove(const PointerEvent& event) {
  m_Data.delta = event.position - m_Data.position;
  m_Data.position = event.position;
  m_Data.frame = event.frame;
  m_FrameMotion += m_Data.delta;
  UpdateEnterExit(HitWidget(event.position));

  if (!m_Data.pointerDrag || m_Tree.Get(m_Data.pointerDrag) == nullptr) {
    return;
  }
  // Measured from the press point and not from the last move: with a threshold of 10, moves to 6
  // and then 12 pixels away begin the drag on the second. OnBeginDrag still sees dragging as
  // false.
  if (!m_Data.dragging && glm::length(m_Data.position - m_Data.pressPosition) >= m_Config.dragThresholdPixels) {
    Send<ui::IBeginDragHandler>(m_Tree, m_Data.pointerDrag, m_Data,
                                [](auto& handler, auto& d) { handler.OnBeginDrag(d); });
    m_Data.dragging = true;
  }
  if (m_Data.dragging) {
    // When the drag belongs to another widget, such as a list around a button, the pressed widget
    // gets its up now and loses its click. Clearing pointerPress keeps OnUp from sending a second
    // up. A widget that is both press and drag target stays clickable.
    if (m_Data.pointerPress && m_Data.pointerPress != m_Data.pointerDrag) {
      Send<ui::IPointerUpHandler>(m_Tree, m_Data.pointerPress, m_Data,
                                  [](auto& handler, auto& d) { handler.OnPointerUp(d); });
      m_Data.eligibleForClick = false;
      m_Data.pointerPress = {};
    }
    Send<ui::IDragHandler>(m_Tree, m_Data.pointerDrag, m_Data, [](auto& handler, auto& d) { handler.OnDrag(d); });
  }
}

void EventSystem::OnUp(const PointerEvent& event, bool cancelled) {
  m_Data.delta = event.position - m_Data.position;
  m_Data.position = event.position;
  m_Data.frame = event.frame;
  m_FrameMotion += m_Data.delta;
  Widget* hit = HitWidget(event.position);

  if (m_Data.pointerPress) {
    Send<ui::IPointerUpHandler>(m_Tree, m_Data.pointerPress, m_Data,
                                [](auto& handler, auto& d) { handler.OnPointerUp(d); });
  }
  Widget* clickHandler = FindHandler<ui::IPointerClickHandler>(hit);
  // The release must lead up to the same widget as the press, so sliding off a button cancels its
  // click, while releasing over its child still counts. A press taken by an inner widget without a
  // click handler does not click the parent.
  if (!cancelled && m_Data.eligibleForClick && m_Data.pointerPress && clickHandler != nullptr &&
      clickHandler->Handle() == m_Data.pointerPress) {
    m_Data.clickCount = 1;
    Send<ui::IPointerClickHandler>(m_Tree, m_Data.pointerPress, m_Data,
                                   [](auto& handler, auto& d) { handler.OnPointerClick(d); });
  }
  // Sent after the up and any click, and before dragging is cleared, so those handlers can tell
  // that a drag was under way.
  if (m_Data.dragging && m_Data.pointerDrag) {
    Send<ui::IEndDragHandler>(m_Tree, m_Data.pointerDrag, m_Data, [](auto& handler, auto& d) { handler.OnEndDrag(d); });
  }
  m_Data.dragging = false;
  m_Data.eligibleForClick = false;
  // A finger leaves everything when it lifts.
  UpdateEnterExit(nullptr);
  // Cleared only after the exits, whose handlers can still read the press and drag targets.
  m_Data.pointerPress = {};
  m_Data.pointerDrag = {};
  m_Down = false;
}

}  // namespace sniper::engine::input
