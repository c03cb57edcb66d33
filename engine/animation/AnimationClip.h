#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"

namespace sniper::engine {

// A call by name at a clip time, answered by the components of the animated object
// (AnimationEventReceiver) or by handlers added to the animator.
struct AnimationEvent {
  float timeSeconds = 0.0f;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

// One animated value: a property of the transform at a path below the animated object ("" for
// the object itself), or any other name, which the animator only reports (GetAnimatedFloat).
// Transform properties: localPosition.x/y/z, localEulerAngles.x/y/z, localScale.x/y/z.
struct AnimationCurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
};

// A clip as authored in a controller file. The root velocity is in the object's local frame,
// metres per second at play speed 1; root motion integrates it.
struct AnimationClip {
  std::string name;
  float lengthSeconds = 1.0f;
  bool loop = false;
  AnimationCurve rootVelocityX;
  AnimationCurve rootVelocityY;
  AnimationCurve rootVelocityZ;
  std::vector<AnimationEvent> events;
  std::vector<AnimationCurveBinding> curves;
};

}  // namespace sniper::engine
