#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "data/modules/UnlockDataModule.h"
#include "engine/input/Gyroscope.h"
#include "engine/ui/Widget.h"
#include "framework/screens/ScreenManager.h"
#include "framework/screens/UIForm.h"
#include "guns/GunModelEntity.h"
#include "screens/CoinBarForm.h"
#include "screens/TestFireForm.h"
#include "screens/WeaponTuningForm.h"
#include "tests/scenarios/RefitGame.h"
#include "tests/support/LogCapture.h"

// The test-fire screen in the real game, reached from the hub and worked with the mouse: taps,
// downward and sideways swipes, the reload button; the device's turn and tilt come from the
// gravity sensor's readings.
namespace sniper::scenarios {
namespace {

using core::UIFormId;
using screens::TestFireForm;
using Trigger = TestFireForm::ReloadTrigger;

constexpr int kBoltGun = 101;  // 5 rounds, bolt action
constexpr int kSemiGun = 103;  // 10 rounds, semi-automatic, touch magazine
constexpr int kShotFrames = 15;
constexpr int kBoltCycleFrames = 60;
constexpr int kReloadFrames = 150;

std::size_t CoinBars() {
  std::size_t count = 0;
  for (const framework::UIForm* form : core::GameManager::UI()->GetAllLoadedUIForms()) {
    count += dynamic_cast<const screens::CoinBarForm*>(&form->Logic()) != nullptr ? 1 : 0;
  }
  return count;
}

class TestFireScenario : public ::testing::Test {
 protected:
  void Open(int gunId, std::optional<app::SimulatedPhoneSettings> phone = std::nullopt) {
    m_Game = std::make_unique<RefitGame>(m_Data.Path(), nullptr, phone);
    ASSERT_TRUE(m_Game->BootToHub());
    Module<data::UnlockDataModule>()->SetGunUnlocked(gunId);
    m_Coins = Store()->GetCoinsOrZero();
    m_Form = m_Game->OpenFromHub<TestFireForm>(UIFormId::UITestFireForm, gunId);
    ASSERT_NE(m_Form, nullptr);
    m_Game->Steps(kSettleFrames);
    ASSERT_NE(m_Form->GetGunModel(), nullptr) << "the showroom holds the gun";
  }
  void TearDown() override {
    if (m_Game != nullptr) {
      m_Game->Host().Quit();
    }
  }

  glm::vec2 Centre() const { return glm::vec2(m_Form->TouchAreaCenter()); }
  void Tap() {
    m_Game->Press(engine::input::PointerPhase::Down, Centre());
    m_Game->Press(engine::input::PointerPhase::Up, Centre());
    m_Game->Steps(kShotFrames);
  }
  // A swipe of the given pixels from the middle of the touch area.
  void Swipe(glm::vec2 by) {
    m_Game->Drag(Centre(), Centre() + by);
    m_Game->Steps(2);
  }
  float Beyond() const { return m_Form->GetSwipeThreshold() + 30.0f; }
  void Gravity(glm::vec3 g, engine::input::DeviceOrientation orientation) {
    core::GameManager::Gyroscope()->Report(g, orientation);
    m_Game->Steps(2);
  }

  test::TempDir m_Data;
  std::unique_ptr<RefitGame> m_Game;
  TestFireForm* m_Form = nullptr;
  double m_Coins = 0.0;
};

TEST_F(TestFireScenario, ABoltActionShotLeavesItsCaseUntilTheBoltIsWorked) {
  test::LogCapture log;
  Open(kBoltGun, app::SimulatedPhoneSettings{});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(m_Form->GetSwipeThreshold(), 0.1f * static_cast<float>(m_Game->Host().Components().widgets.ScreenWidth()))
      << "a tenth of the screen's width";
  EXPECT_EQ(m_Form->GetIconCapacity(), 5);
  EXPECT_EQ(m_Form->StripPicture(), "ooooo");
  EXPECT_EQ(m_Form->AmmoCountText(), "x5");
  // The strip of five: its top at 15 x (5 + 2), 30 apart, the count 156 below the last icon.
  const engine::ui::Widget* root = m_Form->GetRoot();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(root->Find("AmmoRect/Strip/AmmoIcon" + std::to_string(i))->Rect().GetLocalPosition().y, 105.0f - 30.0f * i);
  }
  EXPECT_EQ(root->Find("AmmoRect/CountHolder")->Rect().GetLocalPosition().y, -15.0f - 156.0f);

  Tap();
  EXPECT_EQ(m_Form->GetShots(), 1);
  EXPECT_EQ(m_Form->StripPicture(), "xoooo") << "the fired case stays in the chamber";
  EXPECT_EQ(m_Form->AmmoCountText(), "x4");
  EXPECT_TRUE(m_Form->IsBoltNeeded());

  // Taps while the bolt is needed fire nothing; the third shows how to work it.
  Tap();
  Tap();
  EXPECT_FALSE(m_Form->IsBoltGuideShown());
  Tap();
  EXPECT_TRUE(m_Form->IsBoltGuideShown());
  EXPECT_EQ(m_Form->GetShots(), 1);

  // A downward swipe works the bolt during the drag; the case flies out, the release adds nothing.
  Swipe({0.0f, -Beyond()});
  EXPECT_EQ(m_Form->GetBoltPulls(), 1);
  EXPECT_TRUE(m_Form->IsBoltCycling());
  EXPECT_FALSE(m_Form->IsBoltGuideShown());
  m_Game->Steps(kBoltCycleFrames);
  EXPECT_FALSE(m_Form->IsBoltCycling());
  EXPECT_EQ(m_Form->StripPicture(), ".oooo");
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 4);
  EXPECT_EQ(m_Form->GetGunModel()->GetShellCasePoolSize(), 1u);

  Tap();
  EXPECT_EQ(m_Form->StripPicture(), ".xooo");
  EXPECT_EQ(m_Form->GetShots(), 2);
  // A tap within the shot's animation does nothing; the torch is lit by the shot, for a moment.
  EXPECT_TRUE(m_Game->Host().Components().phone->IsTorchOn());
  m_Game->Steps(30);
  EXPECT_FALSE(m_Game->Host().Components().phone->IsTorchOn());

  // Nothing in the progress changed, and the back button leads to the refit screen.
  EXPECT_EQ(Store()->GetCoinsOrZero(), m_Coins);
  EXPECT_EQ(CoinBars(), 0u) << "nothing is paid here";
  m_Game->ClickButton(UIFormId::UITestFireForm, "CloseRect/CloseButton");
  ASSERT_TRUE(m_Game->RunUntil([] { return Form<screens::WeaponTuningForm>(UIFormId::UIWeaponTuningForm) != nullptr; }));
  EXPECT_EQ(Form<screens::WeaponTuningForm>(UIFormId::UIWeaponTuningForm)->GetGunId(), kBoltGun);
  m_Game->Steps(kSettleFrames);
  EXPECT_EQ(CoinBars(), 1u) << "the balance shows again, once";
  EXPECT_FALSE(m_Game->Host().Components().phone->IsTorchOn());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TestFireScenario, ASidewaysSwipeAgainstTheFacingOrTheButtonReloadsAndAReloadChambers) {
  test::LogCapture log;
  Open(kBoltGun);
  ASSERT_FALSE(HasFatalFailure());
  Swipe({-Beyond(), 0.0f});
  EXPECT_EQ(m_Form->GetReloads(Trigger::Swipe), 0) << "a full magazine is not reloaded";
  Tap();
  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  ASSERT_EQ(m_Form->GetCartridgesLeft(), 4);

  Swipe({Beyond(), 0.0f});
  EXPECT_FALSE(m_Form->IsReloading()) << "with the facing: nothing";
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 4);
  // Short of the threshold both ways, a move is a tap: it fires.
  Swipe({-m_Form->GetSwipeThreshold() + 20.0f, 0.0f});
  EXPECT_FALSE(m_Form->IsReloading());
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 3);
  m_Game->Steps(kShotFrames);
  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  Swipe({-Beyond(), 0.0f});
  EXPECT_TRUE(m_Form->IsReloading());
  EXPECT_EQ(m_Form->GetReloads(Trigger::Swipe), 1);
  m_Game->Steps(kReloadFrames);
  EXPECT_FALSE(m_Form->IsReloading());
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 5);
  EXPECT_EQ(m_Form->StripPicture(), "ooooo");

  // The reload chambered a round: the next pull ejects nothing; a bolt-action gun fires at once.
  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 5);
  Tap();
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 4);

  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  m_Game->ClickButton(UIFormId::UITestFireForm, "ReloadButton");
  EXPECT_EQ(m_Form->GetReloads(Trigger::Button), 1);
  m_Game->Steps(kReloadFrames);
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 5);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TestFireScenario, ASemiAutomaticFiresEveryTapAndIsCockedOnceAfterAReload) {
  test::LogCapture log;
  Open(kSemiGun);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(m_Form->StripPicture(), "oooooooooo");
  Tap();
  Tap();
  EXPECT_EQ(m_Form->GetShots(), 2);
  EXPECT_EQ(m_Form->StripPicture(), "..oooooooo") << "every case flies out";
  EXPECT_FALSE(m_Form->IsBoltNeeded());

  m_Game->ClickButton(UIFormId::UITestFireForm, "ReloadButton");
  m_Game->Steps(kReloadFrames + 60);
  ASSERT_EQ(m_Form->GetCartridgesLeft(), 10);
  EXPECT_TRUE(m_Form->IsBoltNeeded()) << "cocked once after a reload";
  for (int i = 0; i < 3; ++i) {
    Tap();
  }
  EXPECT_EQ(m_Form->GetShots(), 2);
  EXPECT_TRUE(m_Form->IsBoltGuideShown());
  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 10) << "that pull ejects nothing";
  Tap();
  EXPECT_EQ(m_Form->GetCartridgesLeft(), 9);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TestFireScenario, TurningTheDeviceMirrorsTheLayoutAndTiltingReloadsATouchMagazineOnce) {
  test::LogCapture log;
  Open(kSemiGun);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(core::GameManager::Gyroscope()->IsEnabled());
  const engine::ui::Widget* close = m_Form->GetRoot()->Find("CloseRect");

  Gravity({0.95f, 0.1f, 0.0f}, engine::input::DeviceOrientation::LandscapeRight);
  EXPECT_EQ(m_Form->GetFacing(), -1);
  EXPECT_EQ(m_Form->GetFlips(), 1);
  EXPECT_EQ(close->Rect().GetAnchorMin(), glm::vec2(1.0f, 1.0f));
  EXPECT_EQ(close->Rect().GetLocalScale().x, -1.0f);
  Gravity({0.95f, 0.1f, 0.0f}, engine::input::DeviceOrientation::LandscapeRight);
  EXPECT_EQ(m_Form->GetFlips(), 1) << "once per turn";
  // Mirrored, the reload swipe goes the other way.
  Tap();
  Swipe({-Beyond(), 0.0f});
  EXPECT_FALSE(m_Form->IsReloading());
  Swipe({Beyond(), 0.0f});
  EXPECT_TRUE(m_Form->IsReloading());
  m_Game->Steps(kReloadFrames + 60);
  Gravity({-0.95f, 0.1f, 0.0f}, engine::input::DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(m_Form->GetFacing(), 1);
  EXPECT_EQ(m_Form->GetFlips(), 2);
  EXPECT_EQ(close->Rect().GetAnchorMin(), glm::vec2(0.0f, 1.0f));

  // Tilted until gravity runs down the screen: one reload until the device comes back up.
  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  Tap();
  ASSERT_EQ(m_Form->GetCartridgesLeft(), 9);
  Gravity({0.0f, -0.95f, 0.0f}, engine::input::DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(m_Form->GetReloads(Trigger::Tilt), 1);
  m_Game->Steps(kReloadFrames + 60);
  Swipe({0.0f, -Beyond()});
  m_Game->Steps(kBoltCycleFrames);
  Tap();
  ASSERT_EQ(m_Form->GetCartridgesLeft(), 9);
  m_Game->Steps(10);
  EXPECT_EQ(m_Form->GetReloads(Trigger::Tilt), 1) << "still tilted: the latch holds";
  Gravity({-0.95f, -0.2f, 0.0f}, engine::input::DeviceOrientation::LandscapeLeft);
  Gravity({0.0f, -0.95f, 0.0f}, engine::input::DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(m_Form->GetReloads(Trigger::Tilt), 2);

  m_Game->ClickButton(UIFormId::UITestFireForm, "CloseRect/CloseButton");
  EXPECT_FALSE(core::GameManager::Gyroscope()->IsEnabled()) << "the sensor is off once the screen closes";
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
