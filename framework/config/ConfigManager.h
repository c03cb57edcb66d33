#pragma once

#include <any>
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sniper::framework {

class EventBus;

// The configuration component: key/value texts read from a configuration asset.
//
// The asset is one JSON object whose members are the keys; a value is a string (its text) or a
// number (its decimal text). Reads are queued and complete in the next Update(), firing
// LoadConfigSuccessEventArgs or LoadConfigFailureEventArgs on the event bus (when one is set).
// A failed read changes nothing: either the whole asset is taken or none of it.
class ConfigManager {
 public:
  static constexpr std::size_t kMaxConfigBytes = 1024u * 1024u;

  ConfigManager() = default;
  ConfigManager(const ConfigManager&) = delete;
  ConfigManager& operator=(const ConfigManager&) = delete;

  void SetAssetRoot(std::filesystem::path root) { m_AssetRoot = std::move(root); }
  void SetEventBus(EventBus* events) { m_Events = events; }

  void ReadConfig(std::string configAssetName, std::any userData = {});
  int PendingCount() const { return static_cast<int>(m_Pending.size()); }
  void Update();

  // Parses the asset's text into the store; false with the reason (and the store unchanged)
  // when the text is not a JSON object of strings and numbers.
  bool ParseData(std::string_view text, std::string& reason);

  // The text under the key; empty when the key is missing.
  std::string GetString(std::string_view key) const;
  bool HasConfig(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }
  // A key that exists already keeps its value (false).
  bool AddConfig(std::string key, std::string value);
  bool RemoveConfig(std::string_view key);
  void RemoveAllConfigs() { m_Values.clear(); }
  int Count() const { return static_cast<int>(m_Values.size()); }

 private:
  struct PendingRead {
    std::string assetName;
    std::any userData;
  };

  std::filesystem::path m_AssetRoot;
  EventBus* m_Events = nullptr;
  std::vector<PendingRead> m_Pending;
  std::map<std::string, std::string, std::less<>> m_Values;
};

}  // namespace sniper::framework
