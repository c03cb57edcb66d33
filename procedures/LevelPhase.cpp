/*
 * Runs one visit to a level and links the level data module, the level controller and the event
 * bus. OnEnter subscribes first and then builds the controller in EnterLevel; from there the bus
 * handlers forward requests to the controller, and OnUpdate advances it or waits out a delay. An
 * exit or a finished level is recorded by its handler and completed in OnUpdate, while a restart
 * changes phase inside the dispatch. m_Controller is null outside a running level and after a
 * stopped entry, so it is tested before use. OnLeave takes down what the entry set up.
 */
#include "procedures/LevelPhase.h"

#include <cstdint>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/events/EntityEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ShootingEvents.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/StartupServices.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/startup/StartupScreenComponent.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "data/daily/AirdropDataModule.h"
#include "data/daily/PopupDataModule.h"
#include "data/layout/SceneLevelStore.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/screens/ScreenManager.h"
#include "level/ILevelCamera.h"
#include "level/LevelController.h"
#include "level/SniperCameraLink.h"
#include "level/camera/SniperCameraController.h"
#include "level/lighting/LevelLightingProfile.h"

namespace sniper::procedures {
namespace {

// Paired with this to form the key of one subscription. Unsubscribe has to pass the same event id
// and slot as Subscribe, so a new handler needs its own value here and a line in both methods. The
// values run on from 1, so kNextLevelSlot is 9.
enum HandlerSlot : std::intptr_t {
  kAreaReadySlot = 1,
  kShotSequenceEndedSlot,
  kSpawnTargetSlot,
  kShowEntitySlot,
  kTargetGoneSlot,
  kHideEntitySlot,
  kLevelFinishedSlot,
  kLevelStateSlot,
  kNextLevelSlot,
};

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// An unchecked cast: it holds only because each handler below is subscribed under the id of the
// event type it names here.
template <typename TEvent>
const TEvent& As(const framework::GameEventArgs& e) {
  return static_cast<const TEvent&>(e);
}

}  // namespace

LevelPhase::LevelPhase() = default;
LevelPhase::~LevelPhase() = default;

level::ILevelCamera* LevelPhase::GetCameraController() const {
  return m_Controller != nullptr ? m_Controller->GetCamera() : nullptr;
}

void LevelPhase::OnEnter(framework::ProcedureManager& owner) {
  ++m_EnterCount;
  m_Owner = &owner;
  m_ExitRequested = false;
  m_ResultPending = false;
  m_NextLevelRequested = false;
  m_LevelData = FindModule<data::LevelDataModule>();
  m_FatalError.clear();
  m_FaultWhat = "the level's scene";
  // Pause, restart and exit reach the phase even when the entry below stops early.
  Subscribe();
  // Without a world scene (the bare phase-graph set-ups) there is no level to report on.
  if (!EnterLevel() && core::GameManager::World() != nullptr) {
    ReportUnplayable(m_FaultWhat);
  }
}

void LevelPhase::ReportUnplayable(const std::string& what) {
  // The first report wins. OnUpdate calls this as long as the controller has a fault, and a
  // further call must not replace the text or show the dialog again.
  if (!m_FatalError.empty()) {
    return;
  }
  // The cause is in the log already; this line says what it means for the player.
  m_FatalError = fmt::format("LevelPhase: the level cannot be played: {} is missing or damaged", what);
  engine::log::Warn("{}; back to the menu", m_FatalError);
  ShowLevelUnplayable(what);
}

// Each early return names the missing part in m_FaultWhat, which OnEnter passes to
// ReportUnplayable. The checks cover the store, the run, the layout and the camera, in that order,
// and no controller is made until all four have passed.
bool LevelPhase::EnterLevel() {
  engine::Scene* world = core::GameManager::World();
  engine::GameObject* storeObject =
      world != nullptr ? world->Find(data::SceneLevelStore::kObjectName, true) : nullptr;
  const data::SceneLevelStore* store =
      storeObject != nullptr ? storeObject->GetComponent<data::SceneLevelStore>() : nullptr;
  if (store == nullptr) {
    core::GameLog::Error("LevelPhase: the level scene has no level store object '{}'",
                         data::SceneLevelStore::kObjectName);
    m_FaultWhat = "the level scene's layout store";
    return false;
  }

  // Opened before the remaining checks, so a later early return can leave the bar open; OnLeave
  // closes it by the serial kept here.
  if (std::optional<int> serial =
          core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm)) {
    m_CoinBarSerial = serial;
  }

  // dynamic_cast turns a null run into a null session, so the one test below covers a missing
  // module, a missing run and a run of another type.
  auto* session =
      m_LevelData != nullptr ? dynamic_cast<data::LevelSessionData*>(m_LevelData->GetCurrentRun()) : nullptr;
  if (session == nullptr || session->GetLevel() == nullptr) {
    core::GameLog::Error("LevelPhase: no level run to bind the layout to");
    m_FaultWhat = "the level table's row of this level";
    return false;
  }
  const data::LevelLayoutRecord* layout = store->GetLevel(session->GetLevel()->GetSceneAreaId());
  if (layout == nullptr) {
    m_FaultWhat = "the level scene's layout";
    return false;  // the store has logged the empty layout list
  }
  session->SetLayout(layout);

  ApplyLighting(*storeObject);

  engine::GameObject* cameraObject = world->Find(kCameraObjectName, true);
  level::ILevelCamera* camera = nullptr;
  if (cameraObject != nullptr) {
    // A SniperCameraController is not used as the level camera directly; AddTo supplies the link
    // that is. Any other object must carry an ILevelCamera component of its own.
    if (auto* rig = cameraObject->GetComponent<level::SniperCameraController>()) {
      camera = &level::SniperCameraLink::AddTo(*rig);
    } else {
      camera = cameraObject->GetComponent<level::ILevelCamera>();
    }
  }
  if (camera == nullptr) {
    core::GameLog::Error("LevelPhase: the level scene has no camera rig on '{}'", kCameraObjectName);
    m_FaultWhat = "the level scene's camera rig";
    return false;
  }

  // Stored in m_Controller before BeginLevel runs, so events fired during the start already find
  // it in the handlers.
  m_Controller = level::LevelController::Create(session, camera);
  m_Controller->BeginLevel();

  if (auto* airdrop = FindModule<data::AirdropDataModule>()) {
    airdrop->StopAirdropTween();
  }
  camera->Bind(m_Controller->GetCameraSessionView());
  if (m_LevelData != nullptr) {
    m_LevelData->SetLastResult(core::LevelResult::None);
  }
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(this, core::ClearToastsEventArgs::Create());
  }
  return true;
}

// Before the level controller exists, so nothing of the level is drawn in the scene's old light.
void LevelPhase::ApplyLighting(engine::GameObject& storeObject) {
  if (const auto* profile = storeObject.GetComponent<level::LevelLightingProfile>()) {
    profile->Apply();
    return;
  }
  core::GameLog::Error("LevelPhase: the level store object '{}' has no {}; the scene keeps its own lighting",
                       storeObject.GetName(), level::LevelLightingProfile::kTypeName);
}

void LevelPhase::Subscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || m_Subscribed) {
    return;
  }
  bus->Subscribe(core::AreaReadyEventArgs::EventId(), {this, kAreaReadySlot},
                 [this](const void*, const framework::GameEventArgs&) {
                   if (m_Controller != nullptr) {
                     m_Controller->BeginArea();
                   }
                 });
  bus->Subscribe(core::ShotSequenceEndedEventArgs::EventId(), {this, kShotSequenceEndedSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& ended = As<core::ShotSequenceEndedEventArgs>(e);
                   if (m_Controller != nullptr) {
                     m_Controller->EndShotSequence(ended.GetWaitForScreen(), ended.GetRefocusPlayer());
                   }
                 });
  bus->Subscribe(core::SpawnTargetEventArgs::EventId(), {this, kSpawnTargetSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& spawn = As<core::SpawnTargetEventArgs>(e);
                   if (m_Controller != nullptr && spawn.GetSpawnRecord() != nullptr) {
                     // The event names the layout's record through a forward declaration.
                     const auto* record = reinterpret_cast<const data::TargetSpawnRecord*>(spawn.GetSpawnRecord());
                     m_Controller->SpawnTarget(static_cast<core::TargetKind>(spawn.GetTargetKind()), *record);
                   }
                 });
  bus->Subscribe(core::ShowEntityRequestEventArgs::EventId(), {this, kShowEntitySlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& show = As<core::ShowEntityRequestEventArgs>(e);
                   if (m_Controller != nullptr && show.GetLogicType() != nullptr) {
                     m_Controller->ShowEntity(show.GetEntityTypeId(), *show.GetLogicType(), show.GetOnShown(),
                                              show.GetShowData());
                   }
                 });
  bus->Subscribe(core::TargetGoneEventArgs::EventId(), {this, kTargetGoneSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   if (m_Controller != nullptr) {
                     m_Controller->HandleTargetGone(As<core::TargetGoneEventArgs>(e).GetSerialId());
                   }
                 });
  bus->Subscribe(core::HideEntityRequestEventArgs::EventId(), {this, kHideEntitySlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& hide = As<core::HideEntityRequestEventArgs>(e);
                   if (m_Controller == nullptr) {
                     return;
                   }
                   if (hide.GetWaitForRagdoll()) {
                     m_Controller->QueueEntityHide(hide.GetSerialId());
                   } else {
                     m_Controller->HideEntity(hide.GetSerialId());
                   }
                 });
  bus->Subscribe(core::LevelFinishedEventArgs::EventId(), {this, kLevelFinishedSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const core::LevelResult result = As<core::LevelFinishedEventArgs>(e).GetResult();
                   // The result is only stored here; OnUpdate shows it after ResultDelay. A second
                   // finish before then restarts the clock and replaces the stored result.
                   m_ResultClock = 0.0f;
                   m_ResultPending = true;
                   m_PendingResult = result;
                   // The data module learns the outcome at once, not after the delay. Any result
                   // other than Success is passed as false.
                   if (m_LevelData != nullptr) {
                     m_LevelData->FinishLevel(result == core::LevelResult::Success);
                   }
                 });
  bus->Subscribe(core::LevelStateChangedEventArgs::EventId(), {this, kLevelStateSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& changed = As<core::LevelStateChangedEventArgs>(e);
                   OnLevelStateChanged(changed.GetOldState(), changed.GetNewState());
                 });
  bus->Subscribe(core::NextLevelRequestEventArgs::EventId(), {this, kNextLevelSlot},
                 [this](const void*, const framework::GameEventArgs&) { SetNextLevelRequested(true); });
  m_Subscribed = true;
}

void LevelPhase::Unsubscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || !m_Subscribed) {
    return;
  }
  bus->Unsubscribe(core::AreaReadyEventArgs::EventId(), {this, kAreaReadySlot});
  bus->Unsubscribe(core::ShotSequenceEndedEventArgs::EventId(), {this, kShotSequenceEndedSlot});
  bus->Unsubscribe(core::SpawnTargetEventArgs::EventId(), {this, kSpawnTargetSlot});
  bus->Unsubscribe(core::ShowEntityRequestEventArgs::EventId(), {this, kShowEntitySlot});
  bus->Unsubscribe(core::TargetGoneEventArgs::EventId(), {this, kTargetGoneSlot});
  bus->Unsubscribe(core::HideEntityRequestEventArgs::EventId(), {this, kHideEntitySlot});
  bus->Unsubscribe(core::LevelFinishedEventArgs::EventId(), {this, kLevelFinishedSlot});
  bus->Unsubscribe(core::LevelStateChangedEventArgs::EventId(), {this, kLevelStateSlot});
  bus->Unsubscribe(core::NextLevelRequestEventArgs::EventId(), {this, kNextLevelSlot});
  m_Subscribed = false;
}

void LevelPhase::OnLevelStateChanged(core::LevelState oldState, core::LevelState newState) {
  // Nothing is done unless this phase is the current one, because the cases below change phase or
  // drive the running level.
  if (m_Owner == nullptr || m_Owner->GetCurrentProcedure() != this) {
    return;
  }
  switch (newState) {
    case core::LevelState::OpenShootCam:
      // Moves the clock below zero to lengthen the wait: from 0 it goes to -0.25, and OnUpdate
      // waits until it reaches 0.25, which takes 0.5 s.
      m_ShootCamClock -= ShootCamWait;
      if (m_Controller != nullptr) {
        m_Controller->SetTargetOutlines(true);
      }
      break;
    case core::LevelState::Pause:
      if (m_Controller != nullptr) {
        m_Controller->PauseEntities();
      }
      break;
    case core::LevelState::ReStart:
      // The change runs OnLeave and OnEnter before it returns, so m_Controller below is the new
      // controller, or null if the new entry stopped early. The handlers are also removed and
      // added again while the bus is dispatching this event, which the bus has to allow.
      m_Owner->ChangeState<LevelPhase>();
      if (m_Controller != nullptr) {
        m_Controller->Restart();
      }
      break;
    case core::LevelState::ReLive:
      if (m_Controller != nullptr) {
        m_Controller->Revive();
      }
      break;
    case core::LevelState::Exit:
      // Going straight on to the next level shows no menu, so nothing waits for it there.
      if (!m_NextLevelRequested) {
        if (auto* popups = FindModule<data::PopupDataModule>()) {
          popups->QueueMenuPopup();
        }
      }
      // The phase change waits for OnUpdate. Returning here also skips the resume below, so the
      // entities of a level left from the pause stay paused.
      m_ExitRequested = true;
      return;
    default:
      break;
  }
  // Runs after the case's own work: going from Pause to ReLive revives first and resumes the
  // entities second.
  if (oldState == core::LevelState::Pause && m_Controller != nullptr) {
    m_Controller->ResumeEntities();
  }
}

void LevelPhase::OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) {
  if (m_Controller != nullptr) {
    // A controller can exist and still fail to start, so its fault is asked for on each update and
    // takes the same way out as a stopped entry.
    if (const std::string what = m_Controller->GetStartFault(); !what.empty()) {
      ReportUnplayable(what);
    }
  }
  if (!m_FatalError.empty()) {
    // A level that cannot start would hold the loading cover up for ever: the menu takes over,
    // and a start asked for by the command line is not asked again.
    MenuPhase::AbandonLevelStart();
    if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
      startup->HideLoadingCover();
    }
  }
  // Three ways lead out: a requested exit, an entry that made no controller and a reported fault.
  // The next level can start automatically only after the first: with m_NextLevelRequested true,
  // an exit writes true, while a fault alone writes false.
  if (m_ExitRequested || m_Controller == nullptr || !m_FatalError.empty()) {
    // Without a controller the level cannot run: its entry has said why, and the menu takes over.
    owner.SetBool(PhaseKeys::kAutoStartNextLevel, m_ExitRequested && m_NextLevelRequested);
    m_NextLevelRequested = false;
    owner.ChangeState<MenuPhase>();
    return;
  }
  // While the shoot camera opens, the controller is not updated and a pending result waits.
  if (m_LevelData != nullptr && m_LevelData->GetCurrentState() == core::LevelState::OpenShootCam) {
    m_ShootCamClock += realElapsedSeconds;
    if (m_ShootCamClock >= ShootCamWait) {
      // Subtracting instead of zeroing keeps the overrun: a clock of 0.27 leaves 0.02, which
      // shortens the next wait from 0.5 s to 0.48 s.
      m_ShootCamClock -= ShootCamWait;
      m_LevelData->EnterShooting();
    }
    return;
  }
  if (m_ResultPending) {
    m_ResultClock += realElapsedSeconds;
    // With ResultDelay at 0 the test passes on the first update that gets here, even with an
    // elapsed time of 0.
    if (m_ResultClock >= ResultDelay) {
      m_ResultClock = 0.0f;
      m_ResultPending = false;
      m_Controller->ShowResult(m_PendingResult);
    }
    return;
  }
  m_Controller->Update(elapsedSeconds, realElapsedSeconds);
}

void LevelPhase::OnLeave(framework::ProcedureManager&, bool) {
  // Comes first, so events fired while the level is taken down no longer reach the handlers.
  Unsubscribe();
  core::SoundHelper::StopMusic(core::GameManager::Sound());
  if (auto* prefs = FindModule<data::GamePrefsDataModule>()) {
    prefs->SavePrefs();
  }
  // Cancels all game timers, not just the level's, before the controller goes, so that no callback
  // is left to run into a released level.
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    timers->CancelAll();
  }
  if (m_Controller != nullptr) {
    // EndLevel needs the controller still alive, so it comes before Release. The pool may hand the
    // object out again afterwards, so the pointer is dropped at once.
    m_Controller->EndLevel();
    framework::ReferencePool::Release(m_Controller);
    m_Controller = nullptr;
  }
  if (m_CoinBarSerial) {
    framework::ScreenManager* ui = core::GameManager::UI();
    // The bar may have been closed elsewhere or may still be loading, so its serial is looked up
    // in both states before the close.
    if (ui != nullptr && (ui->HasUIForm(*m_CoinBarSerial) || ui->IsLoadingUIForm(*m_CoinBarSerial))) {
      ui->CloseUIForm(*m_CoinBarSerial);
    }
    m_CoinBarSerial.reset();
  }
}

}  // namespace sniper::procedures
