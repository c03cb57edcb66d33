/*
 * Answers requests from a table of prepared replies, with no network involved. SetReply fills the
 * table and Fetch looks the address up by exact match, both under one mutex because Fetch runs on
 * the worker thread.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>

#include "framework/webrequest/IWebRequestAgent.h"

namespace sniper::framework {

// The headless default: answers only the addresses it was given; every other address fails.
class ScriptedWebRequestAgent final : public IWebRequestAgent {
 public:
  void SetReply(const std::string& uri, WebReply reply) {
    std::lock_guard lock(m_Mutex);
    // A second reply for the same address replaces the first.
    m_Replies[uri] = std::move(reply);
  }
  WebReply Fetch(const std::string& uri, const WebRequestLimits& limits, const std::atomic<bool>&) override {
    std::lock_guard lock(m_Mutex);
    auto it = m_Replies.find(uri);
    if (it == m_Replies.end()) {
      return WebReply{false, {}, "no reply is scripted for this address"};
    }
    // Applies the same size limit as a real transfer; a body of exactly the limit passes, and
    // scripted failures skip the test.
    if (it->second.ok && it->second.bytes.size() > limits.maxReplyBytes) {
      return WebReply{
          false, {}, "the reply is larger than " + std::to_string(limits.maxReplyBytes) + " bytes"};
    }
    // Returns a copy, so the entry stays and answers repeated requests too.
    return it->second;
  }

 private:
  std::mutex m_Mutex;
  std::map<std::string, WebReply> m_Replies;
};

}  // namespace sniper::framework
