/*
 * Drives the ammo row of the battle screen and reads back its icons, count text, added text and
 * out-of-ammo image. Changes reach the form either as bullet count events on the bus or by direct
 * calls to OnBulletsUsed and OnBulletsAdded, and their animations need stepped time to finish.
 * BuildBulletBarFor rebuilds the row for a chosen count, so a test need not depend on the level's
 * own bullets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ShootingEvents.h"
#include "core/screens/UIHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/level/BattleHudFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

constexpr const char* kCount = "AmmoDock/AmmoRow/AmmoCountAnchor/Count";
constexpr const char* kAdded = "AmmoDock/AmmoRow/AmmoCountAnchor/Added";

class BulletRowTest : public ::testing::Test {
 protected:
  void SetUp() override { m_Form = m_Hud.Open(); }

  engine::ui::Text* CountText() const { return m_Hud.Find(kCount)->GetComponent<engine::ui::Text>(); }
  // One entry per icon slot from left to right; a null slot counts as inactive, so the indices
  // stay aligned.
  std::vector<bool> ActiveIcons() const {
    std::vector<bool> active;
    for (engine::ui::Widget* icon : m_Form->GetBulletIcons()) {
      active.push_back(icon != nullptr && icon->IsActiveSelf());
    }
    return active;
  }
  // Reports the bullets left after a shot, then waits half a second so the event is handled and
  // the shake has ended.
  void Spend(int left) {
    m_Hud.world.m_Bus.Fire(nullptr, core::BulletCountChangedEventArgs::Create(left, false));
    m_Hud.StepSeconds(0.5);
  }

  BattleHudWorld m_Hud;
  BattleHudForm* m_Form = nullptr;
};

TEST_F(BulletRowTest, OpeningBuildsTheRowOfTheLevelsBullets) {
  // Level 1 starts with 5 bullets.
  EXPECT_EQ(m_Form->GetBulletRowSize(), 5);
  EXPECT_EQ(CountText()->GetText(), "5");
  EXPECT_FALSE(m_Hud.Find("AmmoDock/AmmoRow/AmmoIcon")->IsActiveSelf());
}

TEST_F(BulletRowTest, IconsFollowTheLayoutRule) {
  // Must come before the width is measured, because the width depends on the text the build sets.
  m_Form->BuildBulletBarFor(4);
  const float w = core::UIHelper::GetPreferredTextWidth(*CountText());
  ASSERT_GT(w, 0.0f);
  const auto icons = m_Form->GetBulletIcons();
  ASSERT_EQ(icons.size(), 4u);
  for (int j = 0; j < 4; ++j) {
    // The centring term uses 25 per gap but the icons stand 24 apart. With a text width of 20 the
    // first icon is at -57.5, the fourth at 14.5, and the count anchor at 41.5.
    const float expected = (3.0f * 25.0f + w) * -0.5f - 10.0f + 24.0f * static_cast<float>(j);
    EXPECT_FLOAT_EQ(icons[static_cast<std::size_t>(j)]->Rect().GetLocalPosition().x, expected) << j;
  }
  EXPECT_FLOAT_EQ(m_Hud.Find("AmmoDock/AmmoRow/AmmoCountAnchor")->Rect().GetLocalPosition().x,
                  icons[3]->Rect().GetLocalPosition().x + 27.0f);
}

TEST_F(BulletRowTest, TwelveBulletsShowTenIconsAndTheThirdShotRemovesIconZero) {
  m_Form->BuildBulletBarFor(12);
  EXPECT_EQ(ActiveIcons(), std::vector<bool>(10, true));
  EXPECT_EQ(CountText()->GetText(), "12");
  EXPECT_EQ(CountText()->GetColor(), glm::vec4(1.0f));
  // Twelve bullets exceed the ten icons by two, so the first two shots change the number alone.
  Spend(11);
  Spend(10);
  EXPECT_EQ(ActiveIcons(), std::vector<bool>(10, true));
  EXPECT_EQ(CountText()->GetText(), "10");
  Spend(9);
  std::vector<bool> expected(10, true);
  // Icons go out from the left: with 9 bullets left for 10 icons, index 0 is the one without a
  // bullet.
  expected[0] = false;
  EXPECT_EQ(ActiveIcons(), expected);
  EXPECT_EQ(CountText()->GetText(), "9");
  // The row stops shaking where it started.
  EXPECT_EQ(m_Hud.Find("AmmoDock/AmmoRow")->Rect().GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(BulletRowTest, TheRowShakesAfterAShot) {
  m_Form->BuildBulletBarFor(5);
  m_Hud.world.m_Bus.Fire(nullptr, core::BulletCountChangedEventArgs::Create(4, false));
  // Four frames are 1/16 s, enough to handle the event but too short for the shake to have
  // settled.
  m_Hud.Steps(4);
  EXPECT_NE(m_Hud.Find("AmmoDock/AmmoRow")->Rect().GetLocalPosition(), glm::vec3(0.0f));
  m_Hud.StepSeconds(0.5);
  EXPECT_EQ(m_Hud.Find("AmmoDock/AmmoRow")->Rect().GetLocalPosition(), glm::vec3(0.0f));
}

TEST_F(BulletRowTest, LowColourFromTwoAndTheOutOfAmmoImageAtZero) {
  const glm::vec4 low{1.0f, 0.25f, 0.2f, 1.0f};
  m_Form->BuildBulletBarFor(5);
  Spend(4);
  Spend(3);
  // Three is the last count still shown in white.
  EXPECT_EQ(CountText()->GetColor(), glm::vec4(1.0f));
  Spend(2);
  EXPECT_EQ(CountText()->GetColor(), low);
  Spend(1);
  EXPECT_FALSE(m_Hud.Field("m_OutOfAmmoImage")->IsActiveSelf());
  Spend(0);
  EXPECT_EQ(CountText()->GetText(), "0");
  EXPECT_EQ(ActiveIcons(), std::vector<bool>(5, false));
  engine::ui::Widget* empty = m_Hud.Field("m_OutOfAmmoImage");
  EXPECT_TRUE(empty->IsActiveSelf());
  // The image sits where the last icon of the five was, not at the middle of the row.
  EXPECT_FLOAT_EQ(empty->Rect().GetLocalPosition().x, m_Form->GetBulletIcons()[4]->Rect().GetLocalPosition().x);
}

TEST_F(BulletRowTest, AReviveToThreeCountsUpOneIconEveryFifthOfASecond) {
  m_Form->BuildBulletBarFor(5);
  for (int left = 4; left >= 0; --left) {
    Spend(left);
  }
  // The true flag marks bullets being added, and 3 is the new count; shots pass false.
  m_Hud.world.m_Bus.Fire(nullptr, core::BulletCountChangedEventArgs::Create(3, true));
  m_Hud.Step();
  EXPECT_TRUE(m_Hud.Find(kAdded)->IsActiveSelf());
  EXPECT_EQ(m_Hud.Find(kAdded)->GetComponent<engine::ui::Text>()->GetText(), "+3");
  std::vector<std::string> shown;
  std::vector<int> frames;
  for (int i = 1; i <= 64; ++i) {
    m_Hud.Step();
    const std::string text = CountText()->GetText();
    // Stores a text only when it changes, with its frame, so a text that stays for many frames
    // gives one entry.
    if (shown.empty() || shown.back() != text) {
      shown.push_back(text);
      frames.push_back(i);
    }
  }
  // Each step rolls the previous number out and the next one in: 0 -> 1, 1 -> 2, 2 -> 3.
  EXPECT_EQ(shown, (std::vector<std::string>{"+", "0", "1", "2", "3"}));
  ASSERT_EQ(frames.size(), 5u);
  // 0.2 s apart = 12.8 frames of 1/64 s.
  EXPECT_NEAR(frames[3] - frames[2], 12.8, 1.0);
  EXPECT_NEAR(frames[4] - frames[3], 12.8, 1.0);
  // Refilling starts at the right end, the reverse of spending, so the two empty slots are on the
  // left.
  EXPECT_EQ(ActiveIcons(), (std::vector<bool>{false, false, true, true, true}));
  EXPECT_FALSE(m_Hud.Find(kAdded)->IsActiveSelf());
  EXPECT_FALSE(m_Hud.Field("m_OutOfAmmoImage")->IsActiveSelf());
  EXPECT_EQ(CountText()->GetColor(), glm::vec4(1.0f));
}

TEST_F(BulletRowTest, AnEmptyRowAndAReviveLargerThanTheRowStayInBounds) {
  sniper::test::LogCapture capture;
  m_Form->BuildBulletBarFor(0);
  EXPECT_EQ(m_Form->GetBulletRowSize(), 0);
  // With no icons, using and adding bullets must touch the text without indexing into the row.
  m_Form->OnBulletsUsed(0);
  m_Form->OnBulletsAdded(2);
  m_Hud.StepSeconds(1.0);
  EXPECT_EQ(CountText()->GetText(), "2");

  m_Form->BuildBulletBarFor(2);
  m_Form->OnBulletsUsed(1);
  m_Form->OnBulletsUsed(0);
  // Five bullets for two icons: the number counts to 5 while the row stops at two active icons.
  m_Form->OnBulletsAdded(5);
  m_Hud.StepSeconds(1.5);
  EXPECT_EQ(CountText()->GetText(), "5");
  EXPECT_EQ(ActiveIcons(), (std::vector<bool>{true, true}));
  EXPECT_EQ(capture.ErrorCount(), 0);
}

TEST_F(BulletRowTest, AShotDuringTheCountUpEndsIt) {
  m_Form->BuildBulletBarFor(5);
  Spend(0);
  m_Form->OnBulletsAdded(3);
  // Three steps of 0.2 s need at least 0.6 s, so the shot lands in the middle of the count.
  m_Hud.StepSeconds(0.35);
  m_Form->OnBulletsUsed(2);
  // Long enough for a count-up that was still running to overwrite the 2 with a 3.
  m_Hud.StepSeconds(1.5);
  EXPECT_EQ(CountText()->GetText(), "2");
  EXPECT_FALSE(m_Hud.Find(kAdded)->IsActiveSelf());
}

TEST_F(BulletRowTest, ClosingTheScreenDestroysTheIcons) {
  const auto icons = m_Form->GetBulletIcons();
  ASSERT_FALSE(icons.empty());
  // Taken while the icon exists; after closing, the handle can be asked about but the widget
  // pointer must not be used.
  const engine::ui::WidgetHandle first = icons[0]->Handle();
  m_Hud.world.m_Screens.CloseUIForm(*m_Form->GetUIForm());
  EXPECT_EQ(m_Form->GetBulletRowSize(), 0);
  EXPECT_FALSE(m_Hud.world.m_Tree.IsAlive(first));
}

}  // namespace
}  // namespace sniper::level::test
