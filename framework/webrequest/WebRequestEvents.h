/*
 * Carries the outcome of a web request to event handlers, as one type for success and one for
 * failure. Create takes an object from the ReferencePool and fills it, handlers read it through
 * the getters, and Clear empties it for its next use.
 */
#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

// Holds the body of a successful reply. The getters return references into the pooled object, so a
// handler that needs the data later must copy it.
class WebRequestSuccessEventArgs final : public EventArgsOf<WebRequestSuccessEventArgs> {
 public:
  static WebRequestSuccessEventArgs* Create(int serialId, std::string uri, std::string bytes,
                                            std::any userData) {
    // A pooled object may have been used before, so each field is assigned here.
    auto* e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->m_SerialId = serialId;
    e->m_WebRequestUri = std::move(uri);
    e->m_Bytes = std::move(bytes);
    e->m_UserData = std::move(userData);
    return e;
  }
  int GetSerialId() const { return m_SerialId; }
  const std::string& GetWebRequestUri() const { return m_WebRequestUri; }
  // The reply's body as received (raw bytes).
  const std::string& GetWebResponseBytes() const { return m_Bytes; }
  const std::any& GetUserData() const { return m_UserData; }
  // Resetting the user data also destroys the held value, so an idle pooled object doesn't keep
  // the requester's data alive.
  void Clear() override {
    m_SerialId = 0;
    m_WebRequestUri.clear();
    m_Bytes.clear();
    m_UserData.reset();
  }

 private:
  int m_SerialId = 0;
  std::string m_WebRequestUri;
  std::string m_Bytes;
  std::any m_UserData;
};

// The counterpart for failed requests, with an error text in place of the body; serial id and user
// data let a handler match it to its request.
class WebRequestFailureEventArgs final : public EventArgsOf<WebRequestFailureEventArgs> {
 public:
  static WebRequestFailureEventArgs* Create(int serialId, std::string uri, std::string errorMessage,
                                            std::any userData) {
    auto* e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->m_SerialId = serialId;
    e->m_WebRequestUri = std::move(uri);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = std::move(userData);
    return e;
  }
  int GetSerialId() const { return m_SerialId; }
  const std::string& GetWebRequestUri() const { return m_WebRequestUri; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  const std::any& GetUserData() const { return m_UserData; }
  // Must cover each field added to this class, or a reused event could show values from an earlier
  // request.
  void Clear() override {
    m_SerialId = 0;
    m_WebRequestUri.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
  }

 private:
  int m_SerialId = 0;
  std::string m_WebRequestUri;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

}  // namespace sniper::framework
