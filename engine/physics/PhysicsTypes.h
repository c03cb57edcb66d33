#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace sniper::engine {

class Collider;
class Rigidbody;
class Transform;

// One bit per layer (bit n = layer n).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr LayerMask LayerBit(int layer) { return layer >= 0 && layer < 32 ? (1u << layer) : 0u; }

// Whether a query reports trigger colliders.
enum class QueryTriggers : std::uint8_t { Collide = 0, Ignore = 1 };
const char* ToString(QueryTriggers value);

// How AddForce, AddTorque and AddExplosionForce act on a dynamic body:
//   Force           accumulated and applied over the next physics step (mass matters)
//   Impulse         at once: velocity += impulse / mass
//   VelocityChange  at once: velocity += value (mass ignored)
//   Acceleration    accumulated like Force but mass ignored
// Kinematic bodies ignore all of them.
enum class ForceMode : std::uint8_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 3 };
const char* ToString(ForceMode mode);

// A query result. The empty hit (no collider) has zero point, normal and distance.
struct RaycastHit {
  ComponentHandle<Collider> collider;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;

  bool IsEmpty() const { return !collider.WasSet(); }
  // Null when there is no collider or it has been destroyed since.
  Collider* GetCollider() const;
  Transform* GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

// What OnCollisionEnter/Exit receive: the other collider and the first contact.
struct Collision {
  ComponentHandle<Collider> collider;
  ObjectHandle gameObject;
  glm::vec3 point{0.0f};
  // From the other collider toward this one.
  glm::vec3 normal{0.0f};
  // This body's velocity minus the other's at the moment of contact.
  glm::vec3 relativeVelocity{0.0f};

  Collider* GetCollider() const;
};

}  // namespace sniper::engine
