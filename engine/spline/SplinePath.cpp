/*
 * Converts positions along a curve between waypoint units, distance and a 0..1 fraction, and turns
 * them into points and rotations through the node's transform. PointAt and RotationAt send their
 * input through ToPathUnits, which first brings it into the path's range and, for distance and
 * normalized input, looks it up in a table of running lengths. Cache builds that table on demand
 * from the subclass's curve and keeps it in a mutable member, so const calls can also write to the
 * object. FromPathUnits reads the same table in the other direction.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathConventions.h"
#include "engine/math/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

const char* ToString(PathPositionUnits units) {
  switch (units) {
    case PathPositionUnits::PathUnits: return "PathUnits";
    case PathPositionUnits::Distance: return "Distance";
    case PathPositionUnits::Normalized: return "Normalized";
  }
  return "Unknown";
}

const char* ToString(SplinePathKind kind) {
  switch (kind) {
    case SplinePathKind::None: return "None";
    case SplinePathKind::StartPath: return "StartPath";
    case SplinePathKind::PatrolPath: return "PatrolPath";
    case SplinePathKind::AttackPath: return "AttackPath";
  }
  return "Unknown";
}

float SplinePath::GetMaxPos() const {
  const int count = GetWaypointCount();
  if (count <= 1) {
    return 0.0f;
  }
  // A looped path has one more segment, from the last waypoint back to the first: four waypoints
  // give 4 when looped and 3 when open.
  return static_cast<float>(IsLooped() ? count : count - 1);
}

const SplineWaypoint* SplinePath::GetWaypoint(int index) const {
  const int count = GetWaypointCount();
  if (count <= 0) {
    return nullptr;
  }
  if (IsLooped()) {
    index %= count;
    // The remainder keeps the sign of the index, so with four waypoints -1 stays -1 here and
    // becomes 3, the last one.
    if (index < 0) {
      index += count;
    }
  } else {
    index = std::clamp(index, 0, count - 1);
  }
  return &GetWaypointData()[index];
}

float SplinePath::GetEndPosition() const {
  const int count = GetWaypointCount();
  int n = count - 1;
  if (m_CurAreaId >= 0) {
    const SplineWaypoint* data = GetWaypointData();
    // Counts matching waypoints wherever they stand, so the result marks a leading stretch of the
    // path only if startAreaIndex never decreases along it. Start areas 0, 0, 1, 2 with current
    // area 1 give a count of 3 and n = 2.
    const int inArea = static_cast<int>(
        std::count_if(data, data + count, [this](const SplineWaypoint& w) { return w.startAreaIndex <= m_CurAreaId; }));
    n = std::max(0, inArea - 1);
  }
  if (n < 1) {
    return 0.0f;
  }
  return static_cast<float>(IsLooped() ? n + 1 : n);
}

float SplinePath::GetStartUnit(PathPositionUnits /*units*/) const { return 0.0f; }

float SplinePath::GetEndUnit(PathPositionUnits units) const {
  switch (units) {
    case PathPositionUnits::Distance: return GetLength();
    case PathPositionUnits::Normalized: return 1.0f;
    case PathPositionUnits::PathUnits: break;
  }
  return GetEndPosition();
}

float SplinePath::StandardizePathUnits(float pathUnits) const {
  const float maxPos = GetMaxPos();
  // A zero range would make fmod return NaN, and a NaN or infinite input has no place on the path,
  // so both end at the start.
  if (maxPos <= 0.0f || !std::isfinite(pathUnits)) {
    return 0.0f;
  }
  if (IsLooped()) {
    float wrapped = std::fmod(pathUnits, maxPos);
    if (wrapped < 0.0f) {
      wrapped += maxPos;
    }
    // Adding maxPos to a tiny negative remainder can round to maxPos itself. On a loop that is the
    // start again, so 0 is returned and the result stays below maxPos.
    return wrapped >= maxPos ? 0.0f : wrapped;
  }
  return std::clamp(pathUnits, 0.0f, maxPos);
}

float SplinePath::ClampToPath(float position, PathPositionUnits units) const {
  if (!std::isfinite(position)) {
    return 0.0f;
  }
  switch (units) {
    case PathPositionUnits::PathUnits:
      return StandardizePathUnits(position);
    case PathPositionUnits::Distance: {
      const float length = GetLength();
      if (length <= 0.0f) {
        return 0.0f;
      }
      if (IsLooped()) {
        float wrapped = std::fmod(position, length);
        if (wrapped < 0.0f) {
          wrapped += length;
        }
        return wrapped >= length ? 0.0f : wrapped;
      }
      return std::clamp(position, 0.0f, length);
    }
    case PathPositionUnits::Normalized: {
      if (IsLooped()) {
        // Subtracting the floor also wraps negatives: -0.25 becomes 0.75. Exactly 1 becomes 0 on a
        // loop, while an open path keeps it.
        float wrapped = position - std::floor(position);
        return wrapped >= 1.0f ? 0.0f : wrapped;
      }
      return std::clamp(position, 0.0f, 1.0f);
    }
  }
  return 0.0f;
}

const SplinePath::DistanceCache& SplinePath::Cache() const {
  const int count = GetWaypointCount();
  const SplineWaypoint* data = GetWaypointData();
  // Waypoints are compared by value, so edits made in place are noticed without a dirty flag, at
  // the cost of a pass over them per call. The size test must come before std::equal, which reads
  // as many elements from data as the cached copy holds.
  const bool same = m_Cache.valid && m_Cache.resolution == m_Resolution && m_Cache.looped == IsLooped() &&
                    m_Cache.waypoints.size() == static_cast<std::size_t>(count) &&
                    std::equal(m_Cache.waypoints.begin(), m_Cache.waypoints.end(), data);
  if (same) {
    return m_Cache;
  }
  m_Cache = DistanceCache{};
  m_Cache.valid = true;
  m_Cache.resolution = m_Resolution;
  m_Cache.looped = IsLooped();
  m_Cache.waypoints.assign(data, data + count);
  const float maxPos = GetMaxPos();
  if (m_Resolution < 1 || maxPos <= 0.0f) {
    // A single entry marks a path without length. ToPathUnits and FromPathUnits test for fewer
    // than two entries before they interpolate.
    m_Cache.distances.assign(1, 0.0f);
    return m_Cache;
  }
  // maxPos is a whole number, so the cast loses nothing. Four open waypoints at resolution 20 give
  // 60 samples, and 61 entries with the leading 0.
  const int samples = static_cast<int>(maxPos) * m_Resolution;
  m_Cache.distances.reserve(static_cast<std::size_t>(samples) + 1);
  m_Cache.distances.push_back(0.0f);
  const glm::vec3 scale = GetTransform().GetLossyScale();
  glm::vec3 previous = EvaluateLocalPosition(0.0f) * scale;
  float total = 0.0f;
  for (int i = 1; i <= samples; ++i) {
    const glm::vec3 point = EvaluateLocalPosition(static_cast<float>(i) / static_cast<float>(m_Resolution)) * scale;
    // Sums straight chords between samples, so the length is an approximation that gets closer to
    // the curve as the resolution rises.
    total += glm::length(point - previous);
    previous = point;
    m_Cache.distances.push_back(total);
  }
  m_Cache.length = total;
  return m_Cache;
}

float SplinePath::GetLength() const {
  if (m_Resolution < 1) {
    return 0.0f;
  }
  return Cache().length;
}

float SplinePath::ToPathUnits(float position, PathPositionUnits units) const {
  if (units == PathPositionUnits::PathUnits) {
    return StandardizePathUnits(position);
  }
  const DistanceCache& cache = Cache();
  if (cache.length <= 0.0f || cache.distances.size() < 2) {
    return 0.0f;
  }
  float distance = ClampToPath(position, units);
  if (units == PathPositionUnits::Normalized) {
    distance *= cache.length;
  }
  const auto& d = cache.distances;
  // Finds the first entry strictly above the distance. The table starts at 0 and the distance is
  // not negative, so i is at least 1 and d[i - 1] is valid. With resolution 2, entries 0, 1, 3 and
  // distance 2, i is 2, the fraction is 0.5 and the result is (1 + 0.5) / 2 = 0.75.
  const auto upper = std::upper_bound(d.begin(), d.end(), distance);
  // No entry exceeds the full length, so the end of an open path arrives here.
  if (upper == d.end()) {
    return GetMaxPos();
  }
  const std::size_t i = static_cast<std::size_t>(upper - d.begin());
  const float span = d[i] - d[i - 1];
  const float fraction = span > 0.0f ? (distance - d[i - 1]) / span : 0.0f;
  return (static_cast<float>(i - 1) + fraction) / static_cast<float>(cache.resolution);
}

float SplinePath::FromPathUnits(float pathUnits, PathPositionUnits units) const {
  const float pos = StandardizePathUnits(pathUnits);
  if (units == PathPositionUnits::PathUnits) {
    return pos;
  }
  const DistanceCache& cache = Cache();
  if (cache.length <= 0.0f || cache.distances.size() < 2) {
    return 0.0f;
  }
  const float scaled = pos * static_cast<float>(cache.resolution);
  const std::size_t last = cache.distances.size() - 1;
  // The inverse of the lookup in ToPathUnits: with the entries 0, 1, 3 at resolution 2, position
  // 0.75 scales to 1.5, so i is 1, the fraction 0.5 and the distance 2. The limit keeps i inside
  // the table when the position is MaxPos.
  const std::size_t i = std::min(static_cast<std::size_t>(scaled), last);
  const float fraction = scaled - static_cast<float>(i);
  const float distance =
      i >= last ? cache.distances[last] : cache.distances[i] + (cache.distances[i + 1] - cache.distances[i]) * fraction;
  return units == PathPositionUnits::Normalized ? distance / cache.length : distance;
}

glm::vec3 SplinePath::PointAt(float position, PathPositionUnits units) const {
  if (GetWaypointCount() == 0) {
    return GetTransform().GetPosition();
  }
  return GetTransform().TransformPoint(EvaluateLocalPosition(ToPathUnits(position, units)));
}

glm::quat SplinePath::RotationAt(float position, PathPositionUnits units) const {
  const Transform& node = GetTransform();
  if (GetWaypointCount() == 0) {
    return node.GetRotation();
  }
  const float pos = ToPathUnits(position, units);
  const glm::quat roll = math::FromEuler(0.0f, 0.0f, EvaluateRollZ(pos));
  const glm::vec3 tangent = node.TransformDirection(EvaluateLocalTangent(pos));
  // Without a usable tangent, as where points coincide, there is no direction to look along, so
  // the node's own rotation stands in and the roll still applies.
  if (glm::length(tangent) < 1.0e-6f) {
    return glm::normalize(node.GetRotation() * roll);
  }
  // The roll is multiplied on the right, so it turns about the already aligned local z axis
  // instead of the world's.
  return glm::normalize(math::LookRotation(tangent, node.Up()) * roll);
}

}  // namespace sniper::engine
