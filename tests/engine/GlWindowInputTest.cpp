/*
 * Checks how raw mouse and finger input becomes pointer events whose y grows upwards, first
 * through PointerMapper alone and then through two window classes. The mapper tests feed one
 * mapper a sequence of inputs, so an expected result depends on the inputs before it. The window
 * tests install callbacks that add to local lists, cause some events and compare the lists.
 * NullWindow is driven by its Emit methods, SdlWindow by events put in SDL's queue and drained by
 * PollEvents.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "engine/platform/NullWindow.h"
#include "engine/platform/PointerMapper.h"
#include "engine/platform/SdlWindow.h"

namespace sniper::engine::platform {
namespace {

using input::PointerPhase;

// Mouse coordinates are window points counted down from the top edge, and the id is fixed at 0.
RawPointerInput Mouse(RawPointerKind kind, float x, float y, ui::PointerButton button = ui::PointerButton::Left) {
  return RawPointerInput{kind, 0, {x, y}, button};
}

// Finger coordinates are fractions of the window: {0.25, 0.25} in 640x480 maps to 0.25 * 640 = 160
// across and (1 - 0.25) * 480 = 360 up.
RawPointerInput Finger(RawPointerKind kind, std::int64_t id, float x, float y) {
  return RawPointerInput{kind, id, {x, y}, ui::PointerButton::Left};
}

TEST(WindowInput, MousePressDragReleaseIsOneFingerWithYFlipped) {
  PointerMapper mapper;
  mapper.SetWindowSize({640, 480}, {640, 480});
  struct Case {
    RawPointerInput raw;
    bool produces;
    PointerPhase phase;
    glm::vec2 position;
  };
  // The rows share one mapper, so moving or removing a row can change what later ones give. Mouse
  // rows flip y as 480 - 1 - y, so 50 becomes 429. Rows that produce nothing leave the position
  // empty because it is not compared.
  const std::vector<Case> cases = {
      {Mouse(RawPointerKind::MouseMove, 10, 10), false, PointerPhase::Move, {}},  // hover: no finger
      {Mouse(RawPointerKind::MouseDown, 100, 50, ui::PointerButton::Right), false, PointerPhase::Down, {}},
      {Mouse(RawPointerKind::MouseDown, 100, 50), true, PointerPhase::Down, {100, 429}},
      {Mouse(RawPointerKind::MouseDown, 100, 50), false, PointerPhase::Down, {}},  // already down
      {Mouse(RawPointerKind::MouseMove, 130, 40), true, PointerPhase::Move, {130, 439}},
      {Mouse(RawPointerKind::MouseMove, 130, 40), false, PointerPhase::Move, {}},  // no movement
      {Finger(RawPointerKind::FingerDown, 7, 0.5f, 0.5f), false, PointerPhase::Down, {}},  // a second finger
      {Mouse(RawPointerKind::MouseUp, 130, 40, ui::PointerButton::Right), false, PointerPhase::Up, {}},
      {Mouse(RawPointerKind::MouseUp, 131, 41), true, PointerPhase::Up, {131, 438}},
      {Mouse(RawPointerKind::MouseMove, 140, 40), false, PointerPhase::Move, {}},
      {Finger(RawPointerKind::FingerDown, 3, 0.25f, 0.25f), true, PointerPhase::Down, {160, 360}},
      {Mouse(RawPointerKind::MouseDown, 1, 1), false, PointerPhase::Down, {}},  // the finger owns it
      {Finger(RawPointerKind::FingerMove, 4, 0.5f, 0.5f), false, PointerPhase::Move, {}},
      {Finger(RawPointerKind::FingerMove, 3, 0.5f, 0.5f), true, PointerPhase::Move, {320, 240}},
      {Finger(RawPointerKind::FingerUp, 3, 0.5f, 0.75f), true, PointerPhase::Up, {320, 120}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const auto event = mapper.Map(c.raw, 9);
    // Stops the test at the first mismatch, since the mapper would then be in the wrong state for
    // the rows that follow.
    ASSERT_EQ(event.has_value(), c.produces) << "case " << i << " " << ToString(c.raw.kind);
    if (event) {
      EXPECT_EQ(event->phase, c.phase) << "case " << i;
      EXPECT_EQ(event->position, c.position) << "case " << i;
      EXPECT_EQ(event->frame, 9);
      EXPECT_EQ(event->pointerId, PointerMapper::kPointerId);
      EXPECT_EQ(event->button, ui::PointerButton::Left);
    }
  }
  // The last row lifts finger 3, which held the pointer, so nothing is down any more.
  EXPECT_FALSE(mapper.IsDown());
}

TEST(WindowInput, HighDpiScalesPointsToPixelsAndFocusLossCancels) {
  PointerMapper mapper;
  mapper.SetWindowSize({640, 360}, {1280, 720});
  const auto down = mapper.Map(Mouse(RawPointerKind::MouseDown, 100, 0), 1);
  ASSERT_TRUE(down.has_value());
  // The height works out as (360 - 1 - 0) * 2 = 718; a flip done in pixels would give 719.
  EXPECT_EQ(down->position, glm::vec2(200, 718)) << "the top row of points is the top two rows of pixels";
  const auto cancel = mapper.Cancel(2);
  ASSERT_TRUE(cancel.has_value());
  EXPECT_EQ(cancel->phase, PointerPhase::Cancel);
  // Cancel is given a frame but no position, so the event repeats the last one the mapper knew.
  EXPECT_EQ(cancel->position, down->position);
  EXPECT_FALSE(mapper.Cancel(3).has_value()) << "nothing left to cancel";
  EXPECT_FALSE(mapper.Map(Mouse(RawPointerKind::MouseUp, 100, 0), 4).has_value()) << "the release after a cancel";
}

TEST(WindowInput, NullWindowSaysWhatTestsMakeItSay) {
  NullWindow window(320, 200);
  std::vector<std::string> heard;
  WindowCallbacks callbacks;
  callbacks.pointer = [&](const input::PointerEvent& e) { heard.push_back(std::string("pointer ") + input::ToString(e.phase)); };
  callbacks.focus = [&](bool focused) { heard.push_back(focused ? "focus" : "blur"); };
  callbacks.close = [&] { heard.push_back("close"); };
  callbacks.resize = [&](int w, int h) { heard.push_back("resize " + std::to_string(w) + "x" + std::to_string(h)); };
  window.SetCallbacks(callbacks);
  window.EmitPointer(input::PointerEvent{});
  window.EmitFocus(false);
  // A resize with a zero side does not reach the callback, which is why the list below has a
  // single resize entry.
  window.EmitResize(0, 10);
  window.EmitResize(640, 400);
  window.EmitClose();
  // The first entry reads Down because that is the phase of a default PointerEvent.
  EXPECT_EQ(heard, (std::vector<std::string>{"pointer Down", "blur", "resize 640x400", "close"}));
  EXPECT_EQ(window.GetWidthPixels(), 640);
  EXPECT_FALSE(window.HasGlContext());
}

// The SDL window turns SDL's own events into the callbacks (events pushed into SDL's queue).
TEST(WindowInput, SdlWindowDeliversMouseFocusAndClose) {
  WindowDesc desc;
  desc.width = 200;
  desc.height = 100;
  desc.hidden = true;
  desc.offscreen = true;
  auto window = SdlWindow::Open(desc);
  if (window == nullptr) {
    GTEST_SKIP() << "no SDL window can be made here";
  }
  // Drains what opening the window queued while no callbacks are set. The check that no focus
  // change was heard depends on this.
  window->PollEvents(0);
  std::vector<input::PointerEvent> pointers;
  std::vector<bool> focus;
  int closes = 0;
  WindowCallbacks callbacks;
  callbacks.pointer = [&](const input::PointerEvent& e) { pointers.push_back(e); };
  callbacks.focus = [&](bool focused) { focus.push_back(focused); };
  callbacks.close = [&] { ++closes; };
  window->SetCallbacks(callbacks);

  const Uint32 id = 1;  // any window id: mouse events are not filtered by window
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = id;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 20;
  e.button.y = 10;
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event, so one variable serves for all four. The reset clears the
  // union, or button fields would show up as motion data.
  e = SDL_Event{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 50;
  e.motion.y = 30;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 50;
  e.button.y = 30;
  SDL_PushEvent(&e);
  e = SDL_Event{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  // The argument is the frame number that the pointer events carry.
  window->PollEvents(5);

  ASSERT_EQ(pointers.size(), 3u);
  EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
  // The window is 100 high, so y 10 becomes 100 - 1 - 10 = 89, and y 30 becomes 69.
  EXPECT_EQ(pointers[0].position, glm::vec2(20, 89));
  EXPECT_EQ(pointers[1].phase, PointerPhase::Move);
  EXPECT_EQ(pointers[1].position, glm::vec2(50, 69));
  EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
  EXPECT_EQ(pointers[2].frame, 5);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(focus.empty());
  EXPECT_EQ(window->GetWidthPixels(), 200);
  EXPECT_EQ(window->GetHeightPixels(), 100);
}

}  // namespace
}  // namespace sniper::engine::platform
