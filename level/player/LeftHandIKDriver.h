#pragma once

#include "engine/animation/AnimatorHooks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "targets/human/IHandIkDriver.h"

namespace sniper::engine {
class Animator;
}

namespace sniper::level {

// Pins the left hand to a node (the fore-grip of the gun in the hands) in the animator's IK pass.
// Owners write handIKOn and handTarget directly. Without a target the pass sets nothing.
class LeftHandIKDriver final : public engine::Component,
                               public engine::AnimatorIkReceiver,
                               public targets::IHandIkDriver {
 public:
  LeftHandIKDriver() = default;
  LeftHandIKDriver(const LeftHandIKDriver& other);

  engine::ObjectHandle handTarget;
  bool handIKOn = false;
  float positionWeight = 1.0f;
  float rotationWeight = 1.0f;

  void OnStart() override;
  void OnIkPass(engine::Animator& animator, int layerIndex) override;
  void RemapReferences(const engine::CloneMap& map) override;

  void SetIkActive(bool active) override { handIKOn = active; }
  bool IsIkActive() const override { return handIKOn; }

 private:
  void ApplyHandPin(engine::Animator& animator) const;
  static void ReleaseHandPin(engine::Animator& animator);

  engine::ComponentHandle<engine::Animator> m_Animator;
};

}  // namespace sniper::level
