/*
 * Keeps a body's settings in the component and carries them over to the Bullet body that the world
 * holds for it. Mass, drag, friction and mode changes are stored first and then trigger a rebuild
 * of the object, while velocity, gravity and force calls act directly on the live Bullet body.
 * That body is looked up on each call and no pointer to it is kept here. Without one, velocities
 * come from the stored members and the pose from the Transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletWorld.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {
// Null when the world has no proxy for this component, so callers test the result even for an
// enabled body.
btRigidBody* BodyOf(const Rigidbody& body, const PhysicsWorld::Impl& impl) {
  PhysicsProxy* proxy = impl.FindBodyProxy(body);
  return proxy != nullptr ? proxy->RigidBody() : nullptr;
}
}  // namespace

// Goes through the scene, so each use below first checks IsActiveAndEnabled().
PhysicsWorld::Impl& Rigidbody::WorldImpl() const { return *GetScene().GetPhysics().m_Impl; }

// Velocities are copied through the getters because the source's stored members can lag behind its
// Bullet body while it is simulated.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_Mass(other.m_Mass),
      m_Drag(other.m_Drag),
      m_AngularDrag(other.m_AngularDrag),
      m_Kinematic(other.m_Kinematic),
      m_UseGravity(other.m_UseGravity),
      m_CollisionGroup(other.m_CollisionGroup),
      m_Friction(other.m_Friction),
      m_SettlesQuickly(other.m_SettlesQuickly),
      m_Velocity(other.GetVelocity()),
      m_AngularVelocity(other.GetAngularVelocity()) {}

void Rigidbody::OnEnable() { GetScene().GetPhysics().RebuildObject(GetGameObject()); }
void Rigidbody::OnDisable() { GetScene().GetPhysics().RebuildObject(GetGameObject()); }

void Rigidbody::Changed() {
  if (IsActiveAndEnabled()) {
    GetScene().GetPhysics().RebuildObject(GetGameObject());
  }
}

void Rigidbody::SetMass(float mass) {
  // The floor keeps force / m_Mass in AddForce finite: a mass of 0 becomes 1e-6.
  m_Mass = std::max(mass, 1e-6f);
  Changed();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (m_Kinematic == kinematic) {
    return;
  }
  if (btRigidBody* rb = IsActiveAndEnabled() ? BodyOf(*this, WorldImpl()) : nullptr; rb != nullptr && kinematic) {
    m_Velocity = ToGlm(rb->getLinearVelocity());
    m_AngularVelocity = ToGlm(rb->getAngularVelocity());
  }
  m_Kinematic = kinematic;
  if (kinematic) {
    m_Velocity = glm::vec3(0.0f);
    m_AngularVelocity = glm::vec3(0.0f);
  }
  // The rebuild comes last so that it sees the new mode and the cleared velocities.
  Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  m_UseGravity = useGravity;
  if (!IsActiveAndEnabled()) {
    return;
  }
  PhysicsWorld& world = GetScene().GetPhysics();
  if (btRigidBody* rb = BodyOf(*this, *world.m_Impl)) {
    // Gravity is changed in place, without a rebuild. Bullet does not move a sleeping body, so
    // without the wake-up one resting in mid-air would stay there after gravity is turned on.
    rb->setGravity(useGravity ? ToBt(world.GetGravity()) : btVector3(0.0f, 0.0f, 0.0f));
    rb->activate(true);
  }
}

void Rigidbody::SetSettlesQuickly(bool settles) {
  m_SettlesQuickly = settles;
  Changed();
}

void Rigidbody::SetFriction(float friction) {
  m_Friction = std::max(friction, 0.0f);
  Changed();
}

void Rigidbody::SetDrag(float drag) {
  m_Drag = std::max(drag, 0.0f);
  Changed();
}

void Rigidbody::SetAngularDrag(float drag) {
  m_AngularDrag = std::max(drag, 0.0f);
  Changed();
}

glm::vec3 Rigidbody::GetVelocity() const {
  if (IsActiveAndEnabled()) {
    if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
      return ToGlm(rb->getLinearVelocity());
    }
  }
  return m_Velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (m_Kinematic) {
    return;
  }
  // Stored as well as passed on, so the value survives when there is no Bullet body. Setting a
  // velocity does not wake a sleeping body, hence activate.
  m_Velocity = velocity;
  if (IsActiveAndEnabled()) {
    if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
      rb->setLinearVelocity(ToBt(velocity));
      rb->activate(true);
    }
  }
}

glm::vec3 Rigidbody::GetAngularVelocity() const {
  if (IsActiveAndEnabled()) {
    if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
      return ToGlm(rb->getAngularVelocity());
    }
  }
  return m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
  if (m_Kinematic) {
    return;
  }
  m_AngularVelocity = radiansPerSecond;
  if (IsActiveAndEnabled()) {
    if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
      rb->setAngularVelocity(ToBt(radiansPerSecond));
      rb->activate(true);
    }
  }
}

glm::vec3 Rigidbody::GetPosition() const {
  if (IsActiveAndEnabled()) {
    if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
      return ToGlm(rb->getWorldTransform().getOrigin());
    }
  }
  return GetTransform().GetPosition();
}

glm::quat Rigidbody::GetRotation() const {
  if (IsActiveAndEnabled()) {
    if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
      return ToGlm(rb->getWorldTransform().getRotation());
    }
  }
  return GetTransform().GetRotation();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (m_Kinematic) {
    return;
  }
  btRigidBody* rb = IsActiveAndEnabled() ? BodyOf(*this, WorldImpl()) : nullptr;
  if (rb == nullptr) {
    // Not simulated now: an instant change still counts, an accumulated force has no step to act in.
    if (mode == ForceMode::Impulse) {
      m_Velocity += force / m_Mass;
    } else if (mode == ForceMode::VelocityChange) {
      m_Velocity += force;
    }
    return;
  }
  rb->activate(true);
  // Bullet divides forces and impulses by the mass. With mass 2 and an input of 10, Impulse adds 5
  // to the speed and VelocityChange adds 10; Acceleration multiplies by the mass first, giving a
  // force of 20 and an acceleration of 10.
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: rb->applyCentralForce(ToBt(force * m_Mass)); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + ToBt(force)); break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (m_Kinematic) {
    return;
  }
  btRigidBody* rb = IsActiveAndEnabled() ? BodyOf(*this, WorldImpl()) : nullptr;
  if (rb == nullptr) {
    // Only a velocity change can be kept here: turning an impulse into spin takes an inertia
    // tensor, which this component does not store.
    if (mode == ForceMode::VelocityChange) {
      m_AngularVelocity += torque;
    }
    return;
  }
  rb->activate(true);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(torque)); break;
    case ForceMode::Acceleration: {
      // Torque is inertia times angular acceleration, but Bullet holds the inverse tensor, so it
      // is inverted back. A tensor with a determinant near zero has no usable inverse, and no
      // torque is applied.
      const btMatrix3x3& inverseInertia = rb->getInvInertiaTensorWorld();
      if (std::abs(inverseInertia.determinant()) > 1e-12f) {
        rb->applyTorque(inverseInertia.inverse() * ToBt(torque));
      }
      break;
    }
  }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const glm::vec3 position = GetPosition();
  const float distance = glm::length(position - centre);
  float falloff = 1.0f;
  if (radius > 0.0f) {
    if (distance >= radius) {
      return;
    }
    falloff = 1.0f - distance / radius;
  }
  // Distance and falloff use the real centre; only the direction uses the lowered one. With force
  // 100, radius 10, modifier 3 and a body 4 to the side, falloff is 0.6 and direction (0.8, 0.6),
  // so the push is 48 sideways and 36 up.
  const glm::vec3 lowered = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
  const glm::vec3 away = position - lowered;
  const float length = glm::length(away);
  const glm::vec3 direction = length > 1e-6f ? away / length : math::kUp;
  AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
  if (!IsActiveAndEnabled()) {
    return false;
  }
  btRigidBody* rb = BodyOf(*this, WorldImpl());
  return rb != nullptr && !rb->isActive();
}

void Rigidbody::Sleep() {
  if (!IsActiveAndEnabled() || m_Kinematic) {
    return;
  }
  if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
    // Speeds are cleared before sleeping, so a later wake-up does not resume the old motion.
    rb->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rb->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    rb->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  if (!IsActiveAndEnabled()) {
    return;
  }
  if (btRigidBody* rb = BodyOf(*this, WorldImpl())) {
    // Passing true wakes kinematic bodies too, which Bullet would otherwise skip.
    rb->activate(true);
  }
}

}  // namespace sniper::engine
