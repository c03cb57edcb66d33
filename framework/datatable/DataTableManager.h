#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/datatable/DataTable.h"
#include "framework/datatable/DataTableLoadResult.h"

namespace sniper::framework {

// Holds every data table, keyed by row class and instance name, and reads their assets.
// Reads are queued and complete in the next Update(), highest priority first, so callers see the
// same "finishes in a later frame" contract headless as with a streaming loader.
class DataTableManager {
 public:
  static constexpr std::string_view kTextExtension = ".txt";
  static constexpr std::string_view kTabSeparatedExtension = ".tsv";
  static constexpr std::string_view kBytesExtension = ".bytes";
  // A table file larger than this is refused rather than read.
  static constexpr std::size_t kMaxTableBytes = 8u * 1024u * 1024u;

  DataTableManager() = default;
  DataTableManager(const DataTableManager&) = delete;
  DataTableManager& operator=(const DataTableManager&) = delete;

  // Relative asset paths are resolved against this folder (none: against the working directory).
  void SetAssetRoot(std::filesystem::path root) { m_AssetRoot = std::move(root); }
  const std::filesystem::path& AssetRoot() const { return m_AssetRoot; }

  void SetLoadSuccessCallback(DataTableLoadCallback callback) { m_OnSuccess = std::move(callback); }
  void SetLoadFailureCallback(DataTableLoadCallback callback) { m_OnFailure = std::move(callback); }

  // A table that exists already is logged and returned as it is.
  template <typename TRow>
  DataTable<TRow>& CreateDataTable(std::string_view instanceName = {}) {
    const Key key{std::type_index(typeid(TRow)), std::string(instanceName)};
    if (auto it = m_Tables.find(key); it != m_Tables.end()) {
      LogExists(it->second->Name());
      return static_cast<DataTable<TRow>&>(*it->second);
    }
    auto table = std::make_unique<DataTable<TRow>>(ShortTypeName(typeid(TRow)), std::string(instanceName));
    auto& result = *table;
    m_Tables.emplace(key, std::move(table));
    return result;
  }

  template <typename TRow>
  DataTable<TRow>* GetDataTable(std::string_view instanceName = {}) const {
    return static_cast<DataTable<TRow>*>(Find(std::type_index(typeid(TRow)), instanceName));
  }

  template <typename TRow>
  bool HasDataTable(std::string_view instanceName = {}) const {
    return GetDataTable<TRow>(instanceName) != nullptr;
  }

  // A pending read of a destroyed table reports failure instead of touching it.
  template <typename TRow>
  bool DestroyDataTable(std::string_view instanceName = {}) {
    return Destroy(std::type_index(typeid(TRow)), instanceName);
  }

  int Count() const { return static_cast<int>(m_Tables.size()); }
  DataTableBase* Find(std::type_index rowType, std::string_view instanceName) const;
  bool Destroy(std::type_index rowType, std::string_view instanceName);

  // The form follows the extension: ".bytes" is the byte form, everything else the text form.
  static DataTableFormat FormatOf(std::string_view assetPath);

  // Queues a read of the asset into the table; the outcome arrives through a callback in a later Update().
  void ReadData(DataTableBase& table, std::string assetPath, int priority, std::any userData = {});
  int PendingReadCount() const { return static_cast<int>(m_Pending.size()); }

  // Completes every read queued before this call. Reads queued by a callback wait for the next Update().
  void Update();

  // "sniper::data::LevelRow" -> "LevelRow".
  static std::string ShortTypeName(const std::type_info& type);

 private:
  using Key = std::pair<std::type_index, std::string>;

  struct PendingRead {
    Key key;
    std::string tableName;
    std::string assetPath;
    int priority = 0;
    std::uint64_t order = 0;
    std::any userData;
  };

  static void LogExists(const std::string& tableName);
  DataTableLoadResult Complete(PendingRead& read);

  std::filesystem::path m_AssetRoot;
  std::map<Key, std::unique_ptr<DataTableBase>> m_Tables;
  std::vector<PendingRead> m_Pending;
  std::uint64_t m_NextOrder = 0;
  DataTableLoadCallback m_OnSuccess;
  DataTableLoadCallback m_OnFailure;
};

}  // namespace sniper::framework
