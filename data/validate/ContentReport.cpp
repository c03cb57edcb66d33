/*
 * Collects content problems in the order they are found and turns one into a readable line.
 */
#include "data/validate/ContentReport.h"

#include <fmt/format.h>

namespace sniper::data {

void ContentReport::Add(std::string file, std::string row, std::string message) {
  m_Problems.push_back(ContentProblem{std::move(file), std::move(row), std::move(message)});
}

void ContentReport::AddForRow(std::string file, int rowId, std::string message) {
  Add(std::move(file), fmt::format("row {}", rowId), std::move(message));
}

std::string ContentReport::Format(const ContentProblem& problem) {
  // Leaves out the row part with its colon, so a problem of a whole file reads "tables/Level.txt:
  // does not load: ...".
  if (problem.row.empty()) {
    return fmt::format("{}: {}", problem.file, problem.message);
  }
  return fmt::format("{}: {}: {}", problem.file, problem.row, problem.message);
}

}  // namespace sniper::data
