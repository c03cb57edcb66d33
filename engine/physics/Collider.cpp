/*
 * Lets collider components describe their shape to the physics world and keep it current. Setters
 * store a value and call ShapeChanged, which has the world rebuild the whole object; GetShape
 * hands back a fresh ColliderShape in local space, with only the fields for its kind filled in.
 * The hit and collision accessors resolve component handles, and those that go on to the transform
 * or rigid body give null when the collider is gone.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

const char* ToString(ColliderShapeKind kind) {
  switch (kind) {
    case ColliderShapeKind::Box: return "Box";
    case ColliderShapeKind::Sphere: return "Sphere";
    case ColliderShapeKind::Capsule: return "Capsule";
    case ColliderShapeKind::Mesh: return "Mesh";
  }
  return "Unknown";
}

const char* ToString(QueryTriggers value) {
  switch (value) {
    case QueryTriggers::Collide: return "Collide";
    case QueryTriggers::Ignore: return "Ignore";
  }
  return "Unknown";
}

const char* ToString(ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: return "Force";
    case ForceMode::Impulse: return "Impulse";
    case ForceMode::VelocityChange: return "VelocityChange";
    case ForceMode::Acceleration: return "Acceleration";
  }
  return "Unknown";
}

Collider* RaycastHit::GetCollider() const { return collider.Get(); }
Collider* Collision::GetCollider() const { return collider.Get(); }

Transform* RaycastHit::GetTransform() const {
  Collider* c = collider.Get();
  return c != nullptr ? &c->GetTransform() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
  Collider* c = collider.Get();
  return c != nullptr ? c->GetAttachedRigidbody() : nullptr;
}

void Collider::SetTrigger(bool trigger) {
  // A repeated value costs no rebuild here, while the other setters call ShapeChanged even for an
  // equal value.
  if (m_IsTrigger == trigger) {
    return;
  }
  m_IsTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
  m_Center = center;
  ShapeChanged();
}

Rigidbody* Collider::GetAttachedRigidbody() const { return GetGameObject().GetComponent<Rigidbody>(); }
int Collider::GetLayer() const { return GetGameObject().GetLayer(); }
bool Collider::CompareTag(const char* tag) const { return GetGameObject().CompareTag(tag); }

// Enabling and disabling take the same path: the object is rebuilt as a whole, since colliders
// beside a Rigidbody can share one compound shape.
void Collider::OnEnable() { GetScene().GetPhysics().RebuildObject(GetGameObject()); }
void Collider::OnDisable() { GetScene().GetPhysics().RebuildObject(GetGameObject()); }

void Collider::ShapeChanged() {
  // While inactive the new value is only stored; OnEnable rebuilds the object later, so setting up
  // a disabled collider costs no rebuilds.
  if (IsActiveAndEnabled()) {
    GetScene().GetPhysics().RebuildObject(GetGameObject());
  }
}

void BoxCollider::SetSize(const glm::vec3& size) {
  m_Size = size;
  ShapeChanged();
}

ColliderShape BoxCollider::GetShape() const {
  ColliderShape shape;
  shape.kind = ColliderShapeKind::Box;
  shape.center = GetCenter();
  shape.size = m_Size;
  return shape;
}

void SphereCollider::SetRadius(float radius) {
  m_Radius = std::max(radius, 0.0f);
  ShapeChanged();
}

ColliderShape SphereCollider::GetShape() const {
  ColliderShape shape;
  shape.kind = ColliderShapeKind::Sphere;
  shape.center = GetCenter();
  shape.radius = m_Radius;
  return shape;
}

void CapsuleCollider::SetRadius(float radius) {
  m_Radius = std::max(radius, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  m_Height = std::max(height, 0.0f);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Out-of-range axes are clamped, so 5 becomes 2 (Z) and -1 becomes 0 (X).
  m_Direction = std::clamp(axis, 0, 2);
  ShapeChanged();
}

ColliderShape CapsuleCollider::GetShape() const {
  ColliderShape shape;
  shape.kind = ColliderShapeKind::Capsule;
  shape.center = GetCenter();
  shape.radius = m_Radius;
  // The minimum is applied here and not in the setters, so radius and height can be set in either
  // order: radius 0.5 with height 0.6 gives 1.0, while GetHeight still returns 0.6.
  shape.height = std::max(m_Height, 2.0f * m_Radius);
  shape.direction = m_Direction;
  return shape;
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  m_Mesh = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  m_Convex = convex;
  ShapeChanged();
}

ColliderShape MeshCollider::GetShape() const {
  ColliderShape shape;
  shape.kind = ColliderShapeKind::Mesh;
  shape.center = GetCenter();
  shape.mesh = m_Mesh;
  shape.convex = m_Convex;
  return shape;
}

}  // namespace sniper::engine
