/*
 * Stores axis values by name: a write creates a missing axis, a read never does and returns 0.
 */
#include "engine/input/InputAxes.h"

#include "engine/log/Log.h"

namespace sniper::engine::input {

void InputAxes::Set(const std::string& name, float value) { m_Values[name] = value; }

float InputAxes::GetAxisRaw(std::string_view name) const {
  auto it = m_Values.find(name);
  if (it == m_Values.end()) {
    if (m_Reported.insert(std::string(name)).second) {
      log::Error("InputAxes: no axis named '{}'", name);
    }
    return 0.0f;
  }
  return it->second;
}

// Keeps the names, so later reads still find each axis.
void InputAxes::ResetAll() {
  for (auto& [name, value] : m_Values) {
    value = 0.0f;
  }
}

}  // namespace sniper::engine::input
