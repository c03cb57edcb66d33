#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::data {
class SceneInfo;
}

namespace sniper::procedures {

// Between the menu and a level: closes the menu's screens, shows the loading cover, makes the
// level's scene the only one loaded besides the start scene, and announces it
// (SceneLoadedEventArgs with the scene id read from "NextSceneId", once per visit) before it
// changes to LevelPhase on the next update.
//
// A scene id without a scene row, or a scene that fails to load, logs one error, keeps it as the
// load error and returns to the menu on the next update (the level data gives the level start
// up). The start-up dialog tells the player the level cannot be played and what is missing; its
// button closes it over the menu. The composition root polls HasFatalError() as it does the
// preload phase's: headless it prints the text and exits 1. The text stays until the next visit.
//
// A registry with neither a scene component nor data modules (the bare phase-graph tests) loads
// nothing and waits for ReportSceneLoaded.
class SceneLoadingPhase final : public framework::ProcedureBase {
 public:
  static constexpr std::int32_t kNoScene = -1;

  const char* Name() const override { return "SceneLoadingPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;
  void OnLeave(framework::ProcedureManager& owner, bool isShutdown) override;

  // The scene is loaded: fires SceneLoadedEventArgs, once per visit.
  void CompleteLoading();
  void ReportSceneLoaded() { CompleteLoading(); }

  // -1 before entry and after leave.
  std::int32_t GetSceneId() const { return m_SceneId; }
  const data::SceneInfo* GetScene() const { return m_Scene; }
  bool IsSceneLoaded() const { return m_SceneLoaded; }

  bool HasFatalError() const { return !m_FatalError.empty(); }
  const std::string& GetFatalError() const { return m_FatalError; }

 private:
  void UnloadOtherScenes();
  void LoadTargetScene();
  // The first failure also puts the damaged-files dialog up, naming what failed.
  void Fail(std::string message, std::string_view what = "the level's scene");
  void Subscribe();
  void Unsubscribe();
  bool IsVisiting() const { return m_SceneId != kNoScene && m_Scene != nullptr; }

  bool m_SceneLoaded = false;
  const data::SceneInfo* m_Scene = nullptr;
  std::int32_t m_SceneId = kNoScene;
  bool m_Subscribed = false;
  bool m_ReturnToMenu = false;
  std::string m_FatalError;
};

}  // namespace sniper::procedures
