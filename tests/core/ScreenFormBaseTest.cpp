/*
 * Opens small screens through UIHelper and checks what ScreenFormBase does to them: canvas
 * sorting, fades, pause and resume, closing, visibility reports and the safe area. The fixture
 * writes the JSON below to files, maps form ids to them and creates two groups, and a test then
 * follows a screen by the serial id that Open returns. Fades are checked frame by frame: 0.3
 * seconds at 60 frames per second is 18 frames, so alpha moves by 1/18 per frame. Opening and
 * closing act within the call, while the fades need Step to continue.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/screens/FormGroupHelper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Widget.h"
#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

using engine::ui::Canvas;
using engine::ui::Widget;

// The three canvases have orders 5, 7 and 9 so that a test can tell whether their distances
// survive when the screen is moved. "Hidden" is inactive to cover canvases that a search of active
// widgets would miss.
constexpr const char* kLayeredForm = R"({
  "format": 1, "logic": "CountingForm",
  "root": { "name": "LayeredForm",
    "components": [ { "type": "Canvas", "sortingOrder": 5 } ],
    "children": [
      { "name": "Nested", "components": [ { "type": "Canvas", "sortingOrder": 7, "overrideSorting": true } ] },
      { "name": "Hidden", "active": false,
        "components": [ { "type": "Canvas", "sortingOrder": 9, "overrideSorting": true } ] }
    ] } })";

// The root has no components at all, so whatever a test finds on it was added when the screen was
// initialised.
constexpr const char* kPlainForm = R"({
  "format": 1, "logic": "CountingForm",
  "root": { "name": "PlainForm" } })";

constexpr const char* kNoFadeForm = R"({
  "format": 1, "logic": "CountingForm",
  "root": { "name": "NoFadeForm", "components": [ { "type": "ScreenForm", "useFadeIn": false } ] } })";

// The anchor list mixes two real paths with a null and a path that has no widget, and the screen
// must open all the same. "Untouched" has the same rectangle as "Bar" but is not listed, which
// makes it the control.
constexpr const char* kSafeAreaForm = R"({
  "format": 1, "logic": "CountingForm",
  "root": { "name": "SafeAreaForm",
    "components": [ { "type": "ScreenForm", "safeAreaAnchors": ["Top", null, "Panel/Bar", "Gone"] } ],
    "children": [
      { "name": "Top", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 120] } },
      { "name": "Panel", "children": [ { "name": "Bar", "rect": { "size": [300, 40] } } ] },
      { "name": "Untouched", "rect": { "size": [300, 40] } }
    ] } })";

// Copies the name into a string, because a string_view may not outlive the call.
class RecordingReporter final : public ports::IFormVisibilityReporter {
 public:
  std::vector<std::pair<std::string, bool>> reports;
  void ReportFormVisibility(std::string_view formName, bool opened) override {
    reports.emplace_back(std::string(formName), opened);
  }
};

class ScreenFormBaseTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    WriteScreen("LayeredForm", kLayeredForm);
    WriteScreen("PlainForm", kPlainForm);
    WriteScreen("NoFadeForm", kNoFadeForm);
    WriteScreen("SafeAreaForm", kSafeAreaForm);
    // UITipForm is opened several times at once by the sorting test. UISettingForm is the one row
    // with the last flag set, and tests open it on top when the screen below has to be paused.
    m_Forms.Add(UIFormId::UITipForm, {"screens/LayeredForm.json", "Popup", true, false});
    m_Forms.Add(UIFormId::UIHomeMenuForm, {"screens/PlainForm.json", "Main", false, false});
    m_Forms.Add(UIFormId::UISettingForm, {"screens/PlainForm.json", "Main", true, true});
    m_Forms.Add(UIFormId::UIPauseForm, {"screens/NoFadeForm.json", "Main", false, false});
    m_Forms.Add(UIFormId::UIBattleForm, {"screens/SafeAreaForm.json", "Main", false, false});
    // The depths 1 and 2 lead to canvas orders starting at 10000 and 20000.
    ASSERT_TRUE(m_UI->AddUIGroup("Main", 1));
    ASSERT_TRUE(m_UI->AddUIGroup("Popup", 2));
  }

  // ASSERT cannot be used in a function that returns a value, so a failed open is recorded as a
  // failure and yields 0.
  int Open(UIFormId id) {
    auto serial = UIHelper::OpenForm(m_UI.get(), id);
    EXPECT_TRUE(serial.has_value());
    return serial.value_or(0);
  }
  // An empty child name means the root itself. The widget must exist and carry a Canvas, as
  // neither pointer is checked.
  static int OrderOf(const Widget& root, std::string_view child) {
    const Widget* w = child.empty() ? &root : root.Find(child);
    return w->GetComponent<Canvas>()->GetSortingOrder();
  }
  float AlphaOf(int serialId) const { return Logic(serialId)->GetCanvasGroup()->GetAlpha(); }
};

TEST_F(ScreenFormBaseTest, CanvasOrderFollowsGroupDepthAndDepthInGroup) {
  Open(UIFormId::UITipForm);
  Open(UIFormId::UITipForm);
  const int third = Open(UIFormId::UITipForm);
  Step();
  const Widget& root = *Logic(third)->GetRoot();
  EXPECT_EQ(Logic(third)->BaseSortingOrder(), 5);
  EXPECT_EQ(m_UI->GetUIForm(third)->DepthInGroup(), 3);
  // The order is group depth * 10000 + depth in group * 100 + the order from the file: 2 * 10000 +
  // 3 * 100 + 5 = 20305. The nested canvas keeps its own 7 and gets 20307.
  EXPECT_EQ(OrderOf(root, ""), 20305);
  EXPECT_EQ(Logic(third)->GetSortingOrder(), 20305);
  EXPECT_EQ(OrderOf(root, "Nested"), 20307);
  EXPECT_EQ(OrderOf(root, "Hidden"), 20309) << "inactive canvases move too";
  EXPECT_TRUE(root.GetComponent<Canvas>()->GetOverrideSorting());

  Open(UIFormId::UITipForm);
  Step();
  // A fourth screen has taken the top, so refocusing lifts the third from depth 3 to 4 and adds
  // 100 to its canvases. The new order must replace the old one: adding the full 20400 again would
  // give 40705 instead of 20405.
  m_UI->RefocusUIForm(third);
  EXPECT_EQ(m_UI->GetUIForm(third)->DepthInGroup(), 4);
  EXPECT_EQ(OrderOf(root, ""), 20405);
  EXPECT_EQ(OrderOf(root, "Nested"), 20407);

  framework::UIGroup* popup = m_UI->GetUIGroup("Popup");
  // The change of group depth reaches open screens within the call, with no Step in between, and
  // moves them by 10000.
  popup->SetDepth(3);
  EXPECT_EQ(OrderOf(root, ""), 30405);
  EXPECT_EQ(OrderOf(root, "Nested"), 30407);
  auto* helper = dynamic_cast<FormGroupHelper*>(&popup->Helper());
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->GetCanvas()->GetSortingOrder(), 30000);
  EXPECT_TRUE(helper->GetCanvas()->GetOverrideSorting());
  auto* main = dynamic_cast<FormGroupHelper*>(&m_UI->GetUIGroup("Main")->Helper());
  EXPECT_EQ(main->GetCanvas()->GetSortingOrder(), 10000);
}

TEST_F(ScreenFormBaseTest, InitSetsUpTheRootAndFadeInAdvancesOneEighteenthPerFrame) {
  const int serial = Open(UIFormId::UIHomeMenuForm);
  Step();
  CountingForm* form = Logic(serial);
  ASSERT_NE(form, nullptr);
  const Widget& root = *form->GetRoot();
  EXPECT_NE(root.GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
  EXPECT_NE(form->GetCanvasGroup(), nullptr);
  EXPECT_EQ(root.Rect().GetAnchorMin(), glm::vec2(0.0f));
  EXPECT_EQ(root.Rect().GetAnchorMax(), glm::vec2(1.0f));
  EXPECT_EQ(root.Rect().GetSizeDelta(), glm::vec2(0.0f));

  // Alpha is already 1/18 after the first frame, so the fade does not lose a frame at the start.
  // Two frames plus the 18 below make 20, enough to finish and let the routine end.
  EXPECT_NEAR(AlphaOf(serial), 1.0f / 18.0f, 1e-6f);
  Step();
  EXPECT_NEAR(AlphaOf(serial), 2.0f / 18.0f, 1e-6f);
  Steps(18);
  EXPECT_EQ(AlphaOf(serial), 1.0f) << "exactly the target at the end";
  EXPECT_EQ(root.RunningRoutineCount(), 0);
}

TEST_F(ScreenFormBaseTest, FadeStandsStillAtGameSpeedZero) {
  const int serial = Open(UIFormId::UIHomeMenuForm);
  // The fade runs on game time. With the time scale at 0 the game delta is 0, so 30 frames leave
  // alpha at its starting value and the next normal frame gives the first 1/18.
  m_Time.SetTimeScale(0.0f);
  Steps(30);
  EXPECT_EQ(AlphaOf(serial), 0.0f);
  m_Time.SetTimeScale(1.0f);
  Step();
  EXPECT_NEAR(AlphaOf(serial), 1.0f / 18.0f, 1e-6f);
}

TEST_F(ScreenFormBaseTest, WithoutFadeInTheScreenShowsAtFullAlphaOnOpenAndResume) {
  const int serial = Open(UIFormId::UIPauseForm);
  Step();
  EXPECT_FALSE(Logic(serial)->GetUseFadeIn());
  EXPECT_EQ(AlphaOf(serial), 1.0f);
  const int cover = Open(UIFormId::UISettingForm);
  Step();
  EXPECT_EQ(Logic(serial)->pauses, 1);
  // Closing the cover resumes the screen below within the call, so alpha is read before a frame
  // has passed.
  m_UI->CloseUIForm(cover);
  EXPECT_EQ(Logic(serial)->resumes, 1);
  EXPECT_EQ(AlphaOf(serial), 1.0f);
}

TEST_F(ScreenFormBaseTest, PauseCoveredScreenPausesAndResumesTheOneBelowAndRestartsItsFade) {
  const int below = Open(UIFormId::UIHomeMenuForm);
  Steps(6);
  EXPECT_NEAR(AlphaOf(below), 6.0f / 18.0f, 1e-5f);

  const int above = Open(UIFormId::UISettingForm);
  Step();
  CountingForm* form = Logic(below);
  EXPECT_EQ(form->pauses, 1);
  EXPECT_FALSE(form->GetRoot()->IsActiveSelf());
  EXPECT_TRUE(m_UI->GetUIGroup("Main")->IsPaused(*m_UI->GetUIForm(below)));

  m_UI->CloseUIForm(above);
  EXPECT_EQ(form->resumes, 1);
  EXPECT_TRUE(form->GetRoot()->IsActiveSelf());
  // An upper bound is used because the first fade step may or may not have run within the close.
  // Continuing the old fade would give at least 6/18.
  EXPECT_LE(AlphaOf(below), 1.0f / 18.0f + 1e-6f) << "the fade starts again from 0";
  // Exactly one routine means that the interrupted fade is not still running beside the new one.
  EXPECT_EQ(form->GetRoot()->RunningRoutineCount(), 1);
}

TEST_F(ScreenFormBaseTest, CloseIsImmediateAndReportsVisibility) {
  RecordingReporter reporter;
  ScreenFormBase::SetVisibilityReporter(&reporter);
  const int serial = Open(UIFormId::UIHomeMenuForm);
  // Three of 18 frames leave the fade unfinished, so the routine count of 0 below shows that
  // closing ends it.
  Steps(3);
  CountingForm* form = Logic(serial);
  form->Close();
  EXPECT_FALSE(UIHelper::HasForm(m_UI.get(), UIFormId::UIHomeMenuForm));
  EXPECT_EQ(form->closes, 1);
  EXPECT_EQ(form->GetRoot()->RunningRoutineCount(), 0);
  // The name reported is that of the screen, PlainForm, and not the form id it was opened with.
  const std::vector<std::pair<std::string, bool>> expected{{"PlainForm", true}, {"PlainForm", false}};
  EXPECT_EQ(reporter.reports, expected);
}

TEST_F(ScreenFormBaseTest, CloseSelfFadesOutOverPointThreeSecondsAndClosesOnce) {
  const int serial = Open(UIFormId::UIHomeMenuForm);
  Steps(30);
  CountingForm* form = Logic(serial);
  ASSERT_EQ(AlphaOf(serial), 1.0f);
  sniper::test::LogCapture log;
  form->CloseSelf(false);
  // The first step of the fade-out happens inside CloseSelf, before a frame is stepped. Ten more
  // frames bring it to 11 of 18, so the screen is still open then, and after 22 it has closed.
  EXPECT_NEAR(AlphaOf(serial), 1.0f - 1.0f / 18.0f, 1e-6f);
  Steps(10);
  EXPECT_TRUE(m_UI->HasUIForm(serial)) << "still fading";
  Steps(12);
  EXPECT_FALSE(m_UI->HasUIForm(serial));
  EXPECT_EQ(form->closes, 1);
  // Reading form here needs the manager to keep the closed instance alive. The extra frames would
  // expose a second close from a leftover routine.
  Steps(10);
  EXPECT_EQ(form->closes, 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ScreenFormBaseTest, ShutdownSendsNoVisibilityReport) {
  RecordingReporter reporter;
  ScreenFormBase::SetVisibilityReporter(&reporter);
  Open(UIFormId::UIHomeMenuForm);
  Step();
  // TearDown calls Shutdown again on the same manager, so it has to cope with being called twice.
  m_UI->Shutdown();
  ASSERT_EQ(reporter.reports.size(), 1u);
  EXPECT_TRUE(reporter.reports[0].second);
}

TEST_F(ScreenFormBaseTest, SafeAreaLowersTheTopEdgeOfListedRectangles) {
  // The safe area ends at 1000 of 1080 pixels, so the top edge has to come down by 80. "Top" goes
  // from 0 to -80 and "Bar", centred with a height of 40, from 20 to -60.
  m_Tree.SetSafeArea({0.0f, 0.0f, 1920.0f, 1000.0f});
  const int serial = Open(UIFormId::UIBattleForm);
  Step();
  const Widget& root = *Logic(serial)->GetRoot();
  EXPECT_FLOAT_EQ(root.Find("Top")->Rect().GetOffsetMax().y, -80.0f);
  EXPECT_FLOAT_EQ(root.Find("Top")->Rect().GetOffsetMin().y, -120.0f) << "the other edges stay";
  EXPECT_FLOAT_EQ(root.Find("Panel/Bar")->Rect().GetOffsetMax().y, 20.0f - 80.0f);
  EXPECT_FLOAT_EQ(root.Find("Panel/Bar")->Rect().GetSize().x, 300.0f);
  EXPECT_FLOAT_EQ(root.Find("Untouched")->Rect().GetOffsetMax().y, 20.0f);
}

}  // namespace
}  // namespace sniper::core::test
