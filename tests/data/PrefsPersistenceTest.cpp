/*
 * Checks that player progress survives a restart through the settings file, and what happens when
 * that file is damaged or cannot be written. The store keeps its values in a tree of data nodes;
 * SavePrefs turns the tree into one record with a list of names and a parallel list of enciphered
 * values, and loading reverses this. Most tests play a restart by ending one Launch and building
 * another over the same folder, and some edit the file in between. Saving is explicit: a test that
 * wants its changes on disk calls SavePrefs or SaveProgress before the Launch ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ports/IProgressSaver.h"
#include "core/cipher/StringCipher.h"
#include "core/events/MenuEvents.h"
#include "data/modules/DataComponent.h"
#include "data/modules/DataModuleCatalog.h"
#include "data/progress/DailyStatsRecorder.h"
#include "data/progress/GamePrefsDataModule.h"
#include "engine/time/WallClock.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/setting/SettingManager.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

namespace sniper::data {
namespace {

using core::GunPartKind;
using nlohmann::json;

// One launch of the game's data side over a data folder: fresh settings, tree, bus and modules.
class Launch {
 public:
  // The settings are read from disk first, because loading the modules restores the progress from
  // them. With load set to false the component is started but nothing is restored, which lets a
  // test look at that state or attach something before it calls LoadAllData itself.
  explicit Launch(const std::filesystem::path& folder, bool load = true) {
    m_Settings.Load(folder);
    // Only the preferences module: the other modules read tables these tests do not load.
    m_Factory.Register<GamePrefsDataModule>();
    m_Component = std::make_unique<DataComponent>(DataServices{&m_Bus, &m_Nodes, &m_Settings, &m_Clock});
    m_Component->SetDataItems(GameDataItems(m_Factory));
    // A fatal ASSERT cannot be used in a constructor, since it returns from the function, so a
    // failed start is recorded and construction goes on.
    EXPECT_TRUE(m_Component->Start(m_Factory));
    if (load) {
      m_Component->LoadAllData();
    }
  }
  ~Launch() {
    // The component goes down before the bus, so the modules can still reach the bus while they
    // shut down.
    m_Component->Shutdown();
    m_Bus.Shutdown();
  }

  GamePrefsDataModule& Prefs() { return m_Component->GetData<GamePrefsDataModule>(); }
  PlayerDataCenter& Store() { return Prefs().GetStore(); }
  DataComponent& Component() { return *m_Component; }
  framework::DataNodeManager& Nodes() { return m_Nodes; }
  framework::SettingManager& Settings() { return m_Settings; }
  framework::EventBus& Bus() { return m_Bus; }

 private:
  framework::SettingManager m_Settings;
  framework::DataNodeManager m_Nodes;
  framework::EventBus m_Bus;
  engine::FixedWallClock m_Clock;
  DataClassFactory m_Factory;
  // Declared last so that it is destroyed first: it was given pointers to the bus, nodes, settings
  // and clock above.
  std::unique_ptr<DataComponent> m_Component;
};

// A file that is missing or not valid JSON makes json::parse throw, which fails the calling test.
json ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

void WriteFile(const std::filesystem::path& file, const json& content) {
  std::ofstream out(file, std::ios::trunc);
  out << content.dump(2);
}

// A value that does not decipher fails the test without stopping it, and whatever text the result
// holds is returned.
std::string Plain(const std::string& base64) {
  const core::DecryptResult result = core::StringCipher::Decrypt(base64);
  EXPECT_TRUE(result.Ok()) << base64;
  return result.text;
}

// Returns the position of the first match, or -1. NodeNames and NodeValues run in parallel, so the
// position found in one list also picks the entry in the other.
int IndexOf(const json& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Looks only at the top level of the folder and goes by the file name. The order of the results is
// unspecified, so callers expect exactly one before they use the first.
std::vector<std::filesystem::path> Backups(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find("damaged") != std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

class PrefsPersistenceTest : public ::testing::Test {
 protected:
  std::filesystem::path SettingsFile() const { return m_Dir.Path() / framework::SettingManager::kFileName; }

  // Coins 123, part 3 on gun 105's stock, revive count 0, and a few more values; saved.
  void SaveFirstLaunch() {
    // The Launch ends with this function, so whatever a later Launch sees must have come from the
    // file. A failed ASSERT here leaves only this helper; the calling test carries on.
    Launch first(m_Dir.Path());
    PlayerDataCenter& store = first.Store();
    store.SetCoins(123);
    store.SetEquippedPart(105, GunPartKind::GunStock, 3);
    store.SetReviveCount(0);
    store.SetCurrentGun(105);
    store.SetUnlockFlagA(105, true);
    store.SetTaskState("1:0:100:0:0:2:5:0,2:1:50:0:0:5:5:1");
    store.SetOnlineBoxState("3:1:120:1|50:1|100~200");
    ASSERT_TRUE(first.Prefs().SavePrefs());
  }

  test::TempDir m_Dir;
};

TEST_F(PrefsPersistenceTest, FirstLaunchLoadsAnEmptyStoreAndTheSaveWritesTheRecord) {
  Launch launch(m_Dir.Path());
  ASSERT_TRUE(launch.Prefs().IsLoaded());
  // An empty store answers with the getters' fallbacks: no coins and level progress 1.
  EXPECT_EQ(launch.Store().GetCoinsOrZero(), 0.0);
  EXPECT_EQ(launch.Store().GetLevelProgress(false, 1), 1);
  ASSERT_TRUE(launch.Prefs().SavePrefs());
  const json file = ReadFile(SettingsFile());
  ASSERT_TRUE(file.contains("PlayerDataCenter"));
  EXPECT_EQ(file["PlayerDataCenter"]["RootName"], "PlayerDataCenter");
  EXPECT_TRUE(file["PlayerDataCenter"]["NodeNames"].is_array());
}

TEST_F(PrefsPersistenceTest, ProgressSurvivesARestartButTheReviveCountDoesNot) {
  SaveFirstLaunch();
  Launch second(m_Dir.Path());
  PlayerDataCenter& store = second.Store();
  EXPECT_EQ(store.GetCoinsOrZero(), 123.0);
  EXPECT_EQ(store.GetEquippedPart(105, GunPartKind::GunStock), 3);
  // The saved launch had set the count to 0, so 1 can only be the getter's fallback: the count was
  // not stored. A count of 1 in the setup would have proved nothing.
  EXPECT_EQ(store.GetReviveCountOrOne(), 1);
  EXPECT_EQ(store.GetCurrentGunOrOne(), 105);
  EXPECT_TRUE(store.GetUnlockFlagAOrFalse(105));
  EXPECT_EQ(store.GetTaskState(), "1:0:100:0:0:2:5:0,2:1:50:0:0:5:5:1");
  EXPECT_EQ(store.GetOnlineBoxState(), "3:1:120:1|50:1|100~200");
}

TEST_F(PrefsPersistenceTest, TheSettingsFileHoldsOnlyBase64ValuesUnderTheRecordsNames) {
  SaveFirstLaunch();
  const json file = ReadFile(SettingsFile());
  ASSERT_EQ(file.size(), 1u);
  const json& record = file["PlayerDataCenter"];
  std::vector<std::string> members;
  for (const auto& [key, value] : record.items()) {
    members.push_back(key);
  }
  // The JSON library keeps object members sorted by name, so the expected list is alphabetical and
  // does not show the order of writing.
  EXPECT_EQ(members, (std::vector<std::string>{"NodeNames", "NodeValues", "RootName"}));
  const json& names = record["NodeNames"];
  const json& values = record["NodeValues"];
  ASSERT_EQ(names.size(), values.size());
  for (const json& value : values) {
    const std::string text = value.get<std::string>();
    // Checks the outer form first, the Base64 alphabet and a length in groups of four, and then
    // that the value really deciphers.
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos)
        << text;
    EXPECT_EQ(text.size() % 4, 0u) << text;
    EXPECT_TRUE(core::StringCipher::Decrypt(text).Ok()) << text;
  }
  const int coins = IndexOf(names, "Coins");
  // The position must be checked before the cast, as -1 would become a huge index.
  ASSERT_GE(coins, 0);
  EXPECT_EQ(Plain(values[static_cast<size_t>(coins)]), "123");
  const int parts = IndexOf(names, "PlayerDataCenter|CurPartComponent_105_GunStock");
  ASSERT_GE(parts, 0);
  // Nothing stands before the bar here; the part number 3 follows it.
  EXPECT_EQ(Plain(values[static_cast<size_t>(parts)]), "|3");
  EXPECT_EQ(IndexOf(names, "ReviveCount"), -1);
  std::ifstream in(SettingsFile());
  std::stringstream raw;
  raw << in.rdbuf();
  // The task state holds this piece in plain form, so finding it in the raw file would mean that a
  // value was written unenciphered.
  EXPECT_EQ(raw.str().find("1:0:100"), std::string::npos);
}

TEST_F(PrefsPersistenceTest, NestedEntryJoinsTheGrandchildrenWithStarsAfterABar) {
  Launch launch(m_Dir.Path());
  launch.Store().SetEquippedPart(105, GunPartKind::GunStock, 3);
  launch.Store().SetEquippedPart(105, GunPartKind::GunSight, 7);
  ASSERT_TRUE(launch.Prefs().SavePrefs());
  const json file = ReadFile(SettingsFile());
  const json& record = file["PlayerDataCenter"];
  // One name entry carries both grandchildren, joined by a star, and its value lists their texts
  // in the same order: 3 for the stock and 7 for the sight give |3*7.
  const int nested = IndexOf(record["NodeNames"], "PlayerDataCenter|CurPartComponent_105_GunStock*CurPartComponent_105_GunSight");
  ASSERT_GE(nested, 0);
  EXPECT_EQ(Plain(record["NodeValues"][static_cast<size_t>(nested)]), "|3*7");

  Launch next(m_Dir.Path());
  EXPECT_EQ(next.Store().GetEquippedPart(105, GunPartKind::GunStock), 3);
  EXPECT_EQ(next.Store().GetEquippedPart(105, GunPartKind::GunSight), 7);
}

TEST_F(PrefsPersistenceTest, SavingTwiceStoresTheSameRecord) {
  SaveFirstLaunch();
  Launch launch(m_Dir.Path());
  launch.Store().GetCoinsOrZero();
  ASSERT_TRUE(launch.Prefs().SavePrefs());
  const json once = ReadFile(SettingsFile());
  ASSERT_TRUE(launch.Prefs().SavePrefs());
  // The comparison covers the enciphered texts too, so it holds only if the same tree gives the
  // same order of names and equal input enciphers to equal output.
  EXPECT_EQ(ReadFile(SettingsFile()), once);
}

TEST_F(PrefsPersistenceTest, TheGameManagersProgressSaverIsThePreferencesModule) {
  {
    Launch launch(m_Dir.Path());
    launch.Store().SetCoins(77);
    // Saves through the interface alone, as a caller that knows nothing of the preferences module
    // would.
    core::ports::IProgressSaver& saver = launch.Prefs();
    saver.SaveProgress();
  }
  Launch next(m_Dir.Path());
  EXPECT_EQ(next.Store().GetCoinsOrZero(), 77.0);
}

TEST_F(PrefsPersistenceTest, ASaveBeforeTheLoadDoesNothing) {
  SaveFirstLaunch();
  const json before = ReadFile(SettingsFile());
  Launch notLoaded(m_Dir.Path(), /*load=*/false);
  EXPECT_FALSE(notLoaded.Prefs().IsLoaded());
  // Without this refusal the tree, still empty before the restore, could replace the saved
  // progress. The file is compared afterwards to show that it was left alone.
  EXPECT_FALSE(notLoaded.Prefs().SavePrefs());
  EXPECT_THROW(notLoaded.Prefs().GetStore(), engine::AssertionFailure);
  EXPECT_EQ(ReadFile(SettingsFile()), before);
}

TEST_F(PrefsPersistenceTest, WritersRunInTheirFixedOrderBeforeTheTreeIsSaved) {
  std::vector<std::string> order;
  {
    Launch launch(m_Dir.Path());
    ProgressWriterRegistry& writers = launch.Prefs().Writers();
    // Registers from the last slot to the first, so the order checked below can only come from the
    // slots and not from the order of registration.
    for (int slot = kProgressWriterSlotCount - 1; slot >= 0; --slot) {
      const auto which = static_cast<ProgressWriterSlot>(slot);
      writers.Set(which, [&order, which](PlayerDataCenter&) { order.push_back(ToString(which)); });
    }
    // Setting a slot again replaces its writer, which is why Tasks appears once in the result. Its
    // change to the store must reach the file, which proves that the writers run before the tree
    // is saved.
    writers.Set(ProgressWriterSlot::Tasks, [&order](PlayerDataCenter& store) {
      order.push_back("Tasks");
      store.SetTaskState("written at save");
    });
    // A writer that throws costs one error naming its slot. The remaining writers still run and
    // the save still succeeds, so Remark is simply absent from the order below.
    writers.Set(ProgressWriterSlot::Remark, [](PlayerDataCenter&) -> void { throw std::runtime_error("boom"); });
    test::LogCapture log;
    ASSERT_TRUE(launch.Prefs().SavePrefs());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "Remark"), 1);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"TryGunState", "OnlineBoxes", "Tasks", "AirdropStep", "AddCoinOffers",
                                             "ClockState", "LevelCounters", "Guidance", "DailyStats"}));
  Launch next(m_Dir.Path());
  EXPECT_EQ(next.Store().GetTaskState(), "written at save");
}

TEST_F(PrefsPersistenceTest, DailyStatsAreLoadedAfterTheRestoreAndSavedWithTheRest) {
  // The module is handed a plain pointer, so the recorder is declared outside the Launch and
  // outlives it.
  DailyStatsRecorder recorder;
  {
    Launch launch(m_Dir.Path());
    launch.Prefs().AttachDailyStats(&recorder);
    recorder.RewardedTotal = 5;
    recorder.VideoDays[0] = 2;
    ASSERT_TRUE(launch.Prefs().SavePrefs());
  }
  DailyStatsRecorder later;
  Launch next(m_Dir.Path(), /*load=*/false);
  // Attached between start and load, because the load is what fills the recorder from the restored
  // values.
  next.Prefs().AttachDailyStats(&later);
  next.Component().LoadAllData();
  EXPECT_EQ(later.RewardedTotal, 5);
  EXPECT_EQ(later.VideoDays[0], 2);
}

TEST_F(PrefsPersistenceTest, AGrandchildWithChildrenIsSavedWithoutThemAndOneErrorIsLogged) {
  {
    Launch launch(m_Dir.Path());
    launch.Store().SetCoins(9);
    launch.Nodes().GetOrAddNode("PlayerDataCenter.Deep.Mid")->SetText("m");
    // The record has room for two levels below the root. Deep and Mid fit, but Bottom is a third
    // level: it is left out, and the error names its parent while the rest is saved.
    launch.Nodes().GetOrAddNode("PlayerDataCenter.Deep.Mid.Bottom")->SetText("b");
    test::LogCapture log;
    ASSERT_TRUE(launch.Prefs().SavePrefs());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "Deep.Mid"), 1);
  }
  Launch next(m_Dir.Path());
  EXPECT_EQ(next.Store().GetCoinsOrZero(), 9.0);
  EXPECT_EQ(next.Nodes().GetText("PlayerDataCenter.Deep.Mid"), "m");
  EXPECT_EQ(next.Nodes().GetNode("PlayerDataCenter.Deep.Mid.Bottom"), nullptr);
}

TEST_F(PrefsPersistenceTest, ADamagedValueIsSkippedAloneLoggedOnceAndKeptInABackup) {
  struct Damage {
    const char* label;
    std::string key;  // the name entry the error must name
    std::function<void(json& record)> apply;
  };
  // The return type is spelled out because a deduced one would yield a copy, and the cases below
  // must write into the record itself.
  auto valueOf = [](json& record, const std::string& name) -> json& {
    return record["NodeValues"][static_cast<size_t>(IndexOf(record["NodeNames"], name))];
  };
  // The first three cases fail at successive steps of reading a value: decoding the Base64,
  // checking for whole cipher blocks, and deciphering. The others break the type of a value or the
  // match between names and values.
  const std::vector<Damage> damages{
      {"not Base64", "Coins", [&](json& r) { valueOf(r, "Coins") = "%%not base64%%"; }},
      {"not whole blocks", "Coins", [&](json& r) { valueOf(r, "Coins") = "QUJDREU="; }},
      {"bad padding", "Coins",
       [&](json& r) {
         std::string text = valueOf(r, "Coins").get<std::string>();
         // Picks a letter that surely differs from the first one. Length and alphabet stay valid,
         // so the damage shows only when the value is deciphered.
         text[0] = text[0] == 'A' ? 'B' : 'A';
         valueOf(r, "Coins") = text;
       }},
      {"not a text", "Coins", [&](json& r) { valueOf(r, "Coins") = 17; }},
      {"nested values short", "PlayerDataCenter|CurPartComponent_105_GunStock*CurPartComponent_105_GunSight",
       [&](json& r) {
         // The name now promises two parts while the value still holds one. The entry is dropped
         // as a whole, so even the stock's 3 is lost and the getter answers -1.
         r["NodeNames"][static_cast<size_t>(IndexOf(r["NodeNames"], "PlayerDataCenter|CurPartComponent_105_GunStock"))] =
             "PlayerDataCenter|CurPartComponent_105_GunStock*CurPartComponent_105_GunSight";
       }},
      {"value list short", "UnlockGun_105",
       [&](json& r) {
         const int at = IndexOf(r["NodeNames"], "UnlockGun_105");
         json names = json::array();
         json values = json::array();
         for (size_t i = 0; i < r["NodeNames"].size(); ++i) {
           if (static_cast<int>(i) != at) {
             names.push_back(r["NodeNames"][i]);
             values.push_back(r["NodeValues"][i]);
           }
         }
         // The name goes to the end without a value, so it alone lacks a partner. Leaving out a
         // value in the middle would shift the later ones onto wrong names.
         names.push_back("UnlockGun_105");
         r["NodeNames"] = names;
         r["NodeValues"] = values;
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.label);
    // The cases share the fixture's folder, so it is emptied each time; a backup left by the
    // previous case would spoil the count of one.
    std::filesystem::remove_all(m_Dir.Path());
    std::filesystem::create_directories(m_Dir.Path());
    SaveFirstLaunch();
    json file = ReadFile(SettingsFile());
    damage.apply(file["PlayerDataCenter"]);
    WriteFile(SettingsFile(), file);
    // Copied before the launch, since the backup is compared with the damaged record alone and not
    // with the whole settings file.
    const json damagedRecord = file["PlayerDataCenter"];

    {
      test::LogCapture log;
      Launch next(m_Dir.Path());
      EXPECT_EQ(log.ErrorCount(), 1);
      EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "'" + damage.key + "'"), 1);
      ASSERT_TRUE(next.Prefs().IsLoaded());
      PlayerDataCenter& store = next.Store();
      // Only the entry named by the key falls back; the checks that follow show that its
      // neighbours were restored.
      EXPECT_EQ(store.GetCoinsOrZero(), damage.key == "Coins" ? 0.0 : 123.0);
      EXPECT_EQ(store.GetEquippedPart(105, GunPartKind::GunStock),
                damage.key.starts_with("PlayerDataCenter|") ? -1 : 3);
      EXPECT_EQ(store.GetUnlockFlagAOrFalse(105), damage.key != "UnlockGun_105");
      EXPECT_EQ(store.GetCurrentGunOrOne(), 105);
      EXPECT_EQ(store.GetTaskState(), "1:0:100:0:0:2:5:0,2:1:50:0:0:5:5:1");

      const std::vector<std::filesystem::path> backups = Backups(m_Dir.Path());
      ASSERT_EQ(backups.size(), 1u);
      EXPECT_EQ(next.Prefs().LastBackupPath(), backups[0]);
      EXPECT_EQ(ReadFile(backups[0]), damagedRecord);

      // Saving after a partial restore writes a sound record again. That is why the next launch
      // logs nothing and adds no second backup, while the first backup stays.
      store.SetCoins(store.GetCoinsOrZero() + 1);
      EXPECT_TRUE(next.Prefs().SavePrefs());
    }
    test::LogCapture log;
    Launch clean(m_Dir.Path());
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(clean.Store().GetCurrentGunOrOne(), 105);
    EXPECT_EQ(Backups(m_Dir.Path()).size(), 1u);
  }
}

TEST_F(PrefsPersistenceTest, AValueThatDecipheresButDoesNotParseFallsBackWhenRead) {
  SaveFirstLaunch();
  json file = ReadFile(SettingsFile());
  json& record = file["PlayerDataCenter"];
  // The text deciphers well but is not a number, so it passes the restore and fails only when the
  // getter parses it. The getter then logs the name and falls back to gun 1.
  record["NodeValues"][static_cast<size_t>(IndexOf(record["NodeNames"], "CurGunId"))] =
      core::StringCipher::Encrypt("one hundred five");
  WriteFile(SettingsFile(), file);
  Launch next(m_Dir.Path());
  // The capture starts after the launch, so the one error it counts comes from the read.
  test::LogCapture log;
  EXPECT_EQ(next.Store().GetCurrentGunOrOne(), 1);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "CurGunId"), 1);
  EXPECT_EQ(next.Store().GetCoinsOrZero(), 123.0);
}

TEST_F(PrefsPersistenceTest, ARecordOfTheWrongShapeStartsEmptyAndIsKept) {
  json file = json::object();
  file["PlayerDataCenter"] = json::array({1, 2, 3});
  // An unrelated setting beside the broken record. It is read back with a default of true, so
  // getting false proves that the stored value survived the save.
  file["Setting.Shake"] = false;
  WriteFile(SettingsFile(), file);
  {
    test::LogCapture log;
    Launch launch(m_Dir.Path());
    EXPECT_EQ(log.ErrorCount(), 1);
    ASSERT_TRUE(launch.Prefs().IsLoaded());
    EXPECT_EQ(Backups(m_Dir.Path()).size(), 1u);
    launch.Store().SetCoins(4);
    ASSERT_TRUE(launch.Prefs().SavePrefs());
    EXPECT_FALSE(launch.Settings().GetBool("Setting.Shake", true));
  }
  Launch next(m_Dir.Path());
  EXPECT_EQ(next.Store().GetCoinsOrZero(), 4.0);
}

// A folder that refuses the save (here: a file stands where the data folder should be) is told
// once with a toast, however often it refuses, and again only after a save went through.
TEST_F(PrefsPersistenceTest, ARefusedSaveIsToldOnceUntilASaveGoesThrough) {
  const std::filesystem::path folder = m_Dir.Path() / "data";
  std::ofstream(folder) << "in the way";
  Launch launch(folder);
  int toasts = 0;
  // Counts only toasts with the module's cannot-save text: the comparison adds 1 when it matches
  // and 0 otherwise.
  launch.Bus().Subscribe(core::ShowToastEventArgs::EventId(), {this, 1},
                         [&](const void*, const framework::GameEventArgs& e) {
                           const auto& toast = static_cast<const core::ShowToastEventArgs&>(e);
                           toasts += toast.GetText() == GamePrefsDataModule::kCannotSaveText;
                         });
  auto save = [&] {
    const bool saved = launch.Prefs().SavePrefs();
    // The toast reaches the handler when the bus is updated, so each attempt is followed by an
    // update before the count is checked.
    launch.Bus().Update();
    return saved;
  };
  test::LogCapture log;
  EXPECT_FALSE(save());
  EXPECT_FALSE(save());
  EXPECT_EQ(toasts, 1);
  EXPECT_EQ(log.ErrorCount(), 2) << "each refusal is logged";
  // Only the obstructing file is removed; the save that follows must manage without a folder
  // prepared by the test.
  std::filesystem::remove(folder);
  EXPECT_TRUE(save());
  // The successful save has left a folder with content, so it has to be removed recursively before
  // a file can take its place.
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "in the way again";
  EXPECT_FALSE(save());
  EXPECT_EQ(toasts, 2);
}

}  // namespace
}  // namespace sniper::data
