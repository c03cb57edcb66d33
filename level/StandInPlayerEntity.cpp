/*
 * Acts as the player by answering each move request with a timed jump to the next area's hide
 * point and an area-ready event. OnShow places the object and subscribes, OnMoveRequest starts the
 * timer, and Arrive moves the object and reports. OnHide undoes the subscription and the timer, so
 * show and hide must come in pairs. Pausing holds a journey that is under way.
 */
#include "level/StandInPlayerEntity.h"

#include <cstdint>

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/events/LevelFlowEvents.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"

namespace sniper::level {
namespace {

constexpr std::intptr_t kMoveRequestSlot = 1;

// Null when the modules or level data are absent, or when the current run is of another type.
data::LevelSessionData* CurrentSession() {
  data::DataComponent* modules = core::GameManager::DataModules();
  data::LevelDataModule* levels = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  return levels != nullptr ? dynamic_cast<data::LevelSessionData*>(levels->GetCurrentRun()) : nullptr;
}

}  // namespace

void StandInPlayerEntity::OnShow(const std::any& userData) {
  // A fresh token for each showing: the move timer watches it, and OnHide drops it.
  m_Life = std::make_unique<framework::LifeToken>();
  m_Paused = false;
  m_Arrivals = 0;
  m_MoveTimer.reset();
  // The pointer form of any_cast yields null for another type instead of throwing, and the stored
  // pointer may itself be null; in both cases the object stays where it is.
  if (const auto* data = std::any_cast<core::EntityShowData*>(&userData); data != nullptr && *data != nullptr) {
    if (engine::GameObject* object = GetGameObject()) {
      object->GetTransform().SetPositionAndRotation((*data)->GetPosition(), (*data)->GetRotation());
    }
  }
  if (framework::EventBus* bus = core::GameManager::Event()) {
    // The handler captures this without an alive check, so OnHide has to unsubscribe it.
    bus->Subscribe(core::PlayerMoveRequestEventArgs::EventId(), {this, kMoveRequestSlot},
                   [this](const void*, const framework::GameEventArgs&) { OnMoveRequest(); });
    m_Subscribed = true;
  }
}

void StandInPlayerEntity::OnHide(bool, const std::any&) {
  Unsubscribe();
  if (m_MoveTimer != nullptr) {
    m_MoveTimer->Cancel();
    m_MoveTimer.reset();
  }
  m_Life.reset();
}

void StandInPlayerEntity::Unsubscribe() {
  if (!m_Subscribed) {
    return;
  }
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Unsubscribe(core::PlayerMoveRequestEventArgs::EventId(), {this, kMoveRequestSlot});
  }
  m_Subscribed = false;
}

void StandInPlayerEntity::OnMoveRequest() {
  core::GameTimerComponent* timers = core::GameManager::Timer();
  // A request made during a journey is dropped, not queued.
  if (timers == nullptr || IsMoving() || m_Life == nullptr) {
    return;
  }
  m_MoveTimer = timers->AddTimer(kTravelSeconds, [this] { Arrive(); }, nullptr, false, true, m_Life->Watch());
  // A journey requested during a pause starts frozen and runs once Resume is called.
  if (m_Paused) {
    m_MoveTimer->Pause();
  }
}

void StandInPlayerEntity::Arrive() {
  if (data::LevelSessionData* session = CurrentSession()) {
    // In the last area, or without a layout, the object stays put, yet the arrival is still
    // counted and announced. The move comes before the event, so listeners find the object at its
    // new spot.
    if (session->GetLayout() != nullptr && !session->IsLastArea()) {
      engine::GameObject* spot = session->GetNextAreaHidePoint().Get();
      engine::GameObject* object = GetGameObject();
      if (spot != nullptr && object != nullptr) {
        object->GetTransform().SetPositionAndRotation(spot->GetTransform().GetPosition(),
                                                      spot->GetTransform().GetRotation());
      }
    }
  }
  ++m_Arrivals;
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::AreaReadyEventArgs::Create());
  }
}

void StandInPlayerEntity::Pause() {
  m_Paused = true;
  if (m_MoveTimer != nullptr) {
    m_MoveTimer->Pause();
  }
}

void StandInPlayerEntity::Resume() {
  m_Paused = false;
  if (m_MoveTimer != nullptr) {
    m_MoveTimer->Resume();
  }
}

}  // namespace sniper::level
