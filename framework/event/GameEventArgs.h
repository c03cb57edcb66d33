#pragma once

#include <atomic>

#include "framework/reference/ReferencePool.h"

namespace sniper::framework {

namespace detail {
int NextEventId();
}

// A distinct id per event class for the run, shared by game and framework events.
template <typename T>
int EventIdOf() {
  static const int id = detail::NextEventId();
  return id;
}

// Base of every event. Events come from the reference pool and go back to it after dispatch.
class GameEventArgs : public IReference {
 public:
  virtual int GetId() const = 0;
};

// Convenience base: `class FooEventArgs : public EventArgsOf<FooEventArgs>` gets its EventId.
template <typename Derived>
class EventArgsOf : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<Derived>(); }
  int GetId() const override { return EventIdOf<Derived>(); }
};

}  // namespace sniper::framework
