/*
 * Collects world-space triangles as one flat list for a navmesh build. Floors, boxes and scene
 * colliders are broken into triangles that end in AddTriangle, mostly through AddTriangleFacing,
 * which fixes the winding that decides the walkable side. AddSceneColliders filters the scene's
 * colliders, then takes meshes triangle by triangle and other shapes as boxes. Calls append, so
 * sources can be combined before a build.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

// Vertices are not shared between triangles: each call adds three, so triangle n, counted from 0,
// uses indices 3n to 3n + 2.
void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const int base = static_cast<int>(m_Vertices.size());
  m_Vertices.push_back(a);
  m_Vertices.push_back(b);
  m_Vertices.push_back(c);
  m_Indices.push_back(base);
  m_Indices.push_back(base + 1);
  m_Indices.push_back(base + 2);
}

void NavMeshGeometry::AddTriangleFacing(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                                        const glm::vec3& outward) {
  // The cross product is the face normal; a negative dot means it points away from outward, and
  // swapping b and c reverses it. A zero dot, as for a degenerate triangle, keeps the given order.
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
    AddTriangle(a, c, b);
  } else {
    AddTriangle(a, b, c);
  }
}

void NavMeshGeometry::AddFloor(float minX, float minZ, float maxX, float maxZ, float y) {
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const glm::vec3 p00(minX, y, minZ), p10(maxX, y, minZ), p11(maxX, y, maxZ), p01(minX, y, maxZ);
  // In this corner order the cross product points down: for a unit square (1,0,0) x (1,0,1) =
  // (0,-1,0). The up vector gets both triangles flipped.
  AddTriangleFacing(p00, p10, p11, up);
  AddTriangleFacing(p00, p11, p01, up);
}

void NavMeshGeometry::AddBox(const glm::vec3& centre, const glm::vec3& size, const glm::quat& rotation) {
  const glm::vec3 half = size * 0.5f;
  const glm::vec3 axes[3] = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0), rotation * glm::vec3(0, 0, 1)};
  for (int axis = 0; axis < 3; ++axis) {
    // The other two axes span the face: for axis 0 (x), u runs along y and v along z.
    const glm::vec3 u = axes[(axis + 1) % 3] * half[static_cast<glm::length_t>((axis + 1) % 3)];
    const glm::vec3 v = axes[(axis + 2) % 3] * half[static_cast<glm::length_t>((axis + 2) % 3)];
    for (float sign : {-1.0f, 1.0f}) {
      const glm::vec3 normal = axes[axis] * sign;
      const glm::vec3 c = centre + normal * half[static_cast<glm::length_t>(axis)];
      const glm::vec3 p0 = c - u - v, p1 = c + u - v, p2 = c + u + v, p3 = c - u + v;
      AddTriangleFacing(p0, p1, p2, normal);
      AddTriangleFacing(p0, p2, p3, normal);
    }
  }
}

int NavMeshGeometry::AddSceneColliders(const Scene& scene, std::uint32_t layerMask) {
  int taken = 0;
  for (Collider* collider : scene.FindComponents<Collider>()) {
    if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || collider->GetAttachedRigidbody() != nullptr) {
      continue;
    }
    const int layer = collider->GetLayer();
    // The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined.
    if (layer < 0 || layer >= 32 || (layerMask & (1u << layer)) == 0u) {
      continue;
    }
    const Transform& transform = collider->GetTransform();
    const glm::mat4& toWorld = transform.GetLocalToWorldMatrix();
    auto world = [&toWorld](const glm::vec3& p) { return glm::vec3(toWorld * glm::vec4(p, 1.0f)); };
    const ColliderShape shape = collider->GetShape();
    glm::vec3 boxSize = shape.size;
    switch (shape.kind) {
      case ColliderShapeKind::Sphere:
        boxSize = glm::vec3(shape.radius * 2.0f);
        break;
      case ColliderShapeKind::Capsule: {
        boxSize = glm::vec3(shape.radius * 2.0f);
        // An axis outside 0 to 2 falls back to y. The length is never below the diameter: radius
        // 0.5 with height 0.6 gives a 1 x 1 x 1 box.
        const int axis = shape.direction >= 0 && shape.direction <= 2 ? shape.direction : 1;
        boxSize[static_cast<glm::length_t>(axis)] = std::max(shape.height, shape.radius * 2.0f);
        break;
      }
      default:
        break;
    }
    if (shape.kind == ColliderShapeKind::Mesh) {
      if (!shape.mesh) {
        continue;
      }
      const auto& vertices = shape.mesh->GetVertices();
      const auto& normals = shape.mesh->GetNormals();
      const std::vector<std::uint32_t> triangles = shape.mesh->GetAllTriangles();
      const bool hasNormals = normals.size() == vertices.size();
      for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec3 a = world(vertices[triangles[i]]);
        const glm::vec3 b = world(vertices[triangles[i + 1]]);
        const glm::vec3 c = world(vertices[triangles[i + 2]]);
        if (hasNormals) {
          // Authored normals say which side is the surface, whatever the winding.
          const glm::vec3 n = normals[triangles[i]] + normals[triangles[i + 1]] + normals[triangles[i + 2]];
          AddTriangleFacing(a, b, c, transform.TransformDirection(n));
        } else {
          AddTriangle(a, b, c);
        }
      }
    } else {
      // Eight corners through the full local-to-world matrix keep the object's scale.
      const glm::vec3 half = boxSize * 0.5f;
      const glm::vec3 centre = world(shape.center);
      // Differences of transformed points drop the translation but keep rotation and scale, so
      // these are world half-extents, not unit vectors.
      const glm::vec3 ax = world(shape.center + glm::vec3(half.x, 0, 0)) - centre;
      const glm::vec3 ay = world(shape.center + glm::vec3(0, half.y, 0)) - centre;
      const glm::vec3 az = world(shape.center + glm::vec3(0, 0, half.z)) - centre;
      const glm::vec3 axes[3] = {ax, ay, az};
      for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 u = axes[(axis + 1) % 3];
        const glm::vec3 v = axes[(axis + 2) % 3];
        for (float sign : {-1.0f, 1.0f}) {
          // Serves as both the offset from the centre to the face and its outward side; its length
          // does not affect the winding test.
          const glm::vec3 normal = axes[axis] * sign;
          const glm::vec3 c = centre + normal;
          AddTriangleFacing(c - u - v, c + u - v, c + u + v, normal);
          AddTriangleFacing(c - u - v, c + u + v, c - u + v, normal);
        }
      }
    }
    // A mesh without triangles counts too, so a count above zero does not prove that geometry was
    // added.
    ++taken;
  }
  return taken;
}

}  // namespace sniper::engine
