#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace sniper::engine::input {

// Named raw input axes ("Mouse X", "Mouse Y" by default): the event system writes them once per
// frame from the pointer's motion while it is held. Reading an axis that was never defined logs
// one error per name and reads 0.
class InputAxes {
 public:
  void Define(const std::string& name) { m_Values.try_emplace(name, 0.0f); }
  bool IsDefined(std::string_view name) const { return m_Values.find(name) != m_Values.end(); }
  void Set(const std::string& name, float value);
  float GetAxisRaw(std::string_view name) const;
  void ResetAll();

 private:
  std::map<std::string, float, std::less<>> m_Values;
  mutable std::set<std::string, std::less<>> m_Reported;
};

}  // namespace sniper::engine::input
