/*
 * Drives the battle HUD form through a test world and checks the target tally, kill banner,
 * headshot display, level timer, incoming fire and kill camera. Kill reports reach the form
 * directly or through the event bus; the form then strikes items off one at a time and queues
 * kills that arrive meanwhile. Widgets are looked up by field name or path, and simulated time has
 * to be stepped before an animation result can be read. Tests of a started level build their own
 * world, since the level must be running before the form opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/events/EntityEvents.h"
#include "data/layout/LevelLayoutRecord.h"
#include "data/level/TargetDataModule.h"
#include "data/level/TargetInfo.h"
#include "engine/ui/Image.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudParticleEffect.h"
#include "level/battle/TargetTallyItem.h"
#include "tests/level/BattleHudFixture.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using core::KillKind;
using core::TargetKind;

// The form pointer comes from m_Hud and is set in SetUp, so it is valid only after the form has
// opened and while m_Hud lives.
class TallyTest : public ::testing::Test {
 protected:
  void SetUp() override { m_Form = m_Hud.Open(); }

  // Two soldiers that sort after the drum in the target table, and the drum.
  void BuildTwoSoldiersAndADrum() {
    // The drum is passed in the middle, so finding it first shows that the form sorts. The second
    // of stepping lets the arrival animation finish, so callers start with resting items.
    m_Form->BuildTallyFrom({TargetKind::TargetArmsdealer, TargetKind::TargetDrum, TargetKind::TargetArmsdealer});
    m_Hud.StepSeconds(1.0);
  }
  std::string IconOf(const TargetTallyItem* item) const { return item->GetIconImage()->GetSprite(); }

  BattleHudWorld m_Hud;
  BattleHudForm* m_Form = nullptr;
};

TEST_F(TallyTest, TwoSoldiersAndADrumShowThreeItemsDrumFirst) {
  BuildTwoSoldiersAndADrum();
  EXPECT_EQ(m_Form->GetTallyKinds(),
            (std::vector<TargetKind>{TargetKind::TargetDrum, TargetKind::TargetArmsdealer, TargetKind::TargetArmsdealer}));
  const auto& shown = m_Form->GetShownTallyItems();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(IconOf(shown[0]), "targets/TargetDrum.png");
  EXPECT_EQ(IconOf(shown[1]), "targets/TargetArmsdealer.png");
  EXPECT_EQ(IconOf(shown[2]), "targets/TargetArmsdealer.png");
  // Slots are (gap 18 + item width 50) apart around the centre; the frame is 72 per item.
  EXPECT_FLOAT_EQ(m_Form->GetTallyItemWidth(), 50.0f);
  // The step is 18 + 50 = 68 and the row is centred, so slot i of three sits at (i - 1) * 68. The
  // frame below is 3 * 72 = 216 wide.
  const float expected[] = {-68.0f, 0.0f, 68.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(shown[i]->GetWidget().Rect().GetLocalPosition().x, expected[i]) << i;
    EXPECT_TRUE(shown[i]->GetWidget().IsActiveSelf());
  }
  EXPECT_EQ(m_Hud.Field("m_TallyFrame")->Rect().GetSize(), glm::vec2(216.0f, 60.0f));
  EXPECT_TRUE(m_Hud.Field("m_TallyCaption")->IsActiveSelf());
}

// The icon of every kind the target table has is a sprite the renderer finds under textures/.
TEST_F(TallyTest, EveryKindsIconIsAPictureInTheTexturesFolder) {
  // One capture spans the whole loop, so an error logged for any kind fails the final count.
  sniper::test::LogCapture capture;
  for (const auto& entry : core::AllTargetKinds()) {
    if (entry.value == TargetKind::None) {
      continue;
    }
    SCOPED_TRACE(entry.name);
    // Building again replaces the previous tally, which is why the size stays 1 on each pass.
    m_Form->BuildTallyFrom({entry.value});
    ASSERT_EQ(m_Form->GetShownTallyItems().size(), 1u);
    const std::string sprite = IconOf(m_Form->GetShownTallyItems()[0]);
    EXPECT_EQ(sprite, "targets/" + std::string(entry.name) + ".png");
    EXPECT_TRUE(std::filesystem::is_regular_file(sniper::test::AssetsDir() / "textures" / sprite));
  }
  EXPECT_EQ(capture.ErrorCount(), 0);
}

// A level started by id (a replay, or the program's start flag) is not the progress level: the
// label and the tally are the started level's, so its kills strike off items.
TEST(TallyOfAStartedLevel, LabelAndTallyAreThoseOfTheLevelPlayedNotOfTheProgress) {
  BattleHudWorld hud;
  hud.world.StartLevel(4);
  // The stored progress is set to a level other than the running one, so a form that read the
  // progress would show the wrong label and targets.
  hud.world.Prefs().GetStore().SetLevelProgress(1);
  core::UIHelper::OpenForm(&hud.world.m_Screens, core::UIFormId::UIBattleForm, static_cast<LevelController*>(nullptr));
  hud.Step();
  BattleHudForm* form = hud.Hud();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(hud.TextOf("m_LevelLabel"), "LEVEL 4");
  const auto& kinds = form->GetTallyKinds();
  // Level 4 must contain a Target3, otherwise the kill below would take the path of a kind without
  // an item and log an error.
  ASSERT_NE(std::find(kinds.begin(), kinds.end(), TargetKind::Target3), kinds.end());
  hud.StepSeconds(1.0);
  // Capturing starts only after the form has opened and the items have arrived, so the count
  // covers the strike-off alone.
  sniper::test::LogCapture capture;
  // The size is copied before the kill because the list shrinks as soon as the report is handled.
  const std::size_t shown = form->GetShownTallyItems().size();
  form->OnTargetKilled(TargetKind::Target3, {KillKind::HeadKill});
  EXPECT_EQ(form->GetShownTallyItems().size(), shown - 1);
  EXPECT_EQ(capture.ErrorCount(), 0);
}

// The tally lists the pass targets of the layout the run spawns from (hostages left out), also
// where the theme's layout rows are numbered otherwise than the scene's own layouts.
TEST(TallyOfAStartedLevel, ItemsAreThePassTargetsOfTheRunsLayout) {
  BattleHudWorld hud;
  hud.world.LoadScene("scenes/snow_01.json");
  hud.world.StartLevel(5);
  // The expected list is worked out from the layout bound to this run, independently of the form,
  // so both sides agree only if the form reads the same layout.
  const data::LevelLayoutRecord* layout = hud.world.BindLayout();
  ASSERT_NE(layout, nullptr);
  std::vector<TargetKind> expected;
  for (const auto& area : layout->m_ScenesAreaDatas) {
    for (const auto& target : area.m_TargetPointDatas) {
      const data::TargetInfo* row = hud.world.Targets().GetTargetInfo(static_cast<std::int32_t>(target.m_EnumTargetType));
      // A target type without a table row is skipped rather than dereferenced, and hostages are
      // left out even if their row is marked as a pass target.
      if (target.m_EnumTargetType != TargetKind::TargetHostage && row != nullptr && row->IsPassTarget()) {
        expected.push_back(target.m_EnumTargetType);
      }
    }
  }
  // Without this guard two empty lists would compare equal and the test would prove nothing.
  ASSERT_FALSE(expected.empty());
  sniper::test::LogCapture capture;
  core::UIHelper::OpenForm(&hud.world.m_Screens, core::UIFormId::UIBattleForm, static_cast<LevelController*>(nullptr));
  hud.Step();
  ASSERT_NE(hud.Hud(), nullptr);
  std::vector<TargetKind> shown = hud.Hud()->GetTallyKinds();
  // The layout lists targets by area while the tally has its own order, so both are sorted.
  // Duplicates are kept, so the number of each kind is compared too.
  std::sort(shown.begin(), shown.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(capture.ErrorCount(), 0);
}

// Two items rest at half a step either side of the centre, 68 / 2 = 34. The first starts at 180
// and is home after 0.25 s, while the second is still on its way and needs the next 0.25 s.
TEST_F(TallyTest, ItemsArriveFromTheRightOneAfterAnother) {
  m_Form->BuildTallyFrom({TargetKind::Target1, TargetKind::Target2});
  const auto& shown = m_Form->GetShownTallyItems();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_FLOAT_EQ(shown[0]->GetWidget().Rect().GetLocalPosition().x, 180.0f);
  m_Hud.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(shown[0]->GetWidget().Rect().GetLocalPosition().x, -34.0f);
  EXPECT_GT(shown[1]->GetWidget().Rect().GetLocalPosition().x, 34.0f);
  m_Hud.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(shown[1]->GetWidget().Rect().GetLocalPosition().x, 34.0f);
}

TEST_F(TallyTest, TwoKillsWithinOneStrikeOffAreStruckOffInTurn) {
  BuildTwoSoldiersAndADrum();
  m_Form->OnTargetKilled(TargetKind::TargetArmsdealer, {KillKind::Normal});
  m_Form->OnTargetKilled(TargetKind::TargetArmsdealer, {KillKind::Normal});
  // The struck-off item leaves the shown list at once, before its animation ends, so the count
  // drops from 3 to 2 while the second kill waits in the queue.
  EXPECT_EQ(m_Form->GetShownTallyItems().size(), 2u);
  EXPECT_EQ(m_Form->GetPendingKills().size(), 1u);
  // The first strike-off pops for 0.1 s and leaves over 0.2 s; the second follows it.
  m_Hud.StepSeconds(0.25);
  EXPECT_EQ(m_Form->GetShownTallyItems().size(), 2u);
  // Total time is now 0.35 s, past the 0.1 + 0.2 = 0.3 s of the first strike-off, so its end has
  // taken the waiting kill from the queue. One item is left and the frame shrinks to 72.
  m_Hud.StepSeconds(0.1);
  ASSERT_EQ(m_Form->GetShownTallyItems().size(), 1u);
  EXPECT_TRUE(m_Form->GetPendingKills().empty());
  EXPECT_EQ(IconOf(m_Form->GetShownTallyItems()[0]), "targets/TargetDrum.png");
  EXPECT_EQ(m_Hud.Field("m_TallyFrame")->Rect().GetSize(), glm::vec2(72.0f, 60.0f));
  m_Hud.StepSeconds(1.0);
  EXPECT_TRUE(m_Form->IsTallyReady());
  // The remaining item has slid to the centre, the only slot of a row of one.
  EXPECT_FLOAT_EQ(m_Form->GetShownTallyItems()[0]->GetWidget().Rect().GetLocalPosition().x, 0.0f);
}

TEST_F(TallyTest, TheLastStrikeOffHidesTheFrame) {
  m_Form->BuildTallyFrom({TargetKind::Target1});
  m_Hud.StepSeconds(0.5);
  // This kill goes through the event bus instead of a direct call, so it also covers the form's
  // subscription. The step that follows gives the report a frame to arrive.
  m_Hud.world.m_Bus.Fire(nullptr, core::KillReportEventArgs::Create(TargetKind::Target1, {KillKind::Normal}));
  m_Hud.Step();
  EXPECT_TRUE(m_Form->GetShownTallyItems().empty());
  EXPECT_FALSE(m_Hud.Field("m_TallyFrame")->IsActiveSelf());
  EXPECT_FALSE(m_Hud.Field("m_TallyCaption")->IsActiveSelf());
}

TEST_F(TallyTest, AKillOfAKindWithoutItemLogsOnceAndClosesTheGateUntilTheNextReport) {
  BuildTwoSoldiersAndADrum();
  sniper::test::LogCapture capture;
  // No item matches Target3, so the form logs one error, drops the kill and leaves the gate
  // closed.
  m_Form->OnTargetKilled(TargetKind::Target3, {KillKind::Normal});
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_FALSE(m_Form->IsTallyReady());
  // The next report only re-arms the gate; the one after strikes off the oldest pending kill.
  m_Form->OnTargetKilled(TargetKind::TargetDrum, {KillKind::Bomb});
  EXPECT_EQ(m_Form->GetShownTallyItems().size(), 3u);
  // The queue now holds the drum and then the soldier. The oldest goes first, so this soldier's
  // report strikes off the drum and leaves two soldiers shown.
  m_Form->OnTargetKilled(TargetKind::TargetArmsdealer, {KillKind::Normal});
  ASSERT_EQ(m_Form->GetShownTallyItems().size(), 2u);
  EXPECT_EQ(IconOf(m_Form->GetShownTallyItems()[0]), "targets/TargetArmsdealer.png");
  // That strike-off's end finds its gate closed and only re-arms it: the soldier waits.
  m_Hud.StepSeconds(1.0);
  EXPECT_EQ(m_Form->GetShownTallyItems().size(), 2u);
  EXPECT_EQ(m_Form->GetPendingKills(), std::vector<TargetKind>{TargetKind::TargetArmsdealer});
  EXPECT_TRUE(m_Form->IsTallyReady());
  // This report puts a second soldier behind the waiting one and strikes off one of them, so one
  // of the two items remains.
  m_Form->OnTargetKilled(TargetKind::TargetArmsdealer, {KillKind::Normal});
  EXPECT_EQ(m_Form->GetShownTallyItems().size(), 1u);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST_F(TallyTest, PlayerMovingOnDropsPendingKills) {
  BuildTwoSoldiersAndADrum();
  m_Form->OnTargetKilled(TargetKind::TargetArmsdealer, {KillKind::Normal});
  m_Form->OnTargetKilled(TargetKind::TargetArmsdealer, {KillKind::Normal});
  // The first soldier is already being struck off and stays off; only the queued second kill is
  // discarded.
  m_Hud.world.m_Bus.Fire(nullptr, core::PlayerMoveRequestEventArgs::Create());
  m_Hud.Step();
  EXPECT_TRUE(m_Form->GetPendingKills().empty());
  // This is long enough for the running strike-off to end. Had the second kill survived in the
  // queue, a single item would be left.
  m_Hud.StepSeconds(1.0);
  EXPECT_EQ(m_Form->GetShownTallyItems().size(), 2u);
}

// One kill report with the sprites and headshot marker state it should produce.
struct BannerCase {
  std::vector<KillKind> kinds;
  const char* icon;
  const char* caption;
  bool marker;
};

TEST_F(TallyTest, BannerAndHeadshotMarkerFollowTheKillKinds) {
  // One Target1 item for each of the five cases below, so no report runs out of items and closes
  // the gate.
  m_Form->BuildTallyFrom(std::vector<TargetKind>(5, TargetKind::Target1));
  // DoubleKill outranks HeadKill for the banner pictures, yet the marker still follows HeadKill.
  // Bomb and an empty list fall back to the normal banner.
  const BannerCase cases[] = {
      {{KillKind::Normal, KillKind::HeadKill}, "kill_icon_headshot", "kill_caption_headshot", true},
      {{KillKind::HeadKill, KillKind::DoubleKill}, "kill_icon_double", "kill_caption_double", true},
      {{KillKind::Normal}, "kill_icon_normal", "kill_caption_normal", false},
      {{KillKind::Bomb}, "kill_icon_normal", "kill_caption_normal", false},
      {{}, "kill_icon_normal", "kill_caption_normal", false},
  };
  for (const BannerCase& c : cases) {
    m_Form->OnTargetKilled(TargetKind::Target1, c.kinds);
    m_Hud.Step();
    EXPECT_TRUE(m_Hud.Field("m_KillBanner")->IsActiveSelf()) << c.icon;
    EXPECT_EQ(m_Hud.Field("m_KillBannerIcon")->GetComponent<engine::ui::Image>()->GetSprite(), c.icon);
    EXPECT_EQ(m_Hud.Field("m_KillBannerCaption")->GetComponent<engine::ui::Image>()->GetSprite(), c.caption);
    EXPECT_EQ(m_Hud.Field("m_HeadshotMarker")->IsActiveSelf(), c.marker) << c.icon;
    const auto* animator = m_Hud.Field("m_KillBannerAnimator")->GetComponent<HudAnimator>();
    EXPECT_EQ(animator->CurrentState(), "KillBanner");
    // 1.1 s outlasts both the banner and the strike-off, so the next case starts from a hidden
    // banner and an open gate.
    m_Hud.StepSeconds(1.1);
    EXPECT_FALSE(m_Hud.Field("m_KillBanner")->IsActiveSelf()) << c.icon;
    EXPECT_FALSE(m_Hud.Field("m_HeadshotMarker")->IsActiveSelf()) << c.icon;
  }
}

TEST_F(TallyTest, ANewReportRestartsTheBannerTime) {
  m_Form->BuildTallyFrom({TargetKind::Target1, TargetKind::Target1});
  m_Form->OnTargetKilled(TargetKind::Target1, {KillKind::Normal});
  m_Hud.StepSeconds(0.75);
  m_Form->OnTargetKilled(TargetKind::Target1, {KillKind::Normal});
  // 1.5 s have passed since the first report but only 0.75 s since the second. The banner is still
  // up, so its time counts from the latest report; at 1.15 s it is gone.
  m_Hud.StepSeconds(0.75);
  EXPECT_TRUE(m_Hud.Field("m_KillBanner")->IsActiveSelf());
  m_Hud.StepSeconds(0.4);
  EXPECT_FALSE(m_Hud.Field("m_KillBanner")->IsActiveSelf());
}

TEST_F(TallyTest, HeadshotOnTheFinalShotShowsTheRange) {
  m_Form->BuildTallyFrom({TargetKind::Target1});
  ASSERT_NE(m_Hud.world.Session(), nullptr);
  // The flag and the range are both set before the kill, because the form shows the range as it
  // handles the report. 212.5 reads as 212: the half is not rounded up.
  m_Hud.world.Session()->FinishingShot = true;
  m_Form->TweenRange(212.5f);
  m_Form->OnTargetKilled(TargetKind::Target1, {KillKind::HeadKill});
  EXPECT_EQ(m_Hud.TextOf("m_HeadshotRangeText"), "212m");
  m_Hud.StepSeconds(0.2);
  EXPECT_EQ(m_Hud.Field("m_HeadshotRangeTip")->Rect().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(TallyTest, LevelTimerShowsTheRoundedRemainderAndTheBarShare) {
  // 47.5 s remaining rounds to the even 48; the bar share is 48 / 60.
  m_Form->ShowLevelTime(60.0f, 12.5f, 0.0f);
  EXPECT_EQ(m_Hud.TextOf("m_TimerText"), "48");
  EXPECT_FLOAT_EQ(m_Hud.Field("m_TimerBar")->Rect().GetLocalScale().x, 0.8f);
  // With a blend the bar eases toward the share.
  m_Hud.Field("m_TimerBar")->Rect().SetLocalScale(glm::vec3(1.0f));
  // The bar starts at 1.0 and goes half of the way to 0.8, which gives 0.9. The blend of 0 used
  // above puts the bar straight on its share.
  m_Form->ShowLevelTime(60.0f, 12.5f, 0.5f);
  EXPECT_FLOAT_EQ(m_Hud.Field("m_TimerBar")->Rect().GetLocalScale().x, 0.9f);
  // 70 s elapsed of 60 would give a negative remainder; the bar stops at 0 instead of flipping
  // over.
  m_Form->ShowLevelTime(60.0f, 70.0f, 0.0f);
  EXPECT_FLOAT_EQ(m_Hud.Field("m_TimerBar")->Rect().GetLocalScale().x, 0.0f);
}

TEST_F(TallyTest, ALevelWithoutLimitShowsTheMissionCaptionAndAFullBar) {
  m_Form->InitLevelTimer();
  EXPECT_EQ(m_Hud.TextOf("m_TimerText"), "MISSION");
  EXPECT_EQ(m_Hud.Field("m_TimerBar")->Rect().GetLocalScale(), glm::vec3(1.0f));
}

TEST_F(TallyTest, EnemyFireShowsIncomingFireOnlyWhileTheScopeIsOpen) {
  m_Form->OnEnemyFire();
  // One counter serves both loops. The first must leave it at 0, so the later total of 1 means
  // that exactly one of the two sides played for the shot with the open scope.
  int plays = 0;
  for (const char* path : {"IncomingFire/HitLeft", "IncomingFire/HitRight"}) {
    plays += m_Hud.Find(path)->GetComponent<HudParticleEffect>()->PlayCount();
  }
  EXPECT_EQ(plays, 0);
  m_Hud.WaitForScope();
  m_Form->OpenScope();
  m_Form->OnEnemyFire();
  for (const char* path : {"IncomingFire/HitLeft", "IncomingFire/HitRight"}) {
    plays += m_Hud.Find(path)->GetComponent<HudParticleEffect>()->PlayCount();
  }
  EXPECT_EQ(plays, 1);
}

TEST_F(TallyTest, KillCameraHidesTheBattleDisplayAndTheLens) {
  m_Hud.WaitForScope();
  m_Form->OpenScope();
  EXPECT_TRUE(m_Hud.Field("m_ScopeLens")->IsActiveSelf());
  m_Form->OnKillCamState(true);
  EXPECT_FALSE(m_Hud.Field("m_ScopeLens")->IsActiveSelf());
  EXPECT_FALSE(m_Hud.Find("TopBar")->IsActiveSelf());
  // Leaving the kill camera brings the top bar back but does not reopen the scope, so the lens
  // stays hidden.
  m_Form->OnKillCamState(false);
  EXPECT_TRUE(m_Hud.Find("TopBar")->IsActiveSelf());
  EXPECT_FALSE(m_Hud.Field("m_ScopeLens")->IsActiveSelf());
}

}  // namespace
}  // namespace sniper::level::test
