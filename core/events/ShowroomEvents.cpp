/*
 * Builds the assembly key: text "a" with gun 7 gives "a#7".
 */
#include "core/events/ShowroomEvents.h"

namespace sniper::core {

std::string GunAssembleEventArgs::GetKey() const {
  std::string key;
  if (m_Config) {
    key = m_Config->GetKeyText();
  }
  key += kKeySeparator;
  key += std::to_string(m_GunId);
  return key;
}

}  // namespace sniper::core
