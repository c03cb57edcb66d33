/*
 * Checks how a static component registry is filled once and how it forwards application pause,
 * resume and quit notifications. A fixture owns real framework objects plus recording fakes, and
 * registers their addresses in two steps, framework first and then game. Tests then drive the
 * static notifications and read the fakes to see what was forwarded. Because the registry is
 * static and outlives each fixture, it is reset around every test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/timer/GameTimerComponent.h"
#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "tests/support/LogCapture.h"

namespace sniper::core {
namespace {

struct RecordingSaver : ports::IProgressSaver {
  int saves = 0;
  void SaveProgress() override { ++saves; }
};

struct RecordingAds : ports::IResumeAdService {
  std::vector<std::string> shown;
  void ShowResumeAd(std::string_view placement, std::string_view sceneTag) override {
    // Copies both views into an owned string, so entries stay valid after the caller's buffers are
    // gone.
    shown.push_back(std::string(placement) + "|" + std::string(sceneTag));
  }
};

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { GameManagerRegistrar::Reset(); }
  // The slots point at fixture members, so they must be cleared before those members are
  // destroyed.
  void TearDown() override { GameManagerRegistrar::Reset(); }
  void RegisterAll() {
    FrameworkComponents framework;
    framework.base = &base;
    framework.dataNode = &nodes;
    framework.event = &bus;
    // A failed ASSERT here returns only from this helper; the calling test body carries on.
    ASSERT_TRUE(GameManagerRegistrar::RegisterFrameworkComponents(framework));
    GameComponents game;
    game.timer = &timers;
    game.progressSaver = &saver;
    game.resumeAdService = &ads;
    ASSERT_TRUE(GameManagerRegistrar::RegisterGameComponents(game));
  }
  // Must stay declared before base and timers, which take it in their initialisers; members are
  // constructed in declaration order.
  engine::Time time;
  framework::BaseComponent base{time};
  framework::DataNodeManager nodes;
  framework::EventBus bus;
  GameTimerComponent timers{time};
  RecordingSaver saver;
  RecordingAds ads;
};

}  // namespace

TEST_F(GameManagerTest, SlotsAreEmptyUntilTheCompositionRootFillsThem) {
  EXPECT_EQ(GameManager::Base(), nullptr);
  EXPECT_EQ(GameManager::Event(), nullptr);
  EXPECT_EQ(GameManager::Timer(), nullptr);
  EXPECT_FALSE(GameManager::IsFrameworkRegistered());
  RegisterAll();
  EXPECT_EQ(GameManager::Base(), &base);
  EXPECT_EQ(GameManager::DataNode(), &nodes);
  EXPECT_EQ(GameManager::Event(), &bus);
  EXPECT_EQ(GameManager::Timer(), &timers);
  EXPECT_EQ(GameManager::DataModules(), nullptr);  // not built yet: left empty
  EXPECT_TRUE(GameManager::IsFrameworkRegistered());
  EXPECT_TRUE(GameManager::IsGameRegistered());
}

TEST_F(GameManagerTest, RegistrationHappensOnce) {
  RegisterAll();
  test::LogCapture capture;
  FrameworkComponents other;
  EXPECT_FALSE(GameManagerRegistrar::RegisterFrameworkComponents(other));
  EXPECT_FALSE(GameManagerRegistrar::RegisterGameComponents(GameComponents{}));
  // One error per refused call, so two in total.
  EXPECT_EQ(capture.ErrorCount(), 2);
  EXPECT_EQ(GameManager::Base(), &base);
}

TEST_F(GameManagerTest, PausingAndQuittingSaveTheProgress) {
  RegisterAll();
  GameManager::OnAppPause(true);
  EXPECT_EQ(saver.saves, 1);
  GameManager::OnAppQuit();
  EXPECT_EQ(saver.saves, 2);
  // Resuming must not save, so the count stays at 2.
  GameManager::OnAppPause(false);
  EXPECT_EQ(saver.saves, 2);
}

TEST_F(GameManagerTest, ResumeShowsTheResumeAdOnlyWhenAPlacementWasLeft) {
  RegisterAll();
  GameManager::OnAppPause(false);  // before preload: no node
  nodes.GetOrAddNode(kAdResumePlacementNode);
  GameManager::OnAppPause(false);  // a node without text
  nodes.SetText(kAdResumePlacementNode, "");
  GameManager::OnAppPause(false);  // empty text
  EXPECT_TRUE(ads.shown.empty());
  nodes.SetText(kAdResumePlacementNode, "resume_main");
  GameManager::OnAppPause(false);
  // Three earlier resumes add nothing and the fourth adds one entry; nothing follows the bar
  // because the scene tag is empty.
  EXPECT_EQ(ads.shown, (std::vector<std::string>{"resume_main|"}));
}

TEST_F(GameManagerTest, NotificationsBeforeRegistrationDoNothing) {
  test::LogCapture capture;
  GameManager::OnAppPause(true);
  GameManager::OnAppPause(false);
  GameManager::OnAppQuit();
  EXPECT_EQ(capture.ErrorCount(), 0);
  EXPECT_EQ(saver.saves, 0);
}

}  // namespace sniper::core
