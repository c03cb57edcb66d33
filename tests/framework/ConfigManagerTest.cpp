/*
 * Runs ConfigManager against files in a temporary directory and records its outcome events as
 * short text lines. ReadConfig only queues a request; a Frame then updates the manager and the
 * event bus, after which both the values and the reports can be checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/config/ConfigEvents.h"
#include "framework/config/ConfigManager.h"
#include "framework/event/EventBus.h"
#include "tests/support/Assets.h"

namespace sniper::framework {
namespace {

class ConfigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_Config.SetAssetRoot(m_Root.Path());
    m_Config.SetEventBus(&m_Bus);
    // Each subscription pairs this fixture with its own number, which keeps the two handlers
    // distinct. The casts to the concrete argument type rely on the event id matching it.
    m_Bus.Subscribe(LoadConfigSuccessEventArgs::EventId(), {this, 1},
                    [this](const void*, const GameEventArgs& e) {
                      const auto& args = static_cast<const LoadConfigSuccessEventArgs&>(e);
                      m_Reports.push_back("ok " + args.GetConfigAssetName() + " " +
                                          std::any_cast<std::string>(args.GetUserData()));
                    });
    m_Bus.Subscribe(LoadConfigFailureEventArgs::EventId(), {this, 2},
                    [this](const void*, const GameEventArgs& e) {
                      const auto& args = static_cast<const LoadConfigFailureEventArgs&>(e);
                      m_Reports.push_back("fail " + args.GetConfigAssetName() + " " + args.GetErrorMessage());
                    });
  }
  // Members are destroyed in reverse order, m_Reports before m_Bus, so the bus is shut down while
  // the handlers' target still exists.
  void TearDown() override { m_Bus.Shutdown(); }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((m_Root.Path() / name).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // read is queued.
    std::ofstream(m_Root.Path() / name, std::ios::binary) << text;
  }
  void Frame() {
    // The manager goes first so that events it fires are on the bus when the bus is updated, and
    // one Frame covers both.
    m_Config.Update();
    m_Bus.Update();
  }

  test::TempDir m_Root;
  EventBus m_Bus;
  ConfigManager m_Config;
  std::vector<std::string> m_Reports;
};

TEST_F(ConfigManagerTest, ReadsKeysAndValuesAndReportsSuccessWithTheUserData) {
  Write("config/Game.json", R"({"AdPlacement.Banner": "banner_main", "Count": 3, "Ratio": 0.5})");
  m_Config.ReadConfig("config/Game.json", std::string("me"));
  EXPECT_EQ(m_Config.GetString("AdPlacement.Banner"), "");
  Frame();
  ASSERT_EQ(m_Reports, std::vector<std::string>{"ok config/Game.json me"});
  EXPECT_EQ(m_Config.GetString("AdPlacement.Banner"), "banner_main");
  // JSON numbers are kept as text, so 3 reads back as "3" and 0.5 as "0.5".
  EXPECT_EQ(m_Config.GetString("Count"), "3");
  EXPECT_EQ(m_Config.GetString("Ratio"), "0.5");
  EXPECT_EQ(m_Config.GetString("Missing"), "");
  EXPECT_EQ(m_Config.Count(), 3);
}

TEST_F(ConfigManagerTest, ABadOrMissingAssetFailsAndChangesNothing) {
  m_Config.AddConfig("Kept", "yes");
  Write("config/NotJson.json", "banner = main");
  Write("config/Array.json", "[1, 2]");
  // The valid "A" comes before the nested object that spoils the file, which shows that a failed
  // read keeps none of its entries.
  Write("config/Nested.json", R"({"A": "1", "B": {"x": 1}})");
  for (const char* name : {"config/NotJson.json", "config/Array.json", "config/Nested.json",
                           "config/Missing.json", "/etc/hostname"}) {
    m_Config.ReadConfig(name, std::string());
  }
  Frame();
  ASSERT_EQ(m_Reports.size(), 5u);
  for (const std::string& report : m_Reports) {
    EXPECT_EQ(report.rfind("fail ", 0), 0u) << report;
  }
  EXPECT_EQ(m_Config.Count(), 1);
  EXPECT_EQ(m_Config.GetString("A"), "");
  // Adding an existing key is refused and leaves the first value in place.
  EXPECT_FALSE(m_Config.AddConfig("Kept", "no"));
  EXPECT_EQ(m_Config.GetString("Kept"), "yes");
}

}  // namespace
}  // namespace sniper::framework
