#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "framework/event/EventBus.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::core {

// Subscribe was given an empty handler; nothing was recorded.
struct MissingHandlerError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Unsubscribe of a pair this set never recorded; the set is unchanged.
struct UnrecordedSubscriptionError : std::logic_error {
  using std::logic_error::logic_error;
};

// The event subscriptions of one owner (an entity or a data module), dropped as a whole when the
// owner hides or unloads: UnsubscribeAll, then release the set to the reference pool. Owners
// create it on their first subscription. Main thread only, like the bus.
class EventSubscriptionSet final : public framework::IReference {
 public:
  // Takes a set from the reference pool; it is empty, since every released set was cleared.
  static EventSubscriptionSet* Create(const void* owner, framework::EventBus& bus);

  // Records the pair, then subscribes it on the bus. Throws MissingHandlerError for an empty handler.
  void Subscribe(int eventId, framework::HandlerKey key, framework::EventHandler handler);
  // Removes one recorded occurrence and unsubscribes it from the bus. Throws
  // UnrecordedSubscriptionError when the pair was never recorded.
  void Unsubscribe(int eventId, framework::HandlerKey key);
  // Unsubscribes every recorded pair, by id and then in the order added, and empties the set.
  // The owner stays recorded.
  void UnsubscribeAll();

  const void* GetOwner() const { return m_Owner; }
  int Count() const;
  int Count(int eventId) const;
  bool IsEmpty() const { return m_Subscriptions.empty(); }

  // Called by the reference pool on release: empties the set and drops the owner. A set released
  // with live pairs would leave handlers of a gone owner on the bus, so those are unsubscribed
  // too, with one error line.
  void Clear() override;

 private:
  const void* m_Owner = nullptr;
  framework::EventBus* m_Bus = nullptr;
  std::map<int, std::vector<framework::HandlerKey>> m_Subscriptions;
};

}  // namespace sniper::core
