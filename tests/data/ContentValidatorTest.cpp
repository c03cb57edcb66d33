/*
 * Runs the content validator over the authored assets and over deliberately broken copies of them.
 * A broken case copies the asset folders, rewrites one match in one table and then looks for the
 * expected problem text in the report. The untouched assets must pass, which makes the reported
 * problems the result of the rewrite.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "data/validate/ContentValidator.h"
#include "data/validate/TableChecks.h"
#include "tests/support/Assets.h"

namespace sniper::data {
namespace {

namespace fs = std::filesystem;

// Puts one formatted problem on a line, for failure messages and for substring searches.
std::string Describe(const ContentReport& report) {
  std::string text;
  for (const auto& problem : report.Problems()) {
    text += ContentReport::Format(problem) + "\n";
  }
  return text;
}

// The table checks must be added before Run, as a new validator is built for each call.
ContentReport Validate(const fs::path& assets) {
  ContentValidator validator;
  AddTableChecks(validator);
  return validator.Run(assets);
}

// A copy of the authored tables (and the models and textures their rows name) with one line
// rewritten.
class BrokenCopy {
 public:
  // Every instance copies into its own temporary folder, so cases cannot affect each other or the
  // authored files.
  BrokenCopy() {
    for (const char* folder : {"tables", "entities", "textures"}) {
      fs::copy(test::AssetsDir() / folder, m_Dir.Path() / folder, fs::copy_options::recursive);
    }
  }
  const fs::path& Path() const { return m_Dir.Path(); }

  // Rewrites the first match only. A pattern without a match fails the test and returns before
  // writing; otherwise a changed table could turn a case into a check of unbroken data.
  void Replace(const std::string& table, const std::regex& pattern, const std::string& replacement) {
    const fs::path file = m_Dir.Path() / "tables" / (table + ".txt");
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string changed = std::regex_replace(text, pattern, replacement, std::regex_constants::format_first_only);
    ASSERT_NE(changed, text) << "pattern did not match in " << table;
    // The temporary stream is destroyed at the end of this statement, so the text is on disk
    // before the validator reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << changed;
  }

 private:
  test::TempDir m_Dir;
};

TEST(ContentValidatorTest, TheAuthoredAssetsPass) {
  const ContentReport report = Validate(test::AssetsDir());
  EXPECT_TRUE(report.Ok()) << Describe(report);
}

TEST(ContentValidatorTest, ALevelWhoseSceneIdPointsNowhereIsNamedByFileAndRow) {
  // The leading newline ties the match to the start of a row, and $1 puts the captured note back
  // unchanged.
  BrokenCopy copy;
  // level 7: cells label, id, note, SceneId ...
  copy.Replace("Level", std::regex("\nlevel7\t7\t([^\t]*)\t[0-9]+\t"), "\nlevel7\t7\t$1\t999\t");
  const ContentReport report = Validate(copy.Path());
  // Exactly one problem: a bad scene id must not set off follow-up reports.
  ASSERT_EQ(report.Problems().size(), 1u) << Describe(report);
  EXPECT_EQ(ContentReport::Format(report.Problems()[0]),
            "tables/Level.txt: row 7: SceneId 999 names no row of tables/Scene.txt");
}

TEST(ContentValidatorTest, BrokenReferencesAcrossTablesAreFound) {
  struct Case {
    std::string table;
    std::string pattern;
    std::string replacement;
    std::string expected;
  };
  // Patterns ending in [^\n]* remove a row with the newline before it, leaving no blank line. Bad
  // references are reported by row id, but a cell that cannot be parsed by file line and cell.
  // Cells count from 0: in the last case level2 is cell 0 and -1.0.5 is cell 8.
  const std::vector<Case> cases = {
      {"LevelReward", "\nlevel3\t3\t[0-9]+", "", "tables/Level.txt: row 3: has no reward row"},
      {"GunShop", "\ngun104\t104\t[^\n]*", "", "tables/Gun.txt: row 104: has no row in tables/GunShop.txt"},
      {"Entity", "\ntargetdrum\t1005\t[^\n]*", "", "no row for EntityTypeId TargetDrum (1005)"},
      {"UIForm", "\nuipauseform\t1007\t[^\n]*", "", "no row for UIFormId UIPauseForm (1007)"},
      {"Sound", "\nwind\t10023\t[^\n]*", "", "tables/Scene.txt: row 1: MusicId 10023 names no row of tables/Sound.txt"},
      {"Target", "\ntargetc4\t18\t[^\n]*", "", "no row for target kind 18"},
      {"Hero", "Hero_Ghost", "Hero_Nobody", "tables/Hero.txt: row 2: EnumName \"Hero_Nobody\" is no TextId"},
      {"TrialGun", "1002\\|2002", "1002|2003", "tables/TrialGun.txt: row 3: part 2003 does not fit gun 102"},
      {"HitObstacle", "\tStone\t", "\tstone\t", "ObsType \"stone\" is no surface kind"},
      {"Component", "entities/parts/scope_8x.json", "entities/parts/scope_80x.json",
       "tables/Component.txt: row 5002: ModelPath \"entities/parts/scope_80x.json\" names no file below the assets folder"},
      {"Hero", "textures/heroes/ghost_skin.png", "textures/heroes/nobody.png",
       "tables/Hero.txt: row 2: SkinTex \"textures/heroes/nobody.png\" names no file"},
      {"OnlineBox", "2\\|1\t60", "2:1\t60", "holds ':' or ','"},
      {"Level", "\t1024\t", "\t4242\t", "tables/Level.txt: row 24: NameId 4242 names no row of tables/Localization.txt"},
      {"Level", "\nlevel2\t2\t[^\t]*\t1\t2\t1002\t5\t3\t-1.0", "\nlevel2\t2\tx\t1\t2\t1002\t5\t3\t-1.0.5",
       "tables/Level.txt:4: cell 8: LevelTime"},
  };
  for (const Case& c : cases) {
    BrokenCopy copy;
    copy.Replace(c.table, std::regex(c.pattern), c.replacement);
    const ContentReport report = Validate(copy.Path());
    const std::string text = Describe(report);
    EXPECT_FALSE(report.Ok()) << c.table;
    // A substring is enough, because one broken cell may lead to several problems.
    EXPECT_NE(text.find(c.expected), std::string::npos) << c.table << ":\n" << text;
  }
}

TEST(ContentValidatorTest, AMissingAssetsFolderFailsEveryTable) {
  // One problem per table and no more: checks between tables must add nothing when the tables
  // themselves are absent.
  const ContentReport report = Validate(test::AssetsDir() / "no-such-folder");
  EXPECT_EQ(report.Problems().size(), 20u) << Describe(report);
}

}  // namespace
}  // namespace sniper::data
