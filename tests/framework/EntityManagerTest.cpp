/*
 * Drives the entity manager with a real scene and event bus through showing, hiding, attaching,
 * pooling and shutdown, then checks the logic factory and two asset loaders. The fixture pairs a
 * probe logic, whose hooks write to one journal, with a loader whose result depends on the asset
 * path, so tests can compare the exact order of hooks. A show request only starts loading: an
 * entity update completes it, and its success or failure event waits in the bus until the next bus
 * update. Frame pumps the bus before the entities, so an event raised in one Frame is seen in the
 * following one.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityEvents.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// Records every notification as "<hook>:<id>" in one shared journal.
std::vector<std::string>* g_Journal = nullptr;

// Drops the line when no journal is installed, which is the case before a fixture is built and
// after its destructor has run.
void Note(const std::string& line) {
  if (g_Journal != nullptr) {
    g_Journal->push_back(line);
  }
}

// Counts hook calls and journals them under the entity id held at that moment. One instance can
// serve several ids in turn, so its counters add up over reuse: shown as -1, hidden and shown
// again as -2, it has inits 1 and shows 2.
class ProbeLogic : public EntityLogic {
 public:
  int inits = 0;
  int shows = 0;
  int hides = 0;
  int updates = 0;
  // Holds the payload of the latest show only, since each OnShow overwrites it.
  std::any lastUserData;
  std::string attachedTransformName;

 protected:
  void OnInit(const std::any&) override {
    ++inits;
    Note("init:" + std::to_string(GetEntityId()));
  }
  void OnShow(const std::any& userData) override {
    ++shows;
    lastUserData = userData;
    Note("show:" + std::to_string(GetEntityId()));
  }
  // The prefix separates a hide caused by manager shutdown from an ordinary one, so the journal
  // alone tells which path ran.
  void OnHide(bool isShutdown, const std::any&) override {
    ++hides;
    Note(std::string(isShutdown ? "shutdown-hide:" : "hide:") + std::to_string(GetEntityId()));
  }
  // Runs on the parent. The transform's object name is kept so that a test can tell whether the
  // parent's or the child's transform was passed. Ids in these tests are negative, so parent -1
  // and child -2 give "attached:-1<--2", where the second dash is the minus sign.
  void OnAttached(EntityLogic& child, engine::Transform& parentTransform, const std::any&) override {
    attachedTransformName = parentTransform.GetGameObject().GetName();
    Note("attached:" + std::to_string(GetEntityId()) + "<-" + std::to_string(child.GetEntityId()));
  }
  void OnDetached(EntityLogic& child, const std::any&) override {
    Note("detached:" + std::to_string(GetEntityId()) + "<-" + std::to_string(child.GetEntityId()));
  }
  // Runs on the child, whose id comes first: child -2 and parent -1 give "attachto:-2->-1".
  void OnAttachTo(EntityLogic& parent, engine::Transform&, const std::any&) override {
    Note("attachto:" + std::to_string(GetEntityId()) + "->" + std::to_string(parent.GetEntityId()));
  }
  void OnDetachFrom(EntityLogic& parent, const std::any&) override {
    Note("detachfrom:" + std::to_string(GetEntityId()) + "->" + std::to_string(parent.GetEntityId()));
  }
  void OnUpdate(float, float) override { ++updates; }
  // The entry carries no id, so the journal shows when an instance was recycled but not which one.
  void OnRecycle() override { Note("recycle"); }
};

// Adds no behaviour; it gives the tests a type that is a ProbeLogic but not exactly that class.
class DerivedProbe final : public ProbeLogic {};
// The pure virtual method makes it impossible to instantiate, yet it can be registered. A show
// that asks for it is therefore accepted and fails only when the logic has to be made.
class AbstractLogic : public EntityLogic {
 public:
  virtual void Act() = 0;
};

// An asset loader that names the logic class of some assets.
class NamingLoader final : public IEntityAssetLoader {
 public:
  // The path picks the outcome: one path fails, two name a logic class, and the rest leave
  // logicTypeName as it was, so the type asked for by the caller applies. The object is named
  // after the whole path, which lets tests look it up in the scene by asset.
  EntityAssetLoadResult Load(std::string_view assetPath, engine::Scene& scene, engine::Transform* parent) override {
    EntityAssetLoadResult result;
    // Returns before CreateObject, so a failed load adds nothing to the scene.
    if (assetPath == "missing.json") {
      result.error = "no such file";
      return result;
    }
    result.root = &scene.CreateObject(std::string(assetPath), parent);
    if (assetPath == "derived.json") {
      result.logicTypeName = "DerivedProbe";
    } else if (assetPath == "plain.json") {
      result.logicTypeName = "EntityLogic";
    }
    return result;
  }
};

class EntityManagerTest : public ::testing::Test {
 protected:
  // Installs the journal before anything can be shown, so no hook entry is lost. Both
  // subscriptions use this fixture as owner and differ only in the slot, 1 for success and 2 for
  // failure, and their lambdas append to the fixture's own lists.
  EntityManagerTest() : entities(scene, &bus, &loader) {
    g_Journal = &journal;
    entities.Factory().Register<ProbeLogic>("ProbeLogic");
    // The second template argument records ProbeLogic as the base, which lets the manager accept
    // this class where ProbeLogic was requested.
    entities.Factory().Register<DerivedProbe, ProbeLogic>("DerivedProbe");
    entities.Factory().Register<AbstractLogic>("AbstractLogic");
    // GroupsAreConfiguredByName expects exactly these six groups, so a change here must be matched
    // there.
    for (const char* group : {"Player", "Gun", "Target", "Effect", "Bullet", "Tip"}) {
      entities.AddEntityGroup(group);
    }
    bus.Subscribe(ShowEntitySuccessEventArgs::EventId(), HandlerKey{this, 1},
                  [this](const void*, const GameEventArgs& e) {
                    const auto& shown = static_cast<const ShowEntitySuccessEventArgs&>(e);
                    shownIds.push_back(shown.GetSerialId());
                    // The entity is looked up when the event is dispatched, not when it was fired,
                    // so false means it was gone by then. Entry i here belongs to entry i of
                    // shownIds.
                    shownLive.push_back(shown.GetEntity() != nullptr);
                  });
    bus.Subscribe(ShowEntityFailureEventArgs::EventId(), HandlerKey{this, 2},
                  [this](const void*, const GameEventArgs& e) {
                    const auto& failed = static_cast<const ShowEntityFailureEventArgs&>(e);
                    failedIds.push_back(failed.GetSerialId());
                    failures.push_back(failed.GetErrorMessage());
                  });
  }
  // The order matters: entity shutdown still runs hooks that write to the journal, so the global
  // pointer is cleared last. One test has already called Shutdown itself, so a second call has to
  // be tolerated.
  ~EntityManagerTest() override {
    entities.Shutdown();
    bus.Shutdown();
    g_Journal = nullptr;
  }

  // With the bus first, the events raised by this entity update stay queued until the next Frame
  // or a direct bus update.
  void Frame() {
    bus.Update();
    entities.Update(1.0f / 60.0f, 1.0f / 60.0f);
  }
  // Does no checking: the id must belong to an entity already shown, and its logic must be a
  // ProbeLogic, or the cast is invalid.
  ProbeLogic& Probe(int id) { return static_cast<ProbeLogic&>(entities.GetEntity(id)->GetLogic()); }
  // Requests ProbeLogic at priority 60. True means that the request was accepted, not that the
  // entity exists yet.
  bool Show(int id, const std::string& asset = "entities/Target1.json", const std::string& group = "Target",
            std::any userData = {}) {
    return entities.ShowEntity<ProbeLogic>(id, asset, group, 60, std::move(userData));
  }

  std::vector<std::string> journal;
  engine::Scene scene{"Entities"};
  EventBus bus;
  NamingLoader loader;
  // Declared after scene, bus and loader because its constructor receives them; members are built
  // in this order and destroyed in reverse, so the manager goes before what it was given.
  EntityManager entities;
  std::vector<int> shownIds;
  std::vector<bool> shownLive;
  std::vector<int> failedIds;
  std::vector<std::string> failures;
};

// A duplicate name is refused with one error and leaves the count at six.
TEST_F(EntityManagerTest, GroupsAreConfiguredByName) {
  EXPECT_TRUE(entities.HasEntityGroup("Target"));
  EXPECT_FALSE(entities.HasEntityGroup("Vehicle"));
  test::LogCapture log;
  EXPECT_FALSE(entities.AddEntityGroup("Target"));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(entities.GetEntityGroupNames().size(), 6u);
}

TEST_F(EntityManagerTest, ShowCompletesOnALaterUpdateAndAnnouncesThroughTheBus) {
  ASSERT_TRUE(Show(-1, "entities/Target1.json", "Target", std::any(7)));
  EXPECT_TRUE(entities.IsLoadingEntity(-1));
  EXPECT_EQ(entities.GetEntity(-1), nullptr);
  // Only the entities are updated, so the show completes while its event is still queued; the bus
  // update further down then delivers it.
  entities.Update(0.0f, 0.0f);
  ASSERT_NE(entities.GetEntity(-1), nullptr);
  EXPECT_FALSE(entities.IsLoadingEntity(-1));
  EXPECT_EQ(Probe(-1).inits, 1);
  EXPECT_EQ(Probe(-1).shows, 1);
  EXPECT_EQ(std::any_cast<int>(Probe(-1).lastUserData), 7);
  EXPECT_EQ(entities.GetEntity(-1)->GetGameObject()->GetName(), "entities/Target1.json");
  EXPECT_TRUE(shownIds.empty()) << "the event is queued";
  bus.Update();
  EXPECT_EQ(shownIds, std::vector<int>{-1});
  EXPECT_EQ(shownLive, std::vector<bool>{true});
  EXPECT_TRUE(entities.GetEntityGroup("Target")->HasEntity(-1));
}

// A refused request returns false at once and logs an error. It never becomes a show, so no
// failure event follows it.
TEST_F(EntityManagerTest, RefusedRequestsLogOneErrorAndFireNothing) {
  struct Case {
    const char* name;
    int id;
    std::string group;
    std::string asset;
  };
  // Nothing is updated until the table has run, so -1 is still loading when the "id loading" case
  // asks for it again.
  ASSERT_TRUE(Show(-1));
  const Case cases[] = {
      {"unknown group", -2, "Vehicle", "a.json"},
      {"id loading", -1, "Target", "a.json"},
      {"empty asset", -3, "Target", ""},
  };
  for (const Case& c : cases) {
    test::LogCapture log;
    EXPECT_FALSE(entities.ShowEntity<ProbeLogic>(c.id, c.asset, c.group, 60)) << c.name;
    EXPECT_EQ(log.ErrorCount(), 1) << c.name;
  }
  test::LogCapture log;
  // The overload taking a type name refuses an unregistered name at the call itself.
  EXPECT_FALSE(entities.ShowEntity(-4, "NoSuchLogic", "a.json", "Target", 60));
  EXPECT_EQ(log.ErrorCount(), 1);
  // The first Frame completes -1 and the second delivers its event; anything wrongly fired for the
  // refused ids would show up as well.
  Frame();
  Frame();
  EXPECT_EQ(shownIds, std::vector<int>{-1});
  EXPECT_TRUE(failedIds.empty());
}

// All four requests are accepted, because the logic type is settled only after loading. The
// failures come from a wrong type, a failed load and an abstract class, and are reported in
// request order.
TEST_F(EntityManagerTest, LogicOfTheAssetMustBeTheRequestedTypeOrDerived) {
  ASSERT_TRUE(Show(-1, "derived.json"));  // names DerivedProbe: fits ProbeLogic
  ASSERT_TRUE(Show(-2, "plain.json"));    // names EntityLogic: no ProbeLogic
  ASSERT_TRUE(Show(-3, "missing.json"));  // does not load
  ASSERT_TRUE(entities.ShowEntity<AbstractLogic>(-4, "entities/x.json", "Target", 60));  // nothing to make
  test::LogCapture log;
  Frame();
  Frame();
  ASSERT_NE(entities.GetEntity(-1), nullptr);
  EXPECT_NE(dynamic_cast<DerivedProbe*>(&entities.GetEntity(-1)->GetLogic()), nullptr);
  EXPECT_EQ(entities.GetEntity(-2), nullptr);
  EXPECT_EQ(failedIds, (std::vector<int>{-2, -3, -4}));
  EXPECT_EQ(log.ErrorCount(), 0) << "a failed show is reported by its event";
  // The loader had already created this object when the type mismatch was found, so the manager
  // has to remove it again.
  EXPECT_EQ(scene.Find("plain.json"), nullptr) << "the refused instance is not left behind";
}

// The larger number goes first, and equal priorities keep their request order: 10, 60, 60 for -1,
// -2, -3 completes as -2, -3, -1, all within one Frame.
TEST_F(EntityManagerTest, HigherPriorityCompletesFirst) {
  entities.ShowEntity<ProbeLogic>(-1, "a.json", "Target", 10);
  entities.ShowEntity<ProbeLogic>(-2, "b.json", "Target", 60);
  entities.ShowEntity<ProbeLogic>(-3, "c.json", "Target", 60);
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"init:-2", "show:-2", "init:-3", "show:-3", "init:-1", "show:-1"}));
}

// Both shows use the same asset and group, so the second takes the hidden instance. Its counters
// survive: one init, two shows, and the new id -2.
TEST_F(EntityManagerTest, HiddenInstanceIsReusedUnderANewIdWithoutASecondInit) {
  Show(-1);
  Frame();
  // The pointer stays usable after the hide because the group keeps the instance, as the hidden
  // count of 1 confirms.
  engine::GameObject* object = entities.GetEntity(-1)->GetGameObject();
  ASSERT_TRUE(entities.HideEntity(-1));
  EXPECT_FALSE(object->IsActiveSelf());
  EXPECT_EQ(entities.GetEntityGroup("Target")->GetHiddenInstanceCount(), 1);
  Show(-2);
  Frame();
  ASSERT_NE(entities.GetEntity(-2), nullptr);
  EXPECT_EQ(entities.GetEntity(-2)->GetGameObject(), object);
  EXPECT_TRUE(object->IsActiveSelf());
  EXPECT_EQ(Probe(-2).inits, 1);
  EXPECT_EQ(Probe(-2).shows, 2);
  EXPECT_EQ(Probe(-2).GetEntityId(), -2);
  EXPECT_EQ(entities.GetEntity(-1), nullptr);
}

TEST_F(EntityManagerTest, HidingTwiceLogsTheSecondTime) {
  Show(-1);
  Frame();
  EXPECT_TRUE(entities.HideEntity(-1));
  test::LogCapture log;
  EXPECT_FALSE(entities.HideEntity(-1));
  EXPECT_EQ(log.ErrorCount(), 1);
}

// Hiding is accepted while loading. Two frames leave time for a late show and its event to
// surface, and the empty journal proves that not even OnInit ran.
TEST_F(EntityManagerTest, HidingALoadingEntityCancelsItsShow) {
  Show(-1);
  EXPECT_TRUE(entities.HideEntity(-1));
  Frame();
  Frame();
  EXPECT_EQ(entities.GetEntity(-1), nullptr);
  EXPECT_TRUE(shownIds.empty());
  EXPECT_TRUE(failedIds.empty());
  EXPECT_TRUE(journal.empty());
}

// The queued event is neither withdrawn nor changed by the hide. It arrives with its id but no
// entity, so handlers must expect null from GetEntity.
TEST_F(EntityManagerTest, AnEntityHiddenBeforeItsEventIsDispatchedReadsAsNone) {
  Show(-1);
  entities.Update(0.0f, 0.0f);
  entities.HideEntity(-1);
  bus.Update();
  EXPECT_EQ(shownIds, std::vector<int>{-1});
  EXPECT_EQ(shownLive, std::vector<bool>{false});
}

TEST_F(EntityManagerTest, AttachAndDetachNotifyBothSidesAndMoveTheObject) {
  Show(-1, "parent.json");
  Show(-2, "child.json");
  Frame();
  // Drops the init and show entries so that the final comparison covers attaching and detaching
  // only.
  journal.clear();
  ASSERT_TRUE(entities.AttachEntity(-2, -1));
  EXPECT_EQ(entities.GetParentEntity(-2), entities.GetEntity(-1));
  ASSERT_EQ(entities.GetChildEntities(-1).size(), 1u);
  EXPECT_EQ(Probe(-1).attachedTransformName, "parent.json") << "the parent hook receives the parent transform";
  EXPECT_EQ(entities.GetEntity(-2)->GetGameObject()->GetParent(), entities.GetEntity(-1)->GetGameObject());
  ASSERT_TRUE(entities.DetachEntity(-2));
  EXPECT_EQ(entities.GetParentEntity(-2), nullptr);
  // Fixes only that the object has left the parent, not where in the scene it goes.
  EXPECT_NE(entities.GetEntity(-2)->GetGameObject()->GetParent(), entities.GetEntity(-1)->GetGameObject());
  EXPECT_EQ(journal,
            (std::vector<std::string>{"attachto:-2->-1", "attached:-1<--2", "detachfrom:-2->-1", "detached:-1<--2"}));
}

// With -2 already under -1, attaching -1 to -2 would close a loop. Each refusal returns false and
// logs exactly one error.
TEST_F(EntityManagerTest, AttachRefusals) {
  Show(-1);
  Show(-2);
  Frame();
  ASSERT_TRUE(entities.AttachEntity(-2, -1));
  struct Case {
    const char* name;
    int child;
    int parent;
  };
  const Case cases[] = {{"self", -1, -1}, {"cycle", -1, -2}, {"unknown child", -9, -1}, {"unknown parent", -1, -9}};
  for (const Case& c : cases) {
    test::LogCapture log;
    EXPECT_FALSE(entities.AttachEntity(c.child, c.parent)) << c.name;
    EXPECT_EQ(log.ErrorCount(), 1) << c.name;
  }
}

// The chain is -3 under -2 under -1. Hiding -1 works from the bottom up: each child is detached,
// then hidden, before its parent is hidden, so every detach hook still finds a shown parent.
TEST_F(EntityManagerTest, HidingAParentHidesItsChildrenFirst) {
  Show(-1);
  Show(-2);
  Show(-3);
  Frame();
  entities.AttachEntity(-2, -1);
  entities.AttachEntity(-3, -2);
  journal.clear();
  entities.HideEntity(-1);
  EXPECT_EQ(journal, (std::vector<std::string>{"detachfrom:-3->-2", "detached:-2<--3", "hide:-3", "detachfrom:-2->-1",
                                               "detached:-1<--2", "hide:-2", "hide:-1"}));
  EXPECT_EQ(entities.GetEntityCount(), 0);
}

// The Frame that completes a show also updates the new entity, so three frames give three updates.
// Hiding -2 must not disturb the updates of -1.
TEST_F(EntityManagerTest, UpdateReachesEveryShownEntityEachFrame) {
  Show(-1);
  Show(-2);
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(Probe(-1).updates, 3);
  entities.HideEntity(-2);
  Frame();
  EXPECT_EQ(Probe(-1).updates, 4);
}

// The group keeps one hidden instance. Hiding -1 fills it and hiding -2 exceeds it, so one
// instance is recycled; the failed lookup of "a.json" shows that it is the one hidden first.
TEST_F(EntityManagerTest, InstancesBeyondTheGroupCapacityAreRecycled) {
  entities.AddEntityGroup("Small", 1);
  entities.ShowEntity<ProbeLogic>(-1, "a.json", "Small", 60);
  entities.ShowEntity<ProbeLogic>(-2, "b.json", "Small", 60);
  Frame();
  journal.clear();
  entities.HideEntity(-1);
  entities.HideEntity(-2);
  EXPECT_EQ(journal, (std::vector<std::string>{"hide:-1", "hide:-2", "recycle"}));
  EXPECT_EQ(entities.GetEntityGroup("Small")->GetHiddenInstanceCount(), 1);
  EXPECT_EQ(scene.Find("a.json", true), nullptr);
}

// The attached child is detached and hidden before its parent, and each hide is followed at once
// by a recycle, so nothing is left in the pool. Later shows are refused with an error.
TEST_F(EntityManagerTest, ShutdownHidesEverythingAsShutdownAndRecyclesEveryInstance) {
  Show(-1);
  Show(-2);
  Frame();
  entities.AttachEntity(-2, -1);
  journal.clear();
  entities.Shutdown();
  EXPECT_EQ(journal, (std::vector<std::string>{"detachfrom:-2->-1", "detached:-1<--2", "shutdown-hide:-2", "recycle",
                                               "shutdown-hide:-1", "recycle"}));
  test::LogCapture log;
  EXPECT_FALSE(Show(-3));
  EXPECT_EQ(log.ErrorCount(), 1);
}

// DerivedProbe names only ProbeLogic as its base, so reaching EntityLogic takes two steps up the
// chain. The relation runs one way, and a class already registered cannot be added under a second
// name.
TEST(EntityLogicFactory, KnowsDerivationAcrossTheRegisteredChain) {
  EntityLogicFactory factory;
  factory.Register<ProbeLogic>("ProbeLogic");
  factory.Register<DerivedProbe, ProbeLogic>("DerivedProbe");
  EXPECT_TRUE(factory.IsSameOrDerived(typeid(DerivedProbe), typeid(EntityLogic)));
  EXPECT_TRUE(factory.IsSameOrDerived(typeid(DerivedProbe), typeid(ProbeLogic)));
  EXPECT_FALSE(factory.IsSameOrDerived(typeid(ProbeLogic), typeid(DerivedProbe)));
  test::LogCapture log;
  EXPECT_FALSE(factory.Register<ProbeLogic>("Again"));
  EXPECT_EQ(log.ErrorCount(), 1);
}

// The stem drops the folder and the extension, and a plain name comes back whole. No logic class
// is named by this loader, which leaves the choice to the request.
TEST(EmptyEntityAssetLoader, NamesTheObjectAfterTheAssetStem) {
  EXPECT_EQ(EmptyEntityAssetLoader::StemOf("entities/TargetDrum.json"), "TargetDrum");
  EXPECT_EQ(EmptyEntityAssetLoader::StemOf("Bullet"), "Bullet");
  engine::Scene scene;
  EmptyEntityAssetLoader loader;
  EntityAssetLoadResult result = loader.Load("entities/Player.json", scene, nullptr);
  ASSERT_NE(result.root, nullptr);
  EXPECT_EQ(result.root->GetName(), "Player");
  EXPECT_TRUE(result.logicTypeName.empty());
}

}  // namespace
}  // namespace sniper::framework

#include <filesystem>
#include <fstream>

#include "framework/entity/SceneFileEntityAssetLoader.h"

namespace sniper::framework {
namespace {

// The loader is rooted at a temporary folder and takes names relative to it. One root object
// succeeds, while two roots or a missing file give a null root and an error text.
TEST(SceneFileEntityAssetLoader, MakesTheSingleRootOfTheFileAndRefusesOthers) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "sniper_entity_assets";
  std::filesystem::create_directories(dir);
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before any load. The text in objects lands inside a JSON array, so several
  // objects must be separated by commas.
  const auto write = [&](const char* name, const std::string& objects) {
    std::ofstream(dir / name) << R"({"format": "sniper.scene", "version": 1, "name": "e", "objects": [)" << objects
                              << "]}";
  };
  write("one.json", R"({"id": "a", "name": "Drum"})");
  write("two.json", R"({"id": "a", "name": "A"}, {"id": "b", "name": "B"})");
  engine::Scene scene;
  SceneFileEntityAssetLoader loader(dir);
  EntityAssetLoadResult one = loader.Load("one.json", scene, nullptr);
  ASSERT_NE(one.root, nullptr) << one.error;
  EXPECT_EQ(one.root->GetName(), "Drum");
  EntityAssetLoadResult two = loader.Load("two.json", scene, nullptr);
  EXPECT_EQ(two.root, nullptr);
  EXPECT_FALSE(two.error.empty());
  test::LogCapture log;
  EntityAssetLoadResult missing = loader.Load("none.json", scene, nullptr);
  EXPECT_EQ(missing.root, nullptr);
  EXPECT_FALSE(missing.error.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sniper::framework
