#pragma once

#include <vector>

#include "engine/spline/SplinePath.h"

namespace sniper::engine {

// A smooth curve through every waypoint: cubic Bezier segments whose control points come from
// the neighbouring waypoints (Catmull-Rom tangents), so the curve passes through each point with
// a continuous tangent. Open paths end with the tangent toward the neighbour; looped paths close.
class SmoothSplinePath : public SplinePath {
 public:
  bool m_Looped = false;
  std::vector<SplineWaypoint> m_Waypoints;

  int GetWaypointCount() const override { return static_cast<int>(m_Waypoints.size()); }
  const SplineWaypoint* GetWaypointData() const override { return m_Waypoints.data(); }
  bool IsLooped() const override { return m_Looped; }
  glm::vec3 EvaluateLocalPosition(float pathUnits) const override;
  glm::vec3 EvaluateLocalTangent(float pathUnits) const override;
  float EvaluateRollZ(float pathUnits) const override;

 private:
  struct Segment {
    int index = 0;  // first waypoint
    float t = 0.0f;
  };
  Segment SegmentAt(float pathUnits) const;
  const glm::vec3& PointAtIndex(int index) const;
  void ControlPoints(int index, glm::vec3& p0, glm::vec3& c0, glm::vec3& c1, glm::vec3& p1) const;
};

}  // namespace sniper::engine
