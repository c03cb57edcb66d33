/*
 * Stores float keys in time order and blends between them with cubic Hermite segments. Both Linear
 * overloads and Constant build their keys and pass them through the sorting constructor, and
 * Evaluate's binary search depends on that order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace sniper::engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
  // The stable sort keeps keys of equal time in their given order, so two such keys form a step
  // from the first value to the second.
  std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const std::vector<std::pair<float, float>>& points) {
  std::vector<std::pair<float, float>> sorted(points);
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Keyframe> keys;
  keys.reserve(sorted.size());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    Keyframe key{sorted[i].first, sorted[i].second, 0.0f, 0.0f};
    if (i > 0) {
      const float dt = sorted[i].first - sorted[i - 1].first;
      // Slope from the previous point: (0, 0) then (2, 4) gives 2. Points at the same time get
      // slope 0 instead of a division by zero.
      key.inTangent = dt > 0.0f ? (sorted[i].second - sorted[i - 1].second) / dt : 0.0f;
    }
    if (i + 1 < sorted.size()) {
      const float dt = sorted[i + 1].first - sorted[i].first;
      key.outTangent = dt > 0.0f ? (sorted[i + 1].second - sorted[i].second) / dt : 0.0f;
    }
    keys.push_back(key);
  }
  return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(std::initializer_list<std::pair<float, float>> points) {
  return Linear(std::vector<std::pair<float, float>>(points));
}

AnimationCurve AnimationCurve::Constant(float value) {
  return AnimationCurve({Keyframe{0.0f, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) {
    return 0.0f;
  }
  if (time <= m_Keys.front().time) {
    return m_Keys.front().value;
  }
  if (time >= m_Keys.back().time) {
    return m_Keys.back().value;
  }
  // The early returns leave time strictly between the first and last key, so upper has a key
  // before it and is not the end.
  const auto upper = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& b = *upper;
  const Keyframe& a = *(upper - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) {
    return b.value;
  }
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per second, hence the factor span. With keys (0, 0) and (2, 4) and slopes of 2,
  // time 0.5 gives s = 0.25 and 0.5625 + 0.625 - 0.1875 = 1.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace sniper::engine
