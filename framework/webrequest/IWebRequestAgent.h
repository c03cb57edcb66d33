#pragma once

#include <atomic>
#include <cstddef>
#include <string>

namespace sniper::framework {

struct WebRequestLimits {
  double timeoutSeconds = 10.0;
  double connectTimeoutSeconds = 5.0;
  // A reply larger than this fails rather than filling memory.
  std::size_t maxReplyBytes = 1024u * 1024u;
};

struct WebReply {
  bool ok = false;
  std::string bytes;
  std::string errorMessage;
};

// The port to the network. Fetch runs on the web request worker thread, one request at a time,
// and must return within the limits' time-out; it should give up early once `stop` is set.
class IWebRequestAgent {
 public:
  virtual ~IWebRequestAgent() = default;
  virtual WebReply Fetch(const std::string& uri, const WebRequestLimits& limits,
                         const std::atomic<bool>& stop) = 0;
};

}  // namespace sniper::framework
