/*
 * Checks that changes to transforms, layers and parents reach the physics world, both in queries
 * and in contact callbacks. The first test runs a table of changes on a three-level hierarchy: it
 * syncs once, applies a change, measures the distance to the box with a ray, then restores the
 * hierarchy and measures again. The second moves a body into a wall between two rounds of steps
 * and compares the callbacks with the kind of body and collider involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

// The world syncs only the transforms that report a change: every way a collider can move must
// reach the queries and the step.
namespace sniper::engine {
namespace {

constexpr float kStep = 0.02f;

// The distance at which a ray from the origin along +Z meets the collider, or -1.
float HitDistance(PhysicsWorld& physics, LayerMask mask = kAllLayers) {
  RaycastHit hit;
  // A real hit distance is not negative, so -1 cannot be mistaken for one.
  return physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}), 100.0f, hit, mask) ? hit.distance : -1.0f;
}

TEST(PhysicsSync, EveryWayAColliderMovesReachesTheQueries) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(GameObject& grandparent, GameObject& parent, GameObject& box);
    float distance;  // -1: no hit
    LayerMask mask = kAllLayers;
  };
  // The untouched box has its centre at z = 10 and a half depth of 1, hence 9. Scaling the parent
  // by 3 makes the half depth 3, hence 7. The reparented box keeps its local position of zero and
  // lands on the origin, where the ray starts inside it and does not see it.
  const Case cases[] = {
      {"untouched", [](GameObject&, GameObject&, GameObject&) {}, 9.0f},
      {"moved itself", [](GameObject&, GameObject&, GameObject& box) { box.GetTransform().SetLocalPosition({0, 0, 5}); }, 14.0f},
      {"moved by its parent", [](GameObject&, GameObject& parent, GameObject&) { parent.GetTransform().SetPosition({0, 0, 20}); }, 19.0f},
      {"moved by a parent's parent",
       [](GameObject& grandparent, GameObject&, GameObject&) { grandparent.GetTransform().SetPosition({0, 0, -4}); }, 5.0f},
      {"moved twice before a sync",
       [](GameObject& grandparent, GameObject& parent, GameObject& box) {
         // The three offsets add up to 10 + 30 + 2 = 42, less the half depth of 1. Losing any of
         // the changes would give another distance.
         box.GetTransform().SetLocalPosition({0, 0, 2});
         parent.GetTransform().SetPosition({0, 0, 30});
         grandparent.GetTransform().SetPosition({0, 0, 10});
       },
       41.0f},
      {"rescaled by its parent", [](GameObject&, GameObject& parent, GameObject&) { parent.GetTransform().SetLocalScale({3, 3, 3}); }, 7.0f},
      {"moved aside", [](GameObject&, GameObject&, GameObject& box) { box.GetTransform().SetPosition({10, 0, 10}); }, -1.0f},
      {"put on a layer the query leaves out", [](GameObject&, GameObject&, GameObject& box) { box.SetLayer(5); }, -1.0f, ~LayerBit(5)},
      {"reparented", [](GameObject& grandparent, GameObject&, GameObject& box) { box.GetTransform().SetParent(&grandparent.GetTransform(), false); }, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    GameObject& grandparent = scene.CreateObject("Grandparent");
    GameObject& parent = scene.CreateObject("Parent", &grandparent.GetTransform());
    parent.GetTransform().SetLocalPosition({0, 0, 10});
    GameObject& box = scene.CreateObject("Box", &parent.GetTransform());
    box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    PhysicsWorld& physics = scene.GetPhysics();
    // Synced once, as a level would be, before the change.
    ASSERT_FLOAT_EQ(HitDistance(physics), 9.0f);
    // Leaves no change pending from the setup, so the next query has to notice the case's own
    // change.
    physics.Step(kStep);
    c.change(grandparent, parent, box);
    const float distance = HitDistance(physics, c.mask);
    if (c.distance < 0.0f) {
      EXPECT_LT(distance, 0.0f);
    } else {
      EXPECT_NEAR(distance, c.distance, 1e-3f);
    }
    // Back where it started: the change after a sync reports again.
    box.SetLayer(0);
    grandparent.GetTransform().SetPosition({0, 0, 0});
    // Parents are restored before the local positions and scale below, since those are relative to
    // the parent. Passing false keeps the local values across the switch.
    parent.GetTransform().SetParent(&grandparent.GetTransform(), false);
    box.GetTransform().SetParent(&parent.GetTransform(), false);
    parent.GetTransform().SetLocalScale({1, 1, 1});
    parent.GetTransform().SetLocalPosition({0, 0, 10});
    box.GetTransform().SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(HitDistance(physics), 9.0f, 1e-3f);
  }
}

struct Touches : Component {
  std::vector<std::string> events;
  void OnCollisionEnter(const Collision& c) override { events.push_back("collision " + c.GetCollider()->GetGameObject().GetName()); }
  void OnTriggerEnter(Collider& other) override { events.push_back("trigger " + other.GetGameObject().GetName()); }
};

// Only a dynamic body or a trigger makes a pair worth looking at: a kinematic body inside or
// passing through static colliders raises nothing.
TEST(PhysicsSync, KinematicAndStaticCollidersRaiseContactsOnlyWithATriggerOrADynamicBody) {
  struct Case {
    const char* name;
    bool kinematic;
    bool trigger;
    // What the wall should record about the mover; entries for the rider are filtered out before
    // comparing.
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"a kinematic body in a wall", true, false, {}},
      {"a kinematic body in a trigger", true, true, {"trigger Mover"}},
      {"a dynamic body in a wall", false, false, {"collision Mover"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    GameObject& wall = scene.CreateObject("Wall");
    BoxCollider& box = wall.AddComponent<BoxCollider>();
    box.SetSize({4, 4, 4});
    box.SetTrigger(c.trigger);
    Touches& touches = wall.AddComponent<Touches>();
    GameObject& mover = scene.CreateObject("Mover");
    // The sphere reaches to z = -2.5 and the wall's face is at -2, so the first ten steps pass
    // without contact.
    mover.GetTransform().SetPosition({0, 0, -3});
    mover.AddComponent<SphereCollider>().SetRadius(0.5f);
    Rigidbody& body = mover.AddComponent<Rigidbody>();
    // Without gravity a dynamic mover stays put until it is placed in the wall.
    body.SetUseGravity(false);
    body.SetKinematic(c.kinematic);
    // A kinematic body inside the wall from the start.
    GameObject& rider = scene.CreateObject("Rider");
    // At x = 1.2 with radius 0.5 it lies wholly inside the wall's half size of 2. The mover later
    // lands 1.2 away, more than the two radii together, so they do not overlap on arrival.
    rider.GetTransform().SetPosition({1.2f, 0, 0});
    rider.AddComponent<SphereCollider>().SetRadius(0.5f);
    rider.AddComponent<Rigidbody>().SetKinematic(true);
    Touches& riderTouches = rider.AddComponent<Touches>();
    for (int i = 0; i < 10; ++i) {
      scene.GetPhysics().Step(kStep);
    }
    // The dynamic body is also placed through its transform, so this write has to reach the world
    // for it as well as for the kinematic one.
    mover.GetTransform().SetPosition({0, 0, 0});
    for (int i = 0; i < 10; ++i) {
      scene.GetPhysics().Step(kStep);
    }
    std::vector<std::string> wallEvents;
    for (const std::string& e : touches.events) {
      // Only the trigger entry is skipped: a collision reported for the rider would stay in the
      // list and fail the comparison.
      if (e != "trigger Rider") {
        wallEvents.push_back(e);
      }
    }
    EXPECT_EQ(wallEvents, c.events);
    // The rider is kinematic in each case, so it hears from the wall only when the wall is a
    // trigger.
    EXPECT_EQ(riderTouches.events, c.trigger ? std::vector<std::string>{"trigger Wall"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace sniper::engine
