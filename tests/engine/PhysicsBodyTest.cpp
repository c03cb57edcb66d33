/*
 * Checks how rigid bodies answer forces, gravity, contacts and scaled time by stepping a physics
 * world and reading the results back. The tests build a scene, place bodies in it through a shared
 * helper, change velocities, transforms or colliders, then step and compare positions, speeds or
 * recorded callbacks. Impulses and velocity changes can be read at once, while a continuous force
 * shows up only after a step.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/loop/FrameScheduler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {

// Fifty steps make one simulated second, which is how the loop counts below turn into times.
constexpr float kStep = 0.02f;

// The radius of 0.25 is also the height at which a body comes to rest on a surface at y = 0.
// Gravity is off by default, so speeds come only from what a test applies.
Rigidbody& AddBody(Scene& scene, const char* name, const glm::vec3& position, bool gravity = false) {
  GameObject& object = scene.CreateObject(name);
  object.GetTransform().SetPosition(position);
  object.AddComponent<SphereCollider>().SetRadius(0.25f);
  Rigidbody& body = object.AddComponent<Rigidbody>();
  body.SetUseGravity(gravity);
  return body;
}

// Keeps callbacks in arrival order under the other object's name, so comparing the whole vector
// catches a missing, repeated or misordered event.
struct ContactRecorder : Component {
  std::vector<std::string> events;
  void OnTriggerEnter(Collider& other) override { events.push_back("trigger-enter " + other.GetGameObject().GetName()); }
  void OnTriggerExit(Collider& other) override { events.push_back("trigger-exit " + other.GetGameObject().GetName()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("collision-enter " + c.GetCollider()->GetGameObject().GetName());
  }
};

}  // namespace

// Our blast: force x (1 - d / r) away from the centre lowered by the upward modifier, nothing at r.
TEST(PhysicsBodies, ExplosionForceFallsOffLinearlyToZeroAtTheRadius) {
  Scene scene;
  const float radius = 4.0f;
  const float force = 10.0f;
  struct Case {
    float distanceInRadii;
    float expectedSpeed;
  };
  // At half the radius 10 x (1 - 0.5) gives 5. At 1.5 radii the bare formula would give -5, so the
  // expected 0 shows that bodies beyond the radius are left alone rather than pulled in.
  const Case cases[] = {{0.5f, 5.0f}, {1.0f, 0.0f}, {1.5f, 0.0f}, {0.0f, 10.0f}};
  for (const Case& c : cases) {
    Rigidbody& body = AddBody(scene, "Debris", {c.distanceInRadii * radius, 0, 0});
    body.AddExplosionForce(force, glm::vec3(0.0f), radius, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(glm::length(body.GetVelocity()), c.expectedSpeed, 1e-4f) << c.distanceInRadii;
    // At the centre the offset has no direction, so only the speed is checked there.
    if (c.expectedSpeed > 0.0f && c.distanceInRadii > 0.0f) {
      EXPECT_GT(body.GetVelocity().x, 0.0f);
    }
  }
  // The upward modifier lowers the centre, so the push tilts up; the falloff still uses the true centre.
  Rigidbody& lifted = AddBody(scene, "Lifted", {2, 0, 0});
  // The lowered centre is (0, -2, 0), so the push runs along (2, 2, 0) and x equals y. Its
  // strength uses the true distance 2, giving 10 x (1 - 2/4) = 5; the lowered distance of about
  // 2.83 would give only about 2.9.
  lifted.AddExplosionForce(force, glm::vec3(0.0f), radius, 2.0f, ForceMode::Impulse);
  EXPECT_NEAR(glm::length(lifted.GetVelocity()), 5.0f, 1e-4f);
  EXPECT_NEAR(lifted.GetVelocity().x, lifted.GetVelocity().y, 1e-4f);
}

TEST(PhysicsBodies, ContinuousForceActsOverOneStep) {
  Scene scene;
  Rigidbody& body = AddBody(scene, "Part", {2, 0, 0});
  body.SetMass(2.0f);
  body.AddExplosionForce(100.0f, glm::vec3(0.0f), 4.0f, 0.0f, ForceMode::Force);
  EXPECT_EQ(body.GetVelocity(), glm::vec3(0.0f)) << "a force waits for the step";
  scene.GetPhysics().Step(kStep);
  // The falloff leaves 100 x (1 - 2/4) = 50, and 50 x 0.02 / mass 2 = 0.5.
  EXPECT_NEAR(body.GetVelocity().x, 50.0f * kStep / 2.0f, 1e-4f);
  scene.GetPhysics().Step(kStep);
  EXPECT_NEAR(body.GetVelocity().x, 50.0f * kStep / 2.0f, 1e-4f) << "and is used up by it";
  // VelocityChange takes effect without a step and ignores mass, hence exactly 1 despite the mass
  // of 2.
  body.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(body.GetAngularVelocity().y, 1.0f, 1e-4f);
}

TEST(PhysicsBodies, KinematicBodiesFollowTheirTransformsAndDynamicOnesWriteBack) {
  Scene scene;
  Rigidbody& bone = AddBody(scene, "Bone", {0, 0, 0});
  bone.SetKinematic(true);
  Rigidbody& falling = AddBody(scene, "Falling", {5, 10, 0}, true);
  bone.GetTransform().SetPosition({1, 2, 3});
  scene.GetPhysics().Step(kStep);
  EXPECT_EQ(bone.GetPosition(), glm::vec3(1, 2, 3));
  bone.SetVelocity({9, 9, 9});
  bone.AddForce({0, 100, 0}, ForceMode::Impulse);
  scene.GetPhysics().Step(kStep);
  EXPECT_EQ(bone.GetTransform().GetPosition(), glm::vec3(1, 2, 3)) << "forces do not move a kinematic body";
  // With the two steps above this makes 50, one second of falling.
  for (int i = 0; i < 48; ++i) {
    scene.GetPhysics().Step(kStep);
  }
  const float y = falling.GetTransform().GetPosition().y;
  // Free fall covers about 4.9 in that second; the factor 0.9 leaves room for integration error,
  // so y must be below about 5.59.
  EXPECT_LT(y, 10.0f - 0.5f * 9.81f * 0.9f);
  EXPECT_EQ(falling.GetTransform().GetPosition(), falling.GetPosition());
  // Turning physics on for a held part: kinematic off, gravity on, then it falls.
  bone.SetKinematic(false);
  // The velocity of 9 and the impulse given while kinematic must not survive the switch: either
  // would leave y positive after one step, when gravity has added only about -0.2.
  bone.SetUseGravity(true);
  scene.GetPhysics().Step(kStep);
  EXPECT_LT(bone.GetVelocity().y, 0.0f);
}

TEST(PhysicsBodies, TriggerEnterAndExitFireOncePerPair) {
  Scene scene;
  GameObject& tent = scene.CreateObject("Tent");
  BoxCollider& trip = tent.AddComponent<BoxCollider>();
  trip.SetSize({2, 2, 2});
  trip.SetTrigger(true);
  ContactRecorder& tentEvents = tent.AddComponent<ContactRecorder>();
  Rigidbody& runner = AddBody(scene, "Runner", {0, 0, -4});
  ContactRecorder& runnerEvents = runner.GetGameObject().AddComponent<ContactRecorder>();
  runner.SetVelocity({0, 0, 4});
  // The runner covers 4 x 3 s = 12, from z = -4 to about 8, and overlaps the box for many steps
  // that must add no further events.
  for (int i = 0; i < 150; ++i) {
    scene.GetPhysics().Step(kStep);
  }
  EXPECT_GT(runner.GetTransform().GetPosition().z, 5.0f) << "a trigger does not stop anything";
  EXPECT_EQ(tentEvents.events, (std::vector<std::string>{"trigger-enter Runner", "trigger-exit Runner"}));
  EXPECT_EQ(runnerEvents.events, (std::vector<std::string>{"trigger-enter Tent", "trigger-exit Tent"}));

  // A kinematic body moved by code into the trigger enters once as well.
  Rigidbody& cart = AddBody(scene, "Cart", {0, 0, -10});
  cart.SetKinematic(true);
  // Drops the runner's entries so the next comparison holds the cart alone.
  tentEvents.events.clear();
  cart.GetTransform().SetPosition({0, 0, 0});
  for (int i = 0; i < 5; ++i) {
    scene.GetPhysics().Step(kStep);
  }
  EXPECT_EQ(tentEvents.events, (std::vector<std::string>{"trigger-enter Cart"}));
  // Disabling the trigger drops the pair quietly; enabling it again is a new enter.
  trip.SetEnabled(false);
  // This step runs while the trigger is off, so the world sees the pair gone before it returns. No
  // exit is expected in the log.
  scene.GetPhysics().Step(kStep);
  trip.SetEnabled(true);
  scene.GetPhysics().Step(kStep);
  EXPECT_EQ(tentEvents.events, (std::vector<std::string>{"trigger-enter Cart", "trigger-enter Cart"}));
}

TEST(PhysicsBodies, CollisionEnterReachesBothObjectsOnce) {
  Scene scene;
  GameObject& ground = scene.CreateObject("Ground");
  // Half the height of 1 puts the top face at y = 0.
  ground.GetTransform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({20, 1, 20});
  ContactRecorder& groundEvents = ground.AddComponent<ContactRecorder>();
  Rigidbody& crate = AddBody(scene, "Crate", {0, 2, 0}, true);
  ContactRecorder& crateEvents = crate.GetGameObject().AddComponent<ContactRecorder>();
  // The drop of 1.75 takes about 0.6 s of the 2 s, so the crate then rests for many steps without
  // a second enter.
  for (int i = 0; i < 100; ++i) {
    scene.GetPhysics().Step(kStep);
  }
  EXPECT_EQ(groundEvents.events, (std::vector<std::string>{"collision-enter Crate"}));
  EXPECT_EQ(crateEvents.events, (std::vector<std::string>{"collision-enter Ground"}));
  EXPECT_NEAR(crate.GetTransform().GetPosition().y, 0.25f, 0.05f);
}

TEST(PhysicsBodies, MeshCollidersCatchBodies) {
  Scene scene;
  GameObject& terrain = scene.CreateObject("Terrain");
  terrain.AddComponent<MeshCollider>().SetMesh(MeshPrimitives::TerrainPatch(20, 20, 4, 4, {}));
  Rigidbody& rock = AddBody(scene, "Rock", {0.3f, 3, 0.3f}, true);
  for (int i = 0; i < 120; ++i) {
    scene.GetPhysics().Step(kStep);
  }
  EXPECT_NEAR(rock.GetTransform().GetPosition().y, 0.25f, 0.05f);
}

TEST(PhysicsBodies, GameSpeedScalesTheSimulatedTime) {
  struct Case {
    float speed;
    float fixedStep;
    double expectedSeconds;
  };
  // The framework sets the fixed step to base x speed; a step left at the base works the same.
  const Case cases[] = {{1.0f, 0.02f, 1.0}, {0.1f, 0.002f, 0.1}, {0.1f, 0.02f, 0.1}, {0.0f, 0.0f, 0.0},
                        {0.0f, 0.02f, 0.0}};
  for (const Case& c : cases) {
    Scene scene;
    Rigidbody& body = AddBody(scene, "Body", {0, 0, 0});
    body.SetVelocity({1, 0, 0});
    Time time;
    time.SetTimeScale(c.speed);
    time.SetFixedDeltaTime(c.fixedStep);
    FrameScheduler scheduler(time);
    scene.Attach(scheduler);
    // Sixty frames make one second at full speed. At speed 0.1 that is 0.1 s, reached by about 50
    // steps of 0.002 or 5 of 0.02.
    for (int frame = 0; frame < 60; ++frame) {
      scheduler.Step();
    }
    // Up to one step of time may still be waiting at the end, so one step plus rounding is
    // allowed. With a fixed step of 0 the tolerance is 0 and no time at all may pass.
    const double tolerance = c.fixedStep * 1.01;
    EXPECT_NEAR(scene.GetPhysics().GetSimulatedSeconds(), c.expectedSeconds, tolerance) << c.speed << " " << c.fixedStep;
    // At a velocity of 1 the distance equals the simulated seconds.
    EXPECT_NEAR(body.GetTransform().GetPosition().x, c.expectedSeconds, tolerance + 1e-4);
    scene.Detach(scheduler);
  }
  Scene scene;
  // A step of zero could never use up the frame time, so it must yield 0 instead of looping.
  EXPECT_EQ(scene.GetPhysics().Advance(1.0f / 60.0f, 0.0f), 0);
  EXPECT_EQ(scene.GetPhysics().Advance(0.0f, 0.02f), 0);
}

}  // namespace sniper::engine
