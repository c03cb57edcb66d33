/*
 * Fetches one address per call and blocks until it has a reply or an error text. Fetch sends file
 * addresses to FetchFile and runs http and https through a fresh libcurl handle. During the
 * transfer libcurl calls OnWrite and OnProgress, which share one Transfer on Fetch's stack: the
 * first collects the body and enforces the size limit, the second watches the stop flag. Failures
 * come back as a WebReply with ok false, without any partly received body.
 */
#include "framework/webrequest/CurlWebRequestAgent.h"

#include <curl/curl.h>

#include <mutex>
#include <string_view>

#include "framework/resource/AssetPath.h"

namespace sniper::framework {
namespace {

// Borrows the reply's string and the caller's stop flag, so it is valid only while Fetch is
// running.
struct Transfer {
  std::string* body;
  std::size_t maxBytes;
  bool tooLarge = false;
  const std::atomic<bool>* stop;
};

std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Tested before appending, so the body never exceeds the limit: with a limit of 1000 and 900
  // bytes held, a chunk of 200 is refused. Returning fewer bytes than were offered makes libcurl
  // abort the transfer.
  if (transfer->body->size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;
  }
  transfer->body->append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* transfer = static_cast<const Transfer*>(user);
  // A non-zero result makes libcurl abort, which ends a running request early at shutdown.
  return transfer->stop->load() ? 1 : 0;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CurlWebRequestAgent::CurlWebRequestAgent() {
  static std::once_flag once;
  // Global initialisation is needed once per process, however many agents are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebReply CurlWebRequestAgent::FetchFile(const std::string& uri, const WebRequestLimits& limits) {
  std::string_view path = std::string_view(uri).substr(7);
  if (StartsWith(path, "localhost/")) {
    path.remove_prefix(9);
  }
  if (path.empty() || path.front() != '/') {
    return WebReply{false, {}, "a file address needs an absolute path (file:///...)"};
  }
  WebReply reply;
  std::string reason;
  if (!AssetPath::ReadFile(std::string(path), limits.maxReplyBytes, reply.bytes, reason)) {
    return WebReply{false, {}, reason};
  }
  reply.ok = true;
  return reply;
}

WebReply CurlWebRequestAgent::Fetch(const std::string& uri, const WebRequestLimits& limits,
                                    const std::atomic<bool>& stop) {
  if (StartsWith(uri, "file://")) {
    return FetchFile(uri, limits);
  }
  if (!StartsWith(uri, "http://") && !StartsWith(uri, "https://")) {
    return WebReply{false, {}, "only http, https and file addresses are supported"};
  }
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    return WebReply{false, {}, "the HTTP client could not start"};
  }
  WebReply reply;
  Transfer transfer{&reply.bytes, limits.maxReplyBytes, false, &stop};
  curl_easy_setopt(curl, CURLOPT_URL, uri.c_str());
  // Keeps libcurl from using signals for time-outs, which is needed when transfers run on a worker
  // thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  // libcurl takes whole milliseconds, so 10.0 seconds becomes 10000; it reads 0 as its own default
  // rather than as an immediate time-out.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000.0));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutSeconds * 1000.0));
  // Stops early when the server announces too large a size; OnWrite covers replies whose size
  // isn't known beforehand.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnWrite);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // The progress callback is off by default, and without this line the stop flag would go
  // unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "sniper/" SNIPER_VERSION);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  // Must be read before the cleanup, which frees the handle.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // Comes before the general check, because an abort from OnWrite would otherwise be reported as a
  // plain write error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    return WebReply{false, {}, "the reply is larger than " + std::to_string(limits.maxReplyBytes) + " bytes"};
  }
  if (code != CURLE_OK) {
    return WebReply{false, {}, curl_easy_strerror(code)};
  }
  // libcurl counts a 404 as a successful transfer here, so the status needs its own test.
  if (status >= 400) {
    return WebReply{false, {}, "HTTP status " + std::to_string(status)};
  }
  reply.ok = true;
  return reply;
}

}  // namespace sniper::framework
