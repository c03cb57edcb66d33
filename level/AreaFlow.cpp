// The area flow of the level controller: kill counting, area completion, the end of a shot
// sequence, the move to the next spot and the helicopter riders.
#include <string>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/level/TargetDataModule.h"
#include "data/level/TargetInfo.h"
#include "data/level/ports/ILevelSceneProps.h"
#include "engine/scene/GameObject.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"
#include "level/ILevelCamera.h"
#include "level/LevelController.h"

namespace sniper::level {
namespace {

// Takes over the pooled event: the bus gets it, or without a bus it goes straight back to the
// pool. The caller must not touch it afterwards.
void FireEvent(const void* sender, framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(sender, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

}  // namespace

void LevelController::HandleTargetGone(int serialId) {
  if (FindLive(serialId) == nullptr) {
    core::GameLog::Error("LevelController: target {} left play but is not a live target of the area", serialId);
    return;
  }
  // Counted before the checks below, since they compare the session's kill total and need this
  // kill in it.
  CountKill(serialId);
  if (m_Session == nullptr || m_LevelModule == nullptr) {
    return;
  }
  // The level already ended (the out-of-bullets check of the killing shot ran first): the kill
  // is counted, but no area completes any more.
  if (m_LevelModule->GetCurrentState() == core::LevelState::Gameover) {
    return;
  }
  // In the last area the win is tested before the bullets, so a final kill made with the last
  // bullet wins instead of failing.
  if (m_Session->IsLastAreaReached() && m_Session->PassTargetsKilled >= m_Session->PassTargetCount) {
    m_LevelModule->WinLevel();
    return;
  }
  // True means the level has just failed for want of bullets, so the area is not completed. Revive
  // calls CheckAreaComplete again to make up for it.
  if (!m_LevelModule->CheckOutOfBulletsFail()) {
    CheckAreaComplete();
  }
}

// Only a target whose row marks it as a pass target raises the total and the music; others, and
// those without a row, just leave the table.
void LevelController::CountKill(int serialId) {
  const LiveTarget* live = FindLive(serialId);
  if (live != nullptr && live->row != nullptr && live->row->IsPassTarget() && m_Session != nullptr) {
    m_Session->PassTargetsKilled += 1;
    m_Session->AddProgress();
    UpdateKillStreakMusic();
  }
  // Comes last because it erases the entry that live points to.
  RemoveLive(serialId);
}

void LevelController::CheckAreaComplete() {
  if (m_Session != nullptr && m_Session->PassTargetsKilled >= m_Session->PassTargetCount) {
    // The count restarts for the next area, whose targets RegisterTarget counts up to the
    // session's TargetCount.
    m_RegisteredCount = 0;
    AreaComplete();
  }
}

void LevelController::AreaComplete() {
  if (m_LevelModule != nullptr) {
    m_LevelModule->StartAreaProcessing();
  }
  // The spawns are queued events: the new area's targets register after the table is emptied.
  PrepareNextArea(true);
  if (m_TargetModule != nullptr) {
    m_TargetModule->SetTriggeredFlag(false);
  }
  ClearLiveTargets();
}

// Ends a shot sequence either at once or from the transition event's callback. moveShooter matters
// only on the waiting path.
void LevelController::EndShotSequence(bool waitForScreen, bool moveShooter) {
  if (!waitForScreen) {
    ShowOverviewNow();
    return;
  }
  // The callback may run after the controller was cleared, so it carries its own life check and
  // tests that before touching a member.
  const framework::AliveCheck alive = Alive();
  FireEvent(this, core::OverviewTransitionEventArgs::Create([this, alive, moveShooter] {
    if (!alive()) {
      return;
    }
    if (m_Camera != nullptr) {
      m_Camera->ShowOverview(true);
    }
    if (moveShooter) {
      FireEvent(this, core::PlayerMoveRequestEventArgs::Create());
      if (engine::Transform* player = PlayerTransform(); player != nullptr && m_Camera != nullptr) {
        m_Camera->MoveToSpot(*player);
      }
    }
    if (m_LevelModule != nullptr) {
      m_LevelModule->SetIsShooting(false);
    }
    if (m_TargetModule != nullptr) {
      m_TargetModule->ResetTargets();
    }
  }));
}

void LevelController::ShowOverviewNow() {
  if (m_TargetModule != nullptr) {
    m_TargetModule->ResetTargets();
  }
  if (m_Camera != nullptr) {
    m_Camera->ShowOverview(true);
  }
  // No callback is needed here: the steps that the waiting path defers are done directly in this
  // method.
  FireEvent(this, core::OverviewTransitionEventArgs::Create(nullptr));
  if (m_LevelModule != nullptr) {
    m_LevelModule->SetIsShooting(false);
  }
}

// The session advances first, because PrepareAreaProps reads the new AreaIndex to decide which
// riders to detach.
void LevelController::BeginArea() {
  if (m_Session != nullptr) {
    m_Session->AdvanceArea();
  }
  if (m_Camera != nullptr) {
    m_Camera->MarkReady();
  }
  if (m_LevelModule != nullptr) {
    m_LevelModule->MarkAreaReadyB();
  }
  HideQueuedRagdolls();
  PrepareAreaProps();
}

void LevelController::PrepareAreaProps() {
  if (m_PropRegistry != nullptr) {
    m_PropRegistry->PrepareAll();
  }
  if (m_Session != nullptr) {
    m_Session->FinishingShot = false;
    // With AreaIndex 2 the riders of waveNumber 1 are let go; at 0 or 1 nothing is detached.
    if (m_Session->AreaIndex > 1) {
      DetachHelicopterRiders(false);
    }
  }
}

void LevelController::AttachHelicopterRiders() {
  if (m_Camera != nullptr) {
    m_Camera->SetLookAt(nullptr);
  }
  if (m_PropRegistry == nullptr || m_Session == nullptr) {
    return;
  }
  framework::EntityManager* entities = core::GameManager::Entity();
  // Follower names are matched one above the index: AreaIndex 0 looks for the name "1".
  const std::string wave = std::to_string(m_Session->AreaIndex + 1);
  for (const data::HelicopterFollowerRecord& follower : m_PropRegistry->GetHelicopterFollowers()) {
    if (follower.objectName != wave) {
      continue;
    }
    const std::optional<int> helicopterId = FindTargetIdAtSpot(follower.helicopterSpot);
    if (!helicopterId) {
      // Ends the whole search, not just this record: without a live helicopter at its spot there
      // is nothing to attach riders to.
      break;
    }
    framework::Entity* helicopter = entities != nullptr ? entities->GetEntity(*helicopterId) : nullptr;
    if (helicopter != nullptr && m_Camera != nullptr) {
      m_Camera->SetLookAt(&helicopter->GetTransform());
    }
    for (std::size_t i = 0; i < follower.riderSpots.size(); ++i) {
      const engine::ObjectHandle& spot = follower.riderSpots[i];
      if (!spot.IsAlive()) {
        core::GameLog::Error("LevelController: helicopter follower '{}' has no rider spot {}", follower.objectName, i);
        continue;
      }
      // A rider spot without a live target is passed over silently; only a missing spot object is
      // logged.
      if (const std::optional<int> riderId = FindTargetIdAtSpot(spot); riderId && entities != nullptr) {
        entities->AttachEntity(*riderId, *helicopterId);
      }
    }
  }
}

void LevelController::DetachHelicopterRiders(bool all) {
  if (m_PropRegistry == nullptr || m_Session == nullptr) {
    return;
  }
  framework::EntityManager* entities = core::GameManager::Entity();
  if (entities == nullptr) {
    return;
  }
  for (const data::HelicopterFollowerRecord& follower : m_PropRegistry->GetHelicopterFollowers()) {
    // With all set, every wave is taken. Otherwise only the one before the index: AreaIndex 3
    // takes waveNumber 2.
    if (!all && follower.waveNumber != m_Session->AreaIndex - 1) {
      continue;
    }
    if (const std::optional<int> helicopterId = FindTargetIdAtSpot(follower.helicopterSpot)) {
      // The live table can still list an id whose entity is no longer shown, so the entity manager
      // is asked too.
      if (entities->HasEntity(*helicopterId)) {
        entities->DetachChildEntities(*helicopterId);
      }
    }
  }
}

}  // namespace sniper::level
