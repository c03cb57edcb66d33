/*
 * Keeps a mutex-guarded set of topic names and prints lines for the topics that are switched on.
 */
#include "engine/log/Trace.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace sniper::engine::trace {
namespace {
std::mutex g_Mutex;
std::set<std::string, std::less<>> g_Topics;
}  // namespace

void Enable(std::string_view topic) {
  std::lock_guard lock(g_Mutex);
  g_Topics.emplace(topic);
}

void DisableAll() {
  std::lock_guard lock(g_Mutex);
  g_Topics.clear();
}

bool IsOn(std::string_view topic) {
  std::lock_guard lock(g_Mutex);
  return g_Topics.find(topic) != g_Topics.end();
}

void Write(std::string_view topic, std::string_view text) {
  if (!IsOn(topic)) {
    return;
  }
  // Locked only now, because IsOn takes and releases the same non-recursive mutex itself.
  std::lock_guard lock(g_Mutex);
  // The views need not end in a null, so their lengths are passed as precisions.
  std::fprintf(stdout, "[%.*s] %.*s\n", static_cast<int>(topic.size()), topic.data(),
               static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
}

bool EnableList(std::string_view list) {
  size_t start = 0;
  // The equality lets a trailing comma count as an empty name: "a," enables a, then start equals
  // the size and the result is false. An empty list fails the same way.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    std::string_view name = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    if (name.empty()) {
      return false;
    }
    Enable(name);
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  return true;
}

}  // namespace sniper::engine::trace
