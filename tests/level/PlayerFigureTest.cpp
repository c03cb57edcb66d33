/*
 * Builds the player's visible figure on a bare character and checks that its hands, layer and skin
 * come out right. The character has a gun point, a figure node and a grip on the gun; the figure's
 * builder puts the animator, the poser and the left hand's driver on the figure node. Each
 * simulated frame first updates the animator and then runs the poser's late step, which leaves the
 * bones where the tests measure them. All distances are taken in world space, with the character
 * moved and turned away from the origin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/player/LeftHandIKDriver.h"
#include "level/player/PlayerFigure.h"
#include "targets/BodyPart.h"
#include "targets/FigurePoser.h"
#include "targets/TargetBodyBuilder.h"
#include "tests/support/Assets.h"

namespace sniper::level {
namespace {

// At this step 60 frames are one second, so Run(90) covers 1.5 s.
constexpr float kStep = 1.0f / 60.0f;
// Where the battle gun's fore-grip lies on the gun (its weapon IK node).
const glm::vec3 kGripOnGun{0.0f, -0.0675f, 0.29f};

// The character as its asset has it: the gun point in the hands and the figure node at the feet.
struct Character {
  engine::Scene scene{"PlayerFigure"};
  engine::GameObject& root = scene.CreateObject("Player");
  engine::GameObject& gunPoint = scene.CreateObject("GunPoint", &root.GetTransform());
  engine::GameObject& figureNode = scene.CreateObject(PlayerFigure::kFigureName, &root.GetTransform());
  engine::GameObject& grip = scene.CreateObject("WeaponIK", &gunPoint.GetTransform());
  std::vector<engine::ObjectHandle> skinned;
  engine::Animator* animator = nullptr;
  targets::FigurePoser* poser = nullptr;
  LeftHandIKDriver* driver = nullptr;

  // feet is where the figure node lies relative to the root. The gun point is placed from the
  // feet, so with feet at -1.4 it ends up only 1.45 - 1.4 = 0.05 above the root.
  explicit Character(const glm::vec3& feet = glm::vec3(0.0f)) {
    // Away from the origin and turned by 70 degrees, local and world coordinates differ, so mixing
    // them up would show in the distances below.
    root.GetTransform().SetPosition({4.0f, 1.0f, -3.0f});
    root.GetTransform().SetRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    gunPoint.GetTransform().SetLocalPosition(feet + glm::vec3(0.08f, 1.45f, 0.24f));
    figureNode.GetTransform().SetLocalPosition(feet);
    grip.GetTransform().SetLocalPosition(kGripOnGun);
    // Build adds the three components fetched next, so it has to run before the lookups. It
    // returns the objects that wear the skin.
    skinned = PlayerFigure::Build(root, &gunPoint);
    animator = figureNode.GetComponent<engine::Animator>();
    poser = figureNode.GetComponent<targets::FigurePoser>();
    driver = figureNode.GetComponent<LeftHandIKDriver>();
    // Headless unit set-ups have no content root: the controller is read here.
    animator->SetController(engine::AnimatorController::LoadFile(test::AssetsDir() / PlayerFigure::kControllerPath));
    // No scene loop runs here, so the start calls are made by hand, after the animator has its
    // controller.
    driver->OnStart();
    poser->OnStart();
  }

  // The bone has to exist: the result of FindBone is used without a null check.
  engine::Transform& Bone(targets::BodyPart part) const {
    return targets::TargetBodyBuilder::FindBone(figureNode, part)->GetTransform();
  }

  // Takes the bone by its elbow part: LeftElbow is the left forearm, and its hand point is the end
  // where the hand sits, turned here into world space.
  glm::vec3 Hand(targets::BodyPart forearm) const {
    return Bone(forearm).TransformPoint(targets::TargetBodyBuilder::HandPoint(forearm));
  }

  // The order matters: the animator's pose has to be there before the poser's late step adjusts
  // it. Both get the same step, so the pose and its correction stay on one clock.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      animator->Update(kStep);
      engine::FrameContext frame;
      frame.gameDeltaSeconds = kStep;
      frame.realDeltaSeconds = kStep;
      poser->OnLateFrameStep(frame);
    }
  }
};

TEST(PlayerFigure, TheLeftHandHoldsTheForeGripAndTheRightTheGunInEveryCoverPose) {
  struct Case {
    const char* name;
    float coverPose;
    glm::vec3 feet;
  };
  const Case cases[] = {
      {"standing", 2.0f, glm::vec3(0.0f)},
      {"crouching", 1.0f, glm::vec3(0.0f)},
      // The character's root at the shooter's eye, the feet below it.
      {"crouching, root at the eye", 1.0f, glm::vec3(0.0f, -1.4f, 0.0f)},
  };
  for (const Case& c : cases) {
    // A new character for each case, so no pose blends over from the one before.
    Character character(c.feet);
    character.driver->handTarget = character.grip.GetHandle();
    character.driver->handIKOn = true;
    character.animator->SetFloat("CoverPose", c.coverPose);
    // Leaves 1.5 s for the pose to settle before anything is measured.
    character.Run(90);
    const glm::vec3 grip = character.grip.GetTransform().GetPosition();
    EXPECT_LT(glm::distance(character.Hand(targets::BodyPart::LeftElbow), grip), 0.02f) << c.name;
    EXPECT_LT(glm::distance(character.Hand(targets::BodyPart::RightElbow), character.gunPoint.GetTransform().GetPosition()),
              0.02f)
        << c.name;
    // The gun stays level and aims where the shooter faces, whatever the chest does.
    const glm::vec3 aim = character.gunPoint.GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
    const glm::vec3 facing = character.root.GetTransform().TransformDirection({0.0f, 0.0f, 1.0f});
    // A dot product of 0.999 allows about 2.6 degrees between the gun and the facing direction.
    EXPECT_GT(glm::dot(aim, facing), 0.999f) << c.name;
    // The arm keeps its length: the shoulder stays on the chest.
    const glm::vec3 shoulderOnArm = character.Bone(targets::BodyPart::LeftShoulder).TransformPoint(
        -targets::TargetBodyBuilder::HandPoint(targets::BodyPart::LeftShoulder));
    const glm::vec3 hand = character.Hand(targets::BodyPart::LeftElbow);
    const glm::vec3 elbow = character.Bone(targets::BodyPart::LeftElbow)
                                .TransformPoint(-targets::TargetBodyBuilder::HandPoint(targets::BodyPart::LeftElbow));
    // The first length runs from the upper arm's near end to the forearm's near end, the second
    // along the forearm. Stretching the arm to reach the grip would push the sum past 0.59 + 0.02
    // m.
    EXPECT_NEAR(glm::distance(shoulderOnArm, elbow) + glm::distance(elbow, hand), 0.59f, 0.02f) << c.name;
  }
}

TEST(PlayerFigure, ReleasingTheHandGivesTheLeftArmBackToThePose) {
  Character character;
  character.driver->handTarget = character.grip.GetHandle();
  character.driver->handIKOn = true;
  character.Run(60);
  const glm::vec3 grip = character.grip.GetTransform().GetPosition();
  // Asserted first, because the hand being away from the grip later proves a release only if it
  // was on the grip before.
  ASSERT_LT(glm::distance(character.Hand(targets::BodyPart::LeftElbow), grip), 0.02f);
  character.driver->handIKOn = false;
  // Two frames, about 0.03 s, have to be enough for the arm to leave the grip by more than 5 cm.
  character.Run(2);
  EXPECT_GT(glm::distance(character.Hand(targets::BodyPart::LeftElbow), grip), 0.05f);
}

TEST(PlayerFigure, IsOnlySeenOnThePlayerLayerAndWearsTheSkinOnItsBody) {
  Character character;
  const int playerLayer = engine::Layers::NameToLayer(PlayerFigure::kLayer);
  int renderers = 0;
  for (engine::MeshRenderer* renderer : character.figureNode.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    EXPECT_EQ(renderer->GetGameObject().GetLayer(), playerLayer) << renderer->GetGameObject().GetName();
    ++renderers;
  }
  // Counting the renderers also guards the loop above, which would pass without checking anything
  // if none were found.
  EXPECT_EQ(renderers, targets::TargetBodyBuilder::kPersonBoneCount);
  // No shot, aim or camera cast can meet it, and the physics step never sees it.
  EXPECT_TRUE(character.root.GetComponentsInChildren<engine::Collider>(true).empty());
  EXPECT_TRUE(character.root.GetComponentsInChildren<engine::Rigidbody>(true).empty());
  // Every bone but the head wears the skin; building twice adds nothing.
  EXPECT_EQ(character.skinned.size(), static_cast<std::size_t>(targets::TargetBodyBuilder::kPersonBoneCount - 1));
  EXPECT_TRUE(PlayerFigure::Build(character.root, &character.gunPoint).empty());
}

}  // namespace
}  // namespace sniper::level
