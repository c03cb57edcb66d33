#pragma once

#include <cstdint>
#include <vector>

#include "engine/loop/FrameScheduler.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {

class NavMeshAgent;
class NavMeshGeometry;
class Scene;

// The navmesh of one scene and the stepping of its agents. Agents of the scene find it through
// Find(scene). Register it once per loaded scene; it steps the live agents on game time in the
// Physics stage, after the physics hooks (attach it after Scene::Attach), so entity code sets
// destinations before the step and root motion (Animation stage) writes back after it.
class NavigationSystem {
 public:
  explicit NavigationSystem(Scene& scene);
  ~NavigationSystem();
  NavigationSystem(const NavigationSystem&) = delete;
  NavigationSystem& operator=(const NavigationSystem&) = delete;

  // The system of a scene, or null.
  static NavigationSystem* Find(const Scene& scene);

  // From the scene's static colliders on the layers of the mask (NavMeshGeometry::AddSceneColliders).
  bool BuildFromScene(const NavMeshBuildSettings& settings = {}, std::uint32_t layerMask = 0xFFFFFFFFu);
  bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
  NavMesh& GetNavMesh() { return m_NavMesh; }
  const NavMesh& GetNavMesh() const { return m_NavMesh; }

  void Update(const FrameContext& frame);
  void Step(float deltaSeconds);
  void Attach(FrameScheduler& scheduler);
  void Detach();

 private:
  Scene& m_Scene;
  std::vector<NavMeshAgent*> m_Found;
  std::vector<ComponentHandle<NavMeshAgent>> m_Agents;
  NavMesh m_NavMesh;
  FrameScheduler* m_Scheduler = nullptr;
  int m_Token = 0;
};

}  // namespace sniper::engine
