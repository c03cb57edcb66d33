/*
 * Queues config reads and merges each asset's keys into one text store. Update resolves, reads and
 * parses every queued asset, then fires a success or failure event if a bus is set. ParseData does
 * the merging and can also be called directly.
 */
#include "framework/config/ConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/io/JsonReader.h"
#include "framework/config/ConfigEvents.h"
#include "framework/event/EventBus.h"
#include "framework/resource/AssetPath.h"

namespace sniper::framework {

void ConfigManager::ReadConfig(std::string configAssetName, std::any userData) {
  m_Pending.push_back(PendingRead{std::move(configAssetName), std::move(userData)});
}

void ConfigManager::Update() {
  std::vector<PendingRead> reads;
  // Swapping the queue out first means a ReadConfig made by an event handler lands in m_Pending
  // for the next Update and cannot disturb this loop.
  reads.swap(m_Pending);
  for (PendingRead& read : reads) {
    std::filesystem::path file;
    std::string reason;
    std::string text;
    // The chain stops at the first step that fails, so reason describes that step.
    const bool ok = AssetPath::Resolve(m_AssetRoot, read.assetName, file, reason) &&
                    AssetPath::ReadFile(file, kMaxConfigBytes, text, reason) && ParseData(text, reason);
    if (m_Events == nullptr) {
      continue;
    }
    if (ok) {
      m_Events->Fire(this, LoadConfigSuccessEventArgs::Create(read.assetName, std::move(read.userData)));
    } else {
      m_Events->Fire(this,
                     LoadConfigFailureEventArgs::Create(read.assetName, reason, std::move(read.userData)));
    }
  }
}

bool ConfigManager::ParseData(std::string_view text, std::string& reason) {
  nlohmann::json document;
  if (!engine::JsonReader::Parse(text, document, reason)) {
    return false;
  }
  if (!document.is_object()) {
    reason = "expected a JSON object of keys and values";
    return false;
  }
  // Values are staged here, so a bad member found late leaves the store untouched.
  std::map<std::string, std::string, std::less<>> values;
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.value().is_string()) {
      values[it.key()] = it.value().get<std::string>();
    } else if (it.value().is_number()) {
      // Numbers are stored as the JSON library prints them: 1.50 becomes "1.5".
      values[it.key()] = it.value().dump();
    } else {
      reason = "the value of '" + it.key() + "' is neither a string nor a number";
      return false;
    }
  }
  for (auto& [key, value] : values) {
    // Overwrites a key loaded earlier, unlike AddConfig; keys the asset lacks stay.
    m_Values[key] = std::move(value);
  }
  return true;
}

std::string ConfigManager::GetString(std::string_view key) const {
  auto it = m_Values.find(key);
  return it == m_Values.end() ? std::string() : it->second;
}

bool ConfigManager::AddConfig(std::string key, std::string value) {
  return m_Values.emplace(std::move(key), std::move(value)).second;
}

bool ConfigManager::RemoveConfig(std::string_view key) {
  auto it = m_Values.find(key);
  if (it == m_Values.end()) {
    return false;
  }
  m_Values.erase(it);
  return true;
}

}  // namespace sniper::framework
