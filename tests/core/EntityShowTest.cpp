/*
 * Tests how a tracker shows and hides entities for one owner on top of a shared entity manager and
 * event bus. A show passes through two stages: the manager's update finishes it and queues an
 * event, and the bus update delivers that event, which is when the tracker lists the entity and
 * runs the callback. Two trackers work on the same manager, so the tests can tell an owner's
 * entities from foreign ones. Show data comes from a global reference pool, and the tests count it
 * to prove that each path gives its records back. The last tests check the show data records on
 * their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/entity/EntityShowData.h"
#include "core/entity/EntityShowHelper.h"
#include "core/entity/EntityShowTracker.h"
#include "core/entity/IEntityTypeCatalog.h"
#include "core/entity/MarkerShowData.h"
#include "core/entity/PathTargetShowData.h"
#include "core/entity/TargetShowData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SmoothSplinePath.h"
#include "framework/entity/EntityEvents.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {
namespace {

// Made from raw enum values. The path target test checks that the second one comes back unchanged
// from its record.
const auto kStand = static_cast<data::TargetStance>(1);
const auto kCrouch = static_cast<data::TargetStance>(2);

// Counts its shows and hides so that a test can prove an entity was hidden exactly once or not at
// all. The stored showData is a plain pointer to a pooled record, so read it only while the entity
// is shown.
class CountingLogic final : public framework::EntityLogic {
 public:
  int shows = 0;
  int hides = 0;
  const EntityShowData* showData = nullptr;

 protected:
  void OnShow(const std::any& userData) override {
    ++shows;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches
    // only when the any holds exactly an EntityShowData*, not a pointer to a derived type.
    const auto* data = std::any_cast<EntityShowData*>(&userData);
    showData = data != nullptr ? *data : nullptr;
  }
  void OnHide(bool, const std::any&) override { ++hides; }
};

class TableCatalog final : public IEntityTypeCatalog {
 public:
  struct Row {
    std::string asset;
    std::string group;
  };
  // Row 777 names the group "Vehicle", which the fixture does not create, and 4242 has no row.
  // These two ids drive the failure tests.
  std::map<int, Row> rows{{1, {"entities/Player.json", "Player"}},
                          {1001, {"entities/Target1.json", "Target"}},
                          {10001, {"entities/Explosion.json", "Effect"}},
                          {777, {"entities/Odd.json", "Vehicle"}}};
  std::optional<EntityTypeRecord> FindEntityType(int id) const override {
    const auto it = rows.find(id);
    if (it == rows.end()) {
      return std::nullopt;
    }
    return EntityTypeRecord{id, it->second.asset, it->second.group};
  }
};

// Wires one manager and one bus to two trackers. The trackers get different owner addresses, this
// and &catalog.
class EntityShowTest : public ::testing::Test {
 protected:
  EntityShowTest() : entities(scene, &bus) {
    entities.Factory().Register<CountingLogic>("CountingLogic");
    // "Vehicle" is left out on purpose so that showing type 777 has no group to go to.
    for (const char* group : {"Player", "Gun", "Target", "Effect", "Bullet", "Tip"}) {
      entities.AddEntityGroup(group);
    }
    EntityShowHelper::SetEntityTypeCatalog(&catalog);
    tracker = EntityShowTracker::Create(this, entities, bus);
    other = EntityShowTracker::Create(&catalog, entities, bus);
    // The pool is shared by the whole process, so the count at setup is kept as a baseline instead
    // of assuming zero.
    dataInUse = framework::ReferencePool::UsingCount<EntityShowData>();
  }
  // Order matters. The trackers go first, while the manager and bus they were created with still
  // work. The catalogue pointer is cleared before the member it points to is destroyed, and the
  // bus shuts down last.
  ~EntityShowTest() override {
    framework::ReferencePool::Release(tracker);
    framework::ReferencePool::Release(other);
    EntityShowHelper::SetEntityTypeCatalog(nullptr);
    entities.Shutdown();
    bus.Shutdown();
  }

  // Show completion, then the event stage of the next frame.
  void Frame() {
    entities.Update(0.0f, 0.0f);
    bus.Update();
  }
  // The data carries the position (1, 2, 3), which a later test reads back through the logic to
  // prove that the record arrived.
  int Show(EntityShowTracker& by, int type = 1001, EntityShownCallback callback = nullptr) {
    return by.ShowEntity<CountingLogic>(type, std::move(callback), EntityShowData::Create(glm::vec3(1.0f, 2.0f, 3.0f)));
  }
  // Requires an entity that the manager has already shown and that was created with CountingLogic.
  // The result of GetEntity is used without a null check and the cast is unchecked.
  CountingLogic& Logic(int id) { return static_cast<CountingLogic&>(entities.GetEntity(id)->GetLogic()); }
  // Zero means that as many records are in use as when the fixture was built, so nothing shown
  // since then is still held.
  int DataInUse() const { return framework::ReferencePool::UsingCount<EntityShowData>() - dataInUse; }

  // Members are built in this order, and the manager takes the scene and the bus in its
  // constructor, so both must stay above it.
  engine::Scene scene{"Entities"};
  framework::EventBus bus;
  framework::EntityManager entities;
  TableCatalog catalog;
  EntityShowTracker* tracker = nullptr;
  EntityShowTracker* other = nullptr;
  int dataInUse = 0;
};

// Ids are compared relative to the first because the counter runs on between tests. If the first
// is -5, the next shows get -6 and -7 whichever tracker asks, and NextSerialId then gives -8.
TEST_F(EntityShowTest, SerialIdsCountDownAcrossTrackers) {
  const int first = Show(*tracker);
  const int second = Show(*other);
  const int third = Show(*tracker);
  EXPECT_LT(first, 0);
  EXPECT_EQ(second, first - 1);
  EXPECT_EQ(third, first - 2);
  EXPECT_EQ(EntityShowHelper::NextSerialId(), first - 3);
}

TEST_F(EntityShowTest, GetEntityIsEmptyUntilTheShownEventAndTheCallbackRunsOnce) {
  int calls = 0;
  // The callback captures id by reference while id is still being initialised. That works because
  // it runs during bus.Update, long after Show has returned.
  const int id = Show(*tracker, 1001, [&](framework::Entity& shown) {
    ++calls;
    EXPECT_EQ(shown.GetId(), id);
  });
  EXPECT_EQ(tracker->GetEntity(id), nullptr);
  entities.Update(0.0f, 0.0f);
  EXPECT_EQ(tracker->GetEntity(id), nullptr) << "shown in the manager, but the event has not come";
  bus.Update();
  ASSERT_NE(tracker->GetEntity(id), nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(other->GetEntity(id), nullptr) << "another tracker's show leaves this one unchanged";
  EXPECT_EQ(other->ShownCount(), 0);
  EXPECT_EQ(Logic(id).showData->GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(entities.GetEntity(id)->GetEntityGroup().GetName(), "Target");
}

TEST_F(EntityShowTest, AShowWithoutCallbackIsTrackedLikeAnyOther) {
  const int id = Show(*tracker);
  Frame();
  EXPECT_NE(tracker->GetEntity(id), nullptr);
  EXPECT_EQ(tracker->GetEntities().size(), 1u);
}

// A refused show must still release the data it was given and forget the request. The two extra
// frames would bring out a late callback or load.
TEST_F(EntityShowTest, UnknownTypeLogsOneErrorFiresNothingAndKeepsNoData) {
  test::LogCapture log;
  int calls = 0;
  const int id = Show(*tracker, 4242, [&](framework::Entity&) { ++calls; });
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(tracker->PendingCount(), 0);
  EXPECT_EQ(DataInUse(), 0);
  Frame();
  Frame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(entities.GetEntity(id), nullptr);
  EXPECT_FALSE(entities.IsLoadingEntity(id));
}

TEST_F(EntityShowTest, MissingGroupLogsTheGroupAndTheManagerRefuses) {
  test::LogCapture log;
  Show(*tracker, 777);
  // Two errors name the missing group, in keeping with one from the lookup side and one from the
  // manager that refuses the show.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "Vehicle"), 2);
  EXPECT_EQ(tracker->PendingCount(), 0);
  EXPECT_EQ(DataInUse(), 0);
}

TEST_F(EntityShowTest, HidingAParentHidesTrackedChildrenFirstAndDetachesForeignOnes) {
  const int parent = Show(*tracker);
  const int ownChild = Show(*tracker, 10001);
  const int foreignChild = Show(*other, 10001);
  Frame();
  // Attaching comes after the frame so that all three entities are shown by then.
  ASSERT_TRUE(entities.AttachEntity(ownChild, parent));
  ASSERT_TRUE(entities.AttachEntity(foreignChild, parent));
  // The capture starts after the setup, so only errors from the hide itself are counted.
  test::LogCapture log;
  tracker->HideEntityById(parent);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(entities.GetEntity(parent), nullptr);
  EXPECT_EQ(entities.GetEntity(ownChild), nullptr);
  ASSERT_NE(entities.GetEntity(foreignChild), nullptr) << "a child of another tracker stays shown";
  EXPECT_EQ(entities.GetParentEntity(foreignChild), nullptr);
  EXPECT_EQ(Logic(foreignChild).hides, 0);
  EXPECT_NE(other->GetEntity(foreignChild), nullptr);
  EXPECT_EQ(tracker->ShownCount(), 0);
}

TEST_F(EntityShowTest, TrackedChildGoesDownBeforeItsParent) {
  std::vector<int> hidden;
  // Hide events are queued in the order the hides happen, so the list filled by this handler shows
  // that order once the bus updates.
  bus.Subscribe(framework::HideEntityCompleteEventArgs::EventId(), framework::HandlerKey{this, 9},
                [&](const void*, const framework::GameEventArgs& e) {
                  hidden.push_back(static_cast<const framework::HideEntityCompleteEventArgs&>(e).GetSerialId());
                });
  const int parent = Show(*tracker);
  const int child = Show(*tracker, 10001);
  Frame();
  entities.AttachEntity(child, parent);
  tracker->HideEntityById(parent);
  bus.Update();
  EXPECT_EQ(hidden, (std::vector<int>{child, parent}));
}

// Puts shows into each stage at once: two announced, one finished but with its event still queued,
// and one still loading. HideAll has to deal with each in its own way and leave nothing behind.
TEST_F(EntityShowTest, HideAllHidesEachEntityOnceAlsoShowsInFlight) {
  const int parent = Show(*tracker);
  const int child = Show(*tracker, 10001);
  Frame();
  entities.AttachEntity(child, parent);
  const int announcedLater = Show(*tracker);
  entities.Update(0.0f, 0.0f);  // shown in the manager; its event is still queued
  const int stillLoading = Show(*tracker);
  // Taken now because the entity can no longer be looked up after HideAll, while its hide count is
  // still to be read.
  CountingLogic& lateLogic = Logic(announcedLater);

  test::LogCapture log;
  tracker->HideAll();
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(entities.GetEntityCount(), 0);
  EXPECT_FALSE(entities.IsLoadingEntity(stillLoading));
  EXPECT_EQ(lateLogic.hides, 1);
  EXPECT_EQ(tracker->ShownCount(), 0);
  EXPECT_EQ(tracker->PendingCount(), 0);
  EXPECT_EQ(DataInUse(), 0) << "every show data went back to the pool";
  Frame();
  Frame();
  EXPECT_EQ(entities.GetEntityCount(), 0) << "nothing arrives after the owner has gone";
  EXPECT_EQ(tracker->GetEntity(announcedLater), nullptr);
}

// The reverse of the foreign child case: here the tracked entity hangs on another tracker's
// parent, and the parent must not notice that its child goes.
TEST_F(EntityShowTest, HideAllDetachesFromForeignParentsAndKeepsTheirEntities) {
  const int foreignParent = Show(*other);
  const int mine = Show(*tracker, 10001);
  Frame();
  entities.AttachEntity(mine, foreignParent);
  tracker->HideAll();
  EXPECT_NE(entities.GetEntity(foreignParent), nullptr);
  EXPECT_EQ(entities.GetEntity(mine), nullptr);
  EXPECT_EQ(Logic(foreignParent).hides, 0);
}

// The hide is asked for before any frame has run, so the show never reaches its callback and its
// data still returns to the pool.
TEST_F(EntityShowTest, HidingAnIdThatIsInFlightHidesItOnArrival) {
  int calls = 0;
  const int id = Show(*tracker, 1001, [&](framework::Entity&) { ++calls; });
  tracker->HideEntityById(id);
  Frame();
  Frame();
  EXPECT_EQ(entities.GetEntity(id), nullptr);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(DataInUse(), 0);
}

TEST_F(EntityShowTest, HidingTheSameIdTwiceLogsTheSecondTime) {
  const int id = Show(*tracker);
  Frame();
  tracker->HideEntityById(id);
  test::LogCapture log;
  // An id that is no longer tracked is an error, but a null entity is accepted silently, so the
  // count stays at one below.
  tracker->HideEntityById(id);
  EXPECT_EQ(log.ErrorCount(), 1);
  tracker->HideEntity(nullptr);
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(EntityShowTest, AFailedShowDropsItsEntrySilently) {
  // Returns a result that carries only an error text, which makes the manager's load fail during
  // the next frame.
  struct FailingLoader final : framework::IEntityAssetLoader {
    framework::EntityAssetLoadResult Load(std::string_view, engine::Scene&, engine::Transform*) override {
      framework::EntityAssetLoadResult result;
      result.error = "gone";
      return result;
    }
  } failing;
  entities.SetAssetLoader(&failing);
  int calls = 0;
  const int id = Show(*tracker, 1001, [&](framework::Entity&) { ++calls; });
  // The request counts as pending until the failure has been delivered. Only then is the entry
  // dropped and the data released.
  EXPECT_EQ(tracker->PendingCount(), 1);
  test::LogCapture log;
  Frame();
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_EQ(tracker->PendingCount(), 0);
  EXPECT_EQ(tracker->GetEntity(id), nullptr);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(DataInUse(), 0);
  // The loader is a local object and the manager lives on into the fixture's destructor, so the
  // pointer must be taken back here.
  entities.SetAssetLoader(nullptr);
}

// Releases the tracker with a show in flight. Its data must come back at once, and the replacement
// created for the same owner must not adopt the old id.
TEST_F(EntityShowTest, AfterClearTheTrackerIgnoresEntityEvents) {
  const int id = Show(*tracker);
  framework::ReferencePool::Release(tracker);
  EXPECT_EQ(DataInUse(), 0);
  tracker = EntityShowTracker::Create(this, entities, bus);
  Frame();
  EXPECT_EQ(tracker->GetEntity(id), nullptr);
  // The new tracker and the other one make two handlers. A third would mean that the released
  // tracker had left its own behind.
  EXPECT_EQ(bus.Count(framework::ShowEntitySuccessEventArgs::EventId()), 2) << "two trackers, one handler each";
}

// Reads the record after its release, which works because the pool keeps the object. This matters
// because the next user may get the same object and must not inherit an effect type or sound.
TEST(EntityShowData, ReleasedTargetShowDataIsBackToDefaults) {
  TargetShowData* blast = TargetShowData::CreateByType(EntityTypeId::Explosion, SoundId::Reload_fire,
                                                       glm::vec3(1.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(blast->GetEffectType(), EntityTypeId::Explosion);
  framework::ReferencePool::Release(blast);
  EXPECT_EQ(blast->GetScale(), glm::vec3(1.0f));
  EXPECT_EQ(blast->GetSound(), SoundId::None);
  EXPECT_EQ(blast->GetPosition(), glm::vec3(0.0f));
  TargetShowData* hit = TargetShowData::CreateAt(engine::ObjectHandle(), glm::vec3(0.0f, 1.0f, 0.0f),
                                                 glm::vec3(2.0f), SoundId::None);
  EXPECT_EQ(hit->GetEffectType(), EntityTypeId::None) << "a reused record is no explosion";
  EXPECT_EQ(hit->GetScale(), glm::vec3(2.0f));
  framework::ReferencePool::Release(hit);
}

TEST(EntityShowData, MarkerDropsItsHitActionWhenReleased) {
  auto token = std::make_shared<int>(1);
  // The lambda holds a copy of the token, so the count goes from 1 to 2. It falls back to 1 only
  // if the release really destroys the stored action.
  MarkerShowData* marker = MarkerShowData::Create(engine::ObjectHandle(), glm::vec3(5.0f), [token] {});
  EXPECT_EQ(token.use_count(), 2);
  framework::ReferencePool::Release(marker);
  EXPECT_EQ(token.use_count(), 1);
}

TEST(EntityShowData, PathTargetIsPlacedAtTheClampedAttackIndex) {
  engine::Scene scene;
  auto& path = scene.CreateObject("Path").AddComponent<engine::SmoothSplinePath>();
  // Three waypoints lie ten units apart on x, so index i is found at x = 10 * i and the valid
  // indices are 0 to 2.
  for (float x : {0.0f, 10.0f, 20.0f}) {
    engine::SplineWaypoint point;
    point.position = glm::vec3(x, 0.0f, 0.0f);
    path.m_Waypoints.push_back(point);
  }
  struct Case {
    int attackIndex;
    float expectedPosition;
    float expectedX;
  };
  // Index 9 is clamped to 2 and lands at x = 20, while -3 is clamped to 0. Index 1 is in range and
  // stays.
  const Case cases[] = {{1, 1.0f, 10.0f}, {9, 2.0f, 20.0f}, {-3, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    path.AttackPosIndex = c.attackIndex;
    // The position of 99 must lose against the path: with a path given, the place comes from the
    // waypoint.
    PathTargetShowData* data =
        PathTargetShowData::Create(nullptr, glm::vec3(99.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), engine::ObjectHandle(),
                                   TargetKind::Target1, false, engine::ObjectHandle(), kCrouch, &path);
    EXPECT_FLOAT_EQ(path.m_Position, c.expectedPosition) << c.attackIndex;
    // The position is evaluated along a spline, so it is compared with a small tolerance.
    EXPECT_NEAR(data->GetPosition().x, c.expectedX, 1e-4f) << c.attackIndex;
    EXPECT_EQ(data->GetAttackPoint(), data->GetPosition());
    EXPECT_EQ(data->GetStance(), kCrouch);
    framework::ReferencePool::Release(data);
  }
  // Without a path the given position is used as it is, both for the place and for the attack
  // point.
  PathTargetShowData* standing =
      PathTargetShowData::Create(nullptr, glm::vec3(4.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), engine::ObjectHandle(),
                                 TargetKind::Target2, true, engine::ObjectHandle(), kStand, nullptr);
  EXPECT_EQ(standing->GetPosition(), glm::vec3(4.0f));
  EXPECT_EQ(standing->GetAttackPoint(), glm::vec3(4.0f));
  EXPECT_EQ(standing->GetPatrolPath(), nullptr);
  framework::ReferencePool::Release(standing);
}

}  // namespace
}  // namespace sniper::core
