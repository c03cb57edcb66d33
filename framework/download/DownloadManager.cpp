#include "framework/download/DownloadManager.h"

namespace sniper::framework {

void DownloadManager::ReportDownload(std::int64_t bytes, double seconds) {
  ++m_DownloadCount;
  // A download too quick to time says nothing about the speed.
  if (seconds > 0.0 && bytes >= 0) {
    m_CurrentSpeed = static_cast<std::int64_t>(static_cast<double>(bytes) / seconds);
  }
}

}  // namespace sniper::framework
