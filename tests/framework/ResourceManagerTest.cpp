/*
 * Tests the path rules for asset names and the deferred loading built on them. Names are checked
 * as text first, then resolved against the root folder, where links count too. ResourceManager
 * queues requests and reports their outcome through callbacks during Update, never inside the call
 * that made the request in these tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/resource/AssetPath.h"
#include "framework/resource/ResourceManager.h"
#include "tests/support/Assets.h"

namespace sniper::framework {
namespace {

// Creates the parent folders first. The temporary stream closes at the end of the statement, so
// the file is complete on return; binary mode keeps line ends as given.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(AssetPathTest, OnlyRelativeNamesInsideTheAssetsFolderAreSafe) {
  struct Case {
    const char* name;
    bool safe;
  };
  // The rule looks at the spelling, not the target: "layouts/./Desert.txt" would stay in the
  // folder but is refused, as are empty segments and backslashes.
  const Case cases[] = {
      {"layouts/Desert.txt", true},
      {"a.txt", true},
      {"", false},
      {"/etc/passwd", false},
      {"../secret.txt", false},
      {"layouts/../../x", false},
      {"layouts/./Desert.txt", false},
      {"layouts//Desert.txt", false},
      {"layouts\\Desert.txt", false},
      {"layouts/", false},
      {"..", false},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(AssetPath::IsSafeName(c.name, reason), c.safe) << c.name;
    // A reason is filled in exactly when the name is refused.
    EXPECT_EQ(reason.empty(), c.safe) << c.name;
  }
}

TEST(AssetPathTest, ASymbolicLinkLeadingOutOfTheFolderIsRefused) {
  test::TempDir outside;
  test::TempDir root;
  Write(outside.Path() / "secret.txt", "secret");
  std::filesystem::create_directory_symlink(outside.Path(), root.Path() / "link");
  std::filesystem::path file;
  std::string reason;
  // The name has no forbidden segment, so the refusal has to come from where the link really
  // leads.
  EXPECT_FALSE(AssetPath::Resolve(root.Path(), "link/secret.txt", file, reason));
  EXPECT_NE(reason.find("outside"), std::string::npos);
}

TEST(ResourceManagerTest, TextAssetsArriveInTheNextUpdateWithTheirUserData) {
  test::TempDir root;
  Write(root.Path() / "layouts" / "Desert.txt", "rows\n");
  ResourceManager resources;
  resources.SetAssetRoot(root.Path());
  resources.SetCurrentVariant("hd");
  EXPECT_EQ(resources.GetCurrentVariant(), "hd");

  std::vector<std::string> seen;
  LoadAssetCallbacks callbacks;
  // The cast matches the int that the loads below pass; another type would make any_cast throw.
  callbacks.success = [&](const std::string& name, const std::string& text, const std::any& user) {
    seen.push_back("ok " + name + " " + text + std::to_string(std::any_cast<int>(user)));
  };
  callbacks.failure = [&](const std::string& name, const std::string& error, const std::any& user) {
    seen.push_back("fail " + name + " " + std::to_string(std::any_cast<int>(user)) +
                   (error.empty() ? "" : " why"));
  };
  resources.LoadAsset("layouts/Desert.txt", callbacks, 1);
  resources.LoadAsset("layouts/Missing.txt", callbacks, 2);
  resources.LoadAsset("../Desert.txt", callbacks, 3);
  // Even the name that breaks the path rules is reported later, so all three requests are pending.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(resources.PendingCount(), 3);
  resources.Update();
  // Outcomes follow the order of the requests, and a failure doesn't hold up the next one.
  const std::vector<std::string> expected = {"ok layouts/Desert.txt rows\n1",
                                             "fail layouts/Missing.txt 2 why", "fail ../Desert.txt 3 why"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(resources.PendingCount(), 0);
}

TEST(ResourceManagerTest, PackageInitialisationCompletesInTheNextUpdate) {
  ResourceManager resources;
  resources.SetResourceMode(ResourceMode::Package);
  bool done = false;
  resources.InitResources([&] { done = true; });
  EXPECT_FALSE(done);
  resources.Update();
  EXPECT_TRUE(done);
  EXPECT_STREQ(ToString(resources.GetResourceMode()), "Package");
}

}  // namespace
}  // namespace sniper::framework
