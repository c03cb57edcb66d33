/*
 * Turns a fixed table of bones into scene objects, and also makes the simpler capsule-and-sphere
 * target. BuildPerson creates the root and hands it to BuildFigure, which walks kBones once to
 * create the bones and, for a physical figure, a second time to join them, so a joint finds both
 * bodies ready. Bone positions are written in the root's space and turned into local ones by
 * subtracting the parent's centre. The row number in kBones doubles as the BodyPart value: hit
 * indices, HandPoint and FindBone rely on that match, so rows must not be reordered on their own.
 */
#include "targets/TargetBodyBuilder.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "targets/BodyPart.h"
#include "targets/PlainTargetEntity.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/ports/ITargetOutlineDresser.h"
#include "targets/ports/TargetPorts.h"
#include "targets/ragdoll/RagdollManagerHum.h"

namespace sniper::targets {

namespace {

enum class Shape : std::uint8_t { Box, Capsule, Sphere };
// The values index the cloth array in BuildFigure (Body 0, Head 1, Legs 2, Arms 3), so the order
// here and there must agree.
enum class Cloth : std::uint8_t { Body, Head, Legs, Arms };

// Limits of a bone's joint with its parent. The rows of kBones fill the swings and the twist for a
// cone joint, and low to high for a hinge, leaving the other group at zero. The first row keeps
// the defaults, since it gets no joint.
struct JointLayout {
  engine::CharacterJointKind kind = engine::CharacterJointKind::ConeTwist;
  glm::vec3 axis{0.0f, 1.0f, 0.0f};
  float swing1 = 0.0f;  // about X (bending forward and back)
  float swing2 = 0.0f;  // about Z (to the side)
  float twist = 0.0f;
  float low = 0.0f;
  float high = 0.0f;
};

// One bone of a person standing at rest, facing +Z (its left is -X), in the root's space: the
// pivot is its joint with the parent, the centre its collider's and its mass's middle.
struct BoneLayout {
  const char* name;
  BodyPart part;
  // Row of the parent in kBones, or -1 for the bone that hangs on the root. It must be smaller
  // than the bone's own row, because BuildFigure looks the parent up among the bones already made.
  int parent;
  glm::vec3 pivot;
  glm::vec3 centre;
  Shape shape;
  glm::vec3 size;  // box: the size; capsule: (radius, length, 0); sphere: (radius, 0, 0)
  float mass;
  Cloth cloth;
  JointLayout joint;
};

constexpr engine::CharacterJointKind kCone = engine::CharacterJointKind::ConeTwist;
constexpr engine::CharacterJointKind kHinge = engine::CharacterJointKind::Hinge;
// The rest direction of a cone-jointed bone, from its pivot to its centre: up for the chest and
// head, down for the upper arms and thighs.
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

// Elbows bend the hand forward (a turn about -X), knees the foot back (about +X).
const std::array<BoneLayout, TargetBodyBuilder::kPersonBoneCount> kBones{{
    {"Body", BodyPart::Spine, -1, {0.0f, 0.97f, 0.0f}, {0.0f, 0.97f, 0.0f}, Shape::Box, {0.34f, 0.2f, 0.2f}, 12.0f,
     Cloth::Legs, {}},
    {"Chest", BodyPart::Chest, 0, {0.0f, 1.07f, 0.0f}, {0.0f, 1.29f, 0.0f}, Shape::Box, {0.38f, 0.44f, 0.22f}, 16.0f,
     Cloth::Body, {kCone, kUp, 35.0f, 20.0f, 30.0f, 0.0f, 0.0f}},
    {"Head", BodyPart::Head, 1, {0.0f, 1.51f, 0.0f}, {0.0f, 1.645f, 0.0f}, Shape::Sphere,
     {TargetBodyBuilder::kPersonHeadRadius, 0.0f, 0.0f}, 5.0f, Cloth::Head, {kCone, kUp, 35.0f, 30.0f, 45.0f, 0.0f, 0.0f}},
    {"UpperArmL", BodyPart::LeftShoulder, 1, {-0.245f, 1.46f, 0.0f}, {-0.245f, 1.31f, 0.0f}, Shape::Capsule,
     {0.055f, 0.32f, 0.0f}, 2.5f, Cloth::Arms, {kCone, kDown, 90.0f, 80.0f, 40.0f, 0.0f, 0.0f}},
    {"UpperArmR", BodyPart::RightShoulder, 1, {0.245f, 1.46f, 0.0f}, {0.245f, 1.31f, 0.0f}, Shape::Capsule,
     {0.055f, 0.32f, 0.0f}, 2.5f, Cloth::Arms, {kCone, kDown, 90.0f, 80.0f, 40.0f, 0.0f, 0.0f}},
    {"ForearmL", BodyPart::LeftElbow, 3, {-0.245f, 1.16f, 0.0f}, {-0.245f, 1.02f, 0.0f}, Shape::Capsule,
     {0.05f, 0.3f, 0.0f}, 2.0f, Cloth::Arms, {kHinge, {-1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, -5.0f, 150.0f}},
    {"ForearmR", BodyPart::RightElbow, 4, {0.245f, 1.16f, 0.0f}, {0.245f, 1.02f, 0.0f}, Shape::Capsule,
     {0.05f, 0.3f, 0.0f}, 2.0f, Cloth::Arms, {kHinge, {-1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, -5.0f, 150.0f}},
    {"ThighL", BodyPart::LeftHip, 0, {-0.1f, 0.9f, 0.0f}, {-0.1f, 0.68f, 0.0f}, Shape::Capsule, {0.075f, 0.46f, 0.0f},
     8.0f, Cloth::Legs, {kCone, kDown, 90.0f, 25.0f, 15.0f, 0.0f, 0.0f}},
    {"ThighR", BodyPart::RightHip, 0, {0.1f, 0.9f, 0.0f}, {0.1f, 0.68f, 0.0f}, Shape::Capsule, {0.075f, 0.46f, 0.0f},
     8.0f, Cloth::Legs, {kCone, kDown, 90.0f, 25.0f, 15.0f, 0.0f, 0.0f}},
    {"ShinL", BodyPart::LeftKnee, 7, {-0.1f, 0.46f, 0.0f}, {-0.1f, 0.245f, 0.0f}, Shape::Capsule, {0.062f, 0.47f, 0.0f},
     5.0f, Cloth::Legs, {kHinge, {1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, -5.0f, 140.0f}},
    {"ShinR", BodyPart::RightKnee, 8, {0.1f, 0.46f, 0.0f}, {0.1f, 0.245f, 0.0f}, Shape::Capsule, {0.062f, 0.47f, 0.0f},
     5.0f, Cloth::Legs, {kHinge, {1.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, -5.0f, 140.0f}},
}};

constexpr float kBoneDrag = 0.05f;
constexpr float kBoneAngularDrag = 2.0f;
// Cloth on dirt: a thrown body skids a little and stops, it does not slide like a crate.
constexpr float kBoneFriction = 1.6f;
// Few segments: a person is small in the view, and there are many of them.
constexpr int kLimbSegments = 8;
constexpr int kLimbRings = 3;

// The shape decides how size is read: the upper arm's {0.055, 0.32, 0} gives a radius of 0.055 and
// a height of 0.32. The collider comes back by its base type, so the caller can hand it to the
// bone's hit part whatever the shape.
engine::Collider& AddBoneCollider(engine::GameObject& bone, const BoneLayout& layout) {
  switch (layout.shape) {
    case Shape::Box: {
      auto& box = bone.AddComponent<engine::BoxCollider>();
      box.SetSize(layout.size);
      return box;
    }
    case Shape::Capsule: {
      auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
      capsule.SetRadius(layout.size.x);
      capsule.SetHeight(layout.size.y);
      return capsule;
    }
    // The sphere is built after the switch, so the function returns a collider on every path.
    case Shape::Sphere:
      break;
  }
  auto& sphere = bone.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(layout.size.x);
  return sphere;
}

// Reads the same size as AddBoneCollider, so what is drawn matches what is hit; a change to a
// shape belongs in both.
std::shared_ptr<engine::Mesh> BoneMesh(const BoneLayout& layout) {
  switch (layout.shape) {
    case Shape::Box:
      return engine::MeshPrimitives::Box(layout.size);
    case Shape::Capsule:
      return engine::MeshPrimitives::Capsule(layout.size.x, layout.size.y, kLimbSegments, kLimbRings);
    case Shape::Sphere:
      break;
  }
  return engine::MeshPrimitives::Sphere(layout.size.x, 12, 8);
}

// Depth-first search by name that tests a child before its descendants and leaves out the starting
// object itself. The first match wins, so a second object of the same name further on is not
// reached; null when nothing matches.
engine::GameObject* FindBelow(engine::Transform& transform, std::string_view name) {
  for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
    engine::Transform& child = transform.GetChild(i);
    if (child.GetGameObject().GetName() == name) {
      return &child.GetGameObject();
    }
    if (engine::GameObject* found = FindBelow(child, name)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

// Filled once, on the first call, from kBones, so the names cannot drift from the table. The
// static array keeps the returned reference valid for later callers.
const std::array<const char*, TargetBodyBuilder::kPersonBoneCount>& TargetBodyBuilder::BoneNames() {
  static const std::array<const char*, kPersonBoneCount> names = [] {
    std::array<const char*, kPersonBoneCount> result{};
    for (std::size_t i = 0; i < kBones.size(); ++i) {
      result[i] = kBones[i].name;
    }
    return result;
  }();
  return names;
}

// Places three siblings under the root, with no poser or joints. The head sphere, centre 1.62 and
// radius 0.18, spans 1.44 to 1.80, and the anchor at 2.05 floats 0.25 above its top. The returned
// Figure holds references, so it is good only while those objects live.
TargetBodyBuilder::Figure TargetBodyBuilder::Build(engine::Scene& scene, engine::GameObject& root, int layer,
                                                   const TargetBodyLook& look) {
  engine::GameObject& body = scene.CreateObject(TargetEntityAssetLoader::kBodyName, &root.GetTransform());
  MarkAsTarget(body, layer);
  body.GetTransform().SetLocalPosition(kBodyPosition);
  auto& bodyCollider = body.AddComponent<engine::CapsuleCollider>();
  bodyCollider.SetRadius(kBodyRadius);
  bodyCollider.SetHeight(kBodyHeight);
  AddBodyPart(body, bodyCollider, root, BodyPart::Spine, 0);
  auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>();
  bodyRenderer.SetMesh(engine::MeshPrimitives::Capsule(kBodyRadius, kBodyHeight));
  bodyRenderer.SetSharedMaterials({FlatMaterial(look.bodyMaterial, look.bodyColor)});

  engine::GameObject& head = scene.CreateObject(TargetEntityAssetLoader::kHeadName, &root.GetTransform());
  MarkAsTarget(head, layer);
  head.GetTransform().SetLocalPosition(kHeadPosition);
  auto& headCollider = head.AddComponent<engine::SphereCollider>();
  headCollider.SetRadius(kHeadRadius);
  // Index 1 numbers the second of this figure's two parts; it is not the head's row in kBones,
  // which is 2.
  TargetBodyPart& headPart = AddBodyPart(head, headCollider, root, BodyPart::Head, 1);
  auto& headRenderer = head.AddComponent<engine::MeshRenderer>();
  headRenderer.SetMesh(engine::MeshPrimitives::Sphere(kHeadRadius));
  headRenderer.SetSharedMaterials({FlatMaterial(look.headMaterial, look.headColor)});

  engine::GameObject& anchor = scene.CreateObject(PlainTargetEntity::kHitTipAnchorName, &root.GetTransform());
  anchor.GetTransform().SetLocalPosition(kAnchorPosition);
  headPart.m_HitTipAnchor = anchor.GetHandle();
  // The outline port is optional: without a dresser the target is built with no outline.
  if (ports::ITargetOutlineDresser* dresser = ports::TargetPorts::OutlineDresser()) {
    dresser->AddOutline(bodyRenderer, false);
    dresser->AddOutline(headRenderer, false);
  }
  return {body, head, headPart, anchor};
}

engine::GameObject& TargetBodyBuilder::BuildPerson(engine::Scene& scene, engine::Transform* parent,
                                                   std::string name, const TargetBodyLook& look) {
  const int layer = engine::Layers::NameToLayer(TargetEntityAssetLoader::kTargetLayer);
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  MarkAsTarget(root, layer);
  // The returned bone array is dropped here, as FindBone can fetch a bone from the root later.
  BuildFigure(scene, root, look, layer, true);
  return root;
}

// The returned array and the poser's arrays share the row order of kBones. With physical false the
// bones get a mesh and, when the layer is valid, that layer, but no body, collider, hit part,
// joint, outline or anchor.
std::array<engine::GameObject*, TargetBodyBuilder::kPersonBoneCount> TargetBodyBuilder::BuildFigure(
    engine::Scene& scene, engine::GameObject& root, const TargetBodyLook& look, int layer, bool physical) {
  root.AddComponent<engine::Animator>().SetApplyRootMotion(false);
  // Before the ragdoll: its late step reads the pose the poser wrote in the same frame.
  auto& poser = root.AddComponent<FigurePoser>();
  poser.m_Role = look.role;
  // Stays null for a figure that is only seen, which also skips the ragdoll's bone list below.
  RagdollManagerHum* ragdoll = nullptr;
  if (physical) {
    ragdoll = &root.AddComponent<RagdollManagerHum>();
    ragdoll->activeColLayerName = kFallenBoneLayer;
    ragdoll->inactiveColLayerName = kAnimatedBoneLayer;
    // Nobody gets up in this game: the blend back only tidies a body away.
    ragdoll->enableGetUpAnimation = false;
  }

  // Follows the order of Cloth. The materials are fetched once here and shared by the figure's
  // bones, so upper arms and forearms use the same one. Unset leg or arm colours fall back to the
  // body's, still under their own Legs or Arms name.
  const std::array<std::shared_ptr<engine::Material>, 4> cloth{
      FlatMaterial(look.bodyMaterial, look.bodyColor), FlatMaterial(look.headMaterial, look.headColor),
      FlatMaterial(look.bodyMaterial + "Legs", look.legsColor.value_or(look.bodyColor)),
      FlatMaterial(look.bodyMaterial + "Arms", look.armsColor.value_or(look.bodyColor))};
  ports::ITargetOutlineDresser* dresser = physical ? ports::TargetPorts::OutlineDresser() : nullptr;

  std::array<engine::GameObject*, kPersonBoneCount> bones{};
  for (std::size_t i = 0; i < kBones.size(); ++i) {
    const BoneLayout& layout = kBones[i];
    // The first row has parent -1: it hangs on the root and its parent centre is zero, so its
    // local position is its centre as written.
    engine::GameObject* parentBone = layout.parent >= 0 ? bones[static_cast<std::size_t>(layout.parent)] : nullptr;
    const glm::vec3 parentCentre =
        layout.parent >= 0 ? kBones[static_cast<std::size_t>(layout.parent)].centre : glm::vec3(0.0f);
    engine::GameObject& bone =
        scene.CreateObject(layout.name, parentBone != nullptr ? &parentBone->GetTransform() : &root.GetTransform());
    if (physical) {
      MarkAsTarget(bone, layer);
    } else if (layer >= 0) {
      bone.SetLayer(layer);
    }
    // Bones are unrotated at rest, so a plain difference of centres is the local position: the
    // chest sits 1.29 - 0.97 = 0.32 above the pelvis. A rotated rest pose would need the parent's
    // rotation undone here.
    bone.GetTransform().SetLocalPosition(layout.centre - parentCentre);
    if (physical) {
      engine::Collider& collider = AddBoneCollider(bone, layout);
      auto& body = bone.AddComponent<engine::Rigidbody>();
      // Kinematic and free of gravity from the start, so the bones follow the pose set on their
      // transforms instead of falling. The mass and drags matter once a body is let go.
      body.SetKinematic(true);
      body.SetUseGravity(false);
      body.SetMass(layout.mass);
      body.SetDrag(kBoneDrag);
      body.SetAngularDrag(kBoneAngularDrag);
      body.SetFriction(kBoneFriction);
      body.SetSettlesQuickly(true);
      // The limbs of one figure pass through each other: held poses cross them (a rifle's grip),
      // and a fall that starts with two of them inside each other would throw them apart.
      body.SetCollisionGroup(root.GetInstanceId());
      // The hit index is the row number, so a hit can be traced back to its bone in the table.
      TargetBodyPart& part = AddBodyPart(bone, collider, root, layout.part, static_cast<int>(i));
      part.m_ParentRagdollManager = ragdoll;
    }
    auto& renderer = bone.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(BoneMesh(layout));
    // The accent replaces the chest's cloth alone, and only when a colour is set.
    const bool accented = look.accentColor.has_value() && layout.part == BodyPart::Chest;
    renderer.SetSharedMaterials(
        {accented ? FlatMaterial(look.bodyMaterial + "Accent", *look.accentColor) : cloth[static_cast<std::size_t>(layout.cloth)]});
    if (dresser != nullptr) {
      dresser->AddOutline(renderer, true);
    }
    // Stored before the loop moves on, because rows further down look up their parent here.
    bones[i] = &bone;
    if (ragdoll != nullptr) {
      ragdoll->RagdollBones.push_back(bone.GetHandle());
    }
    // The poser gets the local rest position and the joint's offset from the bone's centre. For
    // the chest that offset is 1.07 - 1.29 = -0.22: the object's origin is its middle, not its
    // joint, so turning it about the joint has to move it as well.
    poser.m_Bones[i] = bone.GetHandle();
    poser.m_RestPositions[i] = layout.centre - parentCentre;
    poser.m_Pivots[i] = layout.pivot - layout.centre;
  }
  // Joints need rigid bodies, which this figure does not have; the hit-tip anchor is left out too.
  if (!physical) {
    return bones;
  }
  // The joints take their rest from the pose just built.
  for (std::size_t i = 1; i < kBones.size(); ++i) {
    const BoneLayout& layout = kBones[i];
    auto& joint = bones[i]->AddComponent<engine::CharacterJoint>();
    joint.connectedBody = bones[static_cast<std::size_t>(layout.parent)]->GetComponent<engine::Rigidbody>();
    joint.kind = layout.joint.kind;
    // The joint's place in the bone's own space, the same value the poser holds in m_Pivots.
    joint.anchor = layout.pivot - layout.centre;
    joint.axis = layout.joint.axis;
    joint.swingAxis = glm::vec3(1.0f, 0.0f, 0.0f);
    joint.swingLimit1 = layout.joint.swing1;
    joint.swingLimit2 = layout.joint.swing2;
    joint.twistLimit = layout.joint.twist;
    joint.lowLimit = layout.joint.low;
    joint.highLimit = layout.joint.high;
    // Must follow the connected body, anchor and axes set above, and run before anything poses the
    // bones, or the limits would be measured from a bent stance.
    joint.ConfigureFromCurrentPose();
  }

  engine::GameObject& anchor = scene.CreateObject(PlainTargetEntity::kHitTipAnchorName, &root.GetTransform());
  anchor.GetTransform().SetLocalPosition(kAnchorPosition);
  // Indexing by BodyPart::Head works because the rows are in BodyPart order.
  if (auto* headPart = bones[static_cast<std::size_t>(BodyPart::Head)]->GetComponent<TargetBodyPart>()) {
    headPart->m_HitTipAnchor = anchor.GetHandle();
  }
  return bones;
}

// Mirrors the joint through the bone's centre, using the table alone: for a forearm 1.02 - 1.16 =
// -0.14, so the hand is 0.14 below the bone's middle. The part must have a row in kBones, since it
// is used directly as an index.
glm::vec3 TargetBodyBuilder::HandPoint(BodyPart forearm) {
  const BoneLayout& layout = kBones[static_cast<std::size_t>(forearm)];
  // The end opposite the joint, in the bone's own space.
  return layout.centre - layout.pivot;
}

// Maps the part to its row's name and searches the hierarchy for it, so it works on a rig built
// earlier as long as the bones keep their names. A value outside the table gives null before the
// table is read.
engine::GameObject* TargetBodyBuilder::FindBone(engine::GameObject& root, BodyPart part) {
  const int index = static_cast<int>(part);
  if (index < 0 || index >= kPersonBoneCount) {
    return nullptr;
  }
  return FindBelow(root.GetTransform(), kBones[static_cast<std::size_t>(index)].name);
}

}  // namespace sniper::targets
