#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/webrequest/IWebRequestAgent.h"

namespace sniper::framework {

class EventBus;

// The web request component. AddWebRequest queues a request for the worker thread, which asks
// the agent (the network port) one request at a time; finished requests are reported on the main
// thread in Update(), in finishing order, as WebRequestSuccessEventArgs / WebRequestFailureEventArgs
// on the event bus (queued there, so handlers see them at the bus's next dispatch). Handlers
// pick their own requests by user data.
//
// Without an agent given, a ScriptedWebRequestAgent answers: nothing reaches the network unless
// the composition root hands in a CurlWebRequestAgent.
class WebRequestManager {
 public:
  explicit WebRequestManager(std::unique_ptr<IWebRequestAgent> agent = nullptr);
  ~WebRequestManager();
  WebRequestManager(const WebRequestManager&) = delete;
  WebRequestManager& operator=(const WebRequestManager&) = delete;

  void SetEventBus(EventBus* events) { m_Events = events; }
  void SetLimits(const WebRequestLimits& limits);
  WebRequestLimits GetLimits() const;
  IWebRequestAgent& Agent() { return *m_Agent; }

  // Returns the request's serial id (1, 2, ...). An empty address fails in the next Update().
  int AddWebRequest(std::string uri, std::any userData = {});
  // Requests added and not yet reported.
  int PendingCount() const;

  // Reports every request finished since the last call.
  void Update();

 private:
  struct Job {
    int serialId = 0;
    std::string uri;
    std::any userData;
  };
  struct Done {
    Job job;
    WebReply reply;
  };
  void WorkerLoop();

  std::unique_ptr<IWebRequestAgent> m_Agent;
  EventBus* m_Events = nullptr;
  int m_NextSerialId = 1;
  int m_Outstanding = 0;

  mutable std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<Job> m_Jobs;
  std::vector<Done> m_Done;
  WebRequestLimits m_Limits;
  std::atomic<bool> m_Stop{false};
  std::thread m_Worker;
};

}  // namespace sniper::framework
