/*
 * Keeps a list of started resources with their byte counts and derives the total, the fraction and
 * the progress text from it on demand. Subscribe connects the four update events to the On...
 * methods, whose result decides whether the refresh callback runs. Reset belongs before the first
 * event of a run, because it empties the list and sets the totals that the fraction and text are
 * measured against.
 */
#include "procedures/ResourceProgressTracker.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/startup/StartupDataComponent.h"
#include "engine/log/Log.h"
#include "framework/download/DownloadManager.h"
#include "framework/event/EventBus.h"
#include "framework/resource/ResourceUpdateEvents.h"

namespace sniper::procedures {
namespace {

// Together with the tracker's address these form the subscription keys, so Unsubscribe must pass
// the same pairs as Subscribe.
constexpr std::intptr_t kSlotStarted = 1;
constexpr std::intptr_t kSlotChanged = 2;
constexpr std::intptr_t kSlotSucceeded = 3;
constexpr std::intptr_t kSlotFailed = 4;

constexpr const char* kBytesFormat = "{0} B";
constexpr const char* kNumberFormat = "{:.2f}";
constexpr const char* kUnitFormats[] = {"{0} KB", "{0} MB", "{0} GB", "{0} TB", "{0} PB", "{0} EB"};

}  // namespace

void ResourceProgressTracker::Reset(std::int32_t updateCount, std::int64_t updateSize) {
  m_UpdateCount = updateCount;
  m_UpdateSize = updateSize;
  m_UpdatedCount = 0;
  m_Progress.clear();
}

// The pointer goes into the vector, so it is valid only until an entry is added or erased.
ResourceProgressEntry* ResourceProgressTracker::Find(const std::string& name) {
  for (ResourceProgressEntry& entry : m_Progress) {
    if (entry.Name == name) {
      return &entry;
    }
  }
  return nullptr;
}

bool ResourceProgressTracker::OnStarted(const std::string& name) {
  if (ResourceProgressEntry* entry = Find(name)) {
    // A restart discards the bytes counted so far, which changes the total and calls for a
    // refresh. A new entry adds 0 bytes, so none is needed then.
    entry->Length = 0;
    return true;
  }
  m_Progress.push_back(ResourceProgressEntry{name, 0});
  return false;
}

bool ResourceProgressTracker::OnChanged(const std::string& name, std::int64_t currentLength) {
  ResourceProgressEntry* entry = Find(name);
  if (entry == nullptr) {
    return false;
  }
  entry->Length = currentLength;
  return true;
}

bool ResourceProgressTracker::OnSucceeded(const std::string& name, std::int64_t compressedLength) {
  ResourceProgressEntry* entry = Find(name);
  if (entry == nullptr) {
    return false;
  }
  // The final compressed length replaces the last reported count, so the sum is right even if no
  // change event carried the full size.
  entry->Length = compressedLength;
  ++m_UpdatedCount;
  return true;
}

bool ResourceProgressTracker::OnFailed(const std::string& name, const std::string& downloadUri,
                                       int retryCount, int totalRetryCount, const std::string& errorMessage) {
  // With 3 tries allowed, a retry count of 3 ends here, while 2 goes on to the removal below.
  if (retryCount >= totalRetryCount) {
    engine::log::Error(kRetriesUsedUpFormat, name, downloadUri, errorMessage, retryCount);
    return false;
  }
  // Dropping the entry takes its partial bytes out of the total. Change events for that name are
  // then ignored until it starts again.
  for (auto it = m_Progress.begin(); it != m_Progress.end(); ++it) {
    if (it->Name == name) {
      m_Progress.erase(it);
      break;
    }
  }
  return true;
}

std::int64_t ResourceProgressTracker::Downloaded() const {
  std::int64_t sum = 0;
  for (const ResourceProgressEntry& entry : m_Progress) {
    sum += entry.Length;
  }
  return sum;
}

float ResourceProgressTracker::Fraction() const {
  // Avoids a division by zero when there is nothing to download.
  if (m_UpdateSize == 0) {
    return 0.0f;
  }
  return static_cast<float>(Downloaded()) / static_cast<float>(m_UpdateSize);
}

std::string ResourceProgressTracker::ProgressText(std::int64_t speedBytesPerSecond) const {
  // The fraction is shown as a plain ratio: 1536 of 3072 bytes gives "1.50 KB of 3.00 KB (0.50)".
  return fmt::format(fmt::runtime(kProgressFormat), m_UpdatedCount, m_UpdateCount,
                     FormatByteSize(Downloaded()), FormatByteSize(m_UpdateSize), Fraction(),
                     FormatByteSize(speedBytesPerSecond));
}

void ResourceProgressTracker::RefreshView() const {
  const core::StartupDataComponent* startup = core::GameManager::StartupData();
  core::IAssetUpdateView* view = startup != nullptr ? startup->GetUpdateDialogTemplate() : nullptr;
  if (view == nullptr) {
    return;
  }
  const framework::DownloadManager* downloads = core::GameManager::Download();
  // Without a download component the speed reads as 0 and the view is still updated.
  const std::int64_t speed = downloads != nullptr ? downloads->GetCurrentSpeed() : 0;
  view->SetProgress(Fraction(), ProgressText(speed));
}

// Scales by powers of 1024 and prints two decimals; anything below 1024 stays a whole number of
// bytes.
std::string ResourceProgressTracker::FormatByteSize(std::int64_t bytes) {
  if (bytes < 1024) {
    return fmt::format(fmt::runtime(kBytesFormat), bytes);
  }
  int unit = 0;
  // Moves up a unit while the value reaches the next one, and stops at index 5, the last format.
  // For 5242880 bytes the test against 2^20 passes and the one against 2^30 fails, so unit is 1
  // and the result "5.00 MB". One byte short of 2^20 stays in the lower unit and rounds to
  // "1024.00 KB".
  while (unit < 5 && bytes >= (std::int64_t{1} << (10 * (unit + 2)))) {
    ++unit;
  }
  const float value = static_cast<float>(bytes) * std::ldexp(1.0f, -10 * (unit + 1));
  return fmt::format(fmt::runtime(kUnitFormats[unit]), fmt::format(fmt::runtime(kNumberFormat), value));
}

void ResourceProgressTracker::Subscribe(framework::EventBus& bus, std::function<void()> refresh,
                                        std::function<void()> afterSucceeded) {
  // All four handlers share one refresh function through this pointer and hold it by value, so it
  // lives as long as they do. An empty function is allowed and skipped. The handlers also capture
  // the tracker's address, so it must neither move nor be destroyed before Unsubscribe.
  auto refreshShared = std::make_shared<std::function<void()>>(std::move(refresh));
  auto run = [refreshShared](bool needed) {
    if (needed && *refreshShared) {
      (*refreshShared)();
    }
  };
  bus.Subscribe(framework::ResourceUpdateStartEventArgs::EventId(), {this, kSlotStarted},
                [this, run](const void*, const framework::GameEventArgs& e) {
                  run(OnStarted(static_cast<const framework::ResourceUpdateStartEventArgs&>(e).GetName()));
                });
  bus.Subscribe(framework::ResourceUpdateChangedEventArgs::EventId(), {this, kSlotChanged},
                [this, run](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::ResourceUpdateChangedEventArgs&>(e);
                  run(OnChanged(args.GetName(), args.GetCurrentLength()));
                });
  bus.Subscribe(
      framework::ResourceUpdateSuccessEventArgs::EventId(), {this, kSlotSucceeded},
      [this, run, after = std::move(afterSucceeded)](const void*, const framework::GameEventArgs& e) {
        const auto& args = static_cast<const framework::ResourceUpdateSuccessEventArgs&>(e);
        const bool counted = OnSucceeded(args.GetName(), args.GetCompressedLength());
        run(counted);
        // Runs after the refresh, when the count already includes this resource, and is skipped
        // for a name that was never listed.
        if (counted && after) {
          after();
        }
      });
  bus.Subscribe(framework::ResourceUpdateFailureEventArgs::EventId(), {this, kSlotFailed},
                [this, run](const void*, const framework::GameEventArgs& e) {
                  const auto& args = static_cast<const framework::ResourceUpdateFailureEventArgs&>(e);
                  run(OnFailed(args.GetName(), args.GetDownloadUri(), args.GetRetryCount(),
                               args.GetTotalRetryCount(), args.GetErrorMessage()));
                });
}

void ResourceProgressTracker::Unsubscribe(framework::EventBus& bus) {
  bus.Unsubscribe(framework::ResourceUpdateStartEventArgs::EventId(), {this, kSlotStarted});
  bus.Unsubscribe(framework::ResourceUpdateChangedEventArgs::EventId(), {this, kSlotChanged});
  bus.Unsubscribe(framework::ResourceUpdateSuccessEventArgs::EventId(), {this, kSlotSucceeded});
  bus.Unsubscribe(framework::ResourceUpdateFailureEventArgs::EventId(), {this, kSlotFailed});
}

}  // namespace sniper::procedures
