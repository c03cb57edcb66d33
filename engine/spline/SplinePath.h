#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/AnimationCurve.h"
// GameObject.h defines the handle constructors, so holders of ComponentHandle<SplinePath> link.
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplineWaypoint.h"

namespace sniper::engine {

// How a position on a path is measured: waypoint index with fractions, distance along the curve,
// or 0 at the start to 1 at the end.
enum class PathPositionUnits : std::uint8_t { PathUnits = 0, Distance = 1, Normalized = 2 };
const char* ToString(PathPositionUnits units);

// An authoring tag of a path; the game does not read it.
enum class SplinePathKind : std::uint8_t { None = 0, StartPath = 1, PatrolPath = 2, AttackPath = 3 };
const char* ToString(SplinePathKind kind);

// Editor drawing of a path; kept so scene files round-trip.
struct SplinePathAppearance {
  glm::vec4 pathColor{0.3f, 0.8f, 0.3f, 1.0f};
  glm::vec4 inactivePathColor{0.5f, 0.5f, 0.5f, 1.0f};
  float width = 0.2f;
};

// A path on a scene node that cameras, patrols and vehicles follow. The curve itself is the
// subclass's (SmoothSplinePath); this base holds the game's serialized fields (public, named as
// in the scene files) and the operations every caller uses.
//
// Units: a position is in PathUnits (0..MaxPos), Distance (0..length) or Normalized (0..1).
// The distance cache (m_Resolution samples per segment) is rebuilt whenever the waypoints, the
// looped flag or the resolution differ from those it was built from. m_CurAreaId only shapes
// GetEndPosition: distance and normalized units always measure the whole path.
class SplinePath : public Component {
 public:
  bool IsCustomAnim = false;
  bool IsStartFollow = true;
  AnimationCurve CustomAnimCurve;
  // A framework::Ease value (0 is linear): the ease of targets' and vehicles' moves.
  std::uint8_t m_TweenEase = 0;
  float AnimationTime = 5.0f;
  float m_Position = 0.0f;
  std::int32_t m_CurAreaId = -1;
  std::int32_t AttackPosIndex = 0;
  ObjectHandle m_FollowTarget;
  PathPositionUnits m_PositionUnits = PathPositionUnits::PathUnits;
  SplinePathKind m_TargetPathType = SplinePathKind::None;
  std::int32_t m_Resolution = 20;
  SplinePathAppearance m_Appearance;

  // The curve, in the node's local space, at a position in path units.
  virtual int GetWaypointCount() const = 0;
  virtual const SplineWaypoint* GetWaypointData() const = 0;
  virtual bool IsLooped() const = 0;
  virtual glm::vec3 EvaluateLocalPosition(float pathUnits) const = 0;
  virtual glm::vec3 EvaluateLocalTangent(float pathUnits) const = 0;
  virtual float EvaluateRollZ(float pathUnits) const = 0;

  // The whole path in path units: 0 .. waypoints - 1 (one more when looped); 0 when empty.
  float GetMinPos() const { return 0.0f; }
  float GetMaxPos() const;
  // The waypoint at an index; looped paths wrap the index, open ones clamp it. Null when empty.
  const SplineWaypoint* GetWaypoint(int index) const;

  // The largest position for the current area (see m_CurAreaId): n = waypoints - 1 while the
  // area id is negative, else the count of waypoints whose startAreaIndex is not above it, - 1.
  // 0 when n < 1, else n (+ 1 when looped).
  float GetEndPosition() const;
  float GetStartUnit(PathPositionUnits units) const;
  float GetEndUnit(PathPositionUnits units) const;
  // Curve length from the distance cache; 0 when the resolution is below 1.
  float GetLength() const;
  // Into the path's range: wrapped on a looped path, clamped on an open one.
  float ClampToPath(float position, PathPositionUnits units) const;
  glm::vec3 PointAt(float position, PathPositionUnits units) const;
  // Looks along the tangent with the node's up, rolled about the tangent by the rollZ there.
  glm::quat RotationAt(float position, PathPositionUnits units) const;

  float ToPathUnits(float position, PathPositionUnits units) const;
  float FromPathUnits(float pathUnits, PathPositionUnits units) const;

 protected:
  // Path units into 0..MaxPos (wrapped or clamped).
  float StandardizePathUnits(float pathUnits) const;

 private:
  struct DistanceCache {
    bool valid = false;
    int resolution = 0;
    bool looped = false;
    std::vector<SplineWaypoint> waypoints;
    std::vector<float> distances;  // at path units i / resolution
    float length = 0.0f;
  };
  const DistanceCache& Cache() const;

  mutable DistanceCache m_Cache;
};

}  // namespace sniper::engine
