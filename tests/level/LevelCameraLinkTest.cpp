/*
 * Checks that the camera link passes pause, resume and the scope node on to its rig, and that it
 * outlives the rig, turning its calls into no-ops.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "level/SniperCameraLink.h"
#include "level/camera/SniperCameraController.h"

namespace sniper::level {
namespace {

TEST(LevelCameraLinkTest, TheLinkForwardsToTheRigAndGoesQuietWithoutIt) {
  engine::Scene scene;
  engine::GameObject& cameraObject = scene.CreateObject("SniperCamera");
  engine::GameObject& scope = scene.CreateObject("Scope");
  auto& rig = cameraObject.AddComponent<SniperCameraController>();
  rig.m_ScopeCamera = scope.GetHandle();

  SniperCameraLink& link = SniperCameraLink::AddTo(rig);
  EXPECT_EQ(&SniperCameraLink::AddTo(rig), &link) << "one link per rig";
  EXPECT_EQ(cameraObject.GetComponent<ILevelCamera>(), &link);
  EXPECT_EQ(link.GetScopeCameraNode(), scope.GetHandle());
  link.PauseTween();
  EXPECT_TRUE(rig.IsPaused());
  link.ResumeTween();
  EXPECT_FALSE(rig.IsPaused());

  scene.DestroyComponent(rig);
  EXPECT_EQ(link.GetRig(), nullptr);
  // With the rig gone these calls must simply return, and the scope node must come back as a dead
  // handle although the scope object still exists.
  link.PauseTween();
  link.Quit();
  EXPECT_FALSE(link.GetScopeCameraNode().IsAlive());
}

}  // namespace
}  // namespace sniper::level
