#include "targets/vehicles/PathTravel.h"

#include "engine/spline/SplinePath.h"
#include "framework/tween/Ease.h"

namespace sniper::targets {

float PathEaseAt(const engine::SplinePath& path, float elapsedSeconds) {
  if (path.AnimationTime <= 0.0f) {
    return 1.0f;
  }
  const framework::Ease ease = path.m_TweenEase < framework::kEaseCount ? static_cast<framework::Ease>(path.m_TweenEase)
                                                                        : framework::Ease::Linear;
  return framework::EvaluateEase(ease, elapsedSeconds / path.AnimationTime);
}

PathTravelStep TravelAlongPath(engine::SplinePath& path, float elapsedSeconds) {
  const engine::PathPositionUnits units = path.m_PositionUnits;
  const float eased = PathEaseAt(path, elapsedSeconds);
  path.m_Position = path.ClampToPath(eased * path.GetEndPosition(), units);
  PathTravelStep step;
  step.point = path.PointAt(path.m_Position, units);
  // The end must be met exactly; a run whose time is up with its ease at the end also ends there,
  // so a path measured in other units cannot hold a vehicle for ever.
  step.arrived = path.m_Position == path.GetEndUnit(units) ||
                 (elapsedSeconds >= path.AnimationTime && eased >= 1.0f);
  return step;
}

}  // namespace sniper::targets
