#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/ids/GunAttribute.h"
#include "core/screens/UIHelper.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "level/battle/BattleHudForm.h"
#include "screens/WeaponTuningForm.h"
#include "tests/support/Assets.h"
#include "screens/TestFireForm.h"
#include "screens/UnlockForms.h"
#include "guns/GunModelEntity.h"
#include "tests/scenarios/GoldenImage.h"
#include "tests/scenarios/RefitGame.h"
#include "tests/support/LogCapture.h"

// A player refits a gun in the real game, headless, with pointer presses where a person clicks:
// from the hub to the refit screen, a part previewed, bought, equipped, and the next level played
// with it; then the same folder after a restart.
namespace sniper::scenarios {
namespace {

using core::GunPartKind;
using core::UIFormId;

constexpr int kGun = 102;
constexpr int kStandardScope = 5001;
constexpr int kScope = 5002;  // the 8x scope: from level 10, for 350 coins, +4 lens
constexpr int kPrice = 350;
constexpr double kCoins = 400.0;

TEST(RefitScenario, APartIsPreviewedBoughtEquippedAndPlayedWithAndStaysAfterARestart) {
  test::LogCapture log;
  test::TempDir data;
  {
    RefitGame game(data.Path());
    ASSERT_TRUE(game.BootToHub());
    // A player at level 10 with enough coins, who owns gun 102 and takes it in hand on the hub.
    data::PlayerDataCenter& store = *Store();
    store.SetLevelProgress(10);
    store.SetCoins(kCoins);
    Module<data::UnlockDataModule>()->SetGunUnlocked(kGun);

    screens::WeaponTuningForm* refit =
        game.OpenFromHub<screens::WeaponTuningForm>(UIFormId::UIWeaponTuningForm, kGun);
    ASSERT_NE(refit, nullptr);
    EXPECT_EQ(refit->GetGunId(), kGun);
    EXPECT_FALSE(refit->IsPartMode());
    EXPECT_FALSE(core::UIHelper::HasForm(core::GameManager::UI(), UIFormId::UIHomeMenuForm)) << "the hub made way";
    EXPECT_TRUE(core::UIHelper::HasForm(core::GameManager::UI(), UIFormId::UITopCoinForm)) << "the balance shows";

    // The scope slot opens on the first part the player can buy now, previewed on the gun.
    data::GunLoadout& loadout = *Module<data::GunDataModule>()->GetGunLoadout(kGun);
    const std::vector<float> equippedBefore = loadout.GetEquippedValues();
    const float lensBefore = loadout.GetPartState().SumEquippedAttribute(core::GunAttribute::SniperLens);
    game.Click(&refit->FindSlotCell(GunPartKind::GunSight)->GetWidget());
    ASSERT_TRUE(game.RunUntil([&] { return loadout.GetPartState().GetPreviewPart(GunPartKind::GunSight) == kScope; }, 240));
    EXPECT_TRUE(refit->IsPartMode());
    EXPECT_EQ(refit->GetPreviewedPart(), kScope);
    EXPECT_EQ(refit->GetCandidateIds(), (std::vector<std::int32_t>{kStandardScope, kScope}));
    EXPECT_NE(loadout.GetPreviewValues(), loadout.GetEquippedValues()) << "the previewed values change";
    EXPECT_EQ(loadout.GetEquippedValues(), equippedBefore) << "the equipped ones do not";
    EXPECT_EQ(loadout.GetPartState().SumPreviewAttribute(core::GunAttribute::SniperLens), lensBefore + 4.0f);
    EXPECT_EQ(loadout.GetPartState().GetEquippedPart(GunPartKind::GunSight), kStandardScope);
    ASSERT_NE(refit->GetShownConfig(), nullptr);
    EXPECT_NE(std::find(refit->GetShownConfig()->PartIds.begin(), refit->GetShownConfig()->PartIds.end(), kScope),
              refit->GetShownConfig()->PartIds.end())
        << "the bars show the previewed build";
    screens::GunStateButton& button = refit->GetStateButton();
    EXPECT_EQ(button.GetState(), data::ItemState::ActiveNotUnlock);
    EXPECT_EQ(button.GetBottomText(), std::to_string(kPrice));
    // The price follows the balance as it changes.
    store.SetCoins(kPrice - 1);
    game.Steps(2);
    EXPECT_EQ(button.GetBottomColors(), screens::GunStateButton::ShortOfCoinsColors);
    store.SetCoins(kCoins);
    game.Steps(2);
    EXPECT_NE(button.GetBottomColors(), screens::GunStateButton::ShortOfCoinsColors);

    // Bought for coins: the price is spent once and the part is the player's.
    game.ClickButton(UIFormId::UIWeaponTuningForm, "StateButton");
    EXPECT_EQ(store.GetCoinsOrZero(), kCoins - kPrice);
    EXPECT_TRUE(Module<data::UnlockDataModule>()->IsPartUnlocked(kScope));
    // The part's unlock screen celebrates it; closing it hands back to the refit screen.
    screens::UnlockNoticeForm* notice = nullptr;
    ASSERT_TRUE(game.RunUntil([&notice] {
      notice = Form<screens::UnlockNoticeForm>(UIFormId::UIPartUnlockForm);
      return notice != nullptr;
    }));
    EXPECT_EQ(notice->GetItemId(), kScope);
    EXPECT_TRUE(notice->IsFromShop());
    game.Click(notice->FieldWidget("m_CloseButton"));
    ASSERT_TRUE(game.RunUntil([&button] { return button.GetState() == data::ItemState::UnlockNotEquip; }, 60))
        << "owned, not yet on this gun: " << data::ToString(button.GetState());
    EXPECT_EQ(button.GetBottomText(), "Equip");
    EXPECT_EQ(refit->GetPreviewedPart(), kScope) << "the unlock refreshed the screen and kept the preview";

    // Equipped on this gun.
    game.ClickButton(UIFormId::UIWeaponTuningForm, "StateButton");
    EXPECT_EQ(loadout.GetPartState().GetEquippedPart(GunPartKind::GunSight), kScope);
    EXPECT_EQ(store.GetEquippedPart(kGun, GunPartKind::GunSight), kScope);
    EXPECT_EQ(button.GetState(), data::ItemState::Equiped);

    // The next level is played with it: the scope shows the new zoom.
    game.ClickButton(UIFormId::UIWeaponTuningForm, "StartLevel/BattleButton");
    level::BattleHudForm* hud = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&hud] {
          hud = Form<level::BattleHudForm>(UIFormId::UIBattleForm);
          const auto* levels = Module<data::LevelDataModule>();
          return hud != nullptr && levels != nullptr && levels->GetCurrentState() == core::LevelState::WaitingOpenScope;
        },
        kMaxFrames));
    EXPECT_EQ(Module<data::LevelDataModule>()->GetCurrentLevelId(), 10);
    EXPECT_EQ(Module<data::GunDataModule>()->GetCurrentGunId(), kGun);
    EXPECT_EQ(TextOf(hud->FieldWidget("m_ScopeZoomText")), "x8") << "4 of the gun and 4 of the 8x scope";
    game.Host().Quit();
  }
  // Saved: after a restart the coins, the unlock and the equipped part are as they were left.
  {
    RefitGame game(data.Path());
    ASSERT_TRUE(game.BootToHub());
    EXPECT_EQ(Store()->GetCoinsOrZero(), kCoins - kPrice);
    EXPECT_TRUE(Module<data::UnlockDataModule>()->IsPartUnlocked(kScope));
    EXPECT_EQ(Store()->GetEquippedPart(kGun, GunPartKind::GunSight), kScope);
    game.Host().Quit();
  }
  EXPECT_EQ(log.ErrorCount(), 0);
}

screens::WeaponTuningForm* OpenRefit(RefitGame& game) {
  screens::WeaponTuningForm* refit = game.OpenFromHub<screens::WeaponTuningForm>(UIFormId::UIWeaponTuningForm);
  game.Steps(kSettleFrames);
  return refit;
}

bool Shown(const screens::WeaponTuningForm& refit, const char* field) {
  const engine::ui::Widget* widget = refit.FieldWidget(field);
  return widget != nullptr && widget->IsActiveSelf();
}

TEST(RefitScenario, TheCarouselWalksTheOwnedGunsByTapsAndFlicksAndADragTurnsTheGun) {
  test::LogCapture log;
  test::TempDir data;
  RefitGame game(data.Path());
  ASSERT_TRUE(game.BootToHub());
  screens::WeaponTuningForm* refit = OpenRefit(game);
  ASSERT_NE(refit, nullptr);
  // A point of the gun view the gun does not cover, right of the middle.
  const glm::vec2 empty(0.9f * game.Host().Components().widgets.ScreenWidth(),
                        0.7f * game.Host().Components().widgets.ScreenHeight());
  const auto tapAt = [&game](glm::vec2 from, float dx) {
    game.Press(engine::input::PointerPhase::Down, from);
    game.Press(engine::input::PointerPhase::Move, from + glm::vec2(dx, 0.0f));
    game.Press(engine::input::PointerPhase::Up, from + glm::vec2(dx, 0.0f));
    game.Steps(2);
  };

  // One gun: both locks, no switch buttons, and the gun view does not switch.
  EXPECT_EQ(refit->GetOwnedGunIds(), std::vector<std::int32_t>{101});
  EXPECT_TRUE(Shown(*refit, "m_LeftGunLock") && Shown(*refit, "m_RightGunLock"));
  EXPECT_FALSE(Shown(*refit, "m_LeftGunButton") || Shown(*refit, "m_RightGunButton"));
  tapAt(empty, 0.0f);
  EXPECT_EQ(refit->GetGunId(), 101);

  // Three guns, by their shop order: 101, 102, 104.
  for (const int gun : {104, 102}) {
    Module<data::UnlockDataModule>()->SetGunUnlocked(gun);
  }
  game.ClickButton(UIFormId::UIWeaponTuningForm, "TopBar/CloseButton");
  refit = OpenRefit(game);
  ASSERT_NE(refit, nullptr);
  EXPECT_EQ(refit->GetOwnedGunIds(), (std::vector<std::int32_t>{101, 102, 104}));
  EXPECT_TRUE(Shown(*refit, "m_LeftGunLabel") && Shown(*refit, "m_RightGunLabel"));
  EXPECT_FALSE(Shown(*refit, "m_LeftGunLock") || Shown(*refit, "m_RightGunLock"));
  EXPECT_EQ(TextOf(refit->FieldWidget("m_CenterGunLabel")), "1");
  EXPECT_EQ(TextOf(refit->FieldWidget("m_LeftGunLabel")), "4") << "the last gun, Sort 3, wraps round";
  EXPECT_EQ(TextOf(refit->FieldWidget("m_RightGunLabel")), "2");

  // A tap moves at most 10 pixels: right of the middle it is the next gun; a hair more is a
  // swipe, and a quick rightward one is the previous gun.
  tapAt(empty, 10.0f);
  EXPECT_EQ(refit->GetGunId(), 102);
  EXPECT_EQ(Store()->GetCurrentGun(0), 102) << "the walked-to gun is the gun in hand";
  tapAt(empty, 10.01f);
  EXPECT_EQ(refit->GetGunId(), 101);
  game.ClickButton(UIFormId::UIWeaponTuningForm, "TopBar/Carousel/LeftGunButton");
  EXPECT_EQ(refit->GetGunId(), 104);

  // A held drag turns the gun and switches nothing.
  guns::GunModelEntity* model = core::GameManager::GunShowcase()->GetGunModel(104);
  ASSERT_NE(model, nullptr);
  game.Press(engine::input::PointerPhase::Down, empty);
  game.Steps(30);
  for (int i = 1; i <= 10; ++i) {
    game.Press(engine::input::PointerPhase::Move, empty - glm::vec2(20.0f * i, 0.0f));
  }
  game.Press(engine::input::PointerPhase::Up, empty - glm::vec2(200.0f, 0.0f));
  EXPECT_EQ(refit->GetGunId(), 104);
  EXPECT_GT(std::abs(model->GetTransform().GetLocalEulerAngles().y), 30.0f);
  game.Host().Quit();
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(RefitScenario, ASlotWithNothingToBuyPreviewsTheEquippedPartAndCloseStepsBackOneModeAtATime) {
  test::LogCapture log;
  test::TempDir data;
  RefitGame game(data.Path());
  ASSERT_TRUE(game.BootToHub());
  screens::WeaponTuningForm* refit = OpenRefit(game);
  ASSERT_NE(refit, nullptr);
  // The first kind never shows its notice, even with something for it to announce.
  ASSERT_FALSE(refit->GetPartKinds().empty());
  EXPECT_FALSE(refit->FindSlotCell(refit->GetPartKinds().front())->IsNoticeVisible());

  // Level 1, no coins: nothing can be had now, so the scope slot previews the scope in use.
  game.Click(&refit->FindSlotCell(GunPartKind::GunSight)->GetWidget());
  game.Steps(10);
  EXPECT_TRUE(refit->IsPartMode());
  EXPECT_EQ(refit->GetPreviewedPart(), kStandardScope);
  EXPECT_EQ(refit->GetStateButton().GetState(), data::ItemState::Equiped);
  EXPECT_TRUE(Shown(*refit, "m_StateButton"));

  // A tap on the other part previews it; the first close only leaves the part list.
  game.Click(&refit->FindPartCell(kScope)->GetWidget());
  ASSERT_TRUE(game.RunUntil([refit] { return refit->GetPreviewedPart() == kScope; }, 120));
  EXPECT_EQ(refit->GetStateButton().GetState(), data::ItemState::NoGet);
  EXPECT_EQ(refit->GetStateButton().GetTopText(), "Unlocks at level 10");
  game.ClickButton(UIFormId::UIWeaponTuningForm, "TopBar/CloseButton");
  EXPECT_FALSE(refit->IsPartMode());
  EXPECT_FALSE(Shown(*refit, "m_StateButton"));
  EXPECT_EQ(Module<data::GunDataModule>()->GetGunLoadout(101)->GetPartState().GetPreviewPart(GunPartKind::GunSight),
            kStandardScope)
      << "the preview is back to the parts in use";
  ASSERT_NE(Form<screens::WeaponTuningForm>(UIFormId::UIWeaponTuningForm), nullptr);
  game.ClickButton(UIFormId::UIWeaponTuningForm, "TopBar/CloseButton");
  EXPECT_EQ(Form<screens::WeaponTuningForm>(UIFormId::UIWeaponTuningForm), nullptr);
  EXPECT_TRUE(game.RunUntil([] { return Form<core::ScreenFormBase>(UIFormId::UIHomeMenuForm) != nullptr; }, 60));
  game.Host().Quit();
  EXPECT_EQ(log.ErrorCount(), 0);
}

// The refit screen with a part for sale previewed, and the test-fire screen after a shot, as the
// window shows them at 1280 x 720.
TEST(RefitScenario, TheRefitAndTestFireScreensAsThePlayerSeesThem) {
  std::shared_ptr<engine::platform::Window> window = OpenGoldenWindow();
  if (window == nullptr) {
    GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  }
  test::LogCapture log;
  test::TempDir data;
  RefitGame game(data.Path(), window);
  ASSERT_TRUE(game.BootToHub());
  Store()->SetLevelProgress(10);
  Store()->SetCoins(kCoins);
  screens::WeaponTuningForm* refit = OpenRefit(game);
  ASSERT_NE(refit, nullptr);
  game.Click(&refit->FindSlotCell(GunPartKind::GunSight)->GetWidget());
  // The camera's move to the part takes up to a second, the part icons a frame each.
  game.Steps(90);
  EXPECT_EQ(refit->GetPreviewedPart(), kScope);
  ExpectMatchesGolden(game.Host(), data.Path() / "refit_scope.png", "refit_scope");

  game.ClickButton(UIFormId::UIWeaponTuningForm, "TopBar/CloseButton");
  game.ClickButton(UIFormId::UIWeaponTuningForm, "TestFireButton");
  screens::TestFireForm* fire = nullptr;
  ASSERT_TRUE(game.RunUntil([&fire] {
    fire = Form<screens::TestFireForm>(UIFormId::UITestFireForm);
    return fire != nullptr;
  }));
  game.Steps(kSettleFrames);
  game.Click(fire->GetRoot()->Find("TouchArea"));
  game.Steps(20);
  EXPECT_EQ(fire->GetShots(), 1);
  ExpectMatchesGolden(game.Host(), data.Path() / "test_fire.png", "test_fire");
  game.Host().Quit();
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
