#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace sniper::engine {

class Scene;

// World-space triangles for a navmesh build. A triangle (a, b, c) counts as walkable from the
// side (b - a) x (c - a) points to, so floors must face up; the helpers orient their faces.
class NavMeshGeometry {
 public:
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  // The same, wound so that its face points along outward (flipped when needed).
  void AddTriangleFacing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward);
  // A flat rectangle at height y, facing up.
  void AddFloor(float minX, float minZ, float maxX, float maxZ, float y);
  // The six outward faces of a box (centre, full size, rotation).
  void AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

  // The static, solid colliders of a scene's live objects on the layers of the mask (objects with
  // a rigid body and triggers are left out). Boxes and meshes are taken as they are; spheres and
  // capsules as their bounding boxes. Returns the number of colliders taken.
  int AddSceneColliders(const Scene& scene, std::uint32_t layerMask = 0xFFFFFFFFu);

  const std::vector<glm::vec3>& GetVertices() const { return m_Vertices; }
  const std::vector<int>& GetIndices() const { return m_Indices; }
  int GetTriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
  bool Empty() const { return m_Indices.empty(); }

 private:
  std::vector<glm::vec3> m_Vertices;
  std::vector<int> m_Indices;
};

}  // namespace sniper::engine
