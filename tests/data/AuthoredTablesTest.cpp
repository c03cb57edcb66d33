/*
 * Proves that the authored tables load, and that converting a table from text to bytes loses
 * nothing. For a table name, the text file is parsed into one table, converted, written to a
 * temporary folder and read back through the manager into a second table; the two are then
 * compared row by row and field by field. A separate test loads the whole preload list through one
 * manager.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "data/tables/DataRowBase.h"
#include "data/tables/DataTableLoader.h"
#include "data/tables/LevelRow.h"
#include "data/tables/PreloadNameTable.h"
#include "data/tables/TableConverter.h"
#include "tests/support/Assets.h"

namespace sniper::data {
namespace {

using FieldValue = std::variant<std::int32_t, float, bool, std::string, std::vector<std::int32_t>, std::vector<float>>;

// Every property of a row, by name, in column order.
class FieldCollector final : public ConstRowFieldVisitor {
 public:
  // Holds copies, so the list stays valid without the row. Comparing two variants compares the
  // held type as well as the value.
  std::vector<std::pair<std::string, FieldValue>> fields;
  void Field(const char* name, const std::int32_t& value) override { fields.emplace_back(name, value); }
  void Field(const char* name, const float& value) override { fields.emplace_back(name, value); }
  void Field(const char* name, const bool& value) override { fields.emplace_back(name, value); }
  void Field(const char* name, const std::string& value) override { fields.emplace_back(name, value); }
  void Field(const char* name, const std::vector<std::int32_t>& value) override { fields.emplace_back(name, value); }
  void Field(const char* name, const std::vector<float>& value) override { fields.emplace_back(name, value); }
};

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The cast is unchecked: the row must come from a table whose row class derives from DataRowBase.
std::vector<std::pair<std::string, FieldValue>> Fields(const framework::IDataRow& row) {
  FieldCollector collector;
  static_cast<const DataRowBase&>(row).VisitFields(collector);
  return collector.fields;
}

class AuthoredTableTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(AuthoredTableTest, TextAndByteFormsHoldTheSameRows) {
  const std::string name(GetParam());
  const RowClassInfo* info = DataTableLoader::FindRowClass(name);
  ASSERT_NE(info, nullptr);
  const std::string file = PreloadNameTable::AssetPath(name);
  const std::string text = ReadText(test::AssetsDir() / file);
  ASSERT_FALSE(text.empty()) << file;

  framework::DataTableManager manager;
  // The two tables share a row class and a manager, so they are told apart by the names "Text" and
  // "Bytes".
  framework::DataTableBase& fromText = info->create(manager, "Text");
  const auto textResult = fromText.ParseText(text, file);
  ASSERT_TRUE(textResult.success) << textResult.error;
  // An empty table would let the comparison loop below pass without comparing anything.
  EXPECT_GT(fromText.Count(), 0);

  std::vector<std::uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(TableConverter::TextToBytes(name, text, file, bytes, error)) << error;

  // The byte form goes through the manager's file read, chosen by the ".bytes" extension.
  test::TempDir dir;
  // An output stream does not create missing folders, so the "tables" part of the asset path must
  // exist first.
  std::filesystem::create_directories(dir.Path() / "tables");
  {
    // The inner block closes the stream, which flushes the bytes to disk before the manager reads
    // the file.
    std::ofstream out(dir.Path() / PreloadNameTable::AssetPath(name, true), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  manager.SetAssetRoot(dir.Path());
  framework::DataTableBase& fromBytes = info->create(manager, "Bytes");
  bool loaded = false;
  // The flag shows that a callback really ran; a load that reported nothing would otherwise go
  // unnoticed.
  manager.SetLoadSuccessCallback([&](const framework::DataTableLoadResult&) { loaded = true; });
  manager.SetLoadFailureCallback(
      [&](const framework::DataTableLoadResult& result) { ADD_FAILURE() << result.errorMessage; });
  manager.ReadData(fromBytes, PreloadNameTable::AssetPath(name, true), DataTableLoader::kLoadPriority);
  manager.Update();
  ASSERT_TRUE(loaded);

  // Fatal, because the loop indexes both tables with the text table's count; the field count below
  // is fatal for the same reason.
  ASSERT_EQ(fromBytes.Count(), fromText.Count());
  for (int i = 0; i < fromText.Count(); ++i) {
    const auto& textRow = fromText.RowAt(i);
    const auto& byteRow = fromBytes.RowAt(i);
    EXPECT_EQ(byteRow.Id(), textRow.Id()) << name << " row " << i;
    const auto textFields = Fields(textRow);
    const auto byteFields = Fields(byteRow);
    ASSERT_EQ(textFields.size(), byteFields.size());
    for (std::size_t f = 0; f < textFields.size(); ++f) {
      EXPECT_EQ(byteFields[f].first, textFields[f].first);
      // Floats are compared exactly, with no tolerance, so the byte form must give back the very
      // value that was parsed from text.
      EXPECT_EQ(byteFields[f].second, textFields[f].second)
          << name << " row " << textRow.Id() << " property " << textFields[f].first;
    }
  }
}

// The lambda makes the table name the test's suffix, so a failure shows its table; gtest wants
// such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllTables, AuthoredTableTest, ::testing::ValuesIn(PreloadNameTable::TableNames),
                         [](const auto& info) { return std::string(info.param); });

// This suite's name differs from the fixture's by one letter because gtest does not allow TEST and
// TEST_P to share a suite.
TEST(AuthoredTablesTest, ThePreloadReadsEveryTable) {
  framework::DataTableManager manager;
  manager.SetAssetRoot(test::AssetsDir());
  int successes = 0;
  manager.SetLoadSuccessCallback([&](const framework::DataTableLoadResult&) { ++successes; });
  manager.SetLoadFailureCallback(
      [&](const framework::DataTableLoadResult& result) { ADD_FAILURE() << result.errorMessage; });
  for (std::string_view name : PreloadNameTable::TableNames) {
    DataTableLoader::LoadDataTable(manager, name, PreloadNameTable::AssetPath(name), std::string(name));
  }
  // Loading only queues the work: no callback may run before Update, and a single Update must then
  // finish all twenty tables.
  EXPECT_EQ(successes, 0);
  manager.Update();
  EXPECT_EQ(successes, 20);
  const auto* levels = manager.GetDataTable<LevelRow>();
  ASSERT_NE(levels, nullptr);
  EXPECT_GE(levels->Count(), 20);
}

}  // namespace
}  // namespace sniper::data
