#pragma once

#include <string>
#include <vector>

namespace sniper::data {

// One thing wrong with the authored content, located as precisely as the check can.
struct ContentProblem {
  std::string file;  // relative to the assets folder, e.g. "tables/Level.txt"
  std::string row;   // e.g. "row 12"; empty when the problem is about the whole file
  std::string message;
};

class ContentReport {
 public:
  void Add(std::string file, std::string row, std::string message);
  void AddForRow(std::string file, int rowId, std::string message);

  bool Ok() const { return m_Problems.empty(); }
  const std::vector<ContentProblem>& Problems() const { return m_Problems; }
  // "tables/Level.txt: row 12: SceneId 99 names no row of tables/Scene.txt"
  static std::string Format(const ContentProblem& problem);

 private:
  std::vector<ContentProblem> m_Problems;
};

}  // namespace sniper::data
