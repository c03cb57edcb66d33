#pragma once

namespace sniper::engine {
class Component;
}

namespace sniper::targets {

// The left-hand IK driver of a rig, as far as the targets switch it.
class IHandIkDriver {
 public:
  virtual ~IHandIkDriver() = default;
  virtual void SetIkActive(bool active) = 0;
  virtual bool IsIkActive() const = 0;

  static IHandIkDriver* Of(engine::Component* component) { return dynamic_cast<IHandIkDriver*>(component); }
};

}  // namespace sniper::targets
