/*
 * Carries events out of the game through replaceable destinations. The sink hands each event to
 * its main destination, then to the optional bridge, and counts it once. One destination writes
 * debug log lines; the other appends JSON lines to a file, rotating it by size before the write.
 */
#include "ads/AnalyticsSink.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"

namespace sniper::ads {

void DebugLogAnalyticsDestination::Write(const AnalyticsEvent& event) {
  std::string line = event.Name;
  for (const auto& [key, value] : event.Params) {
    line += fmt::format(" {}={}", key, value);
  }
  engine::log::Debug("analytics: {}", line);
}

JsonLinesAnalyticsDestination::JsonLinesAnalyticsDestination(std::filesystem::path file, std::uintmax_t maxBytes)
    : m_File(std::move(file)), m_MaxBytes(maxBytes) {}

std::string JsonLinesAnalyticsDestination::ToJsonLine(const AnalyticsEvent& event) {
  // ordered_json keeps the parameters in the order they were added.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : event.Params) {
    // A repeated key overwrites the earlier value, so the last one wins here, whereas
    // AnalyticsEvent::Get returns the first.
    params[key] = value;
  }
  nlohmann::ordered_json line;
  line["event"] = event.Name;
  line["params"] = std::move(params);
  // The indent of -1 keeps the object on one line. The replace handler substitutes invalid UTF-8;
  // the default handler would throw.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void JsonLinesAnalyticsDestination::Write(const AnalyticsEvent& event) {
  const std::string line = ToJsonLine(event);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(m_File, ec);
  // A missing file sets ec and skips rotation. The limit itself is still allowed: at 1000 bytes, a
  // file of 950 takes a 50-byte line but moves aside for 51.
  if (!ec && size + line.size() > m_MaxBytes) {
    std::filesystem::path old = m_File;
    old += ".old";
    std::filesystem::rename(m_File, old, ec);
    if (ec) {
      // When the file cannot be moved it is dropped, losing its events, so that it does not keep
      // growing past the limit.
      std::filesystem::remove(m_File, ec);
    }
  }
  if (m_File.has_parent_path()) {
    std::filesystem::create_directories(m_File.parent_path(), ec);
  }
  std::ofstream out(m_File, std::ios::app | std::ios::binary);
  if (out) {
    out << line;
  }
  if (!out) {
    if (!m_Failed) {
      engine::log::Error("analytics: cannot write {}", m_File.string());
      m_Failed = true;
    }
    return;
  }
  // A successful write rearms the error line, so a later failure is logged again.
  m_Failed = false;
}

void AnalyticsSink::Init(std::unique_ptr<IAnalyticsDestination> destination) {
  m_Destination = std::move(destination);
}

void AnalyticsSink::LogEvent(const AnalyticsEvent& event) {
  // Without a main destination the bridge gets nothing either, and the event is not counted.
  if (m_Destination == nullptr) {
    return;
  }
  m_Destination->Write(event);
  if (m_Bridge != nullptr) {
    m_Bridge->Write(event);
  }
  ++m_SentCount;
}

}  // namespace sniper::ads
