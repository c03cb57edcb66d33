/*
 * Tests scripted play from the JSON text to the finished run. ScriptedSession turns the text into
 * steps and stop conditions or into one error; ScriptPlayer then turns the steps into pointer
 * events, one poll per frame, asking an IScriptView for conditions, aim point and screen size.
 * Here a FakeView gives those answers, and Play drives the frames and records what was fed. The
 * last tests run the real binary with a script, first headless and then in a window on a virtual
 * display.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/IScriptView.h"
#include "app/ScriptPlayer.h"
#include "app/ScriptedSession.h"
#include "tests/support/Assets.h"

namespace sniper::app {
namespace {

using engine::input::PointerEvent;
using engine::input::PointerPhase;

TEST(ScriptedSession, ParsesWellFormedScripts) {
  const ScriptParseResult parsed = ScriptedSession::Parse(R"({
    "steps": [
      {"frame": 30, "down": [10, 20]},
      {"wait": 5, "drag": "aim", "over": 4},
      {"up": true},
      {"when": "state:WaitingOpenScope", "tap": "center"},
      {"up": [1.5, 2]},
      {"wait": 60}],
    "until": "screen:UIContinueForm"})");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const ScriptedSession& s = *parsed.session;
  ASSERT_EQ(s.Steps().size(), 6u);
  // Relative is off unless the script asks for it, so points are pixels.
  EXPECT_FALSE(s.IsRelative());
  EXPECT_EQ(s.Steps()[0].timing, ScriptStep::Timing::Frame);
  EXPECT_EQ(s.Steps()[0].frames, 30);
  EXPECT_EQ(s.Steps()[0].action, ScriptStep::Action::Down);
  EXPECT_EQ(s.Steps()[0].point->position, glm::vec2(10, 20));
  EXPECT_EQ(s.Steps()[1].timing, ScriptStep::Timing::Wait);
  EXPECT_EQ(s.Steps()[1].point->anchor, ScriptPoint::Anchor::Aim);
  EXPECT_EQ(s.Steps()[1].overFrames, 4);
  // With neither frame nor wait, a step is due on the frame after the one before it.
  EXPECT_EQ(s.Steps()[2].timing, ScriptStep::Timing::Next);
  // An up given as true carries no point; the player then releases at the last pointer position.
  EXPECT_FALSE(s.Steps()[2].point.has_value());
  EXPECT_EQ(s.Steps()[3].when->state, core::LevelState::WaitingOpenScope);
  EXPECT_EQ(s.Steps()[4].point->position, glm::vec2(1.5f, 2.0f));
  EXPECT_EQ(s.Steps()[5].action, ScriptStep::Action::None);
  ASSERT_EQ(s.Until().size(), 1u);
  EXPECT_EQ(s.Until()[0].kind, ScriptCondition::Kind::Screen);
  EXPECT_EQ(s.Until()[0].form, core::UIFormId::UIContinueForm);

  struct Condition {
    const char* text;
    ScriptCondition::Kind kind;
  };
  // An empty step list is accepted here because each script has an until. Without one it is
  // refused as nothing to play, as the malformed cases show.
  for (const Condition& c : {Condition{"result", ScriptCondition::Kind::Result},
                             Condition{"result:Fail", ScriptCondition::Kind::Result},
                             Condition{"state:Normal", ScriptCondition::Kind::State},
                             Condition{"frames:0", ScriptCondition::Kind::Frames}}) {
    // Doubled braces are fmt's escape for a single one, so "result" gives {"steps": [], "until":
    // "result"}.
    const ScriptParseResult r =
        ScriptedSession::Parse(fmt::format(R"({{"steps": [], "until": "{}"}})", c.text));
    ASSERT_TRUE(r.ok) << c.text << ": " << r.error;
    EXPECT_EQ(r.session->Until().at(0).kind, c.kind) << c.text;
  }
  const ScriptParseResult either =
      ScriptedSession::Parse(R"({"steps": [], "until": ["result", "frames:9"]})");
  ASSERT_TRUE(either.ok) << either.error;
  EXPECT_EQ(either.session->Until().size(), 2u);
  // A relative script takes points from 0 to 1, both ends included, and needs no until when it has
  // steps.
  EXPECT_TRUE(ScriptedSession::Parse(R"({"relative": true, "steps": [{"tap": [0, 1]}]})").ok);
}

TEST(ScriptedSession, RefusesMalformedScriptsWithOneReason) {
  // The error is a part of the expected message, not all of it.
  struct Case {
    const char* text;
    const char* error;
  };
  // Steps are counted from 1 in the messages, so a fault in the second step reads "step 2".
  // Numbers must be whole and in range: 1.5 and 99999999999 are both refused for wait instead of
  // being rounded or cut, and a coordinate of 1e300 is too far out.
  const Case cases[] = {
      {"", "not valid JSON"},
      {R"({"steps": [)", "not valid JSON"},
      {"[]", "a JSON object"},
      {R"({"steps": 3})", "\"steps\" needs a list"},
      {R"({"step": []})", "unknown key 'step'"},
      {R"({"steps": []})", "nothing to play"},
      {R"({"steps": [{}]})", "step 1: an empty step"},
      {R"({"steps": [5]})", "step 1: a step is an object"},
      {R"({"steps": [{"tap": [1, 2]}, {"frame": -1, "up": true}]})", "step 2: frame needs a whole number"},
      {R"({"steps": [{"wait": 1.5}]})", "step 1: wait needs a whole number"},
      {R"({"steps": [{"wait": 99999999999}]})", "step 1: wait needs a whole number"},
      {R"({"steps": [{"frame": 1, "wait": 2}]})", "step 1: give frame or wait, not both"},
      {R"({"steps": [{"down": [1, 2], "up": true}]})", "step 1: one action per step"},
      {R"({"steps": [{"down": [1]}]})", "step 1: down: a point is [x, y]"},
      {R"({"steps": [{"down": ["1", 2]}]})", "step 1: down: a point is [x, y]"},
      {R"({"steps": [{"drag": [1e300, 2]}]})", "step 1: drag: a point lies within 1000000 pixels"},
      {R"({"steps": [{"tap": "reticle"}]})", "step 1: tap: unknown anchor 'reticle'"},
      {R"({"steps": [{"up": false}]})", "step 1: up: true or a point"},
      {R"({"steps": [{"down": [1, 2], "over": 3}]})", "step 1: over belongs to a drag"},
      {R"({"steps": [{"drag": [1, 2], "over": 0}]})", "step 1: over needs a whole number"},
      {R"({"steps": [{"tap": [1, 2], "button": 1}]})", "step 1: unknown key 'button'"},
      {R"({"steps": [{"when": "screen:UINoSuchForm"}]})", "step 1: when: unknown screen 'UINoSuchForm'"},
      {R"({"relative": true, "steps": [{"tap": [0.5, 1.2]}]})", "step 1: tap: a relative point lies in 0..1"},
      {R"({"relative": "yes", "steps": []})", "relative needs true or false"},
      {R"({"steps": [], "until": "result:Draw"})", "until: unknown result 'Draw'"},
      {R"({"steps": [], "until": "state:Sleeping"})", "until: unknown level state"},
      {R"({"steps": [], "until": "frames:ten"})", "until: frames:N needs a whole number"},
      {R"({"steps": [], "until": "later"})", "until: unknown condition 'later'"},
      {R"({"steps": [], "until": 7})", "until: needs a condition text"},
      {R"({"steps": [], "until": []})", "until: needs a condition text"},
      {R"({"steps": [], "until": ["result", "soon"]})", "until: unknown condition 'soon'"},
  };
  for (const Case& c : cases) {
    const ScriptParseResult r = ScriptedSession::Parse(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    // A refused script leaves no half-built session behind.
    EXPECT_FALSE(r.session.has_value()) << c.text;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << "\n  got: " << r.error;
  }
}

TEST(ScriptedSession, LoadFileNamesTheFileInItsError) {
  test::TempDir dir;
  const ScriptParseResult missing = ScriptedSession::LoadFile(dir.Path() / "none.json");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("none.json' cannot be read"), std::string::npos) << missing.error;

  const auto bad = dir.Path() / "bad.json";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // LoadFile reads it.
  std::ofstream(bad) << R"({"steps": [{"tap": [1, 2]}, {"jump": 1}]})";
  const ScriptParseResult r = ScriptedSession::LoadFile(bad);
  EXPECT_FALSE(r.ok);
  // The file's name comes in front of the same reason Parse would give.
  EXPECT_NE(r.error.find("bad.json': step 2: unknown key 'jump'"), std::string::npos) << r.error;
}

// A condition holds when its exact text is in the set, so holding "result" does not make
// "result:Fail" hold. The set and the aim are public so that a test can change them between
// frames; the screen is fixed at 1000 by 500, which puts its center at (500, 250).
class FakeView final : public IScriptView {
 public:
  bool Holds(const ScriptCondition& condition) const override { return holding.count(condition.text) > 0; }
  glm::vec2 AimPoint() const override { return aim; }
  glm::vec2 ScreenSize() const override { return {1000.0f, 500.0f}; }

  std::set<std::string> holding;
  glm::vec2 aim{300.0f, 200.0f};
};

// One pointer event with the session frame it was fed on, counted from 0.
struct Fed {
  std::int64_t frame;
  PointerPhase phase;
  glm::vec2 position;
  // Positions are compared exactly, so expected values must be ones that floats hold without
  // rounding.
  bool operator==(const Fed&) const = default;
};

// Lets the test framework print readable events when two lists differ. It must stay in the
// namespace of Fed to be found.
std::ostream& operator<<(std::ostream& out, const Fed& f) {
  return out << "{" << f.frame << " " << engine::input::ToString(f.phase) << " " << f.position.x << ","
             << f.position.y << "}";
}

// A script that does not parse fails the test and gives an empty session, so the session is never
// read from a failed result.
ScriptedSession Parsed(const std::string& text) {
  ScriptParseResult r = ScriptedSession::Parse(text);
  EXPECT_TRUE(r.ok) << r.error;
  return r.ok ? std::move(*r.session) : ScriptedSession{};
}

// Polls frames as the input stage does (frame numbers start where the host is, not at 0) and
// checks the stop between frames; returns what was fed, stamped with the session frame.
std::vector<Fed> Play(ScriptPlayer& player, std::int64_t maxFrames,
                      const std::function<void(std::int64_t)>& before = {}) {
  // A script's frame 2 must then play on host frame 1002, which shows that the player counts from
  // its first poll.
  constexpr std::int64_t kHostFrameAtStart = 1000;
  std::vector<Fed> fed;
  // The stop is asked before each frame, so a condition that becomes true during frame f still
  // lets f finish and keeps f + 1 from running.
  for (std::int64_t f = 0; f < maxFrames && player.CheckStop() == ScriptPlayer::Stop::Running; ++f) {
    if (before) {
      // Runs before the poll, so a change made for frame f is already seen on frame f.
      before(f);
    }
    std::vector<PointerEvent> events;
    player.Poll(kHostFrameAtStart + f, events);
    for (const PointerEvent& e : events) {
      fed.push_back({f, e.phase, e.position});
    }
  }
  return fed;
}

TEST(ScriptPlayer, FeedsStepsOnTheirFramesInOrder) {
  FakeView view;
  // A wait counts from the frame on which the step before ended. The down plays on frame 2, so the
  // drag starts on 5 and takes frames 5 to 8, a quarter of the way each: from (10, 20) by 10 on
  // both axes to (50, 60). The up follows on 9, and wait 0 puts the tap on that same frame.
  ScriptPlayer player(Parsed(R"({"steps": [
      {"frame": 2, "down": [10, 20]},
      {"wait": 3, "drag": [50, 60], "over": 4},
      {"up": true},
      {"wait": 0, "tap": "aim"},
      {"frame": 3, "drag": "center"},
      {"wait": 2}]})"),
                      view);
  const std::vector<Fed> fed = Play(player, 100);
  // A tap takes two frames, down on 9 and up on 10. The list also fixes the order within a frame:
  // on 9 the old press is released before the new one begins.
  const std::vector<Fed> expected = {
      {2, PointerPhase::Down, {10, 20}},
      {5, PointerPhase::Move, {20, 30}},
      {6, PointerPhase::Move, {30, 40}},
      {7, PointerPhase::Move, {40, 50}},
      {8, PointerPhase::Move, {50, 60}},
      {9, PointerPhase::Up, {50, 60}},
      {9, PointerPhase::Down, {300, 200}},
      {10, PointerPhase::Up, {300, 200}},
      // An absolute frame already passed plays at once.
      {10, PointerPhase::Move, {500, 250}},
  };
  EXPECT_EQ(fed, expected);
  // The closing wait ends on frame 12; the session stops after it.
  EXPECT_EQ(player.GetStop(), ScriptPlayer::Stop::End);
  // Frames 0 to 12 make 13.
  EXPECT_EQ(player.FramesRun(), 13);
  // The closing wait has no action and feeds nothing, but still counts as a step played.
  EXPECT_EQ(player.StepsPlayed(), 6u);
}

TEST(ScriptPlayer, RelativePointsScaleWithTheScreenAndAnchorsResolveWhenTheStepStarts) {
  FakeView view;
  // On the 1000 by 500 screen, [0.5, 0.25] becomes (500, 125) and [1, 1] becomes (1000, 500).
  // Anchors are not scaled, even in a relative script.
  ScriptPlayer player(Parsed(R"({"relative": true, "steps": [
      {"down": [0.5, 0.25]}, {"drag": "aim"}, {"up": [1, 1]}]})"),
                      view);
  // The aim moves by one pixel per frame, so the drag's x of 301 proves it was read on frame 1,
  // when that step started, and not when the script was loaded.
  const std::vector<Fed> fed = Play(player, 10, [&view](std::int64_t f) {
    view.aim = {300.0f + static_cast<float>(f), 200.0f};
  });
  const std::vector<Fed> expected = {{0, PointerPhase::Down, {500, 125}},
                                     {1, PointerPhase::Move, {301, 200}},
                                     {2, PointerPhase::Up, {1000, 500}}};
  EXPECT_EQ(fed, expected);
}

TEST(ScriptPlayer, WhenHoldsAStepBackAndUntilStopsTheSession) {
  FakeView view;
  ScriptPlayer player(Parsed(R"({"steps": [
      {"when": "state:WaitingOpenScope", "down": "aim"},
      {"wait": 1, "up": true},
      {"wait": 100, "tap": [1, 1]}],
    "until": "result"})"),
                      view);
  // The first step waits until its condition holds on frame 7 and plays at once. The wait of the
  // next step counts from there, so the up comes on 8, not on frame 1.
  const std::vector<Fed> fed = Play(player, 1000, [&view](std::int64_t f) {
    if (f == 7) {
      view.holding.insert("state:WaitingOpenScope");
    }
    if (f == 20) {
      view.holding.insert("result");
    }
  });
  const std::vector<Fed> expected = {{7, PointerPhase::Down, {300, 200}}, {8, PointerPhase::Up, {300, 200}}};
  EXPECT_EQ(fed, expected);
  // The until condition held after frame 20 ran: the tap due at frame 108 never comes.
  EXPECT_EQ(player.GetStop(), ScriptPlayer::Stop::Until);
  // Frames 0 to 20 ran before the stop was noticed.
  EXPECT_EQ(player.FramesRun(), 21);

  // With an until the session outlasts its steps; frames:N counts the frames run; any condition
  // of a list stops it.
  ScriptPlayer counted(Parsed(R"({"steps": [{"tap": [1, 1]}], "until": ["result:Fail", "frames:30"]})"),
                       view);
  // The view still holds "result", but that is not the "result:Fail" asked for here. It never
  // holds "frames:30" either, so the player must count those frames itself.
  Play(counted, 1000);
  EXPECT_EQ(counted.GetStop(), ScriptPlayer::Stop::Until);
  EXPECT_EQ(counted.FramesRun(), 30);

  // Cut off before its condition: still running.
  ScriptPlayer cut(Parsed(R"({"steps": [], "until": "result:Success"})"), view);
  Play(cut, 50);
  EXPECT_EQ(cut.GetStop(), ScriptPlayer::Stop::Running);

  // A second poll of the same frame feeds nothing more.
  ScriptPlayer twice(Parsed(R"({"steps": [{"tap": [1, 1]}]})"), view);
  std::vector<PointerEvent> events;
  // The first poll starts the session whatever the host's frame number is, so the tap goes down
  // here. Its up is due one frame later and must not come from polling frame 5 again.
  twice.Poll(5, events);
  twice.Poll(5, events);
  EXPECT_EQ(events.size(), 1u);
}

TEST(AppOptions, ScriptFlag) {
  const ParseResult ok = ParseArguments({"--headless", "--script", "a.json", "--summary-json", "s.json"});
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ok.options.scriptPath, "a.json");
  // A script and autoplay cannot both drive the game, so the last list is refused although its
  // script path is given.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--script"}, {"--script", ""}, {"--script", "a.json", "--autoplay", "--start-level", "1"}}) {
    // Each list begins with the same flag, so the size (1, 2 or 5) tells which one failed.
    EXPECT_FALSE(ParseArguments(args).ok) << args.size();
  }
}

// Runs the binary with both output streams joined and gives back its text. The exit code is -1 if
// it could not be started or did not exit normally. The unnamed namespace keeps this function
// local, so another test source can define the same name.
std::string RunProgram(const std::string& args, int& exitCode) {
  const std::string command = std::string(SNIPER_BINARY) + " " + args + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(Program, ScriptExitCodesAndSummary) {
  test::TempDir dir;
  const std::string data = " --data-dir " + (dir.Path() / "data").string();
  const auto bad = dir.Path() / "bad.json";
  std::ofstream(bad) << R"({"steps": [{"tap": [1, 2], "up": true}]})";
  int code = -1;
  const std::string refused = RunProgram("--headless --script " + bad.string() + data, code);
  EXPECT_EQ(code, 2) << refused;
  // The whole output is compared, so the refusal must be the only thing printed: the script is
  // checked before the game starts logging.
  EXPECT_EQ(refused,
            "sniper: script '" + bad.string() + "': step 1: one action per step (down, drag, up or tap)\n");

  const auto script = dir.Path() / "short.json";
  // The tap is over within two frames; the until keeps the session going to frame 20.
  std::ofstream(script) << R"({"steps": [{"tap": "center"}], "until": "frames:20"})";
  const auto json = dir.Path() / "summary.json";
  const std::string out =
      RunProgram("--headless --script " + script.string() + " --summary-json " + json.string() + data, code);
  EXPECT_EQ(code, 0) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  // No start level was asked for and 20 frames bring no result, so the summary names level 0 and
  // None.
  EXPECT_NE(out.find("sniper: script level 0 result None"), std::string::npos) << out;
  EXPECT_NE(out.find(" stop until frames 20 "), std::string::npos) << out;
  std::ifstream in(json);
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary.value("driver", ""), "script");
  EXPECT_EQ(summary.value("stop", ""), "until");
  EXPECT_EQ(summary.value("frames", 0), 20);
  // The default is true, so a missing key fails the check instead of passing as false.
  EXPECT_EQ(summary.value("continuePrompt", true), false);

  // Cut off by --frames before its condition: a failed run.
  RunProgram("--headless --frames 10 --script " + script.string() + data, code);
  // This tells a run that was cut off (1) from one that met its condition (0) and from a script
  // that was refused (2).
  EXPECT_EQ(code, 1);
}

// In a window the frames run on measured time, several or none per pass of the loop; the script
// still lands on its frames because the input stage polls it once per frame.
TEST(Program, ScriptPlaysInAWindowToo) {
  // The shell's exit status tells whether xvfb-run can be found; without a virtual display the
  // test is skipped, not failed.
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no xvfb-run here (scripts/install-deps installs it)";
  }
  test::TempDir dir;
  const auto json = dir.Path() / "summary.json";
  const std::string script = (test::TestDataDir() / "scripts" / "level1-all-miss.json").string();
  // The display's system libraries keep allocations to the process's end: no leak check there.
  const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' env -u SDL_VIDEODRIVER "
                              "ASAN_OPTIONS=detect_leaks=0 " +
                              std::string(SNIPER_BINARY) + " --start-level 1 --window 640x360 --script " + script +
                              " --summary-json " + json.string() + " --data-dir " + (dir.Path() / "data").string() +
                              " 2>&1";
  // RunProgram puts the binary first in its command, so the pipe is handled here, where xvfb-run
  // and env have to come before it.
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
    out += buffer;
  }
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  ASSERT_TRUE(WIFEXITED(status)) << out;
  // Exit code 0 although the level is lost: the code says that the until condition was met, not
  // that the player won.
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  std::ifstream in(json);
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << out;
  EXPECT_EQ(summary.value("stop", ""), "until") << out;
  EXPECT_EQ(summary.value("result", ""), "Fail") << out;
  // No kills alone could also mean that no input arrived, so the shot count below must be above
  // zero: the script's presses fired and missed.
  EXPECT_EQ(summary.value("kills", -1), 0) << out;
  EXPECT_GT(summary.value("shots", 0), 0) << out;
}

}  // namespace
}  // namespace sniper::app
