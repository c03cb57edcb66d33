#pragma once

#include <functional>

namespace sniper::engine {

class SplinePath;

// The eased move along a path that patrols and vehicles run: an elapsed time advanced by the
// scaled frame time, f = ease(elapsed / AnimationTime), position = ClampToPath(start + f x
// GetEndPosition) in the path's units, stored in m_Position. The ease maps 0..1 to 0..1 (the
// caller passes the tween library's curve for the path's m_TweenEase).
class SplinePathMover {
 public:
  using Ease = std::function<float(float)>;

  // capAtAnimationTime: the elapsed time stops at AnimationTime (only the drone wants it).
  void Begin(float startPosition, bool capAtAnimationTime = false);
  // Returns the new position; a zero or negative AnimationTime ends the move at once.
  float Step(SplinePath& path, float deltaSeconds, const Ease& ease);
  // m_Position has reached the path's end unit.
  static bool IsAtEnd(const SplinePath& path);

  float GetElapsedSeconds() const { return m_ElapsedSeconds; }
  float GetStartPosition() const { return m_StartPosition; }

 private:
  float m_StartPosition = 0.0f;
  float m_ElapsedSeconds = 0.0f;
  bool m_Cap = false;
};

}  // namespace sniper::engine
