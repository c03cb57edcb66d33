/*
 * Exercises an event subscription set against a real event bus, checking that the set's own record
 * and the bus's handler counts change together. Each test takes a set from its factory for one
 * owner, subscribes counting handlers under owner-and-slot keys, fires or unsubscribes, and hands
 * the set back to the reference pool. The order matters: pairs are emptied before the release,
 * except in the last test, which shows what a release with live pairs does.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/EventSubscriptionSet.h"
#include "core/events/GameEvents.h"
#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {
namespace {

using framework::HandlerKey;
using framework::ReferencePool;

// The fixture's m_Owner is used for its address alone, as the identity in the keys and the set;
// its value plays no part. Counter() handlers share m_Calls, so the total tells how many handlers
// ran, not which.
class SubscriptionSetTest : public ::testing::Test {
 protected:
  framework::EventBus m_Bus;
  int m_Owner = 0;
  int m_Calls = 0;
  framework::EventHandler Counter() {
    return [this](const void*, const framework::GameEventArgs&) { ++m_Calls; };
  }
  HandlerKey Key(std::intptr_t slot) { return HandlerKey{&m_Owner, slot}; }
};

TEST_F(SubscriptionSetTest, UnsubscribeAllRemovesEveryHandlerFromTheBus) {
  test::LogCapture log;
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  const int id = SceneLoadedEventArgs::EventId();
  set->Subscribe(id, Key(1), Counter());
  set->Subscribe(id, Key(2), Counter());
  set->Subscribe(AreaReadyEventArgs::EventId(), Key(3), Counter());
  // Key(3) went to a different event, so this event counts two handlers and not three.
  EXPECT_EQ(m_Bus.Count(id), 2);
  m_Bus.FireNow(nullptr, SceneLoadedEventArgs::Create(1));
  EXPECT_EQ(m_Calls, 2);

  set->UnsubscribeAll();
  EXPECT_TRUE(set->IsEmpty());
  EXPECT_EQ(m_Bus.Count(id), 0);
  EXPECT_EQ(m_Bus.Count(AreaReadyEventArgs::EventId()), 0);
  EXPECT_EQ(set->GetOwner(), &m_Owner) << "the owner stays recorded";
  // Firing again proves the removal by behaviour: the call count stays at 2 instead of reaching 4.
  m_Bus.FireNow(nullptr, SceneLoadedEventArgs::Create(1));
  EXPECT_EQ(m_Calls, 2);
  ReferencePool::Release(set);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SubscriptionSetTest, EmptyingAnEmptySetTwiceIsHarmless) {
  test::LogCapture log;
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  set->UnsubscribeAll();
  set->UnsubscribeAll();
  EXPECT_TRUE(set->IsEmpty());
  ReferencePool::Release(set);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SubscriptionSetTest, ReleasedSetStartsEmptyForTheNextOwner) {
  auto* first = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  first->Subscribe(TargetGoneEventArgs::EventId(), Key(1), Counter());
  first->UnsubscribeAll();
  ReferencePool::Release(first);
  // The pool keeps the object for reuse, so the old pointer can still be read here; release has
  // cleared its owner.
  EXPECT_EQ(first->GetOwner(), nullptr);

  int otherOwner = 0;
  auto* second = EventSubscriptionSet::Create(&otherOwner, m_Bus);
  EXPECT_EQ(second, first) << "the pool hands the released set out again";
  EXPECT_TRUE(second->IsEmpty());
  EXPECT_EQ(second->GetOwner(), &otherOwner);
  ReferencePool::Release(second);
}

TEST_F(SubscriptionSetTest, MissingHandlerThrowsAndChangesNothing) {
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  const int id = TargetGoneEventArgs::EventId();
  set->Subscribe(id, Key(1), Counter());
  // The empty handler must be refused before either side records the pair, or the set and the bus
  // would disagree. Both counts therefore stay at 1.
  EXPECT_THROW(set->Subscribe(id, Key(2), framework::EventHandler{}), MissingHandlerError);
  EXPECT_EQ(set->Count(), 1);
  EXPECT_EQ(m_Bus.Count(id), 1);
  EXPECT_FALSE(m_Bus.Check(id, Key(2)));
  set->UnsubscribeAll();
  ReferencePool::Release(set);
}

TEST_F(SubscriptionSetTest, UnrecordedPairThrowsWithTheEventId) {
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  const int id = AreaChangedEventArgs::EventId();
  set->Subscribe(id, Key(1), Counter());
  struct Case {
    int eventId;
    HandlerKey key;
  };
  // Each case misses the recorded pair in one part only: another slot, another event, then the
  // same slot under a different owner. A lookup that ignored any one of these would wrongly
  // succeed.
  const Case cases[] = {{id, Key(2)}, {ShotFiredEventArgs::EventId(), Key(1)}, {id, HandlerKey{nullptr, 1}}};
  for (const Case& c : cases) {
    try {
      set->Unsubscribe(c.eventId, c.key);
      ADD_FAILURE() << "no exception for event " << c.eventId;
    } catch (const UnrecordedSubscriptionError& error) {
      EXPECT_NE(std::string(error.what()).find(std::to_string(c.eventId)), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(set->Count(), 1);
  EXPECT_TRUE(m_Bus.Check(id, Key(1)));
  set->UnsubscribeAll();
  ReferencePool::Release(set);
}

TEST_F(SubscriptionSetTest, UnsubscribeRemovesOneOccurrence) {
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  const int id = RecoilEventArgs::EventId();
  set->Subscribe(id, Key(1), Counter());
  set->Subscribe(id, Key(1), Counter());
  // The same pair may be recorded twice, and each call takes off one: 2, then 1, then 0, after
  // which a further call throws.
  set->Unsubscribe(id, Key(1));
  EXPECT_EQ(set->Count(id), 1);
  EXPECT_EQ(m_Bus.Count(id), 1);
  set->Unsubscribe(id, Key(1));
  EXPECT_TRUE(set->IsEmpty());
  EXPECT_EQ(m_Bus.Count(id), 0);
  EXPECT_THROW(set->Unsubscribe(id, Key(1)), UnrecordedSubscriptionError);
  ReferencePool::Release(set);
}

TEST_F(SubscriptionSetTest, UnsubscribeAllFromInsideADispatch) {
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  const int id = ClearToastsEventArgs::EventId();
  // The handler empties the set while the bus is still dispatching. Key(1) was subscribed first
  // and runs first, so Key(2) is gone before its turn and the count ends at 1. Capturing by
  // reference works because FireNow calls the handlers before it returns.
  set->Subscribe(id, Key(1), [&](const void*, const framework::GameEventArgs&) {
    ++m_Calls;
    set->UnsubscribeAll();
  });
  set->Subscribe(id, Key(2), Counter());
  m_Bus.FireNow(nullptr, ClearToastsEventArgs::Create());
  EXPECT_EQ(m_Calls, 1) << "a handler removed during the dispatch is not called";
  EXPECT_TRUE(set->IsEmpty());
  EXPECT_EQ(m_Bus.Count(id), 0);
  ReferencePool::Release(set);
}

// Releasing without emptying first would leave a gone owner's handlers on the bus.
TEST_F(SubscriptionSetTest, ReleaseWithLivePairsUnsubscribesThemAndLogsOneError) {
  test::LogCapture log;
  auto* set = EventSubscriptionSet::Create(&m_Owner, m_Bus);
  const int id = EnemyFireEventArgs::EventId();
  set->Subscribe(id, Key(1), Counter());
  set->Subscribe(id, Key(2), Counter());
  ReferencePool::Release(set);
  EXPECT_EQ(m_Bus.Count(id), 0);
  // Two pairs were live, yet one error is expected: it is logged per release, not per pair.
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::core
