/*
 * Runs whole games against a temporary data folder and checks that guns and heroes are unlocked,
 * paid for, put in use and kept after a restart. A host is booted from the folder, driven by the
 * built-in player or by clicks on widgets, and then quit; the next host on the same folder shows
 * what was saved. The helpers reach modules, forms and the coin store through the static
 * GameManager, so they speak for the game that is running and their pointers must not be carried
 * into the next one. Opening a form takes frames, which is why clicks are followed by RunUntil or
 * Step before its widgets are read.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <memory>

#include "app/Autoplay.h"
#include "app/AdServices.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "app/SimulatedPhone.h"
#include "core/GameManager.h"
#include "core/events/LevelFlowEvents.h"
#include "core/screens/UIHelper.h"
#include "data/modules/UnlockEntry.h"
#include "framework/event/EventBus.h"
#include "core/widgets/StoreItemView.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/ItemState.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "screens/ActorShopPanel.h"
#include "screens/DailySignInForm.h"
#include "screens/LevelResultForm.h"
#include "screens/HomeMenuForm.h"
#include "screens/UnlockBoxForms.h"
#include "screens/UnlockForms.h"
#include "screens/WeaponStoreForm.h"
#include "tests/support/Assets.h"

// Getting things: a won level that reaches a gun's unlock level opens its box, and the claim makes
// the gun the player's for good; the store sells a hero for coins and equips it, and refuses a
// hero the player cannot pay for without touching anything.
namespace sniper::scenarios {
namespace {

// An upper limit for polling, not an expected duration: RunUntil returns as soon as its condition
// holds.
constexpr std::int64_t kMaxFramesToMenu = 1200;
constexpr std::int64_t kMaxFramesOfALevel = 72000;
constexpr int kBoxGun = 102;
constexpr int kCoinHero = 3;
constexpr int kCoinHeroLevel = 15;
// A double like the coin balance, so prices and balances can be added and compared without casts.
constexpr double kCoinHeroPrice = 1500;

// Gives null while no game or no such module is up, so it can be polled during boot.
template <typename T>
T* Module() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Has no null check, so use it once the hub is up or the modules are known to be loaded.
data::PlayerDataCenter& Store() { return *Module<data::GamePrefsDataModule>()->Store(); }

// Null means that the form is not open or is of another type. A base type such as UnlockBoxForm
// works too, which lets one helper serve several boxes.
template <typename T>
T* Form(core::UIFormId id) {
  return dynamic_cast<T*>(core::UIHelper::GetForm(core::GameManager::UI(), id));
}

// With start level 0 the game goes to the hub. Two hosts given the same folder share their
// progress, which is how the tests check saving. The fixed clock keeps the results from depending
// on the day of the run.
std::unique_ptr<app::GameHost> MakeHost(const test::TempDir& data, int startLevel = 0) {
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = startLevel;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  return std::make_unique<app::GameHost>(config);
}

// The guns must be loaded and both the home menu and the coin bar open. The null check comes first
// because this is polled while the game boots.
bool HubIsUp() {
  const auto* guns = Module<data::GunDataModule>();
  return guns != nullptr && guns->IsLoaded() && Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm) != nullptr &&
         core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm);
}

// Refuses a missing or hidden widget before running its click handlers, so a test cannot press
// what the player could not see. A failed ASSERT leaves this helper, not the calling test.
void Click(engine::ui::Widget* widget) {
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(widget->IsActiveInHierarchy()) << widget->Path();
  auto* button = widget->GetComponent<engine::ui::Button>();
  ASSERT_NE(button, nullptr) << widget->Path();
  button->OnClick().Invoke();
}

class UnlockScenario : public ::testing::Test {
 protected:
  // The screen size is static and outlives a host, so it is put back for the next test.
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
  test::TempDir m_Data;
};

// With the simulated phone, whose cards close themselves once they have run out.
std::unique_ptr<app::GameHost> MakePhoneHost(const test::TempDir& data, int startLevel) {
  // Differs from MakeHost by setting the phone, which the claim doubled by a video needs.
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.startLevel = startLevel;
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  app::SimulatedPhoneSettings phone;
  phone.autoCloseSeconds = 0.5;
  config.phone = phone;
  return std::make_unique<app::GameHost>(config);
}

// A fresh player: the built-in player wins level 1, the player takes its reward doubled by a video
// and the hub's first sign-in day, then the built-in player wins level 2, whose win reaches gun
// 102's unlock level: its box opens and is claimed for its coins.
TEST_F(UnlockScenario, TheFirstTwoLevelsReachTheGunBoxWhoseClaimMakesTheGunOwnedForGood) {
  {
    // The block destroys this host before the next one is made, so the second game starts from the
    // folder alone.
    std::unique_ptr<app::GameHost> host = MakePhoneHost(m_Data, 1);
    ASSERT_TRUE(host->Boot()) << host->FatalError();
    {
      // The built-in player lives in its own block and is gone before the test presses the result
      // screen itself.
      app::Autoplay autoplay(*host);
      for (std::int64_t i = 0; i < kMaxFramesOfALevel; ++i) {
        autoplay.BeforeFrame();
        // Checked between BeforeFrame and Step, so the loop stops before the built-in player can
        // act on the result screen and take the reward.
        if (autoplay.GetPhase() == app::Autoplay::Phase::WaitForResultScreen || autoplay.IsFinished()) {
          break;
        }
        host->Step();
      }
      ASSERT_TRUE(autoplay.Succeeded()) << autoplay.ResultName();
    }
    screens::LevelResultForm* result = nullptr;
    ASSERT_TRUE(host->RunUntil(
        [&result] {
          result = Form<screens::LevelResultForm>(core::UIFormId::UIResultForm);
          return result != nullptr && result->AreClaimControlsEnabled();
        },
        kMaxFramesToMenu));
    // The claim below needs a loaded video, so this waits for one.
    ASSERT_TRUE(host->RunUntil(
        [&host] { return host->Components().adServices->Ads().IsRewardedVideoReady("rewarded_video", "test"); },
        kMaxFramesToMenu));
    result->OnClaimWithAd();
    // A quarter of the level limit, 18000 frames, covers the video, its payment and the way back
    // to the hub.
    ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesOfALevel / 4)) << "the video ends and pays";
    screens::DailySignInForm* signIn = nullptr;
    ASSERT_TRUE(host->RunUntil(
        [&signIn] {
          signIn = Form<screens::DailySignInForm>(core::UIFormId::UISignInForm);
          return signIn != nullptr;
        },
        kMaxFramesToMenu));
    // Taken just before the claim; the reward is recognised by the balance rising above it,
    // whatever its size.
    const double before = Store().GetCoinsOrZero();
    signIn->Claim();
    ASSERT_TRUE(host->RunUntil([before] { return Store().GetCoinsOrZero() > before; }, kMaxFramesToMenu));
    // A condition that is never true makes this a plain run of 120 frames, so whatever the claim
    // started can go on before the game quits.
    host->RunUntil([] { return false; }, 120);
    host->Quit();
  }
  {
    // Starts level 2 with the coins saved by the first host, which are needed to pay for the box.
    std::unique_ptr<app::GameHost> host = MakePhoneHost(m_Data, 2);
    ASSERT_TRUE(host->Boot()) << host->FatalError();
    bool boxSeen = false;
    bool unlockSeen = false;
    double coinsAtTheBox = 0.0;
    app::Autoplay autoplay(*host);
    for (std::int64_t i = 0; i < kMaxFramesOfALevel && !autoplay.IsFinished(); ++i) {
      autoplay.BeforeFrame();
      const auto* guns = Module<data::GunDataModule>();
      // In the first frames there are no modules yet, and Store would dereference null.
      if (guns != nullptr && guns->IsLoaded()) {
        // Only the first sighting is recorded. Later frames may come after the claim has spent the
        // coins, and the balance would then be too low to compare with the price.
        if (auto* box = Form<screens::WeaponCrateForm>(core::UIFormId::UIGunBoxForm); box != nullptr && !boxSeen) {
          EXPECT_EQ(box->GetItemId(), kBoxGun);
          boxSeen = true;
          coinsAtTheBox = Store().GetCoinsOrZero();
        }
        // Once true it stays true, because the built-in player may close the unlock screen before
        // the loop ends.
        unlockSeen = unlockSeen || Form<screens::WeaponUnlockForm>(core::UIFormId::UIWeaponUnlockForm) != nullptr;
      }
      host->Step();
    }
    ASSERT_TRUE(autoplay.Succeeded()) << autoplay.ResultName();
    EXPECT_EQ(autoplay.LevelId(), 2);
    ASSERT_TRUE(boxSeen) << "the win of level 2 reaches gun " << kBoxGun << "'s unlock level";
    const data::UnlockEntry* rule = Module<data::UnlockDataModule>()->GetGunUnlockEntry(kBoxGun);
    ASSERT_NE(rule, nullptr);
    // Without enough coins the box could not be claimed, so a failure here points at the rewards
    // collected earlier and not at the box.
    ASSERT_GE(coinsAtTheBox, rule->CostCount) << "the player can pay the box";
    EXPECT_TRUE(unlockSeen) << "the claim hands over to the unlock screen";
    EXPECT_TRUE(Module<data::UnlockDataModule>()->IsGunUnlocked(kBoxGun));
    host->Quit();
  }
  // A third host, started without a level or a phone: the gun can be owned here only if the unlock
  // was saved.
  std::unique_ptr<app::GameHost> again = MakeHost(m_Data);
  ASSERT_TRUE(again->Boot());
  ASSERT_TRUE(again->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  const data::GunLoadout* gun = Module<data::GunDataModule>()->GetGunLoadout(kBoxGun);
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->GetPartState().IsGunOwned()) << data::ToString(gun->GetPartState().GetGunState());
}

// The gun box as the result screen opens it, on the hub: a coin claim pays and unlocks only when
// the coins reach the price, and shutting the box tells the result screen once.
TEST_F(UnlockScenario, TheGunBoxPaysAndUnlocksOnlyWhenTheCoinsReachThePrice) {
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  Store().SetLevelProgress(3);
  const data::UnlockEntry* rule = Module<data::UnlockDataModule>()->GetGunUnlockEntry(kBoxGun);
  ASSERT_NE(rule, nullptr);
  // The cost count is used as a number of coins below, which holds only for this cost type.
  ASSERT_EQ(rule->CostType, data::UnlockCostType::CostCoin);
  const double price = rule->CostCount;
  int leaves = 0;
  // Counts how often the result screen would be told that a box or unlock screen is done. The
  // address and the 1 form the key that Unsubscribe needs at the end.
  core::GameManager::Event()->Subscribe(core::LevelLeaveEventArgs::EventId(), {&leaves, 1},
                                        [&leaves](const void*, const framework::GameEventArgs&) { ++leaves; });
  // Opens the box with the gun id as its argument and waits up to 120 frames. The int32_t is
  // spelled out because std::any gives its value back only for the exact type.
  const auto openBox = [&host] {
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UIGunBoxForm, std::any(std::int32_t{kBoxGun}));
    screens::WeaponCrateForm* box = nullptr;
    EXPECT_TRUE(host->RunUntil(
        [&box] {
          box = Form<screens::WeaponCrateForm>(core::UIFormId::UIGunBoxForm);
          return box != nullptr;
        },
        120));
    return box;
  };

  // One coin short: the price is red, and the claim opens the coin offer and changes nothing.
  Store().SetCoins(price - 1);
  screens::WeaponCrateForm* box = openBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->FieldWidget("m_CoinClaimObject")->IsActiveInHierarchy());
  EXPECT_FALSE(box->FieldWidget("m_FreeClaimObject")->IsActiveInHierarchy());
  EXPECT_FALSE(box->FieldWidget("m_AdClaimObject")->IsActiveInHierarchy());
  // Kept so that the colour of the same open box can be read again after the coins change.
  auto* priceText = box->FieldWidget("m_CoinCountText")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(priceText->GetText(), std::to_string(rule->CostCount));
  EXPECT_NE(priceText->GetColor(), glm::vec4(1.0f));
  // With price - 1 coins the handler must turn to the coin offer, with neither the balance nor the
  // lock touched.
  Click(box->FieldWidget("m_CoinClaimButton"));
  ASSERT_TRUE(host->RunUntil(
      [] { return core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm); }, 120));
  EXPECT_EQ(Store().GetCoinsOrZero(), price - 1);
  EXPECT_FALSE(Module<data::UnlockDataModule>()->IsGunUnlocked(kBoxGun));
  EXPECT_TRUE(core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIGunBoxForm)) << "the box stays";
  core::UIHelper::CloseForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm);

  // Coins gained while the box is open turn the price white; shutting tells the result screen once.
  Store().SetCoins(price);
  // Gives the open box a frame to notice the new balance and repaint its price.
  host->Step();
  EXPECT_EQ(priceText->GetColor(), glm::vec4(1.0f));
  // The field holds several shut buttons; the last one is pressed here.
  Click(box->FieldWidgets("m_ShutButtons").back());
  host->Step();
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIGunBoxForm));
  EXPECT_FALSE(Module<data::UnlockDataModule>()->IsGunUnlocked(kBoxGun));

  // Exactly the price: it spends every coin and the unlock screen opens with the gun owned.
  box = openBox();
  // The earlier pointer belonged to the box that was shut, so box now holds the newly opened form.
  ASSERT_NE(box, nullptr);
  Click(box->FieldWidget("m_CoinClaimButton"));
  // Read right after the click with no frame between: the claim pays and unlocks at once, and only
  // the unlock screen needs waiting for.
  EXPECT_EQ(Store().GetCoinsOrZero(), 0.0);
  EXPECT_TRUE(Module<data::UnlockDataModule>()->IsGunUnlocked(kBoxGun));
  screens::WeaponUnlockForm* unlock = nullptr;
  ASSERT_TRUE(host->RunUntil(
      [&unlock] {
        unlock = Form<screens::WeaponUnlockForm>(core::UIFormId::UIWeaponUnlockForm);
        return unlock != nullptr;
      },
      120));
  EXPECT_FALSE(unlock->IsFromShop());
  EXPECT_EQ(Module<data::GunDataModule>()->GetCurrentGunId(), kBoxGun) << "the new gun is the one in use";
  Click(unlock->FieldWidget("m_CloseButton"));
  host->Step();
  // One from shutting the box and one from closing the unlock screen. The paid claim itself adds
  // none, because the box hands over to the unlock screen.
  EXPECT_EQ(leaves, 2) << "the unlock screen gives the result screen its controls back";
  // The handler refers to a local counter, so it is removed before that counter goes out of scope.
  core::GameManager::Event()->Unsubscribe(core::LevelLeaveEventArgs::EventId(), {&leaves, 1});
}

// Each box describes its item: the gun's build, the part's values and rank badge, the hero
// against the hero in use; a better hero reads as a gain, whichever screen shows it.
TEST_F(UnlockScenario, EveryBoxShowsItsItemsAttributes) {
  std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
  ASSERT_TRUE(host->Boot());
  ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  // Returns the common base type, so the gun, part and hero boxes are opened and read in the same
  // way.
  const auto open = [&host](core::UIFormId id, std::int32_t item) -> screens::UnlockBoxForm* {
    core::UIHelper::OpenForm(core::GameManager::UI(), id, std::any(item));
    screens::UnlockBoxForm* box = nullptr;
    EXPECT_TRUE(host->RunUntil(
        [&box, id] {
          box = Form<screens::UnlockBoxForm>(id);
          return box != nullptr;
        },
        120));
    return box;
  };
  // Follows a path to a label. A missing widget or label gives \"(none)\", which keeps it apart
  // from a label that is there but empty, and no null is dereferenced.
  const auto text = [](engine::ui::Widget* root, std::string_view path) {
    engine::ui::Widget* widget = root != nullptr ? root->Find(path) : nullptr;
    auto* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
    return label != nullptr ? label->GetText() : std::string("(none)");
  };

  screens::UnlockBoxForm* box = open(core::UIFormId::UIGunBoxForm, kBoxGun);
  ASSERT_NE(box, nullptr);
  engine::ui::Widget* info = box->FieldWidget("m_GunInfo");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(text(info, "Header/Name"), Module<data::GunDataModule>()->GetGunLoadout(kBoxGun)->GetGunName());
  for (int i = 0; i < 5; ++i) {
    EXPECT_NE(text(info, "Bars/Bar" + std::to_string(i) + "/Value"), "") << "gun bar " << i;
  }
  core::UIHelper::CloseForm(core::GameManager::UI(), core::UIFormId::UIGunBoxForm);

  constexpr std::int32_t kGradeAPart = 5002;
  box = open(core::UIFormId::UIPartCrateForm, kGradeAPart);
  ASSERT_NE(box, nullptr);
  // Fetched again, since the earlier pointer belonged to the gun box that has been closed.
  info = box->FieldWidget("m_GunInfo");
  EXPECT_EQ(text(info, "Bars/Bar2/Value"), "4") << "a part lists recoil, reload time, then the lens";
  auto* badge = box->FieldWidget("m_RankBadgeImage")->GetComponent<engine::ui::Image>();
  EXPECT_EQ(badge->GetSprite(), "refit/grade_a");
  EXPECT_EQ(box->FieldWidget("m_RankBadgeBg")->Rect().GetSizeDelta().x, 64.0f);
  // The badge background is 64 wide and the image sits at 32, half of that width.
  EXPECT_EQ(box->FieldWidget("m_RankBadgeImage")->Rect().GetAnchoredPosition().x, 32.0f);
  core::UIHelper::CloseForm(core::GameManager::UI(), core::UIFormId::UIPartCrateForm);

  // Hero 3 has 30 armour against the first hero's 10.
  box = open(core::UIFormId::UIHeroBoxForm, kCoinHero);
  ASSERT_NE(box, nullptr);
  engine::ui::Widget* armour = box->FieldWidgets("m_StatBars").front();
  // The first bar is armour: 30 for this hero less 10 for the one in use gives +20.
  EXPECT_EQ(text(armour, "Diff"), "+20");
  // On a gain the bottom bar reaches further than the top one, so the part that sticks out shows
  // the difference.
  EXPECT_GT(armour->Find("Track/Bottom")->Rect().GetLocalScale().x,
            armour->Find("Track/Top")->Rect().GetLocalScale().x);
  core::UIHelper::CloseForm(core::GameManager::UI(), core::UIFormId::UIHeroBoxForm);
}

// The store opened from the hub on a player who has reached the coin hero's level.
class StoreScenario : public UnlockScenario {
 protected:
  // Works with two hosts in turn. The first writes level and coins and quits; the second boots
  // from that save, so the store is built for a player who already has them. Returns with the
  // store open and the hero in use selected.
  void OpenStore(double coins) {
    {
      std::unique_ptr<app::GameHost> host = MakeHost(m_Data);
      ASSERT_TRUE(host->Boot());
      ASSERT_TRUE(host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
      Store().SetLevelProgress(kCoinHeroLevel);
      Store().SetCoins(coins);
      host->Quit();
    }
    m_Host = MakeHost(m_Data);
    ASSERT_TRUE(m_Host->Boot());
    ASSERT_TRUE(m_Host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
    Click(Form<screens::HomeMenuForm>(core::UIFormId::UIHomeMenuForm)->FieldWidget("m_GunShopButton"));
    // Waits for the mask to go as well as for the form, because the store is not ready to be used
    // while the mask covers it.
    ASSERT_TRUE(m_Host->RunUntil(
        [this] {
          m_Shop = Form<screens::WeaponStoreForm>(core::UIFormId::UIGunShopForm);
          return m_Shop != nullptr && !m_Shop->IsBackdropMaskShown();
        },
        kMaxFramesToMenu))
        << "the store opens and the showroom shows the current hero";
    m_Panel = dynamic_cast<screens::ActorShopPanel*>(m_Shop->GetPanel(core::ItemKind::Hero));
    ASSERT_NE(m_Panel, nullptr);
    EXPECT_EQ(m_Panel->GetSelectedId(), Store().GetCurrentActorOrOne());
  }

  // Checks that the hero has a cell before at() is called, which would throw otherwise. The step
  // lets the panel take up the selection before it is compared.
  void Select(int heroId) {
    ASSERT_EQ(m_Panel->GetCells().count(heroId), 1U);
    Click(&m_Panel->GetCells().at(heroId)->GetWidget());
    m_Host->Step();
    ASSERT_EQ(m_Panel->GetSelectedId(), heroId);
  }

  // The panel's references are resolved from its root widget, so they work only after OpenStore
  // has set the panel.
  engine::ui::Widget* Ref(const core::WidgetRef& ref) const { return ref.Get(m_Panel->GetWidget()); }
  bool Shown(const core::WidgetRef& ref) const {
    engine::ui::Widget* widget = Ref(ref);
    return widget != nullptr && widget->IsActiveInHierarchy();
  }

  // Owns the running game. The two pointers below belong to its screens and must not be used once
  // the store is closed or the host is reset.
  std::unique_ptr<app::GameHost> m_Host;
  screens::WeaponStoreForm* m_Shop = nullptr;
  screens::ActorShopPanel* m_Panel = nullptr;
};

TEST_F(StoreScenario, WithEnoughCoinsAHeroIsBoughtSavedAndEquipped) {
  // 1750 coins: after the price of 1500 there are 250 left, which tells a correct payment from one
  // that empties the purse.
  const double coins = kCoinHeroPrice + 250;
  OpenStore(coins);
  const int firstHero = Store().GetCurrentActorOrOne();
  Select(kCoinHero);
  EXPECT_TRUE(Shown(m_Panel->m_CoinUnlockObject));
  EXPECT_FALSE(Shown(m_Panel->m_EquipObject));
  auto* price = Ref(m_Panel->m_PriceText)->GetComponent<engine::ui::Text>();
  // The store groups thousands, unlike the gun box above, whose price is compared with a plain
  // number.
  EXPECT_EQ(price->GetText(), "1,500");
  EXPECT_EQ(price->GetColor(), glm::vec4(1.0f)) << "a price the player can pay is white";

  engine::ui::Widget* armour = Ref(m_Panel->m_AttributePanel)->Find("Bars/Bar0");
  ASSERT_NE(armour, nullptr);
  EXPECT_EQ(armour->Find("Diff")->GetComponent<engine::ui::Text>()->GetText(), "+20")
      << "the selected hero's armour against the hero in use";

  Click(Ref(m_Panel->m_CoinUnlockButton));
  // The payment is complete when the click returns; the screen that follows puts the hero in use.
  EXPECT_EQ(Store().GetCoinsOrZero(), coins - kCoinHeroPrice);
  EXPECT_TRUE(Module<data::UnlockDataModule>()->IsHeroUnlocked(kCoinHero));
  screens::UnlockCharacterForm* unlock = nullptr;
  ASSERT_TRUE(m_Host->RunUntil(
      [&unlock] {
        unlock = Form<screens::UnlockCharacterForm>(core::UIFormId::UICharacterUnlockForm);
        return unlock != nullptr;
      },
      120));
  EXPECT_EQ(unlock->GetItemId(), kCoinHero);
  EXPECT_EQ(Store().GetCurrentActorOrOne(), kCoinHero) << "the unlock screen puts the new hero in use";
  Click(unlock->FieldWidget("m_CloseButton"));
  ASSERT_TRUE(m_Host->RunUntil(
      [] { return !core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UICharacterUnlockForm); }, 120));
  // Closing the unlock screen must leave the panel refreshed: the bought hero is marked as
  // equipped and its price button is gone.
  EXPECT_TRUE(Shown(m_Panel->m_EquippedObject));
  EXPECT_FALSE(Shown(m_Panel->m_CoinUnlockObject));

  // Back to the first hero and once more to the bought one, through the equip button.
  Select(firstHero);
  // The first hero is owned but no longer in use, so the equip button is what brings it back, at
  // no cost.
  Click(Ref(m_Panel->m_EquipButton));
  EXPECT_EQ(Store().GetCurrentActorOrOne(), firstHero);
  Select(kCoinHero);
  EXPECT_TRUE(Shown(m_Panel->m_EquipObject));
  Click(Ref(m_Panel->m_EquipButton));
  EXPECT_EQ(Store().GetCurrentActorOrOne(), kCoinHero);
  EXPECT_TRUE(Shown(m_Panel->m_EquippedObject));

  Click(m_Shop->FieldWidget("m_CloseButton"));
  ASSERT_TRUE(m_Host->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  m_Host->Quit();
  // The first game is quit and destroyed before another one opens the same folder.
  m_Host.reset();
  std::unique_ptr<app::GameHost> again = MakeHost(m_Data);
  ASSERT_TRUE(again->Boot());
  ASSERT_TRUE(again->RunUntil([] { return HubIsUp(); }, kMaxFramesToMenu));
  // Read from the save: 250 coins, the bought hero in use and still unlocked.
  EXPECT_EQ(Store().GetCoinsOrZero(), coins - kCoinHeroPrice);
  EXPECT_EQ(Store().GetCurrentActorOrOne(), kCoinHero);
  EXPECT_TRUE(Module<data::UnlockDataModule>()->IsHeroUnlocked(kCoinHero));
}

TEST_F(StoreScenario, WithTooFewCoinsTheBuyButtonSaysSoAndNothingChanges) {
  // 1499 coins, one short, to test the edge of the price check.
  const double coins = kCoinHeroPrice - 1;
  OpenStore(coins);
  const int current = Store().GetCurrentActorOrOne();
  Select(kCoinHero);
  engine::ui::Widget* priceWidget = Ref(m_Panel->m_PriceText);
  auto* price = priceWidget->GetComponent<engine::ui::Text>();
  EXPECT_NE(price->GetColor(), glm::vec4(1.0f)) << "a price out of reach is not white";
  // An enabled outline marks the price as out of reach, together with the colour.
  EXPECT_TRUE(priceWidget->GetComponent<engine::ui::Outline>()->IsEnabled());

  Click(Ref(m_Panel->m_CoinUnlockButton));
  ASSERT_TRUE(m_Host->RunUntil(
      [] { return core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIGetCoinForm); }, 120))
      << "the coin offer opens instead";
  // The coin offer must have no side effects: the balance, the lock, the hero in use and the price
  // button all stay as they were.
  EXPECT_EQ(Store().GetCoinsOrZero(), coins);
  EXPECT_FALSE(Module<data::UnlockDataModule>()->IsHeroUnlocked(kCoinHero));
  EXPECT_EQ(Store().GetCurrentActorOrOne(), current);
  EXPECT_FALSE(core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UICharacterUnlockForm));
  EXPECT_TRUE(Shown(m_Panel->m_CoinUnlockObject));
}

}  // namespace
}  // namespace sniper::scenarios
