#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/tween/Tween.h"

namespace sniper::framework {

namespace detail {
template <typename T>
T Interpolate(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
inline glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
}  // namespace detail

// Drives one value from its start to an end value through a setter. The start is read through
// the getter when the tween leaves its delay, unless it was given.
template <typename T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end) : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}
  void SetStart(T start) {
    m_Start = start;
    m_HasStart = true;
  }

 protected:
  void Startup() override {
    if (!m_HasStart && m_Getter) {
      m_Start = m_Getter();
      m_HasStart = true;
    }
  }
  void Apply(float easedProgress) override {
    if (m_Setter) {
      m_Setter(detail::Interpolate(m_Start, m_End, easedProgress));
    }
  }

 private:
  Getter m_Getter;
  Setter m_Setter;
  T m_Start{};
  T m_End;
  bool m_HasStart = false;
};

}  // namespace sniper::framework
