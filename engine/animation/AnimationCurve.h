#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace sniper::engine {

// A keyframed float curve over time: cubic Hermite between keys. Before the first key it holds
// the first value and after the last key the last value; with no key it reads 0.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // Straight segments between the points (tangents = the segment slopes).
  static AnimationCurve Linear(const std::vector<std::pair<float, float>>& points);
  static AnimationCurve Linear(std::initializer_list<std::pair<float, float>> points);
  static AnimationCurve Constant(float value);

  float Evaluate(float time) const;
  bool IsEmpty() const { return m_Keys.empty(); }
  const std::vector<Keyframe>& GetKeys() const { return m_Keys; }

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace sniper::engine
