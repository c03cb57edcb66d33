/*
 * Checks that JSON text is held to its nesting, size and string limits, and that file reading is
 * held to regular files and a byte cap. Most checks are tables of cases in which an empty expected
 * message means success, so one row fixes both the return value and the reported reason. The
 * output argument is filled with a stale value before each table call, which shows that a refusal
 * also wipes it. The last check joins the two readers: a file the byte reader refuses surfaces
 * from the JSON reader with the same reason.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"
#include "tests/support/Assets.h"

namespace sniper::engine {
namespace {

// Repeats the opener, adds the inner text once, then repeats the closer: depth 2 with brackets
// gives [[0]]. A depth of zero leaves just the inner text.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner = "0") {
  std::string text;
  for (int i = 0; i < depth; ++i) {
    text += open;
  }
  text += inner;
  for (int i = 0; i < depth; ++i) {
    text += close;
  }
  return text;
}

TEST(JsonReader, TextBeyondALimitIsRefusedWithItsOwnReasonBeforeAnythingIsBuilt) {
  const int deep = JsonLimits::kMaxDepth;
  const std::string tooDeep = fmt::format(fmt::runtime(JsonReader::kTooDeepText), deep);
  const std::string tooLong = fmt::format(fmt::runtime(JsonReader::kStringTooLongText), JsonLimits::kMaxStringBytes);
  struct Case {
    const char* label;
    std::string text;
    std::string error;  // empty: parses
  };
  // The escape rows show that depth counting has to follow string state. After an escaped quote
  // the string is still open, so its 10,000 braces count for nothing; after an escaped backslash
  // the next quote closes it, so every repeat nests and deep + 1 is refused.
  const Case cases[] = {
      {"arrays 100,000 deep", Nested(100'000, "[", "]"), tooDeep},
      {"objects 100,000 deep", Nested(100'000, "{\"a\":", "}"), tooDeep},
      {"unclosed, 100,000 deep", std::string(100'000, '['), tooDeep},
      {"at the depth limit", Nested(deep, "[", "]"), ""},
      {"one past it", Nested(deep + 1, "[", "]"), tooDeep},
      {"brackets inside a string do not nest", "[\"" + std::string(10'000, '[') + "\"]", ""},
      {"an escaped quote does not end the string", "[\"\\\"" + std::string(10'000, '{') + "\"]", ""},
      {"an escaped backslash does end it", Nested(deep + 1, "[\"\\\\\",", "]"), tooDeep},
      {"a string over the limit", "[\"" + std::string(JsonLimits::kMaxStringBytes + 1, 'x') + "\"]", tooLong},
      {"a key over the limit", "{\"" + std::string(JsonLimits::kMaxStringBytes + 1, 'k') + "\": 1}", tooLong},
      {"a text over the size limit", std::string(JsonLimits::kMaxBytes + 1, ' '),
       fmt::format(fmt::runtime(JsonReader::kTooLargeText), JsonLimits::kMaxBytes)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    nlohmann::json out = 7;
    std::string error;
    EXPECT_EQ(JsonReader::Parse(c.text, out, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    if (!c.error.empty()) {
      EXPECT_TRUE(out.is_null());
    }
  }
}

TEST(JsonReader, ASyntaxErrorSaysWhereAndTighterLimitsApply) {
  nlohmann::json out;
  std::string error;
  EXPECT_FALSE(JsonReader::Parse("{\"a\": [1, 2,]}", out, error));
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(error.rfind(std::string(JsonReader::kNotJsonText) + ": ", 0), 0u) << error;
  // Counting from 1, the bracket after the trailing comma is the 13th character.
  EXPECT_NE(error.find("column 13"), std::string::npos) << error;

  // The accepted text sits exactly at depth 2. The refusals then break one limit each: depth 3, a
  // key of 5 bytes, and 65 bytes of blanks.
  JsonLimits tight;
  tight.maxDepth = 2;
  tight.maxBytes = 64;
  tight.maxStringBytes = 4;
  EXPECT_TRUE(JsonReader::Parse(R"({"ab": ["cd"]})", out, error, tight));
  EXPECT_EQ(out, nlohmann::json::parse(R"({"ab": ["cd"]})"));
  EXPECT_FALSE(JsonReader::Parse(R"({"ab": [["cd"]]})", out, error, tight));
  EXPECT_FALSE(JsonReader::Parse(R"({"abcde": 1})", out, error, tight));
  EXPECT_FALSE(JsonReader::Parse(std::string(65, ' '), out, error, tight));
}

TEST(FileReader, OnlyRegularFilesAreReadAndNeverPastTheCap) {
  test::TempDir dir;
  const auto file = dir.Path() / "eight.txt";
  // The temporary stream closes at the end of this statement, so all 8 bytes are on disk before
  // any read.
  std::ofstream(file) << "12345678";
  const auto fifo = dir.Path() / "pipe";
  // A blocking open of a pipe without a writer would hang the test, so the refusal has to come
  // without waiting for data.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto endless = dir.Path() / "endless";
  std::filesystem::create_symlink("/dev/zero", endless);
  struct Case {
    const char* label;
    std::filesystem::path path;
    std::size_t cap;
    std::string reason;  // empty: read
  };
  const Case cases[] = {
      {"at the cap", file, 8, ""},
      {"one byte over it", file, 7, fmt::format(fmt::runtime(FileReader::kTooLargeText), 7)},
      {"a link to an endless device", endless, 1024, FileReader::kNotRegularText},
      {"a pipe nobody writes", fifo, 1024, FileReader::kNotRegularText},
      {"a folder", dir.Path(), 1024, FileReader::kNotRegularText},
      {"nothing there", dir.Path() / "none", 1024, FileReader::kMissingText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::string out = "old";
    std::string reason;
    EXPECT_EQ(FileReader::ReadAll(c.path, c.cap, out, reason), c.reason.empty());
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(out, c.reason.empty() ? "12345678" : "");
  }
  nlohmann::json json;
  std::string error;
  EXPECT_FALSE(JsonReader::ParseFile(endless, json, error));
  EXPECT_EQ(error, FileReader::kNotRegularText);
}

}  // namespace
}  // namespace sniper::engine
