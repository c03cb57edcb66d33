/*
 * Keeps all settings in one JSON object in memory and moves it to and from disk as a whole. Load
 * picks the folder and replaces the object, and Save needs that folder, so Load comes first.
 * Getters and setters touch memory only; a change reaches the disk with the next successful Save.
 * Typed getters check the stored type before converting and fall back on a mismatch.
 */
#include "framework/setting/SettingManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"

namespace sniper::framework {

// Defined here so that the header needs only the JSON forward declarations. It starts as an empty
// object because a null value would be saved as null, which Load rejects.
struct SettingManager::Store {
  nlohmann::json values = nlohmann::json::object();
};

namespace {

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    // A write may take fewer bytes than asked. If 4 of 10 bytes go out, the next call starts at
    // offset 4 with 6 left. A call interrupted by a signal is simply repeated; after another
    // error, errno still tells the caller why.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// Flushing the folder makes the rename itself durable, not just the file's contents. This is best
// effort: a folder that cannot be opened is passed over.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The first free settings.json.corrupt-<n>.
std::filesystem::path BackupPath(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file;
    candidate += ".corrupt-" + std::to_string(n);
    std::error_code ec;
    // With -1 and -2 taken the result ends in -3, so earlier backups are not overwritten.
    if (!std::filesystem::exists(candidate, ec)) {
      return candidate;
    }
  }
}

const char* TypeName(const nlohmann::json& value) { return value.type_name(); }

}  // namespace

engine::JsonLimits SettingManager::FileLimits() {
  engine::JsonLimits limits;
  limits.maxBytes = kMaxFileBytes;
  limits.maxDepth = kMaxDepth;
  return limits;
}

// The constructor and destructor live here because unique_ptr needs the complete Store to destroy
// it.
SettingManager::SettingManager() : m_Store(std::make_unique<Store>()) {}
SettingManager::~SettingManager() = default;

std::filesystem::path SettingManager::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Only an absolute path is accepted; a relative or empty value falls through to HOME.
  if (xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "sniper";
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "sniper";
  }
  return std::filesystem::path("sniper-data");
}

bool SettingManager::Load(const std::filesystem::path& dataFolder) {
  // Set before anything can fail, so Save also works after a Load that returned false.
  m_Folder = dataFolder;
  // Cleared first, so no exit below leaves values from a previously loaded folder.
  m_Store->values = nlohmann::json::object();
  const std::filesystem::path file = FilePath();
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as present and goes on to the
  // read instead of passing for a first start.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    return true;
  }
  std::string text;
  std::string reason;
  if (!engine::FileReader::ReadAll(file, kMaxFileBytes, text, reason)) {
    reason = "it cannot be read: " + reason;
  } else {
    nlohmann::json parsed;
    if (!engine::JsonReader::Parse(text, parsed, reason, FileLimits())) {
      reason = "it is not JSON: " + reason;
    } else if (!parsed.is_object()) {
      reason = "it does not hold an object";
    } else {
      // The store takes the parsed value only after reading, parsing and the object check have all
      // passed.
      m_Store->values = std::move(parsed);
      return true;
    }
  }
  text.clear();
  text.shrink_to_fit();
  const std::filesystem::path backup = BackupPath(file);
  // If this fails, the unusable file stays at its path, where a later successful Save replaces it.
  std::filesystem::rename(file, backup, ec);
  if (ec) {
    engine::log::Error("Settings: {} is unusable ({}) and could not be set aside: {}; starting from defaults",
                       file.string(), reason, ec.message());
  } else {
    engine::log::Error("Settings: {} is unusable ({}); kept as {}, starting from defaults", file.string(), reason,
                       backup.filename().string());
  }
  return false;
}

bool SettingManager::Save() {
  if (m_Folder.empty()) {
    engine::log::Error("Settings: save before a data folder was loaded");
    return false;
  }
  std::error_code ec;
  // The error is not checked here: without the folder, the open below fails and logs the reason.
  std::filesystem::create_directories(m_Folder, ec);
  const std::filesystem::path file = FilePath();
  std::filesystem::path temp = file;
  // The temporary file sits beside the target because a rename is atomic only within one file
  // system.
  temp += ".tmp";
  const std::string text = m_Store->values.dump(2) + "\n";
  if (text.size() > kMaxFileBytes) {
    // The next start would refuse a larger file and lose everything in it.
    engine::log::Error(fmt::runtime(kTooLargeToSaveText), file.string(), text.size(), kMaxFileBytes);
    return false;
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::log::Error("Settings: cannot write {}: {}", temp.string(), std::strerror(errno));
    return false;
  }
  // The data must be on disk before the rename; otherwise a crash could leave the new name
  // pointing at incomplete contents.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Saved at once because close may overwrite errno.
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    engine::log::Error("Settings: writing {} failed: {}", temp.string(), std::strerror(writeErrno));
    // Drops the partial file. The old settings are untouched, as only the rename below replaces
    // them.
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    engine::log::Error("Settings: cannot replace {}: {}", file.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  SyncFolder(m_Folder);
  return true;
}

bool SettingManager::HasSetting(std::string_view key) const { return m_Store->values.contains(key); }

bool SettingManager::RemoveSetting(std::string_view key) {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return false;
  }
  m_Store->values.erase(it);
  return true;
}

void SettingManager::RemoveAllSettings() { m_Store->values = nlohmann::json::object(); }

// Counts top-level keys only; an object stored under one key counts as one.
int SettingManager::Count() const { return static_cast<int>(m_Store->values.size()); }

bool SettingManager::GetBool(std::string_view key, bool fallback) const {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return fallback;
  }
  if (!it->is_boolean()) {
    engine::log::Error("Settings: '{}' holds a {}, not a boolean", key, TypeName(*it));
    return fallback;
  }
  return it->get<bool>();
}

void SettingManager::SetBool(std::string_view key, bool value) { m_Store->values[std::string(key)] = value; }

std::int32_t SettingManager::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return fallback;
  }
  // A number with a fraction part in the file, even 5.0, is a float to the JSON library and gives
  // the fallback.
  if (!it->is_number_integer()) {
    engine::log::Error("Settings: '{}' holds a {}, not a whole number", key, TypeName(*it));
    return fallback;
  }
  // Read as 64 bits first, so 3000000000 is reported as out of range instead of wrapping into a
  // wrong 32-bit value.
  const std::int64_t value = it->get<std::int64_t>();
  if (value < INT32_MIN || value > INT32_MAX) {
    engine::log::Error("Settings: '{}' holds {}, out of range", key, value);
    return fallback;
  }
  return static_cast<std::int32_t>(value);
}

void SettingManager::SetInt(std::string_view key, std::int32_t value) { m_Store->values[std::string(key)] = value; }

float SettingManager::GetFloat(std::string_view key, float fallback) const {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return fallback;
  }
  // Whole numbers pass too, so a stored 1 reads as 1.0.
  if (!it->is_number()) {
    engine::log::Error("Settings: '{}' holds a {}, not a number", key, TypeName(*it));
    return fallback;
  }
  return it->get<float>();
}

// The JSON library keeps a double, so 0.1f appears in the file as 0.10000000149011612 and still
// reads back as the same float.
void SettingManager::SetFloat(std::string_view key, float value) { m_Store->values[std::string(key)] = value; }

std::string SettingManager::GetString(std::string_view key, std::string_view fallback) const {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return std::string(fallback);
  }
  if (!it->is_string()) {
    engine::log::Error("Settings: '{}' holds a {}, not a text", key, TypeName(*it));
    return std::string(fallback);
  }
  return it->get<std::string>();
}

void SettingManager::SetString(std::string_view key, std::string_view value) {
  m_Store->values[std::string(key)] = std::string(value);
}

std::optional<std::string> SettingManager::GetObjectText(std::string_view key) const {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return std::nullopt;
  }
  // This is JSON text, so a stored string comes back with its quotes and escapes, unlike from
  // GetString.
  return it->dump();
}

bool SettingManager::SetObjectText(std::string_view key, std::string_view jsonText) {
  nlohmann::json parsed;
  std::string reason;
  // Parsed into a separate value, so bad text cannot damage the stored one.
  if (!engine::JsonReader::Parse(jsonText, parsed, reason, FileLimits())) {
    engine::log::Error("Settings: the value given for '{}' is not JSON ({})", key, reason);
    return false;
  }
  m_Store->values[std::string(key)] = std::move(parsed);
  return true;
}

bool SettingManager::GetJson(std::string_view key, nlohmann::json& out) const {
  auto it = m_Store->values.find(key);
  if (it == m_Store->values.end()) {
    return false;
  }
  // A deep copy: later changes to out do not reach the store. With the key absent, out keeps what
  // it held.
  out = *it;
  return true;
}

void SettingManager::SetJson(std::string_view key, const nlohmann::json& value) {
  m_Store->values[std::string(key)] = value;
}

}  // namespace sniper::framework
