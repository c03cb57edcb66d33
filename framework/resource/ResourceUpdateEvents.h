/*
 * Carries the progress of resource downloads from ResourceUpdater to event listeners. Create takes
 * an object from the reference pool and fills it, and Clear puts its fields back to their
 * defaults, so a reused object shows nothing of its previous event. One resource yields a start
 * event for each try, then either a failure, or a changed event followed by a success.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

// A resource download began (again, after a retry).
class ResourceUpdateStartEventArgs final : public EventArgsOf<ResourceUpdateStartEventArgs> {
 public:
  // Fired before the fetch begins. A resource that fails twice and then succeeds gives three start
  // events.
  static ResourceUpdateStartEventArgs* Create(std::string name) {
    auto* e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
    e->m_Name = std::move(name);
    return e;
  }
  const std::string& GetName() const { return m_Name; }
  // A field added to any of these classes must be reset in its Clear too, or a pooled object
  // carries the old value along.
  void Clear() override { m_Name.clear(); }

 private:
  std::string m_Name;
};

// Bytes of one resource downloaded so far.
class ResourceUpdateChangedEventArgs final : public EventArgsOf<ResourceUpdateChangedEventArgs> {
 public:
  // ResourceUpdater sends this once per stored resource, with the full received size, just before
  // the success event; it is not sent while bytes are still arriving.
  static ResourceUpdateChangedEventArgs* Create(std::string name, std::int64_t currentLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
    e->m_Name = std::move(name);
    e->m_CurrentLength = currentLength;
    return e;
  }
  const std::string& GetName() const { return m_Name; }
  std::int64_t GetCurrentLength() const { return m_CurrentLength; }
  void Clear() override {
    m_Name.clear();
    m_CurrentLength = 0;
  }

 private:
  std::string m_Name;
  std::int64_t m_CurrentLength = 0;
};

// A resource was downloaded, checked and stored.
class ResourceUpdateSuccessEventArgs final : public EventArgsOf<ResourceUpdateSuccessEventArgs> {
 public:
  // Both lengths are the version list's figures, which the received bytes have matched by the time
  // this is created.
  static ResourceUpdateSuccessEventArgs* Create(std::string name, std::int64_t length,
                                                std::int64_t compressedLength) {
    auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
    e->m_Name = std::move(name);
    e->m_Length = length;
    e->m_CompressedLength = compressedLength;
    return e;
  }
  const std::string& GetName() const { return m_Name; }
  std::int64_t GetLength() const { return m_Length; }
  std::int64_t GetCompressedLength() const { return m_CompressedLength; }
  void Clear() override {
    m_Name.clear();
    m_Length = 0;
    m_CompressedLength = 0;
  }

 private:
  std::string m_Name;
  std::int64_t m_Length = 0;
  std::int64_t m_CompressedLength = 0;
};

// One try of a resource download failed; another follows while retryCount < totalRetryCount.
class ResourceUpdateFailureEventArgs final : public EventArgsOf<ResourceUpdateFailureEventArgs> {
 public:
  // The retry count includes the try that just failed. With a total of 3, counts 1 and 2 are
  // followed by another try, and 3 is the last.
  static ResourceUpdateFailureEventArgs* Create(std::string name, std::string downloadUri, int retryCount,
                                                int totalRetryCount, std::string errorMessage) {
    auto* e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
    e->m_Name = std::move(name);
    e->m_DownloadUri = std::move(downloadUri);
    e->m_RetryCount = retryCount;
    e->m_TotalRetryCount = totalRetryCount;
    e->m_ErrorMessage = std::move(errorMessage);
    return e;
  }
  const std::string& GetName() const { return m_Name; }
  const std::string& GetDownloadUri() const { return m_DownloadUri; }
  int GetRetryCount() const { return m_RetryCount; }
  int GetTotalRetryCount() const { return m_TotalRetryCount; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  void Clear() override {
    m_Name.clear();
    m_DownloadUri.clear();
    m_RetryCount = 0;
    m_TotalRetryCount = 0;
    m_ErrorMessage.clear();
  }

 private:
  std::string m_Name;
  std::string m_DownloadUri;
  int m_RetryCount = 0;
  int m_TotalRetryCount = 0;
  std::string m_ErrorMessage;
};

}  // namespace sniper::framework
