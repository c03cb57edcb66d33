/*
 * Tests how the version record decides between going on, updating the version list and stopping at
 * a dialog. Some tests hand a record straight to a phase object, others run the whole startup with
 * a scripted reply, and the last ones use a real HTTP client against a loopback server. The
 * outcome is read from the current phase, the prompts of the fake view, the calls counted by the
 * fake shell and the log. Build record, local version list and replies have to be in place before
 * Start, because the phases read them on the way.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "procedures/PhaseKeys.h"
#include "procedures/VersionCheckPhase.h"
#include "procedures/VersionUpdatePhase.h"
#include "core/startup/UpdateDialogParams.h"
#include "framework/webrequest/CurlWebRequestAgent.h"
#include "framework/webrequest/WebRequestEvents.h"
#include "tests/framework/LoopbackHttpServer.h"
#include "tests/procedures/UpdatableFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

using core::UpdateDialogMode;

// The shipped build record: internal version 1, address "http://127.0.0.1:8080/version/{0}.json".
constexpr const char* kVersionAddress = "http://127.0.0.1:8080/version/generic.json";
// Turns the enum into the integer type that the dialog parameters carry.
constexpr std::int32_t Mode(UpdateDialogMode mode) {
  return static_cast<std::int32_t>(mode);
}

class VersionCheckPhaseTest : public UpdatableFixture {
 protected:
  void Serve(const std::string& record) {
    // The agent answers this exact address, so the phase must fill the {0} of the build record's
    // address with "generic", the name it uses for the fake shell's Linux platform.
    WebAgent().SetReply(kVersionAddress, framework::WebReply{true, record, {}});
  }
  bool WaitForPrompt() {
    return RunUntil([this] { return !m_View.prompts.empty(); });
  }
};

TEST_F(VersionCheckPhaseTest, RecordDecidesTheWayOn) {
  // The stored list has internal version 5, so a record that names 5 finds it current and one that
  // names 6 finds it outdated.
  WriteLocal(framework::ResourceUpdater::kVersionListFileName, VersionListJson(5, {}));
  m_Startup.Init();  // the shipped build record: internal version 1
  struct Case {
    const char* name;
    std::string record;
    bool checkDone;
    bool outdated;
    std::int32_t dialog;  // 0: none
    int errors;
  };
  // The members shared by several records, without braces; the cases put their own members before
  // it and close the object.
  const std::string base = R"("DownloadBaseAddress":"http://updates.test/res","NewestResourceNumber":5)";
  // When a match is asked, the version text and the build number must both be equal. The text is
  // compared with its case, so 1.4.0-rc is not 1.4.0-RC, and an installed build 1 against a newest
  // build 0 is a mismatch too. Such a mismatch opens a dialog without logging an error, while a
  // record that cannot be used logs one error and offers the confirm button alone.
  const Case cases[] = {
      {"no match asked, versions differ",
       R"({"NewestAppVersionText":"9.9","NewestBuildNumber":9,)" + base + "}", true, false, 0, 0},
      {"match asked and given",
       R"({"MustMatchBuild":true,"NewestAppVersionText":"1.4.0","NewestBuildNumber":1,)" + base + "}", true,
       false, 0, 0},
      {"text differs in case only",
       R"({"MustMatchBuild":true,"NewestAppVersionText":"1.4.0-RC","NewestBuildNumber":1,)" + base + "}",
       false, false, Mode(UpdateDialogMode::ConfirmAndCancel), 0},
      {"installed build newer",
       R"({"MustMatchBuild":true,"NewestAppVersionText":"1.4.0-rc","NewestBuildNumber":0,)" + base + "}",
       false, false, Mode(UpdateDialogMode::ConfirmAndCancel), 0},
      {"outdated list", R"({"DownloadBaseAddress":"http://updates.test/res","NewestResourceNumber":6})", true,
       true, 0, 0},
      {"json null", "null", false, false, Mode(UpdateDialogMode::ConfirmOnly), 1},
      {"empty reply", "", false, false, Mode(UpdateDialogMode::ConfirmOnly), 1},
      {"wrong member type", R"({"MustMatchBuild":"yes"})", false, false, Mode(UpdateDialogMode::ConfirmOnly),
       1},
      {"base address not on the web", R"({"DownloadBaseAddress":"file:///etc","NewestResourceNumber":5})",
       false, false, Mode(UpdateDialogMode::ConfirmOnly), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sniper::test::LogCapture log;
    m_View.prompts.clear();
    // The matching case needs the plain version; the others run as 1.4.0-rc, which the two
    // mismatch cases are built around.
    m_Shell.appVersion = std::string(c.name) == "match asked and given" ? "1.4.0" : "1.4.0-rc";
    // A new phase for each record, so no result is carried over. The reply is passed in directly,
    // without entering the phase or sending a request.
    VersionCheckPhase phase;
    phase.OnVersionReply(c.record);
    EXPECT_EQ(phase.IsCheckDone(), c.checkDone);
    EXPECT_EQ(phase.IsVersionListOutdated(), c.outdated);
    EXPECT_EQ(m_View.prompts.empty() ? 0 : m_View.Last()->Mode, c.dialog);
    EXPECT_EQ(log.ErrorCount(), c.errors);
  }
}

TEST_F(VersionCheckPhaseTest, BackslashesInTheBaseAddressBecomeSlashes) {
  VersionCheckPhase phase;
  // In the raw string these are JSON escapes: four backslashes decode to two and two to one, so
  // the phase sees http:\\cdn.test\game\res. The record names no resource number, and the check
  // still completes.
  phase.OnVersionReply(R"({"DownloadBaseAddress":"http:\\\\cdn.test\\game\\res"})");
  EXPECT_TRUE(phase.IsCheckDone());
  EXPECT_EQ(Updater().GetUpdatePrefixUri(), "http://cdn.test/game/res");
}

TEST_F(VersionCheckPhaseTest, CurrentListGoesStraightToTheResourceCheck) {
  WriteLocal(framework::ResourceUpdater::kVersionListFileName, VersionListJson(5, {}));
  Serve(R"({"DownloadBaseAddress":"http://updates.test/res","NewestResourceNumber":5})");
  Start(core::ResourceMode::Updatable);
  Frame();
  ASSERT_EQ(Current(), "VersionCheckPhase");
  EXPECT_EQ(Phase<VersionCheckPhase>().GetRequestedAddress(), kVersionAddress);
  bool visitedUpdate = false;
  ASSERT_TRUE(RunUntil([&] {
    // The update phase could come and go between two looks at the end condition, so it is noted on
    // every pass. Preload ends the wait as well, because an empty list leaves the resource check
    // nothing to fetch.
    visitedUpdate = visitedUpdate || Current() == "VersionUpdatePhase";
    return Current() == "ResourceCheckPhase" || Current() == "PreloadPhase";
  }));
  EXPECT_FALSE(visitedUpdate);
  EXPECT_TRUE(m_View.prompts.empty());
}

TEST_F(VersionCheckPhaseTest, UnreachableEndpointShowsTheDialogThatQuits) {
  Start(core::ResourceMode::Updatable);  // nothing answers the version address
  ASSERT_TRUE(WaitForPrompt());
  EXPECT_EQ(Current(), "VersionCheckPhase");
  const core::UpdateDialogParams& dialog = *m_View.Last();
  EXPECT_EQ(dialog.Mode, Mode(UpdateDialogMode::ConfirmOnly));
  EXPECT_EQ(dialog.Title, VersionCheckPhase::kNetworkErrorTitle);
  ASSERT_TRUE(dialog.ConfirmAction);
  dialog.ConfirmAction();
  EXPECT_EQ(m_Shell.quitCount, 1);
  // Confirming quits through the fake shell, which only counts, so the frames go on and would show
  // a retry or a change of phase.
  for (int i = 0; i < 5; ++i) {
    Frame();
  }
  EXPECT_EQ(Current(), "VersionCheckPhase") << "no retry, no way on";
}

TEST_F(VersionCheckPhaseTest, ForcedUpdateKeepsThePlayerOnTheStoreDialog) {
  // The installed build is 4 and the record below asks for 5. The version texts are equal, so the
  // build number alone forces the update.
  UseBuildRecord(R"({"InternalVersion":4,"VersionCheckUrlFormat":"http://127.0.0.1:8080/version/{0}.json",)"
                 R"("StoreUrl":"https://store.test/sniper"})");
  Serve(R"({"MustMatchBuild":true,"NewestAppVersionText":"1.4.0","NewestBuildNumber":5})");
  Start(core::ResourceMode::Updatable);
  ASSERT_TRUE(WaitForPrompt());
  // Copied rather than referenced, so the actions stay usable even if another prompt is added to
  // the view's list.
  const core::UpdateDialogParams dialog = *m_View.Last();
  EXPECT_EQ(dialog.Mode, Mode(UpdateDialogMode::ConfirmAndCancel));
  // Pressed twice: the dialog stays in use after the store was opened, and each press opens it
  // again without quitting.
  dialog.ConfirmAction();
  dialog.ConfirmAction();
  EXPECT_EQ(m_Shell.opened,
            (std::vector<std::string>{"https://store.test/sniper", "https://store.test/sniper"}));
  EXPECT_EQ(m_Shell.quitCount, 0);
  Frame();
  EXPECT_EQ(Current(), "VersionCheckPhase");
  dialog.CancelAction();
  EXPECT_EQ(m_Shell.quitCount, 1);
}

TEST_F(VersionCheckPhaseTest, AnotherRequestersReplyIsIgnored) {
  Start(core::ResourceMode::Updatable);
  Frame();
  ASSERT_EQ(Current(), "VersionCheckPhase");
  // Both events carry the phase's own address but foreign ids and user data, so the address is not
  // enough to accept a reply. If the "null" body were taken, it would open the error dialog.
  m_Bus.Fire(this, framework::WebRequestSuccessEventArgs::Create(99, kVersionAddress, "null", std::any(42)));
  m_Bus.Fire(this, framework::WebRequestFailureEventArgs::Create(98, kVersionAddress, "down", std::any()));
  // The bus alone is updated, so the web component gets no turn to bring the phase's own reply
  // into the result.
  m_Bus.Update();
  EXPECT_TRUE(m_View.prompts.empty());
  EXPECT_FALSE(Phase<VersionCheckPhase>().IsCheckDone());
}

TEST_F(VersionCheckPhaseTest, UnsupportedPlatformMakesNoRequest) {
  sniper::test::LogCapture log;
  // Set before Start, because the phase needs the platform name to build its address. Without one
  // it logs an error and queues nothing.
  m_Shell.platform = core::RuntimePlatform::Unknown;
  Start(core::ResourceMode::Updatable);
  Frame();
  ASSERT_EQ(Current(), "VersionCheckPhase");
  EXPECT_EQ(m_Web.PendingCount(), 0);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(VersionCheckPhase::GetPlatformName(core::RuntimePlatform::DarwinMobile),
            VersionCheckPhase::kDarwinPlatformName);
  EXPECT_EQ(VersionCheckPhase::GetPlatformName(core::RuntimePlatform::LinuxMobile),
            VersionCheckPhase::kDefaultPlatformName);
}

// The version list: taken only when its length and hash code match the record's figures.
TEST_F(VersionCheckPhaseTest, VersionListIsCheckedBeforeItIsStored) {
  const std::string good = VersionListJson(6, {EntryFor("tables/a.txt", "alpha")});
  const std::int32_t hash = framework::HashCodeOf(good);
  const auto size = static_cast<std::int32_t>(good.size());
  struct Case {
    const char* name;
    std::string served;
    bool taken;
  };
  // This list is served with its own correct length and hash code, so the entry's name is the one
  // thing left to refuse it for.
  const std::string unsafe = VersionListJson(6, {EntryFor("../outside.txt", "x")});
  // Replacing one character keeps the length, so the hash code has to find it. The added blank
  // leaves valid JSON with the right content, and it must still be refused because the figures
  // differ.
  const Case cases[] = {
      {"matching", good, true},
      {"one byte changed", std::string(good).replace(2, 1, "X"), false},
      {"one byte more", good + " ", false},
      {"a name that leaves the folder", unsafe, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sniper::test::LogCapture log;
    // Each round starts without a stored list; otherwise the list taken by the first case would
    // make the version check below succeed in the others.
    std::filesystem::remove(m_ResourceDir.Path() / framework::ResourceUpdater::kVersionListFileName);
    m_View.prompts.clear();
    ServeResource(framework::ResourceUpdater::kVersionListFileName, c.served);
    Updater().SetUpdatePrefixUri(kPrefix);
    // A local phase whose hooks are called by hand. The four figures that follow are its input,
    // normally handed over as procedure data; plain and compressed are equal because the list is
    // served unpacked.
    VersionUpdatePhase phase;
    phase.OnInit(m_Procedures);
    const bool unsafeCase = c.served == unsafe;
    m_Procedures.SetInt(PhaseKeys::kVersionListLength,
                        unsafeCase ? static_cast<std::int32_t>(unsafe.size()) : size);
    m_Procedures.SetInt(PhaseKeys::kVersionListHashCode, unsafeCase ? framework::HashCodeOf(unsafe) : hash);
    m_Procedures.SetInt(PhaseKeys::kVersionListCompressedLength,
                        unsafeCase ? static_cast<std::int32_t>(unsafe.size()) : size);
    m_Procedures.SetInt(PhaseKeys::kVersionListCompressedHashCode,
                        unsafeCase ? framework::HashCodeOf(unsafe) : hash);
    phase.OnEnter(m_Procedures);
    // Entering the phase takes the figures out of the procedure data, so a later visit cannot pick
    // up old ones.
    EXPECT_FALSE(m_Procedures.HasData(PhaseKeys::kVersionListHashCode));
    ASSERT_TRUE(RunUntil([&] { return phase.IsListUpdated() || !m_View.prompts.empty(); }));
    EXPECT_EQ(phase.IsListUpdated(), c.taken);
    // A list that was taken is on disk with version 6; a refused one must leave no usable list
    // there.
    EXPECT_EQ(Updater().CheckVersionList(6) == framework::CheckVersionListResult::Updated, c.taken);
    EXPECT_EQ(log.ErrorCount(), c.taken ? 0 : 1);
    if (!c.taken) {
      EXPECT_EQ(m_View.Last()->Mode, Mode(UpdateDialogMode::ConfirmAndCancel)) << "retry or quit";
      if (unsafeCase) {
        // The phase still expects the figures of the unsafe list, so serving the good one could
        // not satisfy it.
        continue;
      }
      // The server is mended; the retry button takes the list.
      ServeResource(framework::ResourceUpdater::kVersionListFileName, good);
      m_View.Last()->ConfirmAction();
      ASSERT_TRUE(RunUntil([&] { return phase.IsListUpdated(); }));
    }
  }
}

// One end-to-end case over a real socket: the version record from a loopback server.
TEST_F(VersionCheckPhaseTest, LoopbackVersionRecordLeadsToTheResourceCheck) {
  sniper::test::LoopbackHttpServer server;
  // The resource number equals the version of the local list, so no list is fetched. That list is
  // empty too, so nothing is asked of the download address.
  server.SetAnswer(200, R"({"DownloadBaseAddress":"http://127.0.0.1:1/res","NewestResourceNumber":3})");
  WriteLocal(framework::ResourceUpdater::kVersionListFileName, VersionListJson(3, {}));
  UseBuildRecord(R"({"InternalVersion":1,"VersionCheckUrlFormat":")" + server.Url("/version/{0}.json") +
                 R"("})");
  framework::WebRequestManager web(std::make_unique<framework::CurlWebRequestAgent>());
  web.SetEventBus(&m_Bus);
  // Replaces the scripted component in the registry; Frame then updates this one.
  Register(web);
  Start(core::ResourceMode::Updatable);
  ASSERT_TRUE(RunUntil([&] { return Current() == "ResourceCheckPhase" || Current() == "PreloadPhase"; }));
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(Updater().GetUpdatePrefixUri(), "http://127.0.0.1:1/res");
  // The web component and the server are locals and are destroyed before the fixture's procedures,
  // so the phases are shut down while both still exist.
  m_Procedures.Shutdown();
}

TEST_F(VersionCheckPhaseTest, LoopbackUnreachableEndpointShowsTheQuitDialog) {
  // No server listens on this port, so the connection itself fails and no reply arrives.
  UseBuildRecord(R"({"VersionCheckUrlFormat":"http://127.0.0.1:)" +
                 std::to_string(sniper::test::UnusedLoopbackPort()) + R"(/version/{0}.json"})");
  framework::WebRequestManager web(std::make_unique<framework::CurlWebRequestAgent>());
  web.SetEventBus(&m_Bus);
  Register(web);
  Start(core::ResourceMode::Updatable);
  ASSERT_TRUE(WaitForPrompt());
  EXPECT_EQ(m_View.Last()->Mode, Mode(UpdateDialogMode::ConfirmOnly));
  EXPECT_EQ(Current(), "VersionCheckPhase");
  m_Procedures.Shutdown();
}

// A server that never answers, one that cuts its reply short and one whose reply is larger than
// the cap: each ends in the network-error dialog within the request's limits, never in a wait.
struct ServerFault {
  const char* name;
  sniper::test::LoopbackHttpServer::Delivery delivery;
  std::size_t padding;  // blanks after the record
};
class VersionServerFaultTest : public VersionCheckPhaseTest, public ::testing::WithParamInterface<ServerFault> {};

TEST_P(VersionServerFaultTest, EndsInTheNetworkErrorDialog) {
  const ServerFault& fault = GetParam();
  sniper::test::LoopbackHttpServer server;
  server.SetDelivery(fault.delivery);
  // Blanks after the object keep the JSON valid, so the oversized reply can fail by its size
  // alone: more than 8192 bytes against a cap of 4096.
  server.SetAnswer(200, R"({"DownloadBaseAddress":"http://127.0.0.1:1/res","NewestResourceNumber":3})" +
                            std::string(fault.padding, ' '));
  // The local list matches the record's number. If the faulty reply were accepted after all, the
  // phase would go on, and the checks on the current phase and on IsCheckDone would fail.
  WriteLocal(framework::ResourceUpdater::kVersionListFileName, VersionListJson(3, {}));
  UseBuildRecord(R"({"InternalVersion":1,"VersionCheckUrlFormat":")" + server.Url("/version/{0}.json") +
                 R"("})");
  framework::WebRequestManager web(std::make_unique<framework::CurlWebRequestAgent>());
  framework::WebRequestLimits limits;
  // Half a second is enough on the loopback and keeps the case with the silent server short.
  limits.timeoutSeconds = 0.5;
  limits.connectTimeoutSeconds = 0.5;
  limits.maxReplyBytes = 4096;
  web.SetLimits(limits);
  web.SetEventBus(&m_Bus);
  Register(web);
  sniper::test::LogCapture log;
  Start(core::ResourceMode::Updatable);
  ASSERT_TRUE(WaitForPrompt());
  EXPECT_EQ(m_View.Last()->Title, VersionCheckPhase::kNetworkErrorTitle);
  EXPECT_EQ(Current(), "VersionCheckPhase");
  EXPECT_FALSE(Phase<VersionCheckPhase>().IsCheckDone());
  // One request and one warning: the failure is final and is not tried again.
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(log.Count(engine::log::Level::Warn), 1);
  m_Procedures.Shutdown();
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Loopback, VersionServerFaultTest,
                         ::testing::Values(ServerFault{"hangs", sniper::test::LoopbackHttpServer::Delivery::Silent, 0},
                                           ServerFault{"truncated",
                                                       sniper::test::LoopbackHttpServer::Delivery::Truncated, 0},
                                           ServerFault{"oversized", sniper::test::LoopbackHttpServer::Delivery::Whole,
                                                       8192}),
                         [](const ::testing::TestParamInfo<ServerFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sniper::procedures::test
