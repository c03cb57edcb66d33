#include <gtest/gtest.h>

#include <memory>

#include "procedures/LevelPhase.h"
#include "procedures/MenuPhase.h"
#include "procedures/TargetMarkerLinks.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/level/LevelFixture.h"

namespace sniper::procedures::test {
namespace {

// The markers' view of the level phase on the content scene desert_01, level 1.
class TargetMarkerLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_World.m_Procedures.Add(std::make_unique<LevelPhase>());
    m_World.m_Procedures.Add(std::make_unique<MenuPhase>());
    m_World.m_Procedures.Initialize();
  }

  level::test::LevelWorld m_World;
  LevelMarkerView m_View{m_World.m_Procedures};
};

TEST_F(TargetMarkerLinksTest, OnlyTheLevelPhaseWithAScopeCameraProjectsPoints) {
  // Before any phase runs (and in any other phase) nothing is projected.
  const glm::vec3 point(1.0f, 2.0f, 30.0f);
  EXPECT_FALSE(m_View.IsLevelRunning());
  EXPECT_FALSE(m_View.ScopeWorldToScreen(point).has_value());

  m_World.LoadScene();
  m_World.StartLevel(1);
  m_World.m_Procedures.Start<LevelPhase>();
  ASSERT_TRUE(m_World.m_Procedures.IsCurrent<LevelPhase>());
  EXPECT_TRUE(m_View.IsLevelRunning());
  // The rig's scope node carries no camera yet.
  EXPECT_FALSE(m_View.ScopeWorldToScreen(point).has_value());

  auto& scope = m_World.Camera()->GetGameObject().AddComponent<engine::Camera>();
  const std::optional<glm::vec3> screen = m_View.ScopeWorldToScreen(point);
  ASSERT_TRUE(screen.has_value());
  EXPECT_EQ(*screen, scope.WorldToScreenPoint(point));
}

}  // namespace
}  // namespace sniper::procedures::test
