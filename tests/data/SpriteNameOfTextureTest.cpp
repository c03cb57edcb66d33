/*
 * Checks that SpriteNameOfTexture strips "textures/" from the front of a path and keeps the
 * extension.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/gunmodel/AssetPathHelper.h"

namespace sniper::data {
namespace {

TEST(SpriteNameOfTextureTest, OnlyALeadingTexturesFolderIsDropped) {
  struct Case {
    const char* path;
    const char* sprite;
  };
  // The folder counts only with its slash, so a bare "textures" stays, as does one further inside
  // the path.
  const Case cases[] = {
      {"textures/targets/Target1.png", "targets/Target1.png"},
      {"targets/Target1.png", "targets/Target1.png"},
      {"bar_fill", "bar_fill"},
      {"ui/textures/x.png", "ui/textures/x.png"},
      {"textures", "textures"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AssetPathHelper::SpriteNameOfTexture(c.path), c.sprite) << c.path;
  }
}

}  // namespace
}  // namespace sniper::data
