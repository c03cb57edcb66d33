/*
 * Tests the data table stack from single bytes up to queued file loads. ByteReader and ByteWriter
 * are checked first, then DataTable parsing of text and byte assets, then DataTableManager, which
 * owns the tables, queues reads by priority and reports through callbacks during Update. NameRow
 * is the row type that gets parsed in both forms, and NameRowBytes builds byte assets for it. A
 * parse is all or nothing: one bad row leaves the table as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "framework/datatable/ByteReader.h"
#include "framework/datatable/ByteWriter.h"
#include "framework/datatable/DataTableManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// "label \t id \t name" in text form; id (7-bit) and name (string) in byte form.
class NameRow final : public IDataRow {
 public:
  std::int32_t Id() const override { return m_Id; }
  const std::string& Name() const { return m_Name; }

  // Cells are numbered from 0, so the label is cell 0, the id cell 1 and the name cell 2; the
  // error carries that number. For "x\t30\tthirty" the tabs are at 1 and 4, the id is the 2
  // characters from position 2, and the name starts at 5.
  bool ParseDataRow(std::string_view rowText, const std::any&, DataRowError& error) override {
    const std::size_t first = rowText.find('\t');
    // Without the npos check, first + 1 would wrap to 0 and the second search would start again at
    // the beginning.
    const std::size_t second = first == std::string_view::npos ? first : rowText.find('\t', first + 1);
    if (second == std::string_view::npos) {
      error = {2, "too few cells"};
      return false;
    }
    const std::string id(rowText.substr(first + 1, second - first - 1));
    // The digits are checked first because stoi throws on "one" and would take "12x" as 12. This
    // also refuses a minus sign, so negative ids exist in byte form only.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) {
      error = {1, "not an id"};
      return false;
    }
    m_Id = std::stoi(id);
    m_Name = std::string(rowText.substr(second + 1));
    return true;
  }

  // The reader is confined to this row's range, and its state is checked once after both fields.
  // The members may already be overwritten when this returns false, so a failed row must be
  // dropped. Bytes left over at the end are not an error here.
  bool ParseDataRow(std::span<const std::uint8_t> bytes, std::size_t start, std::size_t length, const std::any&,
                    DataRowError& error) override {
    ByteReader reader(bytes, start, length);
    m_Id = reader.Read7BitEncodedInt();
    m_Name = reader.ReadString();
    if (!reader.Ok()) {
      error = {1, reader.Failure()};
    }
    return reader.Ok();
  }

 private:
  std::int32_t m_Id = 0;
  std::string m_Name;
};

// Gives lookups a row type for which no table is created, so its parsers are never run.
class OtherRow final : public IDataRow {
 public:
  std::int32_t Id() const override { return 0; }
  bool ParseDataRow(std::string_view, const std::any&, DataRowError&) override { return true; }
  bool ParseDataRow(std::span<const std::uint8_t>, std::size_t, std::size_t, const std::any&, DataRowError&) override {
    return true;
  }
};

std::vector<std::uint8_t> NameRowBytes(const std::vector<std::pair<int, std::string>>& rows) {
  ByteWriter table;
  for (const auto& [id, name] : rows) {
    // Each row is built in its own writer because its byte length has to be written in front of
    // it.
    ByteWriter row;
    row.Write7BitEncodedInt(id);
    row.WriteString(name);
    table.Write7BitEncodedInt(static_cast<std::int32_t>(row.Bytes().size()));
    table.WriteBytes(row.Bytes());
  }
  return table.Take();
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  // Binary mode keeps line breaks as written, which matters for the byte assets.
  std::ofstream(path, std::ios::binary) << content;
}

// Lists the names in the table's iteration order, which the tests expect to be the order of
// reading.
std::vector<std::string> Names(const DataTable<NameRow>& table) {
  std::vector<std::string> names;
  for (const NameRow& row : table) {
    names.push_back(row.Name());
  }
  return names;
}

// Successes and failures go into one list, so their order relative to each other can be checked.
// The callbacks hold this object's address, so it must stay in place as long as the manager may
// call them.
struct Recorder {
  std::vector<DataTableLoadResult> results;
  void Attach(DataTableManager& manager) {
    manager.SetLoadSuccessCallback([this](const DataTableLoadResult& r) { results.push_back(r); });
    manager.SetLoadFailureCallback([this](const DataTableLoadResult& r) { results.push_back(r); });
  }
};

TEST(ByteReaderTest, SevenBitEncodedIntsReadAsTheyAreWritten) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::int32_t value;
  };
  // Seven bits per byte, lowest group first, with the top bit meaning that more follow: 0xAC, 0x02
  // is 44 + 2 * 128 = 300. Negative values go through their unsigned 32-bit pattern and need five
  // bytes; the fifth holds only bits 28 to 31, hence 0x0F for -1 and 0x08 for the minimum.
  const std::vector<Case> cases = {
      {{0x05}, 5},
      {{0xAC, 0x02}, 300},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
      {{0x00}, 0},
      {{0x80, 0x80, 0x80, 0x80, 0x08}, std::numeric_limits<std::int32_t>::min()},
  };
  for (const Case& c : cases) {
    ByteReader reader(c.bytes);
    EXPECT_EQ(reader.Read7BitEncodedInt(), c.value);
    EXPECT_TRUE(reader.Ok()) << reader.Failure();
    EXPECT_EQ(reader.Remaining(), 0u);
    ByteWriter writer;
    writer.Write7BitEncodedInt(c.value);
    // Writing has to reproduce the input bytes, so the encoding is checked in both directions.
    EXPECT_EQ(writer.Bytes(), c.bytes) << c.value;
  }
}

TEST(ByteReaderTest, SevenBitIntLongerThanFiveBytesOrCutShortFails) {
  // The first case still has the continuation bit set in its fifth byte, the second promises a
  // byte that does not come, and the third has nothing to read.
  const std::vector<std::vector<std::uint8_t>> cases = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, {0x80}, {}};
  for (const auto& bytes : cases) {
    ByteReader reader(bytes);
    reader.Read7BitEncodedInt();
    EXPECT_FALSE(reader.Ok()) << bytes.size();
  }
}

TEST(ByteReaderTest, ReadsStayInsideTheirRange) {
  const std::vector<std::uint8_t> bytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  // The range covers 0x02 to 0x05, read as a little-endian integer. The vector still holds 0x06
  // after that, but the next read must fail and return 0.
  ByteReader reader(bytes, 1, 4);
  EXPECT_EQ(reader.ReadInt32(), 0x05040302);
  EXPECT_EQ(reader.ReadByte(), 0);
  EXPECT_FALSE(reader.Ok());

  // Start 4 plus length 10 passes the 6 bytes, so the reader has failed before anything is read.
  ByteReader outside(bytes, 4, 10);
  EXPECT_FALSE(outside.Ok());
  // The string states a length of 5 with a single character behind it.
  const std::vector<std::uint8_t> shortString = {0x05, 'a'};
  ByteReader badString(shortString);
  EXPECT_EQ(badString.ReadString(), "");
  EXPECT_FALSE(badString.Ok());
}

TEST(DataTableManagerTest, CreateGetDestroyByRowClassAndInstanceName) {
  DataTableManager manager;
  auto& plain = manager.CreateDataTable<NameRow>();
  auto& night = manager.CreateDataTable<NameRow>("Night");
  EXPECT_EQ(plain.Name(), "NameRow");
  EXPECT_EQ(night.Name(), "NameRow.Night");
  EXPECT_EQ(manager.GetDataTable<NameRow>(), &plain);
  EXPECT_EQ(manager.GetDataTable<NameRow>("Night"), &night);
  EXPECT_EQ(manager.GetDataTable<OtherRow>(), nullptr);
  EXPECT_EQ(manager.Count(), 2);

  test::LogCapture log;
  // Creating a table that exists logs an error and returns the existing one, so the caller still
  // gets a usable reference.
  EXPECT_EQ(&manager.CreateDataTable<NameRow>(), &plain);
  EXPECT_EQ(log.ErrorCount(), 1);

  EXPECT_TRUE(manager.DestroyDataTable<NameRow>());
  EXPECT_FALSE(manager.HasDataTable<NameRow>());
  // The named instance is independent of the unnamed one and survives its destruction.
  EXPECT_TRUE(manager.HasDataTable<NameRow>("Night"));
  EXPECT_FALSE(manager.DestroyDataTable<NameRow>());
}

// Rows stay in reading order, 30, 10, 20, instead of being sorted by id. Both "ten" and "ten too"
// match the predicate, and the earlier row wins.
TEST(DataTableManagerTest, TextRowsByIdFirstMatchAndReadOrder) {
  DataTableManager manager;
  auto& table = manager.CreateDataTable<NameRow>();
  const auto result = table.ParseText("# header\nx\t30\tthirty\n\nx\t10\tten\nx\t20\tten too", "names.txt");
  ASSERT_TRUE(result.success) << result.error;
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(Names(table), (std::vector<std::string>{"thirty", "ten", "ten too"}));
  ASSERT_NE(table.GetDataRow(10), nullptr);
  EXPECT_EQ(table.GetDataRow(10)->Name(), "ten");
  EXPECT_EQ(table.GetDataRow(99), nullptr);
  const NameRow* firstTen = table.GetDataRow([](const NameRow& row) { return row.Name().starts_with("ten"); });
  ASSERT_NE(firstTen, nullptr);
  EXPECT_EQ(firstTen->Id(), 10);
  EXPECT_EQ(table.GetDataRow([](const NameRow&) { return false; }), nullptr);
  const auto all = table.GetAllDataRows();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->Id(), 30);
  EXPECT_EQ(all[2]->Id(), 20);
}

TEST(DataTableManagerTest, LineBreaksCommentsAndEmptyLinesGiveTheSameRows) {
  // The variants cover LF, CRLF and lone CR breaks, a UTF-8 byte order mark, and comments with and
  // without a final break. The escape \xBF ends at the x only because x is no hex digit; a label
  // starting with a to f would be swallowed by it.
  const std::vector<std::string> texts = {
      "x\t1\ta\nx\t2\tb\n",
      "x\t1\ta\r\nx\t2\tb\r\n",
      "x\t1\ta\rx\t2\tb",
      "\xEF\xBB\xBFx\t1\ta\n\n\n# x\t3\tcomment\nx\t2\tb",
      "#\nx\t1\ta\r\n\r\nx\t2\tb\r\n#",
  };
  for (const std::string& text : texts) {
    DataTableManager manager;
    auto& table = manager.CreateDataTable<NameRow>();
    const auto result = table.ParseText(text, "t.txt");
    ASSERT_TRUE(result.success) << result.error;
    EXPECT_EQ(Names(table), (std::vector<std::string>{"a", "b"})) << text;
  }
}

TEST(DataTableManagerTest, FirstBadRowFailsTheWholeTableNamingFileLineAndCell) {
  DataTableManager manager;
  auto& table = manager.CreateDataTable<NameRow>();
  const auto result = table.ParseText("# head\nx\t1\ta\r\nx\tone\tb\nx\t3\tc\n", "tables/Names.txt");
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.error, "tables/Names.txt:3: cell 1: not an id");
  EXPECT_EQ(table.Count(), 0);
}

TEST(DataTableManagerTest, DuplicateIdFailsTheTable) {
  DataTableManager manager;
  auto& table = manager.CreateDataTable<NameRow>();
  const auto result = table.ParseText("x\t1\ta\nx\t2\tb\nx\t1\tc\n", "t.txt");
  EXPECT_FALSE(result.success);
  EXPECT_NE(result.error.find("t.txt: line 3: duplicate id 1 (first at line 1)"), std::string::npos) << result.error;
  EXPECT_EQ(table.Count(), 0);

  // The failed parse left the table empty and usable. Ids are also checked against rows from
  // earlier parses, and the refused row does not replace the existing "a".
  ASSERT_TRUE(table.ParseText("x\t1\ta\n", "t.txt").success);
  const auto again = table.ParseText("x\t1\tz\n", "u.txt");
  EXPECT_FALSE(again.success);
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(table.GetDataRow(1)->Name(), "a");
}

TEST(DataTableManagerTest, ByteFormSkipsToTheStatedRowEnd) {
  std::vector<std::uint8_t> bytes = NameRowBytes({{5, "five"}});
  // Row 300 states 2 spare bytes more than its fields use.
  ByteWriter row;
  row.Write7BitEncodedInt(300);
  row.WriteString("big");
  // These bytes are counted in the row's length but not read by NameRow. If parsing went on where
  // the row's reader stopped, 0xEE would be taken as the next row's length and "minus" would be
  // lost.
  row.WriteByte(0xEE);
  row.WriteByte(0xEE);
  ByteWriter all;
  all.WriteBytes(bytes);
  all.Write7BitEncodedInt(static_cast<std::int32_t>(row.Bytes().size()));
  all.WriteBytes(row.Bytes());
  all.WriteBytes(NameRowBytes({{-1, "minus"}}));

  DataTableManager manager;
  auto& table = manager.CreateDataTable<NameRow>();
  const auto result = table.ParseBytes(all.Bytes(), "t.bytes");
  ASSERT_TRUE(result.success) << result.error;
  EXPECT_EQ(Names(table), (std::vector<std::string>{"five", "big", "minus"}));
  EXPECT_EQ(table.GetDataRow(-1)->Name(), "minus");
}

TEST(DataTableManagerTest, ByteRowLongerThanTheAssetFails) {
  std::vector<std::uint8_t> bytes = NameRowBytes({{1, "one"}, {2, "two"}});
  // With the last byte gone, the length stated for row 2 is larger than what remains. Row 1 is
  // intact but is not kept either.
  bytes.pop_back();
  DataTableManager manager;
  auto& table = manager.CreateDataTable<NameRow>();
  const auto result = table.ParseBytes(bytes, "t.bytes");
  EXPECT_FALSE(result.success);
  EXPECT_NE(result.error.find("t.bytes: row 2"), std::string::npos) << result.error;
  EXPECT_EQ(table.Count(), 0);
}

TEST(DataTableManagerTest, FormatFollowsTheExtension) {
  EXPECT_EQ(DataTableManager::FormatOf("tables/Level.bytes"), DataTableFormat::Bytes);
  EXPECT_EQ(DataTableManager::FormatOf("tables/Level.txt"), DataTableFormat::Text);
  EXPECT_EQ(DataTableManager::FormatOf("tables/Level.tsv"), DataTableFormat::Text);
  // Only the last extension decides, so ".bytes" in the middle of a name has no effect.
  EXPECT_EQ(DataTableManager::FormatOf("tables/Level.bytes.txt"), DataTableFormat::Text);
}

TEST(DataTableManagerTest, ReadsCompleteInTheNextUpdateHighestPriorityFirst) {
  test::TempDir dir;
  WriteFile(dir.Path() / "a.txt", "x\t1\tfrom text\n");
  const auto bytes = NameRowBytes({{1, "from bytes"}});
  WriteFile(dir.Path() / "b.bytes", std::string(bytes.begin(), bytes.end()));

  DataTableManager manager;
  manager.SetAssetRoot(dir.Path());
  Recorder recorder;
  recorder.Attach(manager);
  auto& text = manager.CreateDataTable<NameRow>("Text");
  auto& binary = manager.CreateDataTable<NameRow>("Bytes");
  // The user data is wrapped as a std::string because any_cast needs the exact type; a bare
  // literal would be stored as a const char pointer.
  manager.ReadData(text, "a.txt", 10, std::string("low"));
  manager.ReadData(binary, "b.bytes", 100, 42);
  EXPECT_EQ(manager.PendingReadCount(), 2);
  EXPECT_EQ(text.Count(), 0);
  EXPECT_TRUE(recorder.results.empty());

  manager.Update();
  ASSERT_EQ(recorder.results.size(), 2u);
  // The read with priority 100 comes first although it was queued second, and a single Update
  // completes both.
  EXPECT_EQ(recorder.results[0].tableName, "NameRow.Bytes");
  EXPECT_EQ(recorder.results[0].assetPath, "b.bytes");
  EXPECT_EQ(std::any_cast<int>(recorder.results[0].userData), 42);
  EXPECT_TRUE(recorder.results[0].success);
  EXPECT_EQ(std::any_cast<std::string>(recorder.results[1].userData), "low");
  EXPECT_EQ(text.GetDataRow(1)->Name(), "from text");
  EXPECT_EQ(binary.GetDataRow(1)->Name(), "from bytes");
  EXPECT_EQ(manager.PendingReadCount(), 0);
}

TEST(DataTableManagerTest, FailuresAreReportedWithTheirReason) {
  test::TempDir dir;
  WriteFile(dir.Path() / "bad.txt", "x\t1\ta\nx\t1\tb\n");
  DataTableManager manager;
  manager.SetAssetRoot(dir.Path());
  Recorder recorder;
  recorder.Attach(manager);
  auto& missing = manager.CreateDataTable<NameRow>("Missing");
  auto& bad = manager.CreateDataTable<NameRow>("Bad");
  auto& destroyed = manager.CreateDataTable<NameRow>("Gone");
  manager.ReadData(missing, "nowhere.txt", 100, 1);
  manager.ReadData(bad, "bad.txt", 100, 2);
  manager.ReadData(destroyed, "bad.txt", 100, 3);
  // The read queued for this table is not dropped with it; it comes back as a failure that says
  // the table was destroyed.
  manager.DestroyDataTable<NameRow>("Gone");
  manager.Update();

  ASSERT_EQ(recorder.results.size(), 3u);
  for (const auto& result : recorder.results) {
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.errorMessage.empty());
  }
  // All three reads share priority 100, and their results arrive in the order they were queued.
  EXPECT_NE(recorder.results[0].errorMessage.find("cannot open"), std::string::npos);
  EXPECT_NE(recorder.results[1].errorMessage.find("duplicate id 1"), std::string::npos);
  EXPECT_NE(recorder.results[2].errorMessage.find("destroyed"), std::string::npos);
}

TEST(DataTableManagerTest, AFailureWithoutAFailureCallbackIsLoggedOnce) {
  DataTableManager manager;
  auto& table = manager.CreateDataTable<NameRow>();
  manager.ReadData(table, "/nonexistent/dir/x.txt", 1);
  // The capture starts after queueing, so it counts only what Update logs.
  test::LogCapture log;
  manager.Update();
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(DataTableManagerTest, ReadsQueuedByACallbackWaitForTheNextUpdate) {
  test::TempDir dir;
  WriteFile(dir.Path() / "a.txt", "x\t1\ta\n");
  DataTableManager manager;
  manager.SetAssetRoot(dir.Path());
  int successes = 0;
  auto& second = manager.CreateDataTable<NameRow>("Second");
  manager.SetLoadSuccessCallback([&](const DataTableLoadResult&) {
    // The guard limits the callback to one extra read, since the second success would otherwise
    // queue yet another.
    if (++successes == 1) {
      manager.ReadData(second, "a.txt", 1);
    }
  });
  manager.ReadData(manager.CreateDataTable<NameRow>("First"), "a.txt", 1);
  manager.Update();
  // Had Update kept going until the queue was empty, this would already be 2. Deferring new reads
  // keeps a callback that always queues another from holding Update forever.
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(second.Count(), 0);
  manager.Update();
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(second.Count(), 1);
}

}  // namespace
}  // namespace sniper::framework
