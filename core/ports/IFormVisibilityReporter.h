#pragma once

#include <string_view>

namespace sniper::core::ports {

// The analytics call made when a screen opens or closes.
class IFormVisibilityReporter {
 public:
  virtual ~IFormVisibilityReporter() = default;
  virtual void ReportFormVisibility(std::string_view formName, bool opened) = 0;
};

// The game's reporter does nothing with it; this stands in until one is installed.
class NullFormVisibilityReporter final : public IFormVisibilityReporter {
 public:
  void ReportFormVisibility(std::string_view, bool) override {}
};

}  // namespace sniper::core::ports
