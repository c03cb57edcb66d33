/*
 * Loads an entity table through the registry and checks lookups by type id, along with the
 * catalogue that the show helper sees. The registry finds its table through the global game
 * manager, so the fixture registers a table manager there before each test. Loading publishes the
 * registry as the catalogue, and unloading withdraws it and removes the table.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameManager.h"
#include "core/entity/EntityShowHelper.h"
#include "data/entity/EntityDataRegistry.h"
#include "framework/datatable/DataTableManager.h"
#include "tests/data/LevelFixture.h"

namespace sniper::data::test {
namespace {

class EntityRegistryTest : public ::testing::Test {
 protected:
  EntityRegistryTest() {
    // The registrar is global, so components left by another test are cleared before these are
    // registered.
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents components;
    components.dataTable = &tables;
    core::GameManagerRegistrar::RegisterFrameworkComponents(components);
  }
  // Runs before the tables member is destroyed, so the registrar does not keep a pointer to a dead
  // manager.
  ~EntityRegistryTest() override { core::GameManagerRegistrar::Reset(); }
  framework::DataTableManager tables;
};

TEST_F(EntityRegistryTest, RowsByEntityTypeIdAndTheShowHelpersCatalogueWhileLoaded) {
  InstallTable<EntityRow>(tables,
                          "player\t1\tP\tPlayer\tentities/Player.json\tPlayer\n"
                          "drum\t1005\tT\tTargetDrum\tentities/TargetDrum.json\tTarget\n",
                          "Entity");
  EntityDataRegistry registry;
  registry.Init();
  registry.Load();
  ASSERT_NE(registry.GetEntityData(1005), nullptr);
  EXPECT_EQ(registry.GetEntityData(1005)->GetEntityGroup(), "Target");
  EXPECT_EQ(registry.GetEntityData(1005)->GetAssetName(), "entities/TargetDrum.json");
  // Ids without a row give a null pointer, so callers must check before use.
  EXPECT_EQ(registry.GetEntityData(0), nullptr);
  EXPECT_EQ(registry.GetEntityData(4242), nullptr);
  EXPECT_EQ(core::EntityShowHelper::GetEntityTypeCatalog(), &registry);
  registry.Unload();
  EXPECT_EQ(registry.GetEntityData(1005), nullptr);
  EXPECT_EQ(core::EntityShowHelper::GetEntityTypeCatalog(), nullptr);
  EXPECT_FALSE(tables.HasDataTable<EntityRow>());
}

TEST_F(EntityRegistryTest, AMissingEntityTableStopsTheLoadClearly) {
  EntityDataRegistry registry;
  registry.Init();
  // A try block is used instead of EXPECT_THROW so that the message can be checked too.
  try {
    registry.Load();
    FAIL() << "the load went on without its table";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("entity table"), std::string::npos);
  }
  EXPECT_FALSE(registry.IsLoaded());
}

}  // namespace
}  // namespace sniper::data::test
