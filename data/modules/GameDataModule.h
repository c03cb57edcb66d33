#pragma once

#include <cstdint>

#include "data/modules/Data.h"
#include "data/modules/DataServices.h"
#include "framework/event/EventBus.h"

namespace sniper::core {
class EventSubscriptionSet;
}

namespace sniper::data {

// Base of every data module of the game. The five lifecycle operations are fixed here and run the
// hooks; modules override only the hooks. A module subscribes to events only through Subscribe,
// normally from OnLoad; Unload drops all its subscriptions at once.
class GameDataModule : public Data {
 public:
  GameDataModule() = default;
  ~GameDataModule() override;
  GameDataModule(const GameDataModule&) = delete;
  GameDataModule& operator=(const GameDataModule&) = delete;

  void Init() final { OnInit(); }
  void Preload() final { OnPreload(); }
  void Load() final { OnLoad(); }
  void Unload() final;
  void Shutdown() final { OnShutdown(); }

  // Set by the data component before Init.
  void AttachServices(const DataServices& services) { m_Services = services; }
  const DataServices& Services() const { return m_Services; }

  bool HasSubscriptions() const { return m_Subscriptions != nullptr; }
  int SubscriptionCount() const;

 protected:
  virtual void OnUnload() {}
  virtual void OnInit() {}
  virtual void OnShutdown() {}
  virtual void OnLoad() {}
  virtual void OnPreload() {}

  // Creates the subscription set on first use, then records and subscribes the handler. Throws
  // core::MissingHandlerError for an empty handler. Without an event bus: one error line, nothing
  // recorded.
  void Subscribe(int eventId, framework::EventHandler handler);

 private:
  DataServices m_Services;
  core::EventSubscriptionSet* m_Subscriptions = nullptr;
  std::intptr_t m_NextSlot = 1;
};

}  // namespace sniper::data
