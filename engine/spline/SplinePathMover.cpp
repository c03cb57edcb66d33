/*
 * Runs a timed move whose result lives in the path's m_Position, while the mover keeps only the
 * start and the timer. Call Begin before each new move, because Step keeps adding to the old time.
 */
#include "engine/spline/SplinePathMover.h"

#include <algorithm>

#include "engine/spline/SplinePath.h"

namespace sniper::engine {

void SplinePathMover::Begin(float startPosition, bool capAtAnimationTime) {
  m_StartPosition = startPosition;
  m_ElapsedSeconds = 0.0f;
  m_Cap = capAtAnimationTime;
}

float SplinePathMover::Step(SplinePath& path, float deltaSeconds, const Ease& ease) {
  m_ElapsedSeconds += deltaSeconds;
  if (m_Cap) {
    m_ElapsedSeconds = std::min(m_ElapsedSeconds, std::max(0.0f, path.AnimationTime));
  }
  const float t = path.AnimationTime > 0.0f ? m_ElapsedSeconds / path.AnimationTime : 1.0f;
  // Without the cap t can pass 1: 6 seconds of 5 give 1.2. The linear fallback clamps that, while
  // an ease receives it unchanged.
  const float f = ease ? ease(t) : std::clamp(t, 0.0f, 1.0f);
  path.m_Position = path.ClampToPath(m_StartPosition + f * path.GetEndPosition(), path.m_PositionUnits);
  return path.m_Position;
}

bool SplinePathMover::IsAtEnd(const SplinePath& path) {
  return path.m_Position == path.GetEndUnit(path.m_PositionUnits);
}

}  // namespace sniper::engine
