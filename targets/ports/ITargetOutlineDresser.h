#pragma once

namespace sniper::engine {
class MeshRenderer;
}

namespace sniper::targets::ports {

// Puts the outline of the level's camera code on one renderer of a code-built target, as an
// authored asset would carry it: the target then finds it among its outlines (IOutlineTarget).
class ITargetOutlineDresser {
 public:
  virtual ~ITargetOutlineDresser() = default;
  // human: the person's kind of outline, else the prop's.
  virtual void AddOutline(engine::MeshRenderer& renderer, bool human) = 0;
};

}  // namespace sniper::targets::ports
