#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/IProgressSaver.h"
#include "data/modules/GameDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/progress/ProgressWriterRegistry.h"
#include "data/progress/SavedDataNodes.h"

namespace sniper::framework {
class DataNode;
}

namespace sniper::data {

class DailyStatsRecorder;

// Owns the progress store and moves its subtree between the data-node tree and the settings
// store: at load it restores the saved record and creates the store; SavePrefs lets every module
// write its live state into the store, then saves the subtree as one enciphered record and
// writes the settings file (atomically, through the settings store).
//
// A damaged record never blocks start-up: each entry that cannot be deciphered or read is
// skipped with one error line naming its key, the record as it was is kept as a backup file in
// the data folder, and the module still counts as loaded, so later saves still happen.
class GamePrefsDataModule final : public GameDataModule, public core::ports::IProgressSaver {
 public:
  static constexpr std::string_view kRecordName = "PlayerDataCenter";
  // What the player is told when the data folder refuses a save (read-only, full): once until a
  // save succeeds again. Every later save still tries, and the file on disk keeps what it had.
  static constexpr std::string_view kCannotSaveTitle = "Progress not saved";
  static constexpr std::string_view kCannotSaveText =
      "Your progress cannot be saved:\nthe data folder is full or read-only.\nThe game keeps trying at every save.";
  static constexpr float kCannotSaveToastSeconds = 4.0f;
  static constexpr float kCannotSaveToastPosition = 185.0f;
  // Where the player hears it. The game shows it on the start-up dialog, which is up whatever
  // screen is (a save on leaving a level comes while no toast screen is open); unset, it is a
  // toast.
  using SaveRefusedNotice = std::function<void(std::string_view title, std::string_view text)>;
  static void SetSaveRefusedNotice(SaveRefusedNotice notice);
  static bool HasSaveRefusedNotice();

  GamePrefsDataModule();
  ~GamePrefsDataModule() override;

  bool IsLoaded() const { return m_IsLoaded; }
  // The store exists once the module has loaded; asking before is a programming error.
  PlayerDataCenter& GetStore();
  PlayerDataCenter* Store() { return m_Store.get(); }

  // Modules set their writer here when they load.
  ProgressWriterRegistry& Writers() { return m_Writers; }
  // The recorder is owned by the analytics side; it is loaded with the store and saved last.
  // Attaching after the load loads it at once.
  void AttachDailyStats(DailyStatsRecorder* recorder);
  DailyStatsRecorder* DailyStats() const { return m_DailyStats; }

  // Does nothing (false) before the load. False when the record or the file could not be written;
  // the first such failure since the last good save tells the player (kCannotSaveText).
  bool SavePrefs();
  // The game manager's save on pause and quit.
  void SaveProgress() override { SavePrefs(); }

  // The steps, public for the tests of the record form.
  SavedDataNodes ReadSavedRecord();
  void RestoreNodes(const SavedDataNodes& record);
  void SaveStoreTree() { SaveNodeTree(kRecordName); }
  void SaveNodeTree(std::string_view rootName);
  void FlushModules();

  // The backup of the last damaged record read, if one was written.
  const std::filesystem::path& LastBackupPath() const { return m_LastBackup; }

 protected:
  void OnLoad() override;

 private:
  void CollectNodes(const std::vector<framework::DataNode*>& children, SavedDataNodes& record) const;
  // False (the entry is left out) when the nested level cannot be written back readably.
  bool AppendChildNodes(const framework::DataNode& node, std::string& name, std::string& value) const;
  void KeepBackup(std::string_view recordText);
  void ReportSave(bool saved);
  bool RestoreEntry(framework::DataNode& root, const std::string& name, const std::string& cipherText);

  std::unique_ptr<PlayerDataCenter> m_Store;
  bool m_IsLoaded = false;
  ProgressWriterRegistry m_Writers;
  DailyStatsRecorder* m_DailyStats = nullptr;
  // Text of the record as read, kept until the restore decides whether it needs a backup.
  std::string m_ReadRecordText;
  bool m_ReadRecordDamaged = false;
  SavedDataNodes::NonTextEntries m_NonTextEntries;
  std::filesystem::path m_LastBackup;
  bool m_SaveFailureShown = false;
};

}  // namespace sniper::data
