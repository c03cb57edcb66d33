#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sniper::ads {

// One analytics event: a name and its text parameters in the order they were added.
struct AnalyticsEvent {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Params;

  void Add(std::string key, std::string value) { Params.emplace_back(std::move(key), std::move(value)); }
  // Empty when the key is absent.
  const std::string& Get(const std::string& key) const;
};

}  // namespace sniper::ads
