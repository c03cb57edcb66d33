#pragma once

namespace sniper::engine {

class Animator;

// Mixed into a component on an animator's object. When the animator applies root motion and a
// live receiver exists, the animator does not move the transform itself: each receiver's
// OnRootMotionStep runs after the animator evaluated the frame and reads GetRootPosition,
// GetDeltaPosition and GetVelocity.
class RootMotionReceiver {
 public:
  virtual ~RootMotionReceiver() = default;
  virtual void OnRootMotionStep(Animator& animator) = 0;
};

// Mixed into a component on an animator's object: the IK pass, once per frame for every layer
// whose IK pass is enabled, after root motion. Goals set here are recorded for the frame.
class AnimatorIkReceiver {
 public:
  virtual ~AnimatorIkReceiver() = default;
  virtual void OnIkPass(Animator& animator, int layerIndex) = 0;
};

}  // namespace sniper::engine
