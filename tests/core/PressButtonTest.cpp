/*
 * Checks how a PressButton scales on press and release, freezes tweens, lets go when the app
 * regains focus and reads its fields from a screen file. The tests call the pointer handlers
 * directly and then advance frames with Step or Steps, because a press changes the scale during
 * frame updates while a release restores it at once. The tree and the tween manager come from
 * ScreenFixture, so focus changes and paused tweens run through the shared fixture objects.
 */
#include <gtest/gtest.h>

#include "core/screens/PressButton.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

class PressButtonTest : public ScreenFixture {
 protected:
  // With a speed of 1.0 the scale moves one unit per second, so a shrinking button loses 1/60 per
  // frame. Tests that need other flags set them after this call and before the press.
  PressButton& MakeButton(float pressedScale, bool scaleUp) {
    engine::ui::Widget& widget = m_Tree.CreateWidget("PressMe");
    auto& button = widget.AddComponent<PressButton>();
    button.m_PressedScale = pressedScale;
    button.m_ScaleUp = scaleUp;
    button.m_PressScaleSpeed = 1.0f;
    return button;
  }
  static float Scale(PressButton& button) { return button.GetScaleTarget()->Rect().GetLocalScale().x; }
  engine::ui::PointerEventData m_Touch;
};

TEST_F(PressButtonTest, ShrinksToThePressedScaleInSixFramesAndComesBackOnRelease) {
  PressButton& button = MakeButton(0.9f, false);
  Step();
  button.OnPointerDown(m_Touch);
  EXPECT_TRUE(button.IsPressing());
  Step();
  // One frame gives 1 - 1/60 = 0.98333. The whole way from 1.0 to 0.9 takes 0.1 * 60 = 6 frames,
  // hence the five further steps below.
  EXPECT_NEAR(Scale(button), 1.0f - 1.0f / 60.0f, 1e-6f);
  Steps(5);
  EXPECT_NEAR(Scale(button), 0.9f, 1e-5f);
  Steps(5);
  EXPECT_FLOAT_EQ(Scale(button), 0.9f) << "held at the pressed scale";
  EXPECT_FALSE(button.IsPressing()) << "the step stops once the pressed scale is reached";
  button.OnPointerUp(m_Touch);
  EXPECT_EQ(button.GetScaleTarget()->Rect().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(PressButtonTest, AGrowingButtonJumpsToThePressedScaleInTheFirstFrame) {
  PressButton& button = MakeButton(1.1f, true);
  button.OnPointerDown(m_Touch);
  Step();
  // Growing at speed 1.0 would give just 1.01667 after one frame, so reading 1.1 here shows that
  // the speed is not applied with m_ScaleUp set.
  EXPECT_FLOAT_EQ(Scale(button), 1.1f);
  EXPECT_FALSE(button.IsPressing());
}

TEST_F(PressButtonTest, WithoutScaleWhilePressedTheScaleStays) {
  PressButton& button = MakeButton(0.9f, false);
  button.m_ScaleWhilePressed = false;
  button.OnPointerDown(m_Touch);
  Steps(10);
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);
}

TEST_F(PressButtonTest, ComingBackToTheAppReleasesAHeldButtonOnce) {
  PressButton& button = MakeButton(0.8f, false);
  button.m_PauseAnimWhilePressed = true;
  button.OnPointerDown(m_Touch);
  // Three frames bring the scale from 1.0 to 0.95, so the button is still on its way to 0.8 when
  // focus is lost.
  Steps(3);
  EXPECT_TRUE(button.IsAnimatorFrozen());
  m_Tree.NotifyApplicationFocus(false);
  EXPECT_TRUE(button.HasRememberedPress()) << "losing focus releases nothing";
  m_Tree.NotifyApplicationFocus(true);
  EXPECT_FALSE(button.IsPressing());
  EXPECT_FALSE(button.HasRememberedPress());
  EXPECT_FALSE(button.IsAnimatorFrozen());
  EXPECT_FLOAT_EQ(Scale(button), 1.0f);

  // The scale of 1.5 acts as a marker: a second release would set it back to 1.0.
  button.GetScaleTarget()->Rect().SetLocalScale(glm::vec3(1.5f));
  m_Tree.NotifyApplicationFocus(true);
  EXPECT_FLOAT_EQ(Scale(button), 1.5f) << "nothing left to release";
}

TEST_F(PressButtonTest, PausesTheTweensOfItsScaleTargetWhilePressed) {
  PressButton& button = MakeButton(0.9f, false);
  button.m_PauseAnimWhilePressed = true;
  button.m_ScaleWhilePressed = false;
  engine::ui::Widget* target = button.GetScaleTarget();
  float value = 0.0f;
  // SetTarget ties the tween to the widget that the button scales, which is how the press finds
  // it. The tween lasts 60 frames, so it is still running throughout the 18 frames stepped here.
  m_Tweens.DoFloat([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f).SetTarget(target);
  Steps(6);
  const float before = value;
  EXPECT_GT(before, 0.0f);
  button.OnPointerDown(m_Touch);
  Steps(6);
  EXPECT_FLOAT_EQ(value, before);
  button.OnPointerUp(m_Touch);
  Steps(6);
  EXPECT_GT(value, before);
  EXPECT_FALSE(button.IsAnimatorFrozen());
}

TEST_F(PressButtonTest, ScreenFilesSetItsFields) {
  engine::ui::ScreenLoader loader;
  const auto loaded = loader.LoadString(R"({"format": 1, "root": {"name": "Buy", "components": [
      {"type": "PressButton", "pressedScale": 1.2, "scaleUp": true, "pauseAnimWhilePressed": true,
       "pressScaleSpeed": 2, "interactable": false}]}})", "Buy.json", m_Tree, nullptr);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  const auto* button = loaded.root->GetComponent<PressButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->m_PressedScale, 1.2f);
  EXPECT_TRUE(button->m_ScaleUp);
  EXPECT_TRUE(button->m_PauseAnimWhilePressed);
  EXPECT_FLOAT_EQ(button->m_PressScaleSpeed, 2.0f);
  EXPECT_FALSE(button->IsInteractable());

  // The capture starts after the valid load, so the single error counted belongs to the wrongly
  // typed field.
  sniper::test::LogCapture log;
  const auto bad = loader.LoadString(R"({"format": 1, "root": {"name": "Bad", "components": [
      {"type": "PressButton", "pressedScale": "big"}]}})", "Bad.json", m_Tree, nullptr);
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find("pressedScale"), std::string::npos) << bad.error;
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::core::test
