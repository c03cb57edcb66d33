#pragma once

#include <string>
#include <utility>

#include <glm/glm.hpp>

namespace sniper::engine {
class GameObject;
class Scene;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

class TargetBodyPart;

// How a code-built figure looks: the material name and colour of its body and of its head.
struct TargetBodyLook {
  std::string bodyMaterial;
  glm::vec4 bodyColor{1.0f};
  std::string headMaterial;
  glm::vec4 headColor{1.0f};
};

// The figure of every target built in code rather than loaded (the plain target, the soldier and
// the hostage): a capsule body and a sphere head as hit parts with their colliders and renderers,
// and the hit-tip anchor above the head. One place, so the figure changes for all of them at once.
class TargetBodyBuilder {
 public:
  static constexpr float kBodyRadius = 0.3f;
  static constexpr float kBodyHeight = 1.4f;
  static constexpr float kHeadRadius = 0.18f;
  static constexpr glm::vec3 kBodyPosition{0.0f, 0.7f, 0.0f};
  static constexpr glm::vec3 kHeadPosition{0.0f, 1.62f, 0.0f};
  static constexpr glm::vec3 kAnchorPosition{0.0f, 2.05f, 0.0f};

  struct Figure {
    engine::GameObject& body;
    engine::GameObject& head;
    TargetBodyPart& headPart;
    engine::GameObject& anchor;
  };

  TargetBodyBuilder() = delete;

  // The body, head and anchor under the target's root; the hit parts go on the layer (when it is
  // one, >= 0) with the target tag, and the head's hit tip shows at the anchor.
  static Figure Build(engine::Scene& scene, engine::GameObject& root, int layer, const TargetBodyLook& look);
  // A person's rig: the root on the target layer with the target tag, its animator (no root
  // motion) and the figure.
  static engine::GameObject& BuildPerson(engine::Scene& scene, engine::Transform* parent, std::string name,
                                         const TargetBodyLook& look);
};

}  // namespace sniper::targets
