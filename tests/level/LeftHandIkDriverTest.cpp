/*
 * Drives the left-hand IK driver through an animator's IK pass and checks the weights and pose it
 * leaves on the hand goal; a last test covers the ragdoll layer mask. IkRig builds a shooter with
 * an IK-enabled layer and adds EarlierPin ahead of the driver. After an animator update the weight
 * tells what the driver did: 1 for pinned, 0 for released, 0.3 for nothing written.
 */
#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/player/LeftHandIKDriver.h"
#include "level/player/RagdollLayerMaskUtility.h"
#include "targets/human/IHandIkDriver.h"

namespace sniper::level {
namespace {

constexpr float kStep = 1.0f / 64.0f;

// The clip loops, so the animator stays in its only state however many steps a test runs.
constexpr const char* kIkController = R"({
  "name": "Shooter",
  "clips": [{"name": "Aim", "length": 1.0, "loop": true}],
  "layers": [{"name": "Base", "ikPass": true, "defaultState": "Aim", "states": [{"name": "Aim", "clip": "Aim"}]}]
})";

// Runs before the driver in the IK pass and leaves a mark, so that a pass that sets nothing shows.
class EarlierPin : public engine::Component, public engine::AnimatorIkReceiver {
 public:
  // 0.3 differs from both weights the driver writes, so it can only remain when the driver leaves
  // the goal alone.
  void OnIkPass(engine::Animator& animator, int) override {
    animator.SetIKPositionWeight(engine::AvatarIkGoal::LeftHand, 0.3f);
    animator.SetIKRotationWeight(engine::AvatarIkGoal::LeftHand, 0.3f);
  }
};

// The references are initialised from the scene, so the scene has to stay the first member.
struct IkRig {
  engine::Scene scene{"IkTest"};
  engine::GameObject& shooter = scene.CreateObject("Shooter");
  engine::GameObject& grip = scene.CreateObject("ForeGrip");
  engine::Animator& animator = shooter.AddComponent<engine::Animator>();
  LeftHandIKDriver* driver = nullptr;

  IkRig() {
    auto controller = std::make_shared<engine::AnimatorController>();
    EXPECT_TRUE(engine::AnimatorController::Parse(kIkController, "ik.json", *controller).ok);
    animator.SetController(controller);
    // Added before the driver so that it runs first; in the other order its 0.3 would overwrite
    // the driver's weights.
    shooter.AddComponent<EarlierPin>();
    driver = &shooter.AddComponent<LeftHandIKDriver>();
    // The rig steps only the animator, so the start call is made by hand.
    driver->OnStart();
  }

  const engine::IkGoalState& Hand() const { return animator.GetLastIk().Goal(engine::AvatarIkGoal::LeftHand); }
};

TEST(LeftHandIkDriver, PinsTheHandToItsTargetOnlyWhileOnAndSetsNothingWithoutATarget) {
  struct Case {
    const char* name;
    bool on;
    bool target;
    float expectedWeight;
  };
  const Case cases[] = {
      {"on with a target", true, true, 1.0f},
      {"off with a target", false, true, 0.0f},
      {"on without a target", true, false, 0.3f},
      {"off without a target", false, false, 0.3f},
  };
  for (const Case& c : cases) {
    // A new rig per case keeps the weights of one case out of the next.
    IkRig rig;
    rig.driver->handIKOn = c.on;
    if (c.target) {
      rig.driver->handTarget = engine::ObjectHandle(&rig.grip);
    }
    rig.animator.Update(kStep);
    EXPECT_FLOAT_EQ(rig.Hand().positionWeight, c.expectedWeight) << c.name;
    EXPECT_FLOAT_EQ(rig.Hand().rotationWeight, c.expectedWeight) << c.name;
  }
}

TEST(LeftHandIkDriver, ActiveHandFollowsTheTargetEveryFrameAndIsReleasedWhenSwitchedOff) {
  IkRig rig;
  targets::IHandIkDriver* seam = targets::IHandIkDriver::Of(rig.driver);
  ASSERT_NE(seam, nullptr);
  seam->SetIkActive(true);
  EXPECT_TRUE(rig.driver->handIKOn);
  rig.driver->handTarget = engine::ObjectHandle(&rig.grip);
  // Two positions are needed: a driver that read its target only once would still pass with one.
  // The angle comes from x, so the rotation changes too.
  const glm::vec3 positions[] = {{0.2f, 1.4f, 0.5f}, {0.3f, 1.2f, 0.6f}};
  for (const glm::vec3& position : positions) {
    const glm::quat rotation = glm::angleAxis(position.x, glm::vec3(0.0f, 1.0f, 0.0f));
    rig.grip.GetTransform().SetPositionAndRotation(position, rotation);
    rig.animator.Update(kStep);
    EXPECT_NEAR(glm::length(rig.Hand().position - position), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(rig.Hand().rotation, rotation)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.Hand().positionWeight, 1.0f);
  }
  seam->SetIkActive(false);
  EXPECT_FALSE(seam->IsIkActive());
  rig.animator.Update(kStep);
  EXPECT_FLOAT_EQ(rig.Hand().positionWeight, 0.0f);
  EXPECT_FLOAT_EQ(rig.Hand().rotationWeight, 0.0f);
}

TEST(RagdollLayerMask, ContainsLayerIsTrueExactlyWhenTheLayersBitIsSet) {
  struct Case {
    std::uint32_t mask;
    int layer;
    bool expected;
  };
  // 0b1010 has bits 1 and 3 set. Layers 32 and -1 lie outside the mask, where a shift is undefined
  // in C++, so they must give false even with every bit set.
  const Case cases[] = {
      {0b1010u, 1, true},  {0b1010u, 0, false}, {0b1010u, 3, true},       {0u, 0, false},
      {0x80000000u, 31, true}, {0xFFFFFFFFu, 32, false}, {0xFFFFFFFFu, -1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RagdollLayerMaskUtility::ContainsLayer(c.mask, c.layer), c.expected) << c.mask << " " << c.layer;
  }
}

}  // namespace
}  // namespace sniper::level
