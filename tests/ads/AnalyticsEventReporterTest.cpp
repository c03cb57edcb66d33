/*
 * Checks which events the reporter sends for videos, interstitials and finished levels, in which
 * order and with which parameters, then how the sink and its file destination behave. The reporter
 * tests call it directly on a rig and read the recorded events back by position, so an added or
 * moved event breaks them on purpose. Day events depend on the fixed clock, which the tests move
 * by whole days. The last two tests need no rig.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/ads/AdsTestRig.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::ads::test {
namespace {

using Names = std::vector<std::string>;

// The order is part of what is checked, so the keys are collected into a list instead of being
// looked up one by one. The values come from the rig's fixed sources and the stats set here.
TEST(AnalyticsEventReporter, CommonParametersComeFirstInTheirOrder) {
  AdsTestRig rig;
  rig.stats.FirstDate = "20261201";
  rig.stats.RewardedTotal = 3;
  rig.stats.InterstitialTotal = 2;
  const AnalyticsEvent event = rig.reporter.BuildCommonParams("x");
  std::vector<std::string> keys;
  for (const auto& [key, value] : event.Params) {
    keys.push_back(key);
  }
  EXPECT_EQ(keys, (Names{"first_date", "date", "coins", "level", "fail_streak", "rv_total", "int_total", "version",
                         "gun", "parts"}));
  EXPECT_EQ(event.Get("first_date"), "20261201");
  EXPECT_EQ(event.Get("coins"), "120");
  EXPECT_EQ(event.Get("level"), "4");
  EXPECT_EQ(event.Get("rv_total"), "3");
  EXPECT_EQ(event.Get("parts"), "#3_5_");
  // Passing false leaves the common parameters out altogether.
  EXPECT_TRUE(rig.reporter.BuildCommonParams("y", false).Params.empty());
}

// Counts are rounded down to a step to keep the number of event names small: 6, 7 and 9 all give
// 5, while 10 and 42 give 10.
TEST(AnalyticsEventReporter, BucketCount) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 5}, {6, 5}, {7, 5}, {9, 5}, {10, 10}, {42, 10}};
  for (const auto& [n, bucket] : cases) {
    EXPECT_EQ(AnalyticsEventReporter::BucketCount(n), bucket) << n;
  }
}

TEST(AnalyticsEventReporter, FirstFinishedVideo) {
  AdsTestRig rig;
  rig.reporter.DisplayRV("revive", true);
  // The reporter raises the counts before it names the events, so the first video already reads 1.
  // The day part has two events: one for the day, and one with the day and the bucketed count.
  EXPECT_EQ(rig.EventNames(), (Names{"rv_request", "rv_finish", "rv_total_1", "rv_today_1", "rv_day_0", "rv_day_0_1"}));
  EXPECT_EQ(rig.events[0].Get("request_scene"), "revive");
  EXPECT_EQ(rig.events[0].Get("shown"), "true");
  EXPECT_EQ(rig.events[1].Get("scene"), "revive");
  EXPECT_EQ(rig.events[4].Get("count"), "1");
  EXPECT_EQ(rig.stats.RewardedTotal, 1);
  EXPECT_EQ(rig.stats.RewardedToday, 1);
}

TEST(AnalyticsEventReporter, ASecondVideoWithinTheCooldownIsTooOften) {
  AdsTestRig rig;
  rig.reporter.DisplayRV("revive", true);
  // Drops the first video's events, so the list below belongs to the second alone.
  rig.events.clear();
  // Ten seconds is less than the 30 the rig gives as the ad cooldown.
  rig.clock.AdvanceMs(10'000);
  rig.reporter.DisplayRV("revive", true);
  EXPECT_EQ(rig.EventNames(),
            (Names{"rv_request", "rv_finish", "rv_too_often", "rv_total_2", "rv_today_2", "rv_day_0", "rv_day_0_2"}));
}

TEST(AnalyticsEventReporter, DayEventsStopAfterTheSeventhDayAndBucketTheCount) {
  AdsTestRig rig;
  // Makes today day 0 and pretends six videos were already watched on day 3. Three days later the
  // new one is the seventh: the event name carries the bucket 5, the count parameter the exact 7.
  rig.stats.VideoStamp = static_cast<double>(rig.clock.UnixSeconds());
  rig.stats.VideoDays[3] = 6;
  rig.clock.AdvanceMs(3LL * 86'400'000);
  rig.reporter.DisplayRV("shop", true);
  const Names names = rig.EventNames();
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names[4], "rv_day_3");
  EXPECT_EQ(names[5], "rv_day_3_5");
  EXPECT_EQ(rig.events[5].Get("count"), "7");

  rig.events.clear();
  // Three days and four more make day 7, which leaves the request, finish, total and today events.
  rig.clock.AdvanceMs(4LL * 86'400'000);
  rig.reporter.DisplayRV("shop", true);
  EXPECT_EQ(rig.EventNames().size(), 4u) << "day 7: no day events";
}

TEST(AnalyticsEventReporter, AnUnwatchedVideoIsOneEventAndNoCount) {
  AdsTestRig rig;
  rig.reporter.DisplayRV("revive", false);
  EXPECT_EQ(rig.EventNames(), Names{"rv_request"});
  EXPECT_EQ(rig.events[0].Get("shown"), "false");
  EXPECT_EQ(rig.stats.RewardedTotal, 0);
}

TEST(AnalyticsEventReporter, InterstitialShown) {
  AdsTestRig rig;
  // Set beforehand because, unlike DisplayRV, DisplayINT does not raise the totals: with 1 stored
  // it reports int_total_1.
  rig.stats.InterstitialTotal = 1;
  rig.stats.InterstitialToday = 1;
  rig.reporter.DisplayINT("level_end", true, 1);
  EXPECT_EQ(rig.EventNames(),
            (Names{"int_request", "int_show", "int_total_1", "int_today_1", "int_day_0", "int_day_0_1"}));
  EXPECT_EQ(rig.events[0].Get("count"), "1");
  EXPECT_EQ(rig.events[1].Get("scene"), "level_end");
}

TEST(AnalyticsEventReporter, EndBattle) {
  AdsTestRig rig;
  LevelEndFacts facts;
  facts.won = true;
  facts.levelId = 12;
  // Comes out with two decimals after the level id, as 12|41.50. The revive flag and the trial gun
  // are left at their defaults, which read as false and none.
  facts.durationSeconds = 41.5;
  facts.totalWins = 11;
  rig.reporter.EndBattle(facts);
  ASSERT_EQ(rig.events.size(), 1u);
  const AnalyticsEvent& e = rig.events[0];
  EXPECT_EQ(e.Name, "end_battle");
  EXPECT_EQ(e.Get("win"), "true");
  EXPECT_EQ(e.Get("revived"), "false");
  EXPECT_EQ(e.Get("trial_gun"), "none");
  EXPECT_EQ(e.Get("level_time"), "12|41.50");
  EXPECT_EQ(e.Get("total_wins"), "11");
}

TEST(AnalyticsSink, JsonLinesKeepOrderAndStayBounded) {
  sniper::test::TempDir dir;
  // The analytics folder does not exist yet, so the destination has to create it.
  const auto file = dir.Path() / "analytics" / "events.jsonl";
  JsonLinesAnalyticsDestination destination(file, 300);
  AnalyticsEvent event{"rv_click", {{"scene", "re\"vive"}, {"coins", "12"}}};
  destination.Write(event);
  {
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // The ordered type keeps the keys as written; the plain json type sorts them and would put
    // coins first whatever the file says. The quote inside the scene checks the escaping.
    const auto json = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(json["event"], "rv_click");
    EXPECT_EQ(json["params"].begin().key(), "scene");
    EXPECT_EQ(json["params"]["scene"], "re\"vive");
  }
  // Twenty more lines go well past 300 bytes, so older ones must move to the .old file, and both
  // files have to keep to the limit.
  for (int i = 0; i < 20; ++i) {
    destination.Write(event);
  }
  auto old = file;
  old += ".old";
  EXPECT_LE(std::filesystem::file_size(file), 300u);
  EXPECT_LE(std::filesystem::file_size(old), 300u);
}

TEST(AnalyticsSink, AnEventBeforeInitIsDroppedSilently) {
  sniper::test::LogCapture log;
  AnalyticsSink sink;
  sink.LogEvent(AnalyticsEvent{"x", {}});
  EXPECT_EQ(sink.GetSentCount(), 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::ads::test
