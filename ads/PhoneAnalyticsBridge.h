#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/AnalyticsSink.h"

namespace sniper::engine::native {
class INativeRuntime;
}

namespace sniper::ads {

// Hands each event to the analytics back end on the phone's side: one static call with the
// event name, the keys and the values, index for index in the order the event holds them.
class PhoneAnalyticsBridge final : public IAnalyticsDestination {
 public:
  explicit PhoneAnalyticsBridge(engine::native::INativeRuntime& runtime) : m_Runtime(runtime) {}

  void Write(const AnalyticsEvent& event) override { LogEvent(event); }
  void LogEvent(const AnalyticsEvent& event);

  static std::pair<std::vector<std::string>, std::vector<std::string>> SplitMap(const AnalyticsEvent& event);

 private:
  engine::native::INativeRuntime& m_Runtime;
};

}  // namespace sniper::ads
