#pragma once

#include <string_view>

namespace sniper::core::ports {

// What the game manager needs of the advertisement service: offer the resume advertisement.
class IResumeAdService {
 public:
  virtual ~IResumeAdService() = default;
  virtual void ShowResumeAd(std::string_view placement, std::string_view sceneTag) = 0;
};

// Until the advertisement service exists.
class NullResumeAdService final : public IResumeAdService {
 public:
  void ShowResumeAd(std::string_view, std::string_view) override {}
};

}  // namespace sniper::core::ports
