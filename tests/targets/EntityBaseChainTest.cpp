/*
 * Tests what the entity base classes do when an entity is shown, hidden and shown again from the
 * pool. They place and name the object, find its animation, and own a set of event subscriptions
 * and a tracker of child entities, both created on first use and released on hide. The tests
 * compare the reference pool's counts of objects in use with the counts taken at construction,
 * which reveals a reference that was not given back.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/entity/EntityShowData.h"
#include "core/events/EntityEvents.h"
#include "core/events/EventSubscriptionSet.h"
#include "engine/animation/LegacyAnimation.h"
#include "targets/DataEntityLogic.h"
#include "targets/EntityLogicEx.h"
#include "tests/support/LogCapture.h"
#include "tests/targets/TargetFixture.h"

namespace sniper::targets::test {
namespace {

constexpr int kPlayerType = 1;
constexpr int kExplosionType = 10001;

// Adds nothing of its own, so what the tests see is the behaviour of the base class.
class ProbeLogic final : public EntityLogicEx {};

class EntityBaseChainTest : public TargetFixture {
 protected:
  EntityBaseChainTest() {
    entities.Factory().Register<ProbeLogic, EntityLogicEx>("ProbeLogic");
    // These are starting values, since the fixture may already hold pooled objects. Later checks
    // compare against them and not against zero.
    setsInUse = framework::ReferencePool::UsingCount<core::EventSubscriptionSet>();
    trackersInUse = framework::ReferencePool::UsingCount<core::EntityShowTracker>();
    dataInUse = framework::ReferencePool::UsingCount<core::EntityShowData>();
  }

  int ShowProbe(glm::vec3 position = glm::vec3(1.0f, 2.0f, 3.0f)) {
    const int id = tracker->ShowEntity<ProbeLogic>(kPlayerType, nullptr, core::EntityShowData::Create(position));
    // The frame lets the show finish, so the entity can be looked up once this returns.
    Frame();
    return id;
  }
  // Needs an entity that is shown, as the lookup is dereferenced without a check.
  ProbeLogic& Probe(int id) { return static_cast<ProbeLogic&>(entities.GetEntity(id)->GetLogic()); }

  int setsInUse = 0;
  int trackersInUse = 0;
  int dataInUse = 0;
};

TEST_F(EntityBaseChainTest, AShowPlacesTheObjectLocallyAndNamesItAfterTheId) {
  const int first = ShowProbe(glm::vec3(1.0f, 2.0f, 3.0f));
  ASSERT_NE(entities.GetEntity(first), nullptr);
  engine::GameObject* object = entities.GetEntity(first)->GetGameObject();
  EXPECT_EQ(object->GetName(), DataEntityLogic::ObjectNameFor(first));
  EXPECT_NE(object->GetName().find(std::to_string(first)), std::string::npos);
  EXPECT_EQ(object->GetTransform().GetLocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(Probe(first).GetEntityId(), first);
  EXPECT_EQ(Probe(first).GetAnimation(), nullptr);
  // The scale is changed on purpose: the second show must bring it back to one.
  object->GetTransform().SetLocalScale(glm::vec3(3.0f));

  tracker->HideEntityById(first);
  const int second = ShowProbe(glm::vec3(-4.0f, 0.0f, 9.0f));
  ASSERT_NE(entities.GetEntity(second), nullptr);
  // Getting the same object back is what makes the name, place and scale checks below a test of
  // the reset.
  EXPECT_EQ(entities.GetEntity(second)->GetGameObject(), object) << "the pooled instance is shown again";
  EXPECT_EQ(object->GetName(), DataEntityLogic::ObjectNameFor(second));
  EXPECT_EQ(object->GetTransform().GetLocalPosition(), glm::vec3(-4.0f, 0.0f, 9.0f));
  EXPECT_EQ(object->GetTransform().GetLocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(DataEntityLogic::FromObject(*object), &Probe(second));
}

TEST_F(EntityBaseChainTest, TheLegacyAnimationOfTheObjectIsKept) {
  // This loader puts a LegacyAnimation on each object it creates, while the probe objects of the
  // fixture have none.
  struct Animated final : framework::IEntityAssetLoader {
    framework::EntityAssetLoadResult Load(std::string_view, engine::Scene& where, engine::Transform* parent) override {
      engine::GameObject& object = where.CreateObject("Animated", parent);
      object.AddComponent<engine::LegacyAnimation>();
      return {&object, "", ""};
    }
  } animated;
  // The manager is declared after the loader it points to, so it is destroyed first.
  framework::EntityManager own(scene, &bus, &animated);
  RegisterTargetEntities(own.Factory());
  own.Factory().Register<ProbeLogic, EntityLogicEx>("ProbeLogic");
  own.AddEntityGroup("Player");
  core::EntityShowData* data = core::EntityShowData::Create(glm::vec3(0.0f));
  // std::any gives its value back only for the exact type stored, so it is filled with a plain
  // EntityShowData pointer.
  ASSERT_TRUE(own.ShowEntity<ProbeLogic>(-7000, "entities/Animated.json", "Player", 0,
                                         std::any(static_cast<core::EntityShowData*>(data))));
  own.Update(0.0f, 0.0f);
  ASSERT_NE(own.GetEntity(-7000), nullptr);
  auto& logic = static_cast<ProbeLogic&>(own.GetEntity(-7000)->GetLogic());
  EXPECT_EQ(logic.GetAnimation(), own.GetEntity(-7000)->GetGameObject()->GetComponent<engine::LegacyAnimation>());
  EXPECT_NE(logic.GetAnimation(), nullptr);
  own.Shutdown();
  // This show went straight to the manager and not through a tracker, so the test returns the data
  // itself, after the shutdown has ended its use.
  framework::ReferencePool::Release(data);
}

TEST_F(EntityBaseChainTest, AShowWithoutShowDataLogsOnceAndLeavesNameAndPlace) {
  // The two cases are no user data at all and user data of the wrong type.
  for (const std::any& userData : {std::any(), std::any(42)}) {
    sniper::test::LogCapture log;
    // The counter is static, so the second round gets a fresh id: -9000 first, then -9001.
    static int nextId = -9000;
    const int id = nextId--;
    ASSERT_TRUE(entities.ShowEntity<DataEntityLogic>(id, "entities/Odd.json", "Effect", 0, userData));
    entities.Update(0.0f, 0.0f);
    ASSERT_NE(entities.GetEntity(id), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    auto& logic = static_cast<DataEntityLogic&>(entities.GetEntity(id)->GetLogic());
    EXPECT_EQ(logic.GetEntityShowData(), nullptr);
    // Without show data the object keeps the name it was loaded with.
    EXPECT_EQ(entities.GetEntity(id)->GetGameObject()->GetName(), "Odd");
    entities.HideEntity(id);
  }
}

TEST_F(EntityBaseChainTest, HideReleasesTheSubscriptionsAndHidesTheChildEntities) {
  const int eventId = core::TargetGoneEventArgs::EventId();
  const int busHandlers = bus.Count(eventId);
  const int id = ShowProbe();
  ProbeLogic& probe = Probe(id);
  // Neither helper exists until it is needed, so an entity that uses none pays nothing for them.
  EXPECT_EQ(probe.GetSubscriptions(), nullptr);
  EXPECT_EQ(probe.GetChildTracker(), nullptr);

  int calls = 0;
  probe.SubscribeEvent(eventId, [&](const void*, const framework::GameEventArgs&) { ++calls; });
  const core::EventSubscriptionSet* set = probe.GetSubscriptions();
  // The same event is subscribed twice on purpose. Both handlers count, so one event raises calls
  // by two.
  probe.SubscribeEvent(eventId, [&](const void*, const framework::GameEventArgs&) { ++calls; });
  EXPECT_EQ(probe.GetSubscriptions(), set) << "one set for the life";
  EXPECT_EQ(set->Count(), 2);
  EXPECT_EQ(bus.Count(eventId), busHandlers + 2);

  int shownCalls = 0;
  const int child = probe.ShowChildEntity(kExplosionType, typeid(DataEntityLogic),
                                          [&](framework::Entity&) { ++shownCalls; },
                                          core::EntityShowData::Create(glm::vec3(0.0f)));
  Frame();
  ASSERT_NE(entities.GetEntity(child), nullptr);
  // The callback runs once, when the child has really been shown.
  EXPECT_EQ(shownCalls, 1);
  EXPECT_EQ(probe.GetChildTracker()->ShownCount(), 1);
  bus.Fire(nullptr, core::TargetGoneEventArgs::Create(5));
  bus.Update();
  EXPECT_EQ(calls, 2);

  tracker->HideEntityById(id);
  // No frame passes in between, so the child must be hidden within the same call.
  EXPECT_EQ(entities.GetEntity(child), nullptr) << "the child goes with its parent";
  EXPECT_EQ(bus.Count(eventId), busHandlers);
  // The counts are back at their starting values, so the set, the tracker and the show data of
  // both entities were released.
  EXPECT_EQ(framework::ReferencePool::UsingCount<core::EventSubscriptionSet>(), setsInUse);
  EXPECT_EQ(framework::ReferencePool::UsingCount<core::EntityShowTracker>(), trackersInUse);
  EXPECT_EQ(framework::ReferencePool::UsingCount<core::EntityShowData>(), dataInUse);
  bus.Fire(nullptr, core::TargetGoneEventArgs::Create(6));
  bus.Update();
  EXPECT_EQ(calls, 2) << "no handler of the previous life is still subscribed";

  const int again = ShowProbe();
  ProbeLogic& reused = Probe(again);
  EXPECT_EQ(&reused, &probe);
  // The reused logic starts without helpers, and its next subscription opens a new set that counts
  // from one.
  EXPECT_EQ(reused.GetSubscriptions(), nullptr);
  EXPECT_EQ(reused.GetChildTracker(), nullptr);
  reused.SubscribeEvent(eventId, [&](const void*, const framework::GameEventArgs&) { ++calls; });
  EXPECT_EQ(reused.GetSubscriptions()->Count(), 1);
}

TEST_F(EntityBaseChainTest, HidingAnEntityThatUsedNeitherHelperDoesNothingMore) {
  const int id = ShowProbe();
  // The capture starts after the show, so only errors from the hide are counted.
  sniper::test::LogCapture log;
  tracker->HideEntityById(id);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(framework::ReferencePool::UsingCount<core::EventSubscriptionSet>(), setsInUse);
}

TEST_F(EntityBaseChainTest, AnUnknownEntityTypeLogsOnceAndShowsNothing) {
  const int id = ShowProbe();
  ProbeLogic& probe = Probe(id);
  sniper::test::LogCapture log;
  const int child =
      probe.ShowChildEntity(4242, typeid(DataEntityLogic), nullptr, core::EntityShowData::Create(glm::vec3(0.0f)));
  Frame();
  // A second frame shows that the failed request is not tried and logged again.
  Frame();
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("4242"));
  EXPECT_EQ(entities.GetEntity(child), nullptr);
  EXPECT_EQ(probe.GetChildTracker()->PendingCount(), 0);
  // The starting count was taken before the probe was shown. The one extra object is the probe's,
  // so the data of the failed child was given back.
  EXPECT_EQ(framework::ReferencePool::UsingCount<core::EntityShowData>(), dataInUse + 1)
      << "only the probe's own show data is still held";
}

TEST_F(EntityBaseChainTest, RegisteringTwiceChangesNothing) {
  // The fixture has already registered the target entities, so a second call has nothing new to
  // add and must not log an error.
  const int count = entities.Factory().Count();
  sniper::test::LogCapture log;
  RegisterTargetEntities(entities.Factory());
  EXPECT_EQ(entities.Factory().Count(), count);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_TRUE(entities.Factory().IsSameOrDerived(typeid(PlainTargetEntity), typeid(DataEntityLogic)));
}

}  // namespace
}  // namespace sniper::targets::test
