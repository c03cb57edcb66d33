/*
 * Drives the humanoid and generic ragdoll managers through their cycle of animated, ragdoll,
 * blend, getting up and animated again, on a small rig built in code. A request does nothing by
 * itself: a test sees its effect after Step, or after ApplyRagdoll when it wants the ragdoll
 * without spending time. Fields that shape set-up, such as the layer name or the use of joints,
 * have to be written before Initialize, which is why the plain rig leaves that call to the test.
 * State, callbacks, layers and bone parents are then read back to check each transition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "targets/ragdoll/RagdollManagerGen.h"
#include "targets/ragdoll/RagdollManagerHum.h"
#include "targets/BodyColliderScript.h"
#include "tests/support/LogCapture.h"

namespace sniper::targets {
namespace {


// Seconds per step. The expected numbers below depend on it, for example a move of 0.3 m within
// one step gives 3 m/s.
constexpr float kStep = 0.1f;

// The two get-up states share one clip, so only the state name tells which way the body was found
// lying. The clips carry just a name and a length, so the tests have to pose the bones themselves.
constexpr const char* kBodyController = R"({
  "name": "Body",
  "clips": [{"name": "Idle", "length": 1.0, "loop": true}, {"name": "GetUp", "length": 1.0}],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Idle"}, {"name": "GetUpFromBack", "clip": "GetUp"},
               {"name": "GetUpFromFront", "clip": "GetUp"}]
  }]
})";

// The check is an EXPECT because a gtest ASSERT returns without a value and does not compile in a
// function that returns a pointer.
std::shared_ptr<const engine::AnimatorController> BodyController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  const auto result = engine::AnimatorController::Parse(kBodyController, "body.json", *controller);
  EXPECT_TRUE(result.ok) << result.Describe();
  return controller;
}

// The rest pose, used to build the rig and again as the expected result of a blend. Bone 6, for
// example, rests at (0.6, 0.2, 0) under the pelvis.
glm::vec3 BoneLocalPosition(int index) {
  return index == 0 ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.1f * static_cast<float>(index), 0.2f, 0.0f);
}

// A body of eleven bones in body-part order: the pelvis under the body, the rest under the pelvis.
template <typename TManager>
struct RagdollRig {
  // Members are initialised in declaration order, so the scene has to come before the body and the
  // body before the animator that is added to it.
  engine::Scene scene{"RagdollTest"};
  engine::GameObject& body = scene.CreateObject("Body");
  engine::Animator& animator = body.AddComponent<engine::Animator>();
  std::vector<engine::GameObject*> bones;
  TManager* manager = nullptr;

  // Builds the rig but does not call Initialize, so a test can still remove the animator, rename a
  // layer or change body parts before set-up reads them.
  explicit RagdollRig(int boneCount = 11, bool withRigidbodies = true) {
    animator.SetController(BodyController());
    for (int i = 0; i < boneCount; ++i) {
      // The pelvis is created first; only from the second bone on does bones.front() exist to
      // serve as parent.
      engine::Transform* parent = i == 0 ? &body.GetTransform() : &bones.front()->GetTransform();
      engine::GameObject& bone = scene.CreateObject("Bone" + std::to_string(i), parent);
      bone.GetTransform().SetLocalPosition(BoneLocalPosition(i));
      bone.AddComponent<engine::SphereCollider>().SetRadius(0.05f);
      if (withRigidbodies) {
        bone.AddComponent<engine::Rigidbody>();
      }
      auto& script = bone.AddComponent<targets::BodyColliderScript>();
      // The bone index doubles as the body part, which is why the tests can name parts by index
      // and expect the knee joints at 9 and 10.
      script.bodyPart = static_cast<BodyPart>(i);
      script.index = i;
      bones.push_back(&bone);
    }
    manager = &body.AddComponent<TManager>();
    for (engine::GameObject* bone : bones) {
      manager->RagdollBones.emplace_back(bone);
    }
  }

  // Needs a rig built with rigid bodies, since the component is dereferenced unchecked.
  engine::Rigidbody& Body(int index) const { return *bones[static_cast<std::size_t>(index)]->GetComponent<engine::Rigidbody>(); }

  // The last argument forces the request past the hit gate, and ApplyRagdoll is called directly so
  // that no step time passes. No part is named as hit, and the body velocity is zero.
  void ForceRagdoll() {
    manager->RequestRagdoll({}, std::nullopt, glm::vec3(0.0f), true);
    manager->ApplyRagdoll();
  }
};

// The humanoid rig with default settings, already set up. A test that has to change a setting
// before Initialize uses RagdollRig directly.
struct HumanRig : RagdollRig<RagdollManagerHum> {
  HumanRig() { manager->Initialize(); }
};

// Both passes run the same checks, so anything that set-up added twice would show in the second
// pass as an extra joint or an extra child of the pelvis.
TEST(RagdollSetUp, HumanoidSetUpLeavesKinematicBonesOnTheAnimationLayerAndWorldFreeKneeJointsOnce) {
  HumanRig rig;
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      rig.manager->Initialize();  // a second start changes nothing
    }
    ASSERT_TRUE(rig.manager->IsSetUp());
    EXPECT_EQ(rig.manager->GetState(), RagdollState::Animated);
    EXPECT_FALSE(rig.manager->IsPhysicsOn());
    EXPECT_EQ(rig.manager->GetPartCount(), 11);
    EXPECT_EQ(rig.manager->BodyPartCount(), 11);
    for (int i = 0; i < 11; ++i) {
      EXPECT_TRUE(rig.Body(i).IsKinematic()) << i;
      EXPECT_FALSE(rig.Body(i).GetUseGravity()) << i;
      EXPECT_EQ(rig.bones[static_cast<std::size_t>(i)]->GetLayer(), engine::Layers::NameToLayer("RagdollInactive"));
      const auto joints = rig.bones[static_cast<std::size_t>(i)]->GetComponents<engine::ConfigurableJoint>();
      ASSERT_EQ(joints.size(), (i == 9 || i == 10) ? 1u : 0u) << i;
      if (!joints.empty()) {
        EXPECT_FALSE(joints.front()->connectedBody.WasSet());
        EXPECT_TRUE(joints.front()->IsFreeOnEveryAxis());
        EXPECT_TRUE(joints.front()->configuredInWorldSpace);
      }
    }
    EXPECT_EQ(rig.manager->GetJointedParts(), (std::vector<int>{9, 10}));
    ASSERT_NE(rig.manager->GetOrientationNode(), nullptr);
    // The orientation node hangs under the pelvis beside the ten other bones, which explains the
    // child count of 11 for a rig of 11 bones.
    EXPECT_EQ(rig.manager->GetOrientationNode()->GetTransform().GetParent(), rig.manager->GetRootBone());
    EXPECT_EQ(rig.bones.front()->GetTransform().GetChildCount(), 11u) << "ten bones and one orientation node";
  }
  targets::IHumanRagdoll* seam = targets::IHumanRagdoll::Of(rig.manager);
  ASSERT_NE(seam, nullptr);
  EXPECT_EQ(seam->GetBoneIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Each case spoils one thing before Initialize. The first three leave the manager unable to
// ragdoll; an unknown layer name costs an error but set-up still completes.
TEST(RagdollSetUp, BrokenRigsLogOneErrorAndCannotRagdoll) {
  struct Case {
    const char* name;
    int boneCount;
    bool rigidbodies;
    bool animator;
    const char* activeLayer;
    bool setUp;
  };
  const Case cases[] = {
      {"no animator", 11, true, false, "RagdollActive", false},
      {"empty bone array", 0, true, true, "RagdollActive", false},
      {"bones without rigid bodies", 3, false, true, "RagdollActive", false},
      {"unknown layer name goes on", 11, true, true, "NoSuchLayer", true},
  };
  for (const Case& c : cases) {
    test::LogCapture log;
    RagdollRig<RagdollManagerHum> rig(c.boneCount, c.rigidbodies);
    rig.manager->activeColLayerName = c.activeLayer;
    if (!c.animator) {
      rig.scene.DestroyComponent(rig.animator);
    }
    rig.manager->Initialize();
    // Missing rigid bodies are reported per bone, so the case with three bare bones expects three
    // errors while the other cases expect one.
    EXPECT_EQ(log.ErrorCount(), c.rigidbodies ? 1 : c.boneCount) << c.name;
    EXPECT_EQ(rig.manager->IsSetUp(), c.setUp) << c.name;
    rig.ForceRagdoll();
    // Even a forced request has to leave a manager that failed set-up out of the ragdoll state.
    EXPECT_EQ(rig.manager->GetState() == RagdollState::Ragdoll, c.setUp) << c.name;
  }
}

// The expected joint numbers are positions in the bone list, not body part values: with knees
// placed second and fourth the answer is 1 and 3.
TEST(RagdollSetUp, GenericRagdollJointsOnlyItsKnees) {
  struct Case {
    std::vector<BodyPart> parts;
    std::vector<int> jointed;
  };
  const Case cases[] = {
      {{BodyPart::Spine, BodyPart::Chest, BodyPart::Head}, {}},
      {{BodyPart::Spine, BodyPart::RightKnee, BodyPart::Head, BodyPart::LeftKnee}, {1, 3}},
  };
  for (const Case& c : cases) {
    RagdollRig<RagdollManagerGen> rig(static_cast<int>(c.parts.size()));
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
      // The constructor numbered the parts by index; they are replaced here, before Initialize
      // reads them.
      rig.bones[i]->GetComponent<targets::BodyColliderScript>()->bodyPart = c.parts[i];
    }
    EXPECT_EQ(rig.manager->BodyPartCount(), 0) << "no parts before set-up";
    rig.manager->Initialize();
    // The repeated call guards against doubled joints: the second case would otherwise count four
    // instead of two.
    rig.manager->Initialize();
    EXPECT_EQ(rig.manager->BodyPartCount(), static_cast<int>(c.parts.size()));
    EXPECT_EQ(rig.manager->GetJointedParts(), c.jointed);
    std::size_t joints = 0;
    for (engine::GameObject* bone : rig.bones) {
      joints += bone->GetComponents<engine::ConfigurableJoint>().size();
    }
    EXPECT_EQ(joints, c.jointed.size());
    EXPECT_FALSE(rig.manager->IsPhysicsOn());
  }
}

// The request carries two velocities. Bones 2 and 6 are named as hit and take the hit velocity,
// and the remaining nine take the body velocity.
TEST(RagdollActivation, AppliedRequestMakesBonesDynamicOnTheActiveLayerAndThrowsThem) {
  HumanRig rig;
  int hits = 0;
  rig.manager->OnHit.Add([&] { ++hits; });
  const glm::vec3 body(0.0f, 0.0f, 2.0f);
  const glm::vec3 hit(5.0f, 1.0f, 0.0f);
  rig.manager->RequestRagdoll({2, 6}, hit, body, false);
  EXPECT_EQ(rig.manager->GetState(), RagdollState::Animated) << "applied only in the next late step";
  rig.manager->Step(kStep);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(rig.manager->GetState(), RagdollState::Ragdoll);
  EXPECT_TRUE(rig.manager->IsFullRagdoll());
  EXPECT_FALSE(rig.animator.IsEnabled());
  for (int i = 0; i < 11; ++i) {
    EXPECT_FALSE(rig.Body(i).IsKinematic());
    EXPECT_TRUE(rig.Body(i).GetUseGravity());
    EXPECT_EQ(rig.bones[static_cast<std::size_t>(i)]->GetLayer(), engine::Layers::NameToLayer("RagdollActive"));
    const glm::vec3 expected = (i == 2 || i == 6) ? hit : body;
    EXPECT_NEAR(glm::length(rig.Body(i).GetVelocity() - expected), 0.0f, 1e-4f) << i;
  }
  EXPECT_EQ(rig.bones[1]->GetTransform().GetParent(), &rig.bones[0]->GetTransform()) << "jointed bones keep parents";
}

// With neither velocity given, the bones go on with the speed measured between two tracked poses:
// (0, -0.3, 0.1) m over 0.1 s gives (0, -3, 1) m/s.
TEST(RagdollActivation, WithoutBodyVelocityBonesKeepTheirLastAnimatedVelocities) {
  HumanRig rig;
  // This first sample only provides the pose that the second one is compared with.
  rig.manager->TrackVelocities(kStep);
  rig.body.GetTransform().Translate(glm::vec3(0.0f, -0.3f, 0.1f), true);
  // The body was moved through its transform, so the physics side is brought up to date before the
  // second sample.
  rig.scene.GetPhysics().SyncTransforms();
  rig.manager->TrackVelocities(kStep);
  // Part 0 is named as hit but no hit velocity comes with it, so it is expected to move like the
  // other bones.
  rig.manager->RequestRagdoll({0}, std::nullopt, std::nullopt, false);
  rig.manager->Step(kStep);
  ASSERT_EQ(rig.manager->GetState(), RagdollState::Ragdoll);
  for (int i = 0; i < 11; ++i) {
    EXPECT_NEAR(glm::length(rig.Body(i).GetVelocity() - glm::vec3(0.0f, -3.0f, 1.0f)), 0.0f, 1e-3f) << i;
  }
}

// Uses the plain rig because useJoints has to be off before Initialize.
TEST(RagdollActivation, WithoutJointsBonesHangUnderTheBodyWhileDownAndReturnOnBlend) {
  RagdollRig<RagdollManagerHum> rig;
  rig.manager->useJoints = false;
  rig.manager->Initialize();
  // The knees are still listed as jointed parts although no joint component was added to them.
  EXPECT_TRUE(rig.manager->GetJointedParts() == (std::vector<int>{9, 10}));
  EXPECT_TRUE(rig.bones[9]->GetComponents<engine::ConfigurableJoint>().empty());
  rig.ForceRagdoll();
  EXPECT_EQ(rig.bones[0]->GetTransform().GetParent(), &rig.body.GetTransform());
  // Without joints the bones leave the pelvis and become its siblings under the body; the blend
  // has to restore the old parents before the animated pose can apply.
  for (std::size_t i = 1; i < 11; ++i) {
    EXPECT_EQ(rig.bones[i]->GetTransform().GetParent(), &rig.body.GetTransform()) << i;
  }
  rig.manager->RequestBlendToAnimation();
  rig.manager->Step(kStep);
  for (std::size_t i = 1; i < 11; ++i) {
    EXPECT_EQ(rig.bones[i]->GetTransform().GetParent(), &rig.bones[0]->GetTransform()) << i;
  }
}

// Drives a fresh rig into a state, then asks for an unforced ragdoll.
bool RequestAcceptedIn(HitIntervalMode mode, RagdollState state) {
  // The states are reached in order: a force enters the ragdoll, one short step after the blend
  // request enters the blend, and a further step of the whole blend time ends it in getting up.
  // The force also works for modes that would refuse a plain request.
  HumanRig rig;
  rig.manager->hitInterval = mode;
  if (state != RagdollState::Animated) {
    rig.ForceRagdoll();
    if (state != RagdollState::Ragdoll) {
      rig.manager->RequestBlendToAnimation();
      rig.manager->Step(kStep);
      if (state == RagdollState::GettingUpAnim) {
        rig.manager->Step(rig.manager->blendTime);
      }
    }
  }
  // Confirms the starting state, so that a drive which stopped short is not mistaken for the
  // gate's answer.
  EXPECT_EQ(rig.manager->GetState(), state);
  int hits = 0;
  // Subscribed only after the drive, so the forced ragdoll is not counted as an accepted hit.
  rig.manager->OnHit.Add([&] { ++hits; });
  rig.manager->RequestRagdoll({}, std::nullopt, std::nullopt, false);
  rig.manager->Step(kStep);
  return hits == 1;
}

// The four flags of a case follow the order of the states array. OnBlend, for example, refuses a
// hit in the full ragdoll and accepts it from the blend onwards.
TEST(RagdollGate, StateGatesAcceptHitsOnlyInTheirStates) {
  const RagdollState states[] = {RagdollState::Ragdoll, RagdollState::Blend, RagdollState::GettingUpAnim,
                                 RagdollState::Animated};
  struct Case {
    HitIntervalMode mode;
    bool accepted[4];
  };
  const Case cases[] = {
      {HitIntervalMode::Always, {true, true, true, true}},
      {HitIntervalMode::OnBlend, {false, true, true, true}},
      {HitIntervalMode::OnGettingUp, {false, false, true, true}},
      {HitIntervalMode::OnAnimated, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(RequestAcceptedIn(c.mode, states[s]), c.accepted[s]) << ToString(c.mode) << " in " << ToString(states[s]);
    }
  }
}

TEST(RagdollGate, TimedGateRefusesHitsUntilTheIntervalHasPassedSinceTheLastOne) {
  HumanRig rig;
  rig.manager->hitInterval = HitIntervalMode::Timed;
  int hits = 0;
  rig.manager->OnHit.Add([&] { ++hits; });
  struct Frame {
    bool request;
    int hitsAfter;
  };
  // Steps of 0.1 s: the first request passes (the timer starts full), one 0.1 s later is refused,
  // and once 0.25 s have passed since the first a request applies again.
  const Frame frames[] = {{true, 1}, {true, 1}, {false, 1}, {false, 1}, {true, 2}};
  // The refused request of frame 1 must not be kept: frame 3 lies 0.3 s after the first hit, past
  // the interval, and still expects no new hit. Frame 4 asks again and passes.
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    if (frames[i].request) {
      rig.manager->RequestRagdoll({}, std::nullopt, std::nullopt, false);
    }
    rig.manager->Step(kStep);
    EXPECT_EQ(hits, frames[i].hitsAfter) << "frame " << i;
  }
  // A forced request passes a closed gate.
  rig.manager->RequestRagdoll({}, std::nullopt, std::nullopt, true);
  // This step comes only 0.1 s after the hit of frame 4, so the timer alone would refuse it.
  rig.manager->Step(kStep);
  EXPECT_EQ(hits, 3);
}

// Follows one blend from the fallen pose to the end of getting up and records the order of the
// callbacks on the way.
TEST(RagdollBlend, BlendReachesTheAnimatedPoseAtBlendTimeAndWaitsForTheGetUpEnd) {
  HumanRig rig;
  // Switches off the get-up clip but not the getting-up state, which the manager still enters and
  // holds until EndGetUp.
  rig.manager->enableGetUpAnimation = false;
  std::vector<std::string> events;
  rig.manager->OnStartTransition.Add([&] { events.emplace_back("start"); });
  rig.manager->OnBlendEnd.Add([&] { events.emplace_back("blend-end"); });
  rig.manager->OnGetUpFunc.Add([&] { events.emplace_back("get-up"); });
  rig.manager->LastEvent.Add([&] { events.emplace_back("last"); });
  rig.ForceRagdoll();
  // The body fell: the pelvis lies 2 m away, tipped over, a hand is off its socket.
  const glm::vec3 fallenRoot(2.0f, 0.3f, 0.0f);
  const glm::quat tipped = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
  rig.bones[0]->GetTransform().SetPositionAndRotation(fallenRoot, tipped);
  rig.bones[6]->GetTransform().SetLocalPosition(glm::vec3(0.5f, 0.5f, 0.5f));
  const glm::vec3 animatedRoot(0.0f, 1.0f, 0.0f);
  // Plays the animator's part by writing the animated pose before each step. The step mixes that
  // pose with the fallen one and overwrites the bones, so it has to be written again each time.
  // Local positions are left alone, because the manager itself has to bring them back.
  auto poseAsAnimated = [&] {
    rig.bones[0]->GetTransform().SetPositionAndRotation(animatedRoot, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (std::size_t i = 1; i < 11; ++i) {
      rig.bones[i]->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
  };
  rig.manager->RequestBlendToAnimation();
  // A step of zero length consumes the request and enters the blend without advancing it, so the
  // next step lands exactly halfway.
  rig.manager->Step(0.0f);
  EXPECT_EQ(rig.manager->GetState(), RagdollState::Blend);
  EXPECT_FALSE(rig.manager->IsPhysicsOn());
  EXPECT_TRUE(rig.animator.IsEnabled());
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));

  poseAsAnimated();
  rig.manager->Step(rig.manager->blendTime / 2.0f);
  // The fallen pelvis is at x = 2 and the animated one at x = 0, so half the blend time gives 1.
  EXPECT_NEAR(rig.bones[0]->GetTransform().GetPosition().x, 1.0f, 1e-4f) << "halfway between fallen and animated";
  EXPECT_EQ(rig.manager->GetState(), RagdollState::Blend);

  poseAsAnimated();
  rig.manager->Step(rig.manager->blendTime / 2.0f);
  EXPECT_NEAR(glm::length(rig.bones[0]->GetTransform().GetPosition() - animatedRoot), 0.0f, 1e-4f);
  // A dot product of 1 between unit quaternions means equal rotations, so the 90 degree tip is
  // gone.
  EXPECT_NEAR(glm::dot(rig.bones[0]->GetTransform().GetRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
  for (std::size_t i = 1; i < 11; ++i) {
    // Bone 6 had been pulled to (0.5, 0.5, 0.5) and has to be back at (0.6, 0.2, 0).
    EXPECT_NEAR(glm::length(rig.bones[i]->GetTransform().GetLocalPosition() - BoneLocalPosition(static_cast<int>(i))),
                0.0f, 1e-4f)
        << i;
  }
  EXPECT_EQ(rig.manager->GetState(), RagdollState::GettingUpAnim) << "every ragdoll ends in getting up";
  EXPECT_EQ(events, (std::vector<std::string>{"start", "blend-end"}));
  // The blend does not lead back to the animated state by itself; this call does, and it fires the
  // last two callbacks.
  rig.manager->EndGetUp();
  EXPECT_EQ(rig.manager->GetState(), RagdollState::Animated);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "blend-end", "get-up", "last"}));
}

TEST(RagdollBlend, BlendRequestOutsideTheRagdollIsConsumedWithoutEffect) {
  HumanRig rig;
  int starts = 0;
  rig.manager->OnStartTransition.Add([&] { ++starts; });
  rig.manager->RequestBlendToAnimation();
  // The step uses up the request while the body is still animated. Were it kept, the step after
  // the force would start a blend at once.
  rig.manager->Step(kStep);
  rig.ForceRagdoll();
  rig.manager->Step(kStep);
  EXPECT_EQ(rig.manager->GetState(), RagdollState::Ragdoll) << "the earlier request was not kept";
  EXPECT_EQ(starts, 0);
}

// The pelvis rotation selects the get-up state and the facing, and the ground below it gives the
// height of the body.
TEST(RagdollBlend, HumanoidGetsUpByTheWayItLiesAndStandsOnTheGround) {
  struct Case {
    const char* name;
    float pitchDegrees;
    float yawDegrees;
    bool getUpAnimation;
    const char* expectedState;
    glm::vec3 expectedForward;
  };
  const Case cases[] = {
      {"chest up", -90.0f, 90.0f, true, "GetUpFromFront", {1.0f, 0.0f, 0.0f}},
      {"chest down", 90.0f, -90.0f, true, "GetUpFromBack", {-1.0f, 0.0f, 0.0f}},
      {"no get-up animation", -90.0f, 90.0f, false, "Idle", {0.0f, 0.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    HumanRig rig;
    rig.manager->enableGetUpAnimation = c.getUpAnimation;
    engine::GameObject& ground = rig.scene.CreateObject("Ground");
    ground.GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
    // The box is 1 m high and centred at y = -0.5, so its top, where the body has to stand, is at
    // y = 0.
    ground.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(40.0f, 1.0f, 40.0f));
    rig.ForceRagdoll();
    // The right-hand factor applies first: pitch, then yaw. For chest up, the pelvis's up axis
    // goes to -z and then to -x, and the body has to face the other way, +x. For chest down it
    // goes to +z and then to -x, and the body faces along it.
    const glm::quat lying = glm::angleAxis(glm::radians(c.yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)) *
                            glm::angleAxis(glm::radians(c.pitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    rig.bones[0]->GetTransform().SetPositionAndRotation(glm::vec3(3.0f, 0.2f, -1.0f), lying);
    rig.manager->RequestBlendToAnimation();
    rig.manager->Step(0.0f);
    EXPECT_TRUE(rig.animator.GetCurrentStateInfo(0).IsName(c.expectedState)) << c.name;
    EXPECT_NEAR(glm::length(rig.body.GetTransform().Forward() - c.expectedForward), 0.0f, 1e-4f) << c.name;
    // The body moves under the pelvis, from (3, 0.2, -1) down to the ground at (3, 0, -1), even
    // without a get-up animation; in that case only its facing stays as it was.
    EXPECT_NEAR(glm::length(rig.body.GetTransform().GetPosition() - glm::vec3(3.0f, 0.0f, -1.0f)), 0.0f, 1e-4f)
        << c.name;
    EXPECT_FALSE(rig.animator.GetApplyRootMotion()) << c.name;
  }
}

TEST(RagdollTimeLimit, TimeEndFiresOnEveryLateStepOnceTheLimitHasPassed) {
  HumanRig rig;
  rig.manager->SetRagdollTimeLimit(0.3f);
  int ends = 0;
  rig.ForceRagdoll();
  // Brings the time down to 0.1 s before the callback is attached.
  rig.manager->Step(kStep);
  rig.manager->OnTimeEnd.Add([&] { ++ends; });
  const int expected[] = {0, 1, 2, 3};  // after 0.2, 0.3, 0.4 and 0.5 s down
  for (int want : expected) {
    // The small surplus keeps the sum clearly above 0.3 s in the second round, where rounding
    // could otherwise leave it just below the limit.
    rig.manager->Step(kStep + 1e-4f);
    EXPECT_EQ(ends, want);
  }
  rig.manager->RequestBlendToAnimation();
  rig.manager->Step(kStep);
  EXPECT_EQ(ends, 3) << "not once blending";
}

}  // namespace
}  // namespace sniper::targets
