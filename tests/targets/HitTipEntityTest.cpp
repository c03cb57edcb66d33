/*
 * Shows a hit tip through the particle fixture, moves time forward by hand and checks where the
 * tip stands and how far it has turned. The first test ties the tip to an anchor object, so its
 * position is the anchor's plus an offset; the second gives it a bare point and no anchor. In
 * both, the turn is the speed times the game seconds passed.
 */
#include <gtest/gtest.h>

#include "core/entity/TargetShowData.h"
#include "engine/math/MathConventions.h"
#include "targets/effects/HitTipEntity.h"
#include "tests/targets/ParticleFixture.h"

namespace sniper::targets::test {
namespace {

class HitTipTest : public ParticleTest {};

TEST_F(HitTipTest, AHitTipFollowsItsAttachPointAndSpinsAboutTheVerticalAxis) {
  engine::GameObject& anchor = scene.CreateObject("Anchor");
  anchor.GetTransform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
  const int id = Show<HitTipEntity>(
      "entities/HitTip.json",
      core::TargetShowData::CreateAt(anchor.GetHandle(), glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(2.0f),
                                     core::SoundId::None),
      "Tip");
  auto* tip = Logic<HitTipEntity>(id);
  ASSERT_NE(tip, nullptr);
  EXPECT_FLOAT_EQ(tip->m_RotateSpeed, 100.0f);
  EXPECT_EQ(TransformOf(id).GetLocalScale(), glm::vec3(2.0f));

  // The tilt about x and z must be gone after the next frame, which leaves only the turn about y.
  TransformOf(id).SetEulerAngles(glm::vec3(30.0f, 10.0f, 20.0f));
  anchor.GetTransform().SetPosition(glm::vec3(-4.0f, 0.0f, 8.0f));
  Frame(0.25f, 0.25f);
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(-4.0f, 0.5f, 8.0f));
  glm::vec3 euler = TransformOf(id).GetEulerAngles();
  EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  // Sampled after the first frame, so the checks below need only the difference: 2 frames of 0.5 s
  // at 100 degrees per second.
  const float yaw = euler.y;
  Frames(2, 0.5f, 0.5f);  // 100 degrees more
  euler = TransformOf(id).GetEulerAngles();
  EXPECT_NEAR(euler.y, yaw + 100.0f, 1e-2f);
  EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  // Game time: nothing turns while it stands still.
  Frames(3, 0.0f, 0.5f);
  EXPECT_NEAR(TransformOf(id).GetEulerAngles().y, yaw + 100.0f, 1e-2f);
}

TEST_F(HitTipTest, AHitTipShownWithPlainShowDataStaysPutAndStillSpins) {
  const int id = Show<HitTipEntity>("entities/HitTip.json", core::EntityShowData::Create(glm::vec3(0.0f, 3.0f, 0.0f)),
                                    "Tip");
  auto* tip = Logic<HitTipEntity>(id);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetEffectData(), nullptr);
  Frame(0.5f, 0.5f);
  EXPECT_EQ(TransformOf(id).GetPosition(), glm::vec3(0.0f, 3.0f, 0.0f));
  // 0.5 s at 100 degrees per second gives 50.
  EXPECT_NEAR(TransformOf(id).GetEulerAngles().y, 50.0f, 1e-2f);
  entities.HideEntity(id);
  EXPECT_EQ(tip->GetEffectData(), nullptr);
}

}  // namespace
}  // namespace sniper::targets::test
