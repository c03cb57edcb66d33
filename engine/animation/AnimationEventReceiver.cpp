/*
 * Keeps callbacks in a list searched by name. The overload without an event argument wraps its
 * callback and forwards to the other Add, so both replace duplicates alike.
 */
#include "engine/animation/AnimationEventReceiver.h"

namespace sniper::engine {

void AnimationEventMethods::Add(std::string name, Method method) {
  for (auto& entry : m_Methods) {
    if (entry.first == name) {
      entry.second = std::move(method);
      return;
    }
  }
  m_Methods.emplace_back(std::move(name), std::move(method));
}

void AnimationEventMethods::Add(std::string name, std::function<void()> method) {
  Add(std::move(name), Method([m = std::move(method)](const AnimationEvent&) { m(); }));
}

// The pointer refers into m_Methods, so a later Add may invalidate it.
const AnimationEventMethods::Method* AnimationEventMethods::Find(std::string_view name) const {
  for (const auto& entry : m_Methods) {
    if (entry.first == name) {
      return &entry.second;
    }
  }
  return nullptr;
}

}  // namespace sniper::engine
