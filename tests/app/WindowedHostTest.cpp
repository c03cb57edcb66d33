/*
 * Checks the program and its host from three sides: the built binary run as a child process for
 * its screenshots and exit codes, the parsing of the window flags, and a host in this process
 * whose window is a NullWindow. In the last, the test shares the window with the host and emits
 * resize, focus, pointer and close events itself, then looks at what the game made of them. Some
 * events act at once, while a pointer press waits for the next Step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "data/progress/GamePrefsDataModule.h"
#include "engine/camera/Screen.h"
#include "engine/platform/NullWindow.h"
#include "tests/support/Assets.h"

// The host with a window: the renderer it picks, and what the window's events do to the game.
// A real window under a display is driven by tests/app/xdotool_play.sh (CTest: app.window.xdotool_kill).
namespace sniper::app {
namespace {

// Every run here draws with the software GL: its libraries' dynamic thread-local storage trips the
// leak checker's scan of the child at exit ("Tracer caught signal 11"), so the child runs without
// it. The in-process image tests keep the leak check over the renderer.
std::string RunSniper(const std::string& args, int& exitCode) {
  // The setting before the command applies to the child alone. Error output is merged into
  // standard output because popen reads only the latter. The shell splits args at spaces, so a
  // path in them must not contain any.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(SNIPER_BINARY) + " " + args + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  // When the pipe could not be opened, the status of -1 does not count as a normal exit. That case
  // and a child ended by a signal both give an exit code of -1, which no exit status can equal.
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// Width and height from a PNG's header; 0 x 0 when it is not one.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& path) {
  // A PNG opens with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type.
  // The width therefore starts at byte 16 and the height at byte 20, and 24 bytes are enough.
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> head(24);
  if (!in.read(reinterpret_cast<char*>(head.data()), 24) || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') {
    return {0, 0};
  }
  // PNG numbers have their highest byte first: 00 00 01 40 gives 256 + 64 = 320.
  auto be = [&](std::size_t at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           head[at + 3];
  };
  return {be(16), be(20)};
}

TEST(Program, HeadlessScreenshotIsAPngOfTheAskedSize) {
  test::TempDir dir;
  const auto shot = dir.Path() / "out.png";
  int code = -1;
  const std::string out = RunSniper("--headless --frames 3 --window 320x200 --screenshot " + shot.string() + " --data-dir " +
                                  (dir.Path() / "data").string(),
                              code);
  // Asked before the exit code, so that a machine without OpenGL skips the test instead of failing
  // it.
  if (out.find("none could be made") != std::string::npos) {
    GTEST_SKIP() << "no OpenGL context here: " << out;
  }
  ASSERT_EQ(code, 0) << out;
  EXPECT_EQ(PngSize(shot), std::make_pair(std::uint32_t{320}, std::uint32_t{200})) << out;
  EXPECT_NE(out.find("sniper: wrote " + shot.string() + " (320x200)"), std::string::npos) << out;
  EXPECT_NE(out.find("sniper: 3 frames"), std::string::npos) << out;
}

TEST(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
  test::TempDir dir;
  int code = -1;
  // Nobody can create folders under /proc, not even root, so the write fails whoever runs the
  // test.
  const std::string out = RunSniper("--headless --frames 1 --window 64x64 --screenshot /proc/no/such/dir/out.png --data-dir " +
                                  dir.Path().string(),
                              code);
  if (out.find("none could be made") != std::string::npos) {
    GTEST_SKIP() << "no OpenGL context here";
  }
  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("could not be written"), std::string::npos) << out;
}

TEST(AppOptions, WindowFullscreenAndScreenshotFlags) {
  const ParseResult ok = ParseArguments({"--window", "640x360", "--fullscreen", "--screenshot", "a.png"});
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ok.options.windowWidth, 640);
  EXPECT_EQ(ok.options.windowHeight, 360);
  EXPECT_TRUE(ok.options.fullscreen);
  EXPECT_EQ(ok.options.screenshotPath, "a.png");
  const AppOptions defaults = ParseArguments({}).options;
  EXPECT_EQ(defaults.windowWidth, 1280);
  EXPECT_EQ(defaults.windowHeight, 720);
  EXPECT_FALSE(defaults.fullscreen);
  EXPECT_TRUE(defaults.screenshotPath.empty());
  for (const auto& args : std::vector<std::vector<std::string>>{{"--window", "640"},
                                                                {"--window", "0x10"},
                                                                {"--window", "axb"},
                                                                {"--window", "640x"},
                                                                {"--window", "-5x10"},
                                                                {"--window", "99999x10"},
                                                                {"--window"},
                                                                {"--screenshot"},
                                                                {"--screenshot", ""}}) {
    // One of the lists holds the flag alone, so the message asks for the size before it reads a
    // second word.
    EXPECT_FALSE(ParseArguments(args).ok) << args[0] << " " << (args.size() > 1 ? args[1] : "");
  }
  for (const char* flag : {"--window", "--fullscreen", "--screenshot"}) {
    EXPECT_NE(Usage().find(flag), std::string::npos) << flag;
  }
}

class WindowedHost : public ::testing::Test {
 protected:
  // The screen size is static and outlives the host. The tests change it, so it goes back to the
  // default for whichever test runs next in this process.
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
  test::TempDir m_Data;
};

TEST_F(WindowedHost, HeadlessDrawsWithTheNullRendererEveryFrame) {
  GameHostConfig config;
  config.dataDir = m_Data.Path();
  config.resourceMode = "editor";
  GameHost host(config);
  ASSERT_TRUE(host.Boot());
  EXPECT_STREQ(host.GetRenderer().GetName(), "null");
  EXPECT_STREQ(core::GameManager::Renderer()->GetName(), "null");
  host.Step();
  host.Step();
  // One draw for each Step and none from the boot.
  EXPECT_EQ(host.Components().nullRenderer.GetFrameCount(), 2);
  EXPECT_FALSE(host.WriteScreenshot(m_Data.Path() / "x.png")) << "nothing is drawn headless";
}

TEST_F(WindowedHost, WindowEventsReachTheGame) {
  auto window = std::make_shared<engine::platform::NullWindow>(800, 600);
  GameHostConfig config;
  config.dataDir = m_Data.Path();
  config.resourceMode = "editor";
  config.window = window;
  GameHost host(config);
  ASSERT_TRUE(host.Boot());
  EXPECT_STREQ(host.GetRenderer().GetName(), "null") << "a window without GL draws nothing";
  EXPECT_EQ(engine::Screen::Width(), 800);
  EXPECT_EQ(host.Components().widgets.ScreenHeight(), 600);
  host.Step();

  window->EmitResize(1024, 576);
  // The new size is there as soon as the event is emitted; no Step is needed.
  EXPECT_EQ(engine::Screen::Width(), 1024);
  EXPECT_EQ(engine::Screen::Height(), 576);
  EXPECT_EQ(host.Components().widgets.ScreenWidth(), 1024);

  // Focus lost is the app's pause: the progress is saved at once (once it has been loaded).
  auto* prefs = host.Components().dataModules->TryGetData<data::GamePrefsDataModule>();
  ASSERT_NE(prefs, nullptr);
  ASSERT_TRUE(host.RunUntil([&] { return prefs->IsLoaded(); }, 600));
  const auto settings = m_Data.Path() / "settings.json";
  std::error_code ec;
  // With the old file gone, finding one after the focus event proves that the event wrote it. The
  // error code keeps a missing file from throwing.
  std::filesystem::remove(settings, ec);
  window->EmitFocus(false);
  EXPECT_TRUE(std::filesystem::exists(settings));
  window->EmitFocus(true);

  // A press reaches the event system in the next frame's input stage.
  engine::input::PointerEvent press;
  press.phase = engine::input::PointerPhase::Down;
  press.position = {10.0f, 10.0f};
  window->EmitPointer(press);
  EXPECT_FALSE(host.Components().input.IsPointerDown());
  host.Step();
  EXPECT_TRUE(host.Components().input.IsPointerDown());

  // Closing asks for the quit path; the measured loop runs whole frames and shows each pass.
  EXPECT_FALSE(host.IsCloseRequested());
  // Closing is only a request: the host still runs frames below, until Quit is called.
  window->EmitClose();
  EXPECT_TRUE(host.IsCloseRequested());
  const std::int64_t before = host.FrameCount();
  // Two and a half frames' worth of time runs two whole frames.
  EXPECT_EQ(host.Advance(1.0 / 60.0 * 2.5), 2);
  EXPECT_EQ(host.FrameCount(), before + 2);
  // Even with the half frame left over, about 8.3 ms, one more millisecond stays short of the 16.7
  // ms a frame needs.
  EXPECT_EQ(host.Advance(0.001), 0);
  // The count covers the whole test, so the two frames caught up in one pass were not presented
  // one by one.
  EXPECT_EQ(window->GetPresentCount(), 1);
  host.Quit();
}

}  // namespace
}  // namespace sniper::app
