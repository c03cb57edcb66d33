#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/resource/VersionList.h"
#include "framework/webrequest/IWebRequestAgent.h"

namespace sniper::framework {

class DownloadManager;
class EventBus;
class GameEventArgs;

enum class CheckVersionListResult : std::uint8_t {
  Updated = 0,
  NeedUpdate = 1,
};
const char* ToString(CheckVersionListResult result);

struct UpdateVersionListCallbacks {
  std::function<void()> success;
  std::function<void(const std::string& errorMessage)> failure;
};
using CheckResourcesCompleteCallback =
    std::function<void(int movedCount, int removedCount, int updateCount, std::int64_t updateTotalLength,
                       std::int64_t updateTotalCompressedLength)>;
using UpdateResourcesCompleteCallback = std::function<void(const std::string& groupName, bool success)>;

// The updatable side of the resource component: the local version list and resource copies in
// the read-write folder, brought up to date from the update prefix address. Every downloaded
// byte is checked against the version list's lengths and hash codes before it is stored or used;
// names come from the list and are refused when they could leave the read-write folder.
// Downloads run one at a time off the main thread; callbacks and the update events (on the event
// bus) are delivered on the main thread in Update().
class ResourceUpdater {
 public:
  static constexpr const char* kVersionListFileName = "versionlist.json";
  // Tries per resource before it counts as failed.
  static constexpr int kTotalRetryCount = 3;

  ResourceUpdater(std::filesystem::path readWritePath, std::unique_ptr<IWebRequestAgent> agent);
  ~ResourceUpdater();
  ResourceUpdater(const ResourceUpdater&) = delete;
  ResourceUpdater& operator=(const ResourceUpdater&) = delete;

  void SetEventBus(EventBus* events) { m_Events = events; }
  // Told the length and time of every finished download (not owned; null: nobody is told).
  void SetDownloadManager(DownloadManager* downloads) { m_Downloads = downloads; }
  const std::filesystem::path& GetReadWritePath() const { return m_ReadWritePath; }
  void SetUpdatePrefixUri(std::string uri) { m_UpdatePrefixUri = std::move(uri); }
  const std::string& GetUpdatePrefixUri() const { return m_UpdatePrefixUri; }

  // NeedUpdate when there is no readable local list or its internal version differs.
  CheckVersionListResult CheckVersionList(std::int32_t latestInternalResourceVersion) const;
  // Downloads the list from the prefix address; it replaces the local one only when all four
  // figures match and it parses. The callback comes in a later Update().
  void UpdateVersionList(std::int32_t length, std::int32_t hashCode, std::int32_t compressedLength,
                         std::int32_t compressedHashCode, UpdateVersionListCallbacks callbacks);

  // Marks every listed resource whose local copy is missing or differs; an optional one only
  // when its name is on the extend update list. Reports in the next Update(). Without a local
  // list it logs one error and reports nothing to update.
  void CheckResources(CheckResourcesCompleteCallback done);
  // Downloads the marked resources in list order. Reports once, after the last, with success
  // false when any used up its tries (those stay marked for another call).
  void UpdateResources(UpdateResourcesCompleteCallback done);
  // Drops the queue and the completion callback; a download in flight is abandoned.
  void StopUpdateResources();
  bool IsUpdating() const { return m_UpdateDone != nullptr; }
  int GetUpdateWaitingCount() const { return static_cast<int>(m_Marked.size()); }

  // False when the name is already on the list.
  bool AddExtendUpdateName(std::string name);
  const std::vector<std::string>& GetExtendUpdateList() const { return m_ExtendUpdateList; }

  // The local copy of a listed resource, when one is stored.
  std::optional<std::filesystem::path> FindStoredCopy(const std::string& name) const;

  void Update();

 private:
  enum class FetchKind : std::uint8_t { VersionList = 0, Resource = 1 };
  struct FetchResult {
    WebReply reply;
    double seconds = 0.0;
  };
  struct Fetch {
    FetchKind kind = FetchKind::VersionList;
    std::string uri;
    VersionListEntry entry;
    std::shared_ptr<std::atomic<bool>> stop;
    std::future<FetchResult> result;
    std::uint64_t generation = 0;
  };

  std::string AddressOf(const std::string& name) const;
  std::optional<VersionList> ReadLocalList() const;
  bool IsStoredCopyCurrent(const VersionListEntry& entry) const;
  bool Store(const std::string& name, const std::string& bytes, std::string& reason) const;
  void StartFetch(FetchKind kind, VersionListEntry entry, std::int64_t maxBytes);
  void FinishVersionList(const FetchResult& result);
  void FinishResource(const FetchResult& result);
  void StartNextResource();
  void Fire(GameEventArgs* e);

  std::filesystem::path m_ReadWritePath;
  std::unique_ptr<IWebRequestAgent> m_Agent;
  EventBus* m_Events = nullptr;
  DownloadManager* m_Downloads = nullptr;
  std::string m_UpdatePrefixUri;
  std::vector<std::string> m_ExtendUpdateList;

  // Callbacks due in the next Update().
  std::vector<std::function<void()>> m_Deferred;

  std::optional<Fetch> m_InFlight;
  std::uint64_t m_Generation = 0;
  // Version list download.
  std::optional<UpdateVersionListCallbacks> m_ListCallbacks;
  // Resource update.
  std::deque<VersionListEntry> m_Marked;
  UpdateResourcesCompleteCallback m_UpdateDone;
  std::vector<VersionListEntry> m_FailedThisUpdate;
  int m_RetryCount = 0;
};

}  // namespace sniper::framework
