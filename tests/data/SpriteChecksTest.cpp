/*
 * Checks that sprite names in screen files lead to texture files. Validate runs the sprite checks
 * over an assets folder and Problems turns the report into text, one line per screen problem. One
 * test feeds in the project's own assets, the other a small folder with known gaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/validate/ContentValidator.h"
#include "data/validate/SpriteChecks.h"
#include "tests/support/Assets.h"

namespace sniper::data {
namespace {

ContentReport Validate(const std::filesystem::path& assets) {
  ContentValidator validator;
  AddSpriteChecks(validator);
  return validator.Run(assets);
}

// The screens' problems, a line each (the validator also reports the tables a fixture lacks).
std::string Problems(const ContentReport& report) {
  std::string text;
  for (const ContentProblem& problem : report.Problems()) {
    if (const std::string line = ContentReport::Format(problem); line.starts_with("screens/")) {
      text += line + "\n";
    }
  }
  return text;
}

TEST(SpriteChecksTest, EverySpriteTheAuthoredScreensNameIsATexture) {
  // Comparing with an empty text makes a failure print the offending lines.
  EXPECT_EQ(Problems(Validate(test::AssetsDir())), "");
}

// One screen naming sprites in each way a screen can, half of them missing.
TEST(SpriteChecksTest, AMissingSpriteIsReportedWhereverTheScreenNamesIt) {
  test::TempDir assets;
  std::filesystem::create_directories(assets.Path() / "screens");
  std::filesystem::create_directories(assets.Path() / "textures" / "refit");
  // Three letters instead of an image are enough, as the test expects no problem for these files.
  for (const char* present : {"textures/ui/face.png", "textures/refit/grade_a.png", "textures/targets_a.png"}) {
    std::filesystem::create_directories((assets.Path() / present).parent_path());
    std::ofstream(assets.Path() / present) << "png";
  }
  // The grade entry packs a letter and two sprites into one string, names come with and without
  // folder and extension, and the empty pressed sprite counts as no sprite.
  std::ofstream(assets.Path() / "screens" / "UIFake.json") << R"({"root": {"name": "UIFake",
    "components": [{"type": "FakeForm", "m_DayIcons": ["ui/face", "day_two"], "m_PressedSprite": "",
                    "m_GradeSprites": ["A refit/grade_a refit/grade_a_bg"],
                    "m_TargetIconSprites": ["textures/targets_a.png", "textures/targets_b.png"]}],
    "children": [{"name": "Button", "components": [{"type": "Image", "sprite": "ui/face"},
                                                    {"type": "Button", "pressedSprite": "ui/face_down"}]}]}})";
  const std::string problems = Problems(Validate(assets.Path()));
  EXPECT_NE(problems.find("'day_two'"), std::string::npos) << problems;
  EXPECT_NE(problems.find("textures/refit/grade_a_bg.png"), std::string::npos) << problems;
  EXPECT_NE(problems.find("textures/targets_b.png"), std::string::npos) << problems;
  EXPECT_NE(problems.find("UIFake/Button pressedSprite"), std::string::npos) << problems;
  // The four names above are the missing ones; a fifth line would mean that a present or empty
  // name was reported.
  EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 4) << problems;
}

}  // namespace
}  // namespace sniper::data
