/*
 * Builds the world shared by the reward screen tests and records what the screens do in it.
 * Constructing RewardScreenWorld copies the screen files into the world's folder, registers the
 * screen logics, installs the doubles through the global RewardScreenServices and attaches the
 * recorder. A test then ends a level, opens the result form, claims and steps until the coins have
 * landed. Events reach the recorder through the bus, while the analytics double is called
 * directly, so the two lists share no common order.
 */
#pragma once

// The reward screens in the headless level world: the real coin bar, toast and result screen
// files and logics over a loaded level, test doubles for the services outside the screens, and a
// recorder of the coin and level-leave events in delivery order.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/screens/ToastTipComponent.h"
#include "core/screens/UIHelper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "screens/CoinBarForm.h"
#include "screens/LevelResultForm.h"
#include "screens/RewardFlyComponent.h"
#include "screens/RewardScreenServices.h"
#include "screens/RewardScreens.h"
#include "screens/ToastTipForm.h"
#include "tests/level/LevelFixture.h"

namespace sniper::screens::test {

// A rewarded video that is ready and reports watched (or not) at once.
class ReadyVideo final : public core::ports::IRewardedVideoService {
 public:
  // Passed to the close callback; set it to false before a claim to play a video that was not
  // watched to the end.
  bool watched = true;
  int shows = 0;
  bool IsRewardedVideoReady(std::string_view, std::string_view) const override { return true; }
  void ShowRewardedVideo(std::string_view, std::string_view, WatchedAction onClosed) override {
    ++shows;
    // The callback runs inside the caller's own ShowRewardedVideo call, with the show already
    // counted.
    onClosed(watched);
  }
  void ReportAdOffer(std::string_view placement, std::string_view tag) override {
    offers.push_back(std::string(placement) + " " + std::string(tag));
  }
  void ReportAdOfferClosed() override {}
  std::vector<std::string> offers;
};

// Says whether a box screen opened and remembers what it was asked.
class RecordingUnlockBoxes final : public core::ports::IUnlockBoxScreens {
 public:
  // The answer given to the caller. The request is recorded whichever way this is set.
  bool opens = true;
  std::vector<std::pair<core::ItemKind, std::int32_t>> asked;
  bool OpenUnlockBox(core::ItemKind kind, std::int32_t targetId) override {
    asked.emplace_back(kind, targetId);
    return opens;
  }
};

// Turns each report into one line of text in call order, so a test can compare a whole list. A
// trailing " x" marks a multiplied reward: 240 coins claimed with the multiplier read "claimed 240
// x". Arguments left unnamed do not reach the text and cannot be checked through it.
class RecordingAnalytics final : public core::ports::IRewardAnalytics {
 public:
  std::vector<std::string> lines;
  void ReportLevelRewardClaimed(int amount, bool multiplied) override {
    lines.push_back("claimed " + std::to_string(amount) + (multiplied ? " x" : ""));
  }
  void ReportTrialGunOffer(bool accepted, bool, std::string_view, int) override {
    lines.push_back(accepted ? "trial taken" : "trial declined");
  }
  void DisplayRV(std::string_view tag, bool shown) override {
    lines.push_back("video " + std::string(tag) + (shown ? " shown" : " closed"));
  }
  void ReportCoinShortage(std::string_view) override { lines.push_back("shortage"); }
  void ReportTaskRewardClaimed(int taskId, bool multiplied) override {
    lines.push_back("task " + std::to_string(taskId) + (multiplied ? " x" : ""));
  }
  void ReportDroneFormOpened() override { lines.push_back("drone opened"); }
  void ReportDroneReward(bool byAd, int amount) override {
    lines.push_back(std::string("drone ") + (byAd ? "ad " : "plain ") + std::to_string(amount));
  }
};

// The events the screens fire, as "Name(args)" in delivery order.
class EconomyRecorder {
 public:
  std::vector<std::string> events;
  // Kept apart from events, so a toast never disturbs a check on the order or absence of the other
  // events.
  std::vector<std::string> toasts;

  // The bus is kept by pointer and the handlers capture this, so the recorder must stay where it
  // is, and the bus must live, until Detach().
  void Attach(framework::EventBus& bus) {
    m_Bus = &bus;
    Sub(core::CoinsAddedEventArgs::EventId(), [this](const framework::GameEventArgs&) { events.push_back("Added"); });
    Sub(core::CoinsRefreshEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      events.push_back(static_cast<const core::CoinsRefreshEventArgs&>(e).GetFinal() ? "Refresh(true)"
                                                                                    : "Refresh(false)");
    });
    Sub(core::CoinFlyEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& fly = static_cast<const core::CoinFlyEventArgs&>(e);
      // The amount is cut to a whole number, so a flight of 120 coins for the plain claim reads
      // "Fly(120,result_plain)".
      events.push_back("Fly(" + std::to_string(static_cast<long long>(fly.GetAmount())) + "," + fly.GetGroupKey() + ")");
    });
    Sub(core::LevelLeaveEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& leave = static_cast<const core::LevelLeaveEventArgs&>(e);
      events.push_back(std::string("Leave(") + (leave.GetProceed() ? "1" : "0") + (leave.IsNextLevel() ? "1" : "0") + ")");
    });
    Sub(core::NextLevelRequestEventArgs::EventId(), [this](const framework::GameEventArgs&) { events.push_back("Next"); });
    Sub(core::ShowToastEventArgs::EventId(), [this](const framework::GameEventArgs& e) {
      const auto& toast = static_cast<const core::ShowToastEventArgs&>(e);
      toasts.push_back(toast.GetText() + "|" + std::to_string(static_cast<int>(toast.GetDurationSeconds())) + "|" +
                       std::to_string(static_cast<int>(toast.GetVerticalPosition())));
    });
  }
  // Removes every subscription made through Sub() with the key it was made with. Clearing the ids
  // makes a second call harmless, and without a prior Attach() the loop has nothing to do.
  void Detach() {
    for (int id : m_Ids) {
      m_Bus->Unsubscribe(id, {this, 1});
    }
    m_Ids.clear();
  }
  // Compares whole strings, so arguments must be part of the name: "Leave(11)" is found, a bare
  // "Leave" is not.
  int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

 private:
  // Remembers the id for Detach() and wraps the handler to drop the sender, which no recorded line
  // uses.
  void Sub(int id, std::function<void(const framework::GameEventArgs&)> handler) {
    m_Ids.push_back(id);
    m_Bus->Subscribe(id, {this, 1}, [handler = std::move(handler)](const void*, const framework::GameEventArgs& e) {
      handler(e);
    });
  }
  framework::EventBus* m_Bus = nullptr;
  std::vector<int> m_Ids;
};

// Owns the level world, the doubles and the recorder for one test. Member order matters: what the
// world's setup callback touches is declared before the world, and the doubles that the
// constructor body installs come after it.
class RewardScreenWorld {
 public:
  RewardScreenWorld() {
    for (const char* stem : {"UIResultForm", "UITopCoinForm", "UITipForm"}) {
      // The temporary stream closes at the end of the statement, so each file is fully written
      // before any form is opened from the folder.
      std::ofstream(world.m_ScreenDir.Path() / (std::string(stem) + ".json"))
          << level::test::ReadAssetText(sniper::test::AssetsDir() / "screens" / (std::string(stem) + ".json"));
    }
    world.m_Screens.AddUIGroup("Tip");
    RegisterRewardScreens(world.m_Screens.LogicRegistry());
    rewardFly.Load(sniper::test::AssetsDir() / RewardFlyComponent::kLayerAsset, world.m_Tree);
    toastTip->Load(sniper::test::AssetsDir() / core::ToastTipComponent::kLayerAsset);
    // No video service is set, which is why a claim with an ad gets the "no video" toast until a
    // test installs its own.
    RewardScreenServices services;
    services.analytics = &analytics;
    services.unlockBoxes = &unlockBoxes;
    RewardScreenServices::Install(services);
    // Attached last, so events delivered while the world was being built are not recorded.
    recorder.Attach(world.m_Bus);
  }
  // The services hold pointers to the analytics and unlock box members, so they are reset here,
  // before those members are destroyed.
  ~RewardScreenWorld() {
    recorder.Detach();
    RewardScreenServices::Reset();
  }

  double Coins() const { return world.Prefs().GetStore().GetCoinsOrZero(); }

  // The level is loaded and played to its end: on a win the saved level has moved one past it.
  void EndLevel(int levelId, bool won, int headKills = 0, int doubleKills = 0) {
    world.StartLevel(levelId);
    world.Session()->HeadKillCount = headKills;
    world.Session()->MultiKillCount = doubleKills;
    if (won) {
      world.Prefs().GetStore().SetLevelProgress(levelId + 1);
    }
  }
  // Opens the coin bar and the result screen as the level does; both are open, and the refresh
  // fired at open delivered, after two frames.
  LevelResultForm* OpenResult(bool won) {
    core::UIHelper::OpenForm(&world.m_Screens, core::UIFormId::UITopCoinForm);
    core::UIHelper::OpenFormWithArgs(&world.m_Screens, core::UIFormId::UIResultForm, {std::any(won), std::any(true)});
    world.Steps(2);
    return Result();
  }
  // Gives null when the form is not open, which is how the tests see that it has closed.
  LevelResultForm* Result() {
    return dynamic_cast<LevelResultForm*>(core::UIHelper::GetForm(&world.m_Screens, core::UIFormId::UIResultForm));
  }
  CoinBarForm* CoinBar() {
    return dynamic_cast<CoinBarForm*>(core::UIHelper::GetForm(&world.m_Screens, core::UIFormId::UITopCoinForm));
  }
  // Needs an open result form. A field without a widget or a Text component gives a readable
  // placeholder, so the comparison fails with a message and not a crash.
  std::string TextOf(std::string_view field) {
    engine::ui::Widget* widget = Result()->FieldWidget(field);
    auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "<no text>";
  }
  // Steps until no coin flies (at most ten seconds).
  void RunUntilLanded(const std::string& key) {
    // The limit of 640 frames ends the wait even if coins are still flying, so callers check the
    // outcome themselves. The two further frames deliver the events that the last landing queued.
    world.RunUntil([&key] { return CoinFlyDispatcher::PendingFlightCount(key) == 0; }, 640);
    world.Steps(2);
  }

  // Before the world, which registers them as the game's reward fly and tip layer.
  RewardFlyComponent rewardFly;
  // Filled by the callback below while the world is being constructed. Declared after the world,
  // it would be initialised to null afterwards and lose the component.
  std::unique_ptr<core::ToastTipComponent> toastTip;
  // The callback receives the half-built world, creates the tip layer in its widget tree and hands
  // both components to the game as plain pointers; this class keeps ownership.
  level::test::LevelWorld world{[this](level::test::LevelWorld& made, core::GameComponents& game) {
    toastTip = std::make_unique<core::ToastTipComponent>(made.m_Tree);
    game.rewardFly = &rewardFly;
    game.toastTip = toastTip.get();
  }};
  RecordingAnalytics analytics;
  RecordingUnlockBoxes unlockBoxes;
  EconomyRecorder recorder;
};

}  // namespace sniper::screens::test
