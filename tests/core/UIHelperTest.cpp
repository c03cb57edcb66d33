/*
 * Drives the UI helper functions through a real UI manager, with small screens written as JSON and
 * rows added to the form catalog. An open request looks up the row for a form id and returns a
 * serial number while the screen is still loading; a Step then finishes the load, and only after
 * that do the lookups find it. The remaining tests cover button and click bindings with sounds,
 * the optional callback helper, the canvas group fade and text width.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/core/ScreenFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::core::test {
namespace {

// Keeps a copy of the user data from the latest open, so a test can look at it after OnOpen has
// returned. The base call comes along so that CountingForm's own handling still happens.
class UserDataForm : public CountingForm {
 public:
  std::any lastUserData;
  void OnOpen(const framework::UserData& userData) override {
    CountingForm::OnOpen(userData);
    lastUserData = userData;
  }
};

class UIHelperTest : public ScreenFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since the lines after it use the UI manager it provides.
    ScreenFixture::SetUp();
    m_UI->LogicRegistry().Register<UserDataForm>("UserDataForm");
    WriteScreen("SingleForm", R"({"format": 1, "logic": "UserDataForm", "root": {"name": "SingleForm"}})");
    WriteScreen("MultiForm", R"({"format": 1, "logic": "CountingForm", "root": {"name": "MultiForm"}})");
    // The third value of a row decides about repeats: with false, a second open is refused while
    // the first screen is loading or open; with true, it makes another screen. UIGMForm is left
    // out on purpose here, as one test needs an id without a row.
    m_Forms.Add(UIFormId::UIHomeMenuForm, {"screens/SingleForm.json", "Main", false, false});
    m_Forms.Add(UIFormId::UITipForm, {"screens/MultiForm.json", "Popup", true, false});
    m_SoundRows.uiSounds[UISoundId::ui_button] = {"sounds/ui/ui_button.wav", 128, 0.8f};
    ASSERT_TRUE(m_UI->AddUIGroup("Main", 1));
    ASSERT_TRUE(m_UI->AddUIGroup("Popup", 2));
  }
};

TEST_F(UIHelperTest, SingleInstanceOpenedTwiceInOneFrameGivesAnIdThenNone) {
  sniper::test::LogCapture log;
  const auto first = UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  const auto second = UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(second.has_value()) << "the first is still loading";
  Step();
  EXPECT_FALSE(UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm).has_value()) << "and now open";
  EXPECT_EQ(m_UI->GetUIForms("screens/SingleForm.json").size(), 1u);
  // Refusing a repeat open is normal behaviour, so it returns no id and logs no error.
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(UIHelperTest, MultiInstanceOpenedTwiceGivesTwoScreens) {
  const auto first = UIHelper::OpenForm(m_UI.get(), UIFormId::UITipForm);
  const auto second = UIHelper::OpenForm(m_UI.get(), UIFormId::UITipForm);
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  Step();
  EXPECT_EQ(m_UI->GetUIForms("screens/MultiForm.json").size(), 2u);
}

TEST_F(UIHelperTest, UserDataAndArgumentArraysReachTheScreen) {
  const auto serial = UIHelper::OpenFormWithArgs(m_UI.get(), UIFormId::UIHomeMenuForm, {std::any(3), std::any(std::string("x"))});
  Step();
  auto* form = Logic<UserDataForm>(*serial);
  ASSERT_NE(form, nullptr);
  // The argument list arrives as one vector wrapped in the user data. The pointer form of any_cast
  // gives null on a type mismatch instead of throwing, so the next check can report it.
  const auto* args = std::any_cast<std::vector<std::any>>(&form->lastUserData);
  ASSERT_NE(args, nullptr);
  ASSERT_EQ(args->size(), 2u);
  EXPECT_EQ(std::any_cast<int>((*args)[0]), 3);
}

TEST_F(UIHelperTest, IdsWithoutARowGiveNothingAndLogNothing) {
  sniper::test::LogCapture log;
  EXPECT_FALSE(UIHelper::OpenForm(m_UI.get(), UIFormId::UIGMForm).has_value());
  EXPECT_FALSE(UIHelper::HasForm(m_UI.get(), UIFormId::UIGMForm));
  EXPECT_EQ(UIHelper::GetForm(m_UI.get(), UIFormId::UIGMForm), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(UIHelperTest, HasAndGetFormByGroup) {
  const auto serial = UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  EXPECT_FALSE(UIHelper::HasForm(m_UI.get(), UIFormId::UIHomeMenuForm)) << "loading is not open";
  Step();
  struct Case {
    const char* group;
    bool has;
  };
  // The screen was opened in Main, so asking in Popup finds nothing, and neither does a group name
  // that was not added. HasForm and GetForm must agree in each case.
  for (const Case& c : {Case{"", true}, Case{"Main", true}, Case{"Popup", false}, Case{"Nowhere", false}}) {
    SCOPED_TRACE(c.group);
    EXPECT_EQ(UIHelper::HasForm(m_UI.get(), UIFormId::UIHomeMenuForm, c.group), c.has);
    EXPECT_EQ(UIHelper::GetForm(m_UI.get(), UIFormId::UIHomeMenuForm, c.group) != nullptr, c.has);
  }
  EXPECT_EQ(UIHelper::GetForm(m_UI.get(), UIFormId::UIHomeMenuForm), Logic(*serial));
}

TEST_F(UIHelperTest, CloseFormClosesTheOpenScreenAndAClosedOneLogsOnce) {
  UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  Step();
  UIHelper::CloseForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  EXPECT_FALSE(UIHelper::HasForm(m_UI.get(), UIFormId::UIHomeMenuForm));
  // Capturing starts after the first close, so the one error counted below belongs to closing a
  // screen that is already closed.
  sniper::test::LogCapture log;
  UIHelper::CloseForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  EXPECT_EQ(log.ErrorCount(), 1);
  // A closed instance is reused by the next open.
  UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm);
  Step();
  Step();
  EXPECT_EQ(m_UI->InstanceCount(), 1);
}

TEST_F(UIHelperTest, NoCatalogLogsOneErrorAndOpensNothing) {
  // The catalog is set on UIHelper itself and not on the manager passed in, so clearing it makes
  // opening fail even with a working manager.
  UIHelper::SetFormCatalog(nullptr);
  sniper::test::LogCapture log;
  EXPECT_FALSE(UIHelper::OpenForm(m_UI.get(), UIFormId::UIHomeMenuForm).has_value());
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(UIHelperTest, ButtonBindingsPlayTheSoundBeforeTheActionAndKeepEarlierListeners) {
  engine::ui::Widget& widget = m_Tree.CreateWidget("Button");
  auto& button = widget.AddComponent<engine::ui::Button>();
  std::vector<std::string> order;
  button.OnClick().AddListener([&order] { order.push_back("earlier"); });
  UIHelper::BindButtonWithSound(button, [&] {
    // The action looks at the recorded Play calls at the moment it runs. Finding exactly one
    // proves that the sound was started first; if the order were reversed, it would push plain
    // "action" and the comparison would fail.
    order.push_back(m_Audio.CallsOf(engine::audio::AudioCallKind::Play).size() == 1 ? "action after sound" : "action");
  }, UISoundId::ui_button);
  button.OnClick().Invoke();
  const std::vector<std::string> expected{"earlier", "action after sound"};
  EXPECT_EQ(order, expected);
  const auto plays = m_Audio.CallsOf(engine::audio::AudioCallKind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].assetPath, "sounds/ui/ui_button.wav");
  EXPECT_EQ(m_Sound.GetSoundsInGroup(framework::SoundManager::kUISoundGroup).size(), 1u);

  // Sound id 0 runs the action without a sound; an absent action still plays the sound.
  int runs = 0;
  engine::ui::UiEvent<> silent;
  UIHelper::BindClickWithSound(silent, [&runs] { ++runs; }, UISoundId::None);
  silent.Invoke();
  EXPECT_EQ(runs, 1);
  engine::ui::UiEvent<> noAction;
  UIHelper::BindClickWithSound(noAction, {}, UISoundId::ui_button);
  noAction.Invoke();
  // One play came from the first button, none from the silent event and one from this event, which
  // makes 2. The plain binding below must leave that total unchanged.
  EXPECT_EQ(m_Audio.CallsOf(engine::audio::AudioCallKind::Play).size(), 2u);

  engine::ui::Widget& plainWidget = m_Tree.CreateWidget("Plain");
  auto& plain = plainWidget.AddComponent<engine::ui::Button>();
  UIHelper::BindButton(plain, [&runs] { ++runs; });
  plain.OnClick().Invoke();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(m_Audio.CallsOf(engine::audio::AudioCallKind::Play).size(), 2u);
}

TEST_F(UIHelperTest, InvokeIfSet) {
  int runs = 0;
  // The result tells whether there was a callback to run; an empty one is skipped and gives false.
  EXPECT_TRUE(UIHelper::InvokeIfSet([&runs] { ++runs; }));
  EXPECT_FALSE(UIHelper::InvokeIfSet({}));
  EXPECT_EQ(runs, 1);
}

TEST_F(UIHelperTest, FadeCanvasGroupFollowsTheScaledFrameTime) {
  engine::ui::Widget& widget = m_Tree.CreateWidget("Faded");
  auto& group = widget.AddComponent<engine::ui::CanvasGroup>();
  group.SetAlpha(1.0f);
  Step();
  m_Time.SetTimeScale(0.5f);
  // A step after the scale change makes the current frame time a scaled one before the fade
  // starts, because the fade already uses it in its first move.
  Step();
  widget.StartRoutine(UIHelper::FadeCanvasGroup(group, 0.0f, 0.3f));
  // Each move is the scaled frame time over the duration: (1/60 * 0.5) / 0.3 = 1/36. StartRoutine
  // makes the first move at once, and the next Step makes the second.
  EXPECT_NEAR(group.GetAlpha(), 1.0f - 1.0f / 36.0f, 1e-6f) << "the first step moves it";
  Step();
  EXPECT_NEAR(group.GetAlpha(), 1.0f - 2.0f / 36.0f, 1e-6f);
  // The whole fade takes 36 moves, and with the two already made this comes to 42. The extra ones
  // show that alpha stops at exactly 0 and that the routine ends.
  Steps(40);
  EXPECT_EQ(group.GetAlpha(), 0.0f);
  EXPECT_EQ(widget.RunningRoutineCount(), 0);
}

TEST_F(UIHelperTest, PreferredTextWidthIsTheTextsOwnAndStable) {
  engine::ui::Widget& widget = m_Tree.CreateWidget("Label");
  auto& text = widget.AddComponent<engine::ui::Text>();
  text.SetFontSize(32);
  text.SetText("Coins");
  const float shortWidth = UIHelper::GetPreferredTextWidth(text);
  EXPECT_GT(shortWidth, 0.0f);
  EXPECT_EQ(shortWidth, text.GetPreferredWidth());
  // Asking again must give the same width, so measuring leaves nothing behind that changes the
  // next result. The longer text then has to measure wider, which rules out a stale width from
  // before.
  EXPECT_EQ(UIHelper::GetPreferredTextWidth(text), shortWidth);
  text.SetText("Coins Coins");
  EXPECT_GT(UIHelper::GetPreferredTextWidth(text), shortWidth);
}

}  // namespace
}  // namespace sniper::core::test
