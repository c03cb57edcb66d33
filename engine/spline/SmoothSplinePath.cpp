/*
 * Evaluates position, tangent and roll at a distance given in path units, where each whole unit is
 * one segment between neighbouring waypoints. SegmentAt picks the segment and the fraction within
 * it, and ControlPoints derives that segment's Bezier points from up to four waypoints. Position
 * and tangent use those points, while roll is interpolated linearly.
 */
#include "engine/spline/SmoothSplinePath.h"

#include <algorithm>
#include <cmath>

namespace sniper::engine {

// On a looped path ControlPoints asks for index -1 at segment 0, so this relies on GetWaypoint to
// wrap indices.
const glm::vec3& SmoothSplinePath::PointAtIndex(int index) const {
  return GetWaypoint(index)->position;
}

SmoothSplinePath::Segment SmoothSplinePath::SegmentAt(float pathUnits) const {
  const float pos = StandardizePathUnits(pathUnits);
  const int segments = static_cast<int>(GetMaxPos());
  Segment segment;
  if (segments <= 0) {
    return segment;
  }
  // The end of the path belongs to the last segment. With three segments, position 3.0 gives index
  // 2 and t 1 instead of a fourth segment.
  segment.index = std::min(static_cast<int>(std::floor(pos)), segments - 1);
  segment.t = pos - static_cast<float>(segment.index);
  return segment;
}

void SmoothSplinePath::ControlPoints(int index, glm::vec3& p0, glm::vec3& c0, glm::vec3& c1, glm::vec3& p1) const {
  const int count = GetWaypointCount();
  p0 = PointAtIndex(index);
  p1 = PointAtIndex(index + 1);
  // Open ends take the neighbour itself as the missing point, so the end tangent points along
  // the first or last segment.
  const glm::vec3 before = (m_Looped || index > 0) ? PointAtIndex(index - 1) : p0;
  const glm::vec3 after = (m_Looped || index + 2 < count) ? PointAtIndex(index + 2) : p1;
  // The Catmull-Rom tangent is half the distance between the neighbours, and a Bezier handle is a
  // third of the tangent, hence 6. With before 0, p0 1 and p1 3, c0 is 1.5.
  c0 = p0 + (p1 - before) / 6.0f;
  c1 = p1 - (after - p0) / 6.0f;
}

glm::vec3 SmoothSplinePath::EvaluateLocalPosition(float pathUnits) const {
  if (m_Waypoints.empty()) {
    return glm::vec3(0.0f);
  }
  if (m_Waypoints.size() == 1) {
    return m_Waypoints.front().position;
  }
  const Segment s = SegmentAt(pathUnits);
  glm::vec3 p0, c0, c1, p1;
  ControlPoints(s.index, p0, c0, c1, p1);
  const float t = s.t;
  const float u = 1.0f - t;
  return u * u * u * p0 + 3.0f * u * u * t * c0 + 3.0f * u * t * t * c1 + t * t * t * p1;
}

glm::vec3 SmoothSplinePath::EvaluateLocalTangent(float pathUnits) const {
  // A segment needs two waypoints, so fewer give a zero vector, which callers must not normalize.
  if (m_Waypoints.size() < 2) {
    return glm::vec3(0.0f);
  }
  const Segment s = SegmentAt(pathUnits);
  glm::vec3 p0, c0, c1, p1;
  ControlPoints(s.index, p0, c0, c1, p1);
  const float t = s.t;
  const float u = 1.0f - t;
  // The derivative by t, not normalized. At t 0 it is half of p1 - before, equal to the previous
  // segment's end tangent.
  return 3.0f * u * u * (c0 - p0) + 6.0f * u * t * (c1 - c0) + 3.0f * t * t * (p1 - c1);
}

float SmoothSplinePath::EvaluateRollZ(float pathUnits) const {
  if (m_Waypoints.empty()) {
    return 0.0f;
  }
  if (m_Waypoints.size() == 1) {
    return m_Waypoints.front().rollZ;
  }
  const Segment s = SegmentAt(pathUnits);
  const float a = GetWaypoint(s.index)->rollZ;
  const float b = GetWaypoint(s.index + 1)->rollZ;
  // Plain numeric interpolation with no angle wrapping: 350 to 10 passes 180 halfway.
  return a + (b - a) * s.t;
}

}  // namespace sniper::engine
