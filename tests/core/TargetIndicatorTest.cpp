/*
 * Checks the markers that an indicator component places over world targets, using a fake camera
 * with easy arithmetic. A test makes a target in the scene, asks for an indicator, and runs
 * LateUpdate to turn the target's position into a marker position on the canvas. Hiding an
 * indicator returns its marker to a pool, from which a later target can take it. The handle of a
 * target is the key for finding its marker, and it keeps working as a key after the target is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/indicator/TargetIndicatorComponent.h"
#include "core/indicator/TargetMarkerWidget.h"
#include "core/ports/ITargetMarkerView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {
namespace {

// A scope camera that maps world (x, y) to screen (400 + 10x, 300 + 10y): the canvas's centre is
// the world origin, ten pixels a unit.
class FakeView final : public ports::ITargetMarkerView {
 public:
  bool IsLevelRunning() const override { return levelRunning; }
  std::optional<glm::vec3> ScopeWorldToScreen(const glm::vec3& p) const override {
    // No scope means no screen point at all, which lets the tests tell a missing scope apart from
    // a point at some odd position.
    if (!hasScope) {
      return std::nullopt;
    }
    return glm::vec3(400.0f + 10.0f * p.x, 300.0f + 10.0f * p.y, p.z);
  }
  bool levelRunning = true;
  bool hasScope = true;
};

class TargetIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 800 by 600 screen puts the canvas centre at (400, 300), the same offset that FakeView
    // adds. Changing one without the other breaks the expected marker positions.
    m_Tree.SetScreenSize(800, 600);
    engine::ui::Widget& canvas = m_Tree.CreateWidget("MainCanvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::Widget& root = m_Tree.CreateWidget("Markers", &canvas);
    root.Rect().StretchToParent();
    m_Template = &TargetMarkerWidget::CreateTemplate(m_Tree, &canvas);
    m_Indicators.SetMarkerTemplate(m_Template->Handle());
    m_Indicators.SetView(&m_View);
    m_Indicators.Start(root.Handle(), canvas.Handle());
  }

  engine::ObjectHandle MakeTarget(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    engine::GameObject& object = m_Scene.CreateObject("HitTip");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(scale);
    return engine::ObjectHandle(&object);
  }
  glm::vec3 MarkerPosition(engine::ObjectHandle target) const {
    // The target must have a marker at this point, since FindMarker gives null for one that has
    // none. The same holds for the two icon helpers below.
    return m_Indicators.FindMarker(target)->GetWidget().Rect().GetLocalPosition();
  }
  glm::vec2 IconSize(engine::ObjectHandle target) const {
    const TargetMarkerWidget* marker = m_Indicators.FindMarker(target);
    return m_Tree.Get(marker->m_IconImage)->Rect().GetSize();
  }
  std::string IconSprite(engine::ObjectHandle target) const {
    const TargetMarkerWidget* marker = m_Indicators.FindMarker(target);
    return m_Tree.Get(marker->m_IconImage)->GetComponent<engine::ui::Image>()->GetSprite();
  }

  engine::Scene m_Scene;
  engine::ui::WidgetTree m_Tree;
  framework::ObjectPoolManager m_Pools;
  FakeView m_View;
  engine::ui::Widget* m_Template = nullptr;
  // Declared last, so it is built after the pools, tree and view it works with and destroyed
  // before them.
  TargetIndicatorComponent m_Indicators{m_Pools, m_Tree};
};

TEST_F(TargetIndicatorTest, ShowingTheSameTargetTwiceKeepsOneMarkerAndUpdatesItsIcon) {
  const engine::ObjectHandle target = MakeTarget({1.0f, 2.0f, 30.0f});
  m_Indicators.ShowIndicator(target, true);
  TargetMarkerWidget* first = m_Indicators.FindMarker(target);
  // True selects the human sprite and false the bomb sprite; the second call swaps the sprite on
  // the marker already there.
  EXPECT_EQ(IconSprite(target), first->m_HumanSprite);
  m_Indicators.ShowIndicator(target, false);
  EXPECT_EQ(m_Indicators.MarkerCount(), 1);
  EXPECT_EQ(m_Indicators.FindMarker(target), first);
  EXPECT_EQ(IconSprite(target), first->m_BombSprite);
  EXPECT_TRUE(first->GetWidget().IsActiveInHierarchy());
}

TEST_F(TargetIndicatorTest, TheIconIsTheBaseSizeTimesTheTargetsLocalScale) {
  struct Case {
    glm::vec3 scale;
    glm::vec2 size;
  };
  // The base icon is 24 by 24, so a scale of (2, 1.5) gives 24 * 2 = 48 by 24 * 1.5 = 36. The last
  // case has a z scale of 3 to show that z has no effect on the size.
  const Case cases[] = {{{1.0f, 1.0f, 1.0f}, {24.0f, 24.0f}},
                        {{2.0f, 1.5f, 1.0f}, {48.0f, 36.0f}},
                        {{0.5f, 1.0f, 3.0f}, {12.0f, 24.0f}}};
  for (const Case& c : cases) {
    const engine::ObjectHandle target = MakeTarget({0.0f, 0.0f, 10.0f}, c.scale);
    m_Indicators.ShowIndicator(target, true);
    EXPECT_EQ(IconSize(target), c.size);
  }
}

TEST_F(TargetIndicatorTest, MarkersFollowTheirTargetsOnlyWhileTheLevelRuns) {
  const engine::ObjectHandle target = MakeTarget({3.0f, -2.0f, 10.0f});
  m_Indicators.ShowIndicator(target, true);
  m_View.levelRunning = false;
  const glm::vec3 before = MarkerPosition(target);
  m_Indicators.LateUpdate();
  EXPECT_EQ(MarkerPosition(target), before);

  m_View.levelRunning = true;
  m_Indicators.LateUpdate();
  // World (3, -2) maps to screen (430, 280), and taking off the centre (400, 300) leaves (30,
  // -20). The target's depth of 10 is dropped, so z is 0.
  EXPECT_EQ(MarkerPosition(target), glm::vec3(30.0f, -20.0f, 0.0f));
  target->GetTransform().SetPosition({-1.0f, 4.0f, 10.0f});
  m_Indicators.LateUpdate();
  EXPECT_EQ(MarkerPosition(target), glm::vec3(-10.0f, 40.0f, 0.0f));

  // Without a view nothing runs either.
  m_Indicators.SetView(nullptr);
  // The target moves to the world origin, which would put the marker at (0, 0). Staying at (-10,
  // 40) shows that the update was skipped.
  target->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
  m_Indicators.LateUpdate();
  EXPECT_EQ(MarkerPosition(target), glm::vec3(-10.0f, 40.0f, 0.0f));
}

TEST_F(TargetIndicatorTest, ADestroyedTargetOrAMissingScopeHidesTheMarkerUntilTheHideCall) {
  const engine::ObjectHandle doomed = MakeTarget({1.0f, 1.0f, 10.0f});
  const engine::ObjectHandle other = MakeTarget({2.0f, 2.0f, 10.0f});
  m_Indicators.ShowIndicator(doomed, true);
  m_Indicators.ShowIndicator(other, false);
  // The target has to be gone before LateUpdate runs, so that the update meets a handle with no
  // object behind it.
  m_Scene.Destroy(*doomed.Get());
  m_Scene.CollectDestroyed();
  m_Indicators.LateUpdate();
  EXPECT_EQ(MarkerPosition(doomed), TargetMarkerWidget::kOutOfSight);
  EXPECT_FALSE(m_Indicators.FindMarker(doomed)->IsShown());
  // One dead target must not stop the update of the markers beside it.
  EXPECT_EQ(MarkerPosition(other), glm::vec3(20.0f, 20.0f, 0.0f));
  // Hidden, it keeps its slot: nothing is free yet.
  EXPECT_EQ(m_Indicators.MarkerCount(), 2);
  EXPECT_EQ(m_Indicators.FreeMarkerCount(), 0);

  m_View.hasScope = false;
  m_Indicators.LateUpdate();
  EXPECT_EQ(MarkerPosition(other), TargetMarkerWidget::kOutOfSight);
  m_View.hasScope = true;
  m_Indicators.LateUpdate();
  // Getting the scope back is not enough: a marker hidden by the update stays hidden until
  // ShowIndicator is called for its target again.
  EXPECT_EQ(MarkerPosition(other), TargetMarkerWidget::kOutOfSight);
  m_Indicators.ShowIndicator(other, false);
  m_Indicators.LateUpdate();
  EXPECT_EQ(MarkerPosition(other), glm::vec3(20.0f, 20.0f, 0.0f));

  // Hiding works through a dead target's handle too, and moves its marker from the used to the
  // free count: 2 and 0 become 1 and 1.
  m_Indicators.HideIndicator(doomed);
  EXPECT_EQ(m_Indicators.MarkerCount(), 1);
  EXPECT_EQ(m_Indicators.FreeMarkerCount(), 1);
}

TEST_F(TargetIndicatorTest, AHiddenMarkerReusedForAnotherTargetAppearsAtItsPointNextFrame) {
  const engine::ObjectHandle first = MakeTarget({1.0f, 1.0f, 10.0f});
  m_Indicators.ShowIndicator(first, true);
  TargetMarkerWidget* marker = m_Indicators.FindMarker(first);
  // Taken before the reuse, so that an equal count afterwards proves no new marker widgets were
  // created.
  const int widgets = m_Tree.WidgetCount();
  m_Indicators.HideIndicator(first);
  EXPECT_EQ(m_Indicators.FindMarker(first), nullptr);
  EXPECT_EQ(marker->GetWidget().Rect().GetLocalPosition(), TargetMarkerWidget::kOutOfSight);

  const engine::ObjectHandle second = MakeTarget({-5.0f, 3.0f, 10.0f}, {2.0f, 1.5f, 1.0f});
  m_Indicators.ShowIndicator(second, false);
  EXPECT_EQ(m_Indicators.FindMarker(second), marker);
  EXPECT_EQ(m_Tree.WidgetCount(), widgets);
  m_Indicators.LateUpdate();
  // The reused marker must carry nothing over from its first target: -5 * 10 = -50 and 3 * 10 = 30
  // for the position, and the size follows the second target's scale.
  EXPECT_EQ(MarkerPosition(second), glm::vec3(-50.0f, 30.0f, 0.0f));
  EXPECT_EQ(IconSize(second), glm::vec2(48.0f, 36.0f));
}

TEST_F(TargetIndicatorTest, FreeMarkersBeyondTheCapacityAreDestroyed) {
  std::vector<engine::ObjectHandle> targets;
  // All targets are shown before the first is hidden, so no marker can be reused and capacity + 2
  // separate ones exist.
  for (int i = 0; i < TargetIndicatorComponent::kDefaultMarkerPoolCapacity + 2; ++i) {
    targets.push_back(MakeTarget({static_cast<float>(i), 0.0f, 10.0f}));
    m_Indicators.ShowIndicator(targets.back(), true);
  }
  std::vector<engine::ui::WidgetHandle> widgets;
  for (const engine::ObjectHandle& target : targets) {
    // The widget handle is taken before the hide call, because FindMarker no longer finds the
    // marker after it.
    widgets.push_back(m_Indicators.FindMarker(target)->GetWidget().Handle());
    m_Indicators.HideIndicator(target);
  }
  EXPECT_EQ(m_Indicators.FreeMarkerCount(), TargetIndicatorComponent::kDefaultMarkerPoolCapacity);
  // The oldest freed go first.
  EXPECT_FALSE(m_Tree.IsAlive(widgets[0]));
  // With two markers over the capacity, exactly the first two freed are destroyed.
  EXPECT_FALSE(m_Tree.IsAlive(widgets[1]));
  EXPECT_TRUE(m_Tree.IsAlive(widgets.back()));
}

TEST_F(TargetIndicatorTest, BadCallsAreHarmless) {
  test::LogCapture log;
  // Hiding a target that has no marker is an accepted call and logs nothing, while showing an
  // empty handle logs one error.
  m_Indicators.HideIndicator(MakeTarget({0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(log.ErrorCount(), 0);
  m_Indicators.ShowIndicator(engine::ObjectHandle(), true);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(m_Indicators.MarkerCount(), 0);

  framework::ObjectPoolManager otherPools;
  // This component has no marker template. Showing logs an error before Start, taking the count
  // from 1 to 2, and again after it, from 2 to 3, because Start does not supply a template.
  TargetIndicatorComponent noTemplate(otherPools, m_Tree);
  noTemplate.ShowIndicator(MakeTarget({0.0f, 0.0f, 0.0f}), true);
  EXPECT_EQ(log.ErrorCount(), 2);
  noTemplate.Start(m_Tree.Find("MainCanvas/Markers")->Handle(), m_Tree.Find("MainCanvas")->Handle());
  noTemplate.ShowIndicator(MakeTarget({0.0f, 0.0f, 0.0f}), true);
  EXPECT_EQ(log.ErrorCount(), 3);
  EXPECT_EQ(noTemplate.MarkerCount(), 0);
}

}  // namespace
}  // namespace sniper::core
