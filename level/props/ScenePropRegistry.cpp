/*
 * Passes the level's events on to the props and answers queries about them. Each call resolves
 * m_Props again through LiveProps, so an object destroyed since the last call is passed over.
 * Calls that need the area read it once before the walk, and every prop of that call gets the same
 * index, even if the session moves on meanwhile.
 */
#include "level/props/ScenePropRegistry.h"

#include "core/GameManager.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "engine/scene/GameObject.h"
#include "level/props/SceneHelicopterFollower.h"
#include "level/props/ScenePropBase.h"

namespace sniper::level {

std::vector<ScenePropBase*> ScenePropRegistry::LiveProps() const {
  std::vector<ScenePropBase*> props;
  props.reserve(m_Props.size());
  for (std::size_t i = 0; i < m_Props.size(); ++i) {
    engine::GameObject* object = m_Props[i].Get();
    ScenePropBase* prop = object != nullptr ? object->GetComponent<ScenePropBase>() : nullptr;
    if (prop == nullptr) {
      // The flag is never cleared, so only the first bad entry is named, counted from zero: with
      // entries 2 and 5 bad, the log shows 2, and 5 stays silent on this and later calls.
      if (!m_ReportedMissing) {
        m_ReportedMissing = true;
        core::GameLog::Error("Scene props on '{}': entry {} is not set or carries no prop; it is skipped",
                             GetGameObject().GetName(), i);
      }
      continue;
    }
    props.push_back(prop);
  }
  return props;
}

int ScenePropRegistry::CurrentAreaIndex() const {
  // A source that has been set takes precedence, and the data modules are then not consulted.
  if (m_AreaIndexSource) {
    return m_AreaIndexSource();
  }
  data::DataComponent* modules = core::GameManager::DataModules();
  data::LevelDataModule* level = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  // The cast yields null for a run of another type, which then counts as area 0, like a missing
  // module or run.
  const auto* session = level != nullptr ? dynamic_cast<const data::LevelSessionData*>(level->GetCurrentRun()) : nullptr;
  return session != nullptr ? session->AreaIndex : 0;
}

void ScenePropRegistry::PrepareAll() {
  const int area = CurrentAreaIndex();
  for (ScenePropBase* prop : LiveProps()) {
    prop->PrepareForArea(area);
  }
}

void ScenePropRegistry::ResetAll() {
  for (ScenePropBase* prop : LiveProps()) {
    prop->ResetProp();
  }
}

void ScenePropRegistry::DetonateAll() {
  const int area = CurrentAreaIndex();
  for (ScenePropBase* prop : LiveProps()) {
    prop->Detonate(area);
  }
}

void ScenePropRegistry::Tick(float elapsedSeconds, float realElapsedSeconds) {
  const int area = CurrentAreaIndex();
  for (ScenePropBase* prop : LiveProps()) {
    prop->Tick(area, elapsedSeconds, realElapsedSeconds);
  }
}

// Casts sideways from ScenePropBase to the tower interface, so a prop class that implements both
// is found. The pointers are not owned and must not outlive the props.
std::vector<data::ISceneWatchTower*> ScenePropRegistry::GetWatchTowers() {
  std::vector<data::ISceneWatchTower*> towers;
  for (ScenePropBase* prop : LiveProps()) {
    if (auto* tower = dynamic_cast<data::ISceneWatchTower*>(prop)) {
      towers.push_back(tower);
    }
  }
  return towers;
}

std::vector<data::HelicopterFollowerRecord> ScenePropRegistry::GetHelicopterFollowers() const {
  std::vector<data::HelicopterFollowerRecord> followers;
  for (ScenePropBase* prop : LiveProps()) {
    if (const auto* follower = dynamic_cast<const SceneHelicopterFollower*>(prop)) {
      followers.push_back({follower->GetGameObject().GetName(), static_cast<int>(follower->m_ExcuteWaveNum),
                           follower->m_HelicopterSpot, follower->m_RiderSpots});
    }
  }
  return followers;
}

}  // namespace sniper::level
