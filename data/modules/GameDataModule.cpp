/*
 * Ties a module's event handlers to its lifetime: Subscribe collects them in one pooled set, and
 * Unload or the destructor unsubscribes them and gives the set back.
 */
#include "data/modules/GameDataModule.h"

#include "core/events/EventSubscriptionSet.h"
#include "engine/log/Log.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::data {

GameDataModule::~GameDataModule() {
  // A module destroyed without an unload pass must not leave its handlers on the bus.
  if (m_Subscriptions != nullptr) {
    m_Subscriptions->UnsubscribeAll();
    framework::ReferencePool::Release(m_Subscriptions);
    m_Subscriptions = nullptr;
  }
}

void GameDataModule::Unload() {
  // Handlers are dropped before OnUnload runs, so the hook can tear down state they use. The
  // pointer is cleared so that the destructor does not release the set a second time.
  if (m_Subscriptions != nullptr) {
    m_Subscriptions->UnsubscribeAll();
    framework::ReferencePool::Release(m_Subscriptions);
    m_Subscriptions = nullptr;
  }
  OnUnload();
}

int GameDataModule::SubscriptionCount() const { return m_Subscriptions != nullptr ? m_Subscriptions->Count() : 0; }

void GameDataModule::Subscribe(int eventId, framework::EventHandler handler) {
  if (m_Services.event == nullptr) {
    engine::log::Error("{}: cannot subscribe to event {} without an event bus", Name(), eventId);
    return;
  }
  if (!handler) {
    throw core::MissingHandlerError(Name() + ": Subscribe was given no handler");
  }
  if (m_Subscriptions == nullptr) {
    m_Subscriptions = core::EventSubscriptionSet::Create(this, *m_Services.event);
  }
  // The growing slot number gives each handler of this module its own key, even when two listen to
  // the same event.
  m_Subscriptions->Subscribe(eventId, framework::HandlerKey{this, m_NextSlot++}, std::move(handler));
}

}  // namespace sniper::data
