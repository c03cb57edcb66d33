#pragma once

#include <string>
#include <vector>

#include "data/modules/DataClassFactory.h"
#include "data/modules/DataManager.h"
#include "data/modules/DataServices.h"

namespace sniper::data {

// One configured module: `enable` is carried but not consulted; dataTypeName is the full class name.
struct DataItem {
  bool enable = true;
  std::string dataTypeName;
};

// The game component that owns the data-module registry. Start creates one instance per
// configured class, registers them in the configured order and initialises them; the preload
// phase calls LoadAllData once every table is read.
class DataComponent {
 public:
  explicit DataComponent(DataServices services = {});
  ~DataComponent();
  DataComponent(const DataComponent&) = delete;
  DataComponent& operator=(const DataComponent&) = delete;

  void SetDataItems(std::vector<DataItem> items) { m_DataItems = std::move(items); }
  const std::vector<DataItem>& DataItems() const { return m_DataItems; }

  // Resolves every item first. A name that does not resolve, a class that yields nothing or a
  // class configured twice: one error line naming the configured text, nothing is registered or
  // initialised, and the result is false.
  bool Start(const DataClassFactory& factory);

  template <typename T>
  T& GetData() const {
    return m_DataManager.GetData<T>();
  }
  template <typename T>
  T* TryGetData() const {
    return m_DataManager.TryGetData<T>();
  }
  void LoadAllData() { m_DataManager.LoadAllData(); }
  void Shutdown() { m_DataManager.Shutdown(); }

  DataManager& Manager() { return m_DataManager; }
  const DataServices& Services() const { return m_Services; }

 private:
  DataServices m_Services;
  DataManager m_DataManager;
  std::vector<DataItem> m_DataItems;
};

}  // namespace sniper::data
