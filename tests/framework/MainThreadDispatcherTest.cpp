/*
 * Checks that posted actions wait in the dispatcher until Drain runs them on the calling thread,
 * in posting order. Since Drain is called by the test thread after the workers are joined, the
 * vectors that the actions fill need no lock.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "framework/dispatcher/MainThreadDispatcher.h"

namespace sniper::framework {

TEST(MainThreadDispatcher, ActionsFromOtherThreadsRunInOrderOnTheNextDrain) {
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  const std::thread::id mainThread = std::this_thread::get_id();
  bool allOnMain = true;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      // The index is captured by value because the action runs long after the loop has moved on.
      dispatcher.Post([&, i] {
        ran.push_back(i);
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
      });
    }
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(dispatcher.PendingCount(), 100);
  EXPECT_EQ(dispatcher.Drain(), 100);
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(ran[static_cast<size_t>(i)], i);
  }
  EXPECT_TRUE(allOnMain);
  EXPECT_EQ(dispatcher.Drain(), 0);
}

TEST(MainThreadDispatcher, ActionsPostedDuringADrainWaitForTheNextOne) {
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  dispatcher.Post([&] {
    ran.push_back(1);
    dispatcher.Post([&] { ran.push_back(2); });
  });
  // A null action is dropped: the next Drain returns 1, not 2.
  dispatcher.Post(nullptr);
  // The action posted from inside is left for the second Drain, so an action that reposts itself
  // can't keep one Drain running.
  EXPECT_EQ(dispatcher.Drain(), 1);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(dispatcher.Drain(), 1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(MainThreadDispatcher, ManyThreadsKeepEachThreadsOrder) {
  MainThreadDispatcher dispatcher;
  std::vector<std::pair<int, int>> ran;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < 250; ++i) {
        dispatcher.Post([&, t, i] { ran.emplace_back(t, i); });
      }
    });
  }
  for (auto& w : workers) {
    w.join();
  }
  dispatcher.Drain();
  ASSERT_EQ(ran.size(), 1000u);
  // Starting at -1 makes 0 the first index expected of a thread; interleaving between threads is
  // left open.
  int last[4] = {-1, -1, -1, -1};
  for (const auto& [t, i] : ran) {
    EXPECT_EQ(i, last[t] + 1);
    last[t] = i;
  }
}

}  // namespace sniper::framework
