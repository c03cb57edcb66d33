#pragma once

#include "framework/webrequest/IWebRequestAgent.h"

namespace sniper::framework {

// The real network: http and https through libcurl (redirects only to http/https, at most three),
// and file:// addresses read from the local disk. Replies with an HTTP status of 400 or more fail.
class CurlWebRequestAgent final : public IWebRequestAgent {
 public:
  CurlWebRequestAgent();
  WebReply Fetch(const std::string& uri, const WebRequestLimits& limits,
                 const std::atomic<bool>& stop) override;

  static WebReply FetchFile(const std::string& uri, const WebRequestLimits& limits);
};

}  // namespace sniper::framework
