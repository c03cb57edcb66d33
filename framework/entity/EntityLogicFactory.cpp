/*
 * Keeps each registered logic class twice: the whole entry by type, and a name index that leads
 * only to that type. A lookup by name therefore takes two steps and ends in the type map.
 * IsSameOrDerived follows the base links from entry to entry, which is how a show compares an
 * asset's logic with the requested one.
 */
#include "framework/entity/EntityLogicFactory.h"

#include "engine/log/Log.h"

namespace sniper::framework {

EntityLogicFactory::EntityLogicFactory() { Register<EntityLogic>("EntityLogic"); }

bool EntityLogicFactory::Add(Entry entry) {
  if (entry.name.empty()) {
    engine::log::Error("EntityLogicFactory: a logic class needs a name");
    return false;
  }
  // Both keys are checked before either map changes, so a refused entry leaves no half
  // registration behind.
  if (m_ByName.contains(entry.name) || m_ByType.contains(entry.type)) {
    engine::log::Error("EntityLogicFactory: logic class '{}' is already registered", entry.name);
    return false;
  }
  m_ByName.emplace(entry.name, entry.type);
  const std::type_index type = entry.type;
  m_ByType.emplace(type, std::move(entry));
  return true;
}

const EntityLogicFactory::Entry* EntityLogicFactory::Find(std::string_view name) const {
  const auto it = m_ByName.find(name);
  return it == m_ByName.end() ? nullptr : Find(it->second);
}

const EntityLogicFactory::Entry* EntityLogicFactory::Find(std::type_index type) const {
  const auto it = m_ByType.find(type);
  return it == m_ByType.end() ? nullptr : &it->second;
}

bool EntityLogicFactory::IsSameOrDerived(std::type_index type, std::type_index base) const {
  std::optional<std::type_index> current = type;
  // The chain is finite: every class is registered once, with a base registered before or not at all.
  for (int guard = 0; current.has_value() && guard <= Count(); ++guard) {
    // Comparing before the lookup lets an unregistered base still match, provided a registered
    // class names it.
    if (*current == base) {
      return true;
    }
    const Entry* entry = Find(*current);
    if (entry == nullptr) {
      return false;
    }
    current = entry->base;
  }
  return false;
}

}  // namespace sniper::framework
