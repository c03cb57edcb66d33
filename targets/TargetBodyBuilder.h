#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "targets/BodyPart.h"
#include "targets/FigurePoser.h"

namespace sniper::engine {
class GameObject;
class Scene;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

class TargetBodyPart;

// How a code-built figure looks: the material name and colour of its body and of its head; a
// person's legs and arms may be dressed apart (unset: the body's colour), and an accent (a vest,
// a band) marks a role from afar.
struct TargetBodyLook {
  TargetBodyLook() = default;
  TargetBodyLook(std::string body, const glm::vec4& bodyTint, std::string head, const glm::vec4& headTint)
      : bodyMaterial(std::move(body)), bodyColor(bodyTint), headMaterial(std::move(head)), headColor(headTint) {}

  std::string bodyMaterial;
  glm::vec4 bodyColor{1.0f};
  std::string headMaterial;
  glm::vec4 headColor{1.0f};
  std::optional<glm::vec4> legsColor;
  std::optional<glm::vec4> armsColor;
  std::optional<glm::vec4> accentColor;
  FigureRole role = FigureRole::Soldier;
};

// The figure of every target built in code rather than loaded. A plain target is a capsule body
// and a sphere head; a person (soldier, hostage, rider) is articulated: pelvis, chest, head, upper
// and lower arms and legs, each a bone in BodyPart order with a kinematic rigid body, its collider
// and renderer, its hit part (the bone's index and the person's ragdoll) and a limited joint to
// its parent bone, under a humanoid ragdoll and a poser that stands in for animation curves. One
// place, so the figure changes for all of them at once.
class TargetBodyBuilder {
 public:
  static constexpr float kBodyRadius = 0.3f;
  static constexpr float kBodyHeight = 1.4f;
  static constexpr float kHeadRadius = 0.18f;
  static constexpr glm::vec3 kBodyPosition{0.0f, 0.7f, 0.0f};
  static constexpr glm::vec3 kHeadPosition{0.0f, 1.62f, 0.0f};
  static constexpr glm::vec3 kAnchorPosition{0.0f, 2.05f, 0.0f};
  // A person's head: a hit there is a head kill.
  static constexpr float kPersonHeadRadius = 0.13f;
  static constexpr int kPersonBoneCount = 11;
  // The ragdoll's layers: animated bones are shot on the target layer, fallen ones leave it.
  static constexpr const char* kAnimatedBoneLayer = "Target";
  static constexpr const char* kFallenBoneLayer = "RagdollActive";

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
  // motion), the poser, the ragdoll, the articulated figure and the hit-tip anchor above the head.
  static engine::GameObject& BuildPerson(engine::Scene& scene, engine::Transform* parent, std::string name,
                                         const TargetBodyLook& look);
  // The articulated figure under an existing root: its animator (no root motion), the poser and
  // the bones in BodyPart order on the layer (when it is one). A physical figure is a target's:
  // every bone is a kinematic rigid body with its collider, hit part and joint under a humanoid
  // ragdoll, and the hit-tip anchor shows above the head. A figure that is not physical is only
  // seen (the shooter's own body): nothing can hit it and it costs the physics step nothing.
  static std::array<engine::GameObject*, kPersonBoneCount> BuildFigure(engine::Scene& scene, engine::GameObject& root,
                                                                       const TargetBodyLook& look, int layer,
                                                                       bool physical);
  // Where the hand is on a forearm bone (its free end), in the bone's own space.
  static glm::vec3 HandPoint(BodyPart forearm);
  // The bone of a person's rig for a body part, or null.
  static engine::GameObject* FindBone(engine::GameObject& root, BodyPart part);
  // The object names of the bones, in BodyPart order.
  static const std::array<const char*, kPersonBoneCount>& BoneNames();
};

}  // namespace sniper::targets
