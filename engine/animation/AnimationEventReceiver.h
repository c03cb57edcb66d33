#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace sniper::engine {

// The methods of a component that animation events may call by name.
class AnimationEventMethods {
 public:
  using Method = std::function<void(const AnimationEvent&)>;

  // A second method under the same name replaces the first.
  void Add(std::string name, Method method);
  void Add(std::string name, std::function<void()> method);
  // Null when none.
  const Method* Find(std::string_view name) const;
  bool Empty() const { return m_Methods.empty(); }

 private:
  std::vector<std::pair<std::string, Method>> m_Methods;
};

// Mixed into a component on the animated object to receive animation events, e.g.
//   class PlayerEntity : public ..., public engine::AnimationEventReceiver {
//     PlayerEntity() { AnimationEvents().Add("StartVault", [this] { StartVault(); }); } };
// Only live components are called.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  AnimationEventMethods& AnimationEvents() { return m_AnimationEvents; }
  const AnimationEventMethods& AnimationEvents() const { return m_AnimationEvents; }

 private:
  AnimationEventMethods m_AnimationEvents;
};

}  // namespace sniper::engine
