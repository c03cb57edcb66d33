/*
 * Gives an entity logic its own event subscriptions and child entities, both tied to one show.
 * Each helper is created by the first call that needs it and kept in a raw pointer, where null
 * means not created in this life. Hide and destruction both end in ReleaseHelpers, which empties
 * the pointers and hands the helpers back to the pool.
 */
#include "targets/EntityLogicEx.h"

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/entity/EntityShowTracker.h"
#include "core/events/EventSubscriptionSet.h"
#include "core/utility/GameLog.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::targets {

// Covers an entity destroyed without a hide; after a hide both pointers are null and this does
// nothing.
EntityLogicEx::~EntityLogicEx() { ReleaseHelpers(); }

void EntityLogicEx::SubscribeEvent(int eventId, framework::EventHandler handler) {
  if (m_Subscriptions == nullptr) {
    framework::EventBus* bus = core::GameManager::Event();
    if (bus == nullptr) {
      core::GameLog::Error("EntityLogicEx: entity {} cannot subscribe to event {}: no event bus", GetEntityId(),
                           eventId);
      return;
    }
    m_Subscriptions = core::EventSubscriptionSet::Create(this, *bus);
  }
  // The slot makes each key unique, even for the same handler and event. The counter is not reset
  // on hide, so a later life gets fresh keys.
  m_Subscriptions->Subscribe(eventId, framework::HandlerKey{this, m_NextHandlerSlot++}, std::move(handler));
}

int EntityLogicEx::ShowChildEntity(int entityTypeId, const std::type_info& logicType,
                                   core::EntityShownCallback onShown, core::EntityShowData* showData) {
  if (m_ChildTracker == nullptr) {
    framework::EntityManager* entities = core::GameManager::Entity();
    framework::EventBus* bus = core::GameManager::Event();
    if (entities == nullptr || bus == nullptr) {
      core::GameLog::Error("EntityLogicEx: entity {} cannot show entity type {}: no entity manager or event bus",
                           GetEntityId(), entityTypeId);
      // The caller has already given up the data and no tracker exists to take it, so it is
      // released here.
      if (showData != nullptr) {
        framework::ReferencePool::Release(showData);
      }
      return 0;
    }
    m_ChildTracker = core::EntityShowTracker::Create(this, *entities, *bus);
  }
  return m_ChildTracker->ShowEntity(entityTypeId, logicType, std::move(onShown), showData);
}

void EntityLogicEx::OnHide(bool isShutdown, const std::any& userData) {
  DataEntityLogic::OnHide(isShutdown, userData);
  ReleaseHelpers();
}

void EntityLogicEx::ReleaseHelpers() {
  if (m_Subscriptions != nullptr) {
    core::EventSubscriptionSet* subscriptions = m_Subscriptions;
    m_Subscriptions = nullptr;
    // Subscriptions end before the children are hidden, so events raised by those hides no longer
    // reach this entity's handlers.
    subscriptions->UnsubscribeAll();
    framework::ReferencePool::Release(subscriptions);
  }
  if (m_ChildTracker != nullptr) {
    // Taken first: hiding a child may come back here through its own hide.
    core::EntityShowTracker* tracker = m_ChildTracker;
    m_ChildTracker = nullptr;
    tracker->HideAll();
    framework::ReferencePool::Release(tracker);
  }
}

}  // namespace sniper::targets
