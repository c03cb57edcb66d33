/*
 * Runs the registered checks one after another against a single loaded context and gathers their
 * findings in one report.
 */
#include "data/validate/ContentValidator.h"

namespace sniper::data {

void ContentValidator::AddCheck(std::string name, Check check) {
  m_Names.push_back(std::move(name));
  m_Checks.push_back(std::move(check));
}

ContentReport ContentValidator::Run(const std::filesystem::path& assetsDir) const {
  ContentReport report;
  // Lives only for this call, so a check must not keep a table pointer beyond its return.
  ContentContext context(assetsDir);
  context.LoadTables(report);
  for (const Check& check : m_Checks) {
    check(context, report);
  }
  return report;
}

}  // namespace sniper::data
