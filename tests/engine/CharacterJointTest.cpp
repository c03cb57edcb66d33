/*
 * Checks the ragdoll joint on a minimal rig: a kinematic parent with one capsule limb below it.
 * Limb builds the rig with both bodies kinematic, and a test makes the limb dynamic when it wants
 * the solver to work on the joint. One test counts solved joints as bodies change state; the other
 * spins the limb about each axis and follows its angles and its pivot over two seconds of fixed
 * steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"

namespace sniper::engine {

namespace {

constexpr float kStep = 1.0f / 60.0f;
// The solver's joints are soft: a fast limb overshoots its limit a little before it is stopped.
constexpr float kSlackDegrees = 9.0f;

// A limb hanging from a fixed (kinematic) parent at a pivot 0.25 above its centre.
struct Limb {
  Scene scene;
  Rigidbody* parent = nullptr;
  Rigidbody* limb = nullptr;
  CharacterJoint* joint = nullptr;

  explicit Limb(CharacterJointKind kind) {
    // Without gravity the starting spin is the one thing that drives the limb, so the measured
    // angles come from the spin and the limits alone.
    scene.GetPhysics().SetGravity(glm::vec3(0.0f));
    GameObject& top = scene.CreateObject("Parent");
    top.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    top.AddComponent<BoxCollider>().SetSize(glm::vec3(0.3f));
    parent = &top.AddComponent<Rigidbody>();
    parent->SetKinematic(true);
    GameObject& child = scene.CreateObject("Limb");
    // The centre at 1.6 plus the anchor's 0.25 puts the pivot at height 1.85, the point the drift
    // check compares with. Changing either number means changing that check too.
    child.GetTransform().SetPosition({0.0f, 1.6f, 0.0f});
    auto& capsule = child.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.05f);
    capsule.SetHeight(0.5f);
    limb = &child.AddComponent<Rigidbody>();
    limb->SetKinematic(true);
    joint = &child.AddComponent<CharacterJoint>();
    joint->connectedBody = parent;
    joint->kind = kind;
    joint->anchor = glm::vec3(0.0f, 0.25f, 0.0f);
    // A hinge turns about the x axis. A cone joint takes the direction pointing down the limb as
    // its twist axis, with x as the first swing axis.
    joint->axis = kind == CharacterJointKind::Hinge ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, -1.0f, 0.0f);
    joint->swingAxis = glm::vec3(1.0f, 0.0f, 0.0f);
    // Comes after the connected body, anchor and axes are set, since it configures the joint from
    // them and from where the two bodies stand now.
    joint->ConfigureFromCurrentPose();
  }
};

}  // namespace

TEST(CharacterJoints, AJointIsSolvedOnlyWhileOneOfItsBodiesIsDynamic) {
  Limb rig(CharacterJointKind::Hinge);
  PhysicsWorld& physics = rig.scene.GetPhysics();
  physics.Step(kStep);
  EXPECT_EQ(physics.GetSolvedJointCount(), 0u) << "an animated rig costs the solver nothing";
  rig.limb->SetKinematic(false);
  physics.Step(kStep);
  EXPECT_EQ(physics.GetSolvedJointCount(), 1u);
  rig.limb->SetKinematic(true);
  physics.Step(kStep);
  EXPECT_EQ(physics.GetSolvedJointCount(), 0u);
  rig.limb->SetKinematic(false);
  // The limb is dynamic again here, so it is the inactive object alone that takes the joint out of
  // the solver.
  rig.limb->GetGameObject().SetActive(false);
  physics.Step(kStep);
  EXPECT_EQ(physics.GetSolvedJointCount(), 0u) << "a body out of the world takes its joint along";
}

// Spun hard about each axis, the limb stops at the limit on that axis; the measure of the turn
// agrees with the solver's (a wrong sign would let the limb through on one side).
TEST(CharacterJoints, ASpunLimbStopsAtItsLimitsAndStaysOnThePivot) {
  struct Case {
    const char* name;
    CharacterJointKind kind;
    glm::vec3 spin;    // radians per second, world axes
    int measuredAxis;  // of MeasureAngles
    float low;
    float high;
  };
  // Angle index 0 is the hinge angle or the cone's twist, 1 the swing about the swing axis and 2
  // the sideways swing. The low and high values repeat the limits set on the joint in the loop
  // below.
  const Case cases[] = {
      {"hinge forward", CharacterJointKind::Hinge, {12.0f, 0.0f, 0.0f}, 0, -5.0f, 60.0f},
      {"hinge back", CharacterJointKind::Hinge, {-12.0f, 0.0f, 0.0f}, 0, -5.0f, 60.0f},
      {"cone about its swing axis", CharacterJointKind::ConeTwist, {12.0f, 0.0f, 0.0f}, 1, -30.0f, 30.0f},
      {"cone sideways", CharacterJointKind::ConeTwist, {0.0f, 0.0f, -12.0f}, 2, -20.0f, 20.0f},
      {"cone twisted", CharacterJointKind::ConeTwist, {0.0f, 12.0f, 0.0f}, 0, -15.0f, 15.0f},
  };
  for (const Case& c : cases) {
    Limb rig(c.kind);
    // Every limit is set for both kinds, with a different value for each, so a joint that stopped
    // at the limit of another axis would show up in the measured range.
    rig.joint->lowLimit = -5.0f;
    rig.joint->highLimit = 60.0f;
    rig.joint->swingLimit1 = 30.0f;
    rig.joint->swingLimit2 = 20.0f;
    rig.joint->twistLimit = 15.0f;
    rig.limb->SetKinematic(false);
    rig.limb->SetAngularVelocity(c.spin);
    float lowest = 0.0f;
    float highest = 0.0f;
    float drift = 0.0f;
    for (int i = 0; i < 120; ++i) {
      rig.scene.GetPhysics().Step(kStep);
      const float angle = rig.joint->MeasureAngles()[c.measuredAxis];
      // The extremes of the whole run are kept because a limb may pass its limit and swing back
      // before the last step. At 12 radians per second an unhindered limb turns about 11.5 degrees
      // in one step.
      lowest = std::min(lowest, angle);
      highest = std::max(highest, angle);
      const glm::vec3 pivot = rig.limb->GetTransform().TransformPoint(rig.joint->anchor);
      drift = std::max(drift, glm::distance(pivot, glm::vec3(0.0f, 1.85f, 0.0f)));
    }
    EXPECT_GE(lowest, c.low - kSlackDegrees) << c.name;
    EXPECT_LE(highest, c.high + kSlackDegrees) << c.name;
    // A limb that was stuck would meet both limits, so a turn of more than 10 degrees is asked for
    // as well.
    EXPECT_GT(highest - lowest, 10.0f) << c.name << ": it turned at all";
    EXPECT_LT(drift, 0.03f) << c.name << ": the limb stays on its pivot";
  }
}

}  // namespace sniper::engine
