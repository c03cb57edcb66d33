#pragma once

// Private to engine/physics: the Bullet side of PhysicsWorld. Never include from a public header.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace sniper::engine {

enum class ProxyKind : std::uint8_t { Static = 0, BodyTrigger = 1, Body = 2 };

// One Bullet collision object with the shapes and mesh data it uses.
struct PhysicsProxy {
  ProxyKind kind = ProxyKind::Static;
  GameObject* owner = nullptr;
  Collider* collider = nullptr;              // Static and BodyTrigger
  Rigidbody* body = nullptr;                 // Body, and the body of a BodyTrigger
  std::vector<Collider*> children;           // Body: compound child i is children[i]
  std::unique_ptr<btCollisionObject> object; // a btRigidBody for Body
  std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the last one is the object's shape
  std::vector<std::unique_ptr<btStridingMeshInterface>> meshes;
  std::vector<std::vector<btVector3>> meshVertices;
  std::vector<std::vector<int>> meshIndices;
  std::uint64_t syncedStamp = 0;
  // Increasing in the order proxies were added: syncs go in this order, as over `proxies`.
  std::uint64_t sequence = 0;
  int layer = 0;
  glm::vec3 scale{1.0f};
  bool trigger = false;

  btRigidBody* RigidBody() const { return kind == ProxyKind::Body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  // The collider behind a contact or hit on this proxy (a compound child index, or -1).
  Collider* ColliderAt(int childIndex) const {
    if (kind != ProxyKind::Body) {
      return collider;
    }
    if (children.empty()) {
      return nullptr;
    }
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < children.size()) {
      return children[static_cast<size_t>(childIndex)];
    }
    return children[0];
  }
};

struct ObjectEntry {
  std::vector<std::unique_ptr<PhysicsProxy>> proxies;
};

struct PairState {
  ComponentHandle<Collider> a;
  ComponentHandle<Collider> b;
  bool trigger = false;
  glm::vec3 point{0.0f};
  glm::vec3 normalOnB{0.0f};
  glm::vec3 velocityA{0.0f};
  glm::vec3 velocityB{0.0f};
};

// One contact pair of the last step, keyed by its colliders (lower address first).
struct PairEntry {
  const Collider* a = nullptr;
  const Collider* b = nullptr;
  std::uint32_t found = 0;  // place among the step's manifolds: the first of a key is kept
  PairState state;
};

// One raw hit of a query before it is collapsed to one per collider.
struct RawHit {
  const btCollisionObject* object = nullptr;
  int child = -1;
  float fraction = 0.0f;
  btVector3 point;
  btVector3 normal;
};

// Bullet's default pools hold 4096 contacts and algorithms each, filled in when a world is made:
// a level's few hundred fit in far less, and more grow from the heap as Bullet does anyway.
inline btDefaultCollisionConstructionInfo LevelSizedPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

class CharacterJoint;

// A joint and the constraint the solver holds for it (none while a body is missing or both are
// kinematic).
struct JointEntry {
  CharacterJoint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  btRigidBody* a = nullptr;
  btRigidBody* b = nullptr;
};

struct PhysicsWorld::Impl {
  Impl();
  ~Impl();

  btDefaultCollisionConfiguration configuration{LevelSizedPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  std::unique_ptr<btOverlapFilterCallback> filter;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  std::uint32_t layerMasks[32];
  std::unordered_map<GameObject*, ObjectEntry> objects;
  std::vector<PhysicsProxy*> proxies;  // every proxy, in the order added
  std::vector<PhysicsProxy*> dynamicBodies;  // the non-kinematic bodies, in the order added
  // Every collision object that is not static, in Bullet's own array order (sorted before a step
  // when objects came or went): the per-object work of a step walks this, not every collider.
  std::vector<btCollisionObject*> awake;
  bool awakeUnsorted = false;
  std::uint64_t nextSequence = 1;
  // Objects whose transform (or layer) changed since the last sync, each once.
  std::vector<GameObject*> moved;
  // Sorted by key; the step before's and the step's own, swapped each step.
  std::vector<PairEntry> pairs;
  std::vector<PairEntry> current;
  // Reused by every step and query so that they allocate nothing once grown.
  std::vector<PairState> enters;
  std::vector<PairState> exits;
  std::vector<PhysicsProxy*> syncing;
  std::vector<GameObject*> rescaled;
  static constexpr std::size_t kRawHitReserve = 64;
  std::vector<RawHit> rawHits;
  std::vector<RaycastHit> queryHits;
  bool destroying = false;
  std::vector<JointEntry> joints;
  // Bodies came, went or changed kind since the joints were last matched to them.
  bool jointsDirty = false;

  PhysicsProxy* FindBodyProxy(const Rigidbody& body) const;
  void AddProxy(std::unique_ptr<PhysicsProxy> proxy, ObjectEntry& entry);
  void RemoveEntry(GameObject& object);
  void Build(GameObject& object);
  void SyncProxy(PhysicsProxy& proxy, bool force);
  bool Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers) const;
  void WriteBack();
  void UpdateContacts();
  void DropConstraints(const btRigidBody* rb);
  void DropConstraint(JointEntry& entry);
  void RefreshJoints();
};

inline btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace sniper::engine
