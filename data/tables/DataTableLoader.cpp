/*
 * Maps table names to row classes and turns the cells of text rows into typed values. Loading goes
 * from a name such as "Gun_a" to a base and an instance name, then through the lookup in
 * kRowClasses to a typed create call, and ends with a read request to the manager. The parsers are
 * separate from that path: they keep no state and report a failure through their bool result and a
 * reason string. SplitCells and the trimming helpers return views into the caller's text, so that
 * text must outlive the cells.
 */
#include "data/tables/DataTableLoader.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "data/tables/ComponentRow.h"
#include "data/tables/EntityRow.h"
#include "data/tables/GunRow.h"
#include "data/tables/GunShopRow.h"
#include "data/tables/HeroRow.h"
#include "data/tables/HitObstacleRow.h"
#include "data/tables/LevelRewardRow.h"
#include "data/tables/LevelRow.h"
#include "data/tables/LevelUnlockBoxRow.h"
#include "data/tables/LocalizationRow.h"
#include "data/tables/MissionRow.h"
#include "data/tables/MusicRow.h"
#include "data/tables/OnlineBoxRow.h"
#include "data/tables/SceneRow.h"
#include "data/tables/SignInRow.h"
#include "data/tables/SoundRow.h"
#include "data/tables/TargetRow.h"
#include "data/tables/TrialGunRow.h"
#include "data/tables/UIFormRow.h"
#include "data/tables/UiSoundRow.h"
#include "engine/log/Log.h"

namespace sniper::data {

namespace {

// Builds one registry entry from the constants of TRow. The two lambdas capture nothing, so they
// convert to plain function pointers, and each fixes TRow at compile time. That lets code holding
// only a name reach the typed manager calls.
template <typename TRow>
constexpr RowClassInfo Entry() {
  return RowClassInfo{
      TRow::kTableName,
      TRow::kRowClassName,
      [](framework::DataTableManager& manager, std::string_view instanceName) -> framework::DataTableBase& {
        return manager.CreateDataTable<TRow>(instanceName);
      },
      [](const framework::DataTableManager& manager, std::string_view instanceName) -> framework::DataTableBase* {
        return manager.GetDataTable<TRow>(instanceName);
      },
  };
}

// The array size is written out, so a new row class needs both a line here and a larger count.
// Lookup uses the names, not the positions.
const std::array<RowClassInfo, 20> kRowClasses{{
    Entry<LevelRow>(),
    Entry<LevelRewardRow>(),
    Entry<LevelUnlockBoxRow>(),
    Entry<SceneRow>(),
    Entry<GunRow>(),
    Entry<ComponentRow>(),
    Entry<TrialGunRow>(),
    Entry<HeroRow>(),
    Entry<GunShopRow>(),
    Entry<TargetRow>(),
    Entry<SoundRow>(),
    Entry<UiSoundRow>(),
    Entry<MusicRow>(),
    Entry<LocalizationRow>(),
    Entry<MissionRow>(),
    Entry<SignInRow>(),
    Entry<OnlineBoxRow>(),
    Entry<HitObstacleRow>(),
    Entry<EntityRow>(),
    Entry<UIFormRow>(),
}};

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Text made of blanks alone gives an empty view, which the number and bool parsers then refuse.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Shared loop of the two list parsers; parseOne decides what a valid element is. Empty text still
// counts as one empty element, so with the number parsers it fails instead of giving an empty
// list. The index in the reason starts at 0: "1,2,x" fails with "list element 2".
template <typename T, typename ParseOne>
bool ParseList(std::string_view text, std::vector<T>& out, std::string& reason, ParseOne&& parseOne) {
  out.clear();
  std::size_t start = 0;
  int index = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view element = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    T value{};
    std::string elementReason;
    if (!parseOne(element, value, elementReason)) {
      reason = fmt::format("list element {}: {}", index, elementReason);
      return false;
    }
    // Elements before a bad one are already stored by then, so a failed call can leave a partly
    // filled list.
    out.push_back(value);
    if (comma == std::string_view::npos) {
      return true;
    }
    start = comma + 1;
    ++index;
  }
}

}  // namespace

std::span<const RowClassInfo> DataTableLoader::RowClasses() { return kRowClasses; }

// Linear search by exact, case-sensitive content: "Gun" matches, "gun" does not. The result points
// into kRowClasses, so callers must not delete it.
const RowClassInfo* DataTableLoader::FindRowClass(std::string_view baseName) {
  for (const RowClassInfo& info : kRowClasses) {
    if (baseName == info.baseName) {
      return &info;
    }
  }
  return nullptr;
}

bool DataTableLoader::HasRowClass(std::string_view baseName) { return FindRowClass(baseName) != nullptr; }

const char* DataTableLoader::RowClassNameOf(std::string_view baseName) {
  const RowClassInfo* info = FindRowClass(baseName);
  return info == nullptr ? nullptr : info->rowClassName;
}

framework::DataTableBase* DataTableLoader::CreateTable(framework::DataTableManager& manager, std::string_view baseName,
                                                      std::string_view instanceName) {
  const RowClassInfo* info = FindRowClass(baseName);
  if (info == nullptr) {
    engine::log::Error("DataTableLoader: no row class {}Row for table name \"{}\"", baseName, baseName);
    return nullptr;
  }
  // The create function returns a reference, so a null result of this method means only that the
  // base name is unknown.
  return &info->create(manager, instanceName);
}

void DataTableLoader::LoadDataTable(framework::DataTableManager& manager, std::string_view tableName,
                                    std::string assetName, std::any userData) {
  if (tableName.empty()) {
    return;
  }
  // "Gun" gives base "Gun" and an empty instance name; "Gun_a" gives "Gun" and "a". Since the
  // first '_' always splits, a base name that contains one could not be loaded through this
  // method.
  const std::size_t underscore = tableName.find('_');
  std::string_view baseName = tableName;
  std::string_view instanceName;
  if (underscore != std::string_view::npos) {
    if (tableName.find('_', underscore + 1) != std::string_view::npos) {
      return;
    }
    baseName = tableName.substr(0, underscore);
    instanceName = tableName.substr(underscore + 1);
  }
  framework::DataTableBase* table = CreateTable(manager, baseName, instanceName);
  if (table == nullptr) {
    return;
  }
  // The table has to exist first, because the read is given the table object to fill. CreateTable
  // has already logged the error when there is none.
  manager.ReadData(*table, std::move(assetName), kLoadPriority, std::move(userData));
}

std::string_view DataTableLoader::TrimQuotes(std::string_view cell) {
  const std::size_t first = cell.find_first_not_of(TrimCharacters);
  if (first == std::string_view::npos) {
    return {};
  }
  const std::size_t last = cell.find_last_not_of(TrimCharacters);
  return cell.substr(first, last - first + 1);
}

// A row with n tabs gives n + 1 cells, so column positions hold even where cells are empty. For
// example, a, tab, tab, "b" gives a, an empty cell and b. An empty row gives one empty cell.
std::vector<std::string_view> DataTableLoader::SplitCells(std::string_view rowText) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = rowText.find_first_of(ColumnSeparators, start);
    const std::size_t end = tab == std::string_view::npos ? rowText.size() : tab;
    cells.push_back(TrimQuotes(rowText.substr(start, end - start)));
    if (tab == std::string_view::npos) {
      return cells;
    }
    // After a trailing tab, start equals the row's size; substr accepts that position and yields
    // the last, empty cell.
    start = tab + 1;
  }
}

bool DataTableLoader::ParseInt(std::string_view text, std::int32_t& out, std::string& reason) {
  const std::string_view trimmed = TrimBlanks(text);
  std::string_view digits = trimmed;
  bool negative = false;
  // The sign is taken off here because from_chars refuses a leading '+', and the magnitude is read
  // as unsigned. Requiring a digit next also refuses "+-5" and a lone sign.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || !IsDigit(digits.front())) {
    reason = fmt::format("\"{}\" is not an integer", text);
    return false;
  }
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // The negative range reaches one further than the positive: "-2147483648" passes, while
  // "2147483648" is out of range. Reading into 64 bits keeps both limits comparable without
  // overflow.
  if (error == std::errc::result_out_of_range || magnitude > 2147483648ull ||
      (!negative && magnitude > 2147483647ull)) {
    reason = fmt::format("\"{}\" is outside the 32-bit integer range", text);
    return false;
  }
  if (error != std::errc() || end != digits.data() + digits.size()) {
    reason = fmt::format("\"{}\" is not an integer", text);
    return false;
  }
  // Negating in 64 bits matters for -2147483648, whose magnitude does not fit a 32-bit signed
  // integer.
  out = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude));
  return true;
}

bool DataTableLoader::ParseFloat(std::string_view text, float& out, std::string& reason) {
  const std::string_view trimmed = TrimBlanks(text);
  std::string_view body = trimmed;
  // from_chars knows neither a leading '+' nor group separators, so the number is rebuilt without
  // them: "+1,234.5" becomes "1234.5" and "-1,234" becomes "-1234".
  std::string cleaned;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    if (body.front() == '-') {
      cleaned.push_back('-');
    }
    body.remove_prefix(1);
  }
  // Group separators may stand between the digits of the whole part only.
  bool inWholePart = true;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c == ',') {
      // A comma needs a digit on both sides and no point or exponent before it, so ",5", "1,,2"
      // and "1.5,0" fail. Group length is not checked: "1,2" reads as 12.
      if (!inWholePart || i == 0 || !IsDigit(body[i - 1]) || i + 1 >= body.size() || !IsDigit(body[i + 1])) {
        reason = fmt::format("\"{}\" is not a number", text);
        return false;
      }
      continue;
    }
    if (!IsDigit(c)) {
      inWholePart = false;
    }
    cleaned.push_back(c);
  }
  // from_chars would accept "inf" and "nan", so the character after an optional minus must be a
  // digit or a point.
  const std::size_t digitsStart = cleaned.starts_with('-') ? 1 : 0;
  if (cleaned.size() == digitsStart || !(IsDigit(cleaned[digitsStart]) || cleaned[digitsStart] == '.')) {
    reason = fmt::format("\"{}\" is not a number", text);
    return false;
  }
  float value = 0.0f;
  const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  if (error == std::errc::result_out_of_range) {
    reason = fmt::format("\"{}\" is outside the float range", text);
    return false;
  }
  // Stopping before the end means trailing characters, as in "1.5x".
  if (error != std::errc() || end != cleaned.data() + cleaned.size() || !std::isfinite(value)) {
    reason = fmt::format("\"{}\" is not a number", text);
    return false;
  }
  out = value;
  return true;
}

bool DataTableLoader::ParseBool(std::string_view text, bool& out, std::string& reason) {
  const std::string_view trimmed = TrimBlanks(text);
  // Only the first argument is lowered, so the second must be given in lower case. The conversion
  // covers A to Z and does not depend on the locale.
  const auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
      return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
      if (lower != b[i]) {
        return false;
      }
    }
    return true;
  };
  if (equalsIgnoringCase(trimmed, "true")) {
    out = true;
    return true;
  }
  if (equalsIgnoringCase(trimmed, "false")) {
    out = false;
    return true;
  }
  reason = fmt::format("\"{}\" is not true or false", text);
  return false;
}

// ParseInt trims each element itself, so blanks around the commas are accepted: "1, 2" gives 1 and
// 2.
bool DataTableLoader::ParseIntList(std::string_view text, std::vector<std::int32_t>& out, std::string& reason) {
  return ParseList(text, out, reason, &DataTableLoader::ParseInt);
}

// Every comma separates elements here, so group separators cannot be used: "1,234" gives 1 and
// 234, not 1234.
bool DataTableLoader::ParseFloatList(std::string_view text, std::vector<float>& out, std::string& reason) {
  return ParseList(text, out, reason, &DataTableLoader::ParseFloat);
}

}  // namespace sniper::data
