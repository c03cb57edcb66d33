#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace sniper::engine {

class CharacterJoint;
class Collider;
class GameObject;
class Rigidbody;

// The rigid-body world of one scene (each Scene owns one). Colliders and rigid bodies enter and
// leave it by themselves as they are enabled and disabled.
//
// Time: Advance(gameDelta, fixedStep) adds the frame's game time (already scaled by the game
// speed) to an accumulator and takes as many steps of exactly fixedStep as it holds (at most
// kMaxStepsPerFrame; the rest is dropped). The clock's fixed step is base x game speed, so at
// speed 0.1 one second of frames advances the simulation by 0.1 s; at speed 0 or with a fixed
// step of 0 no step is taken and nothing moves.
//
// Filtering: a collider's layer is its collision group bit; SetLayerCollision builds the masks.
// Contacts are looked for only where at least one side is a dynamic (not kinematic) rigid body,
// or where a trigger meets a rigid body (or a trigger on a rigid body's object meets anything);
// kinematic and static colliders touching each other raise no events. Two colliders of the same
// object never touch. Static colliders sleep: their bounds follow only when they move.
//
// Events: after each step, a pair of colliders that starts touching gets one OnTriggerEnter
// (when either is a trigger) or OnCollisionEnter on every live component of both objects, and
// one Exit when it stops touching. A pair whose collider is disabled or destroyed is dropped
// without an Exit; touching again after re-enabling is a new Enter.
//
// Queries see the Transforms as they are now (SyncTransforms runs first). Transforms report their
// changes, so a sync costs what moved, not what exists.
class PhysicsWorld {
 public:
  static constexpr int kMaxStepsPerFrame = 32;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(const glm::vec3& gravity);
  glm::vec3 GetGravity() const;

  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool GetLayerCollision(int layerA, int layerB) const;

  // Returns the number of steps taken.
  int Advance(float gameDeltaSeconds, float fixedStepSeconds);
  // Exactly one step (no step for seconds <= 0).
  void Step(float seconds);
  double GetSimulatedSeconds() const { return m_SimulatedSeconds; }
  std::int64_t GetStepCount() const { return m_StepCount; }

  // The nearest hit along the ray within maxDistance; false and an empty hit when none.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, LayerMask mask = kAllLayers,
               QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider the ray crosses (one hit each, its nearest), nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
  // A ray along -Y from origin.
  bool RaycastDown(const glm::vec3& origin, float maxDistance, RaycastHit& hit, LayerMask mask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider a sphere of the radius touches on its way along the ray, one hit each, nearest
  // first (equal distances keep the order found). Distance is how far the centre travelled, point
  // the contact on the collider. Colliders the sphere already overlaps at the origin are reported
  // first, at distance 0 with point = the ray origin and normal = -direction (Bullet's sweep alone
  // would miss them). A triangle mesh counts as overlapped only where the sphere touches its
  // surface.
  std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Collide);
  // The same into hits (cleared first): no allocation once the buffers have grown.
  void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<RaycastHit>& hits,
                     LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders that overlap the sphere (touching surfaces count).
  std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);

  // Pushes moved Transforms (and changed layers and scales) into the world.
  void SyncTransforms();
  // Called by a watched Transform (and its object's layer) when it changes: it is synced next.
  void NoteMoved(GameObject& object);
  std::size_t GetColliderCount() const;
  std::size_t GetBodyCount() const;

  // Called by a CharacterJoint as it starts and stops taking part. The world builds the joint's
  // constraint before a step while both bodies are in it and one of them is dynamic.
  void AddJoint(CharacterJoint& joint);
  void RemoveJoint(CharacterJoint& joint);
  // Joints whose constraint the solver holds now.
  std::size_t GetSolvedJointCount() const;

  // Called by Collider and Rigidbody when they start or stop taking part or change shape.
  void RebuildObject(GameObject& object);
  void ForgetObject(GameObject& object);

  struct Impl;

 private:
  friend class Rigidbody;
  std::unique_ptr<Impl> m_Impl;
  double m_Accumulator = 0.0;
  double m_SimulatedSeconds = 0.0;
  std::int64_t m_StepCount = 0;
};

}  // namespace sniper::engine
