#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace sniper::framework {

// A keyframed curve, as authored for custom eases: cubic Hermite between keys. Before the first
// key it holds the first value, after the last key the last value, so it is defined at every
// time. With no key it is the identity.
class EaseCurve {
 public:
  struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  EaseCurve() = default;
  explicit EaseCurve(std::vector<Keyframe> keys);
  // Straight segments between the points (tangents = the segment slopes).
  static EaseCurve Linear(std::initializer_list<std::pair<float, float>> points);

  float Evaluate(float t) const;
  const std::vector<Keyframe>& Keys() const { return m_Keys; }

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace sniper::framework
