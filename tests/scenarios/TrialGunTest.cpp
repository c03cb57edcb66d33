/*
 * Plays the real game on a simulated phone and checks how a trial gun or a gun for sale is
 * offered, taken, refused and paid for. A scenario boots a PhoneGame, waits for AtHub and then
 * writes level progress and coins straight into the store, because the modules are looked up in
 * the running game. PressPlay leads to the trial offer and from there into the level, while a
 * fired ItemUnlockedEventArgs leads to the weapon offer or, with an edited screen table, to the
 * purchase dialog. Forms open over several frames, so the helpers run the game until the form they
 * need is found, and a scenario ends by checking that no error was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BattleHudServices.h"
#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/ports/IMenuNavigator.h"
#include "core/screens/UIHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/TryGunData.h"
#include "data/modules/UnlockDataModule.h"
#include "data/modules/UnlockEntry.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/procedure/ProcedureManager.h"
#include "guns/GunShowcaseComponent.h"
#include "procedures/MenuPhase.h"
#include "screens/LevelResultForm.h"
#include "screens/TrialOfferForm.h"
#include "screens/GunPurchaseForm.h"
#include "screens/WeaponOfferForm.h"
#include "tests/scenarios/PhoneGame.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// Trial guns in the real game: the offer between the hub's play and the level, the level played
// with the trial gun, the offer again on the result screen of a lost level, and the weapon offer
// of a gun the player may buy.
namespace sniper::scenarios {
namespace {

// Second half of the key under which the toast handler is registered. Subscribe and Unsubscribe
// have to be given the same pair of address and slot.
constexpr std::intptr_t kToastSlot = 2;
// One offer in three draws: this many result screens make a miss of every one next to impossible.
constexpr int kResultDraws = 16;

// Joins the error lines, one per row, as the message of a failed ErrorCount check. Lines of other
// levels are left out, and a log without errors gives an empty string.
std::string Errors(const test::LogCapture& log) {
  std::string text;
  for (const test::LogCapture::Line& line : log.Lines()) {
    if (line.level == engine::log::Level::Error) {
      text += line.text + "\n";
    }
  }
  return text;
}

// Dereferences the module without a check, so call it once AtHub has been reached. It is looked up
// on each call because some tests boot a new game for each case.
data::PlayerDataCenter& Store() { return *FindModule<data::GamePrefsDataModule>()->Store(); }

// The procedure name alone is not enough: the trial table must hold entries and the home menu must
// be open before play can be pressed. The null check lets this be polled from the first frames on.
bool AtHub(PhoneGame& game) {
  const auto* trials = FindModule<data::TryGunData>();
  return game.Host().CurrentProcedureName() == "MenuPhase" && trials != nullptr && trials->GetConfigCount() > 0 &&
         core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIHomeMenuForm);
}

// Past the first level (trials are offered from the second on), and a pacing window whose last
// slot is due, so the next draw offers for certain.
void MeetTheTrialRules() {
  // Call this before PressPlay, since the press is what makes the draw.
  Store().SetLevelProgress(2);
  FindModule<data::GamePrefsDataModule>()->DailyStats()->WindowPosition = data::TryGunData::kPacingPeriod - 1;
}

// What the hub's play button calls.
void PressPlay() {
  // The cast gives null in any procedure other than MenuPhase. A failed ASSERT leaves just this
  // helper, not the test, so callers still check that the offer opened.
  auto* menu = dynamic_cast<procedures::MenuPhase*>(core::GameManager::Procedure()->GetCurrentProcedure());
  ASSERT_NE(menu, nullptr);
  menu->GetNavigator().StartLevelFromMenu("scenario");
}

// Runs the game for up to one second of frames. It waits for the offer as well as the form,
// because callers read the gun and parts from it. Without a form the result is null.
screens::TrialOfferForm* OpenTrialOffer(PhoneGame& game) {
  screens::TrialOfferForm* form = nullptr;
  game.RunUntil(
      [&] {
        form = FindForm<screens::TrialOfferForm>(core::UIFormId::UITryUseForm);
        return form != nullptr && form->GetOffer().has_value();
      },
      kFramesPerSecond);
  return form;
}

// WaitingOpenScope is taken as the sign that loading is over and the player can act. False means
// the state was not reached within the frame limit.
bool LevelRunning(PhoneGame& game) {
  auto* levels = FindModule<data::LevelDataModule>();
  return game.RunUntil([&] { return levels->GetCurrentState() == core::LevelState::WaitingOpenScope; },
                       kMaxFramesToLevel);
}

// Works out the expected count from the level's own data, so the tests hold for whichever level is
// started. A level with 5 default and 3 relive bullets would give 8 with the extra and 5 without.
// A level must already be current, as its info is read unchecked.
int BulletsOfCurrentLevel(bool withExtra) {
  const auto* levels = FindModule<data::LevelDataModule>();
  const data::LevelInfo* info = levels->GetLevelInfo(levels->GetCurrentLevelId());
  return info->GetDefaultBulletCount() + (withExtra ? info->GetReliveBulletCount() : 0);
}

// One game runs through hub, offer, video, level, result screen and hub again, so each stage
// relies on the state left by the one before it.
TEST(TrialGuns, ATrialTakenOnTheHubIsPlayedWithItsBulletsAndEndsBackInTheHub) {
  test::LogCapture log;
  PhoneGame game(0);
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
  ASSERT_TRUE(game.VideoReady());
  MeetTheTrialRules();
  auto* trials = FindModule<data::TryGunData>();
  PressPlay();
  screens::TrialOfferForm* offerForm = OpenTrialOffer(game);
  ASSERT_NE(offerForm, nullptr) << "the rules are met: play opens the trial offer, not the level";
  // Copied out of the form before the click, because the values are compared long after the hub's
  // form has served its purpose.
  const core::ports::TrialGunOffer offer = *offerForm->GetOffer();
  EXPECT_EQ(trials->GetMenuShowCount(), 1);
  // Shows that the press was held back by the offer and did not start loading the level behind it.
  EXPECT_NE(FindModule<data::LevelDataModule>()->GetCurrentState(), core::LevelState::Loading);

  offerForm->OnTrialClicked();
  // 5.2 seconds is past the 5 second mark that the weapon offer test below uses to tell a watched
  // video from one closed early.
  ASSERT_TRUE(game.WatchAndClose(5.2));
  ASSERT_TRUE(LevelRunning(game));
  ASSERT_NE(trials->GetCurrentTrial(), nullptr);
  EXPECT_EQ(trials->GetCurrentTrial()->GunId, offer.gunId);
  EXPECT_EQ(trials->GetCurrentTrial()->PartIds, offer.partIds);
  EXPECT_EQ(trials->GetMenuUseCount(), 1);
  // A trial adds the relive bullets to the default ones; the declined trial below expects the
  // default count alone.
  EXPECT_EQ(FindModule<data::LevelDataModule>()->GetBulletCount(), BulletsOfCurrentLevel(true)) << "the extra bullets";
  // The trial has to agree in three places: the trial module, the showcase that builds the gun,
  // and the battle screen's service.
  const auto inUse = core::GameManager::GunShowcase()->GetTrialConfigInUse();
  ASSERT_NE(inUse, nullptr) << "the player's gun is built from the trial";
  EXPECT_EQ(inUse->GunId, offer.gunId);
  const auto shown = game.Host().Components().battleHud.GetCurrentTrialGun();
  ASSERT_TRUE(shown.has_value()) << "the battle screen names the trial gun";
  EXPECT_EQ(shown->gunId, offer.gunId);

  // Lost: the result screen offers another trial (the one taken is not offered again). As in the
  // game, whose pacing window stays at its start, each showing of the screen is a fresh draw.
  FindModule<data::GamePrefsDataModule>()->DailyStats()->WindowPosition = 0;
  // The state is set directly instead of playing the level until it is lost.
  FindModule<data::LevelDataModule>()->SetLevelState(core::LevelState::Gameover);
  screens::LevelResultForm* result = nullptr;
  // Ends at the first screen with a trial or after 16 draws. A draw misses two times in three, so
  // 16 misses in a row have a chance of about 0.15 percent.
  for (int attempt = 0; attempt < kResultDraws && (result == nullptr || !result->IsTrialOffered()); ++attempt) {
    // The screen of the previous pass is closed and given a moment to go, so that the search below
    // finds the new one. The old pointer is replaced there before it is read again.
    if (result != nullptr) {
      core::UIHelper::CloseForm(core::GameManager::UI(), core::UIFormId::UIResultForm);
      game.RunSeconds(0.1);
    }
    core::UIHelper::OpenFormWithArgs(core::GameManager::UI(), core::UIFormId::UIResultForm,
                                     {std::any(false), std::any(true)});
    // The claim controls come on once the screen is ready for input, so the loop condition asks
    // about the trial after that point.
    ASSERT_TRUE(game.RunUntil(
        [&] {
          result = FindForm<screens::LevelResultForm>(core::UIFormId::UIResultForm);
          return result != nullptr && result->AreClaimControlsEnabled();
        },
        10 * kFramesPerSecond));
  }
  ASSERT_TRUE(result->IsTrialOffered());
  ASSERT_TRUE(trials->GetOfferedTrial() != nullptr);
  // Compares the addresses of the two configs, not their gun ids.
  EXPECT_NE(trials->GetOfferedTrial(), trials->GetLastUsedTrial());

  // No, thanks: back to the hub, where the trial ends.
  result->OnClaimPlain();
  ASSERT_TRUE(game.RunUntil([&] { return game.Host().CurrentProcedureName() == "MenuPhase"; }, 20 * kFramesPerSecond));
  EXPECT_EQ(trials->GetCurrentTrial(), nullptr);
  EXPECT_EQ(core::GameManager::GunShowcase()->GetTrialConfigInUse(), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

// Declining counts as a showing but not as a use, so the two menu counters must differ at the end:
// 1 shown, 0 used.
TEST(TrialGuns, ADeclinedTrialPlaysTheLevelWithThePlayersOwnGun) {
  test::LogCapture log;
  PhoneGame game(0);
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
  MeetTheTrialRules();
  auto* trials = FindModule<data::TryGunData>();
  PressPlay();
  screens::TrialOfferForm* offerForm = OpenTrialOffer(game);
  ASSERT_NE(offerForm, nullptr);
  // Closing the offer is itself what goes on to the level; play is not pressed a second time.
  offerForm->OnCloseClicked();
  ASSERT_TRUE(LevelRunning(game));
  EXPECT_EQ(trials->GetCurrentTrial(), nullptr);
  EXPECT_EQ(core::GameManager::GunShowcase()->GetTrialConfigInUse(), nullptr);
  EXPECT_EQ(trials->GetMenuShowCount(), 1);
  EXPECT_EQ(trials->GetMenuUseCount(), 0);
  EXPECT_EQ(FindModule<data::LevelDataModule>()->GetBulletCount(), BulletsOfCurrentLevel(false));
  EXPECT_FALSE(game.Host().Components().battleHud.GetCurrentTrialGun().has_value());
  EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

TEST(TrialGuns, WithoutAnyVideoTheOfferSaysSoAndTheLevelStillStarts) {
  test::LogCapture log;
  // With nullopt in place of phone settings the game has no video to play, which is the case under
  // test.
  PhoneGame game(0, std::nullopt);
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
  std::vector<std::string> toasts;
  core::GameManager::Event()->Subscribe(core::ShowToastEventArgs::EventId(), {&toasts, kToastSlot},
                                        [&toasts](const void*, const framework::GameEventArgs& e) {
                                          // The cast relies on the handler being registered for
                                          // this event id alone.
                                          toasts.push_back(static_cast<const core::ShowToastEventArgs&>(e).GetText());
                                        });
  MeetTheTrialRules();
  PressPlay();
  screens::TrialOfferForm* offerForm = OpenTrialOffer(game);
  ASSERT_NE(offerForm, nullptr);
  // Both trial buttons ask for the video.
  for (const char* path : {"Panel/AdTrial/AdTrialButton", "Panel/TrialName/TrialButton"}) {
    engine::ui::Widget* button = offerForm->GetRoot()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    // Runs the button's click handlers directly, without a pointer or a hit test.
    button->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  }
  game.RunSeconds(0.2);
  EXPECT_EQ(toasts.size(), 2u) << "the no-video toast, for each";
  // The same pointer means that the form stayed open, not that it was closed and opened again.
  EXPECT_EQ(FindForm<screens::TrialOfferForm>(core::UIFormId::UITryUseForm), offerForm) << "the offer stays";
  EXPECT_EQ(FindModule<data::TryGunData>()->GetCurrentTrial(), nullptr);
  offerForm->OnCloseClicked();
  EXPECT_TRUE(LevelRunning(game));
  // The handler refers to the local vector, which is destroyed before the game because it was
  // declared later, so the handler is taken off first.
  core::GameManager::Event()->Unsubscribe(core::ShowToastEventArgs::EventId(), {&toasts, kToastSlot});
  EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}


// As the hub's gun cell does when the gun is tapped; the weapon offer it opens, or null.
screens::WeaponOfferForm* TapGunCell(PhoneGame& game, std::int32_t gunId) {
  // Despite its name, this event does not unlock the gun here; it asks for the offer, and the gun
  // stays locked until it is paid for.
  core::GameManager::Event()->Fire(nullptr, core::ItemUnlockedEventArgs::Create(gunId, core::ItemKind::Gun, false));
  screens::WeaponOfferForm* offer = nullptr;
  game.RunUntil(
      [&] {
        offer = FindForm<screens::WeaponOfferForm>(core::UIFormId::UIWeaponOfferForm);
        // Waits until the form shows this very gun, so an offer for another gun is not accepted.
        return offer != nullptr && offer->GetGunId() == gunId;
      },
      kFramesPerSecond);
  return offer;
}

// One row of the price test. The unlocks flag is the expected answer for affordability, ownership
// and the gun in use; its opposite is expected for the price outline and the coin screen.
struct CoinCase {
  const char* name;
  double coins;
  bool unlocks;
};

// Gun 102 is bought with 400 coins from level 3 on.
TEST(WeaponOffer, AGunThatCanBeBoughtIsOfferedForItsPriceAndBoughtWithExactlyEnoughCoins) {
  constexpr std::int32_t kGun = 102;
  // Each case boots its own game, because the first leaves the gun unlocked and the second needs
  // it locked.
  for (const CoinCase& c : {CoinCase{"exactly the price", 400.0, true}, CoinCase{"one coin short", 399.0, false}}) {
    SCOPED_TRACE(c.name);
    test::LogCapture log;
    PhoneGame game(0);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
    Store().SetLevelProgress(3);
    Store().SetCoins(c.coins);
    // Read before the offer opens, to show later that a refused purchase leaves the gun in use
    // alone.
    const std::int32_t ownGun = FindModule<data::GunDataModule>()->GetCurrentGunId();
    screens::WeaponOfferForm* offer = TapGunCell(game, kGun);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->CanAfford(), c.unlocks);
    engine::ui::Widget* root = offer->GetRoot();
    EXPECT_TRUE(root->Find("Panel/CoinGroup")->IsActiveSelf());
    EXPECT_FALSE(root->Find("Panel/AdGroup")->IsActiveSelf()) << "a coin price hides the video";
    EXPECT_EQ(root->Find("Panel/CoinGroup/CoinButton/Label")->GetComponent<engine::ui::Outline>()->IsEnabled(),
              !c.unlocks);
    EXPECT_NE(root->Find("Panel/GunInfo/Header/Name")->GetComponent<engine::ui::Text>()->GetText(), "");

    offer->OnCoinClicked();
    game.RunSeconds(0.5);
    // The offer closes in both cases: after the purchase, and also when the coin screen takes its
    // place.
    EXPECT_EQ(FindForm<screens::WeaponOfferForm>(core::UIFormId::UIWeaponOfferForm), nullptr);
    EXPECT_EQ(FindModule<data::UnlockDataModule>()->IsGunUnlocked(kGun), c.unlocks);
    EXPECT_EQ(FindModule<data::GunDataModule>()->GetCurrentGunId(), c.unlocks ? kGun : ownGun);
    // 400 coins less the price of 400 leaves 0, while the player with 399 keeps all 399.
    EXPECT_EQ(Store().GetCoinsOrZero(), c.unlocks ? 0.0 : c.coins);
    EXPECT_EQ(core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm), !c.unlocks)
        << "short of coins: the coin screen instead";
    EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
  }
}

// Gun 104 is unlocked by a video from level 12 on.
TEST(WeaponOffer, AGunOfferedForAVideoIsUnlockedOnlyWhenTheVideoIsWatched) {
  constexpr std::int32_t kGun = 104;
  // One second falls short of the 5 second mark and 5.2 seconds passes it, so both outcomes are
  // covered.
  for (const double seconds : {1.0, 5.2}) {
    const bool watched = seconds > 5.0;
    SCOPED_TRACE(watched ? "watched" : "closed early");
    test::LogCapture log;
    PhoneGame game(0);
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
    // The video has to be loaded before the offer is clicked, or there would be nothing to watch.
    ASSERT_TRUE(game.VideoReady());
    Store().SetLevelProgress(12);
    screens::WeaponOfferForm* offer = TapGunCell(game, kGun);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->GetRoot()->Find("Panel/CoinGroup")->IsActiveSelf());
    EXPECT_TRUE(offer->GetRoot()->Find("Panel/AdGroup")->IsActiveSelf());
    offer->OnAdClicked();
    ASSERT_TRUE(game.WatchAndClose(seconds));
    EXPECT_EQ(FindModule<data::UnlockDataModule>()->IsGunUnlocked(kGun), watched);
    // Compares two truth values: the offer must be gone if the video was watched and still open if
    // it was not.
    EXPECT_EQ(FindForm<screens::WeaponOfferForm>(core::UIFormId::UIWeaponOfferForm) == nullptr, watched)
        << "a video closed early leaves the offer open";
    if (watched) {
      EXPECT_EQ(FindModule<data::GunDataModule>()->GetCurrentGunId(), kGun) << "the hub shows the new gun";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
  }
}

// The content whose screen table shows the gun purchase dialog for the hub's gun offer.
class GunPurchase : public ::testing::Test {
 protected:
  // Works on a copy of the assets, so the edited screen table does not reach other tests. The form
  // id stays the same and just the screen file behind it changes.
  void SetUp() override {
    std::filesystem::copy(test::AssetsDir(), m_Assets.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path table = m_Assets.Path() / "tables" / "UIForm.txt";
    std::ifstream in(table);
    std::stringstream rows;
    rows << in.rdbuf();
    std::string text = rows.str();
    const std::string from = "screens/UIWeaponOfferForm.json";
    const std::size_t at = text.find(from);
    // Stops here if the table no longer names the screen; replace would throw on a position of
    // npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "screens/UIGunPurchaseForm.json");
    // The text was read in full before the file is truncated. The temporary stream closes at the
    // end of this statement, so the table is complete when a game loads it.
    std::ofstream(table, std::ios::trunc) << text;
  }

  screens::GunPurchaseForm* Tap(PhoneGame& game, std::int32_t gunId) {
    core::GameManager::Event()->Fire(nullptr, core::ItemUnlockedEventArgs::Create(gunId, core::ItemKind::Gun, false));
    screens::GunPurchaseForm* dialog = nullptr;
    game.RunUntil(
        [&] {
          // Looks under the weapon offer's id, because the edited table puts the purchase dialog
          // there.
          dialog = FindForm<screens::GunPurchaseForm>(core::UIFormId::UIWeaponOfferForm);
          return dialog != nullptr && dialog->GetGunId() == gunId;
        },
        kFramesPerSecond);
    return dialog;
  }

  // A field counts as shown when it and its parents are active. A field without a widget reads as
  // not shown.
  static bool Shown(screens::GunPurchaseForm& dialog, std::string_view field) {
    engine::ui::Widget* widget = dialog.FieldWidget(field);
    return widget != nullptr && widget->IsActiveInHierarchy();
  }

  // Belongs to the fixture, so the folder outlives the game that a test body boots from it.
  test::TempDir m_Assets;
};

// Gun 102 costs 400 coins from level 3 on. Short of them, the dialog says what is needed and a
// video for coins lifts the balance to the price without reopening; the purchase then spends
// exactly the price and hands the gun to its unlock screen.
TEST_F(GunPurchase, ShortOfCoinsAVideoForCoinsTurnsTheTipIntoTheBuyButton) {
  constexpr std::int32_t kGun = 102;
  test::LogCapture log;
  PhoneGame game(0, app::SimulatedPhoneSettings{}, m_Assets.Path());
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
  ASSERT_TRUE(game.VideoReady());
  Store().SetLevelProgress(3);
  Store().SetCoins(100);
  screens::GunPurchaseForm* dialog = Tap(game, kGun);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(*dialog, "m_ShortageGroup"));
  EXPECT_FALSE(Shown(*dialog, "m_CoinBuyObject"));
  EXPECT_FALSE(Shown(*dialog, "m_AdBuyObject"));
  EXPECT_EQ(dialog->FieldWidget("m_ShortageText")->GetComponent<engine::ui::Text>()->GetText(),
            "You need 400 coins to unlock this gun");
  EXPECT_EQ(dialog->FieldWidget("m_NameText")->GetComponent<engine::ui::Text>()->GetText(),
            FindModule<data::GunDataModule>()->GetGunLoadout(kGun)->GetGunName());

  dialog->FieldWidget("m_ShortageWatchButton")->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  ASSERT_TRUE(game.WatchAndClose(5.2));
  // The coins arrive some time after the video closes, so the balance is polled instead of read at
  // once.
  ASSERT_TRUE(game.RunUntil([] { return Store().GetCoinsOrZero() >= 400.0; }, 5 * kFramesPerSecond))
      << "the coin unit flies to the coin bar";
  // The poll stops at the first frame with 400 or more. The extra time would let a surplus arrive,
  // and the exact check below would then catch it.
  game.RunSeconds(0.1);
  EXPECT_EQ(Store().GetCoinsOrZero(), 400.0);
  EXPECT_EQ(FindForm<screens::GunPurchaseForm>(core::UIFormId::UIWeaponOfferForm), dialog);
  EXPECT_TRUE(Shown(*dialog, "m_CoinBuyObject"));
  EXPECT_FALSE(Shown(*dialog, "m_ShortageGroup"));

  dialog->OnCoinBuyClicked();
  game.RunSeconds(0.5);
  EXPECT_EQ(Store().GetCoinsOrZero(), 0.0);
  EXPECT_TRUE(FindModule<data::UnlockDataModule>()->IsGunUnlocked(kGun));
  EXPECT_EQ(FindForm<screens::GunPurchaseForm>(core::UIFormId::UIWeaponOfferForm), nullptr);
  EXPECT_TRUE(core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIWeaponUnlockForm));
  EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

// Gun 104 is unlocked by a video from level 12 on: only the video offer shows, whatever the coins.
TEST_F(GunPurchase, AGunForAVideoOffersOnlyTheVideo) {
  test::LogCapture log;
  PhoneGame game(0, app::SimulatedPhoneSettings{}, m_Assets.Path());
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(game.RunUntil([&] { return AtHub(game); }, kMaxFramesToLevel));
  Store().SetLevelProgress(12);
  // Far more coins than a gun costs here, so a hidden coin button cannot be explained by a
  // shortage.
  Store().SetCoins(100000);
  screens::GunPurchaseForm* dialog = Tap(game, 104);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(*dialog, "m_AdBuyObject"));
  for (const char* field : {"m_CoinBuyObject", "m_ShortageGroup", "m_WatchForCoinsObject"}) {
    EXPECT_FALSE(Shown(*dialog, field)) << field;
  }
  // Calls the handler although its button is hidden: the refusal has to come from the handler
  // itself.
  dialog->OnCoinBuyClicked();
  EXPECT_FALSE(FindModule<data::UnlockDataModule>()->IsGunUnlocked(104)) << "coins cannot buy a video gun";
  EXPECT_EQ(Store().GetCoinsOrZero(), 100000.0);
  EXPECT_EQ(log.ErrorCount(), 0) << Errors(log);
}

}  // namespace
}  // namespace sniper::scenarios
