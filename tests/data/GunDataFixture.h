#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/modules/DataClassFactory.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/datatable/DataTableManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/setting/SettingManager.h"

// Small table builders and a launch of the progress, unlock, player and gun modules over them.
namespace sniper::framework {
class EventBus;
}

namespace sniper::data::test {

struct GunSpec {
  int id = 1;
  float sentivity = 0.5f;
  float recoil = 30.0f;
  float lensFov = 4.0f;
  float reloadTime = 2.5f;
  float mass = 6.5f;
  float range = 800.0f;
  float shootInterval = 1.5f;
  int sound = 10002;
};

struct PartSpec {
  int id = 1;
  int kind = 2;
  std::string guns = "1";
  int unlockType = 0;
  int cost = 0;
  int rank = 1;
  int partSort = -1;  // -1: the kind's number
  float recoil = 0.0f;
  float lensFov = 0.0f;
  float reloadTime = 0.0f;
  float mass = 0.0f;
  float range = 0.0f;
  bool canRefit = true;
};

struct HeroSpec {
  int id = 1;
  int unlockType = 0;
  int cost = 0;
  std::string enumName = "Hero_Hunter";
  int armor = 10;
  float accuracy = 0.3f;
  float reward = 0.0f;
};

struct ShopSpec {
  int id = 1;
  int unlockType = 0;
  int cost = 0;
};

struct RuleSpec {
  int id = 1;
  int level = 1;
  int targetType = 2;
  int targetId = 1;
  int costType = 0;
  int cost = 0;
};

struct TableSet {
  std::vector<GunSpec> guns;
  std::vector<PartSpec> parts;
  std::vector<HeroSpec> heroes;
  std::vector<ShopSpec> shops;
  std::vector<RuleSpec> rules;
};

std::string GunTableText(const std::vector<GunSpec>& guns);
std::string PartTableText(const std::vector<PartSpec>& parts);
std::string HeroTableText(const std::vector<HeroSpec>& heroes);
std::string ShopTableText(const std::vector<ShopSpec>& shops);
std::string RuleTableText(const std::vector<RuleSpec>& rules);

// One gun 1 (shop row, free), one hero 1 (free) and nothing else.
TableSet MinimalTables();

// The game's data side over the given tables. The data-node tree outlives Relaunch, so values
// saved by one launch are read by the next (as after a save and a restart).
class GunWorld {
 public:
  explicit GunWorld(const TableSet& tables);
  // The same with the game's event bus (not owned): the progress store fires coin events on it and
  // the game manager hands it out.
  GunWorld(const TableSet& tables, framework::EventBus& events);
  // Reads the authored tables of assets/tables (every table the four modules read).
  static std::unique_ptr<GunWorld> FromAuthoredContent();
  ~GunWorld();
  GunWorld(const GunWorld&) = delete;
  GunWorld& operator=(const GunWorld&) = delete;

  // A store over the tree, for values saved before the first launch.
  PlayerDataCenter Seed();
  void Launch();
  void Relaunch();

  PlayerDataCenter& Store();
  UnlockDataModule& Unlocks() { return m_Component->GetData<UnlockDataModule>(); }
  PlayerDataModule& Players() { return m_Component->GetData<PlayerDataModule>(); }
  GunDataModule& Guns() { return m_Component->GetData<GunDataModule>(); }
  DataComponent& Component() { return *m_Component; }
  framework::DataTableManager& Tables() { return m_Tables; }
  framework::LocalizationManager& Localization() { return m_Localization; }

  // Another module class, registered before the first launch.
  template <typename T>
  void Register() {
    m_Factory.Register<T>();
  }

  // Called on the player module between Start and LoadAllData.
  void SetBeforeLoad(std::function<void(DataComponent&)> hook) { m_BeforeLoad = std::move(hook); }

 private:
  explicit GunWorld(framework::EventBus* events = nullptr);
  void InstallTables(const TableSet& tables);
  void Stop();

  framework::EventBus* m_Events = nullptr;
  framework::DataNodeManager m_Nodes;
  framework::SettingManager m_Settings;
  framework::DataTableManager m_Tables;
  framework::LocalizationManager m_Localization;
  DataClassFactory m_Factory;
  std::unique_ptr<DataComponent> m_Component;
  std::function<void(DataComponent&)> m_BeforeLoad;
};

}  // namespace sniper::data::test
