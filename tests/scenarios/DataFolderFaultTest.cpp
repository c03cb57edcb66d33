#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/modules/ModuleLookup.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Screen.h"
#include "engine/time/WallClock.h"
#include "framework/setting/SettingManager.h"
#include "tests/support/Assets.h"
#include "tests/scenarios/ScenarioHost.h"
#include "tests/support/LogCapture.h"

namespace sniper::scenarios {
namespace {

constexpr std::int64_t kMaxFrames = 72000;
constexpr std::int64_t kMaxFramesToMenu = 1200;

// Lets the built-in player clear the host's level; true when it did.
bool AutoplayLevel(app::GameHost& host) {
  app::Autoplay autoplay(host);
  for (std::int64_t i = 0; i < kMaxFrames && !autoplay.IsFinished() && host.FatalError().empty(); ++i) {
    autoplay.BeforeFrame();
    host.Step();
  }
  return autoplay.Succeeded();
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The saved level progress and coins a fresh start reads, and the errors it logged.
struct Reading {
  std::int32_t level = 0;
  double coins = -1.0;
  int errors = -1;
};
Reading ReadBack(const std::filesystem::path& data) {
  Reading reading;
  test::LogCapture log;
  {
    std::unique_ptr<app::GameHost> host = MakeHost(data, 0);
    EXPECT_TRUE(host->Boot());
    EXPECT_TRUE(host->RunUntil([] { return ProgressStore() != nullptr; }, kMaxFramesToMenu));
    if (data::PlayerDataCenter* store = ProgressStore()) {
      reading.level = store->GetLevelProgress(false, 0);
      reading.coins = store->GetCoinsOrZero();
    }
    host->Quit();
  }
  reading.errors = log.ErrorCount();
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  return reading;
}

// A data folder that refuses writes while this lives: read-only, or on a full disk (every file
// this process writes stops growing past a few bytes). Root ignores a folder's mode, so as root
// this thread also gives up the capability that lets it; the game saves on its main thread.
class UnwritableFolder {
 public:
  enum class Kind : std::uint8_t { ReadOnly = 0, Full = 1 };

  UnwritableFolder(Kind kind, std::filesystem::path folder) : m_Kind(kind), m_Folder(std::move(folder)) {
    if (m_Kind == Kind::ReadOnly) {
      ::chmod(m_Folder.c_str(), 0555);
      SetDacOverride(false);
    } else {
      ::getrlimit(RLIMIT_FSIZE, &m_OldLimit);
      m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
      rlimit tiny = m_OldLimit;
      tiny.rlim_cur = 64;
      ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
  }
  ~UnwritableFolder() {
    if (m_Kind == Kind::ReadOnly) {
      SetDacOverride(true);
      ::chmod(m_Folder.c_str(), 0755);
    } else {
      ::setrlimit(RLIMIT_FSIZE, &m_OldLimit);
      std::signal(SIGXFSZ, m_OldHandler);
    }
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

 private:
  static void SetDacOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (::syscall(SYS_capget, &header, caps) != 0) {
      return;
    }
    const unsigned bit = 1u << CAP_DAC_OVERRIDE;
    if ((caps[0].permitted & bit) == 0) {
      return;
    }
    caps[0].effective = on ? (caps[0].effective | bit) : (caps[0].effective & ~bit);
    ::syscall(SYS_capset, &header, caps);
  }

  Kind m_Kind;
  std::filesystem::path m_Folder;
  rlimit m_OldLimit{};
  void (*m_OldHandler)(int) = SIG_DFL;
};

class DataFolderFault : public ::testing::TestWithParam<UnwritableFolder::Kind> {
 protected:
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

// The session's winnings cannot be written: the game plays on, tells the player once (however
// often it tries), leaves the file already saved exactly as it was, and saves as soon as the
// folder takes writes again.
TEST_P(DataFolderFault, ProgressThatCannotBeSavedIsToldOnceAndNothingSavedIsLost) {
  test::TempDir data;
  {
    std::unique_ptr<app::GameHost> first = MakeHost(data.Path(), 1);
    ASSERT_TRUE(first->Boot());
    ASSERT_TRUE(AutoplayLevel(*first));
    first->Quit();
  }
  const std::filesystem::path file = data.Path() / framework::SettingManager::kFileName;
  const std::string saved = ReadBytes(file);
  const Reading before = ReadBack(data.Path());
  ASSERT_EQ(before.level, 2);

  std::unique_ptr<app::GameHost> host = MakeHost(data.Path(), 2);
  ASSERT_TRUE(host->Boot());
  const core::AssetUpdateView& dialog = *host->Components().updateView;
  auto toldSo = [&dialog] {
    return dialog.IsVisible() && dialog.GetMessage() == data::GamePrefsDataModule::kCannotSaveText;
  };
  test::LogCapture log;
  double coinsWon = 0.0;
  int refusals = 0;
  {
    UnwritableFolder refusing(GetParam(), data.Path());
    ASSERT_TRUE(AutoplayLevel(*host));
    coinsWon = ProgressStore()->GetCoinsOrZero();
    EXPECT_GT(coinsWon, before.coins);
    // The player leaves the game for a moment: the save on pause is refused, and told.
    core::GameManager::OnAppPause(true);
    EXPECT_TRUE(toldSo());
    EXPECT_EQ(dialog.GetTitle(), data::GamePrefsDataModule::kCannotSaveTitle);
    dialog.PressConfirm();
    host->Step();
    EXPECT_FALSE(dialog.IsVisible());
    // Again: refused again, and not told again.
    core::GameManager::OnAppPause(true);
    host->Step();
    EXPECT_FALSE(dialog.IsVisible());
    refusals = log.CountContaining(engine::log::Level::Error, "Settings:");
    EXPECT_GE(refusals, 2) << "one error line per refused save";
    EXPECT_EQ(ReadBytes(file), saved) << "the file already saved is untouched";
  }
  // Writable again: the next save goes through with everything won meanwhile.
  core::GameManager::OnAppPause(true);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "Settings:"), refusals);
  host->Quit();
  host.reset();
  const Reading after = ReadBack(data.Path());
  EXPECT_EQ(after.level, 3);
  EXPECT_EQ(after.coins, coinsWon);
  EXPECT_EQ(after.errors, 0);
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "settings.json.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DataFolderFault,
                         ::testing::Values(UnwritableFolder::Kind::ReadOnly, UnwritableFolder::Kind::Full),
                         [](const ::testing::TestParamInfo<UnwritableFolder::Kind>& info) {
                           return info.param == UnwritableFolder::Kind::ReadOnly ? std::string("ReadOnly")
                                                                                : std::string("Full");
                         });

// A settings file or progress record replaced by something the game cannot use: the start
// keeps it aside, logs one error, plays on defaults, and the next save writes a good file.
TEST(DataFolderGarbage, AnUnusableSettingsFileOrRecordIsKeptAsideAndTheGameStartsOnDefaults) {
  struct Case {
    const char* label;
    std::string text;  // the settings file; empty: a link to an endless device
    const char* keptAs;
  };
  const Case cases[] = {
      {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff garbage", 20), "settings.json.corrupt-1"},
      {"nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']'), "settings.json.corrupt-1"},
      {"an endless device", "", "settings.json.corrupt-1"},
      {"a progress record of garbage", R"({"PlayerDataCenter": "%%garbage%%"})", "PlayerDataCenter.damaged-1.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir data;
    const std::filesystem::path file = data.Path() / framework::SettingManager::kFileName;
    if (c.text.empty()) {
      std::filesystem::create_symlink("/dev/zero", file);
    } else {
      std::ofstream(file, std::ios::binary) << c.text;
    }
    const Reading first = ReadBack(data.Path());
    EXPECT_EQ(first.errors, 1);
    EXPECT_EQ(first.level, 0) << "no saved level";
    EXPECT_EQ(first.coins, 0.0);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(data.Path() / c.keptAs)));
    if (!c.text.empty() && std::string(c.keptAs).starts_with("settings")) {
      EXPECT_EQ(ReadBytes(data.Path() / c.keptAs), c.text);
    }
    const Reading second = ReadBack(data.Path());
    EXPECT_EQ(second.errors, 0) << "the quit of the first start wrote a good file";
  }
}

}  // namespace
}  // namespace sniper::scenarios
