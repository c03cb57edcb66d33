/*
 * Checks how EventSystem turns pointer events, scripted or fed directly, into press, release,
 * click, enter, exit and drag calls on widgets, and into the mouse axes. The fixture builds a
 * 1000x800 widget tree with one canvas and makes a scripted source the input. A typical test
 * places widgets, queues events by frame number and steps Process through those frames. Recording
 * components on the widgets add a line per call to a shared log, so one comparison covers order,
 * target and coordinates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/EventSystem.h"
#include "engine/input/InputAxes.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine::input {
namespace {

using ui::PointerEventData;
using ui::Widget;

// Takes every pointer notification and writes it down with the pointer data.
class Recorder : public ui::ComponentOf<Recorder>,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler,
                 public ui::IPointerEnterHandler,
                 public ui::IPointerExitHandler,
                 public ui::IBeginDragHandler,
                 public ui::IDragHandler,
                 public ui::IEndDragHandler {
 public:
  // The log is borrowed and must outlive the component. With a null log the calls are still taken
  // but not written down. The tag leads the line, to tell apart recorders that share a log.
  explicit Recorder(std::vector<std::string>* log = nullptr, std::string tag = {}) : m_Log(log), m_Tag(std::move(tag)) {}
  const char* TypeName() const override { return "Recorder"; }
  void OnPointerDown(PointerEventData& d) override { Note("Press", d); }
  void OnPointerUp(PointerEventData& d) override { Note("Release", d); }
  void OnPointerClick(PointerEventData& d) override { Note("Click", d); }
  void OnPointerEnter(PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(PointerEventData& d) override { Note("Exit", d); }
  void OnBeginDrag(PointerEventData& d) override { Note("BeginDrag", d); }
  void OnDrag(PointerEventData& d) override { Note("Drag", d); }
  void OnEndDrag(PointerEventData& d) override { Note("EndDrag", d); }

 private:
  // Whole floats print without a fraction, so the expected lines say 500 and not 500.0.
  void Note(const char* what, const PointerEventData& d) {
    if (m_Log != nullptr) {
      m_Log->push_back(fmt::format("{}{} pos=({},{}) delta=({},{}) press=({},{})", m_Tag, what, d.position.x,
                                   d.position.y, d.delta.x, d.delta.y, d.pressPosition.x, d.pressPosition.y));
    }
  }
  std::vector<std::string>* m_Log;
  std::string m_Tag;
};

// Only press, release, click, enter and exit: drags pass on to the widgets above.
class PressRecorder : public ui::ComponentOf<PressRecorder>,
                      public ui::IPointerDownHandler,
                      public ui::IPointerUpHandler,
                      public ui::IPointerClickHandler,
                      public ui::IPointerEnterHandler,
                      public ui::IPointerExitHandler {
 public:
  explicit PressRecorder(std::vector<std::string>* log = nullptr) : m_Recorder(log) {}
  const char* TypeName() const override { return "PressRecorder"; }
  void OnPointerDown(PointerEventData& d) override { m_Recorder.OnPointerDown(d); }
  void OnPointerUp(PointerEventData& d) override { m_Recorder.OnPointerUp(d); }
  void OnPointerClick(PointerEventData& d) override { m_Recorder.OnPointerClick(d); }
  void OnPointerEnter(PointerEventData& d) override { m_Recorder.OnPointerEnter(d); }
  void OnPointerExit(PointerEventData& d) override { m_Recorder.OnPointerExit(d); }

 private:
  // Held as a member and not a base class: inheriting from Recorder would bring in its drag
  // interfaces too.
  Recorder m_Recorder;
};

class InputEventSystemTest : public ::testing::Test {
 protected:
  InputEventSystemTest() : events(tree, axes) {
    tree.SetScreenSize(1000, 800);
    canvas = &tree.CreateWidget("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::GraphicRaycaster>();
    events.SetSource(&script);
  }

  // With the anchors and pivot all at {0, 0}, r.x and r.y are the offset from the parent's corner,
  // and the size delta is the widget's whole size.
  Widget& Box(Widget& parent, const std::string& name, ui::UiRect r) {
    Widget& w = tree.CreateWidget(name, &parent);
    w.Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    w.Rect().SetPivot({0.0f, 0.0f});
    w.Rect().SetAnchoredPosition({r.x, r.y});
    w.Rect().SetSizeDelta({r.width, r.height});
    w.AddComponent<ui::Image>();
    return w;
  }

  // Starts from frame 1 on each call and includes the last frame. The axes are read after Process,
  // so axisX[i] belongs to frame i + 1.
  void RunFrames(std::int64_t last) {
    for (std::int64_t f = 1; f <= last; ++f) {
      events.Process(f);
      axisX.push_back(axes.GetAxisRaw("Mouse X"));
      axisY.push_back(axes.GetAxisRaw("Mouse Y"));
    }
  }

  ui::WidgetTree tree;
  InputAxes axes;
  ScriptedInputSource script;
  // Must stay declared after tree and axes: members are built in declaration order, and the
  // constructor hands both to it.
  EventSystem events;
  Widget* canvas = nullptr;
  std::vector<std::string> log;
  std::vector<float> axisX;
  std::vector<float> axisY;
};

TEST_F(InputEventSystemTest, PressDragReleaseOnADragAreaGivesTheDocumentedSequence) {
  Widget& area = Box(*canvas, "Area", {0.0f, 0.0f, 1000.0f, 800.0f});
  area.AddComponent<Recorder>(&log);
  script.Press(1, {500.0f, 400.0f});
  script.Move(2, {505.0f, 400.0f});  // inside the 10 px threshold: no drag yet
  // Now 30 px from the press, so BeginDrag and the first Drag both come in this frame. Their delta
  // is 530 - 505 = 25, counted from the previous move and not from the press.
  script.Move(3, {530.0f, 400.0f});
  script.Move(4, {560.0f, 410.0f});
  script.Release(5, {560.0f, 410.0f});
  RunFrames(6);
  // The click comes even after a drag, because press and release hit the same widget, and it falls
  // between Release and EndDrag. Exit closes the list, as a lifted pointer no longer hovers.
  const std::vector<std::string> expected = {
      "Enter pos=(500,400) delta=(0,0) press=(500,400)",
      "Press pos=(500,400) delta=(0,0) press=(500,400)",
      "BeginDrag pos=(530,400) delta=(25,0) press=(500,400)",
      "Drag pos=(530,400) delta=(25,0) press=(500,400)",
      "Drag pos=(560,410) delta=(30,10) press=(500,400)",
      "Release pos=(560,410) delta=(0,0) press=(500,400)",
      "Click pos=(560,410) delta=(0,0) press=(500,400)",
      "EndDrag pos=(560,410) delta=(0,0) press=(500,400)",
      "Exit pos=(560,410) delta=(0,0) press=(500,400)",
  };
  EXPECT_EQ(log, expected);
  // The raw axes carry each frame's motion while the pointer is held, and fall back to 0.
  EXPECT_EQ(axisX, (std::vector<float>{0.0f, 5.0f, 25.0f, 30.0f, 0.0f, 0.0f}));
  EXPECT_EQ(axisY, (std::vector<float>{0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f}));
  EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(InputEventSystemTest, TapOnAButtonClicksItOnce) {
  // A sibling below the button: the topmost target takes everything, the backdrop nothing.
  Box(*canvas, "Backdrop", {0.0f, 0.0f, 1000.0f, 800.0f}).AddComponent<Recorder>(&log, "backdrop:");
  // Made after the backdrop, so it lies on top where the two overlap. A call that reached the
  // backdrop would show in the log with its tag.
  Widget& w = Box(*canvas, "Button", {100.0f, 100.0f, 100.0f, 50.0f});
  auto& button = w.AddComponent<ui::Button>();
  // The recorder shares the widget with the button and both get the click: one shows it in the
  // log, the other through its listener.
  w.AddComponent<Recorder>(&log);
  int clicks = 0;
  button.OnClick().AddListener([&clicks] { ++clicks; });
  script.Tap(1, {150.0f, 120.0f});
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
  const std::vector<std::string> expected = {
      "Enter pos=(150,120) delta=(0,0) press=(150,120)",
      "Press pos=(150,120) delta=(0,0) press=(150,120)",
      "Release pos=(150,120) delta=(0,0) press=(150,120)",
      "Click pos=(150,120) delta=(0,0) press=(150,120)",
      "Exit pos=(150,120) delta=(0,0) press=(150,120)",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(InputEventSystemTest, ReleasingAwayFromTheButtonDoesNotClick) {
  Widget& w = Box(*canvas, "Button", {100.0f, 100.0f, 100.0f, 50.0f});
  auto& button = w.AddComponent<ui::Button>();
  w.AddComponent<PressRecorder>(&log);
  int clicks = 0;
  button.OnClick().AddListener([&clicks] { ++clicks; });
  script.Press(1, {150.0f, 120.0f});
  // Leaves the button while still held, so Exit comes in this frame, with delta {400 - 150, 400 -
  // 120} = {250, 280}.
  script.Move(2, {400.0f, 400.0f});
  script.Release(3, {400.0f, 400.0f});
  RunFrames(3);
  EXPECT_EQ(clicks, 0);
  // Release still goes to the widget that was pressed, although the pointer is elsewhere. There is
  // no second Exit, since the pointer had already left.
  const std::vector<std::string> expected = {
      "Enter pos=(150,120) delta=(0,0) press=(150,120)",
      "Press pos=(150,120) delta=(0,0) press=(150,120)",
      "Exit pos=(400,400) delta=(250,280) press=(150,120)",
      "Release pos=(400,400) delta=(0,0) press=(150,120)",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(InputEventSystemTest, ADragThatStartsOnAButtonInsideAScrollViewScrollsInsteadOfClicking) {
  Widget& view = Box(*canvas, "View", {0.0f, 0.0f, 400.0f, 200.0f});
  view.AddComponent<ui::Mask>();
  auto& scroll = view.AddComponent<ui::ScrollView>();
  scroll.SetVertical(false);
  Widget& content = tree.CreateWidget("Content", &view);
  // Anchored along the view's full height, so a height delta of 0 means 200 px. The width is a
  // fixed 1400 px, which leaves 1400 - 400 = 1000 px to scroll.
  content.Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  content.Rect().SetPivot({0.0f, 0.5f});
  content.Rect().SetSizeDelta({1400.0f, 0.0f});
  scroll.SetContent(content.Handle());
  // Covers x 0 to 100 and y 50 to 150, so the press at {50, 100} lands on it.
  Widget& cell = Box(content, "Cell", {0.0f, 50.0f, 100.0f, 100.0f});
  auto& button = cell.AddComponent<ui::Button>();
  // A Recorder here would take the drag itself, and the view would not scroll.
  cell.AddComponent<PressRecorder>(&log);
  int clicks = 0;
  button.OnClick().AddListener([&clicks] { ++clicks; });
  std::vector<float> positions;
  scroll.OnValueChanged().AddListener([&positions](glm::vec2 p) { positions.push_back(p.x); });

  EXPECT_FLOAT_EQ(scroll.GetHorizontalNormalizedPosition(), 0.0f);
  script.Drag(1, {50.0f, 100.0f}, {-50.0f, 100.0f}, 2);  // left by 100 px in two moves
  RunFrames(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(scroll.IsDragging() == false);
  // One report for each of the two moves. The size is asserted first because back() on an empty
  // vector is undefined.
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_NEAR(positions.back(), 0.1f, 1e-5f);  // 100 of 1000 px of travel
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1], "Press pos=(50,100) delta=(0,0) press=(50,100)");
  // The start of the drag ends the cell's press in the frame of the first move, not at the real
  // release at x -50. The button therefore gets no click.
  EXPECT_EQ(log[2], "Release pos=(0,100) delta=(-50,0) press=(50,100)");  // at the drag's start

  // Dragging right past the start clamps at 0 and reports the move back.
  script.Drag(10, {100.0f, 100.0f}, {400.0f, 100.0f}, 1);
  // RunFrames would begin again at frame 1, so this drag is stepped by hand: press in 10, move in
  // 11, release in 12.
  for (std::int64_t f = 10; f <= 12; ++f) {
    events.Process(f);
  }
  EXPECT_FLOAT_EQ(scroll.GetHorizontalNormalizedPosition(), 0.0f);
  scroll.SetHorizontalNormalizedPosition(1.0f);
  // Fully scrolled, the content starts at x -1000 and ends at -1000 + 1400 = 400, level with the
  // view's right edge.
  EXPECT_NEAR(content.Rect().GetWorldRect().Max().x, 400.0f, 1e-3f);
}

TEST_F(InputEventSystemTest, ASecondTouchIsIgnoredWhileTheFirstIsDown) {
  Widget& area = Box(*canvas, "Area", {0.0f, 0.0f, 1000.0f, 800.0f});
  area.AddComponent<Recorder>(&log);
  script.Press(1, {10.0f, 10.0f}, 0);
  // Touch 1 comes and goes while touch 0 is held. Its release must not end the first press, and
  // its motion must not reach the axes.
  script.Press(2, {900.0f, 700.0f}, 1);
  script.Move(2, {600.0f, 600.0f}, 1);
  script.Release(3, {900.0f, 700.0f}, 1);
  script.Release(4, {10.0f, 10.0f}, 0);
  RunFrames(4);
  const std::vector<std::string> expected = {
      "Enter pos=(10,10) delta=(0,0) press=(10,10)",
      "Press pos=(10,10) delta=(0,0) press=(10,10)",
      "Release pos=(10,10) delta=(0,0) press=(10,10)",
      "Click pos=(10,10) delta=(0,0) press=(10,10)",
      "Exit pos=(10,10) delta=(0,0) press=(10,10)",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(axisX, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(InputEventSystemTest, FedEventsAndScriptsTakeTheSameRoute) {
  Widget& area = Box(*canvas, "Area", {0.0f, 0.0f, 1000.0f, 800.0f});
  area.AddComponent<Recorder>(&log);
  events.Feed({0, PointerPhase::Down, 0, {1.0f, 2.0f}, ui::PointerButton::Left});
  // The fed press takes effect here. No release is fed, so the pointer stays down and pointerPress
  // keeps naming the pressed widget.
  events.Process(1);
  EXPECT_TRUE(events.IsPointerDown());
  EXPECT_EQ(events.CurrentPointer().pointerPress, area.Handle());

  ScriptedInputSource parsed;
  std::string error;
  EXPECT_TRUE(parsed.AddScript("# a tap and a drag\n5 tap 10 20\n8 drag 0 0 30 0 3\n", error)) << error;
  // The tap counts as a press and a release, the drag as a press, 3 moves and a release. The #
  // line adds nothing.
  EXPECT_EQ(parsed.PendingCount(), 2 + 5);
  // The drag presses in frame 8, moves in 9, 10 and 11, and releases in 12.
  EXPECT_EQ(parsed.LastFrame(), 12);
  EXPECT_FALSE(parsed.AddScript("1 down 5\n", error));
  EXPECT_EQ(error, "line 1: expected x and y");
  // A script is taken whole or not at all: the good first line is dropped with the bad second one,
  // so the count below is still 7.
  EXPECT_FALSE(parsed.AddScript("1 tap 1 1\n2 poke 5 5\n", error));
  EXPECT_EQ(error, "line 2: unknown event 'poke'");
  EXPECT_EQ(parsed.PendingCount(), 7);

  // Has to exist before the reads to catch their error. Reading an unknown axis gives 0, and two
  // reads of the same name log one error between them.
  test::LogCapture capture;
  EXPECT_EQ(axes.GetAxisRaw("Joystick"), 0.0f);
  EXPECT_EQ(axes.GetAxisRaw("Joystick"), 0.0f);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::engine::input
