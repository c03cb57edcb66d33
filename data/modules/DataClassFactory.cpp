/*
 * Keeps one creator per class name: a refused registration leaves the earlier entry in place, and
 * Create runs the stored creator on each call and hands the result to the caller to own.
 */
#include "data/modules/DataClassFactory.h"

#include "engine/log/Log.h"

namespace sniper::data {

bool DataClassFactory::Register(std::string className, Creator creator) {
  if (className.empty() || !creator) {
    engine::log::Error("DataClassFactory: a class needs a name and a creator ('{}')", className);
    return false;
  }
  if (Has(className)) {
    engine::log::Error("DataClassFactory: class '{}' is already registered", className);
    return false;
  }
  m_Creators.emplace(std::move(className), std::move(creator));
  return true;
}

std::unique_ptr<IData> DataClassFactory::Create(std::string_view className) const {
  const auto found = m_Creators.find(className);
  return found == m_Creators.end() ? nullptr : found->second();
}

// The names come out in the map's order, sorted by text and not by registration.
std::vector<std::string> DataClassFactory::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, creator] : m_Creators) {
    names.push_back(name);
  }
  return names;
}

}  // namespace sniper::data
