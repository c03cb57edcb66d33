/*
 * Checks how data modules are registered, ordered, run, looked up and shut down, using small
 * recording modules in place of real ones. Each recording module appends its hook calls to one
 * shared list, and the tests compare that list with the expected order. The cases build up from
 * the bare manager and a single module with an event bus to the component that creates modules by
 * class name through a factory. The last two check the game's own load order and the item list
 * built from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventSubscriptionSet.h"
#include "data/modules/DataComponent.h"
#include "data/modules/DataManager.h"
#include "data/modules/DataModuleCatalog.h"
#include "data/modules/GameDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "framework/event/EventBus.h"
#include "framework/event/GameEventArgs.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

// Shared by the recording modules so that the order of calls across different modules can be seen,
// which a list per module could not show.
std::vector<std::string> g_Calls;

class PingEventArgs final : public framework::EventArgsOf<PingEventArgs> {
 public:
  // The event carries no data, so there is nothing to reset before it is reused.
  void Clear() override {}
};

// Records every hook as "<tag>.<hook>"; subscribes to PingEventArgs when it loads if asked to.
template <int Tag>
class RecordingModule : public GameDataModule {
 public:
  static std::string TagText() { return "M" + std::to_string(Tag); }
  bool subscribeOnLoad = false;
  bool throwOnLoad = false;
  int pings = 0;

 protected:
  void OnInit() override { g_Calls.push_back(TagText() + ".Init"); }
  void OnPreload() override { g_Calls.push_back(TagText() + ".Preload"); }
  void OnLoad() override {
    // Recorded before the throw, so a module that fails to load still appears in the Load list.
    g_Calls.push_back(TagText() + ".Load");
    if (throwOnLoad) {
      throw std::runtime_error("table row missing");
    }
    if (subscribeOnLoad) {
      // The handler captures the module itself, so the subscription has to end before the module
      // is destroyed.
      Subscribe(PingEventArgs::EventId(), [this](const void*, const framework::GameEventArgs&) { ++pings; });
    }
  }
  void OnUnload() override { g_Calls.push_back(TagText() + ".Unload"); }
  void OnShutdown() override { g_Calls.push_back(TagText() + ".Shutdown"); }
};

using ModuleA = RecordingModule<1>;
using ModuleB = RecordingModule<2>;
using ModuleC = RecordingModule<3>;
using ModuleD = RecordingModule<4>;

// A distinct class with the same hooks and tag as its base, used to show that lookup does not
// match through inheritance.
class DerivedModuleA : public ModuleA {};

// Returns the tags of the modules that ran the given hook, in call order. For "Load", the entry
// "M3.Load" ends in the hook and is cut to 7 - 4 - 1 = 2 characters, "M3". The comparison is
// case-sensitive, which keeps "M1.Preload" and "M1.Unload" out of the Load results.
std::vector<std::string> CallsOf(const std::string& hook) {
  std::vector<std::string> out;
  for (const std::string& call : g_Calls) {
    // The size test comes first because the subtraction is unsigned and would wrap for a call
    // shorter than the hook. It is strict so that there is room for the dot that substr removes.
    if (call.size() > hook.size() && call.compare(call.size() - hook.size(), hook.size(), hook) == 0) {
      out.push_back(call.substr(0, call.size() - hook.size() - 1));
    }
  }
  return out;
}

class DataModuleRegistryTest : public ::testing::Test {
 protected:
  // The list is global and outlives each test, so calls left by an earlier test would otherwise be
  // counted here.
  void SetUp() override { g_Calls.clear(); }
};

TEST_F(DataModuleRegistryTest, RunOrderIsHighestPriorityFirstThenRegistrationOrder) {
  DataManager manager;
  manager.AddData(std::make_unique<ModuleA>());
  manager.AddData(std::make_unique<ModuleB>());
  // Registered third but expected first, since 5 outranks the priority used when none is given.
  // The other three tie and keep the order in which they were added.
  manager.AddData(std::make_unique<ModuleC>(), 5);
  manager.AddData(std::make_unique<ModuleD>());
  manager.InitAllData();
  manager.LoadAllData();
  EXPECT_EQ(CallsOf("Init"), (std::vector<std::string>{"M3", "M1", "M2", "M4"}));
  EXPECT_EQ(CallsOf("Load"), (std::vector<std::string>{"M3", "M1", "M2", "M4"}));
  EXPECT_EQ(manager.Count(), 4);
}

TEST_F(DataModuleRegistryTest, NegativeAndEqualPrioritiesKeepTheirPlaces) {
  DataManager manager;
  manager.AddData(std::make_unique<ModuleA>(), -1);
  manager.AddData(std::make_unique<ModuleB>(), 2);
  // Ties with ModuleB at 2, so registration order decides between them. The full order is 2, 2, 0,
  // -1.
  manager.AddData(std::make_unique<ModuleC>(), 2);
  manager.AddData(std::make_unique<ModuleD>(), 0);
  manager.PreLoadAllData();
  EXPECT_EQ(CallsOf("Preload"), (std::vector<std::string>{"M2", "M3", "M4", "M1"}));
}

TEST_F(DataModuleRegistryTest, ShutdownRunsInReverseOfTheLoadPassAndForgetsEveryModule) {
  DataManager manager;
  manager.AddData(std::make_unique<ModuleA>());
  manager.AddData(std::make_unique<ModuleB>(), 5);
  manager.AddData(std::make_unique<ModuleC>());
  manager.LoadAllData();
  manager.Shutdown();
  // The expected order is derived from the recorded load pass: load runs M2, M1, M3, so shutdown
  // has to run M3, M1, M2.
  std::vector<std::string> load = CallsOf("Load");
  std::reverse(load.begin(), load.end());
  EXPECT_EQ(CallsOf("Shutdown"), load);
  EXPECT_EQ(manager.Count(), 0);
  EXPECT_EQ(manager.TryGetData<ModuleA>(), nullptr);
}

TEST_F(DataModuleRegistryTest, LookupFindsOnlyTheExactClass) {
  DataManager manager;
  auto derived = std::make_unique<DerivedModuleA>();
  // The address is taken before the move, because ownership passes to the manager and the
  // unique_ptr is empty afterwards.
  DerivedModuleA* raw = derived.get();
  manager.AddData(std::move(derived));
  EXPECT_EQ(&manager.GetData<DerivedModuleA>(), raw);
  EXPECT_EQ(manager.TryGetData<ModuleA>(), nullptr);
  EXPECT_THROW(manager.GetData<ModuleA>(), DataNotRegisteredError);
  EXPECT_THROW(manager.GetData<ModuleB>(), DataNotRegisteredError);
}

TEST_F(DataModuleRegistryTest, RegistrationErrorsLeaveTheRegistryUnchanged) {
  DataManager manager;
  manager.AddData(std::make_unique<ModuleA>());
  EXPECT_THROW(manager.AddData(nullptr), DataRegistrationError);
  // A different priority does not make the second ModuleA acceptable; a class can be registered
  // once per manager. The single Init call below confirms that no second instance slipped in.
  EXPECT_THROW(manager.AddData(std::make_unique<ModuleA>(), 9), DataRegistrationError);
  EXPECT_EQ(manager.Count(), 1);
  manager.InitAllData();
  EXPECT_EQ(CallsOf("Init"), (std::vector<std::string>{"M1"}));
}

TEST_F(DataModuleRegistryTest, AModuleThatThrowsWhileLoadingIsLoggedAndTheOthersStillLoad) {
  DataManager manager;
  auto failing = std::make_unique<ModuleB>();
  failing->throwOnLoad = true;
  manager.AddData(std::make_unique<ModuleA>());
  // The failing module sits between two good ones, so M3 in the Load list proves that the pass
  // went on after the exception.
  manager.AddData(std::move(failing));
  manager.AddData(std::make_unique<ModuleC>());
  test::LogCapture log;
  manager.LoadAllData();
  EXPECT_EQ(CallsOf("Load"), (std::vector<std::string>{"M1", "M2", "M3"}));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "RecordingModule<2>"), 1);
}

TEST_F(DataModuleRegistryTest, NameIsTheFullClassName) {
  GamePrefsDataModule prefs;
  EXPECT_EQ(prefs.Name(), "sniper::data::GamePrefsDataModule");
  EXPECT_EQ(DataClassNameOf<GamePrefsDataModule>(), prefs.Name());
}

TEST_F(DataModuleRegistryTest, UnloadDropsEverySubscriptionAndTheNextLoadStartsAFreshSet) {
  framework::EventBus bus;
  DataServices services;
  services.event = &bus;
  ModuleA module;
  module.AttachServices(services);
  module.subscribeOnLoad = true;
  EXPECT_FALSE(module.HasSubscriptions());
  module.Load();
  EXPECT_TRUE(module.HasSubscriptions());
  // Asks the bus as well as the module, so the two views of the subscription are checked against
  // each other.
  EXPECT_EQ(bus.Count(PingEventArgs::EventId()), 1);
  // FireNow delivers the event before it returns, so the ping count can be read on the next line.
  bus.FireNow(nullptr, framework::ReferencePool::Acquire<PingEventArgs>());
  EXPECT_EQ(module.pings, 1);

  module.Unload();
  EXPECT_FALSE(module.HasSubscriptions());
  EXPECT_EQ(bus.Count(PingEventArgs::EventId()), 0);
  EXPECT_EQ(CallsOf("Unload"), (std::vector<std::string>{"M1"}));

  module.Load();
  // A count of exactly 1 shows that the first load's subscription was not carried over; a leftover
  // would make it 2.
  EXPECT_EQ(module.SubscriptionCount(), 1);
  EXPECT_EQ(bus.Count(PingEventArgs::EventId()), 1);
  // Ends the second subscription while the module and the bus both still exist.
  module.Unload();
}

TEST_F(DataModuleRegistryTest, UnloadOfAModuleThatNeverSubscribedOnlyRunsItsHook) {
  framework::EventBus bus;
  ModuleB module;
  module.AttachServices(DataServices{&bus});
  module.Unload();
  // Compares the whole list rather than one hook, so a stray Init or Shutdown call would also fail
  // the test.
  EXPECT_EQ(g_Calls, (std::vector<std::string>{"M2.Unload"}));
  EXPECT_FALSE(module.HasSubscriptions());
}

TEST_F(DataModuleRegistryTest, ComponentRegistersTheConfiguredModulesInOrderAndInitialisesThem) {
  DataClassFactory factory;
  factory.Register<ModuleA>();
  factory.Register<ModuleB>();
  factory.Register<ModuleC>();
  framework::EventBus bus;
  DataComponent component(DataServices{&bus});
  // The second item has false as its first field and is still registered and initialised below, so
  // that flag does not switch a module off. ModuleB is known to the factory but not listed here,
  // which is why looking it up throws.
  component.SetDataItems({{true, DataClassNameOf<ModuleC>()}, {false, DataClassNameOf<ModuleA>()}});
  ASSERT_TRUE(component.Start(factory));
  EXPECT_EQ(CallsOf("Init"), (std::vector<std::string>{"M3", "M1"}));
  EXPECT_EQ(component.GetData<ModuleA>().Services().event, &bus);
  // The services passed in held just the bus. The component fills in itself as dataModules, which
  // gives a module a way to reach its siblings.
  EXPECT_EQ(component.GetData<ModuleA>().Services().dataModules, &component);
  EXPECT_THROW(component.GetData<ModuleB>(), DataNotRegisteredError);
  component.LoadAllData();
  EXPECT_EQ(CallsOf("Load"), (std::vector<std::string>{"M3", "M1"}));
}

TEST_F(DataModuleRegistryTest, ComponentRegistersNothingWhenAConfiguredClassIsUnknownOrTwice) {
  DataClassFactory factory;
  factory.Register<ModuleA>();
  factory.Register<ModuleB>();
  struct Case {
    std::vector<DataItem> items;
    std::string named;
  };
  // Each case starts with a valid ModuleA, so a component that registered items one by one until
  // it hit the bad one would leave a module behind. The named string is the class that the single
  // error must mention.
  const std::vector<Case> cases{
      {{{true, DataClassNameOf<ModuleA>()}, {true, "sniper::data::NoSuchModule"}}, "sniper::data::NoSuchModule"},
      {{{true, DataClassNameOf<ModuleA>()}, {true, DataClassNameOf<ModuleB>()}, {true, DataClassNameOf<ModuleA>()}},
       DataClassNameOf<ModuleA>()},
  };
  for (const Case& c : cases) {
    g_Calls.clear();
    DataComponent component;
    component.SetDataItems(c.items);
    test::LogCapture log;
    EXPECT_FALSE(component.Start(factory));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.CountContaining(engine::log::Level::Error, c.named), 1);
    // Start is all or nothing: even the valid first item is absent, and no Init hook has run.
    EXPECT_EQ(component.Manager().Count(), 0);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_THROW(component.GetData<ModuleA>(), DataNotRegisteredError);
  }
}

TEST_F(DataModuleRegistryTest, FactoryRefusesADuplicateName) {
  DataClassFactory factory;
  EXPECT_TRUE(factory.Register<ModuleA>());
  test::LogCapture log;
  EXPECT_FALSE(factory.Register<ModuleA>());
  EXPECT_EQ(log.ErrorCount(), 1);
  // An unknown name gives a null pointer, not an exception, so callers have to check the result.
  EXPECT_EQ(factory.Create("nothing"), nullptr);
}

TEST_F(DataModuleRegistryTest, LoadOrderNamesEveryModuleOnceAndLoadsEachAfterWhatItReads) {
  const auto order = DataModuleLoadOrder();
  // Turns a module name into its index in the load order. EXPECT_NE does not stop the test, so a
  // missing name is reported and then yields the end index, which is the size of the order.
  auto position = [&](std::string_view name) {
    const auto found = std::find(order.begin(), order.end(), name);
    EXPECT_NE(found, order.end()) << name;
    return found - order.begin();
  };
  // Sorting puts equal names next to each other, so adjacent_find reaching the end means there are
  // no duplicates.
  std::vector<std::string_view> sorted(order.begin(), order.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  // Has to be changed together with the load order whenever a module is added or removed.
  EXPECT_EQ(order.size(), 23u);

  // Preferences come before the modules listed below, which read them while loading.
  const auto prefs = position("GamePrefsDataModule");
  for (std::string_view reader :
       {"LevelDataModule", "UnlockDataModule", "TaskDataModule", "SignInDataModule", "OnlineBoxDataModule",
        "AirdropDataModule", "ClockUpdateTaskDataModule", "GuidanceDataModule", "RemarkDataModule",
        "AddCoinDataModule", "TryGunData", "PlayerDataModule", "GunDataModule", "GmDataModule"}) {
    EXPECT_LT(prefs, position(reader)) << reader;
  }
  EXPECT_LT(position("SceneDataModule"), position("LevelDataModule"));
  EXPECT_LT(position("UnlockDataModule"), position("GunDataModule"));
  EXPECT_LT(position("PlayerDataModule"), position("GunDataModule"));
  // The trial builds are made of the gun module's loadouts and part models.
  EXPECT_LT(position("GunDataModule"), position("TryGunData"));
}

TEST_F(DataModuleRegistryTest, GameItemsFollowTheLoadOrderAndAnUnlistedClassGoesLast) {
  DataClassFactory factory;
  // Registered ahead of the game's classes on purpose: if the items followed registration order,
  // ModuleA would come first instead of last. Being absent from the load order also accounts for
  // the one warning.
  factory.Register<ModuleA>();
  RegisterDataModuleClasses(factory);
  test::LogCapture log;
  const std::vector<DataItem> items = GameDataItems(factory);
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items.front().dataTypeName, "sniper::data::GamePrefsDataModule");
  EXPECT_EQ(items.back().dataTypeName, DataClassNameOf<ModuleA>());
  EXPECT_EQ(log.Count(engine::log::Level::Warn), 1);
}

}  // namespace
}  // namespace sniper::data
