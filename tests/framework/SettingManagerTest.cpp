/*
 * Checks that settings survive a trip through a file, and what happens when that file is missing,
 * damaged, too large or cannot be written. Values are kept in memory between Load and Save, so
 * tests use a second SettingManager on the same folder to see what really reached the disk.
 * Damaged files are written by hand, then looked for under their backup name. Errors are counted
 * through a LogCapture, which must exist before the calls it is meant to see.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/setting/SettingManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// Stands in for a game's own saved type. The defaulted comparison checks both members, so a round
// trip that loses one of them fails.
struct SavedRecord {
  std::string root;
  std::vector<std::string> values;
  bool operator==(const SavedRecord&) const = default;
};
// Generates the to_json and from_json functions, which nlohmann finds through the type's
// namespace. The macro must therefore stay in the same namespace as SavedRecord. The member names
// become the JSON keys.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedRecord, root, values)

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  // Binary mode writes the bytes unchanged, which the byte-for-byte backup checks depend on. The
  // stream closes when the function returns.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Reads everything, including whitespace and control bytes. A file that cannot be opened gives an
// empty string, so the result alone does not prove that a file exists.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(SettingManager, ValuesWrittenByOneInstanceAreReadByASecond) {
  test::TempDir dir;
  const auto folder = dir.Path() / "data";
  {
    // The writer lives in its own block and is gone before the reader is made, so the values can
    // reach the reader through the file alone. The test itself does not create the "data" folder:
    // loading with no settings there counts as success.
    SettingManager writer;
    EXPECT_TRUE(writer.Load(folder));
    writer.SetBool("Setting.MusicMuted", true);
    writer.SetInt("Level", 17);
    writer.SetFloat("Sensitivity", 0.3f);
    writer.SetString("Language", "English");
    writer.SetObject("Progress", SavedRecord{"Player", {"a", "b"}});
    EXPECT_TRUE(writer.Save());
  }
  SettingManager reader;
  EXPECT_TRUE(reader.Load(folder));
  EXPECT_TRUE(reader.GetBool("Setting.MusicMuted"));
  EXPECT_EQ(reader.GetInt("Level"), 17);
  EXPECT_FLOAT_EQ(reader.GetFloat("Sensitivity"), 0.3f);
  EXPECT_EQ(reader.GetString("Language"), "English");
  EXPECT_EQ(reader.GetObject("Progress", SavedRecord{}), (SavedRecord{"Player", {"a", "b"}}));
  EXPECT_EQ(reader.Count(), 5);
  // The temporary name used while saving must not be left behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json.tmp"));
}

TEST(SettingManager, AbsentKeysGiveTheDefaultAndRemoveWorks) {
  test::TempDir dir;
  SettingManager settings;
  settings.Load(dir.Path());
  EXPECT_TRUE(settings.GetBool("Setting.Shake", true));
  EXPECT_EQ(settings.GetInt("Missing", -3), -3);
  EXPECT_EQ(settings.GetString("Missing", "x"), "x");
  EXPECT_EQ(settings.GetObjectText("Missing"), std::nullopt);
  settings.SetBool("Setting.Shake", false);
  EXPECT_TRUE(settings.HasSetting("Setting.Shake"));
  EXPECT_TRUE(settings.RemoveSetting("Setting.Shake"));
  EXPECT_FALSE(settings.RemoveSetting("Setting.Shake"));
  // After removal the caller's default counts again; the false stored earlier is gone.
  EXPECT_TRUE(settings.GetBool("Setting.Shake", true));
}

TEST(SettingManager, AValueOfAnotherTypeGivesTheDefaultAndOneError) {
  test::LogCapture capture;
  test::TempDir dir;
  SettingManager settings;
  settings.Load(dir.Path());
  settings.SetString("Key", "text");
  // A stored value of the wrong type is not converted. Each of these three reads returns its own
  // fallback and logs one error.
  EXPECT_TRUE(settings.GetBool("Key", true));
  EXPECT_EQ(settings.GetInt("Key", 4), 4);
  EXPECT_EQ(settings.GetObject("Key", SavedRecord{"fallback", {}}).root, "fallback");
  EXPECT_EQ(capture.ErrorCount(), 3);
  // Text that does not parse is refused before anything is stored, so the old string under the key
  // stays.
  EXPECT_FALSE(settings.SetObjectText("Key", "{not json"));
  EXPECT_EQ(settings.GetString("Key"), "text");
  EXPECT_TRUE(settings.SetObjectText("Key", R"({"a":1})"));
  EXPECT_EQ(settings.GetObjectText("Key"), std::string(R"({"a":1})"));
}

TEST(SettingManager, AnUnreadableFileIsSetAsideLoggedOnceAndReplacedByDefaults) {
  // Different ways to be unusable: empty, cut off, not JSON, valid JSON whose top level is not an
  // object, and a good object followed by more text. The last one must not be accepted for its
  // first part.
  const std::string bad[] = {"", "{\"Level\": 3,", "garbage \x01\x02", "[1, 2, 3]", "{\"Level\": 3}\n{"};
  for (const std::string& text : bad) {
    test::TempDir dir;
    WriteFile(dir.Path() / "settings.json", text);
    test::LogCapture capture;
    SettingManager settings;
    // False reports the bad file, but the manager is usable afterwards: it is empty, returns
    // defaults and can save to the same folder.
    EXPECT_FALSE(settings.Load(dir.Path()));
    EXPECT_EQ(capture.ErrorCount(), 1) << text;
    EXPECT_EQ(settings.Count(), 0);
    EXPECT_EQ(settings.GetInt("Level", -1), -1);
    EXPECT_EQ(ReadFile(dir.Path() / "settings.json.corrupt-1"), text);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "settings.json"));
    // The next save writes a good file; a second bad file gets the next backup name.
    settings.SetInt("Level", 4);
    EXPECT_TRUE(settings.Save());
    SettingManager again;
    EXPECT_TRUE(again.Load(dir.Path()));
    EXPECT_EQ(again.GetInt("Level"), 4);
    WriteFile(dir.Path() / "settings.json", "{");
    // Loading again drops to the backup scheme a second time. The first name is taken, so the
    // number goes up and the earlier backup is not overwritten.
    EXPECT_FALSE(again.Load(dir.Path()));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "settings.json.corrupt-2"));
  }
}

// A file nested far too deep, or too large, is kept aside byte for byte: reading it back in full
// to write the copy once made an 800 MB backup of a 40 KB file.
TEST(SettingManager, AFileBeyondTheLimitsIsSetAsideUnchangedWithOneError) {
  // Puts the given number of arrays inside one object, so the text is one level deeper than the
  // argument. With kMaxDepth it lands just past the limit.
  auto nested = [](int depth) {
    return "{\"Setting.Language\": " + std::string(depth, '[') + "1" + std::string(depth, ']') + "}";
  };
  const std::string cases[] = {nested(20'000), nested(100'000), nested(SettingManager::kMaxDepth),
                               "{\"Long\": \"" + std::string(SettingManager::kMaxFileBytes, 'x') + "\"}"};
  for (const std::string& text : cases) {
    // Names the failing case by its size, since printing the text would flood the output.
    SCOPED_TRACE(text.size());
    test::TempDir dir;
    WriteFile(dir.Path() / "settings.json", text);
    test::LogCapture capture;
    SettingManager settings;
    EXPECT_FALSE(settings.Load(dir.Path()));
    EXPECT_EQ(capture.ErrorCount(), 1);
    EXPECT_EQ(settings.Count(), 0);
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "settings.json.corrupt-1"), text.size());
    settings.SetBool("Setting.MusicMuted", true);
    EXPECT_TRUE(settings.Save());
    // The new file holds the one fresh setting and nothing carried over from the refused file.
    EXPECT_LT(std::filesystem::file_size(dir.Path() / "settings.json"), 100u);
  }
  test::TempDir dir;
  // A file that never ends: the read has to stop by its own limit and cannot wait for the end.
  // Setting it aside must rename the link, because copying its content would not finish.
  std::filesystem::create_symlink("/dev/zero", dir.Path() / "settings.json");
  SettingManager endless;
  EXPECT_FALSE(endless.Load(dir.Path()));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "settings.json.corrupt-1"));
}

TEST(SettingManager, SaveNeverWritesAFileTheNextStartWouldRefuse) {
  test::TempDir dir;
  SettingManager settings;
  settings.Load(dir.Path());
  settings.SetInt("Level", 3);
  ASSERT_TRUE(settings.Save());
  test::LogCapture capture;
  // The string alone fills the size limit, so its key and quotes push the file over it. Setting
  // the value works; it is Save that refuses, and the earlier good file stays in place.
  settings.SetString("Long", std::string(SettingManager::kMaxFileBytes, 'x'));
  EXPECT_FALSE(settings.Save());
  EXPECT_EQ(capture.ErrorCount(), 1);
  SettingManager next;
  EXPECT_TRUE(next.Load(dir.Path()));
  EXPECT_EQ(next.GetInt("Level"), 3);
  EXPECT_FALSE(next.HasSetting("Long"));
}

TEST(SettingManager, SaveReplacesTheOldFileWhole) {
  test::TempDir dir;
  SettingManager settings;
  settings.Load(dir.Path());
  // The first file is much longer than the second. If the new text were written over the old
  // without cutting it, the leftover tail would make the parse below fail.
  settings.SetString("Long", std::string(5000, 'x'));
  ASSERT_TRUE(settings.Save());
  settings.RemoveAllSettings();
  settings.SetInt("Short", 1);
  ASSERT_TRUE(settings.Save());
  const nlohmann::json written = nlohmann::json::parse(ReadFile(dir.Path() / "settings.json"));
  EXPECT_EQ(written, nlohmann::json({{"Short", 1}}));
}

TEST(SettingManager, SaveFailuresAreReportedNotHidden) {
  test::LogCapture capture;
  SettingManager unloaded;
  // Without a Load there is no folder to write to.
  EXPECT_FALSE(unloaded.Save());
  test::TempDir dir;
  WriteFile(dir.Path() / "file", "x");
  SettingManager settings;
  settings.Load(dir.Path() / "file");  // a folder that is a file
  EXPECT_FALSE(settings.Save());
  EXPECT_EQ(capture.ErrorCount(), 2);
}

TEST(SettingManager, TheDefaultFolderFollowsXdgThenHome) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string because setenv and unsetenv may invalidate the pointer getenv returned.
  // Later the pointer is just tested for null and not read.
  const std::string savedXdg = xdg != nullptr ? xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(SettingManager::DefaultDataFolder(), std::filesystem::path("/tmp/xdg-test/sniper"));
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home != nullptr) {
    EXPECT_EQ(SettingManager::DefaultDataFolder(), std::filesystem::path(home) / ".local/share/sniper");
  }
  // The environment belongs to the whole process, so the old value is put back for later tests. If
  // there was none, the variable is left unset, as it was.
  if (xdg != nullptr) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  }
}

}  // namespace sniper::framework
