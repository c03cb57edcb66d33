/*
 * Entering resets the visit's state, takes the scene id out of the procedure data, looks up its
 * scene row, unloads the scenes that are not needed and requests the target. The outcome arrives
 * through two event handlers, or at once when the target is already loaded. Both outcomes only set
 * flags: CompleteLoading sets m_SceneLoaded, Fail sets m_ReturnToMenu, and OnUpdate turns them
 * into a state change. Subscribing has to come before the load request, and leaving the phase
 * drops the subscriptions again.
 */
#include "procedures/SceneLoadingPhase.h"

#include <any>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/PhaseKeys.h"
#include "procedures/StartupServices.h"
#include "core/startup/StartupScreenComponent.h"
#include "core/utility/GameLog.h"
#include "data/modules/DataComponent.h"
#include "data/scene/SceneDataModule.h"
#include "data/scene/SceneInfo.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/scene/SceneEvents.h"
#include "framework/scene/SceneManager.h"
#include "framework/screens/ScreenManager.h"

namespace sniper::procedures {
namespace {

// Paired with `this`, each slot forms the key of one subscription. Unsubscribe must pass the same
// pairs, and the two values differ so that the two handlers stay distinct.
constexpr std::intptr_t kLoadSuccessSlot = 1;
constexpr std::intptr_t kLoadFailureSlot = 2;

}  // namespace

void SceneLoadingPhase::OnEnter(framework::ProcedureManager& owner) {
  m_SceneLoaded = false;
  m_SceneId = kNoScene;
  m_Scene = nullptr;
  m_ReturnToMenu = false;
  m_FatalError.clear();
  const bool bare = core::GameManager::Scene() == nullptr && core::GameManager::DataModules() == nullptr;
  // Done ahead of the load request further down, so that a result reported early still finds its
  // handler.
  if (!bare) {
    Subscribe();
  }
  if (framework::ScreenManager* ui = core::GameManager::UI()) {
    ui->CloseAllLoadedUIForms();
  }
  if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
    startup->ShowLoadingCover();
  }

  // Asked separately because GetInt falls back to kNoScene when the key is absent, which looks the
  // same as a stored -1. It must also run before RemoveData, after which the key is gone.
  const bool hasSceneId = owner.HasData(PhaseKeys::kNextSceneId);
  m_SceneId = owner.GetInt(PhaseKeys::kNextSceneId, kNoScene);
  owner.RemoveData(PhaseKeys::kNextSceneId);
  if (bare) {
    if (!hasSceneId) {
      core::GameLog::Error("SceneLoadingPhase: entered without \"{}\"", PhaseKeys::kNextSceneId);
    }
    return;
  }
  if (!hasSceneId) {
    Fail(fmt::format("SceneLoadingPhase: entered without \"{}\"; no scene can load", PhaseKeys::kNextSceneId));
    return;
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  const data::SceneDataModule* scenes = modules != nullptr ? modules->TryGetData<data::SceneDataModule>() : nullptr;
  if (scenes == nullptr) {
    Fail(fmt::format("SceneLoadingPhase: there is no scene data module; scene {} cannot load", m_SceneId));
    return;
  }
  m_Scene = scenes->GetSceneInfo(m_SceneId);
  if (m_Scene == nullptr) {
    Fail(fmt::format("SceneLoadingPhase: scene {} has no scene row; the level cannot load", m_SceneId),
         fmt::format("the scene table's row of scene {}", m_SceneId));
    return;
  }
  // DataModules() may exist without a scene component, so this case gets past the bare test.
  // Checking it here lets the two calls below dereference Scene() without a test of their own.
  if (core::GameManager::Scene() == nullptr) {
    Fail(fmt::format("SceneLoadingPhase: there is no scene component; the scene {} cannot load",
                     m_Scene->GetSceneAssetName()));
    // Cleared only after the message has used the name. With no scene row held, IsVisiting() is
    // false and the load handlers ignore whatever arrives.
    m_Scene = nullptr;
    return;
  }
  UnloadOtherScenes();
  LoadTargetScene();
}

void SceneLoadingPhase::UnloadOtherScenes() {
  framework::SceneManager& sceneManager = *core::GameManager::Scene();
  // With the start scene, A and B loaded and B as the target, only A is unloaded; LoadTargetScene
  // can then use B as it is.
  for (const std::string& name : sceneManager.GetLoadedSceneAssetNames()) {
    // The start scene stays for the whole run.
    if (name != m_Scene->GetSceneAssetName() && name != sceneManager.GetStartSceneName()) {
      sceneManager.UnloadScene(name);
    }
  }
}

void SceneLoadingPhase::LoadTargetScene() {
  framework::SceneManager& sceneManager = *core::GameManager::Scene();
  // No load is requested on this path, so there is no result to wait for and the visit completes
  // inside OnEnter. m_SceneId is already set by then, as the event needs it.
  if (sceneManager.SceneIsLoaded(m_Scene->GetSceneAssetName())) {
    CompleteLoading();
    return;
  }
  // The user data marks the request as this phase's own. The failure handler casts it back to
  // exactly SceneLoadingPhase*, so the stored type must not change on one side alone.
  sceneManager.LoadScene(m_Scene->GetSceneAssetName(), 0, std::any(this));
}

void SceneLoadingPhase::CompleteLoading() {
  // A second report in the same visit, such as a load event after ReportSceneLoaded, stops here,
  // so the event is not fired twice.
  if (m_SceneLoaded) {
    return;
  }
  m_SceneLoaded = true;
  if (framework::EventBus* bus = core::GameManager::Event()) {
    // At once: the level data module must reach "Prepare" before the level phase enters on the
    // next update, and a queued event fired during this frame's dispatch would arrive after it.
    bus->FireNow(this, core::SceneLoadedEventArgs::Create(m_SceneId));
  }
}

// An empty m_FatalError marks the first failure of the visit. Later failures are still logged but
// neither replace the text nor open another dialog. The message is logged before it is moved from.
void SceneLoadingPhase::Fail(std::string message, std::string_view what) {
  core::GameLog::Error(message);
  if (m_FatalError.empty()) {
    m_FatalError = std::move(message);
    ShowLevelUnplayable(what);
  }
  m_ReturnToMenu = true;
}

void SceneLoadingPhase::OnUpdate(framework::ProcedureManager& owner, float, float) {
  // Tested before m_ReturnToMenu, so a scene that did load wins if both flags are set. The loading
  // cover is left up on this path; only the return to the menu hides it here.
  if (m_SceneLoaded) {
    owner.ChangeState<LevelPhase>();
    return;
  }
  if (m_ReturnToMenu) {
    // The level start is given up and the cover hidden before the menu phase is entered.
    MenuPhase::AbandonLevelStart();
    if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
      startup->HideLoadingCover();
    }
    owner.ChangeState<MenuPhase>();
  }
}

void SceneLoadingPhase::OnLeave(framework::ProcedureManager&, bool) {
  // m_SceneLoaded and m_FatalError are left alone and can still be read after the phase; OnEnter
  // resets them.
  m_SceneId = kNoScene;
  m_Scene = nullptr;
  m_ReturnToMenu = false;
  Unsubscribe();
}

void SceneLoadingPhase::Subscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || m_Subscribed) {
    return;
  }
  bus->Subscribe(framework::LoadSceneSuccessEventArgs::EventId(), {this, kLoadSuccessSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& args = static_cast<const framework::LoadSceneSuccessEventArgs&>(e);
                   // Any load of the target counts, also one that someone else asked for first.
                   if (IsVisiting() && args.GetSceneAssetName() == m_Scene->GetSceneAssetName()) {
                     CompleteLoading();
                   }
                 });
  bus->Subscribe(framework::LoadSceneFailureEventArgs::EventId(), {this, kLoadFailureSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& args = static_cast<const framework::LoadSceneFailureEventArgs&>(e);
                   // The pointer form of any_cast yields null for another type instead of
                   // throwing, so loads with foreign user data are skipped. Unlike a success, a
                   // failure counts only for this phase's own request, and not once the scene is
                   // loaded.
                   const auto* phase = std::any_cast<SceneLoadingPhase*>(&args.GetUserData());
                   if (IsVisiting() && !m_SceneLoaded && phase != nullptr && *phase == this) {
                     Fail(fmt::format("SceneLoadingPhase: cannot load the scene {}: {}", args.GetSceneAssetName(),
                                      args.GetErrorMessage()),
                          args.GetSceneAssetName());
                   }
                 });
  m_Subscribed = true;
}

void SceneLoadingPhase::Unsubscribe() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || !m_Subscribed) {
    return;
  }
  bus->Unsubscribe(framework::LoadSceneSuccessEventArgs::EventId(), {this, kLoadSuccessSlot});
  bus->Unsubscribe(framework::LoadSceneFailureEventArgs::EventId(), {this, kLoadFailureSlot});
  m_Subscribed = false;
}

}  // namespace sniper::procedures
