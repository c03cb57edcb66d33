#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "targets/BodyPart.h"

namespace sniper::engine {
class AnimatorController;
class Collider;
class GameObject;
class Material;
}  // namespace sniper::engine

namespace sniper::targets {

class TargetBodyPart;

// Pieces shared by the targets that are built in code rather than loaded from asset files.

// A lit material of one colour.
std::shared_ptr<engine::Material> FlatMaterial(std::string name, const glm::vec4& color);
// The target tag, and the layer when it is one (>= 0).
void MarkAsTarget(engine::GameObject& object, int layer);
// A hit part on the object for its collider, belonging to the target rooted at root; the head is
// the critical part, and shot effects start at the part's object.
TargetBodyPart& AddBodyPart(engine::GameObject& object, engine::Collider& collider, engine::GameObject& root,
                            BodyPart bodyPart, int index);

// An animator controller of the content, loaded once per asset root: a failed load is not tried
// again until the root changes. Null without a resource manager or an asset root.
class ContentControllerCache {
 public:
  std::shared_ptr<const engine::AnimatorController> Get(const char* relativePath);

 private:
  std::filesystem::path m_LoadedRoot;
  bool m_Tried = false;
  std::shared_ptr<const engine::AnimatorController> m_Controller;
};

}  // namespace sniper::targets
