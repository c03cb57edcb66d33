/*
 * Pins down how the event bus delivers and releases events. Event objects come from a reference
 * pool and pass to the bus with Fire or FireNow; after dispatch the bus releases them, and the
 * tests keep raw pointers to ask the pool about that. Fire queues until Update, while FireNow
 * calls the handlers before it returns. Handlers are identified by event id plus owner and slot,
 * and several tests change subscriptions or fire again from inside a running handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event/EventBus.h"
#include "tests/support/LogCapture.h"

namespace sniper::framework {
namespace {

// Carries a number to tell events apart and counts its own clears, which reveals how often it was
// released.
struct PingEventArgs : EventArgsOf<PingEventArgs> {
  int number = 0;
  int clears = 0;
  // The pool may hand out a used object, so number is set each time and clears may already be
  // above zero.
  static PingEventArgs* Create(int number) {
    auto* e = ReferencePool::Acquire<PingEventArgs>();
    e->number = number;
    return e;
  }
  // Resets number but deliberately keeps clears, which must survive release to be compared
  // afterwards.
  void Clear() override {
    number = 0;
    ++clears;
  }
};

struct PongEventArgs : EventArgsOf<PongEventArgs> {
  void Clear() override {}
};

// The slot matters only when one owner holds several subscriptions to tell apart.
HandlerKey Key(const void* owner, std::intptr_t slot = 0) { return HandlerKey{owner, slot}; }

}  // namespace

// The static id, the id template and GetId on an instance must agree, since subscribing uses the
// class and dispatch has only the object.
TEST(EventBus, EventIdsAreDistinctPerClass) {
  EXPECT_NE(PingEventArgs::EventId(), PongEventArgs::EventId());
  EXPECT_EQ(PingEventArgs::EventId(), EventIdOf<PingEventArgs>());
  PongEventArgs pong;
  EXPECT_EQ(pong.GetId(), PongEventArgs::EventId());
}

TEST(EventBus, QueuedEventsWaitForUpdateAndArriveInFiringOrderThenAreReleasedOnce) {
  EventBus bus;
  int owner = 0;
  std::vector<int> seen;
  std::vector<const void*> senders;
  bus.Subscribe(PingEventArgs::EventId(), Key(&owner), [&](const void* sender, const GameEventArgs& e) {
    seen.push_back(static_cast<const PingEventArgs&>(e).number);
    senders.push_back(sender);
  });
  PingEventArgs* first = PingEventArgs::Create(1);
  PingEventArgs* second = PingEventArgs::Create(2);
  // Taken before firing because a pooled object may have been cleared in an earlier use; only the
  // difference of one counts.
  const int clearsBefore = first->clears;
  // The sender is passed through untouched, so the address of seen serves as a recognisable value,
  // and null is allowed.
  bus.Fire(&seen, first);
  bus.Fire(nullptr, second);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(bus.QueuedCount(), 2);
  bus.Update();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(senders, (std::vector<const void*>{&seen, nullptr}));
  EXPECT_EQ(first->clears, clearsBefore + 1);
  EXPECT_FALSE(ReferencePool::IsInUse(first));
  EXPECT_FALSE(ReferencePool::IsInUse(second));
  // A second update delivers nothing, which shows that the queue was emptied by the first.
  bus.Update();
  EXPECT_EQ(seen.size(), 2u);
}

TEST(EventBus, FireNowDeliversAtOnceAndReleases) {
  EventBus bus;
  int owner = 0;
  int got = 0;
  bus.Subscribe(PingEventArgs::EventId(), Key(&owner), [&](const void*, const GameEventArgs& e) {
    got = static_cast<const PingEventArgs&>(e).number;
  });
  PingEventArgs* e = PingEventArgs::Create(9);
  bus.FireNow(nullptr, e);
  EXPECT_EQ(got, 9);
  EXPECT_FALSE(ReferencePool::IsInUse(e));
  EXPECT_EQ(bus.QueuedCount(), 0);
}

// Having nobody to call must not leak the event: it is cleared once, taking number from 3 back to
// 0, and returns to the pool.
TEST(EventBus, AnEventWithoutSubscribersIsJustReleased) {
  EventBus bus;
  PingEventArgs* e = PingEventArgs::Create(3);
  const int clears = e->clears;
  bus.Fire(nullptr, e);
  bus.Update();
  EXPECT_FALSE(ReferencePool::IsInUse(e));
  EXPECT_EQ(e->clears, clears + 1);
  EXPECT_EQ(e->number, 0);
}

// The handler fires n + 1 while n is below 3. Each new event waits for the following Update, so
// seen grows by one per call, and a handler that keeps firing cannot trap a single Update in a
// loop.
TEST(EventBus, EventsFiredDuringADispatchGoOutAtTheNextUpdate) {
  EventBus bus;
  int owner = 0;
  std::vector<int> seen;
  bus.Subscribe(PingEventArgs::EventId(), Key(&owner), [&](const void*, const GameEventArgs& e) {
    const int n = static_cast<const PingEventArgs&>(e).number;
    seen.push_back(n);
    if (n < 3) {
      bus.Fire(nullptr, PingEventArgs::Create(n + 1));
    }
  });
  bus.Fire(nullptr, PingEventArgs::Create(1));
  bus.Update();
  EXPECT_EQ(seen, (std::vector<int>{1}));
  bus.Update();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  bus.Update();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// Handler a runs first and removes b before its turn, so b is never called. The replacement a2 is
// subscribed under the same key but skipped for the running event, which leaves calls at "a" and
// the count at 1. The second event reaches a2 alone.
TEST(EventBus, HandlersMayUnsubscribeAndResubscribeDuringADispatch) {
  EventBus bus;
  int a = 0;
  int b = 0;
  std::vector<std::string> calls;
  bus.Subscribe(PingEventArgs::EventId(), Key(&a), [&](const void*, const GameEventArgs&) {
    calls.push_back("a");
    // Drops b (later in the list) and itself, then subscribes itself again: as a restart does.
    bus.Unsubscribe(PingEventArgs::EventId(), Key(&b));
    bus.Unsubscribe(PingEventArgs::EventId(), Key(&a));
    bus.Subscribe(PingEventArgs::EventId(), Key(&a), [&](const void*, const GameEventArgs&) { calls.push_back("a2"); });
  });
  bus.Subscribe(PingEventArgs::EventId(), Key(&b), [&](const void*, const GameEventArgs&) { calls.push_back("b"); });
  bus.FireNow(nullptr, PingEventArgs::Create(1));
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
  EXPECT_EQ(bus.Count(PingEventArgs::EventId()), 1);
  bus.FireNow(nullptr, PingEventArgs::Create(2));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "a2"}));
}

// Both events go out in one Update. The first subscribes b without calling it and the second calls
// it, giving 1: the cut-off is per event, not per Update.
TEST(EventBus, AHandlerSubscribedDuringADispatchWaitsForTheNextEvent) {
  EventBus bus;
  int a = 0;
  int b = 0;
  int bCalls = 0;
  bool subscribed = false;
  bus.Subscribe(PingEventArgs::EventId(), Key(&a), [&](const void*, const GameEventArgs&) {
    if (!subscribed) {
      subscribed = true;
      bus.Subscribe(PingEventArgs::EventId(), Key(&b), [&](const void*, const GameEventArgs&) { ++bCalls; });
    }
  });
  bus.Fire(nullptr, PingEventArgs::Create(1));
  bus.Fire(nullptr, PingEventArgs::Create(2));
  bus.Update();
  EXPECT_EQ(bCalls, 1);  // not for the event being dispatched, but for the next one
}

// The same key may be subscribed twice. Of three subscriptions, the first removal leaves two, so
// Check still finds the key and one event makes two calls. Once the second copy is gone, a further
// removal returns false and logs one error.
TEST(EventBus, UnsubscribeRemovesExactlyOneOccurrenceOfTheKey) {
  test::LogCapture capture;
  EventBus bus;
  int owner = 0;
  int calls = 0;
  const int id = PingEventArgs::EventId();
  auto handler = [&](const void*, const GameEventArgs&) { ++calls; };
  bus.Subscribe(id, Key(&owner, 1), handler);
  bus.Subscribe(id, Key(&owner, 1), handler);
  bus.Subscribe(id, Key(&owner, 2), handler);
  EXPECT_TRUE(bus.Unsubscribe(id, Key(&owner, 1)));
  EXPECT_EQ(bus.Count(id), 2);
  EXPECT_TRUE(bus.Check(id, Key(&owner, 1)));
  bus.FireNow(nullptr, PingEventArgs::Create(1));
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(bus.Unsubscribe(id, Key(&owner, 1)));
  EXPECT_FALSE(bus.Check(id, Key(&owner, 1)));
  EXPECT_EQ(capture.ErrorCount(), 0);
  EXPECT_FALSE(bus.Unsubscribe(id, Key(&owner, 1)));
  EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST(EventBus, ShutdownReleasesUndeliveredEvents) {
  int calls = 0;
  // Created outside the block so that its pool state can be queried after the bus is gone.
  PingEventArgs* e = PingEventArgs::Create(1);
  {
    // Leaving this scope without an Update destroys the bus with the event still queued; it is
    // released but not delivered.
    EventBus bus;
    int owner = 0;
    bus.Subscribe(PingEventArgs::EventId(), Key(&owner), [&](const void*, const GameEventArgs&) { ++calls; });
    bus.Fire(nullptr, e);
  }
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ReferencePool::IsInUse(e));
}

}  // namespace sniper::framework
