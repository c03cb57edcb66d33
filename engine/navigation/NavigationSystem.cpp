/*
 * Ties one navmesh to one scene and steps the scene's agents from the frame scheduler. Two
 * parallel static lists map scenes to systems: the constructor adds to both, the destructor
 * removes from both, and Find searches them. Attach registers a callback that leads through Update
 * to Step.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {

// Main thread only, like the scenes themselves.
std::vector<NavigationSystem*>& Systems() {
  static std::vector<NavigationSystem*> systems;
  return systems;
}

std::vector<const Scene*>& SystemScenes() {
  static std::vector<const Scene*> scenes;
  return scenes;
}

}  // namespace

NavigationSystem::NavigationSystem(Scene& scene) : m_Scene(scene) {
  SNIPER_ASSERT(Find(scene) == nullptr, "one NavigationSystem per scene");
  Systems().push_back(this);
  SystemScenes().push_back(&scene);
}

NavigationSystem::~NavigationSystem() {
  // The scheduled callback holds this, so it must go before the object does; if attached, the
  // scheduler has to be alive still.
  Detach();
  auto& systems = Systems();
  auto& scenes = SystemScenes();
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (systems[i] == this) {
      systems.erase(systems.begin() + static_cast<std::ptrdiff_t>(i));
      // Same index in both lists, or Find would pair scenes with the wrong systems.
      scenes.erase(scenes.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

NavigationSystem* NavigationSystem::Find(const Scene& scene) {
  const auto& scenes = SystemScenes();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i] == &scene) {
      return Systems()[i];
    }
  }
  return nullptr;
}

bool NavigationSystem::BuildFromScene(const NavMeshBuildSettings& settings, std::uint32_t layerMask) {
  NavMeshGeometry geometry;
  geometry.AddSceneColliders(m_Scene, layerMask);
  // Tests the triangles, not the returned count, and drops the old mesh so that a failed build
  // leaves none behind.
  if (geometry.Empty()) {
    log::Error("Navmesh of scene '{}': no static collider to build from", m_Scene.GetName());
    m_NavMesh.Clear();
    return false;
  }
  return m_NavMesh.Build(geometry, settings);
}

bool NavigationSystem::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  return m_NavMesh.Build(geometry, settings);
}

void NavigationSystem::Step(float deltaSeconds) {
  m_Scene.CollectComponents(m_Found);
  m_Agents.clear();
  for (NavMeshAgent* agent : m_Found) {
    // Handles are made for the whole list before the first step, so an agent destroyed while
    // another steps is skipped below instead of being reached through a stale pointer.
    m_Agents.emplace_back(agent);
  }
  for (const auto& handle : m_Agents) {
    NavMeshAgent* agent = handle.Get();
    if (agent != nullptr && agent->IsActiveAndEnabled()) {
      agent->Step(deltaSeconds, m_NavMesh);
    }
  }
}

void NavigationSystem::Update(const FrameContext& frame) { Step(frame.gameDeltaSeconds); }

void NavigationSystem::Attach(FrameScheduler& scheduler) {
  // Attaching again replaces the registration, so agents are not stepped twice per frame.
  Detach();
  m_Scheduler = &scheduler;
  m_Token = scheduler.Add(FrameStage::Physics, "NavigationSystem", [this](const FrameContext& frame) { Update(frame); });
}

void NavigationSystem::Detach() {
  if (m_Scheduler != nullptr) {
    m_Scheduler->Remove(m_Token);
    m_Scheduler = nullptr;
    m_Token = 0;
  }
}

}  // namespace sniper::engine
