/*
 * Passes requests to a worker thread and brings the results back. AddWebRequest puts a job in
 * m_Jobs, WorkerLoop takes it, calls the agent and adds the result to m_Done, and Update empties
 * that list and fires the events. m_Mutex guards both queues and the limits; the serial counter
 * and m_Outstanding have no lock, so AddWebRequest, PendingCount and Update belong on one thread.
 */
#include "framework/webrequest/WebRequestManager.h"

#include <utility>

#include "framework/event/EventBus.h"
#include "framework/webrequest/ScriptedWebRequestAgent.h"
#include "framework/webrequest/WebRequestEvents.h"

namespace sniper::framework {

WebRequestManager::WebRequestManager(std::unique_ptr<IWebRequestAgent> agent)
    : m_Agent(agent != nullptr ? std::move(agent) : std::make_unique<ScriptedWebRequestAgent>()) {}

WebRequestManager::~WebRequestManager() {
  {
    std::lock_guard lock(m_Mutex);
    // Set under the lock, so the worker cannot miss the wake-up between testing its condition and
    // going to sleep. A fetch in progress sees the same flag; jobs still queued are dropped
    // without an event.
    m_Stop = true;
  }
  m_Wake.notify_all();
  if (m_Worker.joinable()) {
    m_Worker.join();
  }
}

void WebRequestManager::SetLimits(const WebRequestLimits& limits) {
  std::lock_guard lock(m_Mutex);
  m_Limits = limits;
}

WebRequestLimits WebRequestManager::GetLimits() const {
  std::lock_guard lock(m_Mutex);
  return m_Limits;
}

int WebRequestManager::AddWebRequest(std::string uri, std::any userData) {
  const int serialId = m_NextSerialId++;
  ++m_Outstanding;
  {
    std::lock_guard lock(m_Mutex);
    // Goes straight to the finished list, so the caller still gets an id and hears of the failure
    // through Update like any other.
    if (uri.empty()) {
      m_Done.push_back(Done{Job{serialId, std::move(uri), std::move(userData)},
                            WebReply{false, {}, "the address is empty"}});
      return serialId;
    }
    m_Jobs.push_back(Job{serialId, std::move(uri), std::move(userData)});
    // The thread starts with the first real request, so a manager that is never used has none.
    if (!m_Worker.joinable()) {
      m_Worker = std::thread([this] { WorkerLoop(); });
    }
  }
  m_Wake.notify_one();
  return serialId;
}

int WebRequestManager::PendingCount() const {
  return m_Outstanding;
}

void WebRequestManager::WorkerLoop() {
  for (;;) {
    Job job;
    WebRequestLimits limits;
    {
      std::unique_lock lock(m_Mutex);
      m_Wake.wait(lock, [this] { return m_Stop.load() || !m_Jobs.empty(); });
      // Stop wins over waiting jobs.
      if (m_Stop) {
        return;
      }
      job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
      // Copied per job, so SetLimits affects the next request and not the running one.
      limits = m_Limits;
    }
    // Runs without the lock, so adding requests and calling Update don't wait for the network.
    WebReply reply = m_Agent->Fetch(job.uri, limits, m_Stop);
    std::lock_guard lock(m_Mutex);
    m_Done.push_back(Done{std::move(job), std::move(reply)});
  }
}

void WebRequestManager::Update() {
  std::vector<Done> done;
  {
    std::lock_guard lock(m_Mutex);
    // Swapping keeps the lock short and leaves it free while the events are fired.
    done.swap(m_Done);
  }
  for (Done& item : done) {
    // Counted down even without an event bus, in which case the result is discarded.
    --m_Outstanding;
    if (m_Events == nullptr) {
      continue;
    }
    if (item.reply.ok) {
      m_Events->Fire(this, WebRequestSuccessEventArgs::Create(item.job.serialId, std::move(item.job.uri),
                                                              std::move(item.reply.bytes),
                                                              std::move(item.job.userData)));
    } else {
      m_Events->Fire(this, WebRequestFailureEventArgs::Create(item.job.serialId, std::move(item.job.uri),
                                                              std::move(item.reply.errorMessage),
                                                              std::move(item.job.userData)));
    }
  }
}

}  // namespace sniper::framework
