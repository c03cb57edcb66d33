/*
 * Keeps one factory per key, where asset paths and logic type names share a single map and a later
 * registration replaces an earlier one.
 */
#include "framework/screens/ScreenLogicRegistry.h"

namespace sniper::framework {

void ScreenLogicRegistry::Register(const std::string& assetPathOrLogicType, Factory factory) {
  m_Factories[assetPathOrLogicType] = std::move(factory);
}

std::unique_ptr<UIFormLogic> ScreenLogicRegistry::Create(const std::string& assetPath,
                                                         const std::string& logicType) const {
  auto it = m_Factories.find(assetPath);
  if (it == m_Factories.end() && !logicType.empty()) {
    it = m_Factories.find(logicType);
  }
  // A key can hold an empty std::function, and calling that would throw, so it counts as no logic.
  if (it == m_Factories.end() || !it->second) {
    return nullptr;
  }
  return it->second();
}

}  // namespace sniper::framework
