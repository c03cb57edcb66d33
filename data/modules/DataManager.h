#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "data/modules/Data.h"
#include "data/modules/DataErrors.h"
#include "data/modules/DataInfo.h"

namespace sniper::data {

// The data-module registry: one record per module class, kept in run order (highest priority
// first, equal priorities in registration order). Passes run front to back, Shutdown back to
// front. Main thread only.
class DataManager {
 public:
  DataManager() = default;
  ~DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  // Registers the module under its own runtime class. Throws DataRegistrationError for a null
  // module or a class already registered; the registry is then unchanged.
  void AddData(std::unique_ptr<IData> module, std::int32_t priority = DataInfo::DefaultPriority);

  // The module registered under exactly class T (a subclass registered under its own class is
  // not it). Throws DataNotRegisteredError when there is none.
  template <typename T>
  T& GetData() const {
    if (T* module = TryGetData<T>()) {
      return *module;
    }
    throw DataNotRegisteredError("data module '" + DataClassNameOf<T>() + "' is not registered");
  }
  // Null when class T is not registered; for callers that can go on without the module.
  template <typename T>
  T* TryGetData() const {
    const auto found = m_dicDataInfos.find(std::type_index(typeid(T)));
    return found == m_dicDataInfos.end() ? nullptr : static_cast<T*>(found->second->m_Data.get());
  }
  bool HasData(const std::type_info& type) const { return m_dicDataInfos.count(std::type_index(type)) != 0; }

  // A module whose hook throws gets one error line naming it and the pass goes on with the next
  // one, so one faulty module cannot take the whole game down.
  void InitAllData();
  void PreLoadAllData();
  void LoadAllData();
  void UnLoadAllData();
  // Shutdown on every module in reverse run order, then forgets (and destroys) every module.
  void Shutdown();

  int Count() const { return static_cast<int>(m_linkedListDataInfos.size()); }
  // Module names in run order.
  std::vector<std::string> Names() const;

 private:
  enum class Pass : std::uint8_t { Init = 0, Preload = 1, Load = 2, Unload = 3, Shutdown = 4 };
  static const char* ToString(Pass pass);
  static void Run(IData& module, Pass pass);

  std::unordered_map<std::type_index, DataInfo*> m_dicDataInfos;
  std::list<DataInfo> m_linkedListDataInfos;
};

}  // namespace sniper::data
