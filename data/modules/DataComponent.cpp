/*
 * Turns the configured class names into running modules in two stages: the whole list is created
 * and checked first, and a list that passes is then given its services, registered and
 * initialised.
 */
#include "data/modules/DataComponent.h"

#include <memory>
#include <set>
#include <typeindex>

#include "data/modules/GameDataModule.h"
#include "engine/log/Log.h"

namespace sniper::data {

// Whatever the caller put in dataModules is replaced, so modules look each other up in the
// component that owns them.
DataComponent::DataComponent(DataServices services) : m_Services(services) { m_Services.dataModules = this; }

DataComponent::~DataComponent() = default;

bool DataComponent::Start(const DataClassFactory& factory) {
  std::vector<std::unique_ptr<IData>> instances;
  instances.reserve(m_DataItems.size());
  std::set<std::type_index> seen;
  for (const DataItem& item : m_DataItems) {
    if (!factory.Has(item.dataTypeName)) {
      engine::log::Error("DataComponent: no data module class named '{}'; no module is registered",
                         item.dataTypeName);
      return false;
    }
    std::unique_ptr<IData> instance = factory.Create(item.dataTypeName);
    if (!instance) {
      engine::log::Error("DataComponent: class '{}' made no instance; no module is registered", item.dataTypeName);
      return false;
    }
    // The set catches a repeat within this list, HasData one registered before; AddData would
    // throw on either when part of the list was already in.
    if (!seen.insert(std::type_index(typeid(*instance))).second ||
        m_DataManager.HasData(typeid(*instance))) {
      engine::log::Error("DataComponent: data module '{}' is configured twice; no module is registered",
                         item.dataTypeName);
      return false;
    }
    instances.push_back(std::move(instance));
  }
  // Services go in before InitAllData because OnInit may already need them. The modules share the
  // default priority, so list order becomes run order.
  for (std::unique_ptr<IData>& instance : instances) {
    if (auto* module = dynamic_cast<GameDataModule*>(instance.get())) {
      module->AttachServices(m_Services);
    }
    m_DataManager.AddData(std::move(instance));
  }
  m_DataManager.InitAllData();
  return true;
}

}  // namespace sniper::data
