/*
 * Checks ray casts, sphere casts and overlap queries against colliders placed at known positions,
 * so that expected distances follow from simple geometry. Most cases share a row of three solid
 * boxes and a trigger along +Z, and narrow the result by layer, trigger rule, range, or enabled
 * and active state. The remaining ones build their own scene to move, scale or vary the shapes. No
 * test steps the world: changes to the scene must show up in the next query by themselves.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
  // The tolerance applies to each axis separately, not to the length of the difference.
  if (glm::all(glm::epsilonEqual(a, b, tolerance))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// The size is the full edge length, so a box of size 1 at z = 5 has its near face at 4.5.
BoxCollider& AddBox(Scene& scene, const char* name, const glm::vec3& position, const glm::vec3& size, int layer = 0) {
  GameObject& object = scene.CreateObject(name);
  object.SetLayer(layer);
  object.GetTransform().SetPosition(position);
  BoxCollider& box = object.AddComponent<BoxCollider>();
  box.SetSize(size);
  return box;
}

// Three boxes in a row along +Z and a trigger behind them, as the aim cast sees a line of targets.
struct Row {
  // Must stay the first member: members are initialised in declaration order, and the boxes below
  // are created in this scene.
  Scene scene;
  BoxCollider* first = &AddBox(scene, "First", {0, 0, 5}, glm::vec3(1.0f));
  BoxCollider* second = &AddBox(scene, "Second", {0, 0, 10}, glm::vec3(1.0f), 3);
  BoxCollider* third = &AddBox(scene, "Third", {0, 0, 15}, glm::vec3(1.0f));
  // A lambda lets the box be turned into a trigger within the member's initialiser.
  BoxCollider* trigger = [this] {
    BoxCollider& box = AddBox(scene, "Trigger", {0, 0, 20}, glm::vec3(2.0f));
    box.SetTrigger(true);
    return &box;
  }();
};

// Cast distances measure the travel of the sphere's centre, so they fall short of the face by this
// radius.
constexpr float kAimRadius = 0.05f;

}  // namespace

TEST(PhysicsQueries, SphereCastReturnsEveryHitSortedWithPointsAndColliders) {
  Row row;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  const std::vector<RaycastHit> hits = row.scene.GetPhysics().SphereCastAll(ray, kAimRadius, 10000.0f);
  ASSERT_EQ(hits.size(), 4u);
  const Collider* expected[] = {row.first, row.second, row.third, row.trigger};
  // Near faces are the centre minus half the size: 5 - 0.5 = 4.5 for the first box, 20 - 1 = 19
  // for the larger trigger.
  const float faces[] = {4.5f, 9.5f, 14.5f, 19.0f};
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(hits[i].GetCollider(), expected[i]) << i;
    EXPECT_TRUE(Near(hits[i].point, {0, 0, faces[i]}, 2e-2f)) << i;
    // For the first box the centre stops at 4.5 - 0.05 = 4.45, while the reported point lies on
    // the face itself.
    EXPECT_NEAR(hits[i].distance, faces[i] - kAimRadius, 2e-2f) << i;
    EXPECT_TRUE(Near(hits[i].normal, {0, 0, -1}, 1e-2f)) << i;
    EXPECT_EQ(hits[i].GetTransform(), &expected[i]->GetTransform());
  }
}

TEST(PhysicsQueries, SphereCastHonoursTheLayerMaskAndTheTriggerRule) {
  Row row;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  PhysicsWorld& physics = row.scene.GetPhysics();
  // The second box is on layer 3 and drops out, which moves the third to index 1; the trigger is
  // still counted.
  const auto masked = physics.SphereCastAll(ray, kAimRadius, 10000.0f, kAllLayers & ~LayerBit(3));
  ASSERT_EQ(masked.size(), 3u);
  EXPECT_EQ(masked[1].GetCollider(), row.third);
  const auto solid = physics.SphereCastAll(ray, kAimRadius, 10000.0f, kAllLayers, QueryTriggers::Ignore);
  ASSERT_EQ(solid.size(), 3u);
  EXPECT_EQ(solid.back().GetCollider(), row.third);
  // The first contact would come at 4.45, beyond the range of 3.
  EXPECT_TRUE(physics.SphereCastAll(ray, kAimRadius, 3.0f).empty());
}

TEST(PhysicsQueries, CastStartingInsideAColliderReportsItFirstAtDistanceZero) {
  Row row;
  // Starts at the centre of the first box.
  const Ray ray({0, 0, 5}, {0, 0, 1});
  const auto hits = row.scene.GetPhysics().SphereCastAll(ray, kAimRadius, 10000.0f);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].GetCollider(), row.first);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_TRUE(Near(hits[0].point, ray.origin));
  // A start inside the box has no entry face, so the normal is the reversed ray direction and the
  // point is the origin.
  EXPECT_TRUE(Near(hits[0].normal, {0, 0, -1}));
  EXPECT_EQ(hits[1].GetCollider(), row.second);
  // A plain ray from inside does not see that collider (Bullet's rule, kept for rays).
  RaycastHit hit;
  ASSERT_TRUE(row.scene.GetPhysics().Raycast(ray, 100.0f, hit));
  EXPECT_EQ(hit.GetCollider(), row.second);
}

TEST(PhysicsQueries, RaysClosestAllAndStraightDown) {
  Row row;
  PhysicsWorld& physics = row.scene.GetPhysics();
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, hit, kAllLayers, QueryTriggers::Collide));
  EXPECT_EQ(hit.GetCollider(), row.first);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  const auto all = physics.RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f);
  ASSERT_EQ(all.size(), 4u);
  // The default trigger rule includes triggers here, and the results come sorted by distance.
  EXPECT_EQ(all[3].GetCollider(), row.trigger);

  BoxCollider& ground = AddBox(row.scene, "Ground", {0, -0.5f, 50}, {10, 1, 10}, 1);
  GameObject& rag = row.scene.CreateObject("Bone");
  rag.SetLayer(10);
  rag.GetTransform().SetPosition({0, 1, 50});
  rag.AddComponent<SphereCollider>().SetRadius(0.2f);
  // The bone's sphere reaches up to y = 1.2, between the ray's start and the ground. Without the
  // mask it would be hit first, at 5 - 1.2 = 3.8.
  const LayerMask notRagdoll = ~(LayerBit(10) | LayerBit(11));
  ASSERT_TRUE(physics.RaycastDown({0, 5, 50}, 20.0f, hit, notRagdoll));
  EXPECT_EQ(hit.GetCollider(), &ground);
  EXPECT_TRUE(Near(hit.point, {0, 0, 50}));
  EXPECT_TRUE(Near(hit.normal, {0, 1, 0}));
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
  // The ray ends at y = 1, above the ground. The same hit object is reused on purpose: it still
  // holds the earlier result, so the checks below show that a miss clears it.
  EXPECT_FALSE(physics.RaycastDown({0, 5, 50}, 4.0f, hit, notRagdoll));
  EXPECT_TRUE(hit.IsEmpty());
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_TRUE(Near(hit.point, glm::vec3(0.0f)));
}

TEST(PhysicsQueries, HitsLeadBackToObjectTagAndLayerAndGoNullWhenDestroyed) {
  Row row;
  row.second->GetGameObject().SetTag("Iron");
  PhysicsWorld& physics = row.scene.GetPhysics();
  const auto hits = physics.SphereCastAll(Ray({0, 0, 0}, {0, 0, 1}), kAimRadius, 100.0f);
  ASSERT_GE(hits.size(), 2u);
  EXPECT_TRUE(hits[1].GetCollider()->CompareTag("Iron"));
  EXPECT_EQ(hits[1].GetCollider()->GetLayer(), 3);
  EXPECT_EQ(&hits[1].GetCollider()->GetGameObject(), &row.second->GetGameObject());
  // The stored hits outlive the collider. Asking them for it must then give null rather than a
  // dangling pointer, with no step or query in between.
  row.scene.Destroy(row.second->GetGameObject());
  EXPECT_EQ(hits[1].GetCollider(), nullptr);
  EXPECT_EQ(physics.SphereCastAll(Ray({0, 0, 0}, {0, 0, 1}), kAimRadius, 100.0f).size(), 3u);
}

TEST(PhysicsQueries, DisabledCollidersAndInactiveObjectsLeaveTheWorld) {
  Row row;
  PhysicsWorld& physics = row.scene.GetPhysics();
  row.first->SetEnabled(false);
  // Disabling the component and deactivating its object are separate ways out of the world; only
  // the second box and the trigger remain.
  row.third->GetGameObject().SetActive(false);
  auto hits = physics.RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].GetCollider(), row.second);
  row.first->SetEnabled(true);
  row.third->GetGameObject().SetActive(true);
  EXPECT_EQ(physics.RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 100.0f).size(), 4u);
}

TEST(PhysicsQueries, MovedAndScaledTransformsAreSeenByTheNextQuery) {
  Scene scene;
  BoxCollider& box = AddBox(scene, "Box", {0, 0, 5}, glm::vec3(1.0f));
  PhysicsWorld& physics = scene.GetPhysics();
  RaycastHit hit;
  box.GetTransform().SetPosition({0, 0, 8});
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, hit));
  // The near face is at 8 - 0.5 = 7.5, seen without a step after the move.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  box.GetTransform().SetLocalScale({1, 1, 4});
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, hit));
  // Scaling by 4 makes the half depth 2, so the face is at 8 - 2 = 6.
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
  box.SetCenter({0, 0, -0.5f});  // local, scaled by 4
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, hit));
  // The centre offset becomes -0.5 x 4 = -2, which puts the box centre at 6 and the face at 6 - 2
  // = 4.
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST(PhysicsQueries, ShapesOfEveryKindAreHit) {
  Scene scene;
  GameObject& s = scene.CreateObject("Sphere");
  s.GetTransform().SetPosition({0, 0, 10});
  s.AddComponent<SphereCollider>().SetRadius(1.0f);
  GameObject& c = scene.CreateObject("Capsule");
  c.GetTransform().SetPosition({5, 0, 10});
  CapsuleCollider& capsule = c.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.5f);
  capsule.SetHeight(3.0f);
  PhysicsWorld& physics = scene.GetPhysics();
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  ASSERT_TRUE(physics.Raycast(Ray({5, 10, 10}, {0, -1, 0}), 100.0f, hit));
  // The height of 3 includes the round caps: the top is at 1.5 and the distance 10 - 1.5 = 8.5.
  // Caps added on top of it would give 8.
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
  // The probe's centre lies within the sphere, and the capsule at x = 5 is out of reach, so one
  // result is expected.
  EXPECT_EQ(physics.OverlapSphere({0, 0, 9.2f}, 0.5f).size(), 1u);
}

}  // namespace sniper::engine
