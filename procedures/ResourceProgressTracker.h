#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sniper::framework {
class EventBus;
}

namespace sniper::procedures {

// Bytes counted so far for one resource that has started downloading.
struct ResourceProgressEntry {
  std::string Name;
  std::int64_t Length = 0;
};

// The progress bookkeeping shared by the start-up and the optional-pack resource updates: one
// entry per started resource, fed by the resource component's four update events, and the
// progress text and fraction for the start-up update view.
class ResourceProgressTracker {
 public:
  static constexpr const char* kProgressFormat = "Updating resources {0}/{1}: {2} of {3} ({4:.2f}), {5}/s";
  static constexpr const char* kRetriesUsedUpFormat =
      "Resource update: '{0}' failed for good from '{1}': {2} (tries: {3})";

  // Clears the entries and takes the figures handed over by the check.
  void Reset(std::int32_t updateCount, std::int64_t updateSize);
  // refresh runs whenever the shown progress must change; afterSucceeded after a success's
  // refresh. Keyed by this tracker.
  void Subscribe(framework::EventBus& bus, std::function<void()> refresh,
                 std::function<void()> afterSucceeded = {});
  void Unsubscribe(framework::EventBus& bus);

  // Each returns whether the progress must be refreshed.
  bool OnStarted(const std::string& name);
  bool OnChanged(const std::string& name, std::int64_t currentLength);
  bool OnSucceeded(const std::string& name, std::int64_t compressedLength);
  // Logs one error when the tries are used up (the entry stays); otherwise drops the entry.
  bool OnFailed(const std::string& name, const std::string& downloadUri, int retryCount, int totalRetryCount,
                const std::string& errorMessage);

  std::int64_t Downloaded() const;
  // Downloaded over the total size; 0 when the total is 0.
  float Fraction() const;
  std::string ProgressText(std::int64_t speedBytesPerSecond) const;
  // Pushes the fraction and text to the start-up update view when the start scene has one.
  void RefreshView() const;

  const std::vector<ResourceProgressEntry>& Entries() const { return m_Progress; }
  std::int32_t GetUpdateCount() const { return m_UpdateCount; }
  std::int64_t GetUpdateSize() const { return m_UpdateSize; }
  std::int32_t GetUpdatedCount() const { return m_UpdatedCount; }

  static std::string FormatByteSize(std::int64_t bytes);

 private:
  ResourceProgressEntry* Find(const std::string& name);

  std::int32_t m_UpdateCount = 0;
  std::int64_t m_UpdateSize = 0;
  std::int32_t m_UpdatedCount = 0;
  std::vector<ResourceProgressEntry> m_Progress;
};

}  // namespace sniper::procedures
