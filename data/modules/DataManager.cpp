/*
 * Owns the modules in a list that fixes the run order, with a map from runtime class to list
 * record for lookups. AddData fills both and Shutdown empties both, so a map entry points at a
 * live record. The lifecycle passes walk the list and call each hook through Run, which turns a
 * standard exception into a log line.
 */
#include "data/modules/DataManager.h"

#include <exception>

#include "engine/log/Log.h"

namespace sniper::data {

DataManager::~DataManager() = default;

void DataManager::AddData(std::unique_ptr<IData> module, std::int32_t priority) {
  if (!module) {
    throw DataRegistrationError("AddData was given no module");
  }
  const std::type_index type(typeid(*module));
  if (m_dicDataInfos.count(type) != 0) {
    throw DataRegistrationError("data module '" + module->Name() + "' is already registered");
  }
  // The new record goes behind those of equal or higher priority: with 5, 0, 0 in the list, a 3
  // lands right after the 5 and another 0 lands at the end.
  auto position = m_linkedListDataInfos.begin();
  while (position != m_linkedListDataInfos.end() && position->m_Priority >= priority) {
    ++position;
  }
  auto inserted = m_linkedListDataInfos.insert(position, DataInfo{std::move(module), priority});
  // The map can hold a plain pointer because a std::list does not move its records when others are
  // inserted.
  m_dicDataInfos.emplace(type, &*inserted);
}

const char* DataManager::ToString(Pass pass) {
  switch (pass) {
    case Pass::Init: return "Init";
    case Pass::Preload: return "Preload";
    case Pass::Load: return "Load";
    case Pass::Unload: return "Unload";
    case Pass::Shutdown: return "Shutdown";
  }
  return "Unknown";
}

void DataManager::Run(IData& module, Pass pass) {
  try {
    switch (pass) {
      case Pass::Init: module.Init(); break;
      case Pass::Preload: module.Preload(); break;
      case Pass::Load: module.Load(); break;
      case Pass::Unload: module.Unload(); break;
      case Pass::Shutdown: module.Shutdown(); break;
    }
  } catch (const std::exception& e) {
    engine::log::Error("DataManager: {} of data module '{}' failed: {}", ToString(pass), module.Name(), e.what());
  }
}

// The next record is read after the call, so a module registered during a pass still runs.
void DataManager::InitAllData() {
  for (auto it = m_linkedListDataInfos.begin(); it != m_linkedListDataInfos.end(); ++it) {
    Run(*it->m_Data, Pass::Init);
  }
}

void DataManager::PreLoadAllData() {
  for (auto it = m_linkedListDataInfos.begin(); it != m_linkedListDataInfos.end(); ++it) {
    Run(*it->m_Data, Pass::Preload);
  }
}

void DataManager::LoadAllData() {
  for (auto it = m_linkedListDataInfos.begin(); it != m_linkedListDataInfos.end(); ++it) {
    Run(*it->m_Data, Pass::Load);
  }
}

void DataManager::UnLoadAllData() {
  for (auto it = m_linkedListDataInfos.begin(); it != m_linkedListDataInfos.end(); ++it) {
    Run(*it->m_Data, Pass::Unload);
  }
}

void DataManager::Shutdown() {
  for (auto it = m_linkedListDataInfos.rbegin(); it != m_linkedListDataInfos.rend(); ++it) {
    Run(*it->m_Data, Pass::Shutdown);
  }
  // Modules stay registered until the last hook has run, so one can still look up another while
  // shutting down. The map is cleared first because it points into the list.
  m_dicDataInfos.clear();
  m_linkedListDataInfos.clear();
}

std::vector<std::string> DataManager::Names() const {
  std::vector<std::string> names;
  names.reserve(m_linkedListDataInfos.size());
  for (const DataInfo& info : m_linkedListDataInfos) {
    names.push_back(info.m_Data->Name());
  }
  return names;
}

}  // namespace sniper::data
