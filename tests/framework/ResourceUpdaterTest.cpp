/*
 * Tests the update path from version list to stored file without a network: the scripted agent
 * answers the requests and the tests call Update by hand. The order is fixed: fetch the list,
 * check resources, then update them. Also covers the list's hash and name rules, and the speed
 * figure of DownloadManager.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "framework/download/DownloadManager.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/resource/VersionList.h"
#include "framework/webrequest/ScriptedWebRequestAgent.h"
#include "tests/support/Assets.h"

namespace sniper::framework {
namespace {

TEST(VersionList, HashCodeIsCrc32) {
  // This is the standard CRC-32 check value. The cast is needed because the hash is signed and
  // this value exceeds the signed 32-bit maximum.
  EXPECT_EQ(static_cast<std::uint32_t>(HashCodeOf("123456789")), 0xCBF43926u);
  EXPECT_EQ(HashCodeOf(""), 0);
}

TEST(VersionList, NamesThatCouldLeaveTheFolderAreRefused) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // The doubled backslashes shrink twice, in C++ and in JSON, so the parser sees a single one in
  // the name.
  const Case cases[] = {{"tables/a.txt", true}, {"../a.txt", false},        {"tables/../../a.txt", false},
                        {"/etc/passwd", false}, {"tables\\\\a.txt", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reason;
    const std::string json = std::string(R"({"Resources":[{"Name":")") + c.name + R"(","Length":1}]})";
    EXPECT_EQ(ParseVersionList(json, reason).has_value(), c.accepted) << reason;
  }
  std::string reason;
  EXPECT_FALSE(ParseVersionList(R"({"Resources":[{"Name":"a","Length":-1}]})", reason)) << "negative length";
  EXPECT_FALSE(ParseVersionList("null", reason));
}

TEST(ResourceUpdater, StopDropsTheCallbackAndKeepsTheResourceMarked) {
  test::TempDir dir;
  auto agent = std::make_unique<ScriptedWebRequestAgent>();
  // Taken before the move, since the updater owns the agent from then on.
  ScriptedWebRequestAgent* replies = agent.get();
  ResourceUpdater updater(dir.Path(), std::move(agent));
  DownloadManager downloads;
  updater.SetDownloadManager(&downloads);
  updater.SetUpdatePrefixUri("http://u.test/");
  // Seven bytes, sent uncompressed, hence the same length and hash in both pairs of fields below.
  const std::string bytes = "payload";
  const std::string list =
      R"({"InternalResourceVersion":1,"Resources":[{"Name":"p.txt","Length":7,"HashCode":)" +
      std::to_string(HashCodeOf(bytes)) + R"(,"CompressedLength":7,"CompressedHashCode":)" +
      std::to_string(HashCodeOf(bytes)) + "}]}";
  replies->SetReply("http://u.test/versionlist.json", WebReply{true, list, {}});
  replies->SetReply("http://u.test/p.txt", WebReply{true, bytes, {}});
  const auto size = static_cast<std::int32_t>(list.size());
  bool listDone = false;
  updater.UpdateVersionList(size, HashCodeOf(list), size, HashCodeOf(list), {[&] { listDone = true; }, {}});
  // Updates until the condition holds, giving up after 3000 rounds with a millisecond's sleep in
  // each, so a lost answer fails the test instead of hanging it.
  auto pump = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      updater.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(pump([&] { return listDone; }));
  // The list carries internal version 1: asking for 1 finds it current, asking for 2 does not.
  EXPECT_EQ(updater.CheckVersionList(1), CheckVersionListResult::Updated);
  EXPECT_EQ(updater.CheckVersionList(2), CheckVersionListResult::NeedUpdate);

  // Starts at -1 to tell a callback that never came from one reporting zero updates.
  int count = -1;
  updater.CheckResources([&](int, int, int updateCount, std::int64_t, std::int64_t) { count = updateCount; });
  updater.Update();
  ASSERT_EQ(count, 1);
  int calls = 0;
  updater.UpdateResources([&](const std::string&, bool) { ++calls; });
  updater.StopUpdateResources();
  EXPECT_FALSE(updater.IsUpdating());
  EXPECT_EQ(updater.GetUpdateWaitingCount(), 1);
  // Gives an answer already under way about 50 ms to arrive; the dropped callback must stay
  // silent.
  for (int i = 0; i < 50; ++i) {
    updater.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(calls, 0);

  bool ok = false;
  // The resource is still marked as waiting, so updating resumes without another CheckResources.
  updater.UpdateResources([&](const std::string&, bool success) { ok = success; });
  ASSERT_TRUE(pump([&] { return ok; }));
  EXPECT_TRUE(updater.FindStoredCopy("p.txt").has_value());
  EXPECT_GE(downloads.GetDownloadCount(), 2) << "the list and the resource reached the download component";
}

TEST(DownloadManager, TheCurrentSpeedIsTheLatestTimedDownloads) {
  DownloadManager downloads;
  EXPECT_EQ(downloads.GetCurrentSpeed(), 0);
  // 1000 bytes in 0.5 seconds give 2000 per second.
  downloads.ReportDownload(1000, 0.5);
  EXPECT_EQ(downloads.GetCurrentSpeed(), 2000);
  // A zero duration leaves the speed as it was, yet the download is counted.
  downloads.ReportDownload(300, 0.0);
  EXPECT_EQ(downloads.GetCurrentSpeed(), 2000) << "too quick to time";
  // 999 / 4.0 is 249.75, cut to 249.
  downloads.ReportDownload(999, 4.0);
  EXPECT_EQ(downloads.GetCurrentSpeed(), 249) << "truncated";
  EXPECT_EQ(downloads.GetDownloadCount(), 3);
}

}  // namespace
}  // namespace sniper::framework
