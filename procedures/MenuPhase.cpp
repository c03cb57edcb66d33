/*
 * Runs the home menu as one phase of the game and turns a wish to play into a change to scene
 * loading. A level start reaches it as an event: the handler checks level and scene, stores the
 * scene id in the procedure data and sets a flag, and the next update makes the change. Automatic
 * and queued starts wait in members until the home menu is open, then go through the navigator.
 * Data nodes carry the fresh-entry and cancelled-update flags from one entry to the next. OnInit
 * must run first, because it creates the navigator.
 */
#include "procedures/MenuPhase.h"

#include <cstdint>
#include <string>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "procedures/GunResourceCheckPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/ResourceModeQuery.h"
#include "procedures/SceneLoadingPhase.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelInfo.h"
#include "data/modules/DataComponent.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/scene/SceneInfo.h"
#include "engine/base/Assert.h"
#include "framework/datanode/DataNode.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/screens/ScreenManager.h"

namespace sniper::procedures {
namespace {

// Paired with the phase's address, this identifies the one subscription, so Subscribe and
// Unsubscribe must use the same value.
constexpr std::intptr_t kStartLevelSlot = 1;

// The fallback decides what a registry without data nodes does, so callers pick it by the branch
// they want in that case.
bool ReadNodeBool(const char* key, bool fallback) {
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  return nodes != nullptr ? nodes->GetBool(key, fallback) : fallback;
}

void WriteNodeBool(const char* key, bool value) {
  if (framework::DataNodeManager* nodes = core::GameManager::DataNode()) {
    nodes->SetBool(key, value);
  }
}

data::LevelDataModule* LevelData() {
  const data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
}

}  // namespace

MenuPhase::MenuPhase() = default;
MenuPhase::~MenuPhase() = default;

void MenuPhase::SetGunShowcase(core::ports::IGunShowcase* showcase) {
  m_Showcase = showcase != nullptr ? showcase : &m_ShowcaseStandIn;
}

void MenuPhase::SetTrialGunOffers(core::ports::ITrialGunOffers* offers) {
  m_TrialGuns = offers != nullptr ? offers : &m_TrialGunStandIn;
}

MenuFormNavigator& MenuPhase::Navigator() const {
  SNIPER_ASSERT(m_Navigator != nullptr, "the menu phase creates its navigator when it is initialised");
  return *m_Navigator;
}

void MenuPhase::OnInit(framework::ProcedureManager& owner) {
  m_Owner = &owner;
  m_Navigator = std::make_unique<MenuFormNavigator>(*this);
  if (data::LevelDataModule* levels = LevelData()) {
    levels->SetLastResult(core::LevelResult::None);
  }
  // Makes the first OnEnter take the full set-up branch instead of reporting the end of a gun
  // update that did not run.
  WriteNodeBool(PhaseKeys::kMenuFreshEntry, true);
  WriteNodeBool(PhaseKeys::kGunUpdateCancelled, false);
}

void MenuPhase::OnEnter(framework::ProcedureManager& owner) {
  m_Owner = &owner;
  m_StartRequested = false;
  m_AutoStartNextLevel = false;
  // The value is removed once read; left in place, it would start a level again on the next plain
  // return to the menu.
  if (owner.HasData(PhaseKeys::kAutoStartNextLevel)) {
    m_AutoStartNextLevel = owner.GetBool(PhaseKeys::kAutoStartNextLevel);
    owner.RemoveData(PhaseKeys::kAutoStartNextLevel);
  }
  Subscribe();

  // The fallback is true here, so without data nodes an entry counts as fresh.
  if (ReadNodeBool(PhaseKeys::kMenuFreshEntry, true)) {
    // A showroom that is not ready yet does not lose the menu: OnUpdate tries again, since the
    // fresh flag is written false further down.
    if (m_Showcase->IsReady()) {
      Navigator().OpenMainMenuOnce();
    }
    m_TrialGuns->ClearCurrentUse();
    if (m_Services.scheduleNoticeRefresh) {
      m_Services.scheduleNoticeRefresh();
    }
    if (m_Services.addLoginTaskProgress) {
      m_Services.addLoginTaskProgress();
    }
    m_Showcase->EnsureMenuShowcase();
  } else if (ReadNodeBool(PhaseKeys::kGunUpdateCancelled, false)) {
    m_Showcase->InvokeResourceUpdateFailed();
  } else {
    m_Showcase->InvokeResourceUpdateDone();
  }
  WriteNodeBool(PhaseKeys::kMenuFreshEntry, false);
  m_Showcase->SetMenuPhase(this);
}

// A requested start goes first and ends the update, so no menu is opened and no second start is
// made on the way out. The change of phase waits for this point instead of happening inside the
// event handler.
void MenuPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  if (m_StartRequested) {
    owner.ChangeState<SceneLoadingPhase>();
    return;
  }
  // OpenMainMenuOnce is asked on each such update and relies on the navigator's once-per-visit
  // flag to open a single menu.
  if (!ReadNodeBool(PhaseKeys::kMenuFreshEntry, false) && m_Showcase->IsReady()) {
    Navigator().OpenMainMenuOnce();
  }
  if (m_AutoStartNextLevel && IsHomeMenuOpen()) {
    Navigator().StartLevelFromMenu(MenuFormNavigator::kAutoStartSource);
    if (m_Services.pauseBoxCountdowns) {
      m_Services.pauseBoxCountdowns();
    }
    // Cleared after the call, so IsAutoStartPending still answers true while StartLevelFromMenu
    // runs.
    m_AutoStartNextLevel = false;
  }
  // As the player would: from the home menu once it is open (the showroom may still be loading
  // when the menu asks for it).
  if (m_QueuedLevelId && Navigator().IsMainMenuOpened() && IsHomeMenuOpen()) {
    // The test above asks whether a value is present, not whether it is non-zero, so a queued
    // kCurrentLevel (0) gets here too. The queue is emptied before the start, so a start that
    // fails is not repeated on the next update.
    const std::int32_t levelId = *m_QueuedLevelId;
    m_QueuedLevelId.reset();
    StartQueuedLevel(levelId);
  }
}

// Reset lets the next visit open the home menu again. A queued level is not dropped here, so it
// waits for a later visit, whereas a pending automatic start ends with this one.
void MenuPhase::OnLeave(framework::ProcedureManager&, bool) {
  core::SoundHelper::StopMusic(core::GameManager::Sound());
  Navigator().Reset();
  if (core::GameTimerComponent* timer = core::GameManager::Timer()) {
    timer->CancelAll();
  }
  Unsubscribe();
  m_AutoStartNextLevel = false;
}

void MenuPhase::Subscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  // The flag keeps a second call from registering the handler twice.
  if (bus == nullptr || m_Subscribed) {
    return;
  }
  bus->Subscribe(core::StartLevelRequestEventArgs::EventId(), {this, kStartLevelSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   OnStartLevelRequest(static_cast<const core::StartLevelRequestEventArgs&>(e));
                 });
  m_Subscribed = true;
}

void MenuPhase::Unsubscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || !m_Subscribed) {
    return;
  }
  bus->Unsubscribe(core::StartLevelRequestEventArgs::EventId(), {this, kStartLevelSlot});
  m_Subscribed = false;
}

void MenuPhase::OnStartLevelRequest(const core::StartLevelRequestEventArgs& request) {
  const data::LevelInfo* level = request.GetLevel();
  if (level == nullptr) {
    core::GameLog::Error("MenuPhase: a level-start request without a level is ignored");
    AbandonLevelStart();
    return;
  }
  const data::SceneInfo* scene = level->GetSceneInfo();
  if (scene == nullptr) {
    core::GameLog::Error("MenuPhase: level {} names scene {}, which has no scene row; the level does not start",
                         level->GetId(), level->GetSceneId());
    AbandonLevelStart();
    return;
  }
  ReportLevelStartRequested(scene->GetSceneId());
}

// The scene id is stored before the flag is set, so it is in place when OnUpdate changes phase. If
// two requests arrive before that update, the later scene replaces the earlier one.
void MenuPhase::ReportLevelStartRequested(std::int32_t sceneId) {
  if (m_Owner == nullptr || m_Owner->GetCurrentProcedure() != this) {
    core::GameLog::Error("MenuPhase: level start of scene {} while the menu is not current", sceneId);
    return;
  }
  m_Owner->SetInt(PhaseKeys::kNextSceneId, sceneId);
  m_StartRequested = true;
}

bool MenuPhase::RequestGunResources() {
  // Neither editor files nor a package nor an unspecified mode: only updatable resources have packs to fetch.
  const bool packsToFetch = !IsEditorResourceMode() && CurrentResourceMode() == core::ResourceMode::Updatable;
  const bool current = m_Owner != nullptr && m_Owner->GetCurrentProcedure() == this;
  // In a level the result screen shows a trial gun too: resources inside the app are ready there
  // as well; only the pack check needs the menu.
  if (!current && packsToFetch) {
    core::GameLog::Error("MenuPhase: gun resources requested while the menu is not current");
    return false;
  }
  if (packsToFetch) {
    // m_Owner cannot be null here: with packs to fetch, the check above has already returned
    // unless the owner's current phase is this one.
    m_Owner->ChangeState<GunResourceCheckPhase>();
    return true;
  }
  m_Showcase->InvokeResourceUpdateDone();
  if (m_OnGunResourcesReady) {
    m_OnGunResourcesReady();
  }
  return false;
}

bool MenuPhase::IsHomeMenuOpen() const {
  framework::ScreenManager* ui = core::GameManager::UI();
  return ui != nullptr && core::UIHelper::GetFormCatalog() != nullptr &&
         core::UIHelper::HasForm(ui, core::UIFormId::UIHomeMenuForm);
}

void MenuPhase::StartQueuedLevel(std::int32_t levelId) {
  data::LevelDataModule* levels = LevelData();
  if (levels == nullptr) {
    core::GameLog::Error("MenuPhase: level {} cannot start: there is no level data module", levelId);
    return;
  }
  // The next entry after this level then does the full set-up, and until then OnUpdate does not
  // open the home menu by itself.
  WriteNodeBool(PhaseKeys::kMenuFreshEntry, true);
  if (framework::ScreenManager* ui = core::GameManager::UI()) {
    ui->CloseAllLoadingUIForms();
  }
  // The progress already names the wanted level, so nothing has to be lent.
  if (levelId == kCurrentLevel || levels->GetCurrentLevelId() == levelId) {
    Navigator().StartCurrentLevel();
    return;
  }
  // The level start reads the level from the progress store; lend it the level and put the
  // player's own progress back at once, so a scripted start never moves the saved progress.
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  if (nodes == nullptr) {
    core::GameLog::Error("MenuPhase: level {} cannot start: there are no data nodes", levelId);
    return;
  }
  const std::string_view key = data::PlayerDataCenter::kLevelKey;
  // Both facts are read before SetText, because afterwards the node exists and holds text in
  // either case.
  const bool nodeExisted = nodes->GetNode(key) != nullptr;
  const bool hadText = nodes->HasValue(key);
  const std::string saved = hadText ? nodes->GetText(key) : std::string();
  nodes->SetText(key, std::to_string(levelId));
  Navigator().StartCurrentLevel();
  // Three earlier states need three ways back. With progress at 12 and level 5 asked for, the text
  // goes 12, 5, 12; a node that existed without a value is emptied again; a node that did not
  // exist is removed.
  if (hadText) {
    nodes->SetText(key, saved);
  } else if (framework::DataNode* node = nodeExisted ? nodes->GetNode(key) : nullptr) {
    node->ClearValue();
  } else {
    nodes->RemoveNode(key);
  }
  // Shows whether the lent id was really the one the level data used.
  if (levels->IsLevelRunning() && levels->GetRunningLevelId() != levelId) {
    core::GameLog::Error("MenuPhase: level {} was asked for, but the level data started level {}", levelId,
                         levels->GetRunningLevelId());
  }
}

void MenuPhase::AbandonLevelStart() {
  data::LevelDataModule* levels = LevelData();
  // The state is checked so that a level past loading is not ended by a bad request.
  if (levels != nullptr && levels->GetCurrentState() == core::LevelState::Loading) {
    levels->ExitLevel();
  }
}

namespace {

// True means queued, not started; a second request before the menu serves the first replaces it.
bool QueueOnMenu(std::int32_t levelId) {
  framework::ProcedureManager* procedures = core::GameManager::Procedure();
  MenuPhase* menu = procedures != nullptr ? procedures->GetProcedure<MenuPhase>() : nullptr;
  if (menu == nullptr) {
    core::GameLog::Error("RequestLevelStart: there is no menu phase to start level {}", levelId);
    return false;
  }
  menu->QueueLevelStart(levelId);
  return true;
}

}  // namespace

bool RequestLevelStart(std::int32_t levelId) {
  // Besides negative ids this keeps out 0, which StartQueuedLevel would read as kCurrentLevel and
  // answer with the player's own level.
  if (levelId < 1) {
    core::GameLog::Error("RequestLevelStart: level id {} is below 1", levelId);
    return false;
  }
  return QueueOnMenu(levelId);
}

bool RequestCurrentLevelStart() { return QueueOnMenu(MenuPhase::kCurrentLevel); }

}  // namespace sniper::procedures
