/*
 * Drives a GunStateButton through a click and checks what it shows and what it changes in the
 * player's progress. ButtonRig launches the gun data over small tables, installs the services,
 * loads the button from JSON and stands in for its owner through callbacks. A test sets the coins,
 * shows an item, clicks, and then reads the store, the unlock data and the rig's recorded events.
 * The button keeps the state it was last shown with, so a test shows the item again to see the
 * result of a click.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "screens/GunStateButton.h"
#include "screens/RewardScreenServices.h"
#include "tests/data/GunDataFixture.h"
#include "tests/screens/RewardScreenFixture.h"
#include "tests/support/LogCapture.h"
#include "engine/ui/Image.h"

namespace sniper::screens {
namespace {

using data::ItemState;
using Action = GunStateButton::ClickAction;

// Gun 1 takes stocks (kind 2): 21 free and equipped first, 22 for 250 coins, 23 for a video,
// 24 from level 5 (for 100 coins), 25 free and owned but not equipped.
constexpr int kGun = 1;
// This feeds the table row of part 22 and the coin amounts around it, but the expected label "250"
// is written out by hand and has to change with it.
constexpr int kPrice = 250;
constexpr core::GunPartKind kStock = core::GunPartKind::GunStock;
// Must equal BottomTxtColor of the "Coins" look in the button file, because the look test expects
// this colour on a price the player can afford.
constexpr glm::vec4 kCoinColor{1.0f, 0.9f, 0.3f, 1.0f};

// The looks are picked by BtnState, and the two for ActiveNotUnlock are told apart by CostType.
// "Plain" names no state and serves an item that is not found, with defaultText in both labels.
// The "." makes the button's own widget the background, so the tests read the sprite from its
// Image. The quoted word "Component" may stand here only once, as the value of m_ItemKind, because
// two tests replace its first occurrence to get a button of another kind.
constexpr const char* kButtonFile = R"({
  "format": 1,
  "root": { "name": "Root", "children": [
    { "name": "StateButton",
      "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "GunStateButton", "m_ItemKind": "Component", "m_TopLabel": "Top", "m_BottomLabel": "Bottom",
          "m_Background": ".", "defaultText": "-",
          "m_StateStyles": ["Styles/Plain", "Styles/Locked", "Styles/Coins", "Styles/Video", "Styles/Owned", "Styles/InUse"] } ],
      "children": [
        { "name": "Top", "components": [ { "type": "Text" }, { "type": "Outline" }, { "type": "Shadow" } ] },
        { "name": "Bottom", "components": [ { "type": "Text" }, { "type": "Outline" }, { "type": "Shadow" } ] },
        { "name": "CoinIcon" }, { "name": "VideoIcon" },
        { "name": "Styles", "active": false, "children": [
          { "name": "Plain", "components": [ { "type": "StateButtonStyle", "BtnDefaultSpr": "btn_plain" } ] },
          { "name": "Locked", "components": [ { "type": "StateButtonStyle", "BtnState": "NoGet",
              "BtnDefaultSpr": "btn_grey", "obj_hide": ["CoinIcon", "VideoIcon"] } ] },
          { "name": "Coins", "components": [ { "type": "StateButtonStyle", "BtnState": "ActiveNotUnlock",
              "CostType": "CostCoin", "BtnDefaultSpr": "btn_gold", "BottomTxtColor": [1, 0.9, 0.3, 1],
              "BotTxtPosX": 20, "obj_show": ["CoinIcon"], "obj_hide": ["VideoIcon"] } ] },
          { "name": "Video", "components": [ { "type": "StateButtonStyle", "BtnState": "ActiveNotUnlock",
              "CostType": "ShowAds", "BtnDefaultSpr": "btn_green", "obj_show": ["VideoIcon"], "obj_hide": ["CoinIcon"] } ] },
          { "name": "Owned", "components": [ { "type": "StateButtonStyle", "BtnState": "UnlockNotEquip",
              "BtnDefaultSpr": "btn_blue" } ] },
          { "name": "InUse", "components": [ { "type": "StateButtonStyle", "BtnState": "Equiped",
              "BtnDefaultSpr": "btn_dark" } ] } ] } ] } ] } })";

data::test::TableSet Tables() {
  data::test::TableSet tables = data::test::MinimalTables();
  tables.parts = {{.id = 21, .kind = 2, .rank = 1},
                  {.id = 22, .kind = 2, .unlockType = 2, .cost = kPrice, .rank = 2},
                  {.id = 23, .kind = 2, .unlockType = 1, .cost = 1, .rank = 3},
                  {.id = 24, .kind = 2, .unlockType = 2, .cost = 100, .rank = 4},
                  {.id = 25, .kind = 2, .rank = 5}};
  // This rule is what holds part 24 at NoGet: with 1000 coins its cost of 100 is covered, yet the
  // button still shows the level text. Its level also fills the {0} of that text, giving "Unlocks
  // at level 5".
  tables.rules = {{.id = 1, .level = 5, .targetType = 3, .targetId = 24, .costType = 2, .cost = 100}};
  return tables;
}

// The button on its own widgets over the gun and unlock data, with the claim steps of an owner
// that has a video ready (or not), and the item-unlocked events it leads to.
class ButtonRig {
 public:
  explicit ButtonRig(const char* buttonFile = kButtonFile, const data::test::TableSet& tables = Tables()) {
    m_World = std::make_unique<data::test::GunWorld>(tables, bus);
    // Each text is stored under the decimal number of its TextId, and the strings go in before the
    // launch.
    for (const auto& [id, text] : std::vector<std::pair<core::TextId, const char*>>{
             {core::TextId::UnlockLevel, "Unlocks at level {0}"},
             {core::TextId::Lock, "Locked"},
             {core::TextId::NotOwned, "Not owned"},
             {core::TextId::MainClaim, "Watch to unlock"},
             {core::TextId::AlreadyOwned, "Owned"},
             {core::TextId::MainEquipment, "Equip"},
             {core::TextId::MainEquipped, "Equipped"}}) {
      m_World->Localization().AddRawString(std::to_string(static_cast<int>(id)), text);
    }
    m_World->Launch();
    core::GameComponents game;
    game.dataModules = &m_World->Component();
    core::GameManagerRegistrar::RegisterGameComponents(game);
    m_World->Guns().SelectGunPartState(kGun);
    RewardScreenServices services;
    services.analytics = &analytics;
    RewardScreenServices::Install(services);
    // The pair of this and 1 identifies the subscription, and the destructor has to pass the same
    // pair to remove it. The handler keeps only events with the flag set, and sorts parts and guns
    // into separate lists so that a test can tell which kind was unlocked.
    bus.Subscribe(core::ItemUnlockedEventArgs::EventId(), {this, 1},
                  [this](const void*, const framework::GameEventArgs& e) {
                    const auto& unlocked = static_cast<const core::ItemUnlockedEventArgs&>(e);
                    if (unlocked.GetFlag() && unlocked.GetKind() == core::ItemKind::Component) {
                      unlockEvents.push_back(unlocked.GetItemId());
                    } else if (unlocked.GetFlag() && unlocked.GetKind() == core::ItemKind::Gun) {
                      gunUnlockEvents.push_back(unlocked.GetItemId());
                    }
                  });

    // The types are registered before the load, since the file names GunStateButton and
    // StateButtonStyle as components.
    GunStateButton::RegisterTypes();
    engine::ui::ScreenLoader loader;
    const engine::ui::ScreenLoadResult loaded = loader.LoadString(buttonFile, "button", m_Tree, nullptr);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    widget = loaded.root != nullptr ? loaded.root->Find("StateButton") : nullptr;
    button.Attach(widget);
    // Plays the owner's part in one call: with a video ready, onClosed runs before this returns,
    // so the outcome is settled within the click. With none ready the rig raises the toast itself
    // and returns false, and onClosed is never called. ShowNoAdsToast is assigned further down,
    // which works because it is only looked up when a click gets here.
    button.WatchVideo = [this](std::string_view tag, std::function<void(bool)> onClosed) {
      videoTags.emplace_back(tag);
      if (!videoReady) {
        button.ShowNoAdsToast();
        return false;
      }
      onClosed(videoWatched);
      return true;
    };
    button.ShowNoAdsToast = [this] { ++noAdsToasts; };
    button.OnPartEquipped = [this] { order.push_back("equipped"); };
  }
  ~ButtonRig() {
    // The handler captures this and the services point at the analytics member, so both are
    // detached here, while the members still exist.
    bus.Unsubscribe(core::ItemUnlockedEventArgs::EventId(), {this, 1});
    RewardScreenServices::Reset();
    bus.Shutdown();
  }

  void Show(int partId) { button.SetItem(partId, GunStateButton::PartContext{kGun, kStock}); }
  // A click, and the events it fired delivered.
  void Click() {
    button.Click();
    bus.Update();
  }
  std::string Label(const char* child) const { return widget->Find(child)->GetComponent<engine::ui::Text>()->GetText(); }
  // Reads the child's own active flag, which is what obj_show and obj_hide are expected to switch,
  // without regard to its parents.
  bool Shown(const char* child) const { return widget->Find(child)->IsActiveSelf(); }
  data::PlayerDataCenter& Store() { return m_World->Store(); }
  data::test::GunWorld& World() { return *m_World; }
  // Only lines that are exactly "shortage" count; the video reports land in the same list.
  int Shortages() const { return static_cast<int>(std::count(analytics.lines.begin(), analytics.lines.end(), "shortage")); }

  // Declared ahead of m_World, which is built with it: members are destroyed in reverse order, so
  // the bus outlives the world.
  framework::EventBus bus;
  engine::ui::Widget* widget = nullptr;
  GunStateButton button;
  test::RecordingAnalytics analytics;
  bool videoReady = true;
  bool videoWatched = true;
  std::vector<std::string> videoTags;
  int noAdsToasts = 0;
  std::vector<std::string> order;
  std::vector<int> unlockEvents;
  std::vector<int> gunUnlockEvents;

 private:
  std::unique_ptr<data::test::GunWorld> m_World;
  engine::ui::WidgetTree m_Tree;
};

// One row of the look test: the item and coins that go in, then what the button must report and
// draw. Being short of coins is no state of its own: at 249 of 250 the state and the click action
// stay the same as at 250, and only the price colours differ.
struct LookCase {
  const char* name;
  int partId;
  double coins;
  ItemState state;
  const char* top;
  const char* bottom;
  Action action;
  core::UISoundId sound;
  const char* sprite;
  bool shortOfCoins;
};

TEST(GunStateButton, EachStateHasItsLookTextsAndStep) {
  sniper::test::LogCapture log;
  ButtonRig rig;
  const LookCase cases[] = {
      {"level still ahead", 24, 1000, ItemState::NoGet, "Unlocks at level 5", "Locked", Action::None,
       core::UISoundId::ui_button, "btn_grey", false},
      {"coins equal to the price", 22, kPrice, ItemState::ActiveNotUnlock, "Not owned", "250", Action::PayCoins,
       core::UISoundId::ui_button, "btn_gold", false},
      {"coins one short", 22, kPrice - 1, ItemState::ActiveNotUnlock, "Not owned", "250", Action::PayCoins,
       core::UISoundId::ui_button, "btn_gold", true},
      {"for a video", 23, 0, ItemState::ActiveNotUnlock, "Not owned", "Watch to unlock", Action::WatchVideo,
       core::UISoundId::ui_button, "btn_green", false},
      {"owned, not in use", 25, 0, ItemState::UnlockNotEquip, "Owned", "Equip", Action::Equip,
       core::UISoundId::ui_button, "btn_blue", false},
      {"in use", 21, 0, ItemState::Equiped, "Owned", "Equipped", Action::None, core::UISoundId::start, "btn_dark",
       false},
      {"no such part", 99, 1000, ItemState::Default, "-", "-", Action::None, core::UISoundId::ui_button, "btn_plain",
       false},
  };
  // All rows share one rig, so each SetItem must replace what the row before it drew. Coins are
  // set before the item is shown because the price colour is chosen while drawing.
  for (const LookCase& c : cases) {
    rig.Store().SetCoins(c.coins);
    rig.Show(c.partId);
    EXPECT_EQ(rig.button.GetState(), c.state) << c.name;
    EXPECT_EQ(rig.Label("Top"), c.top) << c.name;
    EXPECT_EQ(rig.Label("Bottom"), c.bottom) << c.name;
    EXPECT_EQ(rig.button.GetClickAction(), c.action) << c.name;
    EXPECT_EQ(rig.button.GetClickSound(), c.sound) << c.name;
    EXPECT_EQ(rig.widget->GetComponent<engine::ui::Image>()->GetSprite(), c.sprite) << c.name;
    const auto* bottom = rig.widget->Find("Bottom");
    const glm::vec4 priceColor = bottom->GetComponent<engine::ui::Text>()->GetColor();
    // A price out of reach changes both the text and its outline colour; an affordable one keeps
    // the colour from its look. Rows without a coin price are not checked for colour.
    if (c.shortOfCoins) {
      EXPECT_EQ(priceColor, GunStateButton::ShortOfCoinsColors[0]) << c.name;
      EXPECT_EQ(bottom->GetComponent<engine::ui::Outline>()->GetEffectColor(), GunStateButton::ShortOfCoinsColors[1]);
    } else if (c.action == Action::PayCoins) {
      EXPECT_EQ(priceColor, kCoinColor) << c.name << ": the look's own colour";
    }
  }
  // The looks switch their objects and place the price.
  rig.Show(22);
  EXPECT_TRUE(rig.Shown("CoinIcon"));
  EXPECT_FALSE(rig.Shown("VideoIcon"));
  EXPECT_EQ(rig.widget->Find("Bottom")->Rect().GetAnchoredPosition().x, 20.0f);
  // Part 22 has just switched the coin icon on, so finding it off here proves that the locked look
  // hides it.
  rig.Show(24);
  EXPECT_FALSE(rig.Shown("CoinIcon"));
}

TEST(GunStateButton, PayingSpendsThePriceOnceThenHandsTheUnlockOver) {
  struct PayCase {
    const char* name;
    double coins;
    double coinsAfter;
    bool unlocked;
    int shortages;
  };
  const PayCase cases[] = {{"coins equal to the price", kPrice, 0, true, 0},
                           {"coins one short", kPrice - 1, kPrice - 1, false, 1}};
  // Each case gets a fresh rig, because an unlocked part would no longer be for sale. Paying 250
  // from 250 leaves 0 and exactly one unlock event; with 249 nothing is taken and one shortage is
  // reported.
  for (const PayCase& c : cases) {
    ButtonRig rig;
    rig.Store().SetCoins(c.coins);
    rig.Show(22);
    rig.Click();
    EXPECT_EQ(rig.Store().GetCoinsOrZero(), c.coinsAfter) << c.name;
    EXPECT_EQ(rig.World().Unlocks().IsPartUnlocked(22), c.unlocked) << c.name;
    EXPECT_EQ(rig.unlockEvents, c.unlocked ? std::vector<int>{22} : std::vector<int>{}) << c.name;
    EXPECT_EQ(rig.Shortages(), c.shortages) << c.name;
    if (c.unlocked) {
      EXPECT_EQ(rig.Store().GetEquippedPart(kGun, kStock), 22) << "the unlock equips the part on its gun";
    }
  }
}

TEST(GunStateButton, CoinsAreJudgedAgainAtTheClick) {
  ButtonRig rig;
  // Drawn as affordable, then the coins drop: the click spends nothing.
  rig.Store().SetCoins(kPrice);
  rig.Show(22);
  // The button is deliberately not shown again after this change, so it still carries the look for
  // 250 coins when it is clicked with 249.
  rig.Store().SetCoins(kPrice - 1);
  rig.Click();
  EXPECT_EQ(rig.Store().GetCoinsOrZero(), kPrice - 1);
  EXPECT_FALSE(rig.World().Unlocks().IsPartUnlocked(22));
  // Drawn short, then the coins rise: the click pays.
  rig.Store().SetCoins(10);
  rig.Show(22);
  // Drawn at 10 coins and clicked at 255, which leaves 5. The first click left the part locked, so
  // the same rig can be used.
  rig.Store().SetCoins(kPrice + 5);
  rig.Click();
  EXPECT_EQ(rig.Store().GetCoinsOrZero(), 5);
  EXPECT_TRUE(rig.World().Unlocks().IsPartUnlocked(22));
}

TEST(GunStateButton, AVideoUnlocksOnlyWhenWatched) {
  // The watched flag has no effect in the row where no video is ready, since nothing is closed
  // there. Both failing rows expect one toast, but from different places: after an early close the
  // button raises it, and with none ready the owner's callback does, so the button must not add a
  // second.
  struct VideoCase {
    const char* name;
    bool ready;
    bool watched;
    bool unlocked;
    int toasts;
    std::vector<std::string> reports;
  };
  const VideoCase cases[] = {
      {"watched", true, true, true, 0, {"video unlock_part_23 shown"}},
      {"closed early", true, false, false, 1, {"video unlock_part_23 closed"}},
      {"none ready", false, true, false, 1, {}},
  };
  for (const VideoCase& c : cases) {
    ButtonRig rig;
    rig.videoReady = c.ready;
    rig.videoWatched = c.watched;
    rig.Show(23);
    rig.Click();
    // The owner receives the bare tag, while the analytics line carries the part id as well:
    // "unlock_part" here, "unlock_part_23" in the report.
    EXPECT_EQ(rig.videoTags, std::vector<std::string>{"unlock_part"}) << c.name;
    EXPECT_EQ(rig.World().Unlocks().IsPartUnlocked(23), c.unlocked) << c.name;
    EXPECT_EQ(rig.noAdsToasts, c.toasts) << c.name;
    EXPECT_EQ(rig.analytics.lines, c.reports) << c.name;
  }
}

TEST(GunStateButton, EquippingGoesToTheSelectedGunBeforeTheCallbackAndStatesWithoutStepDoNothing) {
  ButtonRig rig;
  rig.Show(25);
  rig.Click();
  // The choice must reach two places: the part state of the gun selected in the rig's constructor,
  // and the stored progress checked next.
  EXPECT_EQ(rig.World().Guns().GetCurrentPartState()->GetEquippedPart(kStock), 25);
  EXPECT_EQ(rig.Store().GetEquippedPart(kGun, kStock), 25) << "saved in the progress";
  EXPECT_EQ(rig.order, std::vector<std::string>{"equipped"});

  // The button does not refresh itself: shown again, the part is in use and its click does nothing.
  rig.Show(25);
  EXPECT_EQ(rig.button.GetState(), ItemState::Equiped);
  rig.Store().SetCoins(1000);
  // Part 25 is now in use and part 24 is behind its level, so neither has a click action. The 1000
  // coins would cover the 100 for part 24, so an unchanged balance shows that the level alone
  // blocks the purchase.
  for (const int part : {25, 24}) {
    rig.Show(part);
    rig.Click();
  }
  EXPECT_EQ(rig.Store().GetCoinsOrZero(), 1000);
  EXPECT_FALSE(rig.World().Unlocks().IsPartUnlocked(24));
  EXPECT_EQ(rig.order.size(), 1u);
}

TEST(GunStateButton, AGunButtonPaysForTheGunThenMakesItTheGunInHand) {
  // Gun 1 in hand; gun 2 for 500 coins.
  data::test::TableSet tables = Tables();
  tables.guns.push_back({.id = 2});
  tables.shops.push_back({.id = 2, .unlockType = 2, .cost = 500});
  std::string file = kButtonFile;
  // The 11 is the length of the word with both quotes, so the replacement has to bring its own
  // quotes to keep the JSON valid.
  file.replace(file.find("\"Component\""), 11, "\"Gun\"");
  ButtonRig rig(file.c_str(), tables);
  rig.button.SetItem(1);
  EXPECT_EQ(rig.button.GetState(), ItemState::Equiped);
  EXPECT_EQ(rig.button.GetClickSound(), core::UISoundId::start);

  rig.Store().SetCoins(500);
  rig.button.SetItem(2);
  EXPECT_EQ(rig.button.GetState(), ItemState::ActiveNotUnlock);
  EXPECT_EQ(rig.Label("Bottom"), "500");
  rig.Click();
  EXPECT_EQ(rig.Store().GetCoinsOrZero(), 0);
  EXPECT_TRUE(rig.World().Unlocks().IsGunUnlocked(2));
  EXPECT_EQ(rig.gunUnlockEvents, std::vector<int>{2});

  // Unlike a part, which its unlock equips at once, a bought gun is only owned. It takes a second
  // click to put it in hand, and the button has to be shown again before that click to pick up the
  // new state.
  rig.button.SetItem(2);
  EXPECT_EQ(rig.button.GetState(), ItemState::UnlockNotEquip);
  rig.Click();
  EXPECT_EQ(rig.Store().GetCurrentGun(0), 2);
  rig.button.SetItem(2);
  EXPECT_EQ(rig.button.GetState(), ItemState::Equiped);
}

// Part 21 is equipped and would read "Owned" on a part button. With a kind that is neither part
// nor gun the id is stored, but the label stays empty, without even the "-" of defaultText, and a
// click has no action.
TEST(GunStateButton, AButtonOfAnotherKindOnlyKeepsTheId) {
  std::string file = kButtonFile;
  file.replace(file.find("\"Component\""), 11, "\"Hero\"");
  ButtonRig rig(file.c_str());
  rig.button.SetItem(21, GunStateButton::PartContext{kGun, kStock});
  EXPECT_EQ(rig.button.GetItemId(), 21);
  EXPECT_EQ(rig.Label("Top"), "") << "nothing drawn";
  EXPECT_EQ(rig.button.GetClickAction(), Action::None);
}

}  // namespace
}  // namespace sniper::screens
