/*
 * Tests the program from outside and inside: some tests start the built binary and judge its exit
 * code, output and JSON summary, others call ParseArguments or step a GameHost directly.
 * RunProgram joins both output streams into one text, which the tests then search for trace lines
 * and messages. Runs that write data get their own temporary folder, so they do not see each
 * other's files. Exit code 0 stands for a good run and 2 for a usage error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::app {
namespace {

// Runs the binary through the shell, so args is split at spaces and paths must not contain any.
// The exit code is -1 when the pipe cannot be opened or the command did not exit normally, which
// no expected code matches.
std::string RunProgram(const std::string& args, int& exitCode) {
  const std::string command = std::string(SNIPER_BINARY) + " " + args + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  // Reads until the program closes its output, before pclose waits for it. A line longer than 511
  // characters comes in pieces, which the appending joins again.
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) {
    output += buffer;
  }
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

// Counts occurrences anywhere in the text, not just at line starts, and without overlap. The
// prefix must not be empty, or pos would never move forward.
int CountLines(const std::string& text, const std::string& prefix) {
  int n = 0;
  size_t pos = 0;
  while ((pos = text.find(prefix, pos)) != std::string::npos) {
    ++n;
    pos += prefix.size();
  }
  return n;
}

TEST(Program, FlagsExitCodesAndFrameTrace) {
  test::TempDir data;
  int code = -1;
  const std::string frames = RunProgram("--headless --frames 3 --trace frames --data-dir " + data.Path().string(), code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(CountLines(frames, "[frames] frame "), 3) << frames;

  const std::string help = RunProgram("--help", code);
  EXPECT_EQ(code, 0);
  for (const char* flag : {"--help", "--version", "--headless", "--frames", "--data-dir", "--seed", "--log-level",
                           "--trace", "--resource-mode", "--assets-dir"}) {
    EXPECT_NE(help.find(flag), std::string::npos) << flag;
  }

  // The flag is known but its value is missing, which is a usage error just like an unknown flag.
  RunProgram("--frames", code);
  EXPECT_EQ(code, 2);
  const std::string bad = RunProgram("--no-such-flag", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(bad.find("unknown flag"), std::string::npos);
}

TEST(Program, ResourceModeChoosesTheLaunchPhasesNextPhase) {
  struct Case {
    const char* mode;
    const char* next;
  };
  for (const Case& c : {Case{"editor", "enter PreloadPhase"}, Case{"package", "enter ResourceInitPhase"},
                        Case{"updatable", "enter VersionCheckPhase"}}) {
    test::TempDir data;
    int code = -1;
    const std::string out = RunProgram(std::string("--headless --frames 5 --trace procedures --resource-mode ") +
                                           c.mode + " --data-dir " + data.Path().string(),
                                       code);
    EXPECT_EQ(code, 0) << out;
    // The three trace lines must follow each other directly, so a phase entered between
    // LaunchPhase and the expected one fails the test.
    EXPECT_NE(out.find("[procedures] enter LaunchPhase\n[procedures] leave LaunchPhase\n[procedures] " +
                       std::string(c.next)),
              std::string::npos)
        << c.mode << "\n"
        << out;
  }
}

TEST(GameHost, BootsHeadlessAndSteps) {
  test::TempDir data;
  GameHostConfig config;
  config.dataDir = data.Path();
  config.resourceMode = "editor";
  GameHost host(config);
  ASSERT_TRUE(host.Boot());
  EXPECT_EQ(host.CurrentProcedureName(), "LaunchPhase");
  // One step is enough to leave LaunchPhase, which is still the current procedure straight after
  // Boot.
  host.Step();
  EXPECT_EQ(host.FrameCount(), 1);
  EXPECT_NE(host.CurrentProcedureName(), "LaunchPhase");
}

TEST(AppOptions, RejectsBadValues) {
  // Each inner list is a whole command line. A lone flag lacks its value, and rates must lie in 0
  // to 1. In the last list the rate 0.5 is in range but is refused together with the mode none.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--frames", "-1"}, {"--frames", "x"}, {"--seed", "1.5"}, {"--log-level", "loud"},
           {"--resource-mode", "cloud"}, {"--trace", ""}, {"--data-dir"}, {"--ads", "phone"}, {"--ads"},
           {"--ads-fail-rate", "1.5"}, {"--ads-fail-rate", "-0.1"}, {"--ads-no-fill-rate", "some"},
           {"--ads", "none", "--ads-fail-rate", "0.5"}}) {
    EXPECT_FALSE(ParseArguments(args).ok) << args[0];
  }
  // Zero frames is accepted, while -1 above is not.
  EXPECT_TRUE(ParseArguments({"--headless", "--frames", "0", "--seed", "42"}).ok);
  // A rate of 1 is the upper end of the range and still allowed.
  const ParseResult ads = ParseArguments({"--ads", "simulated", "--ads-fail-rate", "0.25", "--ads-no-fill-rate", "1"});
  ASSERT_TRUE(ads.ok) << ads.error;
  EXPECT_EQ(ads.options.ads, "simulated");
  EXPECT_DOUBLE_EQ(ads.options.adsFailRate, 0.25);
  EXPECT_DOUBLE_EQ(ads.options.adsNoFillRate, 1.0);
  EXPECT_TRUE(ParseArguments({}).options.ads.empty()) << "the mode follows the window when not asked";
}

// The JSON summary carries what the summary line says.
TEST(Program, AutoplayWritesTheSummaryAsJson) {
  test::TempDir data;
  const std::string jsonPath = (data.Path() / "summary.json").string();
  int code = -1;
  const std::string out = RunProgram("--headless --autoplay --start-level 1 --data-dir " +
                                         data.Path().string() + " --summary-json " + jsonPath,
                                     code);
  EXPECT_EQ(code, 0) << out;
  std::ifstream in(jsonPath);
  // With exceptions turned off, a missing or broken file gives a discarded value, which the object
  // check below reports along with the program's output.
  const nlohmann::json summary = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << out;
  // The defaults given to value() are chosen to fail their checks, so a missing key cannot pass:
  // level 0 is not 1, and -1 kills is not above 0.
  EXPECT_EQ(summary.value("level", 0), 1);
  EXPECT_EQ(summary.value("result", ""), "Success");
  const int kills = summary.value("kills", -1);
  EXPECT_GT(kills, 0);
  // Autoplay is expected to kill with every shot, so the two counts agree.
  EXPECT_EQ(summary.value("shots", -1), kills);
  ASSERT_TRUE(summary.contains("killsByKind") && summary["killsByKind"].is_object());
  EXPECT_GE(summary["killsByKind"].value("HeadKill", 0), 1);
  // Coins may stay equal but not drop. If both keys were missing, -1 against 0 would fail.
  EXPECT_GE(summary.value("coinsAfter", -1.0), summary.value("coinsBefore", 0.0));
  EXPECT_GT(summary.value("frames", 0), 0);
  EXPECT_GT(summary.value("wallSeconds", 0.0), 0.0);
  EXPECT_NE(out.find("result Success"), std::string::npos) << out;
  EXPECT_NE(out.find("(HeadKill "), std::string::npos) << out;
  EXPECT_NE(out.find(" wall "), std::string::npos) << out;

  RunProgram("--headless --summary-json " + jsonPath, code);
  EXPECT_EQ(code, 2) << "a summary without --autoplay is a usage error";
}

}  // namespace
}  // namespace sniper::app
