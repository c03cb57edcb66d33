#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class MeshRenderer;
class Collider;
}  // namespace sniper::engine

namespace sniper::level {

// Lists renderers of a model and its gun in the visibility probe registry when its object wakes.
// With an auto-add flag the gun renderers become every active mesh renderer of the object and its
// children.
class RendererVisibilityProbe : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RendererVisibilityProbe";

  std::vector<engine::ComponentHandle<engine::MeshRenderer>> ModelRender;
  std::vector<engine::ComponentHandle<engine::MeshRenderer>> GunRender;
  engine::ComponentHandle<engine::Collider> collider;
  bool isAutoAdd = false;
  bool isPlayerAutoAdd = false;

  // Runs the wake-up steps; components added in code call it after setting the flags.
  void Register();
  void OnAwake() override { Register(); }

 private:
  void CollectActiveRenderers();
};

}  // namespace sniper::level
