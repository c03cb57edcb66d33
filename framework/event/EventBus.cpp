/*
 * Keeps handler lists per event id and delivers events to them, either from a queue that Update
 * drains or at once through FireNow. Both routes end in Deliver, which calls the handlers in
 * subscription order and then releases the event. The mutex guards the queue alone, so handler
 * lists and dispatch state have no locking of their own.
 */
#include "framework/event/EventBus.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/log/Trace.h"

namespace sniper::framework {

namespace detail {
// Ids start at 1 and follow the order in which event classes first ask for one, so they are not
// stable between runs.
int NextEventId() {
  static std::atomic<int> next{1};
  return next.fetch_add(1);
}
}  // namespace detail

EventBus::~EventBus() { Shutdown(); }

void EventBus::Subscribe(int eventId, HandlerKey key, EventHandler handler) {
  SNIPER_ASSERT(static_cast<bool>(handler), "subscribed an empty handler");
  // Keys are not checked for duplicates: a pair subscribed twice is called twice and needs two
  // Unsubscribe calls.
  m_Handlers[eventId].push_back(Subscription{key, std::move(handler), m_NextSerial++, false});
}

bool EventBus::Unsubscribe(int eventId, HandlerKey key) {
  auto it = m_Handlers.find(eventId);
  if (it != m_Handlers.end()) {
    for (auto& sub : it->second) {
      if (!sub.removed && sub.key == key) {
        sub.removed = true;
        m_NeedsCompaction = true;
        // Inside a dispatch the entry is only marked, because Deliver walks the list by index and
        // an erase would shift entries under it.
        if (m_DispatchDepth == 0) {
          std::erase_if(it->second, [](const Subscription& s) { return s.removed; });
        }
        return true;
      }
    }
  }
  engine::log::Error("EventBus: unsubscribe of event {} by a handler that is not subscribed", eventId);
  return false;
}

bool EventBus::Check(int eventId, HandlerKey key) const {
  auto it = m_Handlers.find(eventId);
  if (it == m_Handlers.end()) {
    return false;
  }
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const Subscription& s) { return !s.removed && s.key == key; });
}

int EventBus::Count(int eventId) const {
  auto it = m_Handlers.find(eventId);
  if (it == m_Handlers.end()) {
    return 0;
  }
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                        [](const Subscription& s) { return !s.removed; }));
}

void EventBus::Fire(const void* sender, GameEventArgs* e) {
  SNIPER_ASSERT(e != nullptr, "fired a null event");
  std::lock_guard lock(m_QueueMutex);
  m_Queue.push_back(Queued{sender, e});
}

void EventBus::FireNow(const void* sender, GameEventArgs* e) {
  SNIPER_ASSERT(e != nullptr, "fired a null event");
  Deliver(sender, e);
}

int EventBus::QueuedCount() const {
  std::lock_guard lock(m_QueueMutex);
  return static_cast<int>(m_Queue.size());
}

void EventBus::Update() {
  // m_Batch is being iterated by the outer Update, so it must not be swapped here.
  if (m_Delivering) {
    // An update from inside a delivery: a batch of its own.
    std::deque<Queued> batch;
    {
      std::lock_guard lock(m_QueueMutex);
      batch.swap(m_Queue);
    }
    for (const Queued& q : batch) {
      Deliver(q.sender, q.event);
    }
    return;
  }
  {
    std::lock_guard lock(m_QueueMutex);
    if (m_Queue.empty()) {
      return;
    }
    // The lock ends with this block, so a handler can call Fire during delivery without
    // deadlocking; its event lands in m_Queue, not in this batch.
    m_Batch.swap(m_Queue);
  }
  m_Delivering = true;
  for (const Queued& q : m_Batch) {
    Deliver(q.sender, q.event);
  }
  m_Batch.clear();
  m_Delivering = false;
}

void EventBus::Shutdown() {
  std::deque<Queued> batch;
  {
    std::lock_guard lock(m_QueueMutex);
    batch.swap(m_Queue);
  }
  for (const Queued& q : batch) {
    ReferencePool::Release(q.event);
  }
}

void EventBus::Deliver(const void* sender, GameEventArgs* e) {
  const int id = e->GetId();
  if (engine::trace::IsOn("events")) {
    engine::trace::Write("events", m_NameResolver ? m_NameResolver(id) : std::to_string(id));
  }
  if (m_Handlers.count(id) != 0) {
    ++m_DispatchDepth;
    // Handlers subscribed during this delivery have a later serial and wait for the next event.
    const std::uint64_t lastSerial = m_NextSerial;
    for (size_t i = 0;; ++i) {
      // Looked up again each time: a handler may subscribe to other ids and grow the table.
      auto& list = m_Handlers[id];
      if (i >= list.size()) {
        break;
      }
      // For example, with m_NextSerial at 5 on entry, a handler added meanwhile gets serial 5 and
      // is skipped, while 1 to 4 run.
      if (list[i].removed || list[i].serial >= lastSerial) {
        continue;
      }
      EventHandler handler = list[i].handler;  // the list may be reallocated by the handler
      handler(sender, *e);
    }
    --m_DispatchDepth;
    // Only the outermost dispatch erases, since nested ones may share a list with an outer loop.
    if (m_DispatchDepth == 0 && m_NeedsCompaction) {
      for (auto& [eventId, list] : m_Handlers) {
        std::erase_if(list, [](const Subscription& s) { return s.removed; });
      }
      m_NeedsCompaction = false;
    }
  }
  // The event goes back to the pool even when no handler exists for its id.
  ReferencePool::Release(e);
}

}  // namespace sniper::framework
