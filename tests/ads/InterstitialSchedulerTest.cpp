/*
 * Checks when an interstitial follows a finished level and that the game goes on either way. A
 * request passes the level, the run's cap, the interval and the quota before the service is asked
 * to show; whenever one of them refuses, the continuation runs at once. When an ad does show, the
 * continuation waits until the ad is closed. The rig makes this visible in a single call by
 * running the scheduler's timer immediately, and by leaving the closing to the test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ads/InterstitialScheduler.h"
#include "engine/random/Random.h"
#include "tests/ads/AdsTestRig.h"
#include "tests/support/LogCapture.h"

namespace sniper::ads::test {
namespace {

struct SchedulerRig {
  SchedulerRig() {
    // Has to come first: it brings the ads service up, and the tests reach for its bridge right
    // after construction.
    ads.SetUp();
    InterstitialScheduler::Links links;
    links.ads = ads.service.get();
    links.reporter = &ads.reporter;
    links.stats = &ads.stats;
    links.clock = &ads.clock;
    links.random = &random;
    links.levelProgress = [this] { return progress; };
    links.minLevel = [] { return 2; };
    links.maxPerRun = [this] { return maxPerRun; };
    links.intervalSeconds = [] { return 60; };
    links.quota = [this] { return quota; };
    links.withoutAds = [this] { return withoutAds; };
    links.placement = [] { return std::string("inter"); };
    links.sceneTag = "interstitial";
    // Runs the action without waiting, so a show is attempted inside TryShowAfterLevel; the delay
    // is kept for the tests to compare.
    links.startRealTimer = [this](float seconds, std::function<void()> action) {
      timerSeconds = seconds;
      action();
    };
    scheduler = std::make_unique<InterstitialScheduler>(std::move(links));
  }

  // Asks once; returns whether the continuation ran before the interstitial was closed.
  bool Ask() {
    // Reset for each request, so done is 0 while an ad is open. A continuation that ran twice
    // would also make this return false.
    done = 0;
    scheduler->TryShowAfterLevel([this] { ++done; });
    return done == 1;
  }
  void CloseInterstitial() {
    ads.bridge->Config().InterstitialCallbacks.OnClosed("inter");
    // Runs a frame so that work queued for the main thread by the close report is done before the
    // test goes on.
    ads.Frame();
  }
  int Shown() const { return ads.bridge->CountCalls("DisplayInterstitial"); }
  // Moves the wall clock, not game time.
  void Later(int seconds) { ads.clock.AdvanceMs(seconds * 1000LL); }

  // Declared before the scheduler, which holds pointers into it and so must be destroyed first.
  AdsTestRig ads;
  engine::Random random{7};
  int progress = 5;
  int maxPerRun = 10;
  std::string quota = "0:1";
  bool withoutAds = false;
  float timerSeconds = 0.0f;
  int done = 0;
  std::unique_ptr<InterstitialScheduler> scheduler;
};

TEST(InterstitialScheduler, Rules) {
  struct Case {
    const char* name;
    int progress;
    std::string quota;
    bool warmUp;       // a first eligible request has started the clock
    int laterSeconds;  // before the asked request
    bool ready;
    bool shows;
  };
  // The interval is 60 s and its end counts: 59 s after the warm-up is refused and 60 s shows. The
  // quota text is window, then quota. No window, a window of -1 or one smaller than the quota
  // shows without a draw, and a quota of zero refuses without one.
  const Case cases[] = {
      {"below the minimum level", 1, "0:1", true, 120, true, false},
      {"first eligible request only starts the clock", 5, "0:1", false, 120, true, false},
      {"one second before the interval", 5, "0:1", true, 59, true, false},
      {"interval passed, no window", 5, "0:1", true, 60, true, true},
      {"window -1 always shows", 5, "-1:1", true, 60, true, true},
      {"window smaller than quota", 5, "2:3", true, 60, true, true},
      {"quota zero never shows", 5, "0:0", true, 600, true, false},
      {"not ready", 5, "0:1", true, 600, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SchedulerRig rig;
    rig.quota = c.quota;
    rig.ads.bridge->ready = c.ready;
    // The warm-up runs at the rig's own level 5. The case's level is set after it, so the first
    // case is refused for its level and not for a clock that never started.
    if (c.warmUp) {
      ASSERT_TRUE(rig.Ask());
      EXPECT_GT(rig.scheduler->GetLastShownTime(), 0.0);
    }
    rig.progress = c.progress;
    rig.Later(c.laterSeconds);
    const bool doneAtOnce = rig.Ask();
    EXPECT_EQ(rig.Shown(), c.shows ? 1 : 0);
    // Shown and continued at once exclude each other: an open ad holds the continuation back.
    EXPECT_EQ(doneAtOnce, !c.shows);
    EXPECT_EQ(rig.scheduler->GetRollCount(), 0) << "these quotas decide without a draw";
    if (c.shows) {
      EXPECT_FLOAT_EQ(rig.timerSeconds, InterstitialScheduler::kAttemptDelaySeconds);
      rig.CloseInterstitial();
      EXPECT_EQ(rig.done, 1) << "the continuation runs once, on close";
      EXPECT_EQ(rig.scheduler->GetShownInWindow(), 1);
    }
  }
}

TEST(InterstitialScheduler, BelowTheMinimumLevelTheClockStaysUnstarted) {
  SchedulerRig rig;
  rig.progress = 1;
  EXPECT_TRUE(rig.Ask());
  // Zero means no eligible request yet, so time spent on early levels does not count towards the
  // interval.
  EXPECT_EQ(rig.scheduler->GetLastShownTime(), 0.0);
}

TEST(InterstitialScheduler, WindowThreeQuotaOneShowsAboutOneInThree) {
  SchedulerRig rig;
  rig.quota = "3:1";
  // High enough that the cap never cuts in during 300 requests.
  rig.maxPerRun = 1000;
  // Starts the clock; it neither shows nor draws, so the number of draws below equals the requests
  // in the loop.
  rig.Ask();
  int shown = 0;
  constexpr int kAsks = 300;
  for (int i = 0; i < kAsks; ++i) {
    rig.Later(60);
    if (!rig.Ask()) {
      ++shown;
      rig.CloseInterstitial();
    }
  }
  EXPECT_EQ(rig.scheduler->GetRollCount(), kAsks);
  // One in three of 300 is 100, with 30 to spare on either side. The fixed seed keeps the result
  // the same from run to run.
  EXPECT_GT(shown, 70);
  EXPECT_LT(shown, 130);
}

TEST(InterstitialScheduler, TheCapIsSentOnceAndHoldsForTheRestOfTheRun) {
  SchedulerRig rig;
  rig.maxPerRun = 2;
  rig.Ask();
  for (int i = 0; i < 4; ++i) {
    rig.Later(60);
    rig.Ask();
    // Zero means an ad is open. With a cap of 2, the first two rounds show and close one; the
    // other two continue at once and have nothing to close.
    if (rig.done == 0) {
      rig.CloseInterstitial();
    }
  }
  EXPECT_EQ(rig.Shown(), 2);
  EXPECT_EQ(rig.scheduler->GetShownCount(), 2);
  int capEvents = 0;
  for (const auto& name : rig.ads.EventNames()) {
    capEvents += name == "int_max" ? 1 : 0;
  }
  // Two requests meet the cap, yet the event is sent for the first alone.
  EXPECT_EQ(capEvents, 1);
  EXPECT_EQ(rig.ads.stats.InterstitialTotal, 2);
}

TEST(InterstitialScheduler, CountsAcrossADayChange) {
  SchedulerRig rig;
  rig.maxPerRun = 2;
  rig.Ask();
  for (int i = 0; i < 2; ++i) {
    rig.Later(60);
    ASSERT_FALSE(rig.Ask());
    rig.CloseInterstitial();
  }
  EXPECT_EQ(rig.ads.stats.InterstitialToday, 2);
  EXPECT_EQ(rig.ads.stats.GetInterstitialDayCount(0), 2);

  // The next day in the same run: the daily counts start again, the run's cap does not.
  rig.Later(24 * 3600);
  rig.ads.stats.ResetDailyCounts();
  // The interval is long over and today's count is back at zero, so the cap of the run is what
  // refuses here.
  EXPECT_TRUE(rig.Ask());
  EXPECT_EQ(rig.Shown(), 2);
  EXPECT_EQ(rig.ads.stats.InterstitialToday, 0);

  // A new run on that day shows again after its warm-up and counts on day 1.
  SchedulerRig next;
  // Carries the day over, because a new rig starts at its own fixed time.
  next.ads.clock.Set(rig.ads.clock.UnixMilliseconds());
  next.ads.stats = rig.ads.stats;
  // Assigning the stats must not leave them reading the first rig's clock.
  next.ads.stats.SetClock(&next.ads.clock);
  next.maxPerRun = 2;
  next.Ask();
  next.Later(60);
  ASSERT_FALSE(next.Ask());
  next.CloseInterstitial();
  EXPECT_EQ(next.ads.stats.InterstitialToday, 1);
  // Two from the first run and one from this one. The day counts stay apart: day 0 keeps its 2 and
  // the new show goes to day 1.
  EXPECT_EQ(next.ads.stats.InterstitialTotal, 3);
  EXPECT_EQ(next.ads.stats.GetInterstitialDayCount(0), 2);
  EXPECT_EQ(next.ads.stats.GetInterstitialDayCount(1), 1);
}

TEST(InterstitialScheduler, WithoutAdsTheIntervalIsNotWaitedFor) {
  SchedulerRig rig;
  rig.ads.service->SetAdsDisabled(true);
  rig.withoutAds = true;
  rig.Ask();
  // One second is far below the interval of 60, so with ads this request would be refused.
  rig.Later(1);
  EXPECT_TRUE(rig.Ask()) << "the disabled service completes the show at once";
  EXPECT_EQ(rig.scheduler->GetShownInWindow(), 1);
  // The show still counts, although no ad appeared.
  EXPECT_EQ(rig.scheduler->GetShownCount(), 1);
}

TEST(InterstitialScheduler, AShowThatFailsStillLetsTheLevelGoOn) {
  AdsTestRig desktop(true);
  desktop.SetUp();
  // The reporter, stats, random, quota and timer links stay empty, so the scheduler also has to
  // manage without them.
  InterstitialScheduler::Links links;
  links.ads = desktop.service.get();
  links.clock = &desktop.clock;
  links.levelProgress = [] { return 9; };
  links.maxPerRun = [] { return 5; };
  links.placement = [] { return std::string("inter"); };
  InterstitialScheduler scheduler(std::move(links));
  int done = 0;
  scheduler.TryShowAfterLevel([&] { ++done; });
  // Asked twice because a first eligible request merely starts the clock.
  scheduler.TryShowAfterLevel([&] { ++done; });
  EXPECT_EQ(done, 2) << "nothing is ready on the desktop";
}

TEST(InterstitialScheduler, MalformedQuotaLogsOnceAndFallsBackToNoWindow) {
  // Capturing starts before the rig is built, so an error during its setup would upset the count
  // too.
  sniper::test::LogCapture log;
  SchedulerRig rig;
  // Spaces around the numbers are accepted. The other four texts fail and fall back to window 0
  // and quota 1, which shows whenever the other rules allow it.
  const std::pair<const char*, bool> texts[] = {{"3:1", true}, {" 4 : 2 ", true}, {"abc", false},
                                                {"3:", false},  {"3:1:2", false}, {"", false}};
  for (const auto& [text, ok] : texts) {
    const auto quota = rig.scheduler->ParseQuota(text);
    if (!ok) {
      EXPECT_EQ(quota.window, 0) << text;
      EXPECT_EQ(quota.quota, 1) << text;
    }
  }
  // One error for each bad text, which also proves that the two good ones logged nothing.
  EXPECT_EQ(log.ErrorCount(), 4);
  rig.scheduler->ParseQuota("");
  EXPECT_EQ(log.ErrorCount(), 4) << "the same bad text is not logged again";
}

}  // namespace
}  // namespace sniper::ads::test
