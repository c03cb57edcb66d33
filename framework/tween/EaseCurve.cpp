/*
 * Builds a time-sorted list of keys and reads it back as a cubic Hermite curve. Evaluate relies on
 * the order the constructor sets up, and Linear fills in tangents that make each segment straight.
 */
#include "framework/tween/EaseCurve.h"

#include <algorithm>

namespace sniper::framework {

EaseCurve::EaseCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
  std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

EaseCurve EaseCurve::Linear(std::initializer_list<std::pair<float, float>> points) {
  std::vector<Keyframe> keys;
  for (const auto& [time, value] : points) {
    keys.push_back(Keyframe{time, value, 0.0f, 0.0f});
  }
  // Sorted before the slopes are taken, because each slope belongs to a pair of neighbours in
  // time.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const float span = keys[i + 1].time - keys[i].time;
    // Points (0, 0) and (0.5, 1) give slope 2; two points at one time get 0 instead of a division
    // by zero.
    const float slope = span > 0.0f ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return EaseCurve(std::move(keys));
}

float EaseCurve::Evaluate(float t) const {
  if (m_Keys.empty()) {
    return t;
  }
  if (!(t > m_Keys.front().time)) {
    return m_Keys.front().value;
  }
  if (t >= m_Keys.back().time) {
    return m_Keys.back().value;
  }
  // The two end checks leave t strictly inside the keys, so there is a key on both sides.
  auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  const float span = k1.time - k0.time;
  if (!(span > 0.0f)) {
    return k1.value;
  }
  const float s = (t - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are value per unit of time, hence the factor span.
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace sniper::framework
