#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/ports/IGunShowcase.h"
#include "core/ports/IMenuPhase.h"
#include "core/ports/ITrialGunOffers.h"
#include "procedures/MenuFormNavigator.h"
#include "framework/procedure/ProcedureBase.h"

namespace sniper::core {
class StartLevelRequestEventArgs;
}

namespace sniper::procedures {

// The home menu and its screens. A fresh entry (first start, or after a level start from the
// menu) runs the per-visit set-up and opens the home menu once the gun showroom reports ready;
// an entry back from the gun-resource phases only tells the showroom how its update ended. A
// level-start request with a scene stores "NextSceneId" and the next update changes to
// SceneLoadingPhase; when the level asked for the next level the menu starts it as soon as the
// home menu is open. Leaving stops the music, forgets the navigator's screens and cancels every
// game timer.
//
// Components missing from the registry (the bare phase-graph tests) are skipped without a log
// line; a missing showroom or trial-gun data uses the stand-ins of core/ports.
class MenuPhase final : public framework::ProcedureBase, public core::ports::IMenuPhase {
 public:
  // The calls into the daily features and analytics that do not exist yet. An empty function is
  // a stand-in that does nothing; the composition root fills what exists.
  struct Services {
    std::function<void()> scheduleNoticeRefresh;
    std::function<void()> addLoginTaskProgress;
    std::function<void()> pauseBoxCountdowns;
    std::function<void(std::string_view source)> reportCoinShortage;
    std::function<void(std::string_view source)> reportPlayPressed;
  };

  MenuPhase();
  ~MenuPhase() override;

  const char* Name() const override { return "MenuPhase"; }
  void OnInit(framework::ProcedureManager& owner) override;
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  void SetServices(Services services) { m_Services = std::move(services); }
  const Services& GetServices() const { return m_Services; }
  // Not owned; null: the stand-in (ready at once; no trial-gun offer).
  void SetGunShowcase(core::ports::IGunShowcase* showcase);
  void SetTrialGunOffers(core::ports::ITrialGunOffers* offers);
  core::ports::IGunShowcase& GetGunShowcase() const { return *m_Showcase; }
  core::ports::ITrialGunOffers& GetTrialGunOffers() const { return *m_TrialGuns; }

  // Created when the phase is initialised.
  MenuFormNavigator& Navigator() const;
  core::ports::IMenuNavigator& GetNavigator() override { return Navigator(); }

  // The level-start request's handler: a request without a level, or whose level has no scene,
  // logs one error and gives the level start up; otherwise "NextSceneId" is stored.
  void OnStartLevelRequest(const core::StartLevelRequestEventArgs& request);
  // As a handled request with a scene (the phase-graph tests drive the menu by it).
  void ReportLevelStartRequested(std::int32_t sceneId);

  // Called by the gun showroom. Outside editor mode with updatable resources the phase changes
  // to the gun-resource check at once (true); otherwise the showroom is told at once that its
  // resources are ready and nothing changes (false). Also false, with one error, when the menu
  // is not the current phase.
  bool RequestGunResources() override;
  // Told with the showroom when the resources are ready at once (tests, the composition root).
  void SetOnGunResourcesReady(std::function<void()> callback) { m_OnGunResourcesReady = std::move(callback); }

  // Whether this entry came back from a level whose player asked for the next one (cleared
  // once used).
  bool IsAutoStartNextLevel() const { return m_AutoStartNextLevel; }
  bool IsStartRequested() const { return m_StartRequested; }
  bool IsAutoStartPending() const override { return m_AutoStartNextLevel || m_QueuedLevelId.has_value(); }

  // A scripted start: level levelId starts, as the home menu's start button starts a level (no
  // trial-gun offer), in the first menu update after the home menu was opened. Whatever level
  // the player's progress is at is left as it was.
  // kCurrentLevel starts the level the progress is at, as the home menu's play button does.
  static constexpr std::int32_t kCurrentLevel = 0;
  void QueueLevelStart(std::int32_t levelId) { m_QueuedLevelId = levelId; }
  std::optional<std::int32_t> GetQueuedLevelId() const { return m_QueuedLevelId; }

  // After a level start that cannot go on (no scene, a scene that failed to load): the level
  // data leaves its loading state, so the next start press is heard.
  static void AbandonLevelStart();

 private:
  void Subscribe();
  void Unsubscribe();
  bool IsHomeMenuOpen() const;
  void StartQueuedLevel(std::int32_t levelId);

  framework::ProcedureManager* m_Owner = nullptr;
  std::unique_ptr<MenuFormNavigator> m_Navigator;
  bool m_StartRequested = false;
  bool m_AutoStartNextLevel = false;
  bool m_Subscribed = false;
  std::optional<std::int32_t> m_QueuedLevelId;
  Services m_Services;
  core::ports::GunShowcaseStandIn m_ShowcaseStandIn;
  core::ports::TrialGunOffersStandIn m_TrialGunStandIn;
  core::ports::IGunShowcase* m_Showcase = &m_ShowcaseStandIn;
  core::ports::ITrialGunOffers* m_TrialGuns = &m_TrialGunStandIn;
  std::function<void()> m_OnGunResourcesReady;
};

// The command line's start: queues level levelId on the menu phase of GameManager::Procedure().
// False, with one error, for a level id below 1 or when there is no menu phase.
bool RequestLevelStart(std::int32_t levelId);
// The same for the level the player's progress is at. False, with one error, without a menu phase.
bool RequestCurrentLevelStart();

}  // namespace sniper::procedures
