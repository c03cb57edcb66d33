/*
 * Compares the resources in the read-write folder with a version list and downloads those that
 * differ. The usual order is CheckVersionList, UpdateVersionList if needed, CheckResources to fill
 * the marked queue, then UpdateResources to drain it. One fetch slot, m_InFlight, is shared by
 * list and resource downloads; the worker only fetches bytes, while Update() collects the result,
 * checks and stores it, and starts the next one. m_UpdateDone being set is what marks an update as
 * running, and m_Generation tells a current fetch from an abandoned one.
 */
#include "framework/resource/ResourceUpdater.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/download/DownloadManager.h"
#include "framework/event/EventBus.h"
#include "framework/resource/AssetPath.h"
#include "framework/resource/ResourceUpdateEvents.h"

namespace sniper::framework {
namespace {

// Length and hash of the received bytes against both figure pairs of the list.
bool Matches(const std::string& bytes, std::int64_t length, std::int32_t hashCode,
             std::int64_t compressedLength, std::int32_t compressedHashCode, std::string& reason) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  const std::int32_t hash = HashCodeOf(bytes);
  // Both pairs are tested against the same bytes, so an entry can pass only if its pairs are
  // equal: 100 bytes with packed length 100 but length 250 fail the second test.
  if (size != compressedLength || hash != compressedHashCode) {
    reason = fmt::format("packed length {} / hash {} do not match the expected {} / {}", size, hash,
                         compressedLength, compressedHashCode);
    return false;
  }
  if (size != length || hash != hashCode) {
    reason =
        fmt::format("length {} / hash {} do not match the expected {} / {}", size, hash, length, hashCode);
    return false;
  }
  return true;
}

}  // namespace

const char* ToString(CheckVersionListResult result) {
  switch (result) {
    case CheckVersionListResult::Updated:
      return "Updated";
    case CheckVersionListResult::NeedUpdate:
      return "NeedUpdate";
  }
  return "Unknown";
}

ResourceUpdater::ResourceUpdater(std::filesystem::path readWritePath, std::unique_ptr<IWebRequestAgent> agent)
    : m_ReadWritePath(std::move(readWritePath)), m_Agent(std::move(agent)) {}

ResourceUpdater::~ResourceUpdater() {
  if (m_InFlight) {
    // The worker uses the agent through a raw pointer, so it has to end before m_Agent is
    // destroyed; the stop flag is set first to ask it to end early.
    m_InFlight->stop->store(true);
    m_InFlight->result.wait();
  }
}

std::string ResourceUpdater::AddressOf(const std::string& name) const {
  std::string uri = m_UpdatePrefixUri;
  // Adds a slash only where one is needed: "res" and "res/" both give "res/a.txt", and an empty
  // prefix gives the bare name.
  if (!uri.empty() && uri.back() != '/') {
    uri += '/';
  }
  return uri + name;
}

std::optional<VersionList> ResourceUpdater::ReadLocalList() const {
  std::string text;
  std::string reason;
  if (!AssetPath::ReadFile(m_ReadWritePath / kVersionListFileName, AssetPath::kMaxTextAssetBytes, text,
                           reason)) {
    return std::nullopt;
  }
  return ParseVersionList(text, reason);
}

CheckVersionListResult ResourceUpdater::CheckVersionList(std::int32_t latestInternalResourceVersion) const {
  const std::optional<VersionList> local = ReadLocalList();
  // Any difference counts, not just an older list: local version 7 against latest 5 also gives
  // NeedUpdate.
  return local && local->InternalResourceVersion == latestInternalResourceVersion
             ? CheckVersionListResult::Updated
             : CheckVersionListResult::NeedUpdate;
}

void ResourceUpdater::UpdateVersionList(std::int32_t length, std::int32_t hashCode,
                                        std::int32_t compressedLength, std::int32_t compressedHashCode,
                                        UpdateVersionListCallbacks callbacks) {
  if (m_InFlight || compressedLength <= 0) {
    const std::string why =
        m_InFlight ? "another download is running" : "the list's packed length is not positive";
    // The refusal is reported from a later Update(), so the caller never gets its callback from
    // inside this call. Only the failure callback is kept.
    m_Deferred.push_back([failure = std::move(callbacks.failure), why] {
      if (failure) {
        failure(why);
      }
    });
    return;
  }
  m_ListCallbacks = std::move(callbacks);
  VersionListEntry entry;
  entry.Name = kVersionListFileName;
  entry.Length = length;
  entry.HashCode = hashCode;
  entry.CompressedLength = compressedLength;
  entry.CompressedHashCode = compressedHashCode;
  StartFetch(FetchKind::VersionList, std::move(entry), compressedLength);
}

bool ResourceUpdater::IsStoredCopyCurrent(const VersionListEntry& entry) const {
  std::string bytes;
  std::string reason;
  // The expected length doubles as the read limit. Only the plain figures are compared here, not
  // the packed pair.
  if (!AssetPath::ReadFile(m_ReadWritePath / entry.Name, static_cast<std::size_t>(entry.Length), bytes,
                           reason)) {
    return false;
  }
  return static_cast<std::int64_t>(bytes.size()) == entry.Length && HashCodeOf(bytes) == entry.HashCode;
}

std::optional<std::filesystem::path> ResourceUpdater::FindStoredCopy(const std::string& name) const {
  std::string reason;
  // With an empty folder path the name would be looked up relative to the working directory, so no
  // copy is reported.
  if (m_ReadWritePath.empty() || !AssetPath::IsSafeName(name, reason)) {
    return std::nullopt;
  }
  std::filesystem::path file = m_ReadWritePath / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    return std::nullopt;
  }
  return file;
}

void ResourceUpdater::CheckResources(CheckResourcesCompleteCallback done) {
  // Each check rebuilds the queue from scratch. The marks are in place when this method returns;
  // only the report waits for Update().
  m_Marked.clear();
  int updateCount = 0;
  std::int64_t totalLength = 0;
  std::int64_t totalCompressedLength = 0;
  const std::optional<VersionList> local = ReadLocalList();
  if (!local) {
    engine::log::Error("ResourceUpdater: there is no readable version list in '{}'; nothing can be checked",
                       m_ReadWritePath.string());
  } else {
    for (const VersionListEntry& entry : local->Resources) {
      if (IsStoredCopyCurrent(entry)) {
        continue;
      }
      const bool wanted = !entry.Optional || std::find(m_ExtendUpdateList.begin(), m_ExtendUpdateList.end(),
                                                       entry.Name) != m_ExtendUpdateList.end();
      if (!wanted) {
        continue;
      }
      m_Marked.push_back(entry);
      ++updateCount;
      totalLength += entry.Length;
      totalCompressedLength += entry.CompressedLength;
    }
  }
  m_Deferred.push_back([done = std::move(done), updateCount, totalLength, totalCompressedLength] {
    if (done) {
      // The moved and removed counts are 0 because this check neither moves nor removes files.
      done(0, 0, updateCount, totalLength, totalCompressedLength);
    }
  });
}

void ResourceUpdater::UpdateResources(UpdateResourcesCompleteCallback done) {
  // An empty callback is replaced by one that does nothing, since an empty m_UpdateDone would mean
  // that no update is running.
  m_UpdateDone = done ? std::move(done) : [](const std::string&, bool) {};
  m_FailedThisUpdate.clear();
  m_RetryCount = 0;
  if (m_Marked.empty()) {
    m_Deferred.push_back([this] {
      // The state is tested again because it may have changed since queuing: after
      // StopUpdateResources nothing is reported, and with a fetch still in flight
      // StartNextResource reports later.
      if (m_UpdateDone && !m_InFlight && m_Marked.empty()) {
        auto callback = std::move(m_UpdateDone);
        m_UpdateDone = nullptr;
        callback("", true);
      }
    });
    return;
  }
  StartNextResource();
}

void ResourceUpdater::StopUpdateResources() {
  m_UpdateDone = nullptr;
  // Resources that used up their tries go back to the queue, so a later UpdateResources includes
  // them.
  for (VersionListEntry& entry : m_FailedThisUpdate) {
    m_Marked.push_back(std::move(entry));
  }
  m_FailedThisUpdate.clear();
  if (m_InFlight && m_InFlight->kind == FetchKind::Resource) {
    m_InFlight->stop->store(true);
    // Abandoned: its result is ignored, the resource stays marked.
    m_Marked.push_front(m_InFlight->entry);
    // A fetch started under generation 0 no longer matches once this makes it 1, so Update() drops
    // its result. The slot stays taken until the worker ends.
    ++m_Generation;
  }
}

bool ResourceUpdater::AddExtendUpdateName(std::string name) {
  if (std::find(m_ExtendUpdateList.begin(), m_ExtendUpdateList.end(), name) != m_ExtendUpdateList.end()) {
    return false;
  }
  m_ExtendUpdateList.push_back(std::move(name));
  return true;
}

void ResourceUpdater::Fire(GameEventArgs* e) {
  if (m_Events != nullptr) {
    m_Events->Fire(this, e);
  } else {
    // Without a bus nobody else would hand the pooled event back.
    ReferencePool::Release(e);
  }
}

void ResourceUpdater::StartFetch(FetchKind kind, VersionListEntry entry, std::int64_t maxBytes) {
  Fetch fetch;
  fetch.kind = kind;
  fetch.uri = AddressOf(entry.Name);
  fetch.entry = std::move(entry);
  fetch.stop = std::make_shared<std::atomic<bool>>(false);
  fetch.generation = m_Generation;
  WebRequestLimits limits;
  // The limit is at least 1 byte, so a listed length of 0 gives a limit of 1; Matches still
  // demands exactly 0 bytes.
  limits.maxReplyBytes = static_cast<std::size_t>(std::max<std::int64_t>(maxBytes, 1));
  fetch.result =
      std::async(std::launch::async, [agent = m_Agent.get(), uri = fetch.uri, limits, stop = fetch.stop] {
        const auto start = std::chrono::steady_clock::now();
        FetchResult result;
        result.reply = agent->Fetch(uri, limits, *stop);
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return result;
      });
  m_InFlight = std::move(fetch);
}

void ResourceUpdater::StartNextResource() {
  if (m_InFlight || !m_UpdateDone) {
    return;
  }
  if (m_Marked.empty()) {
    // Taken out and cleared before the call, so the callback runs once and may itself start a new
    // update. The failed entries are queued again first, so that update would find them.
    auto callback = std::move(m_UpdateDone);
    m_UpdateDone = nullptr;
    const bool success = m_FailedThisUpdate.empty();
    for (VersionListEntry& entry : m_FailedThisUpdate) {
      m_Marked.push_back(std::move(entry));
    }
    m_FailedThisUpdate.clear();
    callback("", success);
    return;
  }
  VersionListEntry entry = m_Marked.front();
  m_Marked.pop_front();
  Fire(ResourceUpdateStartEventArgs::Create(entry.Name));
  const std::int64_t maxBytes = entry.CompressedLength;
  StartFetch(FetchKind::Resource, std::move(entry), maxBytes);
}

bool ResourceUpdater::Store(const std::string& name, const std::string& bytes, std::string& reason) const {
  if (!AssetPath::IsSafeName(name, reason)) {
    return false;
  }
  const std::filesystem::path file = m_ReadWritePath / name;
  // Bytes go to a neighbouring file first, "a.txt.download" for "a.txt", and are renamed into
  // place afterwards, so a failed write leaves the previous copy untouched.
  const std::filesystem::path temp = file.string() + ".download";
  std::error_code ec;
  // The error code is not examined here; if the folder is missing, opening the file fails and is
  // reported below.
  std::filesystem::create_directories(file.parent_path(), ec);
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      reason = fmt::format("cannot write '{}'", temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    reason = fmt::format("cannot store '{}'", file.string());
    return false;
  }
  return true;
}

void ResourceUpdater::FinishVersionList(const FetchResult& result) {
  UpdateVersionListCallbacks callbacks = std::move(*m_ListCallbacks);
  m_ListCallbacks.reset();
  std::string reason;
  bool ok = result.reply.ok;
  if (!ok) {
    reason = result.reply.errorMessage;
  }
  const VersionListEntry& expected = m_InFlight->entry;
  // Each step runs only if the earlier ones passed, so the reason stays that of the first failure.
  // Parsing comes before storing, which keeps an unreadable list from replacing the local one.
  ok = ok && Matches(result.reply.bytes, expected.Length, expected.HashCode, expected.CompressedLength,
                     expected.CompressedHashCode, reason);
  ok = ok && ParseVersionList(result.reply.bytes, reason).has_value();
  ok = ok && Store(kVersionListFileName, result.reply.bytes, reason);
  if (ok) {
    if (callbacks.success) {
      callbacks.success();
    }
  } else if (callbacks.failure) {
    callbacks.failure(reason);
  }
}

void ResourceUpdater::FinishResource(const FetchResult& result) {
  const VersionListEntry entry = m_InFlight->entry;
  const std::string uri = m_InFlight->uri;
  std::string reason;
  bool ok = result.reply.ok;
  if (!ok) {
    reason = result.reply.errorMessage;
  }
  ok = ok && Matches(result.reply.bytes, entry.Length, entry.HashCode, entry.CompressedLength,
                     entry.CompressedHashCode, reason);
  ok = ok && Store(entry.Name, result.reply.bytes, reason);
  if (ok) {
    m_RetryCount = 0;
    Fire(ResourceUpdateChangedEventArgs::Create(entry.Name,
                                                static_cast<std::int64_t>(result.reply.bytes.size())));
    Fire(ResourceUpdateSuccessEventArgs::Create(entry.Name, entry.Length, entry.CompressedLength));
    return;
  }
  // One counter serves all resources, which works because a failed entry returns to the front and
  // is tried again before any other. Failures 1 and 2 requeue it; the third sets it aside and
  // resets the counter for the next resource.
  ++m_RetryCount;
  Fire(ResourceUpdateFailureEventArgs::Create(entry.Name, uri, m_RetryCount, kTotalRetryCount, reason));
  if (m_RetryCount < kTotalRetryCount) {
    m_Marked.push_front(entry);
  } else {
    m_RetryCount = 0;
    m_FailedThisUpdate.push_back(entry);
  }
}

void ResourceUpdater::Update() {
  std::vector<std::function<void()>> deferred;
  // Calls queued by these callbacks land in the fresh vector and wait for the next Update().
  deferred.swap(m_Deferred);
  for (auto& call : deferred) {
    call();
  }
  if (m_InFlight && m_InFlight->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    const FetchResult result = m_InFlight->result.get();
    // Counts every successful transfer, even one that is abandoned or fails the checks afterwards.
    if (m_Downloads != nullptr && result.reply.ok) {
      m_Downloads->ReportDownload(static_cast<std::int64_t>(result.reply.bytes.size()), result.seconds);
    }
    if (m_InFlight->kind == FetchKind::VersionList) {
      FinishVersionList(result);
    } else if (m_InFlight->generation == m_Generation) {
      FinishResource(result);
    }
    // The slot is freed only after the finish step. A callback that calls UpdateResources
    // therefore cannot start a fetch that this reset would discard; the call below starts it
    // instead.
    m_InFlight.reset();
  }
  StartNextResource();
}

}  // namespace sniper::framework
