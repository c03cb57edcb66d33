#pragma once

#include <cstdint>

#include "framework/procedure/ProcedureBase.h"

namespace sniper::procedures {

// Will load the scene of "NextSceneId" (read and removed on entry) unless it is loaded already.
// Until then a shell: once the scene is reported loaded -> LevelPhase.
class SceneLoadingPhase final : public framework::ProcedureBase {
 public:
  static constexpr std::int32_t kNoScene = -1;

  const char* Name() const override { return "SceneLoadingPhase"; }
  void OnEnter(framework::ProcedureManager& owner) override;
  void OnUpdate(framework::ProcedureManager& owner, float elapsedSeconds, float realElapsedSeconds) override;

  void ReportSceneLoaded() { m_SceneLoaded = true; }
  std::int32_t GetSceneId() const { return m_SceneId; }

 private:
  std::int32_t m_SceneId = kNoScene;
  bool m_SceneLoaded = false;
};

}  // namespace sniper::procedures
