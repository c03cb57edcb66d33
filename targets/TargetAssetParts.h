#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "targets/BodyPart.h"

namespace sniper::engine {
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

}  // namespace sniper::targets
