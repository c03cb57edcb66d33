/*
 * Opens a hidden window of fixed size and compares a frame drawn in it with a stored reference
 * picture, allowing small differences in colour. With SNIPER_UPDATE_GOLDEN set, the frame becomes
 * the new reference instead.
 */
#include "tests/scenarios/GoldenImage.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "app/GameHost.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/RgbaImage.h"
#include "tests/support/Assets.h"

namespace sniper::scenarios {
namespace {

constexpr int kChannelTolerance = 8;

}  // namespace

std::shared_ptr<engine::platform::Window> OpenGoldenWindow() {
  engine::platform::WindowDesc desc;
  desc.width = kGoldenWidth;
  desc.height = kGoldenHeight;
  desc.hidden = true;
  desc.offscreen = true;
  desc.resizable = false;
  return engine::platform::SdlWindow::Open(desc);
}

void ExpectMatchesGolden(app::GameHost& host, const std::filesystem::path& shot, const std::string& name) {
  ASSERT_TRUE(host.WriteScreenshot(shot));
  const engine::gl::RgbaImage image = engine::gl::ReadPng(shot);
  ASSERT_EQ(image.width, kGoldenWidth);
  ASSERT_EQ(image.height, kGoldenHeight);
  const std::filesystem::path reference = test::TestDataDir() / "golden" / (name + ".png");
  // Any value counts, even an empty one. The skip marks the test as skipped, so a run that
  // rewrites references does not count as a comparison.
  if (std::getenv("SNIPER_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(engine::gl::WritePng(reference, image));
    GTEST_SKIP() << "wrote " << reference;
  }
  const engine::gl::RgbaImage expected = engine::gl::ReadPng(reference);
  const engine::gl::ImageDifference diff = engine::gl::CompareImages(image, expected, kChannelTolerance);
  ASSERT_TRUE(diff.sameSize) << reference;
  // Up to one pixel in 200 may exceed the tolerance: 5,000 in a frame of 1000 by 1000.
  EXPECT_LE(diff.pixelsOverTolerance, kGoldenWidth * kGoldenHeight / 200)
      << "max channel delta " << diff.maxChannelDelta << "; the frame is " << shot;
}

}  // namespace sniper::scenarios
