/*
 * Sends an analytics event to the phone's side as its name and two parallel lists, keys and
 * values.
 */
#include "ads/PhoneAnalyticsBridge.h"

#include "ads/NativeCallNames.h"
#include "engine/native/INativeRuntime.h"

namespace sniper::ads {

std::pair<std::vector<std::string>, std::vector<std::string>> PhoneAnalyticsBridge::SplitMap(
    const AnalyticsEvent& event) {
  std::pair<std::vector<std::string>, std::vector<std::string>> split;
  split.first.reserve(event.Params.size());
  split.second.reserve(event.Params.size());
  // Both lists grow together, so index i pairs a key with its value: a=1, b=2 becomes [a, b] and
  // [1, 2].
  for (const auto& [key, value] : event.Params) {
    split.first.push_back(key);
    split.second.push_back(value);
  }
  return split;
}

void PhoneAnalyticsBridge::LogEvent(const AnalyticsEvent& event) {
  auto [keys, values] = SplitMap(event);
  const NativeCallNames& names = NativeCallNames::Instance();
  m_Runtime.Call(names.MainClass, names.LogEventMethod, {event.Name, std::move(keys), std::move(values)});
}

}  // namespace sniper::ads
