#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace sniper::framework {

// A keyframed curve authored as a custom ease: the engine's curve, except that a curve with no
// key is the identity (an unset custom ease must not stop a tween at 0).
class EaseCurve {
 public:
  using Keyframe = engine::AnimationCurve::Keyframe;

  EaseCurve() = default;
  explicit EaseCurve(std::vector<Keyframe> keys) : m_Curve(std::move(keys)) {}
  // Straight segments between the points (tangents = the segment slopes).
  static EaseCurve Linear(std::initializer_list<std::pair<float, float>> points) {
    EaseCurve curve;
    curve.m_Curve = engine::AnimationCurve::Linear(points);
    return curve;
  }

  float Evaluate(float t) const { return m_Curve.IsEmpty() ? t : m_Curve.Evaluate(t); }
  const std::vector<Keyframe>& Keys() const { return m_Curve.GetKeys(); }

 private:
  engine::AnimationCurve m_Curve;
};

}  // namespace sniper::framework
