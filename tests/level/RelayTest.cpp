/*
 * Feeds pointer input through a real event system into a touch area and checks which callbacks the
 * two relay components pass on, and in what order. A helper builds the screen, plays one press,
 * drag and release, and hooks callbacks that write their names to a log, so each test compares
 * whole sequences. The frame callback has another source: it comes from updating the widget tree,
 * not from processing events. The last test loads both relays by type name from screen text, which
 * needs the types registered first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/InputAxes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "level/battle/BattleScreens.h"
#include "level/battle/PointerEventRelay.h"
#include "tests/support/LogCapture.h"

namespace sniper::level {
namespace {

using engine::input::PointerPhase;

// A full-screen touch area under a raycasting canvas, and the event system that feeds it.
class RelayArea {
 public:
  // The area stretches over the 800 x 600 screen, so every point of the gesture below falls inside
  // it.
  RelayArea() {
    tree.SetScreenSize(800, 600);
    engine::ui::Widget& root = tree.CreateWidget("Screen");
    root.AddComponent<engine::ui::Canvas>();
    root.AddComponent<engine::ui::GraphicRaycaster>();
    area = &tree.CreateWidget("Area", &root);
    area->Rect().StretchToParent();
    area->AddComponent<engine::ui::Image>();
  }
  // Press at (100, 100), drag 30 px right in two steps, release.
  void PressDragRelease() {
    Run(PointerPhase::Down, {100.0f, 100.0f});
    Run(PointerPhase::Move, {115.0f, 100.0f});
    // Each of the two moves gives one Drag; with the first one 15 px from the press, a BeginDrag
    // comes ahead of it on the relay that forwards it.
    Run(PointerPhase::Move, {130.0f, 100.0f});
    Run(PointerPhase::Up, {130.0f, 100.0f});
  }
  // The counter goes up before the event is fed, so each phase gets a frame of its own and Process
  // is called with that same number.
  void Run(PointerPhase phase, glm::vec2 p) {
    events.Feed({++frame, phase, 0, p});
    events.Process(frame);
  }
  // A template so that both relay types can be hooked the same way. Begin-drag isn't hooked here;
  // the test that expects it sets its own callback. The callbacks hold the log by reference, so it
  // has to outlive the events fed to the relay.
  template <typename Relay>
  void Record(Relay& relay, std::vector<std::string>& log) {
    relay.m_OnDrag = [&log](engine::ui::PointerEventData&) { log.push_back("Drag"); };
    relay.m_OnEndDrag = [&log](engine::ui::PointerEventData&) { log.push_back("EndDrag"); };
    relay.m_OnClick = [&log](engine::ui::PointerEventData&) { log.push_back("Click"); };
    relay.m_OnPress = [&log](engine::ui::PointerEventData&) { log.push_back("Press"); };
    relay.m_OnRelease = [&log](engine::ui::PointerEventData&) { log.push_back("Release"); };
    relay.m_OnEnter = [&log](engine::ui::PointerEventData&) { log.push_back("Enter"); };
    relay.m_OnExit = [&log](engine::ui::PointerEventData&) { log.push_back("Exit"); };
    relay.m_OnFrame = [&log] { log.push_back("Frame"); };
  }

  // The tree and the axes are declared before the event system because it's constructed from them.
  engine::ui::WidgetTree tree;
  engine::input::InputAxes axes;
  engine::input::EventSystem events{tree, axes};
  engine::ui::Widget* area = nullptr;
  std::int64_t frame = 0;
};

TEST(FireFormEventRelay, ForwardsEveryPointerNotificationWithItsData) {
  RelayArea ui;
  auto& relay = ui.area->AddComponent<FireFormEventRelay>();
  std::vector<std::string> log;
  ui.Record(relay, log);
  glm::vec2 pressPosition{0.0f};
  relay.m_OnBeginDrag = [&log, &pressPosition](engine::ui::PointerEventData& data) {
    log.push_back("BeginDrag");
    pressPosition = data.pressPosition;
  };
  ui.PressDragRelease();
  // The click still arrives after a 30 px drag, between the release and the end of the drag, and
  // lifting the pointer ends with an Exit.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Press", "BeginDrag", "Drag", "Drag", "Release", "Click", "EndDrag",
                                           "Exit"}));
  EXPECT_EQ(pressPosition, glm::vec2(100.0f, 100.0f));
  // Cleared so that the tree update alone accounts for what follows. No Frame entry appeared
  // during the gesture, because processing events doesn't run the frame callback.
  log.clear();
  ui.tree.Update();
  EXPECT_EQ(log, std::vector<std::string>{"Frame"});
}

TEST(PointerEventRelay, ABeginDragReachesNoCallbackButTheDragDoes) {
  RelayArea ui;
  auto& relay = ui.area->AddComponent<PointerEventRelay>();
  std::vector<std::string> log;
  ui.Record(relay, log);
  ui.PressDragRelease();
  // The same gesture as for the other relay, and the same list without BeginDrag: the drags that
  // follow still come through.
  EXPECT_EQ(log, (std::vector<std::string>{"Enter", "Press", "Drag", "Drag", "Release", "Click", "EndDrag", "Exit"}));
}

// There's no value to compare. The test holds if both relays, sitting on one widget with no
// callbacks set, get through the gesture and a tree update without failing.
TEST(PointerRelays, RelaysWithoutCallbacksIgnoreEveryNotification) {
  RelayArea ui;
  ui.area->AddComponent<FireFormEventRelay>();
  ui.area->AddComponent<PointerEventRelay>();
  ui.PressDragRelease();
  ui.tree.Update();
  SUCCEED();
}

TEST(PointerRelays, AnInactiveRelayRunsNoFrameCallback) {
  RelayArea ui;
  auto& relay = ui.area->AddComponent<FireFormEventRelay>();
  int frames = 0;
  relay.m_OnFrame = [&frames] { ++frames; };
  ui.tree.Update();
  ui.area->SetActive(false);
  ui.tree.Update();
  // The first update counts once; the second comes after the area is switched off and adds
  // nothing.
  EXPECT_EQ(frames, 1);
}

TEST(PointerRelays, ScreenFilesNameBothRelays) {
  // Has to come before loading, since the loader finds the component types by name.
  RegisterBattleComponentTypes();
  engine::ui::WidgetTree tree;
  engine::ui::ScreenLoader loader;
  const auto result = loader.LoadString(
      R"({"format": 1, "root": {"name": "R", "children": [
          {"name": "A", "components": [{"type": "FireFormEventRelay"}]},
          {"name": "B", "components": [{"type": "PointerEventRelay", "enabled": false}]}]}})",
      "relays.json", tree, nullptr);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_NE(result.root->Find("A")->GetComponent<FireFormEventRelay>(), nullptr);
  EXPECT_FALSE(result.root->Find("B")->GetComponent<PointerEventRelay>()->IsEnabled());
  // Created after the good load, so the one error counted below belongs to the bad text alone.
  sniper::test::LogCapture capture;
  // A callback can't be set from a screen file: the onPress field makes the load fail as a whole.
  const auto bad = loader.LoadString(
      R"({"format": 1, "root": {"name": "R", "components": [{"type": "FireFormEventRelay", "onPress": 1}]}})",
      "bad.json", tree, nullptr);
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::level
