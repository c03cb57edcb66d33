/*
 * Restores the player's progress from one saved record into the data-node tree and writes the tree
 * back. Loading reads the record as JSON, deciphers its values into nodes and then builds the
 * progress store on that tree; entries that cannot be read are skipped and a copy of the record is
 * set aside. Saving runs the registered writers into the store, gathers nodes into parallel lists
 * of names and enciphered values, and asks the settings store to write them. Children are folded
 * into their parent's entry with '|' and '*', a form that RestoreEntry and AppendChildNodes must
 * share.
 */
#include "data/progress/GamePrefsDataModule.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/cipher/StringCipher.h"
#include "core/events/MenuEvents.h"
#include "data/progress/DailyStatsRecorder.h"
#include "engine/base/Assert.h"
#include "engine/log/Log.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/setting/SettingManager.h"

namespace sniper::data {
namespace {

constexpr char kNestBar = '|';
constexpr char kNestStar = '*';

// Keeps empty parts, so the number of parts is always one more than the number of separators:
// "a**b" split at '*' gives three, and an empty text gives one empty part. RestoreEntry relies on
// this when it compares counts.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) {
      return parts;
    }
    start = at + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, char separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) {
      out += separator;
    }
    out += parts[i];
  }
  return out;
}

bool HasNestMark(std::string_view text) {
  return text.find(kNestBar) != std::string_view::npos || text.find(kNestStar) != std::string_view::npos;
}

// Holds the one notice shared by all instances of the module; as a local static it is constructed
// on first use, whatever the order of static initialisation elsewhere.
GamePrefsDataModule::SaveRefusedNotice& SaveRefusedNoticeSlot() {
  static GamePrefsDataModule::SaveRefusedNotice s_Notice;
  return s_Notice;
}

}  // namespace

void GamePrefsDataModule::SetSaveRefusedNotice(SaveRefusedNotice notice) { SaveRefusedNoticeSlot() = std::move(notice); }

bool GamePrefsDataModule::HasSaveRefusedNotice() { return static_cast<bool>(SaveRefusedNoticeSlot()); }

GamePrefsDataModule::GamePrefsDataModule() = default;
GamePrefsDataModule::~GamePrefsDataModule() = default;

PlayerDataCenter& GamePrefsDataModule::GetStore() {
  // Only a successful OnLoad creates the store, so calling this earlier breaks the precondition.
  SNIPER_ASSERT(m_Store != nullptr, "the progress store exists only after GamePrefsDataModule has loaded");
  return *m_Store;
}

void GamePrefsDataModule::AttachDailyStats(DailyStatsRecorder* recorder) {
  m_DailyStats = recorder;
  if (recorder == nullptr) {
    m_Writers.Remove(ProgressWriterSlot::DailyStats);
    return;
  }
  // The writer captures the bare pointer, so the recorder has to outlive every later save or be
  // detached first by passing null.
  m_Writers.Set(ProgressWriterSlot::DailyStats, [recorder](PlayerDataCenter& store) { recorder->Save(store); });
  // A recorder attached after the load is filled here and one attached before it is filled by
  // OnLoad, so either order works.
  if (m_Store) {
    recorder->Load(*m_Store);
  }
}

void GamePrefsDataModule::OnLoad() {
  if (m_IsLoaded) {
    // A second restore would overwrite progress made since the first one.
    engine::log::Warn("GamePrefsDataModule: already loaded; the saved record is not read again");
    return;
  }
  if (Services().dataNode == nullptr) {
    engine::log::Error("GamePrefsDataModule: no data-node tree; the progress store cannot be created");
    return;
  }
  // The saved values go into the tree before the store is built on it, so the store starts with
  // them in place.
  RestoreNodes(ReadSavedRecord());
  m_Store = std::make_unique<PlayerDataCenter>(*Services().dataNode, Services().event, Services().clock);
  m_IsLoaded = true;
  if (m_DailyStats != nullptr) {
    m_DailyStats->Load(*m_Store);
  }
}

// Besides the record, this leaves the raw text, the damage flag and the list of non-text entries
// in members for RestoreNodes, which uses and then clears them.
SavedDataNodes GamePrefsDataModule::ReadSavedRecord() {
  m_ReadRecordText.clear();
  m_ReadRecordDamaged = false;
  m_NonTextEntries = {};
  SavedDataNodes record;
  framework::SettingManager* settings = Services().setting;
  if (settings == nullptr) {
    engine::log::Error("GamePrefsDataModule: no settings store; the progress starts empty and is never saved");
    return record;
  }
  nlohmann::json json;
  // No saved record is the normal first start: the result is empty and nothing is reported as
  // damaged.
  if (!settings->GetJson(kRecordName, json)) {
    return record;
  }
  // Compact: the copy kept aside is never larger than the record as read.
  m_ReadRecordText = json.dump();
  std::vector<std::string> problems;
  record = SavedDataNodes::FromJson(json, problems, m_NonTextEntries);
  for (const std::string& problem : problems) {
    engine::log::Error("GamePrefsDataModule: the saved record is damaged: {}", problem);
  }
  m_ReadRecordDamaged = !problems.empty() || !m_NonTextEntries.names.empty() || !m_NonTextEntries.values.empty();
  return record;
}

// Names and values are matched by index. A bad entry is skipped and the rest still load, but any
// damage causes the whole record to be kept as a backup.
void GamePrefsDataModule::RestoreNodes(const SavedDataNodes& record) {
  bool damaged = m_ReadRecordDamaged;
  framework::DataNodeManager* nodes = Services().dataNode;
  if (nodes == nullptr) {
    engine::log::Error("GamePrefsDataModule: no data-node tree to restore the progress into");
    return;
  }
  if (record.NodeNames) {
    if (record.RootName != kRecordName) {
      engine::log::Error("GamePrefsDataModule: the saved record names the root '{}'; it is read into '{}'",
                         record.RootName, kRecordName);
      damaged = true;
    }
    framework::DataNode* root = nodes->GetOrAddNode(kRecordName);
    static const std::vector<std::string> kNoValues;
    const std::vector<std::string>& values = record.NodeValues ? *record.NodeValues : kNoValues;
    const std::vector<std::string>& names = *record.NodeNames;
    auto listed = [](const std::vector<size_t>& indexes, size_t i) {
      return std::find(indexes.begin(), indexes.end(), i) != indexes.end();
    };
    for (size_t i = 0; i < names.size(); ++i) {
      // Damage is not flagged for non-text entries here, because ReadSavedRecord has already
      // counted them in m_ReadRecordDamaged.
      if (listed(m_NonTextEntries.names, i)) {
        engine::log::Error("GamePrefsDataModule: saved entry {} has no readable name; it was skipped", i);
        continue;
      }
      if (listed(m_NonTextEntries.values, i)) {
        engine::log::Error("GamePrefsDataModule: the saved value of '{}' is not a text; it was skipped", names[i]);
        continue;
      }
      // Happens when the value list is shorter than the name list: with five names and three
      // values, the entries at index 3 and 4 are skipped.
      if (i >= values.size()) {
        engine::log::Error("GamePrefsDataModule: the saved value of '{}' is missing; it was skipped", names[i]);
        damaged = true;
        continue;
      }
      if (!RestoreEntry(*root, names[i], values[i])) {
        damaged = true;
      }
    }
    if (values.size() > names.size()) {
      engine::log::Error("GamePrefsDataModule: the saved record has {} values without a name; they were skipped",
                         values.size() - names.size());
      damaged = true;
    }
  }
  // The next save writes the record anew from the tree, which lacks the skipped entries, so this
  // copy is what still holds them. The text as read is preferred, since parsing may already have
  // dropped parts of it.
  if (damaged) {
    KeepBackup(m_ReadRecordText.empty() ? record.ToJson().dump() : m_ReadRecordText);
  }
  m_ReadRecordText.clear();
  m_ReadRecordDamaged = false;
  m_NonTextEntries = {};
}

// Reads a flat entry as one child of the root and a nested one as a child with children of its
// own. The name "Box|A*B" with the deciphered value "x|1*2" gives Box the text x and the children
// A = 1 and B = 2.
bool GamePrefsDataModule::RestoreEntry(framework::DataNode& root, const std::string& name,
                                       const std::string& cipherText) {
  if (name.empty()) {
    engine::log::Error("GamePrefsDataModule: a saved entry has no name; it was skipped");
    return false;
  }
  const core::DecryptResult plain = core::StringCipher::Decrypt(cipherText);
  if (!plain) {
    engine::log::Error("GamePrefsDataModule: the saved value of '{}' cannot be deciphered ({}); it was skipped", name,
                       core::ToString(plain.error));
    return false;
  }
  const size_t nameBar = name.find(kNestBar);
  // Only the name decides whether an entry is nested, so a flat value may contain '|' and is
  // stored whole.
  if (nameBar == std::string::npos) {
    root.GetOrAddChild(name)->SetText(plain.text);
    return true;
  }
  const size_t valueBar = plain.text.find(kNestBar);
  const std::string childName = name.substr(0, nameBar);
  const std::vector<std::string> childNames = Split(std::string_view(name).substr(nameBar + 1), kNestStar);
  // Everything is checked before the first node is created, so a mismatched entry leaves nothing
  // half restored.
  bool readable = valueBar != std::string::npos && !childName.empty();
  for (const std::string& childNameK : childNames) {
    readable = readable && !childNameK.empty() && childNameK.find(kNestBar) == std::string::npos;
  }
  std::vector<std::string> childValues;
  if (readable) {
    childValues = Split(std::string_view(plain.text).substr(valueBar + 1), kNestStar);
    // Each child needs exactly one value, which may be empty; the names "A*B" with the values "1*"
    // restore B as an empty text.
    readable = childValues.size() == childNames.size();
  }
  if (!readable) {
    engine::log::Error("GamePrefsDataModule: the saved nested entry '{}' does not match its value; it was skipped",
                       name);
    return false;
  }
  framework::DataNode* child = root.GetOrAddChild(childName);
  child->SetText(plain.text.substr(0, valueBar));
  for (size_t k = 0; k < childNames.size(); ++k) {
    child->GetOrAddChild(childNames[k])->SetText(childValues[k]);
  }
  return true;
}

void GamePrefsDataModule::KeepBackup(std::string_view recordText) {
  const framework::SettingManager* settings = Services().setting;
  if (settings == nullptr || settings->DataFolder().empty()) {
    engine::log::Warn("GamePrefsDataModule: no data folder to keep the damaged record in");
    return;
  }
  const std::filesystem::path folder = settings->DataFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path path;
  // Takes the first free number, so earlier backups are never overwritten: with -1 and -2 present
  // the copy becomes -3. If the check itself fails, exists returns false and the loop ends;
  // opening the file then shows whether the path is usable.
  for (int n = 1;; ++n) {
    path = folder / (std::string(kRecordName) + ".damaged-" + std::to_string(n) + ".json");
    if (!std::filesystem::exists(path, ec)) {
      break;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << recordText << '\n';
  // Closed before the test because buffered text may reach the disk only now, and a full disk
  // would otherwise go unnoticed.
  out.close();
  if (!out) {
    engine::log::Warn("GamePrefsDataModule: the damaged record could not be kept as {}", path.string());
    return;
  }
  m_LastBackup = path;
  engine::log::Warn("GamePrefsDataModule: the damaged record was kept as {}", path.string());
}

bool GamePrefsDataModule::SavePrefs() {
  // Before a load there is nothing of the player's to write, and saving could replace a good
  // record with an empty one.
  if (!m_IsLoaded) {
    return false;
  }
  framework::SettingManager* settings = Services().setting;
  if (settings == nullptr) {
    engine::log::Error("GamePrefsDataModule: no settings store; the progress is not saved");
    return false;
  }
  // Checked before anything is written, so that values which could not be enciphered never replace
  // the saved ones.
  if (!core::StringCipher::IsAvailable()) {
    engine::log::Error("GamePrefsDataModule: values cannot be enciphered; the saved progress is left as it was");
    return false;
  }
  // The writers put their state into the store first, in two groups, so that the tree saved
  // afterwards contains it. The last group runs in FlushModules, which can also be called by
  // itself.
  m_Writers.Run(ProgressWriterSlot::TryGunState, ProgressWriterSlot::OnlineBoxes, *m_Store);
  FlushModules();
  SaveStoreTree();
  const bool saved = settings->Save();
  ReportSave(saved);
  return saved;
}

void GamePrefsDataModule::ReportSave(bool saved) {
  if (saved) {
    // A successful save arms the message again, so after failure, success and failure the player
    // is told twice, but only once for a run of failures.
    m_SaveFailureShown = false;
    return;
  }
  // The settings store has logged why; the player hears it once, however often the folder refuses.
  if (m_SaveFailureShown) {
    return;
  }
  m_SaveFailureShown = true;
  // A notice that has been set replaces the toast; the player never gets both from one failure.
  if (SaveRefusedNoticeSlot()) {
    SaveRefusedNoticeSlot()(kCannotSaveTitle, kCannotSaveText);
    return;
  }
  auto* toast = core::ShowToastEventArgs::Create(std::string(kCannotSaveText), kCannotSaveToastSeconds,
                                                 kCannotSaveToastPosition);
  if (Services().event != nullptr) {
    Services().event->Fire(this, toast);
  } else {
    // Without an event component nobody takes the toast arguments over, so they go back to the
    // pool here.
    framework::ReferencePool::Release(toast);
  }
}

void GamePrefsDataModule::FlushModules() {
  if (m_Store) {
    m_Writers.Run(ProgressWriterSlot::Tasks, ProgressWriterSlot::DailyStats, *m_Store);
  }
}

// Hands the record to the settings store only; SavePrefs asks that store to write it out with
// Save. When a service or the root is missing, the record already there stays as it was.
void GamePrefsDataModule::SaveNodeTree(std::string_view rootName) {
  framework::DataNodeManager* nodes = Services().dataNode;
  framework::SettingManager* settings = Services().setting;
  if (nodes == nullptr || settings == nullptr) {
    engine::log::Error("GamePrefsDataModule: no data-node tree or settings store to save '{}' with", rootName);
    return;
  }
  framework::DataNode* root = nodes->GetOrAddNode(rootName);
  if (root == nullptr) {
    return;
  }
  SavedDataNodes record;
  record.RootName = std::string(rootName);
  CollectNodes(root->Children(), record);
  settings->SetJson(rootName, record.ToJson());
}

// A name and its value are added together, after all checks, so the two lists keep the same length
// and order that RestoreNodes depends on.
void GamePrefsDataModule::CollectNodes(const std::vector<framework::DataNode*>& children,
                                       SavedDataNodes& record) const {
  std::vector<std::string> names;
  std::vector<std::string> values;
  names.reserve(children.size());
  values.reserve(children.size());
  for (const framework::DataNode* child : children) {
    std::string name = child->Name();
    std::string value = child->GetText();
    // RestoreEntry would take a '|' in the name for the start of a child list, so such a node is
    // left out.
    if (name.find(kNestBar) != std::string::npos) {
      engine::log::Error("GamePrefsDataModule: node '{}' has a '|' in its name and is not saved", child->FullName());
      continue;
    }
    if (child->ChildCount() > 0 && !AppendChildNodes(*child, name, value)) {
      continue;
    }
    names.push_back(std::move(name));
    // Enciphered after the children's values were appended, so the parent's and children's texts
    // form one cipher text; the names stay readable.
    values.push_back(core::StringCipher::Encrypt(value));
  }
  // Assigned even when nothing was collected, which gives lists that are present but empty rather
  // than absent.
  record.NodeNames = std::move(names);
  record.NodeValues = std::move(values);
}

// Changes name and value only at the end, once all children are gathered; a false result leaves
// both untouched and makes the caller drop the node.
bool GamePrefsDataModule::AppendChildNodes(const framework::DataNode& node, std::string& name,
                                           std::string& value) const {
  // On loading, the first '|' ends the parent's text, so one inside that text would move the
  // split. A '*' does no harm here, since only the part after the bar is split at stars.
  if (value.find(kNestBar) != std::string::npos) {
    engine::log::Error("GamePrefsDataModule: node '{}' holds a '|' and has children; it is not saved",
                       node.FullName());
    return false;
  }
  std::vector<std::string> childNames;
  std::vector<std::string> childValues;
  for (const framework::DataNode* child : node.Children()) {
    const std::string childValue = child->GetText();
    // A mark inside a child would change the number of parts read back and cost the whole entry.
    // Only this child is left out; its siblings are still saved.
    if (child->Name().empty() || HasNestMark(child->Name()) || HasNestMark(childValue)) {
      engine::log::Error("GamePrefsDataModule: node '{}' has a '|' or '*' in its name or text; it is not saved",
                         child->FullName());
      continue;
    }
    // The child itself is still saved with its text; only the level below it is lost.
    if (child->ChildCount() > 0) {
      engine::log::Error("GamePrefsDataModule: node '{}' is nested too deep; its children are not saved",
                         child->FullName());
    }
    childNames.push_back(child->Name());
    childValues.push_back(childValue);
  }
  // When all children were left out, the node is saved as a flat entry. A trailing '|' with no
  // names would read back as one empty child name, which RestoreEntry refuses.
  if (childNames.empty()) {
    return true;
  }
  name += kNestBar;
  name += Join(childNames, kNestStar);
  value += kNestBar;
  value += Join(childValues, kNestStar);
  return true;
}

}  // namespace sniper::data
