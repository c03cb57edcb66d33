/*
 * Builds table texts from small specs and runs the data modules over them. A GunWorld registers
 * the module classes and its own framework managers, installs the tables, and on Launch creates a
 * DataComponent that starts and loads the modules. The node tree, settings and tables belong to
 * the world, not to the component, so they last through a relaunch. GameManagerRegistrar is shared
 * by the whole process, so worlds should live one after another.
 */
#include "tests/data/GunDataFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "data/modules/DataModuleCatalog.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/tables/ComponentRow.h"
#include "data/tables/GunRow.h"
#include "data/tables/GunShopRow.h"
#include "data/tables/HeroRow.h"
#include "data/tables/LevelUnlockBoxRow.h"
#include "tests/support/Assets.h"

namespace sniper::data::test {
namespace {

// Parses the text into a new table for TRow. It throws because it runs inside constructors, where
// a gtest ASSERT, which returns from the function, does not compile.
template <typename TRow>
void Install(framework::DataTableManager& tables, const std::string& text, const char* source) {
  auto& table = tables.CreateDataTable<TRow>();
  const framework::DataTableParseResult result = table.ParseText(text, source);
  if (!result.success) {
    throw std::runtime_error(result.error);
  }
}

std::string ReadAsset(const std::string& name) {
  std::ifstream in(sniper::test::AssetsDir() / "tables" / (name + ".txt"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string GunTableText(const std::vector<GunSpec>& guns) {
  std::string text;
  for (const GunSpec& g : guns) {
    // Cells are matched by position, so their order is the row's column order. The bare numbers
    // fill columns no spec sets, and {0} repeats the id: gun 3 becomes "gun3", "3", "Gun 3".
    text += fmt::format("gun{0}\t{0}\tGun {0}\t{1}\t100\t{2}\t1\t5\t1\t{3}\t{4}\t{5}\t{6}\t{7}\t{8}\n", g.id, g.sound,
                        g.shootInterval, g.sentivity, g.recoil, g.lensFov, g.reloadTime, g.mass, g.range);
  }
  return text;
}

std::string PartTableText(const std::vector<PartSpec>& parts) {
  std::string text;
  for (const PartSpec& p : parts) {
    // The guns cell may hold a list such as "1,40". A negative partSort writes the kind instead:
    // kind 3 with -1 gives 3, while an explicit 0 stays 0.
    text += fmt::format(
        "part{0}\t{0}\tPart {0}\t{1}\t{2}\tentities/parts/p{0}.json\ttextures/parts/p{0}.png\t{3}\t{4}\t{5}\t{6}\tFALSE\t"
        "{7}\t{8}\t{9}\t{10}\t{11}\t0\t{12}\n",
        p.id, p.kind, p.guns, p.unlockType, p.cost, p.rank, p.partSort < 0 ? p.kind : p.partSort, p.recoil, p.lensFov,
        p.reloadTime, p.mass, p.range, p.canRefit ? "TRUE" : "FALSE");
  }
  return text;
}

std::string HeroTableText(const std::vector<HeroSpec>& heroes) {
  std::string text;
  for (const HeroSpec& h : heroes) {
    text += fmt::format("hero{0}\t{0}\tnote\t1\tskin.png\t{1}\t{2}\t{3}\t{4}\thero.json\ticon.png\t{5}\t{6}\t{0}\n", h.id,
                        h.enumName, h.armor, h.accuracy, h.reward, h.unlockType, h.cost);
  }
  return text;
}

std::string ShopTableText(const std::vector<ShopSpec>& shops) {
  std::string text;
  for (const ShopSpec& s : shops) {
    text += fmt::format("shop{0}\t{0}\tnote\t{1}\t{2}\t{0}\tentities/guns/g{0}.json\tg{0}.png\t5\tFALSE\tFALSE\t1.5\t1\t1\n",
                        s.id, s.unlockType, s.cost);
  }
  return text;
}

std::string RuleTableText(const std::vector<RuleSpec>& rules) {
  std::string text;
  for (const RuleSpec& r : rules) {
    text += fmt::format("rule{0}\t{0}\tnote\t{1}\t{2}\t{3}\t{4}\t{5}\n", r.id, r.level, r.targetType, r.targetId,
                        r.costType, r.cost);
  }
  return text;
}

TableSet MinimalTables() {
  TableSet tables;
  tables.guns.push_back(GunSpec{});
  tables.shops.push_back(ShopSpec{});
  tables.heroes.push_back(HeroSpec{});
  return tables;
}

// The components point at members of this object, so it must stay where it is; copying is deleted
// for that reason too. Reset comes first to drop what an earlier world registered.
GunWorld::GunWorld(framework::EventBus* events) : m_Events(events) {
  m_Factory.Register<GamePrefsDataModule>();
  m_Factory.Register<UnlockDataModule>();
  m_Factory.Register<PlayerDataModule>();
  m_Factory.Register<GunDataModule>();
  core::GameManagerRegistrar::Reset();
  core::FrameworkComponents components;
  components.event = m_Events;
  components.dataNode = &m_Nodes;
  components.dataTable = &m_Tables;
  components.localization = &m_Localization;
  components.setting = &m_Settings;
  core::GameManagerRegistrar::RegisterFrameworkComponents(components);
}

// The delegated constructor has finished when InstallTables runs, so if a table throws, the
// destructor still runs and resets the registrar.
GunWorld::GunWorld(const TableSet& tables) : GunWorld(nullptr) { InstallTables(tables); }

GunWorld::GunWorld(const TableSet& tables, framework::EventBus& events) : GunWorld(&events) { InstallTables(tables); }

void GunWorld::InstallTables(const TableSet& tables) {
  Install<GunRow>(m_Tables, GunTableText(tables.guns), "Gun");
  Install<ComponentRow>(m_Tables, PartTableText(tables.parts), "Component");
  Install<HeroRow>(m_Tables, HeroTableText(tables.heroes), "Hero");
  Install<GunShopRow>(m_Tables, ShopTableText(tables.shops), "GunShop");
  Install<LevelUnlockBoxRow>(m_Tables, RuleTableText(tables.rules), "LevelUnlockBox");
}

std::unique_ptr<GunWorld> GunWorld::FromAuthoredContent() {
  // Uses new because the constructor without tables is private and std::make_unique cannot call
  // it.
  std::unique_ptr<GunWorld> world(new GunWorld());
  Install<GunRow>(world->m_Tables, ReadAsset("Gun"), "Gun.txt");
  Install<ComponentRow>(world->m_Tables, ReadAsset("Component"), "Component.txt");
  Install<HeroRow>(world->m_Tables, ReadAsset("Hero"), "Hero.txt");
  Install<GunShopRow>(world->m_Tables, ReadAsset("GunShop"), "GunShop.txt");
  Install<LevelUnlockBoxRow>(world->m_Tables, ReadAsset("LevelUnlockBox"), "LevelUnlockBox.txt");
  return world;
}

GunWorld::~GunWorld() {
  // Shuts the modules down while the registrar still holds the components, then clears it so that
  // no pointer to this world's members remains.
  Stop();
  core::GameManagerRegistrar::Reset();
}

PlayerDataCenter GunWorld::Seed() { return PlayerDataCenter(m_Nodes, nullptr, nullptr); }

// Stops any running component, then creates, starts and loads a new one. The hook has to sit
// between Start and LoadAllData, where the modules can be reached but have not loaded. If Start
// fails, ASSERT_TRUE leaves Launch alone, not the calling test.
void GunWorld::Launch() {
  Stop();
  m_Component = std::make_unique<DataComponent>(DataServices{m_Events, &m_Nodes, &m_Settings, nullptr});
  m_Component->SetDataItems(GameDataItems(m_Factory));
  ASSERT_TRUE(m_Component->Start(m_Factory));
  if (m_BeforeLoad) {
    m_BeforeLoad(*m_Component);
  }
  m_Component->LoadAllData();
}

void GunWorld::Relaunch() { Launch(); }

// Does nothing without a component, so Launch can call it the first time and the destructor can
// call it on a world never launched.
void GunWorld::Stop() {
  if (m_Component) {
    m_Component->Shutdown();
    m_Component.reset();
  }
}

// Needs a Launch first, since m_Component is null until then.
PlayerDataCenter& GunWorld::Store() { return m_Component->GetData<GamePrefsDataModule>().GetStore(); }

}  // namespace sniper::data::test
