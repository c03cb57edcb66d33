#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace sniper::engine {

// Geometry built from primitives, centred on the origin, with normals, UV channel 0 and one
// submesh. Front faces wind clockwise seen from outside (normal = cross(b - a, c - a)).
// Counts below their minimum are raised to it.
class MeshPrimitives {
 public:
  static std::shared_ptr<Mesh> Box(const glm::vec3& size);
  // In the XZ plane facing +Y.
  static std::shared_ptr<Mesh> Plane(float width, float depth, int segmentsX = 1, int segmentsZ = 1);
  // Along Y, with caps.
  static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
  // Along Y; height is the full length, caps included.
  static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16, int rings = 8);
  static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 12);
  // A height field over width x depth with (resolutionX + 1) x (resolutionZ + 1) vertices; heights
  // are row by row along +Z, each row along +X; missing heights are 0.
  static std::shared_ptr<Mesh> TerrainPatch(float width, float depth, int resolutionX, int resolutionZ,
                                            const std::vector<float>& heights);
};

}  // namespace sniper::engine
