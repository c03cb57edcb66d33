#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "core/GameManager.h"
#include "core/ids/KillKind.h"
#include "data/level/IRegisteredTarget.h"
#include "data/level/TargetDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/EntityManager.h"
#include "targets/BodyPart.h"
#include "targets/TargetBodyBuilder.h"
#include "targets/human/TerroristTargetEntity.h"
#include "targets/ragdoll/RagdollManagerHum.h"
#include "tests/support/Assets.h"

// The first soldier the built-in player shoots in the head in the first level, watched bone by bone: it falls
// as a ragdoll within its joints' limits, comes to rest on the ground, and is tidied away as the
// level's dead-body rule says (out of sight, blended back, then hidden).
namespace sniper::scenarios {
namespace {

constexpr std::int64_t kMaxFrames = 36000;
// The solver's joints are soft: the shot throws the head at 20 m/s and the legs trail it, so a
// knee or elbow bends past its limit for a few frames before it is pushed back (about 30 degrees
// at worst here). A joint that held nothing, or held the wrong way, would swing 90 and more.
constexpr float kLimitSlackDegrees = 35.0f;
// The first frames pull a pose that started outside a limit back inside it.
constexpr int kSettleInFrames = 12;
// A shot throws the body along the line of fire and up; it lands and skids to a stop.
constexpr int kWatchedFrames = 420;

targets::TerroristTargetEntity* SoldierOf(int entityId) {
  framework::EntityManager* entities = core::GameManager::Entity();
  framework::Entity* entity = entities != nullptr ? entities->GetEntity(entityId) : nullptr;
  return entity != nullptr ? dynamic_cast<targets::TerroristTargetEntity*>(&entity->GetLogic()) : nullptr;
}

bool IsHeadKill(const targets::TerroristTargetEntity& soldier) {
  const std::vector<core::KillKind>& kinds = soldier.GetKillKinds();
  return std::find(kinds.begin(), kinds.end(), core::KillKind::HeadKill) != kinds.end();
}

// The worst overshoot of any joint of the rig past its limits, in degrees (0 within them).
float WorstOvershoot(engine::GameObject& root, std::string& which) {
  float worst = 0.0f;
  for (engine::CharacterJoint* joint : root.GetComponentsInChildren<engine::CharacterJoint>(true)) {
    const glm::vec3 angles = joint->MeasureAngles();
    float over = 0.0f;
    if (joint->kind == engine::CharacterJointKind::Hinge) {
      over = std::max(joint->lowLimit - angles.x, angles.x - joint->highLimit);
    } else {
      over = std::max({std::abs(angles.x) - joint->twistLimit, std::abs(angles.y) - joint->swingLimit1,
                       std::abs(angles.z) - joint->swingLimit2});
    }
    if (over > worst) {
      worst = over;
      which = joint->GetGameObject().GetName();
    }
  }
  return worst;
}

TEST(RagdollFall, AHeadShotSoldierFallsWithinItsJointsRestsOnTheGroundAndIsTidiedAway) {
  test::TempDir data;
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = 1;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  app::GameHost host(config);
  ASSERT_TRUE(host.Boot()) << host.FatalError();
  app::Autoplay autoplay(host);

  std::map<int, bool> soldiers;  // entity id -> seen alive
  // Serial ids of entities run from -1 downwards.
  std::optional<int> fallen;
  auto step = [&] {
    autoplay.BeforeFrame();
    host.Step();
  };
  for (std::int64_t i = 0; i < kMaxFrames && !fallen && !autoplay.IsFinished(); ++i) {
    step();
    auto* modules = core::GameManager::DataModules();
    auto* targets = modules != nullptr ? modules->TryGetData<data::TargetDataModule>() : nullptr;
    if (targets != nullptr) {
      for (data::IRegisteredTarget* target : targets->GetTargetList()) {
        if (auto* soldier = dynamic_cast<targets::TerroristTargetEntity*>(target)) {
          soldiers.emplace(soldier->GetEntityId(), true);
        }
      }
    }
    for (const auto& [id, seen] : soldiers) {
      targets::TerroristTargetEntity* soldier = SoldierOf(id);
      if (soldier != nullptr && soldier->IsDead() && IsHeadKill(*soldier)) {
        fallen = id;
        break;
      }
    }
  }
  ASSERT_TRUE(fallen.has_value()) << "the built-in player shot no soldier in the head";
  const int fallenId = *fallen;
  targets::TerroristTargetEntity* soldier = SoldierOf(fallenId);
  ASSERT_NE(soldier, nullptr);
  engine::GameObject* root = soldier->GetGameObject();
  ASSERT_NE(root, nullptr);
  auto* ragdoll = root->GetComponent<targets::RagdollManagerHum>();
  ASSERT_NE(ragdoll, nullptr);
  engine::PhysicsWorld& physics = root->GetScene().GetPhysics();

  // The push is applied in the ragdoll's next late step.
  step();
  ASSERT_EQ(ragdoll->GetState(), targets::RagdollState::Ragdoll) << "a killed soldier falls";
  EXPECT_EQ(physics.GetSolvedJointCount() % 10, 0u) << "every fallen person is held by its ten joints";
  EXPECT_GE(physics.GetSolvedJointCount(), 10u);
  engine::GameObject* pelvis = targets::TargetBodyBuilder::FindBone(*root, targets::BodyPart::Spine);
  engine::GameObject* head = targets::TargetBodyBuilder::FindBone(*root, targets::BodyPart::Head);
  ASSERT_NE(pelvis, nullptr);
  ASSERT_NE(head, nullptr);
  const float standingHead = head->GetTransform().GetPosition().y;

  float worst = 0.0f;
  std::string worstJoint;
  int watched = 0;
  glm::vec3 lastPelvis = pelvis->GetTransform().GetPosition();
  float lastSpeed = 0.0f;
  for (; watched < kWatchedFrames && ragdoll->GetState() == targets::RagdollState::Ragdoll; ++watched) {
    step();
    if (watched >= kSettleInFrames) {
      std::string which;
      const float now = WorstOvershoot(*root, which);
      if (now > worst) {
        worst = now;
        worstJoint = which;
      }
    }
    const glm::vec3 now = pelvis->GetTransform().GetPosition();
    lastSpeed = glm::length(now - lastPelvis) * 60.0f;
    lastPelvis = now;
  }
  ASSERT_GE(watched, 90) << "the body was tidied away before it could be watched landing";
  EXPECT_LE(worst, kLimitSlackDegrees) << worstJoint << " bent past its limit";
  EXPECT_LT(lastSpeed, 0.3f) << "the body has come to rest";
  EXPECT_TRUE(ragdoll->IsResting());

  // Lying on the ground: the head far below where it stood, the pelvis a body's thickness up.
  engine::RaycastHit ground;
  const engine::LayerMask groundMask = engine::Layers::GetMask({"Terrain", "Building", "Prop"});
  ASSERT_TRUE(physics.RaycastDown(lastPelvis + glm::vec3(0.0f, 1.0f, 0.0f), 10.0f, ground, groundMask));
  EXPECT_LT(lastPelvis.y - ground.point.y, 0.45f);
  EXPECT_LT(head->GetTransform().GetPosition().y, standingHead - 0.8f);
  for (int i = 0; i < ragdoll->GetPartCount(); ++i) {
    engine::Rigidbody* body = ragdoll->GetPart(i)->rigidbody.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsKinematic()) << body->GetGameObject().GetName() << " is still animated";
    EXPECT_TRUE(body->IsSleeping()) << body->GetGameObject().GetName() << " costs the world a step still";
  }

  // The dead-body rule: at the next area start the body leaves sight, blends back to its pose
  // and only then is its entity hidden.
  bool sawOutOfSightBlend = false;
  for (std::int64_t i = 0; i < kMaxFrames && !autoplay.IsFinished(); ++i) {
    step();
    soldier = SoldierOf(fallenId);
    if (soldier == nullptr || !soldier->IsAvailable()) {
      break;
    }
    if (ragdoll->GetState() != targets::RagdollState::Ragdoll) {
      sawOutOfSightBlend = sawOutOfSightBlend || root->GetTransform().GetPosition().x > 10000.0f;
      for (int b = 0; b < ragdoll->GetPartCount(); ++b) {
        const engine::Rigidbody* body = ragdoll->GetPart(b)->rigidbody.Get();
        EXPECT_TRUE(body != nullptr && body->IsKinematic()) << "blending back, the bones follow the animation again";
      }
    }
  }
  soldier = SoldierOf(fallenId);
  EXPECT_TRUE(soldier == nullptr || !soldier->IsAvailable()) << "the dead body was never hidden";
  EXPECT_TRUE(sawOutOfSightBlend) << "the body blended back out of sight before it was hidden";
  host.Quit();
}

}  // namespace
}  // namespace sniper::scenarios
