#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace sniper::engine {

class NavMeshGeometry;

// Voxel and agent settings of a build (metres and degrees).
struct NavMeshBuildSettings {
  float cellSize = 0.2f;
  float cellHeight = 0.2f;
  float agentHeight = 2.0f;
  float agentRadius = 0.5f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlopeDegrees = 45.0f;
  int regionMinSize = 8;
  int regionMergeSize = 20;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
};

enum class NavMeshPathStatus : std::uint8_t { Complete = 0, Partial = 1, Invalid = 2 };
const char* ToString(NavMeshPathStatus status);

// The corners of a path from its start to its end, both on the mesh.
struct NavMeshPath {
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

// A navigation mesh built from world triangles, with path and position queries. The surface
// sits up to about one cell height above the floor it was built from, so compare positions on it
// with floor positions in the horizontal plane. Main thread only.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh. A failed build logs one error and leaves the mesh empty.
  bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
  void Clear();
  bool IsBuilt() const;
  int GetPolygonCount() const;
  const NavMeshBuildSettings& GetSettings() const { return m_Settings; }

  // The nearest point on the mesh within maxDistance (horizontally, and two agent heights
  // vertically) of the point; false when none.
  bool SamplePosition(const glm::vec3& point, float maxDistance, glm::vec3& onMesh) const;
  // A path between the points nearest to from and to; Partial when the end cannot be reached
  // (the path then ends where it gets closest).
  bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const;
  // Slides from a point on the mesh toward a goal, staying on the mesh; returns where it stops.
  glm::vec3 MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_Impl;
  NavMeshBuildSettings m_Settings;
};

}  // namespace sniper::engine
