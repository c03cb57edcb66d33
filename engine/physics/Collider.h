#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace sniper::engine {

class Mesh;
class Rigidbody;

enum class ColliderShapeKind : std::uint8_t { Box = 0, Sphere = 1, Capsule = 2, Mesh = 3 };
const char* ToString(ColliderShapeKind kind);

// The shape a collider asks the physics world for, in the object's local space (before the
// object's world scale, which the world applies).
struct ColliderShape {
  ColliderShapeKind kind = ColliderShapeKind::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};   // box: full edge lengths
  float radius = 0.5f;    // sphere, capsule
  float height = 2.0f;    // capsule: total length, caps included
  int direction = 1;      // capsule axis: 0 X, 1 Y, 2 Z
  std::shared_ptr<const Mesh> mesh;
  bool convex = false;    // mesh: use its convex hull
};

// Base of the collider components. A collider is in the physics world while it is enabled and its
// object is active; layer and tag are its object's. With a Rigidbody on the same object its solid
// shape moves with that body; otherwise it is static and follows its Transform (moved by code).
// Triggers report contacts but do not push anything.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other) : Component(other), m_IsTrigger(other.m_IsTrigger), m_Center(other.m_Center) {}

  bool IsTrigger() const { return m_IsTrigger; }
  void SetTrigger(bool trigger);
  const glm::vec3& GetCenter() const { return m_Center; }
  void SetCenter(const glm::vec3& center);

  // The rigid body on the same object, or null.
  Rigidbody* GetAttachedRigidbody() const;
  int GetLayer() const;
  bool CompareTag(const char* tag) const;

  virtual ColliderShape GetShape() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Subclasses call this when a shape parameter changes.
  void ShapeChanged();

 private:
  bool m_IsTrigger = false;
  glm::vec3 m_Center{0.0f};
};

class BoxCollider : public Collider {
 public:
  const glm::vec3& GetSize() const { return m_Size; }
  void SetSize(const glm::vec3& size);
  ColliderShape GetShape() const override;

 private:
  glm::vec3 m_Size{1.0f};
};

class SphereCollider : public Collider {
 public:
  float GetRadius() const { return m_Radius; }
  void SetRadius(float radius);
  ColliderShape GetShape() const override;

 private:
  float m_Radius = 0.5f;
};

// Height is the full length along the axis, caps included (at least 2 * radius).
class CapsuleCollider : public Collider {
 public:
  float GetRadius() const { return m_Radius; }
  void SetRadius(float radius);
  float GetHeight() const { return m_Height; }
  void SetHeight(float height);
  int GetDirection() const { return m_Direction; }
  void SetDirection(int axis);
  ColliderShape GetShape() const override;

 private:
  float m_Radius = 0.5f;
  float m_Height = 2.0f;
  int m_Direction = 1;
};

// A triangle mesh; static meshes collide as triangles, and on a dynamic or kinematic body (or
// when convex is set) as the mesh's convex hull. The mesh is copied when the shape is built.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  bool IsConvex() const { return m_Convex; }
  void SetConvex(bool convex);
  ColliderShape GetShape() const override;

 private:
  std::shared_ptr<const Mesh> m_Mesh;
  bool m_Convex = false;
};

}  // namespace sniper::engine
