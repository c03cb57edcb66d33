/*
 * Runs the web request manager with a scripted agent and with the curl agent, and checks what it
 * reports through events. A test attaches the fixture to its manager, adds requests and calls
 * Drain, which pumps manager and bus until nothing is pending. The bus handlers copy each outcome
 * into m_Reports, and the assertions read it from there, so Attach has to come before Drain.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/event/EventBus.h"
#include "framework/webrequest/CurlWebRequestAgent.h"
#include "framework/webrequest/ScriptedWebRequestAgent.h"
#include "framework/webrequest/WebRequestEvents.h"
#include "framework/webrequest/WebRequestManager.h"
#include "tests/framework/LoopbackHttpServer.h"
#include "tests/support/Assets.h"

namespace sniper::framework {
namespace {

struct Report {
  bool ok;
  int serial;
  std::string text;  // body or error
  // The number the test passed to AddWebRequest, which ties a report to its request.
  int user;
};

class WebRequestManagerTest : public ::testing::Test {
 protected:
  void Attach(WebRequestManager& web) {
    web.SetEventBus(&m_Bus);
    m_Bus.Subscribe(
        WebRequestSuccessEventArgs::EventId(), {this, 1}, [this](const void*, const GameEventArgs& e) {
          const auto& a = static_cast<const WebRequestSuccessEventArgs&>(e);
          // The any_cast throws unless the user data holds exactly an int, so tests that attach
          // must pass plain ints.
          m_Reports.push_back(
              {true, a.GetSerialId(), a.GetWebResponseBytes(), std::any_cast<int>(a.GetUserData())});
        });
    m_Bus.Subscribe(WebRequestFailureEventArgs::EventId(), {this, 2},
                    [this](const void*, const GameEventArgs& e) {
                      const auto& a = static_cast<const WebRequestFailureEventArgs&>(e);
                      m_Reports.push_back(
                          {false, a.GetSerialId(), a.GetErrorMessage(), std::any_cast<int>(a.GetUserData())});
                    });
  }
  // Runs after the test body has returned, so the test's local manager is already destroyed when
  // the bus shuts down.
  void TearDown() override { m_Bus.Shutdown(); }
  // Frames until every request is reported (bounded, so a broken worker fails instead of hanging).
  void Drain(WebRequestManager& web) {
    // 3000 rounds with a 5 ms sleep give up after roughly 15 seconds.
    for (int i = 0; i < 3000 && web.PendingCount() > 0; ++i) {
      web.Update();
      m_Bus.Update();
      if (web.PendingCount() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    // With nothing pending on entry the loop body never runs, and this is then the only bus
    // update.
    m_Bus.Update();
    // A failed ASSERT returns from Drain only; the test itself carries on to its own size check.
    ASSERT_EQ(web.PendingCount(), 0);
  }

  EventBus m_Bus;
  std::vector<Report> m_Reports;
};

TEST_F(WebRequestManagerTest, TheDefaultAgentAnswersOnlyScriptedAddresses) {
  WebRequestManager web;
  Attach(web);
  // The cast is unchecked and holds only while a manager built without an agent uses the scripted
  // one.
  static_cast<ScriptedWebRequestAgent&>(web.Agent())
      .SetReply("http://example.invalid/a", WebReply{true, "A", {}});
  EXPECT_EQ(web.AddWebRequest("http://example.invalid/a", 7), 1);
  EXPECT_EQ(web.AddWebRequest("http://example.invalid/b", 8), 2);
  EXPECT_EQ(web.AddWebRequest("", 9), 3);
  Drain(web);
  ASSERT_EQ(m_Reports.size(), 3u);
  // Replies may arrive in any order; sorting by serial puts them back in the order they were
  // added, 1 to 3.
  std::sort(m_Reports.begin(), m_Reports.end(),
            [](const Report& a, const Report& b) { return a.serial < b.serial; });
  EXPECT_TRUE(m_Reports[0].ok);
  EXPECT_EQ(m_Reports[0].text, "A");
  EXPECT_EQ(m_Reports[0].user, 7);
  EXPECT_FALSE(m_Reports[1].ok);
  EXPECT_EQ(m_Reports[1].user, 8);
  EXPECT_FALSE(m_Reports[2].ok);
}

TEST_F(WebRequestManagerTest, HttpFromALoopbackServerWithErrorsAndTheReplyCap) {
  test::LoopbackHttpServer server;
  WebRequestManager web(std::make_unique<CurlWebRequestAgent>());
  Attach(web);
  WebRequestLimits limits;
  // The JSON body below is 8 bytes and fits; the body of 65 is one byte over and must fail.
  limits.maxReplyBytes = 64;
  limits.timeoutSeconds = 20.0;
  web.SetLimits(limits);

  server.SetAnswer(200, R"({"a": 1})");
  web.AddWebRequest(server.Url(), 1);
  Drain(web);
  // The earlier request must be drained before the answer changes, or it could receive the new
  // one. Draining one by one also makes m_Reports[0] to [2] match requests 1 to 3.
  server.SetAnswer(404, "nope");
  web.AddWebRequest(server.Url(), 2);
  Drain(web);
  server.SetAnswer(200, std::string(65, 'x'));
  web.AddWebRequest(server.Url(), 3);
  Drain(web);
  // These two share a Drain because both must fail, so their order does not matter.
  web.AddWebRequest("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/", 4);
  web.AddWebRequest("ftp://127.0.0.1/file", 5);
  Drain(web);

  ASSERT_EQ(m_Reports.size(), 5u);
  EXPECT_TRUE(m_Reports[0].ok);
  EXPECT_EQ(m_Reports[0].text, R"({"a": 1})");
  EXPECT_FALSE(m_Reports[1].ok);
  EXPECT_NE(m_Reports[1].text.find("404"), std::string::npos);
  EXPECT_FALSE(m_Reports[2].ok);
  EXPECT_NE(m_Reports[2].text.find("larger"), std::string::npos);
  EXPECT_FALSE(m_Reports[3].ok);
  EXPECT_FALSE(m_Reports[4].ok);
}

TEST_F(WebRequestManagerTest, FileAddressesReadTheLocalDisk) {
  test::TempDir dir;
  std::ofstream(dir.Path() / "remote.json") << "{\"k\": \"v\"}";
  WebRequestManager web(std::make_unique<CurlWebRequestAgent>());
  Attach(web);
  web.AddWebRequest("file://" + (dir.Path() / "remote.json").string(), 1);
  web.AddWebRequest("file://" + (dir.Path() / "missing.json").string(), 2);
  // Without a third slash the name stands where a URL has its host, so this is no absolute path
  // and must fail.
  web.AddWebRequest("file://relative.json", 3);
  Drain(web);
  ASSERT_EQ(m_Reports.size(), 3u);
  EXPECT_TRUE(m_Reports[0].ok);
  EXPECT_EQ(m_Reports[0].text, "{\"k\": \"v\"}");
  EXPECT_FALSE(m_Reports[1].ok);
  EXPECT_FALSE(m_Reports[2].ok);
}

TEST_F(WebRequestManagerTest, DestroyingTheManagerWithRequestsInFlightIsSafe) {
  WebRequestManager web(std::make_unique<CurlWebRequestAgent>());
  // With no Attach and no Drain, the manager leaves scope while requests may still be running.
  // Nothing is asserted: the test passes if destruction neither crashes nor hangs.
  for (int i = 0; i < 3; ++i) {
    web.AddWebRequest("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/", i);
  }
}

}  // namespace
}  // namespace sniper::framework
