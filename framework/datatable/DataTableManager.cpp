/*
 * Owns the tables and carries queued asset reads through to their callbacks. ReadData only records
 * a request; Update takes the whole queue, orders it, and has Complete read and parse each file
 * and report the outcome. A request remembers its table by key rather than by pointer, so
 * destroying a table while a read waits is allowed.
 */
#include "framework/datatable/DataTableManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/io/FileReader.h"
#include "engine/log/Log.h"

namespace sniper::framework {

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& content, std::string& error) {
  std::string reason;
  if (!engine::FileReader::ReadAll(path, DataTableManager::kMaxTableBytes, content, reason)) {
    error = "cannot open " + path.string() + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace

// Falls back to the mangled name when demangling fails.
std::string DataTableManager::ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
  // __cxa_demangle allocates the buffer with malloc, so it is released with free; a null pointer
  // is fine here.
  std::free(demangled);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void DataTableManager::LogExists(const std::string& tableName) {
  engine::log::Error("DataTableManager: table {} exists already", tableName);
}

DataTableBase* DataTableManager::Find(std::type_index rowType, std::string_view instanceName) const {
  const auto it = m_Tables.find(Key{rowType, std::string(instanceName)});
  return it == m_Tables.end() ? nullptr : it->second.get();
}

bool DataTableManager::Destroy(std::type_index rowType, std::string_view instanceName) {
  return m_Tables.erase(Key{rowType, std::string(instanceName)}) > 0;
}

// The comparison is case-sensitive: "level.BYTES" is read as text.
DataTableFormat DataTableManager::FormatOf(std::string_view assetPath) {
  return assetPath.ends_with(kBytesExtension) ? DataTableFormat::Bytes : DataTableFormat::Text;
}

void DataTableManager::ReadData(DataTableBase& table, std::string assetPath, int priority, std::any userData) {
  // The map is keyed by type and name, so finding a table by its address takes a walk over all
  // entries. The key found here is what the request keeps.
  const auto it = std::find_if(m_Tables.begin(), m_Tables.end(),
                               [&](const auto& entry) { return entry.second.get() == &table; });
  if (it == m_Tables.end()) {
    engine::log::Error("DataTableManager: ReadData of {} for table {} that this manager does not hold", assetPath,
                       table.Name());
    return;
  }
  // The name is copied so that a failure can still be reported under it after the table is gone.
  m_Pending.push_back(PendingRead{it->first, table.Name(), std::move(assetPath), priority, m_NextOrder++,
                                  std::move(userData)});
}

void DataTableManager::Update() {
  std::vector<PendingRead> reads;
  // Emptying the queue first lets a callback call ReadData without changing the vector being
  // walked.
  reads.swap(m_Pending);
  // The stable sort keeps queue order among equals: priorities 1, 5, 1 run as second, first,
  // third.
  std::stable_sort(reads.begin(), reads.end(),
                   [](const PendingRead& a, const PendingRead& b) { return a.priority > b.priority; });
  for (PendingRead& read : reads) {
    DataTableLoadResult result = Complete(read);
    if (result.success) {
      if (m_OnSuccess) {
        m_OnSuccess(result);
      }
    } else if (m_OnFailure) {
      m_OnFailure(result);
    } else {
      engine::log::Error("DataTableManager: loading {} failed: {}", result.tableName, result.errorMessage);
    }
  }
}

DataTableLoadResult DataTableManager::Complete(PendingRead& read) {
  DataTableLoadResult result;
  result.tableName = read.tableName;
  result.assetPath = read.assetPath;
  // Moved before any early return, so failure callbacks get the caller's data as well.
  result.userData = std::move(read.userData);

  // The table may have been destroyed (or destroyed and made again) since the read was queued.
  const auto it = m_Tables.find(read.key);
  // A table made again under the same key is found here and receives the read.
  if (it == m_Tables.end()) {
    result.errorMessage = "the table was destroyed before its read completed";
    return result;
  }
  DataTableBase& table = *it->second;

  std::filesystem::path path(read.assetPath);
  // An absolute path bypasses the asset root.
  if (path.is_relative() && !m_AssetRoot.empty()) {
    path = m_AssetRoot / path;
  }
  std::string content;
  if (!ReadFile(path, content, result.errorMessage)) {
    return result;
  }
  const DataTableParseResult parsed =
      FormatOf(read.assetPath) == DataTableFormat::Bytes
          ? table.ParseBytes(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()),
                             read.assetPath, result.userData)
          : table.ParseText(content, read.assetPath, result.userData);
  // Until this point success has its default of false, which is what the early returns above rely
  // on.
  result.success = parsed.success;
  result.errorMessage = parsed.error;
  return result;
}

}  // namespace sniper::framework
