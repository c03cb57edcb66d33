/*
 * Keeps a Bullet world in step with the scene and reports contacts back to components. Build turns
 * an object's active colliders and rigidbody into proxies, each owning one Bullet object. Step
 * pushes moved transforms into Bullet, refreshes joints, simulates, writes dynamic poses back and
 * then compares contact pairs with the previous step to send enter and exit calls. Proxies are
 * owned by the object's entry, while several lists hold raw pointers to them, so AddProxy and
 * RemoveEntry must keep those lists in agreement. Joints and rescaled objects are handled late,
 * through dirty flags and lists, before the next simulation.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "engine/log/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {

// The kind is tested first because a proxy of a static collider has no body to ask.
bool IsDynamic(const PhysicsProxy& proxy) { return proxy.kind == ProxyKind::Body && !proxy.body->IsKinematic(); }

// Bullet only needs to look at pairs where something responds (a dynamic body) or a trigger is
// involved, and never inside one object: kinematic and static colliders touching each other
// would only cost narrow-phase work nobody listens to.
struct LayerOverlapFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Both sides must agree: each one's layer bit has to be set in the other's mask.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
        (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
      return false;
    }
    const auto* pa = static_cast<const PhysicsProxy*>(static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer());
    const auto* pb = static_cast<const PhysicsProxy*>(static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer());
    if (pa == nullptr || pb == nullptr) {
      return true;
    }
    // Comes before the trigger test, so a static trigger never pairs with a static collider; at
    // least one side needs a rigidbody.
    if (pa->kind == ProxyKind::Static && pb->kind == ProxyKind::Static) {
      return false;
    }
    if (!IsDynamic(*pa) && !IsDynamic(*pb) && !pa->trigger && !pb->trigger) {
      return false;
    }
    // Bodies sharing a non-zero collision group ignore each other. Group 0 means no group, so two
    // bodies left at 0 still collide.
    if (pa->body != nullptr && pb->body != nullptr && pa->body->GetCollisionGroup() != 0 &&
        pa->body->GetCollisionGroup() == pb->body->GetCollisionGroup()) {
      return false;
    }
    return pa->owner != pb->owner;
  }
};

// Layer 31 yields a negative int, which does no harm as the value is only used for bit tests.
int GroupOf(int layer) { return static_cast<int>(LayerBit(layer)); }

// Bullet's per-step island bookkeeping, over the objects that are not static only. Statics keep
// what Bullet would write to them every step (no island, no companion): they are asleep, take no
// part in islands and are never activated.
class AwakeIslandManager final : public btSimulationIslandManager {
 public:
  // Holds a reference to the list, not a copy: the list must outlive the world, and later
  // additions and removals are seen at the next step.
  explicit AwakeIslandManager(const std::vector<btCollisionObject*>& awake) : m_Awake(awake) {}

  // Numbers the dynamic objects from 0 without gaps and gives kinematic ones -1. For dynamic,
  // kinematic, dynamic the tags are 0, -1, 1 and the union-find gets two elements.
  // storeIslandActivationState counts the same way, so the list must not change order between the
  // two calls.
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    int index = 0;
    for (btCollisionObject* object : m_Awake) {
      object->setIslandTag(object->isStaticOrKinematicObject() ? -1 : index++);
      object->setCompanionId(-1);
      object->setHitFraction(1.0f);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  void storeIslandActivationState(btCollisionWorld* /*world*/) override {
    int index = 0;
    for (btCollisionObject* object : m_Awake) {
      if (!object->isStaticOrKinematicObject()) {
        // Touching bodies were merged by findUnions, so they get the same root here and thereby
        // the same island.
        object->setIslandTag(getUnionFind().find(index));
        // Bullet later reads this field as an index into the world's whole object array when it
        // builds the islands. The position within m_Awake would point at the wrong object, since
        // statics are missing from that list.
        getUnionFind().getElement(index).m_sz = object->getWorldArrayIndex();
        object->setCompanionId(-1);
        ++index;
      } else {
        object->setIslandTag(-1);
        object->setCompanionId(-2);
      }
    }
  }

 private:
  const std::vector<btCollisionObject*>& m_Awake;
};

// The dynamics world with its whole-array walks narrowed to the objects that are not static.
class AwakeDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  AwakeDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration, const std::vector<btCollisionObject*>& awake)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), m_Awake(awake) {
    // The base class made its manager with btAlignedAlloc and placement new, and its destructor
    // releases the replacement the same way. The new one must therefore come from the same
    // allocator, not from plain new.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(AwakeIslandManager), 16)) AwakeIslandManager(awake);
    m_ownsIslandManager = true;
    setForceUpdateAllAabbs(false);
  }

  // Sleeping statics are skipped by Bullet's own walk; the order of the others is kept. Only
  // dynamic bodies move in a step: kinematic ones and triggers move when their transforms do,
  // and their bounds are refreshed then (SyncProxy), so a still crowd costs nothing here.
  void updateAabbs() override {
    // The list also holds kinematic objects, including a body's triggers, so they have to be
    // filtered out here.
    for (btCollisionObject* object : m_Awake) {
      if (object->isActive() && !object->isStaticOrKinematicObject()) {
        updateSingleAabb(object);
      }
    }
  }

  // Bullet's walk damps and predicts every dynamic body, asleep or not: the fallen bodies of a
  // level lie asleep and would cost every step. A sleeping body does not move (its prediction is
  // where it lies) and wakes before it is stepped again.
  void predictUnconstraintMotion(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (!body->isStaticOrKinematicObject() && body->isActive()) {
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
      }
    }
  }

  // Only rigid bodies that are not static can be kinematic (kinematic changes rebuild the body).
  void saveKinematicState(btScalar timeStep) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) {
        continue;
      }
      // A still body (a figure in a held pose) keeps its zero velocities: nothing to derive.
      if (body->getLinearVelocity().isZero() && body->getAngularVelocity().isZero() &&
          body->getWorldTransform() == body->getInterpolationWorldTransform()) {
        continue;
      }
      body->saveKinematicState(timeStep);
    }
  }

 private:
  const std::vector<btCollisionObject*>& m_Awake;
};

// Normalized first, because a rotation that has drifted from unit length would otherwise bring
// scaling into the Bullet basis.
btTransform PoseOf(const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBt(glm::normalize(rotation)), ToBt(position));
}

float MaxAbs(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// The tolerance keeps rounding in the world scale from triggering a full rebuild.
bool SameScale(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(1e-5f)));
}

// Builds the Bullet shape for a collider at the given world scale; the proxy owns it.
btCollisionShape* MakeShape(const ColliderShape& desc, const glm::vec3& scale, bool forBody, PhysicsProxy& proxy) {
  constexpr float kMinExtent = 1e-4f;
  std::unique_ptr<btCollisionShape> shape;
  switch (desc.kind) {
    case ColliderShapeKind::Box: {
      // Half extents, as Bullet wants them, made positive for mirrored scales and kept above zero
      // for flat boxes. Size 2 at scale -3 gives 3.
      const glm::vec3 half = glm::max(glm::abs(desc.size * scale) * 0.5f, glm::vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Thin boxes get a smaller margin so that it never takes up the whole thickness: a half
      // extent of 0.02 gives 0.01, one of 0.5 gives the usual 0.04.
      box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
      shape = std::move(box);
      break;
    }
    case ColliderShapeKind::Sphere:
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
      // becomes 1.5.
      shape = std::make_unique<btSphereShape>(std::max(desc.radius * MaxAbs(scale), kMinExtent));
      break;
    case ColliderShapeKind::Capsule: {
      const int axis = std::clamp(desc.direction, 0, 2);
      const glm::vec3 s = glm::abs(scale);
      // The radius follows the larger of the two axes across the capsule, the height only the axis
      // along it. Radius 0.5 and height 2 along y at scale (2, 3, 1) give radius 1 and height 6.
      const float radial = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      const float radius = std::max(desc.radius * radial, kMinExtent);
      const float height = desc.height * s[axis];
      // Bullet's height leaves out the two round caps, so radius 1 and height 6 leave 4. A capsule
      // shorter than its caps becomes a sphere.
      const float cylinder = std::max(0.0f, height - 2.0f * radius);
      if (axis == 0) {
        shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
      } else if (axis == 1) {
        shape = std::make_unique<btCapsuleShape>(radius, cylinder);
      } else {
        shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      }
      break;
    }
    case ColliderShapeKind::Mesh: {
      const Mesh* mesh = desc.mesh.get();
      const std::vector<std::uint32_t> triangles = mesh != nullptr ? mesh->GetAllTriangles() : std::vector<std::uint32_t>();
      // The calls below take the address of vertices[0], so an empty mesh has to be turned away
      // before them.
      if (mesh == nullptr || mesh->GetVertexCount() == 0 || triangles.empty()) {
        log::Error("MeshCollider on '{}' has no mesh with triangles; it takes no part in physics", proxy.owner->GetName());
        return nullptr;
      }
      std::vector<btVector3> vertices;
      vertices.reserve(mesh->GetVertexCount());
      for (const glm::vec3& v : mesh->GetVertices()) {
        // The scale is baked into the points, which is one reason a change of scale rebuilds the
        // object.
        vertices.push_back(ToBt(v * scale));
      }
      // Anything attached to a rigidbody, its triggers included, gets the convex hull; only static
      // colliders not marked convex keep their exact triangles.
      if (forBody || desc.convex) {
        auto hull = std::make_unique<btConvexHullShape>(vertices[0].m_floats, static_cast<int>(vertices.size()),
                                                        static_cast<int>(sizeof(btVector3)));
        hull->setMargin(0.01f);
        shape = std::move(hull);
        break;
      }
      std::vector<int> indices(triangles.begin(), triangles.end());
      // This array only points at the vertices and indices. They are moved into the proxy below,
      // which leaves their heap buffers where they are, so the pointers stay valid as long as the
      // proxy lives.
      auto array = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(indices.size() / 3), indices.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(vertices.size()), vertices[0].m_floats, static_cast<int>(sizeof(btVector3)));
      shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
      proxy.meshVertices.push_back(std::move(vertices));
      proxy.meshIndices.push_back(std::move(indices));
      proxy.meshes.push_back(std::move(array));
      break;
    }
  }
  // The proxy now owns the shape; callers get a borrowed pointer that lasts as long as the proxy.
  btCollisionShape* raw = shape.get();
  proxy.shapes.push_back(std::move(shape));
  return raw;
}

}  // namespace

PhysicsWorld::Impl::Impl() {
  // Room for the hits of a busy sweep, so a query made every frame does not grow it in play.
  rawHits.reserve(kRawHitReserve);
  filter = std::make_unique<LayerOverlapFilter>();
  // The world receives the `awake` list by reference and uses it in every step, so AddProxy and
  // RemoveEntry are all it takes to keep the world informed.
  world = std::make_unique<AwakeDynamicsWorld>(&dispatcher, &broadphase, &solver, &configuration, awake);
  world->getPairCache()->setOverlapFilterCallback(filter.get());
  world->setGravity(ToBt(gravity));
  std::fill(std::begin(layerMasks), std::end(layerMasks), 0xFFFFFFFFu);
}

PhysicsWorld::Impl::~Impl() {
  // The scene's objects may be gone already: leave their transforms alone.
  destroying = true;
  // Constraints refer to rigid bodies, so they leave the world before the bodies do.
  for (JointEntry& entry : joints) {
    DropConstraint(entry);
  }
  joints.clear();
  while (!objects.empty()) {
    RemoveEntry(*objects.begin()->first);
  }
}

// Null when the body has no proxy at present, for example because its object is inactive.
// RefreshJoints relies on this to leave a joint unsolved.
PhysicsProxy* PhysicsWorld::Impl::FindBodyProxy(const Rigidbody& body) const {
  auto it = objects.find(&body.GetGameObject());
  if (it == objects.end()) {
    return nullptr;
  }
  for (const auto& proxy : it->second.proxies) {
    if (proxy->kind == ProxyKind::Body && proxy->body == &body) {
      return proxy.get();
    }
  }
  return nullptr;
}

// Takes ownership through the entry and enters the proxy in the lists that its kind calls for. The
// layer indexes layerMasks, so it must lie in 0..31.
void PhysicsWorld::Impl::AddProxy(std::unique_ptr<PhysicsProxy> proxy, ObjectEntry& entry) {
  PhysicsProxy& p = *proxy;
  // A rising number in order of creation, by which SyncTransforms sorts its work.
  p.sequence = nextSequence++;
  // Set before the object joins the world: adding it can run the overlap filter at once, and the
  // filter reads the proxy from here. A null pointer would let pairs through that it should
  // refuse.
  p.object->setUserPointer(&p);
  const int group = GroupOf(p.layer);
  const int mask = static_cast<int>(layerMasks[p.layer]);
  if (p.kind == ProxyKind::Body) {
    world->addRigidBody(p.RigidBody(), group, mask);
  } else {
    world->addCollisionObject(p.object.get(), group, mask);
  }
  proxies.push_back(&p);
  if (IsDynamic(p)) {
    dynamicBodies.push_back(&p);
  }
  if (p.kind != ProxyKind::Static) {
    awake.push_back(p.object.get());
  } else {
    // What each step would write to a static (see AwakeIslandManager).
    p.object->setIslandTag(-1);
    p.object->setCompanionId(-2);
  }
  awakeUnsorted = true;
  entry.proxies.push_back(std::move(proxy));
}

// Takes all of an object's proxies out of the world and out of every list before their owner entry
// is erased. Does nothing for an object without an entry, so Build can call it unconditionally.
void PhysicsWorld::Impl::RemoveEntry(GameObject& object) {
  auto it = objects.find(&object);
  if (it == objects.end()) {
    return;
  }
  if (!destroying) {
    Transform& transform = object.GetTransform();
    transform.SetPhysicsWatched(false);
    // An object waiting to be synced must leave that queue too, or SyncTransforms would later read
    // through its pointer.
    if (std::erase(moved, &object) > 0) {
      transform.ClearPhysicsReport();
    }
  }
  for (auto& proxy : it->second.proxies) {
    if (btRigidBody* rb = proxy->RigidBody()) {
      // A constraint must not outlive either of its bodies. This also marks the joints dirty, so
      // they are made again once the body has been rebuilt.
      DropConstraints(rb);
      // Keep the motion for a rebuilt body.
      proxy->body->m_Velocity = ToGlm(rb->getLinearVelocity());
      proxy->body->m_AngularVelocity = ToGlm(rb->getAngularVelocity());
      world->removeRigidBody(rb);
    } else {
      world->removeCollisionObject(proxy->object.get());
    }
    std::erase(proxies, proxy.get());
    std::erase(dynamicBodies, proxy.get());
    std::erase(awake, proxy->object.get());
    // Bullet fills the gap with its last object: the array order changed.
    awakeUnsorted = true;
  }
  objects.erase(it);
}

// Always starts from nothing: old proxies are removed, then new ones are made from the components
// active now. With a rigidbody, its solid colliders share one compound and each trigger gets an
// object of its own; without one, every collider becomes its own static object.
void PhysicsWorld::Impl::Build(GameObject& object) {
  RemoveEntry(object);
  // RemoveEntry marks the joints only when it removed a body. A build can also bring the first
  // body a joint was waiting for, so they are marked here whatever was there before.
  jointsDirty = jointsDirty || !joints.empty();
  if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
    return;
  }
  // The first active rigidbody counts; further ones on the same object are passed over.
  Rigidbody* body = nullptr;
  for (Rigidbody* candidate : object.GetComponents<Rigidbody>()) {
    if (candidate->IsActiveAndEnabled()) {
      body = candidate;
      break;
    }
  }
  std::vector<Collider*> colliders;
  for (Collider* collider : object.GetComponents<Collider>()) {
    if (collider->IsActiveAndEnabled()) {
      colliders.push_back(collider);
    }
  }
  if (body == nullptr && colliders.empty()) {
    return;
  }
  Transform& transform = object.GetTransform();
  const glm::vec3 scale = transform.GetLossyScale();
  ObjectEntry entry;

  // Makes a proxy for one collider outside the compound: a static collider, or a trigger that
  // travels with a rigidbody. A collider whose mesh has no triangles adds nothing.
  auto makeSingle = [&](Collider* collider, ProxyKind kind, Rigidbody* owningBody) {
    auto proxy = std::make_unique<PhysicsProxy>();
    proxy->kind = kind;
    proxy->owner = &object;
    // Before it joins the world: the broadphase pairs it at once, by the body's collision group.
    proxy->body = owningBody;
    proxy->collider = collider;
    proxy->layer = object.GetLayer();
    proxy->scale = scale;
    proxy->trigger = collider->IsTrigger();
    btCollisionShape* shape = MakeShape(collider->GetShape(), scale, kind != ProxyKind::Static, *proxy);
    if (shape == nullptr) {
      return;
    }
    proxy->object = std::make_unique<btCollisionObject>();
    proxy->object->setCollisionShape(shape);
    int flags = kind == ProxyKind::Static ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    // Contacts with a trigger are still found, so UpdateContacts can report them, but the solver
    // does not push anything apart.
    if (proxy->trigger) {
      flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    proxy->object->setCollisionFlags(flags);
    if (kind != ProxyKind::Static) {
      proxy->object->setActivationState(DISABLE_DEACTIVATION);
    } else {
      // Asleep, as Bullet keeps its own static bodies: bounds are refreshed only when one moves
      // (SyncProxy), not every step; active bodies still collide with it.
      proxy->object->setActivationState(ISLAND_SLEEPING);
    }
    // Placed before it is added, so that the world computes its first bounds at the right
    // position.
    SyncProxy(*proxy, true);
    AddProxy(std::move(proxy), entry);
  };

  if (body != nullptr) {
    auto proxy = std::make_unique<PhysicsProxy>();
    proxy->kind = ProxyKind::Body;
    proxy->owner = &object;
    proxy->body = body;
    proxy->layer = object.GetLayer();
    proxy->scale = scale;
    auto compound = std::make_unique<btCompoundShape>();
    for (Collider* collider : colliders) {
      if (collider->IsTrigger()) {
        continue;
      }
      const ColliderShape desc = collider->GetShape();
      btCollisionShape* child = MakeShape(desc, scale, true, *proxy);
      if (child == nullptr) {
        continue;
      }
      // The compound's origin is the transform's position, so the offset sits in the child: centre
      // (0, 1, 0) at scale 2 puts it at (0, 2, 0). It is added together with the collider below,
      // so child i of the compound belongs to children[i]; a skipped collider enters neither.
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(desc.center * scale)), child);
      proxy->children.push_back(collider);
    }
    const bool kinematic = body->IsKinematic();
    // Bullet treats zero mass as immovable, which suits kinematic bodies. A dynamic body is kept
    // just above zero so that it never turns static by accident.
    const float mass = kinematic ? 0.0f : std::max(body->GetMass(), 1e-6f);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (!kinematic) {
      // Without solid colliders there is no volume to derive an inertia from. Using the mass for
      // every axis still lets torque turn the body.
      if (compound->getNumChildShapes() > 0) {
        compound->calculateLocalInertia(mass, inertia);
      } else {
        inertia = btVector3(mass, mass, mass);
      }
    }
    btCompoundShape* compoundRaw = compound.get();
    proxy->shapes.push_back(std::move(compound));
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compoundRaw, inertia);
    // Bullet multiplies velocity by (1 - damping) to the power of the time step, so this form
    // yields exp(-drag * time). Drag 1 becomes about 0.632, leaving some 37 percent of the speed
    // after one second whatever the step length.
    info.m_linearDamping = 1.0f - std::exp(-std::max(body->GetDrag(), 0.0f));
    info.m_angularDamping = 1.0f - std::exp(-std::max(body->GetAngularDrag(), 0.0f));
    info.m_friction = body->GetFriction();
    // The sleeping thresholds lie above Bullet's defaults of 0.8 and 1.0, so such a body may fall
    // asleep while still moving a little faster than others.
    if (body->GetSettlesQuickly()) {
      info.m_additionalDamping = true;
      info.m_linearSleepingThreshold = 1.6f;
      info.m_angularSleepingThreshold = 2.5f;
    }
    auto rb = std::make_unique<btRigidBody>(info);
    // Stops Bullet from writing the world's gravity into the body, which would override a
    // rigidbody that has gravity switched off. Gravity is set per body instead, below and in
    // SetGravity.
    rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (kinematic) {
      rb->setCollisionFlags(rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      rb->setActivationState(DISABLE_DEACTIVATION);
    }
    proxy->object = std::move(rb);
    SyncProxy(*proxy, true);
    btRigidBody* raw = proxy->RigidBody();
    // SyncProxy leaves this pose alone for kinematic bodies. Starting with both poses equal keeps
    // the placement of a new body from looking like motion.
    raw->setInterpolationWorldTransform(raw->getWorldTransform());
    AddProxy(std::move(proxy), entry);
    raw->setGravity(body->GetUseGravity() ? ToBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
    // Restores the motion that RemoveEntry saved, so rebuilding an object in flight, say after a
    // change of scale, does not stop it.
    if (!kinematic) {
      raw->setLinearVelocity(ToBt(body->m_Velocity));
      raw->setAngularVelocity(ToBt(body->m_AngularVelocity));
    }
    for (Collider* collider : colliders) {
      if (collider->IsTrigger()) {
        makeSingle(collider, ProxyKind::BodyTrigger, body);
      }
    }
  } else {
    for (Collider* collider : colliders) {
      makeSingle(collider, ProxyKind::Static, nullptr);
    }
  }
  // An object whose colliders all failed to give a shape is not registered, and its transform is
  // not watched. The proxies are held by unique_ptr, so moving the entry leaves the raw pointers
  // in the other lists valid.
  if (!entry.proxies.empty()) {
    objects.emplace(&object, std::move(entry));
    transform.SetPhysicsWatched(true);
  }
}

// Copies pose and layer from the scene into one Bullet object. The stamp and the layer show
// whether anything changed; `force` skips that test for a new proxy, whose stamp has not been set
// yet. Scale is not handled here, as SyncTransforms sends such objects to Build.
void PhysicsWorld::Impl::SyncProxy(PhysicsProxy& proxy, bool force) {
  Transform& transform = proxy.owner->GetTransform();
  const std::uint64_t stamp = transform.GetChangeStamp();
  const int layer = proxy.owner->GetLayer();
  if (!force && stamp == proxy.syncedStamp && layer == proxy.layer) {
    return;
  }
  if (layer != proxy.layer) {
    proxy.layer = layer;
    if (proxy.object->getBroadphaseHandle() != nullptr) {
      // The broadphase keeps a pair for as long as the bounds overlap and filters it only when
      // it is made: pairs chosen under the old layer would live on. Rejoin under the new one.
      const int group = GroupOf(layer);
      const int mask = static_cast<int>(layerMasks[layer]);
      if (btRigidBody* rb = proxy.RigidBody()) {
        world->removeRigidBody(rb);
        world->addRigidBody(rb, group, mask);
      } else {
        world->removeCollisionObject(proxy.object.get());
        world->addCollisionObject(proxy.object.get(), group, mask);
      }
      // Removal fills the gap with the last object, so the indices no longer match the order of
      // `awake`.
      awakeUnsorted = true;
    }
  }
  const glm::quat rotation = transform.GetRotation();
  if (proxy.kind == ProxyKind::Body) {
    const btTransform pose = PoseOf(transform.GetPosition(), rotation);
    btRigidBody* rb = proxy.RigidBody();
    rb->setWorldTransform(pose);
    // A dynamic body placed by the game takes the new pose as its interpolation pose too, so the
    // jump is not smoothed over. It is woken, as a sleeping body would otherwise hang where it was
    // put.
    if (!proxy.body->IsKinematic()) {
      rb->setInterpolationWorldTransform(pose);
      rb->activate(true);
    }
  } else {
    // The shape of a single object is centred on its own origin, so the collider's centre goes
    // into the object's position here and not into a child offset.
    proxy.object->setWorldTransform(PoseOf(transform.TransformPoint(proxy.collider->GetCenter()), rotation));
  }
  // The step refreshes the bounds of active dynamic bodies only. Without this, a moved static or
  // kinematic object would still be found at its old place. Before the object has joined the world
  // there is no handle and nothing to refresh.
  if (proxy.object->getBroadphaseHandle() != nullptr) {
    world->updateSingleAabb(proxy.object.get());
  }
  proxy.syncedStamp = stamp;
}

// The layer is read from the object itself and not from the proxy's copy, so a query sees a layer
// change even before the proxy is synced. A layer outside 0..31 has no bit and is never accepted.
bool PhysicsWorld::Impl::Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers) const {
  const auto* proxy = static_cast<const PhysicsProxy*>(object->getUserPointer());
  if (proxy == nullptr || (LayerBit(proxy->owner->GetLayer()) & mask) == 0) {
    return false;
  }
  return !(proxy->trigger && triggers == QueryTriggers::Ignore);
}

void PhysicsWorld::Impl::WriteBack() {
  for (PhysicsProxy* proxy : dynamicBodies) {
    btRigidBody* rb = proxy->RigidBody();
    // A sleeping body has not moved, and writing its transform would mark it as changed for
    // nothing.
    if (!rb->isActive()) {
      continue;
    }
    const btTransform& pose = rb->getWorldTransform();
    Transform& transform = proxy->owner->GetTransform();
    transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
    // Records this write as already known. Otherwise the next sync would take it for a move by the
    // game, reset the body's pose and wake it.
    proxy->syncedStamp = transform.GetChangeStamp();
  }
}

namespace {

template <typename Call>
void CallOnObject(GameObject& object, const Call& call) {
  // Components added by a callback are not called in this round, as the count is taken beforehand.
  // The second bound covers callbacks that remove some.
  const std::size_t count = object.GetComponentCount();
  for (std::size_t i = 0; i < count && i < object.GetComponentCount(); ++i) {
    Component& component = object.GetComponentAt(i);
    if (component.IsActiveAndEnabled()) {
      call(component);
    }
  }
}

// Tells both objects of one pair. Nothing is sent when either collider has been destroyed since
// the pair was recorded, which an earlier callback of the same step may have done.
void Dispatch(const PairState& pair, bool enter) {
  Collider* a = pair.a.Get();
  Collider* b = pair.b.Get();
  if (a == nullptr || b == nullptr) {
    return;
  }
  GameObject& objectA = a->GetGameObject();
  GameObject& objectB = b->GetGameObject();
  if (pair.trigger) {
    CallOnObject(objectA, [&](Component& c) {
      // Looked up again for each component, as the one called before it may have destroyed the
      // other collider.
      if (Collider* other = pair.b.Get()) {
        enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
      }
    });
    CallOnObject(objectB, [&](Component& c) {
      if (Collider* other = pair.a.Get()) {
        enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
      }
    });
    return;
  }
  // Each side sees the contact from its own point of view. If A falls at (0, -5, 0) onto a resting
  // B, A gets that relative velocity and B gets (0, 5, 0); the normal is turned round in the same
  // way.
  Collision forA{pair.b, ObjectHandle(&objectB), pair.point, pair.normalOnB, pair.velocityA - pair.velocityB};
  Collision forB{pair.a, ObjectHandle(&objectA), pair.point, -pair.normalOnB, pair.velocityB - pair.velocityA};
  CallOnObject(objectA, [&](Component& c) { enter ? c.OnCollisionEnter(forA) : c.OnCollisionExit(forA); });
  CallOnObject(objectB, [&](Component& c) { enter ? c.OnCollisionEnter(forB) : c.OnCollisionExit(forB); });
}

// Static objects and triggers are not rigid bodies and count as standing still.
glm::vec3 VelocityOf(const PhysicsProxy& proxy) {
  if (const btRigidBody* rb = proxy.RigidBody()) {
    return ToGlm(rb->getLinearVelocity());
  }
  return glm::vec3(0.0f);
}

}  // namespace

namespace {

bool KeyLess(const PairEntry& x, const PairEntry& y) {
  return std::pair(x.a, x.b) < std::pair(y.a, y.b);
}

// A binary search, so the list must already be sorted by KeyLess. Returns null when the key is
// absent; the pointer is good only until the list changes.
const PairEntry* FindPair(const std::vector<PairEntry>& sorted, const PairEntry& key) {
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), key, KeyLess);
  return it != sorted.end() && it->a == key.a && it->b == key.b ? &*it : nullptr;
}

}  // namespace

// Rebuilds the list of touching collider pairs from Bullet's manifolds and compares it with the
// list of the step before. With P and Q before and Q and R now, R gets an enter, P an exit and Q
// nothing.
void PhysicsWorld::Impl::UpdateContacts() {
  current.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    // A manifold exists as soon as the bounds overlap; without points the shapes themselves do not
    // touch.
    if (manifold->getNumContacts() == 0) {
      continue;
    }
    const auto* pa = static_cast<const PhysicsProxy*>(manifold->getBody0()->getUserPointer());
    const auto* pb = static_cast<const PhysicsProxy*>(manifold->getBody1()->getUserPointer());
    if (pa == nullptr || pb == nullptr) {
      continue;
    }
    // One point stands for the whole manifold. On a compound its indices name the child, which
    // leads back to the single collider.
    const btManifoldPoint& point = manifold->getContactPoint(0);
    const Collider* ca = pa->ColliderAt(point.m_index0);
    const Collider* cb = pb->ColliderAt(point.m_index1);
    if (ca == nullptr || cb == nullptr) {
      continue;
    }
    PairState state;
    state.trigger = ca->IsTrigger() || cb->IsTrigger();
    state.point = ToGlm(point.getPositionWorldOnB());
    state.normalOnB = ToGlm(point.m_normalWorldOnB);
    glm::vec3 va = VelocityOf(*pa);
    glm::vec3 vb = VelocityOf(*pb);
    // Bullet may list the two bodies in either order. Putting the lower address first gives each
    // pair one key, and the normal and velocities have to change sides with it.
    if (cb < ca) {
      std::swap(ca, cb);
      std::swap(va, vb);
      state.normalOnB = -state.normalOnB;
    }
    state.a = ComponentHandle<Collider>(ca);
    state.b = ComponentHandle<Collider>(cb);
    state.velocityA = va;
    state.velocityB = vb;
    current.push_back(PairEntry{ca, cb, static_cast<std::uint32_t>(current.size()), state});
  }
  // By key, the first found of each key kept (as a map's emplace would).
  std::sort(current.begin(), current.end(), [](const PairEntry& x, const PairEntry& y) {
    return KeyLess(x, y) || (!KeyLess(y, x) && x.found < y.found);
  });
  current.erase(std::unique(current.begin(), current.end(),
                            [](const PairEntry& x, const PairEntry& y) { return x.a == y.a && x.b == y.b; }),
                current.end());
  enters.clear();
  exits.clear();
  for (const PairEntry& entry : current) {
    const PairEntry* before = FindPair(pairs, entry);
    // The key is a pair of addresses, and a new collider may occupy the address of a destroyed
    // one. Comparing the handles as well makes that count as a new contact.
    if (before == nullptr || !(before->state.a == entry.state.a) || !(before->state.b == entry.state.b)) {
      enters.push_back(entry.state);
    }
  }
  for (const PairEntry& entry : pairs) {
    if (FindPair(current, entry) != nullptr) {
      continue;
    }
    const Collider* a = entry.state.a.Get();
    const Collider* b = entry.state.b.Get();
    // No exit is sent when one side was destroyed or switched off; the pair just drops out of the
    // list.
    if (a != nullptr && b != nullptr && a->IsActiveAndEnabled() && b->IsActiveAndEnabled()) {
      exits.push_back(entry.state);
    }
  }
  // Done before any callback runs, so the stored pairs already describe this step while components
  // react to it. Exits go out ahead of enters.
  std::swap(pairs, current);
  for (const PairState& state : exits) {
    Dispatch(state, false);
  }
  for (const PairState& state : enters) {
    Dispatch(state, true);
  }
}

PhysicsWorld::PhysicsWorld() : m_Impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// The bodies ignore the world's own gravity, so each one is given the new value here. They are
// also woken, as a sleeping body would not start to fall when gravity changes.
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  m_Impl->gravity = gravity;
  m_Impl->world->setGravity(ToBt(gravity));
  for (PhysicsProxy* proxy : m_Impl->proxies) {
    if (btRigidBody* rb = proxy->RigidBody()) {
      rb->setGravity(proxy->body->GetUseGravity() ? ToBt(gravity) : btVector3(0.0f, 0.0f, 0.0f));
      rb->activate(true);
    }
  }
}

glm::vec3 PhysicsWorld::GetGravity() const { return m_Impl->gravity; }

void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    log::Error("PhysicsWorld::SetLayerCollision: layers {} and {} must lie in 0..31", layerA, layerB);
    return;
  }
  // Written in both directions, since the overlap filter asks both masks. This is also why
  // GetLayerCollision needs to read only one of them.
  auto set = [&](int row, int column) {
    if (collide) {
      m_Impl->layerMasks[row] |= LayerBit(column);
    } else {
      m_Impl->layerMasks[row] &= ~LayerBit(column);
    }
  };
  set(layerA, layerB);
  set(layerB, layerA);
  for (PhysicsProxy* proxy : m_Impl->proxies) {
    if (btBroadphaseProxy* handle = proxy->object->getBroadphaseHandle()) {
      handle->m_collisionFilterMask = static_cast<int>(m_Impl->layerMasks[proxy->layer]);
      m_Impl->world->getPairCache()->cleanProxyFromPairs(handle, &m_Impl->dispatcher);
    }
  }
}

bool PhysicsWorld::GetLayerCollision(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
    return false;
  }
  return (m_Impl->layerMasks[layerA] & LayerBit(layerB)) != 0;
}

int PhysicsWorld::Advance(float gameDeltaSeconds, float fixedStepSeconds) {
  if (!(fixedStepSeconds > 0.0f) || !(gameDeltaSeconds > 0.0f)) {
    if (!(fixedStepSeconds > 0.0f)) {
      m_Accumulator = 0.0;
    }
    return 0;
  }
  m_Accumulator += gameDeltaSeconds;
  // A little slack so that float frame times that add up to a whole step are not one short.
  const double step = fixedStepSeconds;
  const double slack = step * 1e-3;
  int steps = 0;
  // The slack can leave the accumulator slightly below zero, and the next frame makes up for it.
  while (m_Accumulator + slack >= step && steps < kMaxStepsPerFrame) {
    Step(fixedStepSeconds);
    m_Accumulator -= step;
    ++steps;
  }
  // After a long frame the backlog is cut to one step at most. Otherwise slow frames would pile up
  // ever more steps for the frames after them.
  if (steps == kMaxStepsPerFrame) {
    m_Accumulator = std::min(m_Accumulator, step);
  }
  return steps;
}

// The order matters: syncing may rebuild bodies and mark joints dirty, joints need the final
// bodies, and adding or removing objects disturbs the order of `awake`. Contacts come last, so
// callbacks see transforms that already hold the new poses.
void PhysicsWorld::Step(float seconds) {
  if (!(seconds > 0.0f)) {
    return;
  }
  SyncTransforms();
  Impl& s = *m_Impl;
  if (s.jointsDirty) {
    s.RefreshJoints();
  }
  if (s.awakeUnsorted) {
    s.awakeUnsorted = false;
    // Back in the order of the world's own object array, so the narrowed walks visit objects in
    // the sequence Bullet would.
    std::sort(s.awake.begin(), s.awake.end(), [](const btCollisionObject* a, const btCollisionObject* b) {
      return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
  }
  // With zero substeps Bullet simulates exactly this length once and leaves its own time
  // accumulator out of it; Advance has already done the dividing.
  m_Impl->world->stepSimulation(seconds, 0, seconds);
  m_Impl->WriteBack();
  ++m_StepCount;
  m_SimulatedSeconds += seconds;
  m_Impl->UpdateContacts();
}

void PhysicsWorld::NoteMoved(GameObject& object) { m_Impl->moved.push_back(&object); }

// Brings every reported object up to date in Bullet. Proxies are gathered first and then moved or,
// when their scale differs, set aside for Build. Rebuilding waits until the loop is over, as it
// destroys proxies that the loop still points to.
void PhysicsWorld::SyncTransforms() {
  Impl& s = *m_Impl;
  if (s.moved.empty()) {
    return;
  }
  s.syncing.clear();
  for (GameObject* object : s.moved) {
    Transform& transform = object->GetTransform();
    transform.ClearPhysicsReport();
    // Read now, so the next change to it or a parent marks it (and reports it) again.
    transform.GetLocalToWorldMatrix();
    if (auto it = s.objects.find(object); it != s.objects.end()) {
      for (const auto& proxy : it->second.proxies) {
        s.syncing.push_back(proxy.get());
      }
    }
  }
  s.moved.clear();
  // Objects are reported in whatever order the game touched them; sorting by creation makes the
  // result independent of that.
  std::sort(s.syncing.begin(), s.syncing.end(),
            [](const PhysicsProxy* a, const PhysicsProxy* b) { return a->sequence < b->sequence; });
  s.rescaled.clear();
  for (PhysicsProxy* proxy : s.syncing) {
    // The scale is part of the shapes, so a moved pose alone would not do. The proxy needs no sync
    // here, since Build places the new one itself.
    if (!SameScale(proxy->owner->GetTransform().GetLossyScale(), proxy->scale)) {
      s.rescaled.push_back(proxy->owner);
      continue;
    }
    s.SyncProxy(*proxy, false);
  }
  if (s.rescaled.empty()) {
    return;
  }
  // An object with several proxies was added once for each. Sorting brings the repeats together so
  // that it is rebuilt only once.
  std::sort(s.rescaled.begin(), s.rescaled.end());
  s.rescaled.erase(std::unique(s.rescaled.begin(), s.rescaled.end()), s.rescaled.end());
  // Build may report objects again; the list is taken as it stands.
  const std::vector<GameObject*> rebuild = s.rescaled;
  for (GameObject* object : rebuild) {
    s.Build(*object);
  }
}

std::size_t PhysicsWorld::GetColliderCount() const {
  std::size_t count = 0;
  for (const PhysicsProxy* proxy : m_Impl->proxies) {
    // A body counts its solid colliders, while its triggers have proxies of their own, so no
    // collider is counted twice.
    count += proxy->kind == ProxyKind::Body ? proxy->children.size() : 1;
  }
  return count;
}

std::size_t PhysicsWorld::GetBodyCount() const {
  return static_cast<std::size_t>(std::count_if(m_Impl->proxies.begin(), m_Impl->proxies.end(),
                                                [](const PhysicsProxy* p) { return p->kind == ProxyKind::Body; }));
}

void PhysicsWorld::RebuildObject(GameObject& object) { m_Impl->Build(object); }

// Only registers the joint; its constraint is made at the next Step, when both bodies may exist.
// Adding a joint twice keeps one entry. The entry holds a plain pointer, so RemoveJoint must be
// called before the joint goes away.
void PhysicsWorld::AddJoint(CharacterJoint& joint) {
  for (const JointEntry& entry : m_Impl->joints) {
    if (entry.joint == &joint) {
      m_Impl->jointsDirty = true;
      return;
    }
  }
  JointEntry entry;
  entry.joint = &joint;
  m_Impl->joints.push_back(std::move(entry));
  m_Impl->jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(CharacterJoint& joint) {
  auto& joints = m_Impl->joints;
  for (auto it = joints.begin(); it != joints.end(); ++it) {
    if (it->joint == &joint) {
      m_Impl->DropConstraint(*it);
      joints.erase(it);
      return;
    }
  }
}

// Counts joints that have a constraint at this moment. One added since the last Step is not
// included yet.
std::size_t PhysicsWorld::GetSolvedJointCount() const {
  return static_cast<std::size_t>(std::count_if(m_Impl->joints.begin(), m_Impl->joints.end(),
                                                [](const JointEntry& e) { return e.constraint != nullptr; }));
}

// The world keeps only a raw pointer to the constraint, so it has to let go before the constraint
// is deleted. The entry itself stays, ready to be linked again.
void PhysicsWorld::Impl::DropConstraint(JointEntry& entry) {
  if (entry.constraint != nullptr) {
    world->removeConstraint(entry.constraint.get());
    entry.constraint.reset();
  }
  entry.a = nullptr;
  entry.b = nullptr;
}

void PhysicsWorld::Impl::DropConstraints(const btRigidBody* rb) {
  for (JointEntry& entry : joints) {
    if (entry.constraint != nullptr && (entry.a == rb || entry.b == rb)) {
      DropConstraint(entry);
    }
  }
  // Also set when no constraint was dropped, as a joint still waiting for its bodies deserves
  // another try.
  jointsDirty = jointsDirty || !joints.empty();
}

namespace {
// How hard a joint's limit pushes back (Bullet's bias; its default 0.3 lets fast limbs through).
constexpr float kJointSoftness = 0.9f;
constexpr float kJointBias = 0.3f;
constexpr int kJointSolverIterations = 12;
}  // namespace

// Makes the constraints match the bodies that exist now. A joint whose conditions are not met
// keeps its entry without a constraint and is tried again the next time the joints are marked
// dirty.
void PhysicsWorld::Impl::RefreshJoints() {
  jointsDirty = false;
  for (JointEntry& entry : joints) {
    CharacterJoint& joint = *entry.joint;
    Rigidbody* own = joint.GetGameObject().GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody.Get();
    PhysicsProxy* ownProxy = own != nullptr ? FindBodyProxy(*own) : nullptr;
    PhysicsProxy* otherProxy = other != nullptr ? FindBodyProxy(*other) : nullptr;
    btRigidBody* a = ownProxy != nullptr ? ownProxy->RigidBody() : nullptr;
    btRigidBody* b = otherProxy != nullptr ? otherProxy->RigidBody() : nullptr;
    // Both ends need a body, and at least one must be dynamic, since a constraint between two
    // kinematic bodies could move neither. The proxies are read last, after the null tests have
    // passed.
    const bool wanted = a != nullptr && b != nullptr && joint.IsConfigured() &&
                        (IsDynamic(*ownProxy) || IsDynamic(*otherProxy));
    // Nothing changed for this joint, so its constraint stays. A rebuilt body cannot slip through
    // by reusing an old address, because removing a body drops its constraints first.
    if (entry.constraint != nullptr && wanted && entry.a == a && entry.b == b) {
      continue;
    }
    DropConstraint(entry);
    if (!wanted) {
      continue;
    }
    const btTransform frameA(ToBt(joint.GetOwnFrame()), ToBt(joint.anchor));
    const btTransform frameB(ToBt(joint.GetConnectedFrame()), ToBt(joint.GetConnectedAnchor()));
    if (joint.kind == CharacterJointKind::Hinge) {
      auto hinge = std::make_unique<btHingeConstraint>(*a, *b, frameA, frameB);
      hinge->setLimit(glm::radians(joint.lowLimit), glm::radians(joint.highLimit), kJointSoftness, kJointBias);
      entry.constraint = std::move(hinge);
    } else {
      // The parent first: the solver then splits the child's turn into swing and twist as
      // MeasureAngles does (the split of the opposite turn differs once the swing is large).
      auto cone = std::make_unique<btConeTwistConstraint>(*b, *a, frameB, frameA);
      // The solver's first span turns about the frame's third axis, the second about its second.
      cone->setLimit(glm::radians(joint.swingLimit2), glm::radians(joint.swingLimit1), glm::radians(joint.twistLimit),
                     kJointSoftness, kJointBias);
      entry.constraint = std::move(cone);
    }
    // A falling body's limbs hit the ground hard: more passes keep them inside their limits.
    entry.constraint->setOverrideNumSolverIterations(kJointSolverIterations);
    // Remembered so that DropConstraints can find the entry by either body, and so that the next
    // refresh can tell whether the bodies are still the same.
    entry.a = a;
    entry.b = b;
    // Linked bones pass through each other at the joint.
    world->addConstraint(entry.constraint.get(), true);
  }
}
void PhysicsWorld::ForgetObject(GameObject& object) { m_Impl->RemoveEntry(object); }

}  // namespace sniper::engine
