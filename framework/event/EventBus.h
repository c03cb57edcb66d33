#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

// A handler's identity: who subscribed (owner) and which of its handlers (slot). C++ has no
// comparable delegates, so subscription sets remove handlers by this pair.
struct HandlerKey {
  const void* owner = nullptr;
  std::intptr_t slot = 0;
  bool operator==(const HandlerKey&) const = default;
};

using EventHandler = std::function<void(const void* sender, const GameEventArgs& e)>;

// The event bus. Fire queues an event; it reaches its handlers at the next Update (the frame's
// event stage) in firing order and is then released to the reference pool. FireNow delivers at
// once. An event fired while a dispatch runs waits for the next frame's Update, so one dispatch
// never grows without bound. Handlers may subscribe and unsubscribe during a dispatch: a handler
// removed during a dispatch is not called afterwards, one added is called from the next event on.
class EventBus {
 public:
  EventBus() = default;
  ~EventBus();
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  void Subscribe(int eventId, HandlerKey key, EventHandler handler);
  // Removes one occurrence of the pair; false (and one error line) when there is none.
  bool Unsubscribe(int eventId, HandlerKey key);
  bool Check(int eventId, HandlerKey key) const;
  int Count(int eventId) const;

  // Takes ownership of a pooled event. Safe to call from any thread.
  void Fire(const void* sender, GameEventArgs* e);
  void FireNow(const void* sender, GameEventArgs* e);

  // Delivers every event queued before this call.
  void Update();
  int QueuedCount() const;
  // Releases every queued event undelivered (shut-down).
  void Shutdown();

  // Called for every delivered event (trace "events").
  void SetNameResolver(std::function<std::string(int eventId)> resolver) { m_NameResolver = std::move(resolver); }

 private:
  struct Subscription {
    HandlerKey key;
    EventHandler handler;
    std::uint64_t serial = 0;
    bool removed = false;
  };
  struct Queued {
    const void* sender;
    GameEventArgs* event;
  };
  void Deliver(const void* sender, GameEventArgs* e);

  std::unordered_map<int, std::vector<Subscription>> m_Handlers;
  mutable std::mutex m_QueueMutex;
  std::deque<Queued> m_Queue;
  // The batch being delivered, kept so that a frame without events allocates nothing.
  std::deque<Queued> m_Batch;
  bool m_Delivering = false;
  std::uint64_t m_NextSerial = 1;
  int m_DispatchDepth = 0;
  bool m_NeedsCompaction = false;
  std::function<std::string(int)> m_NameResolver;
};

}  // namespace sniper::framework
