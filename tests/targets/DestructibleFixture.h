/*
 * Builds the world the destructible target tests run in: it registers a data module with the game
 * manager, then listens on the event bus and writes what it hears into plain vectors. Tests place
 * targets with Place, do damage, let a frame pass and compare the vectors. The vectors only grow,
 * so a test that loops over cases clears the ones it compares.
 */
#pragma once

// The target world of TargetFixture with the target data module reachable through the game
// manager (blasts and crushes go through it), and records of the effect show and hide requests
// and the coin events the destructible targets send.

#include <memory>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "data/modules/DataComponent.h"
#include "engine/physics/Collider.h"
#include "targets/TargetBodyPart.h"
#include "tests/targets/TargetFixture.h"

namespace sniper::targets::test {

class DestructibleFixture : public TargetFixture {
 protected:
  struct EffectRequest {
    int entityTypeId = 0;
    bool hasCallback = false;
  };
  struct CoinFlight {
    glm::vec3 screenPosition{0.0f};
    double coins = 0.0;
  };

  DestructibleFixture() {
    auto module = std::make_unique<data::TargetDataModule>();
    // The raw pointer is taken before the move, since the manager owns the module afterwards. It
    // is valid until the modules shut down.
    blastModule = module.get();
    modules.Manager().AddData(std::move(module));
    blastModule->Init();
    blastModule->Load();
    core::GameComponents game;
    game.dataModules = &modules;
    core::GameManagerRegistrar::RegisterGameComponents(game);
    // The handler keys run from 11 to 15 in the order of subscription. The destructor rebuilds
    // them from the same numbers.
    bus.Subscribe(core::ShowEntityRequestEventArgs::EventId(), framework::HandlerKey{this, 11},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& request = static_cast<const core::ShowEntityRequestEventArgs&>(e);
                    effects.push_back({request.GetEntityTypeId(), static_cast<bool>(request.GetOnShown())});
                    // Nothing here shows the effect, so the handler itself gives the show data
                    // back to the pool. The two recorded fields are read before that.
                    framework::ReferencePool::Release(request.GetShowData());
                  });
    bus.Subscribe(core::HideEntityRequestEventArgs::EventId(), framework::HandlerKey{this, 12},
                  [this](const void*, const framework::GameEventArgs& e) {
                    hideRequests.push_back(static_cast<const core::HideEntityRequestEventArgs&>(e).GetSerialId());
                  });
    bus.Subscribe(core::CoinBoxHitEventArgs::EventId(), framework::HandlerKey{this, 13},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& hit = static_cast<const core::CoinBoxHitEventArgs&>(e);
                    coinFlights.push_back({hit.GetScreenPosition(), hit.GetCoins()});
                  });
    bus.Subscribe(core::CoinsRefreshEventArgs::EventId(), framework::HandlerKey{this, 14},
                  [this](const void*, const framework::GameEventArgs& e) {
                    refreshes.push_back(static_cast<const core::CoinsRefreshEventArgs&>(e).GetFinal());
                  });
    bus.Subscribe(core::TargetGoneEventArgs::EventId(), framework::HandlerKey{this, 15},
                  [this](const void*, const framework::GameEventArgs& e) {
                    // A target that is gone leaves the blast list, so later blasts no longer look
                    // at it.
                    blastModule->UnregisterTarget(static_cast<const core::TargetGoneEventArgs&>(e).GetSerialId());
                  });
  }
  ~DestructibleFixture() override {
    const int events[] = {core::ShowEntityRequestEventArgs::EventId(), core::HideEntityRequestEventArgs::EventId(),
                          core::CoinBoxHitEventArgs::EventId(), core::CoinsRefreshEventArgs::EventId(),
                          core::TargetGoneEventArgs::EventId()};
    // The event at index slot belongs to key 11 + slot, for example CoinBoxHitEventArgs at index 2
    // to key 13. A new subscription needs an entry at the matching index and a higher loop limit.
    for (std::intptr_t slot = 0; slot < 5; ++slot) {
      bus.Unsubscribe(events[slot], framework::HandlerKey{this, 11 + slot});
    }
    // Targets are hidden while the data modules still exist, and the modules shut down after that.
    tracker->HideAll();
    modules.Shutdown();
  }

  // Shows the kind as the level does and registers it where blasts look for targets.
  int Place(core::TargetKind kind, glm::vec3 position = glm::vec3(0.0f), const data::TargetInfo* row = nullptr) {
    const int id = ShowTarget(kind, position, row);
    // If the target did not show, nothing is registered and the id is still returned, so callers
    // check Target or As for null.
    if (TargetableEntity* target = Target(id)) {
      blastModule->RegisterTarget(id, *target, target->GetAliveCheck());
    }
    return id;
  }

  template <typename T>
  T* As(int id) const {
    // Gives null both for an id without a target and for a target of another class.
    return dynamic_cast<T*>(Target(id));
  }

  int EffectCount(core::EntityTypeId type) const {
    int count = 0;
    for (const EffectRequest& request : effects) {
      count += request.entityTypeId == static_cast<int>(type) ? 1 : 0;
    }
    return count;
  }

  static bool ColliderOn(const TargetBodyPart& part) {
    const engine::Collider* collider = part.m_HitCollider.Get();
    return collider != nullptr && collider->IsEnabled();
  }

  data::DataComponent modules;
  data::TargetDataModule* blastModule = nullptr;
  std::vector<EffectRequest> effects;
  std::vector<int> hideRequests;
  std::vector<CoinFlight> coinFlights;
  std::vector<bool> refreshes;
};

}  // namespace sniper::targets::test
