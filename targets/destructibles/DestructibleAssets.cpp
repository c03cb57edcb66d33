/*
 * Assembles destructible targets out of primitive meshes and colliders and registers the logic
 * classes that drive them. Build checks the type against kKinds, creates a root with a
 * DestructibleRig, and lets one builder per kind add the children and store their handles in that
 * rig. The logic later reads those handles, so a field a builder leaves unset stays at the rig's
 * default. MarkHittable links a collider back to the root, and Anchor collects the points for hit
 * tips. The logic name in the result is the one under which RegisterDestructibleEntities registers
 * the class.
 */
#include "targets/destructibles/DestructibleAssets.h"

#include <array>
#include <memory>
#include <typeindex>

#include "core/ids/EntityTypeId.h"
#include "core/utility/GameLog.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetableEntity.h"
#include "targets/destructibles/BombTargetEntity.h"
#include "targets/destructibles/CargoTargetEntity.h"
#include "targets/destructibles/CoinBoxTargetEntity.h"
#include "targets/destructibles/DestructibleRig.h"
#include "targets/destructibles/DrumTargetEntity.h"
#include "targets/destructibles/FreightHitBody.h"
#include "targets/destructibles/MultiHitDrumTargetEntity.h"
#include "targets/destructibles/MultiHitTargetEntity.h"
#include "targets/effects/EffectEntities.h"
#include "targets/vehicles/VehicleTargetEntity.h"

namespace sniper::targets {

namespace {

using core::EntityTypeId;

constexpr const char* kTargetLayer = "Target";
constexpr const char* kTargetTag = "Target";
// Sizes are measured upwards from the root's origin, which is the target's base: a drum of height
// 1.0 is centred at y 0.5 and ends at y 1.0.
constexpr float kDrumRadius = 0.35f;
constexpr float kDrumHeight = 1.0f;
constexpr float kPieceMass = 4.0f;
constexpr float kCargoHangHeight = 3.5f;
const glm::vec3 kCargoSize{1.6f, 1.1f, 1.6f};
const glm::vec3 kChargeSize{0.5f, 0.35f, 0.25f};
const glm::vec3 kCoinBoxSize{0.6f, 0.5f, 0.6f};
const glm::vec4 kDrumColor{0.7f, 0.15f, 0.1f, 1.0f};
const glm::vec4 kDrum2KillColor{0.2f, 0.35f, 0.6f, 1.0f};
const glm::vec4 kBrokenColor{0.25f, 0.2f, 0.18f, 1.0f};
const glm::vec4 kCargoColor{0.55f, 0.4f, 0.2f, 1.0f};
const glm::vec4 kRopeColor{0.15f, 0.15f, 0.15f, 1.0f};
const glm::vec4 kChargeColor{0.2f, 0.3f, 0.15f, 1.0f};
const glm::vec4 kCoinBoxColor{0.85f, 0.7f, 0.15f, 1.0f};
const glm::vec4 kCoinGlowColor{1.0f, 0.9f, 0.3f, 1.0f};

// Pairs an entity type with the name of its logic class.
struct Kind {
  EntityTypeId type;
  const char* logic;
};

// The one list of what can be built: Builds, LogicTypeNameOf and Build all depend on it. The names
// must match those registered at the end of this file. A new kind needs a row here, a case in
// Build and a registration; the array size must grow with it.
constexpr std::array<Kind, 5> kKinds{{
    {EntityTypeId::TargetDrum, "DrumTargetEntity"},
    {EntityTypeId::TargetDrum2Kill, "MultiHitDrumTargetEntity"},
    {EntityTypeId::TargetCargo, "CargoTargetEntity"},
    {EntityTypeId::TargetC4, "BombTargetEntity"},
    {EntityTypeId::TargetCoinBox, "CoinBoxTargetEntity"},
}};

// NameToLayer gives a negative number for an unknown name. Layer 0 stands in for it, since a
// negative layer could not be used as a bit position in a culling mask.
int LayerOrDefault(const char* name) {
  const int layer = engine::Layers::NameToLayer(name);
  return layer >= 0 ? layer : 0;
}

// Adds appearance alone; collision shapes are added separately by the builders, so the rope, the
// crate and the glow are drawn without a collider of their own. A new renderer is added at each
// call, so call it once per object.
void Paint(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, const char* material,
           const glm::vec4& color) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(std::move(mesh));
  renderer.SetSharedMaterials({FlatMaterial(material, color)});
}

// The position is local to the parent. The layer is passed in because some children, such as
// debris, the hanging load and the glow, use a layer other than the root's.
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const char* name, const glm::vec3& at,
                          int layer) {
  engine::GameObject& child = scene.CreateObject(name, &parent.GetTransform());
  child.GetTransform().SetLocalPosition(at);
  child.SetLayer(layer);
  return child;
}

// A collider a shot can hit, leading back to the root's logic.
TargetBodyPart& MarkHittable(engine::GameObject& object, engine::Collider& collider, engine::GameObject& root,
                             int index) {
  object.SetTag(kTargetTag);
  auto& part = object.AddComponent<TargetBodyPart>();
  // The part sits on a child, so this handle is how a hit finds the object that carries the logic.
  part.ParentObject = root.GetHandle();
  part.SetCollider(&collider);
  // In the two-part drum this equals the part's position in m_HitBodies, 0 for low and 1 for high.
  // Targets with a single part pass 0.
  part.index = index;
  part.m_HitCollider = &collider;
  part.m_FireEffectPoint = object.GetHandle();
  return part;
}

// The position is local to the given parent: the two-part drum hangs its anchors on the halves,
// the other targets on the root. The order of calls is the order in m_HitTipAnchors.
engine::GameObject& Anchor(engine::Scene& scene, engine::GameObject& parent, const glm::vec3& at,
                           DestructibleRig& rig) {
  engine::GameObject& anchor = Child(scene, parent, DestructibleAssets::kHitTipAnchorName, at, parent.GetLayer());
  rig.m_HitTipAnchors.push_back(anchor.GetHandle());
  return anchor;
}

// Four staves of a drum around its axis, kinematic at rest.
void AddDrumPieces(engine::Scene& scene, engine::GameObject& broken, DestructibleRig& rig) {
  const int layer = LayerOrDefault(DestructibleAssets::kDebrisLayer);
  // Pieces are 0.5 high with centres at y 0.25 and 0.75, so two cover the lower half of the drum
  // and two the upper. Offsets are measured from the base, so the parent must sit at the root's
  // origin.
  const glm::vec3 size{kDrumRadius, kDrumHeight * 0.5f, kDrumRadius};
  const std::array<glm::vec3, 4> offsets{{{0.18f, 0.25f, 0.18f},
                                          {-0.18f, 0.25f, 0.18f},
                                          {0.18f, 0.75f, -0.18f},
                                          {-0.18f, 0.75f, -0.18f}}};
  for (const glm::vec3& at : offsets) {
    engine::GameObject& piece = Child(scene, broken, "Piece", at, layer);
    auto& collider = piece.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.SetMass(kPieceMass);
    // Held still until DebrisSet::LaunchFrom turns the physics on; otherwise the pieces would drop
    // as soon as they became active.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    Paint(piece, engine::MeshPrimitives::Box(size), "DrumPiece", kBrokenColor);
    // Body and collider are stored together, so both lists have the same length and order.
    rig.m_DebrisBodies.emplace_back(&body);
    rig.m_DebrisColliders.emplace_back(&collider);
  }
}

// The rig and the logic belong to this object; the hittable parts below it point back here.
engine::GameObject& NewRoot(engine::Scene& scene, engine::Transform* parent, std::string name) {
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  root.SetLayer(LayerOrDefault(kTargetLayer));
  root.SetTag(kTargetTag);
  return root;
}

// Intact and broken models are siblings, so one can be switched off while the other is shown.
void BuildDrum(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  const int layer = root.GetLayer();
  engine::GameObject& intact = Child(scene, root, "Intact", glm::vec3(0.0f, kDrumHeight * 0.5f, 0.0f), layer);
  auto& collider = intact.AddComponent<engine::CapsuleCollider>();
  collider.SetRadius(kDrumRadius);
  collider.SetHeight(kDrumHeight);
  MarkHittable(intact, collider, root, 0);
  Paint(intact, engine::MeshPrimitives::Cylinder(kDrumRadius, kDrumHeight), "Drum", kDrumColor);
  engine::GameObject& broken = Child(scene, root, "Broken", glm::vec3(0.0f), layer);
  AddDrumPieces(scene, broken, rig);
  // Hidden until the drum is destroyed, so the pieces do not show through the intact model.
  broken.SetActive(false);
  rig.m_IntactModel = intact.GetHandle();
  rig.m_BrokenModel = broken.GetHandle();
  // At y 0.1 the blast centre lies below the lowest piece centre at y 0.25, so the force pushes
  // the pieces upwards as well as outwards.
  rig.m_ForcePoint = Child(scene, root, "ForcePoint", glm::vec3(0.0f, 0.1f, 0.0f), layer).GetHandle();
  Anchor(scene, root, glm::vec3(0.0f, kDrumHeight + 0.45f, 0.0f), rig);
}

// Two parts, low and high, each knocked out by its own hit.
void BuildDrum2Kill(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  const int layer = root.GetLayer();
  engine::GameObject& intact = Child(scene, root, "Intact", glm::vec3(0.0f), layer);
  // The box is as wide as the drum's diameter, 0.7, and half its height, 0.5.
  const glm::vec3 halfSize{kDrumRadius * 2.0f, kDrumHeight * 0.5f, kDrumRadius * 2.0f};
  const std::array<const char*, 2> names{"PartLow", "PartHigh"};
  for (int i = 0; i < 2; ++i) {
    // Gives y 0.25 for part 0 and 0.75 for part 1. With a height of 0.5 each, the parts meet at y
    // 0.5 without overlapping.
    const float y = kDrumHeight * (0.25f + 0.5f * static_cast<float>(i));
    engine::GameObject& half = Child(scene, intact, names[static_cast<std::size_t>(i)], glm::vec3(0.0f, y, 0.0f), layer);
    auto& collider = half.AddComponent<engine::BoxCollider>();
    collider.SetSize(halfSize);
    TargetBodyPart& part = MarkHittable(half, collider, root, i);
    Paint(half, engine::MeshPrimitives::Cylinder(kDrumRadius, kDrumHeight * 0.5f), "Drum2Kill", kDrum2KillColor);
    // The anchor sits beside the half at x 0.65, clear of the 0.35 radius, and is kept on the part
    // as well as in the rig, so a tip can be tied to one half.
    part.m_HitTipAnchor = Anchor(scene, half, glm::vec3(kDrumRadius + 0.3f, 0.0f, 0.0f), rig).GetHandle();
    rig.m_HitBodies.emplace_back(&part);
  }
  engine::GameObject& broken = Child(scene, root, "Broken", glm::vec3(0.0f), layer);
  AddDrumPieces(scene, broken, rig);
  broken.SetActive(false);
  // Multi-hit targets take lists of objects to swap, where the plain drum uses the single handles
  // m_IntactModel and m_BrokenModel.
  rig.m_IntactObjects = {intact.GetHandle()};
  rig.m_BrokenObjects = {broken.GetHandle()};
  rig.m_ForcePoint = Child(scene, root, "ForcePoint", glm::vec3(0.0f, 0.1f, 0.0f), layer).GetHandle();
}

// The load hangs from a hook above the spot; the hook's collider is what a shot hits.
void BuildCargo(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  const int layer = root.GetLayer();
  engine::GameObject& hook = Child(scene, root, "Hook", glm::vec3(0.0f, kCargoHangHeight, 0.0f), layer);
  auto& hang = hook.AddComponent<engine::BoxCollider>();
  hang.SetSize(kCargoSize);
  // Raises the box by half its height so that its underside is at the hook's origin: it spans y
  // 3.5 to 4.6 above the root.
  hang.SetCenter(glm::vec3(0.0f, kCargoSize.y * 0.5f, 0.0f));
  MarkHittable(hook, hang, root, 0);
  // The rope is 3.0 long and centred at 1.1 + 1.5 = 2.6 above the hook, so its lower end touches
  // the top of the load at 1.1.
  engine::GameObject& rope = Child(scene, hook, "Rope", glm::vec3(0.0f, kCargoSize.y + 1.5f, 0.0f), layer);
  Paint(rope, engine::MeshPrimitives::Cylinder(0.03f, 3.0f), "CargoRope", kRopeColor);

  // A separate object from the hook, so the body can fall while the hook and rope stay. It has its
  // own layer.
  engine::GameObject& load = Child(scene, hook, "Load", glm::vec3(0.0f), LayerOrDefault(CargoTargetEntity::kCargoLayer));
  auto& loadCollider = load.AddComponent<engine::BoxCollider>();
  loadCollider.SetSize(kCargoSize);
  loadCollider.SetCenter(glm::vec3(0.0f, kCargoSize.y * 0.5f, 0.0f));
  // This box coincides with the hook's while the cargo hangs. Leaving it off keeps two colliders
  // from occupying the same space, and the hook's takes the shots.
  loadCollider.SetEnabled(false);
  auto& body = load.AddComponent<engine::Rigidbody>();
  body.SetMass(200.0f);
  body.SetKinematic(true);
  body.SetUseGravity(false);
  auto& freight = load.AddComponent<FreightHitBody>();
  // Lets the falling load reach the logic on the root, since the body is on a child object.
  freight.m_Cargo = root.GetHandle();
  engine::GameObject& crate = Child(scene, load, "Crate", glm::vec3(0.0f, kCargoSize.y * 0.5f, 0.0f), load.GetLayer());
  Paint(crate, engine::MeshPrimitives::Box(kCargoSize), "Cargo", kCargoColor);

  rig.m_HangCollider = &hang;
  rig.m_CargoBody = &body;
  rig.m_CargoCollider = &loadCollider;
  rig.m_CargoTransform = load.GetHandle();
  Anchor(scene, root, glm::vec3(0.0f, kCargoHangHeight + kCargoSize.y + 0.5f, 0.0f), rig);
}

void BuildCharge(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  engine::GameObject& charge = Child(scene, root, "Charge", glm::vec3(0.0f, kChargeSize.y * 0.5f, 0.0f), root.GetLayer());
  auto& collider = charge.AddComponent<engine::BoxCollider>();
  collider.SetSize(kChargeSize);
  MarkHittable(charge, collider, root, 0);
  Paint(charge, engine::MeshPrimitives::Box(kChargeSize), "Charge", kChargeColor);
  // Replaces the rig's default of Explosion; the other builders here keep the default.
  rig.m_BlastEffectId = EntityTypeId::Explosion_C4;
  Anchor(scene, root, glm::vec3(0.0f, kChargeSize.y + 0.4f, 0.0f), rig);
}

// No animator is set in the rig, so opening this box shows through the glow alone.
void BuildCoinBox(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  engine::GameObject& box = Child(scene, root, "Box", glm::vec3(0.0f, kCoinBoxSize.y * 0.5f, 0.0f), root.GetLayer());
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.SetSize(kCoinBoxSize);
  MarkHittable(box, collider, root, 0);
  Paint(box, engine::MeshPrimitives::Box(kCoinBoxSize), "CoinBox", kCoinBoxColor);
  engine::GameObject& glow = Child(scene, root, "OpenEffect", glm::vec3(0.0f, kCoinBoxSize.y + 0.15f, 0.0f),
                                   LayerOrDefault("Effect"));
  Paint(glow, engine::MeshPrimitives::Sphere(0.25f), "CoinGlow", kCoinGlowColor);
  // Stays off until CoinBoxTargetEntity::SetOpened switches it on.
  glow.SetActive(false);
  rig.m_OpenEffect = glow.GetHandle();
  Anchor(scene, root, glm::vec3(0.0f, kCoinBoxSize.y + 0.5f, 0.0f), rig);
}

// Checks both the type and the name, so a class already known under either is skipped and
// registering twice does no harm.
template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  if (factory.Find(std::type_index(typeid(T))) == nullptr && factory.Find(name) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

}  // namespace

// LogicTypeNameOf returns a string for any input, not null, so its first character can be read
// directly.
bool DestructibleAssets::Builds(std::int32_t entityTypeId) { return *LogicTypeNameOf(entityTypeId) != '\0'; }

const char* DestructibleAssets::LogicTypeNameOf(std::int32_t entityTypeId) {
  for (const Kind& kind : kKinds) {
    if (static_cast<std::int32_t>(kind.type) == entityTypeId) {
      return kind.logic;
    }
  }
  return "";
}

framework::EntityAssetLoadResult DestructibleAssets::Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                           engine::Transform* parent, std::string name) {
  framework::EntityAssetLoadResult result;
  // Checked before anything is created, so a refused type leaves no object behind in the scene.
  if (!Builds(entityTypeId)) {
    result.error = "entity type " + std::to_string(entityTypeId) + " is not a destructible target";
    return result;
  }
  engine::GameObject& root = NewRoot(scene, parent, std::move(name));
  auto& rig = root.AddComponent<DestructibleRig>();
  switch (static_cast<EntityTypeId>(entityTypeId)) {
    case EntityTypeId::TargetDrum:
      BuildDrum(scene, root, rig);
      break;
    case EntityTypeId::TargetDrum2Kill:
      BuildDrum2Kill(scene, root, rig);
      break;
    case EntityTypeId::TargetCargo:
      BuildCargo(scene, root, rig);
      break;
    case EntityTypeId::TargetC4:
      BuildCharge(scene, root, rig);
      break;
    // Builds has already turned away types outside kKinds, so what reaches this branch is the coin
    // box. A kind added to kKinds without its own case would be built as one too.
    default:
      BuildCoinBox(scene, root, rig);
      break;
  }
  result.root = &root;
  result.logicTypeName = LogicTypeNameOf(entityTypeId);
  return result;
}

void RegisterDestructibleEntities(framework::EntityLogicFactory& factory) {
  // Their blasts and burning parts are shown with the effect logics: those come with them.
  RegisterEffectEntities(factory);
  // The multi-hit base comes before the vehicle and the two-part drum, which name it as their base
  // class.
  RegisterOnce<MultiHitTargetEntity, TargetableEntity>(factory, "MultiHitTargetEntity");
  RegisterOnce<VehicleTargetEntity, MultiHitTargetEntity>(factory, "VehicleTargetEntity");
  RegisterOnce<DrumTargetEntity, TargetableEntity>(factory, "DrumTargetEntity");
  RegisterOnce<MultiHitDrumTargetEntity, MultiHitTargetEntity>(factory, "MultiHitDrumTargetEntity");
  RegisterOnce<CargoTargetEntity, TargetableEntity>(factory, "CargoTargetEntity");
  RegisterOnce<BombTargetEntity, TargetableEntity>(factory, "BombTargetEntity");
  RegisterOnce<CoinBoxTargetEntity, TargetableEntity>(factory, "CoinBoxTargetEntity");
}

}  // namespace sniper::targets
