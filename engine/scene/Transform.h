#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/MathConventions.h"

namespace sniper::engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy
// itself (parent and ordered children). World values are derived from the parents and cached.
// Conventions (axes, Euler order) are those of engine/math/MathConventions.h.
class Transform {
 public:
  // Local position 50000 on every axis: where the game parks an object "out of sight".
  static constexpr float kOutOfSightCoordinate = 50000.0f;

  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *m_GameObject; }

  glm::vec3 GetPosition() const;
  void SetPosition(const glm::vec3& position);
  glm::quat GetRotation() const;
  void SetRotation(const glm::quat& rotation);
  void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
  glm::vec3 GetEulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);

  const glm::vec3& GetLocalPosition() const { return m_LocalPosition; }
  void SetLocalPosition(const glm::vec3& position);
  const glm::quat& GetLocalRotation() const { return m_LocalRotation; }
  void SetLocalRotation(const glm::quat& rotation);
  // Each angle in [0, 360) when read.
  glm::vec3 GetLocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  const glm::vec3& GetLocalScale() const { return m_LocalScale; }
  void SetLocalScale(const glm::vec3& scale);
  // The product of the scales up the hierarchy, ignoring rotation.
  glm::vec3 GetLossyScale() const;

  // Local position (50000, 50000, 50000).
  void MoveOutOfSight();
  bool IsOutOfSight() const;

  glm::vec3 Forward() const;
  glm::vec3 Up() const;
  glm::vec3 Right() const;

  // Turns +Z toward the target point with +Y as near to worldUp as possible.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = math::kUp);
  void LookAt(const Transform& target, const glm::vec3& worldUp = math::kUp);
  void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
  void Translate(const glm::vec3& delta, bool worldSpace = false);

  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
  const glm::mat4& GetLocalToWorldMatrix() const;
  glm::mat4 GetWorldToLocalMatrix() const;

  Transform* GetParent() const { return m_Parent; }
  Transform& GetRoot();
  // Moves this object under parent (null: to the scene root), appended as the last child.
  // keepWorldPose keeps the world position, rotation and (as far as a lossy scale allows) scale;
  // otherwise the local values are kept and the world pose follows the new parent.
  // A parent inside this object's own subtree is refused with one error.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t GetChildCount() const { return m_Children.size(); }
  Transform& GetChild(std::size_t index) const { return *m_Children[index]; }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const Transform& ancestor) const;
  // A direct child by name, or a path of names separated by '/'; null when none.
  Transform* Find(std::string_view path) const;

  // Bumped whenever this transform or a parent changes.
  std::uint64_t GetChangeStamp() const { return m_ChangeStamp; }

  // For the physics world: a watched transform reports a change of itself, a parent or its
  // object's layer once (PhysicsWorld::NoteMoved) until the world has synced it, so the world
  // looks at what moved instead of at every collider.
  void SetPhysicsWatched(bool watched) { m_PhysicsWatched = watched; }
  bool IsPhysicsWatched() const { return m_PhysicsWatched; }
  // The world has taken the report: the next change reports again.
  void ClearPhysicsReport() { m_PhysicsReported = false; }

 private:
  friend class GameObject;
  friend class Scene;
  explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
  void MarkDirty();
  void ReportToPhysics();
  void UpdateWorld() const;
  void DetachFromParent();
  void AttachTo(Transform* parent, std::size_t index);

  GameObject* m_GameObject;
  Transform* m_Parent = nullptr;
  std::vector<Transform*> m_Children;
  glm::vec3 m_LocalPosition{0.0f};
  glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_LocalScale{1.0f};
  mutable glm::mat4 m_World{1.0f};
  mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 m_WorldPosition{0.0f};
  mutable bool m_Dirty = true;
  bool m_PhysicsWatched = false;
  bool m_PhysicsReported = false;
  std::uint64_t m_ChangeStamp = 1;
};

}  // namespace sniper::engine
