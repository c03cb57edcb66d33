#pragma once

#include <cstdint>

namespace sniper::framework {

// The download component: how fast downloads come in. The resource updater reports every
// finished download here; the current speed is that of the latest one. Main thread only.
class DownloadManager {
 public:
  // A finished download of bytes that took seconds; one too quick to time (0 s) keeps the speed.
  void ReportDownload(std::int64_t bytes, double seconds);
  // Bytes per second, truncated; 0 before the first download.
  std::int64_t GetCurrentSpeed() const { return m_CurrentSpeed; }
  int GetDownloadCount() const { return m_DownloadCount; }

 private:
  std::int64_t m_CurrentSpeed = 0;
  int m_DownloadCount = 0;
};

}  // namespace sniper::framework
