#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sniper::engine::ui {

// A widget event with several listeners (a button's click, a slider's value change).
// Listeners added at run time are not copied when a widget is cloned.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  // Returns a token for RemoveListener.
  int AddListener(Listener listener) {
    const int token = m_NextToken++;
    m_Listeners.push_back({token, std::move(listener)});
    return token;
  }
  void RemoveListener(int token) {
    std::erase_if(m_Listeners, [token](const Entry& e) { return e.token == token; });
  }
  void RemoveAllListeners() { m_Listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(m_Listeners.size()); }

  // Listeners run in the order they were added; one may add or remove listeners meanwhile
  // (the change applies from the next invocation).
  void Invoke(Args... args) const {
    const auto listeners = m_Listeners;
    for (const auto& entry : listeners) {
      if (entry.listener) {
        entry.listener(args...);
      }
    }
  }

 private:
  struct Entry {
    int token = 0;
    Listener listener;
  };
  std::vector<Entry> m_Listeners;
  int m_NextToken = 1;
};

}  // namespace sniper::engine::ui
