#pragma once

#include <cstdint>
#include <typeinfo>

#include "core/events/types/PayloadRefs.h"
#include "framework/event/EventBus.h"
#include "targets/DataEntityLogic.h"

namespace sniper::core {
class EventSubscriptionSet;
class EntityShowTracker;
}  // namespace sniper::core

namespace sniper::targets {

// The base of every concrete entity logic: game-event subscriptions and child entities that go
// away with the entity. Both helpers come from the reference pool on first use and go back to it
// when the entity is hidden, so a pooled entity shown again starts without either.
class EntityLogicEx : public DataEntityLogic {
 public:
  EntityLogicEx() = default;
  ~EntityLogicEx() override;

  // Subscribes through the entity's own set on the game manager's event bus. A missing handler is
  // refused by the set (it throws MissingHandlerError); no bus: one error, nothing subscribed.
  void SubscribeEvent(int eventId, framework::EventHandler handler);
  // Shows an entity of the type through the entity's own tracker and returns its serial id; the
  // tracker owns the show data from here on. No entity manager or bus: one error, the data goes
  // back to the pool and 0 is returned.
  int ShowChildEntity(int entityTypeId, const std::type_info& logicType, core::EntityShownCallback onShown,
                      core::EntityShowData* showData);

  // Null until the first use in this life.
  const core::EventSubscriptionSet* GetSubscriptions() const { return m_Subscriptions; }
  const core::EntityShowTracker* GetChildTracker() const { return m_ChildTracker; }

 protected:
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  void ReleaseHelpers();

  core::EventSubscriptionSet* m_Subscriptions = nullptr;
  core::EntityShowTracker* m_ChildTracker = nullptr;
  std::intptr_t m_NextHandlerSlot = 1;
};

}  // namespace sniper::targets
