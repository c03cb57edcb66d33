/*
 * Opens the toast screen in a RewardScreenWorld, sends it toasts as bus events and checks where it
 * sits, what it shows and how its alpha changes over time. An event takes effect only when the
 * world is stepped, so each Show is followed by a step before anything is checked.
 */
#include <gtest/gtest.h>

#include "core/events/MenuEvents.h"
#include "engine/ui/Canvas.h"
#include "framework/screens/CanvasOrder.h"
#include "tests/screens/RewardScreenFixture.h"

namespace sniper::screens::test {
namespace {

class Toasts : public ::testing::Test {
 protected:
  // The form is looked up only after a step has let it open. A failed assertion here makes the
  // test framework skip the test body, so the tests can use the pointer without checking it.
  void SetUp() override {
    core::UIHelper::OpenForm(&w.world.m_Screens, core::UIFormId::UITipForm);
    w.world.Step();
    toast = dynamic_cast<ToastTipForm*>(core::UIHelper::GetForm(&w.world.m_Screens, core::UIFormId::UITipForm));
    ASSERT_NE(toast, nullptr);
  }
  void Show(const std::string& text) { w.world.m_Bus.Fire(nullptr, core::ShowToastEventArgs::Create(text, 2.0f, 185.0f)); }
  // Frames of 1/64 s.
  void StepSeconds(double seconds) { w.world.Steps(static_cast<int>(seconds * 64.0 + 0.5)); }

  RewardScreenWorld w;
  ToastTipForm* toast = nullptr;
};

TEST_F(Toasts, TheToastScreenMovesUnderTheTipLayerAndDrawsAboveEveryScreenGroup) {
  ASSERT_TRUE(w.toastTip->IsLoaded());
  EXPECT_TRUE(toast->IsOnTipLayer());
  EXPECT_EQ(toast->GetRoot()->Parent(), w.toastTip->GetTipRoot());
  // Moving under another parent must not leave a compensating scale on the root.
  EXPECT_EQ(toast->GetRoot()->Rect().GetLocalScale(), glm::vec3(1.0f));
  // The deepest group the game has is the sixth ("Guide"): its screens draw below the toast.
  const int guideScreen = framework::CanvasSortingOrder(5, 99, 99);
  EXPECT_GT(toast->GetCanvas()->EffectiveSortingOrder(), guideScreen);
  Show("above all");
  w.world.Step();
  EXPECT_TRUE(toast->IsBoxShown());
}

TEST_F(Toasts, AToastFadesInHoldsAndFadesOutOverItsDurationEvenWithTheGameStopped) {
  // At game speed zero only unscaled time moves on, so the fade must run on that.
  w.world.SetGameSpeed(0.0f);
  Show("No video");
  w.world.Step();
  EXPECT_TRUE(toast->IsBoxShown());
  EXPECT_EQ(toast->GetShownText(), "No video");
  // The toast lasts 2 s. The checks fall at about 0.5 s, faded in, at 1.4 s, still held, and at
  // 2.1 s, gone.
  StepSeconds(0.5);
  EXPECT_NEAR(toast->GetAlpha(), 1.0f, 0.05f);
  StepSeconds(0.9);
  EXPECT_NEAR(toast->GetAlpha(), 1.0f, 0.05f) << "held until 1.5 s";
  StepSeconds(0.7);
  EXPECT_FALSE(toast->IsBoxShown());
  EXPECT_TRUE(toast->GetPendingTexts().empty());
  w.world.SetGameSpeed(1.0f);
}

TEST_F(Toasts, ClearingDropsEveryToastAtOnceAndAnEmptyTextChangesNothing) {
  Show("");
  w.world.Step();
  EXPECT_FALSE(toast->IsBoxShown());
  Show("one");
  Show("two");
  w.world.Step();
  // The toast on display still counts as pending, so both texts are in the list.
  EXPECT_EQ(toast->GetPendingTexts().size(), 2u);
  StepSeconds(0.3);
  w.world.m_Bus.Fire(nullptr, core::ClearToastsEventArgs::Create());
  w.world.Step();
  EXPECT_FALSE(toast->IsBoxShown());
  EXPECT_FLOAT_EQ(toast->GetAlpha(), 0.0f);
  // Longer than the 2 s of one toast, which gives a leftover cycle time to show itself.
  StepSeconds(3.0);
  EXPECT_FALSE(toast->IsBoxShown()) << "no cycle of the cleared toasts comes back";
  EXPECT_TRUE(toast->GetPendingTexts().empty());
}

}  // namespace
}  // namespace sniper::screens::test
