/*
 * Loads the engine's JSON settings and checks the tags, input axes and layer names they give,
 * first from the shipped file and then from a missing and a malformed one. Loading just fills a
 * config object; Apply is what changes the global layer table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/scene/EngineConfig.h"
#include "engine/scene/Layers.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {

TEST(EngineConfig, TheShippedFileNamesLayersTagsAndAxes) {
  test::LogCapture capture;
  const EngineConfig config = EngineConfig::Load(test::AssetsDir() / EngineConfig::kRelativePath);
  EXPECT_EQ(capture.ErrorCount(), 0);
  for (const char* tag : {"Wood", "Stone", "Iron", "Water", "Player", "Target", "Untagged"}) {
    EXPECT_NE(std::find(config.tags.begin(), config.tags.end(), tag), config.tags.end()) << tag;
  }
  EXPECT_EQ(config.horizontalAxis, "Mouse X");
  EXPECT_EQ(config.verticalAxis, "Mouse Y");
  ASSERT_EQ(config.layerNames.size(), 32u);
  // NameToLayer and the masks read the global table, so the loaded names have to be applied first.
  config.Apply();
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_GE(Layers::NameToLayer("RagdollActive"), 0);
  EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
  const LayerMask mask = Layers::EveryLayerExcept({"RagdollActive", "RagdollInactive"});
  EXPECT_EQ(mask & LayerBit(Layers::NameToLayer("RagdollActive")), 0u);
  EXPECT_NE(mask & LayerBit(0), 0u);
  // The table outlives the test; without the reset later tests would see the shipped layer names.
  Layers::ResetToDefaults();
}

TEST(EngineConfig, MissingOrBadFilesGiveDefaultsAndOneError) {
  {
    test::LogCapture capture;
    const EngineConfig config = EngineConfig::Load("/nonexistent/engine.json");
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(config.horizontalAxis, "Mouse X");
    EXPECT_EQ(config.layerNames, Layers::DefaultLayerNames());
  }
  test::TempDir dir;
  const auto file = dir.Path() / "engine.json";
  // The number 5 is not a valid tag, and the tags are read before the axes. The whole tag list
  // therefore falls back to the defaults and "Look X" is not reached.
  std::ofstream(file) << R"({ "tags": ["Untagged", 5], "inputAxes": { "horizontal": "Look X" } })";
  test::LogCapture capture;
  const EngineConfig config = EngineConfig::Load(file);
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_EQ(config.tags, Layers::DefaultTags());
  EXPECT_EQ(config.horizontalAxis, "Mouse X") << "reading stops at the first bad field";
  // An unknown layer adds no bit to the mask but does log an error, which takes the count from 1
  // to 2.
  EXPECT_EQ(Layers::GetMask({"Terrain", "Nope"}), LayerBit(1));
  EXPECT_EQ(capture.ErrorCount(), 2);
}

}  // namespace sniper::engine
