#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "ads/AnalyticsEvent.h"

namespace sniper::ads {

// Where events leave the game.
class IAnalyticsDestination {
 public:
  virtual ~IAnalyticsDestination() = default;
  virtual void Write(const AnalyticsEvent& event) = 0;
};

// One debug log line per event.
class DebugLogAnalyticsDestination final : public IAnalyticsDestination {
 public:
  void Write(const AnalyticsEvent& event) override;
};

// One JSON object per line ({"event": name, "params": {key: value, ...}}) appended to a file.
// When a line would take the file past its size limit the file is moved to "<name>.old"
// (replacing the previous one) and a new file starts, so at most twice the limit is kept. The
// events carry game counters only; nothing names or identifies the player.
class JsonLinesAnalyticsDestination final : public IAnalyticsDestination {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;

  explicit JsonLinesAnalyticsDestination(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
  void Write(const AnalyticsEvent& event) override;

  static std::string ToJsonLine(const AnalyticsEvent& event);

 private:
  std::filesystem::path m_File;
  std::uintmax_t m_MaxBytes;
  bool m_Failed = false;  // one error line, then quiet
};

// The one place events leave the game. Events sent before Init, or with no destination, are
// dropped silently (the preload initialises the sink before anything can report). Beside the
// game's own record, a build with a phone side also hands every event to the phone's analytics
// back end.
class AnalyticsSink {
 public:
  void Init(std::unique_ptr<IAnalyticsDestination> destination);
  // A second destination that receives every event after the first; null removes it.
  void SetBridge(std::unique_ptr<IAnalyticsDestination> bridge) { m_Bridge = std::move(bridge); }
  bool IsInitialised() const { return m_Destination != nullptr; }
  bool HasBridge() const { return m_Bridge != nullptr; }
  void LogEvent(const AnalyticsEvent& event);

  // Level moments the level code reports (failed, won, entered); they send nothing.
  void LogLevelEventA(std::string_view /*levelId*/) {}
  void LogLevelEventB(std::string_view /*levelId*/) {}
  void LogLevelEventC(std::string_view /*levelId*/) {}

  int GetSentCount() const { return m_SentCount; }

 private:
  std::unique_ptr<IAnalyticsDestination> m_Destination;
  std::unique_ptr<IAnalyticsDestination> m_Bridge;
  int m_SentCount = 0;
};

}  // namespace sniper::ads
