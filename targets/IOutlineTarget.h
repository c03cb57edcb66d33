#pragma once

namespace sniper::engine {
class Component;
}

namespace sniper::targets {

// What a target asks of the outline of one of its renderers. The outline component of the level's
// camera code implements it on the target's own objects; a target finds its outlines by this
// interface among its object's components and keeps them by component handle.
class IOutlineTarget {
 public:
  virtual ~IOutlineTarget() = default;

  virtual void Setup(bool night, float delaySeconds) = 0;
  virtual void SetOutlineActive(bool active) = 0;
  // Each frame while the target is shown: animates toward the highlight state.
  virtual void Refresh() = 0;
  virtual bool IsHighlighted() const = 0;
  virtual void SetHighlighted(bool highlighted) = 0;

  // The outline a component stands for, or null.
  static IOutlineTarget* Of(engine::Component* component) { return dynamic_cast<IOutlineTarget*>(component); }
};

}  // namespace sniper::targets
