#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/log/Log.h"

namespace sniper::engine {
struct JsonLimits;
}

namespace sniper::framework {

// The settings store: typed values under text keys, kept in memory and written out by Save as
// one JSON file, settings.json, in the data folder. Save writes a temporary file, flushes it to
// disk and renames it over the old one, so a crash mid-save leaves the old or the new file,
// never a torn one. A file that cannot be read is moved aside (settings.json.corrupt-<n>), one
// error is logged, and the store starts from defaults. Main thread only.
class SettingManager {
 public:
  static constexpr const char* kFileName = "settings.json";
  // A larger file is set aside unread; Save refuses to write one, so it never writes a file the
  // next start would refuse. The game's own file stays far below both limits.
  static constexpr std::size_t kMaxFileBytes = 2u * 1024u * 1024u;
  static constexpr int kMaxDepth = 16;
  // Takes the file, the size and the cap.
  static constexpr const char* kTooLargeToSaveText =
      "Settings: {} is not written: {} bytes is more than the {} a start reads back; the old file is kept";

  SettingManager();
  ~SettingManager();
  SettingManager(const SettingManager&) = delete;
  SettingManager& operator=(const SettingManager&) = delete;

  // $XDG_DATA_HOME/sniper, else $HOME/.local/share/sniper, else ./sniper-data.
  static std::filesystem::path DefaultDataFolder();

  // Reads the file of the folder (none yet: an empty store). False when it had to be set aside.
  bool Load(const std::filesystem::path& dataFolder);
  // False (and one error line) when the file could not be written; the old file is then intact.
  bool Save();
  const std::filesystem::path& DataFolder() const { return m_Folder; }
  std::filesystem::path FilePath() const { return m_Folder / kFileName; }

  bool HasSetting(std::string_view key) const;
  bool RemoveSetting(std::string_view key);
  void RemoveAllSettings();
  int Count() const;

  // A value of another type than asked gives the fallback and one error line.
  bool GetBool(std::string_view key, bool fallback = false) const;
  void SetBool(std::string_view key, bool value);
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  void SetInt(std::string_view key, std::int32_t value);
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string_view value);

  // Any JSON value under the key, as text (absent: none).
  std::optional<std::string> GetObjectText(std::string_view key) const;
  // False (and one error line) when the text is not JSON; the old value is kept.
  bool SetObjectText(std::string_view key, std::string_view jsonText);
  bool GetJson(std::string_view key, nlohmann::json& out) const;
  void SetJson(std::string_view key, const nlohmann::json& value);

  // Values with nlohmann to_json/from_json; the calling file includes <nlohmann/json.hpp>.
  template <typename T, typename Json = nlohmann::json>
  T GetObject(std::string_view key, T fallback) const {
    Json json;
    if (!GetJson(key, json)) {
      return fallback;
    }
    try {
      return json.template get<T>();
    } catch (const std::exception& e) {
      engine::log::Error("Settings: '{}' does not hold the expected object: {}", key, e.what());
      return fallback;
    }
  }
  template <typename T, typename Json = nlohmann::json>
  void SetObject(std::string_view key, const T& value) {
    SetJson(key, Json(value));
  }

 private:
  static engine::JsonLimits FileLimits();

  struct Store;
  std::unique_ptr<Store> m_Store;
  std::filesystem::path m_Folder;
};

}  // namespace sniper::framework
