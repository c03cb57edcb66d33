/*
 * Follows remote settings from the download to the typed values the game reads. ServerDataModule
 * resolves an address, fetches a JSON document and keeps it if it is acceptable; ServerSettings
 * looks values up in that document and falls back to defaults. Replies come from a loopback HTTP
 * server, and the web manager and event bus have to be updated by hand for a reply to reach the
 * module. ServerSettings is a single shared instance, so tests connect it to their own module and
 * disconnect it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data/server/ServerDataModule.h"
#include "data/server/ServerSettings.h"
#include "framework/config/ConfigManager.h"
#include "framework/event/EventBus.h"
#include "framework/webrequest/CurlWebRequestAgent.h"
#include "framework/webrequest/WebRequestManager.h"
#include "tests/framework/LoopbackHttpServer.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

class ServerSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Web.SetEventBus(&m_Bus);
    DataServices services;
    services.event = &m_Bus;
    m_Module.AttachServices(services);
    m_Module.SetSources(&m_Web, &m_Config);
    // Both sources are functions that are asked when a setting is read, so a test can change
    // m_PlayerLevel and see the effect at once.
    ServerSettings::GetInstance().SetSources([this] { return &m_Module; }, [this] { return m_PlayerLevel; });
  }
  void TearDown() override {
    // The shared instance outlives the fixture, and its functions hold a pointer to it. They must
    // be cleared here, as must the address override, which is static and would otherwise carry
    // over into the next test.
    ServerSettings::GetInstance().SetSources({}, {});
    ServerDataModule::SetAddressOverride({});
    m_Module.Unload();
    m_Bus.Shutdown();
  }
  // Loads the module (which fetches once) and runs frames until the reply is handled.
  void LoadAndFetch() {
    m_Module.Load();
    // Waits at least 2 ms per round for up to 3000 rounds, about six seconds, so a reply that does
    // not come fails the test instead of hanging it.
    for (int i = 0; i < 3000 && m_Web.PendingCount() > 0; ++i) {
      m_Web.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    m_Web.Update();
    // The reply travels over the event bus, so the module has handled it only after this update.
    m_Bus.Update();
  }
  const ServerSettings& Settings() const { return ServerSettings::GetInstance(); }

  framework::EventBus m_Bus;
  framework::WebRequestManager m_Web{std::make_unique<framework::CurlWebRequestAgent>()};
  framework::ConfigManager m_Config;
  ServerDataModule m_Module;
  std::int32_t m_PlayerLevel = 1;
};

// With no document the defaults have to leave the game playable: sound and hit effects on, and no
// level skipping.
TEST_F(ServerSettingsTest, TheDefaultsKeepSoundsHitEffectsAndProgressSafe) {
  EXPECT_FALSE(m_Module.HasDocument());
  EXPECT_EQ(Settings().GetInterstitialMode(), 1);
  EXPECT_FALSE(Settings().IsHitEffectOff());
  EXPECT_FALSE(Settings().IsSoundDisabled());
  EXPECT_EQ(Settings().GetLevelGateValue(), 1.0f);
  EXPECT_FALSE(Settings().IsLevelSkipOn());
  EXPECT_FALSE(Settings().IsResumeAdOnA());
  EXPECT_FALSE(Settings().IsNativeReviewOn());
  EXPECT_EQ(Settings().GetInterstitialMinLevel(), 2);
  EXPECT_EQ(Settings().GetRatePromptLevel(), 6);
  EXPECT_EQ(Settings().GetInterstitialMax(), 3);
  EXPECT_EQ(Settings().GetNativeAdFloatA(), 3.0f);
}

TEST_F(ServerSettingsTest, AConfigurationFromALoopbackServerChangesTheSettings) {
  test::LoopbackHttpServer server;
  // Values may be JSON numbers or strings holding numbers. LevelGateValue is given twice, as 3
  // under the plain key and 7.5 under the prefixed one, to show which wins.
  server.SetAnswer(200, R"({"InterstitialMode": 2, "desktop_LevelGateValue": "7.5", "LevelGateValue": 3,
                            "HitEffect": "0", "LevelSkipOn": 1})");
  m_Config.AddConfig(std::string(ServerDataModule::kAddressConfigKey), server.Url("/config/{0}.json"));
  // The {0} in the configured address is replaced by the program's version; the literals around
  // SNIPER_VERSION are joined at compile time.
  EXPECT_EQ(m_Module.ResolveAddress(), server.Url("/config/" SNIPER_VERSION ".json"));
  test::LogCapture log;
  LoadAndFetch();
  ASSERT_TRUE(m_Module.HasDocument());
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_EQ(Settings().GetInterstitialMode(), 2);
  EXPECT_EQ(Settings().GetLevelGateValue(), 7.5f) << "the channel-prefixed key beats the plain key";
  // The value is inverted: "0" for HitEffect means the effect is off.
  EXPECT_TRUE(Settings().IsHitEffectOff());
  EXPECT_TRUE(Settings().IsLevelSkipOn());
  EXPECT_FALSE(Settings().IsSoundDisabled());
  EXPECT_EQ(log.Count(engine::log::Level::Warn) + log.ErrorCount(), 0);
}

TEST_F(ServerSettingsTest, TheAppsAddressWinsOverTheConfiguration) {
  m_Config.AddConfig(std::string(ServerDataModule::kAddressConfigKey), "http://127.0.0.1:1/never");
  ServerDataModule::SetAddressOverride("file:///tmp/remote.json");
  EXPECT_EQ(m_Module.ResolveAddress(), "file:///tmp/remote.json");
}

// A failed fetch must leave the defaults untouched as a whole and write a single log line,
// whatever the cause.
TEST_F(ServerSettingsTest, ServerDownGarbageOrOversizedRepliesKeepEveryDefaultWithOneLine) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    bool serverUp;
  };
  // Several bodies contain InterstitialMode 2, so a document accepted in part would show up as 2
  // instead of 1. In the wrong-type case one array value is enough to refuse everything. The
  // oversized body is valid JSON with 71,680 padding characters, so its size is the reason for
  // refusal.
  const Case cases[] = {
      {"down", 200, "", false},
      {"garbage", 200, "<html>not json", true},
      {"not an object", 200, "[1, 2, 3]", true},
      {"wrong type", 200, R"({"InterstitialMode": 2, "HitEffect": [0]})", true},
      {"error status", 500, R"({"InterstitialMode": 2})", true},
      {"oversized", 200, R"({"InterstitialMode": 2, "pad": ")" + std::string(70 * 1024, 'x') + "\"}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new module for the case means that no document or request is left from the one before.
    ServerDataModule module;
    DataServices services;
    services.event = &m_Bus;
    module.AttachServices(services);
    module.SetSources(&m_Web, &m_Config);
    // The lambda refers to the local module. The next round replaces it, and TearDown clears the
    // last one before a setting is read again.
    ServerSettings::GetInstance().SetSources([&module] { return &module; }, [] { return 1; });
    std::unique_ptr<test::LoopbackHttpServer> server;
    // Nothing listens on this port, which stands for a server that is down. It is overwritten when
    // the case has a server.
    std::string address = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/config.json";
    if (c.serverUp) {
      server = std::make_unique<test::LoopbackHttpServer>();
      server->SetAnswer(c.status, c.body);
      address = server->Url();
    }
    ServerDataModule::SetAddressOverride(address);
    test::LogCapture log;
    module.Load();
    for (int i = 0; i < 3000 && m_Web.PendingCount() > 0; ++i) {
      m_Web.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    m_Web.Update();
    m_Bus.Update();
    EXPECT_FALSE(module.HasDocument());
    EXPECT_EQ(Settings().GetInterstitialMode(), 1);
    EXPECT_FALSE(Settings().IsHitEffectOff());
    EXPECT_FALSE(Settings().IsLevelSkipOn());
    EXPECT_EQ(log.Lines().size(), 1u);
    module.Unload();
  }
}

TEST_F(ServerSettingsTest, WithNoAddressNothingIsFetched) {
  test::LogCapture log;
  m_Module.Load();
  EXPECT_EQ(m_Web.PendingCount(), 0);
  // A serial id of 0 means that no request was started.
  EXPECT_EQ(m_Module.GetRequestSerialId(), 0);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ServerSettingsTest, ADocumentThatArrivesLaterKeepsTheEarlierOneWhenRefused) {
  // A single unusable string does not refuse the document: RatePromptLevel "x" is accepted here
  // and reads as its default of 6 later.
  EXPECT_TRUE(m_Module.AcceptDocument(R"({"InterstitialMode": "2", "RatePromptLevel": "x"})"));
  test::LogCapture log;
  // The new text is checked before it replaces the old one, so a broken reply cannot wipe out
  // settings already in use.
  EXPECT_FALSE(m_Module.AcceptDocument("{"));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(Settings().GetInterstitialMode(), 2);
  EXPECT_EQ(Settings().GetRatePromptLevel(), 6) << "a value that is no number reads as the default";
}

// Level 4 and 5 sit on either side of the step where the online box and airdrop open and the
// advert quota changes. The rate prompt is tied to particular levels: 26 is refused although 16
// and 36 are accepted.
TEST_F(ServerSettingsTest, FeatureGatesRatePromptAndQuotaFollowThePlayersLevel) {
  m_PlayerLevel = 4;
  EXPECT_TRUE(Settings().IsTuningUnlocked());
  EXPECT_TRUE(Settings().IsTryGunUnlocked());
  EXPECT_TRUE(Settings().IsTaskUnlocked());
  EXPECT_FALSE(Settings().IsOnlineBoxUnlocked());
  EXPECT_FALSE(Settings().IsAirdropUnlocked());
  EXPECT_EQ(Settings().GetInterstitialQuota(), std::string(ServerSettings::kDefaultQuotaBeforeLevelFive));
  m_PlayerLevel = 5;
  EXPECT_TRUE(Settings().IsOnlineBoxUnlocked());
  EXPECT_TRUE(Settings().IsAirdropUnlocked());
  EXPECT_EQ(Settings().GetInterstitialQuota(), std::string(ServerSettings::kDefaultQuotaFromLevelFive));
  m_PlayerLevel = 1;
  EXPECT_FALSE(Settings().IsTuningUnlocked());
  for (int level : {6, 16, 36}) {
    m_PlayerLevel = level;
    EXPECT_TRUE(Settings().IsRatePromptLevel()) << level;
  }
  for (int level : {5, 26, 46}) {
    m_PlayerLevel = level;
    EXPECT_FALSE(Settings().IsRatePromptLevel()) << level;
  }
}

// The second argument is the default as text, used when the first cannot be parsed in full. "2.5"
// is no integer and gives 1, not 2; "0,25" gives 1.0, not 0, because a comma is not accepted as
// the decimal point.
TEST(ServerSettingsParseTest, NumbersParseTheSameInEveryLocale) {
  EXPECT_EQ(ServerSettings::ParseInt(" 12 ", "1"), 12);
  EXPECT_EQ(ServerSettings::ParseInt("+3", "1"), 3);
  EXPECT_EQ(ServerSettings::ParseInt("2.5", "1"), 1);
  EXPECT_EQ(ServerSettings::ParseInt("", "4"), 4);
  EXPECT_EQ(ServerSettings::ParseFloat("0.25", "1"), 0.25f);
  EXPECT_EQ(ServerSettings::ParseFloat("0,25", "1"), 1.0f);
  EXPECT_EQ(ServerSettings::ParseFloat("nan", "1"), 1.0f);
}

}  // namespace
}  // namespace sniper::data
