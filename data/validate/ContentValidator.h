#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/validate/ContentContext.h"
#include "data/validate/ContentReport.h"

namespace sniper::data {

// Runs named content checks over an assets folder. The table checks come from AddTableChecks;
// later content (scenes, layouts) adds its own checks the same way.
class ContentValidator {
 public:
  using Check = std::function<void(const ContentContext& context, ContentReport& report)>;

  void AddCheck(std::string name, Check check);
  const std::vector<std::string>& CheckNames() const { return m_Names; }

  // Loads the tables, then runs every check in the order added.
  ContentReport Run(const std::filesystem::path& assetsDir) const;

 private:
  std::vector<std::string> m_Names;
  std::vector<Check> m_Checks;
};

}  // namespace sniper::data
