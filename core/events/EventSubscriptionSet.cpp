/*
 * Keeps a ledger of the handler keys one owner has put on an event bus, so that they can be taken
 * off singly or all together. Subscribe and Unsubscribe change the ledger before they call the
 * bus, and Clear falls back on UnsubscribeAll for pairs still recorded at release. Create has to
 * come first, since it supplies the bus.
 */
#include "core/events/EventSubscriptionSet.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"

namespace sniper::core {

EventSubscriptionSet* EventSubscriptionSet::Create(const void* owner, framework::EventBus& bus) {
  auto* set = framework::ReferencePool::Acquire<EventSubscriptionSet>();
  set->m_Owner = owner;
  set->m_Bus = &bus;
  return set;
}

void EventSubscriptionSet::Subscribe(int eventId, framework::HandlerKey key,
                                     framework::EventHandler handler) {
  if (!handler) {
    throw MissingHandlerError("EventSubscriptionSet: subscribe with a missing handler");
  }
  SNIPER_ASSERT(m_Bus != nullptr, "subscription set used without Create");
  // Duplicates are kept: the same pair added twice is stored twice, and Count(eventId) then gives
  // 2.
  m_Subscriptions[eventId].push_back(key);
  m_Bus->Subscribe(eventId, key, std::move(handler));
}

void EventSubscriptionSet::Unsubscribe(int eventId, framework::HandlerKey key) {
  auto it = m_Subscriptions.find(eventId);
  if (it != m_Subscriptions.end()) {
    auto& keys = it->second;
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found != keys.end()) {
      keys.erase(found);
      // IsEmpty looks only at the map, so an id whose last key is gone must not stay behind with
      // an empty list.
      if (keys.empty()) {
        m_Subscriptions.erase(it);
      }
      m_Bus->Unsubscribe(eventId, key);
      return;
    }
  }
  throw UnrecordedSubscriptionError(
      fmt::format("EventSubscriptionSet: event {} has no such handler recorded", eventId));
}

void EventSubscriptionSet::UnsubscribeAll() {
  // Taken out first: a handler the bus calls during this may not see half-removed entries.
  auto subscriptions = std::move(m_Subscriptions);
  // A moved-from map is valid but not guaranteed empty, hence the explicit clear.
  m_Subscriptions.clear();
  for (const auto& [eventId, keys] : subscriptions) {
    for (const framework::HandlerKey& key : keys) {
      m_Bus->Unsubscribe(eventId, key);
    }
  }
}

int EventSubscriptionSet::Count() const {
  int count = 0;
  for (const auto& [eventId, keys] : m_Subscriptions) {
    count += static_cast<int>(keys.size());
  }
  return count;
}

int EventSubscriptionSet::Count(int eventId) const {
  auto it = m_Subscriptions.find(eventId);
  return it == m_Subscriptions.end() ? 0 : static_cast<int>(it->second.size());
}

void EventSubscriptionSet::Clear() {
  if (!m_Subscriptions.empty() && m_Bus != nullptr) {
    engine::log::Error("EventSubscriptionSet: released with {} live subscriptions; unsubscribing them",
                       Count());
    UnsubscribeAll();
  }
  m_Subscriptions.clear();
  m_Owner = nullptr;
  // Reset only now, because UnsubscribeAll above still goes through this pointer.
  m_Bus = nullptr;
}

}  // namespace sniper::core
