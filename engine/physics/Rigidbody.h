#pragma once

#include <glm/glm.hpp>

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"

namespace sniper::engine {

// A body simulated by the physics world, made of the solid colliders on its own object (their
// compound, each at its centre). Its origin is the object's position.
//   dynamic    the world moves it and writes its pose back to the Transform after every step;
//              moving the Transform by code teleports it (velocity kept)
//   kinematic  it follows its Transform at every step and pushes dynamic bodies; forces and
//              velocities set on it are ignored
// Gravity is per body (useGravity). Values set while the body is not in a world are kept and
// applied when it enters one.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

  float GetMass() const { return m_Mass; }
  void SetMass(float mass);
  bool IsKinematic() const { return m_Kinematic; }
  void SetKinematic(bool kinematic);
  bool GetUseGravity() const { return m_UseGravity; }
  void SetUseGravity(bool useGravity);
  float GetDrag() const { return m_Drag; }
  void SetDrag(float drag);
  float GetAngularDrag() const { return m_AngularDrag; }
  void SetAngularDrag(float drag);

  glm::vec3 GetVelocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second, world axes.
  glm::vec3 GetAngularVelocity() const;
  void SetAngularVelocity(const glm::vec3& radiansPerSecond);
  // The simulated pose (the Transform's after a step).
  glm::vec3 GetPosition() const;
  glm::quat GetRotation() const;

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // Our own blast: with d the distance from centre to this body's position, nothing happens when
  // d >= radius; otherwise the body gets AddForce(direction * force * (1 - d / radius), mode),
  // where direction points from the centre lowered by upwardsModifier (centre - (0, modifier, 0))
  // to the body (straight up when they coincide). A radius <= 0 means no falloff and no limit.
  void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  // Bullet's friction of the body's surface (a contact takes the product of both sides').
  float GetFriction() const { return m_Friction; }
  void SetFriction(float friction);

  // A body that settles quickly: extra damping while it moves slowly, and it sleeps at higher
  // speeds (a fallen limb that trembles against its joint and the ground goes to sleep).
  bool GetSettlesQuickly() const { return m_SettlesQuickly; }
  void SetSettlesQuickly(bool settles);

  // Bodies of one non-zero group never touch each other (the bones of one figure); 0: no group.
  int GetCollisionGroup() const { return m_CollisionGroup; }
  void SetCollisionGroup(int group) { m_CollisionGroup = group; }

  bool IsSleeping() const;
  void WakeUp();
  // Stops a dynamic body and puts it to sleep until something touches it (nothing for a
  // kinematic body).
  void Sleep();

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorld::Impl;
  void Changed();
  PhysicsWorld::Impl& WorldImpl() const;

  float m_Mass = 1.0f;
  float m_Drag = 0.0f;
  float m_AngularDrag = 0.05f;
  bool m_Kinematic = false;
  bool m_UseGravity = true;
  int m_CollisionGroup = 0;
  float m_Friction = 0.5f;
  bool m_SettlesQuickly = false;
  glm::vec3 m_Velocity{0.0f};
  glm::vec3 m_AngularVelocity{0.0f};
};

}  // namespace sniper::engine
