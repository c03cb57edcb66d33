/*
 * Casts rays, sweeps spheres and tests sphere overlaps against the Bullet world, then turns the
 * results into engine hits. A query with usable arguments first runs SyncTransforms, so that moved
 * objects are tested where they stand now. A Bullet callback gathers the accepted contacts into
 * the shared Impl::rawHits, and that raw list is then reduced to one entry per collider. Each
 * collector clears the shared vector when it is constructed, so the raw hits of one test must be
 * read before the next collector is made.
 */
#include <algorithm>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"

// The query half of PhysicsWorld: rays, sphere casts and overlaps.
namespace sniper::engine {

namespace {

// Bullet objects carry their proxy in the user pointer, and the child index picks the collider
// when one body holds several. Null means there is no collider to report, and callers drop such
// hits.
Collider* ColliderOf(const RawHit& hit) {
  const auto* proxy = static_cast<const PhysicsProxy*>(hit.object->getUserPointer());
  return proxy != nullptr ? proxy->ColliderAt(hit.child) : nullptr;
}

// Ray hits are stored without a world point, only with the fraction of the way along the ray;
// CollapseInto works the point out from it.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(const PhysicsWorld::Impl& impl, std::vector<RawHit>& out, LayerMask mask, QueryTriggers triggers, bool all)
      : hits(out), m_Impl(impl), m_Mask(mask), m_Triggers(triggers), m_All(all) {
    hits.clear();
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return m_Impl.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), m_Mask, m_Triggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    RawHit hit;
    hit.object = result.m_collisionObject;
    // For a compound shape Bullet passes the child's index in the triangle field. Simple shapes
    // bring no shape info at all, hence the -1.
    hit.child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    hit.fraction = result.m_hitFraction;
    hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back(hit);
    m_collisionObject = result.m_collisionObject;
    // Bullet shortens the ray to the fraction returned here. Handing back the untouched starting
    // value keeps the full length in play, so colliders behind the first one are reported too.
    if (m_All) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }

  std::vector<RawHit>& hits;

 private:
  const PhysicsWorld::Impl& m_Impl;
  LayerMask m_Mask;
  QueryTriggers m_Triggers;
  bool m_All;
};

// Keeps every hit of the sweep: returning the closest fraction unchanged lets Bullet go on.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const PhysicsWorld::Impl& impl, std::vector<RawHit>& out, LayerMask mask, QueryTriggers triggers)
      : hits(out), m_Impl(impl), m_Mask(mask), m_Triggers(triggers) {
    hits.clear();
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return m_Impl.Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), m_Mask, m_Triggers);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    RawHit hit;
    hit.object = result.m_hitCollisionObject;
    hit.child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    hit.fraction = result.m_hitFraction;
    hit.point = result.m_hitPointLocal;  // already in world space for convex results
    hit.normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    hits.push_back(hit);
    return m_closestHitFraction;
  }

  std::vector<RawHit>& hits;

 private:
  const PhysicsWorld::Impl& m_Impl;
  LayerMask m_Mask;
  QueryTriggers m_Triggers;
};

// Bullet calls addSingleResult once per contact point, so one collider can appear several times in
// the list; the callers remove the repeats.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const PhysicsWorld::Impl& impl, std::vector<RawHit>& out, const btCollisionObject* self, LayerMask mask,
                   QueryTriggers triggers)
      : hits(out), m_Impl(impl), m_Self(self), m_Mask(mask), m_Triggers(triggers) {
    hits.clear();
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != m_Self && m_Impl.Accepts(object, m_Mask, m_Triggers);
  }

  btScalar addSingleResult(btManifoldPoint& /*point*/, const btCollisionObjectWrapper* a, int /*partA*/, int indexA,
                           const btCollisionObjectWrapper* b, int /*partB*/, int indexB) override {
    RawHit hit;
    // The probe may be passed as either side of the contact, and the hit must name the other one.
    if (a->getCollisionObject() == m_Self) {
      hit.object = b->getCollisionObject();
      hit.child = indexB;
    } else {
      hit.object = a->getCollisionObject();
      hit.child = indexA;
    }
    hits.push_back(hit);
    return 0.0f;
  }

  std::vector<RawHit>& hits;

 private:
  const PhysicsWorld::Impl& m_Impl;
  const btCollisionObject* m_Self;
  LayerMask m_Mask;
  QueryTriggers m_Triggers;
};

// Nearest first, ties in the order they stand: an insertion sort, as the lists are short and a
// stable sort would allocate its buffer.
void SortByDistance(std::vector<RaycastHit>& hits, std::size_t from) {
  // Only hits from index `from` on are moved. Distances 5, 2, 4 become 2, 5, 4 and then 2, 4, 5;
  // the strict comparison keeps equal distances in their order.
  for (std::size_t i = from + 1; i < hits.size(); ++i) {
    if (!(hits[i].distance < hits[i - 1].distance)) {
      continue;
    }
    RaycastHit hit = hits[i];
    std::size_t j = i;
    for (; j > from && hit.distance < hits[j - 1].distance; --j) {
      hits[j] = hits[j - 1];
    }
    hits[j] = hit;
  }
}

// Appends one hit per collider (its nearest) that is not among hits[0, from) already, nearest
// first, ties in the order found.
void CollapseInto(const std::vector<RawHit>& raw, float maxDistance, const btVector3& from, const btVector3& to,
                  bool pointFromFraction, std::vector<RaycastHit>& hits) {
  // Entries below this index came from the caller: they block a second hit on the same collider
  // but are never replaced or reordered.
  const std::size_t first = hits.size();
  for (const RawHit& h : raw) {
    Collider* collider = ColliderOf(h);
    if (collider == nullptr) {
      continue;
    }
    RaycastHit hit;
    hit.collider = ComponentHandle<Collider>(collider);
    // With maxDistance 10, fractions 0.5 and 0.25 on one collider give 5 and 2.5, and the entry at
    // 2.5 is kept.
    hit.distance = h.fraction * maxDistance;
    // A sweep brings its own contact point. Interpolating would give the centre of the moving
    // sphere instead of the place it touched.
    hit.point = pointFromFraction ? ToGlm(from.lerp(to, h.fraction)) : ToGlm(h.point);
    const float normalLength = h.normal.length();
    // A zero-length normal stays zero, as dividing by its length would give NaN.
    hit.normal = normalLength > 0.0f ? ToGlm(h.normal / normalLength) : glm::vec3(0.0f);
    const auto same = std::find_if(hits.begin(), hits.end(),
                                   [collider](const RaycastHit& other) { return other.GetCollider() == collider; });
    if (same == hits.end()) {
      hits.push_back(hit);
    } else if (same - hits.begin() >= static_cast<std::ptrdiff_t>(first) && hit.distance < same->distance) {
      *same = hit;
    }
  }
  SortByDistance(hits, first);
}

std::vector<RaycastHit> Collapse(const std::vector<RawHit>& raw, float maxDistance, const btVector3& from,
                                 const btVector3& to, bool pointFromFraction) {
  std::vector<RaycastHit> hits;
  CollapseInto(raw, maxDistance, from, to, pointFromFraction, hits);
  return hits;
}

// Leaves its result in impl.rawHits, repeats included. It does not sync transforms, so the caller
// must do that first. The probe is never added to the world and lives only for this call.
void Overlaps(PhysicsWorld::Impl& impl, const glm::vec3& centre, float radius, LayerMask mask, QueryTriggers triggers) {
  // A zero or negative radius becomes a tiny sphere, so the test acts almost like a point.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
  OverlapCollector collector(impl, impl.rawHits, &probe, mask, triggers);
  impl.world->contactTest(&probe, collector);
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, LayerMask mask, QueryTriggers triggers) {
  // Reset first, so that a miss leaves the empty hit and not what the caller passed in.
  hit = RaycastHit{};
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask, triggers);
  if (hits.empty()) {
    return false;
  }
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
  // Written as a negation so that a NaN distance is refused along with zero and negative ones.
  if (!(maxDistance > 0.0f) || glm::length(ray.direction) < 1e-6f) {
    return {};
  }
  SyncTransforms();
  const btVector3 from = ToBt(ray.origin);
  // Distances are later taken as fraction times maxDistance, which equals world length only when
  // the direction has unit length.
  const btVector3 to = ToBt(ray.origin + ray.direction * maxDistance);
  RayCollector collector(*m_Impl, m_Impl->rawHits, mask, triggers, true);
  m_Impl->world->rayTest(from, to, collector);
  return Collapse(collector.hits, maxDistance, from, to, true);
}

bool PhysicsWorld::RaycastDown(const glm::vec3& origin, float maxDistance, RaycastHit& hit, LayerMask mask,
                               QueryTriggers triggers) {
  return Raycast(Ray(origin, -math::kUp), maxDistance, hit, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                                    QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  SphereCastAll(ray, radius, maxDistance, hits, mask, triggers);
  return hits;
}

// Clears and refills the caller's vector, so a query repeated every frame can reuse its storage.
// Colliders touched at the start come first with distance 0, then the swept ones by distance.
void PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::vector<RaycastHit>& hits,
                                 LayerMask mask, QueryTriggers triggers) {
  hits.clear();
  if (glm::length(ray.direction) < 1e-6f || !(radius > 0.0f)) {
    return;
  }
  SyncTransforms();
  Impl& s = *m_Impl;
  Overlaps(s, ray.origin, radius, mask, triggers);
  // Must finish before the sweep below, whose collector clears this same vector.
  for (const RawHit& raw : s.rawHits) {
    Collider* collider = ColliderOf(raw);
    if (collider == nullptr || std::any_of(hits.begin(), hits.end(),
                                           [collider](const RaycastHit& hit) { return hit.GetCollider() == collider; })) {
      continue;
    }
    RaycastHit hit;
    hit.collider = ComponentHandle<Collider>(collider);
    hit.point = ray.origin;
    // There is no single surface to take a normal from when the sphere starts inside, so the hit
    // faces back along the cast.
    hit.normal = -ray.direction;
    hit.distance = 0.0f;
    hits.push_back(hit);
  }
  // With a zero or negative distance the call still reports what the sphere overlaps at its
  // origin.
  if (maxDistance > 0.0f) {
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(ray.origin + ray.direction * maxDistance));
    SweepCollector collector(s, s.rawHits, mask, triggers);
    s.world->convexSweepTest(&sphere, from, to, collector, 0.0f);
    // Colliders already overlapped at the origin keep their hit there.
    CollapseInto(collector.hits, maxDistance, from.getOrigin(), to.getOrigin(), false, hits);
  }
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
  SyncTransforms();
  std::vector<Collider*> result;
  Overlaps(*m_Impl, centre, radius, mask, triggers);
  for (const RawHit& raw : m_Impl->rawHits) {
    Collider* collider = ColliderOf(raw);
    // Each collider is listed once, in the order Bullet first reported it.
    if (collider != nullptr && std::find(result.begin(), result.end(), collider) == result.end()) {
      result.push_back(collider);
    }
  }
  return result;
}

}  // namespace sniper::engine
