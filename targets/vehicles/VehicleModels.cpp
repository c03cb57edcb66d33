/*
 * Assembles the vehicles from boxes and cylinders and records in their rig components the parts
 * that the logic needs later. ModelBuilder does the shared work: it places and paints nodes and,
 * when it has a DestructibleRig, turns pieces into dormant debris and lists the hit parts. Each
 * Build function lays out one kind of vehicle, taking sizes, colours and hit counts from the
 * entity type where it has variants. Positions are in the root's frame, with x to the right, y up
 * and z forward. The root's layer has to be set beforehand, since the parts copy it.
 */
#include "targets/vehicles/VehicleModels.h"

#include <array>
#include <string>

#include "core/ids/EntityTypeId.h"
#include "engine/math/MathConventions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetBodyPart.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/destructibles/DestructibleAssets.h"
#include "targets/destructibles/DestructibleRig.h"
#include "targets/vehicles/RotorSpin.h"
#include "targets/vehicles/VehicleRig.h"

namespace sniper::targets::vehicle_models {

namespace {

using core::EntityTypeId;

const glm::vec4 kTyreColor{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kGlassColor{0.12f, 0.16f, 0.2f, 1.0f};
const glm::vec4 kMetalColor{0.22f, 0.22f, 0.24f, 1.0f};
const glm::vec4 kWreckColor{0.15f, 0.14f, 0.13f, 1.0f};

// An unknown layer becomes 0 and never stays negative. Node depends on that, because a negative
// layer there means "take the parent's".
int LayerOrDefault(const char* name) {
  const int layer = engine::Layers::NameToLayer(name);
  return layer >= 0 ? layer : 0;
}

// Builds one model under its root: plain nodes, visible pieces that fly apart with the wreck,
// invisible shootable parts, seats and anchors.
class ModelBuilder {
 public:
  // Keeps references to the scene and the root and a plain pointer to the rig, so all of them must
  // outlive the builder. The rig may be null: hit parts are then not listed and Anchors does
  // nothing.
  ModelBuilder(engine::Scene& scene, engine::GameObject& root, DestructibleRig* rig)
      : m_Scene(scene), m_Root(root), m_Rig(rig), m_DebrisLayer(LayerOrDefault(DestructibleAssets::kDebrisLayer)) {}

  engine::GameObject& Root() { return m_Root; }

  // The position and the angles are local to the parent.
  engine::GameObject& Node(engine::GameObject& parent, const char* name, const glm::vec3& at,
                           const glm::vec3& euler = glm::vec3(0.0f), int layer = -1) {
    engine::GameObject& node = m_Scene.CreateObject(name, &parent.GetTransform());
    node.GetTransform().SetLocalPosition(at);
    if (euler != glm::vec3(0.0f)) {
      node.GetTransform().SetLocalRotation(engine::math::FromEuler(euler));
    }
    // The layer is copied once, at creation. This is how the details of a wreck piece end up on
    // the debris layer without asking for it.
    node.SetLayer(layer >= 0 ? layer : parent.GetLayer());
    return node;
  }

  // Adds only the mesh and its material. Whatever should be hit or simulated needs a collider of
  // its own.
  static void PaintBox(engine::GameObject& object, const glm::vec3& size, const char* material, const glm::vec4& color) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::MeshPrimitives::Box(size));
    renderer.SetSharedMaterials({FlatMaterial(material, color)});
  }

  static void PaintCylinder(engine::GameObject& object, float radius, float height, const char* material,
                            const glm::vec4& color) {
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::MeshPrimitives::Cylinder(radius, height, 14));
    renderer.SetSharedMaterials({FlatMaterial(material, color)});
  }

  // A box that flies off with the wreck: kinematic and without its collider while the vehicle is
  // whole. Without a rig it is only drawn.
  engine::GameObject& Piece(engine::GameObject& parent, const char* name, const glm::vec3& at, const glm::vec3& size,
                            const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f)) {
    engine::GameObject& piece = Node(parent, name, at, euler, m_DebrisLayer);
    PaintBox(piece, size, name, color);
    MakeDebris(piece, size);
    return piece;
  }

  // A drawn piece of a wreck piece, placed in the root's frame, that flies off with it.
  engine::GameObject& Detail(engine::GameObject& piece, const char* name, const glm::vec3& at, const glm::vec3& size,
                             const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f)) {
    // Subtracting the piece's position turns a place in the root's frame into a local one. That
    // holds only while the piece is a direct, unrotated child of the root, as the pieces passed
    // here are. The car's windscreen at (0, 1.62, 0.9) on the cab at (0, 1.5, 0.15) gets the local
    // position (0, 0.12, 0.75).
    engine::GameObject& detail = Node(piece, name, at - piece.GetTransform().GetLocalPosition(), euler);
    PaintBox(detail, size, name, color);
    return detail;
  }
  engine::GameObject& RoundDetail(engine::GameObject& piece, const char* name, const glm::vec3& at, float radius,
                                  float height, const glm::vec4& color, const glm::vec3& euler = glm::vec3(0.0f)) {
    // Same conversion as in Detail, with the same condition on the piece.
    engine::GameObject& detail = Node(piece, name, at - piece.GetTransform().GetLocalPosition(), euler);
    PaintCylinder(detail, radius, height, name, color);
    return detail;
  }

  // An invisible part the shots count, on the root's layer and tag.
  TargetBodyPart& HitPart(engine::GameObject& parent, const char* name, const glm::vec3& at, const glm::vec3& size) {
    // Takes the root's layer explicitly, so the part can be hit like the root whatever layer its
    // parent has.
    engine::GameObject& node = Node(parent, name, at, glm::vec3(0.0f), m_Root.GetLayer());
    node.SetTag(TargetEntityAssetLoader::kTargetTag);
    auto& collider = node.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    // Parts are numbered from 0 in the order they are made, so reordering the HitPart calls
    // changes their indices.
    TargetBodyPart& part = AddBodyPart(node, collider, m_Root, BodyPart::Spine, m_NextPartIndex++);
    if (m_Rig != nullptr) {
      m_Rig->m_HitBodies.emplace_back(&part);
    }
    return part;
  }

  // Seats hang on the root and not on a wreck piece, so a piece that flies off doesn't carry them
  // along. Their order in the list is the order of the calls; hostage seats go to a list of their
  // own.
  engine::GameObject& Seat(VehicleRig& vehicle, const glm::vec3& at, bool hostage = false) {
    engine::GameObject& seat = Node(m_Root, hostage ? "HostageSeat" : "Seat", at);
    (hostage ? vehicle.m_HostagePoints : vehicle.m_RiderPoints).push_back(seat.GetHandle());
    return seat;
  }

  // Call this after the last HitPart: the loop below gives the anchor only to parts already
  // listed, and a part added later would be left without one.
  void Anchors(const glm::vec3& forcePoint, const glm::vec3& hitTip) {
    if (m_Rig == nullptr) {
      return;
    }
    m_Rig->m_ForcePoint = Node(m_Root, "ForcePoint", forcePoint).GetHandle();
    engine::GameObject& anchor = Node(m_Root, DestructibleAssets::kHitTipAnchorName, hitTip);
    m_Rig->m_HitTipAnchors.push_back(anchor.GetHandle());
    for (const auto& handle : m_Rig->m_HitBodies) {
      if (TargetBodyPart* part = handle.Get()) {
        part->m_HitTipAnchor = anchor.GetHandle();
      }
    }
  }

 private:
  void MakeDebris(engine::GameObject& piece, const glm::vec3& size) {
    if (m_Rig == nullptr) {
      return;
    }
    auto& collider = piece.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    // While the vehicle is whole, the separate hit parts stand in for its shape. The piece's own
    // collider would get in the way of shots and touch its neighbours, so it stays off until the
    // wreck flies.
    collider.SetEnabled(false);
    auto& body = piece.AddComponent<engine::Rigidbody>();
    // The mass follows the volume, with a floor of 1 for small pieces. The car's chassis of 2.0 x
    // 0.45 x 4.6 has a volume of 4.14 and weighs 165.6; its tailgate of 2.0 x 0.5 x 0.1 weighs 4.
    // The floor applies below a volume of 0.025.
    body.SetMass(std::max(1.0f, size.x * size.y * size.z * 40.0f));
    // Kinematic and without gravity, the piece follows the vehicle's transform instead of dropping
    // away from it.
    body.SetKinematic(true);
    body.SetUseGravity(false);
    // Body and collider are added together, so the same index in both lists belongs to the same
    // piece.
    m_Rig->m_DebrisBodies.emplace_back(&body);
    m_Rig->m_DebrisColliders.emplace_back(&collider);
  }

  engine::Scene& m_Scene;
  engine::GameObject& m_Root;
  // Not owned, and null for models that don't break up through this builder.
  DestructibleRig* m_Rig;
  int m_DebrisLayer;
  int m_NextPartIndex = 0;
};

// Four wheels on the chassis, of the given track and wheelbase.
void Wheels(ModelBuilder& model, engine::GameObject& chassis, float track, float wheelbase, float radius) {
  // The signs of x and z for each corner. With a track of 2.1 and a wheelbase of 3.0, the front
  // left wheel stands at x -1.05 and z 1.5.
  const std::array<glm::vec2, 4> corners{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
  for (const glm::vec2& corner : corners) {
    // The centre is one radius up, so the tyre touches the root's zero height. The quarter turn
    // about z lays the upright cylinder along the axle.
    model.RoundDetail(chassis, "Wheel", glm::vec3(corner.x * track * 0.5f, radius, corner.y * wheelbase * 0.5f), radius,
                      0.32f, kTyreColor, glm::vec3(0.0f, 0.0f, 90.0f));
  }
}

// A main rotor of two crossed blades over the mast, and a small tail rotor on the tail boom.
void Rotors(ModelBuilder& model, engine::GameObject& tailBoom, const glm::vec3& mast, float span, const glm::vec3& tail) {
  engine::GameObject& rotor = model.Piece(model.Root(), "Rotor", mast, glm::vec3(span, 0.08f, 0.35f), kMetalColor);
  // The second blade is a child of the first, turned a quarter about y. It spins with the rotor
  // and flies off with it as one piece.
  engine::GameObject& crossing = model.Node(rotor, "Blade", glm::vec3(0.0f), glm::vec3(0.0f, 90.0f, 0.0f));
  ModelBuilder::PaintBox(crossing, glm::vec3(span, 0.08f, 0.35f), "Blade", kMetalColor);
  rotor.AddComponent<RotorSpin>();
  // Belongs to the tail boom, so it leaves with the tail and not with the main rotor.
  engine::GameObject& tailRotor =
      model.Detail(tailBoom, "TailRotor", tail, glm::vec3(0.08f, 1.6f, 0.2f), kMetalColor, glm::vec3(0.0f, 0.0f, 90.0f));
  tailRotor.AddComponent<RotorSpin>().m_DegreesPerSecond = 1400.0f;
}

}  // namespace

// The drone's wreck is a second model beside the intact one, unlike the cars and helicopters,
// whose own pieces fly apart.
void BuildUav(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig) {
  const glm::vec4 bodyColor{0.25f, 0.27f, 0.3f, 1.0f};
  const glm::vec3 bodySize{0.9f, 0.25f, 0.9f};
  // No rig is passed: the hit part, the debris and the anchors are entered into it by hand below.
  ModelBuilder model(scene, root, nullptr);
  // The drawn body and the hit part share this node, so switching it off both hides the drone and
  // stops it from being hit.
  engine::GameObject& intact = model.Node(root, "Intact", glm::vec3(0.0f));
  intact.SetTag(TargetEntityAssetLoader::kTargetTag);
  auto& collider = intact.AddComponent<engine::BoxCollider>();
  // Much wider than the drawn body, 0.9 against 0.45, to take in the arms and most of the rotors.
  // It reaches 0.45 from the centre on x and z, past the disc centres at 0.36 but short of their
  // rims at 0.54.
  collider.SetSize(bodySize);
  TargetBodyPart& part = AddBodyPart(intact, collider, root, BodyPart::Spine, 0);
  rig.m_HitBodies.emplace_back(&part);
  ModelBuilder::PaintBox(intact, glm::vec3(0.45f, 0.22f, 0.45f), "Uav", bodyColor);
  // Four arms out to four rotor discs: a quadcopter seen from any side.
  const std::array<glm::vec2, 4> arms{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
  for (const glm::vec2& arm : arms) {
    // Each strut is long on z and turned to its diagonal. Opposite arms lie on the same line: (1,
    // 1) and (-1, -1) both give a product of 1 and 45 degrees, the other two give -1 and -45.
    // Centred at 0.2 with a half length of 0.25, a strut runs from about 0.02 to 0.38 on each
    // axis, just past the disc's centre.
    engine::GameObject& strut = model.Node(intact, "Arm", glm::vec3(arm.x * 0.2f, 0.0f, arm.y * 0.2f),
                                           glm::vec3(0.0f, arm.x * arm.y > 0.0f ? 45.0f : -45.0f, 0.0f));
    ModelBuilder::PaintBox(strut, glm::vec3(0.06f, 0.05f, 0.5f), "UavArm", bodyColor);
    engine::GameObject& disc = model.Node(intact, "RotorDisc", glm::vec3(arm.x * 0.36f, 0.08f, arm.y * 0.36f));
    ModelBuilder::PaintCylinder(disc, 0.18f, 0.02f, "UavRotor", kMetalColor);
  }

  engine::GameObject& broken = model.Node(root, "Broken", glm::vec3(0.0f));
  const int debrisLayer = LayerOrDefault(DestructibleAssets::kDebrisLayer);
  const glm::vec3 pieceSize{0.4f, 0.2f, 0.4f};
  for (const glm::vec2& arm : arms) {
    // Centred 0.22 out with a half width of 0.2, neighbouring pieces keep a gap of 0.04. Boxes
    // that overlapped would push each other apart as soon as they were simulated.
    engine::GameObject& piece = model.Node(broken, "Piece", glm::vec3(arm.x * 0.22f, 0.0f, arm.y * 0.22f),
                                           glm::vec3(0.0f), debrisLayer);
    auto& pieceCollider = piece.AddComponent<engine::BoxCollider>();
    pieceCollider.SetSize(pieceSize);
    auto& body = piece.AddComponent<engine::Rigidbody>();
    body.SetMass(2.0f);
    body.SetKinematic(true);
    body.SetUseGravity(false);
    ModelBuilder::PaintBox(piece, pieceSize, "UavPiece", kWreckColor);
    rig.m_DebrisBodies.emplace_back(&body);
    rig.m_DebrisColliders.emplace_back(&pieceCollider);
  }
  // Keeps the pieces unseen and out of the physics until the drone breaks. This is why their
  // colliders, unlike those from MakeDebris, need not be turned off one by one.
  broken.SetActive(false);
  rig.m_IntactModel = intact.GetHandle();
  rig.m_BrokenModel = broken.GetHandle();
  // A little below the pieces, which sit at height 0, so they lie above and around the point the
  // launch starts from.
  rig.m_ForcePoint = model.Node(root, "ForcePoint", glm::vec3(0.0f, -0.2f, 0.0f)).GetHandle();
  engine::GameObject& anchor = model.Node(root, DestructibleAssets::kHitTipAnchorName, glm::vec3(0.0f, 0.6f, 0.0f));
  rig.m_HitTipAnchors.push_back(anchor.GetHandle());
  // Done by hand because Anchors needs a builder with a rig.
  part.m_HitTipAnchor = anchor.GetHandle();
  // One counted hit brings it down: a shot anywhere on the body is enough.
  rig.m_HitsToBreak = 1;
  rig.m_BlastEffectId = EntityTypeId::Explosion_UAV;
}

// Builds three variants from one plan: TargetCar is closed, TargetDefent is open with a gun in the
// bed, and any other type is an open car without a gun.
void BuildCar(std::int32_t entityTypeId, engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig,
              VehicleRig& vehicle) {
  const auto type = static_cast<EntityTypeId>(entityTypeId);
  const bool closed = type == EntityTypeId::TargetCar;
  const bool gun = type == EntityTypeId::TargetDefent;
  const glm::vec4 paint = closed ? glm::vec4(0.42f, 0.12f, 0.1f, 1.0f)
                          : gun  ? glm::vec4(0.66f, 0.56f, 0.38f, 1.0f)
                                 : glm::vec4(0.26f, 0.32f, 0.2f, 1.0f);
  ModelBuilder model(scene, root, &rig);

  // The wreck is the car itself, in four chunks that fly when it blows up.
  engine::GameObject& chassis =
      model.Piece(root, "Chassis", glm::vec3(0.0f, 0.75f, 0.0f), glm::vec3(2.0f, 0.45f, 4.6f), paint);
  Wheels(model, chassis, 2.1f, 3.0f, 0.42f);
  model.Piece(root, "Hood", glm::vec3(0.0f, 1.12f, 1.55f), glm::vec3(1.9f, 0.3f, 1.5f), paint);
  engine::GameObject& cab = model.Piece(root, "Cab", glm::vec3(0.0f, 1.5f, 0.15f), glm::vec3(1.9f, 1.05f, 1.45f), paint);
  model.Detail(cab, "Windscreen", glm::vec3(0.0f, 1.62f, 0.9f), glm::vec3(1.7f, 0.6f, 0.06f), kGlassColor,
               glm::vec3(-20.0f, 0.0f, 0.0f));
  // Either branch adds exactly one piece, so the wreck has four chunks in each variant. The bed's
  // sides and the gun are details of the tailgate and leave with it.
  if (closed) {
    model.Piece(root, "Rear", glm::vec3(0.0f, 1.5f, -1.4f), glm::vec3(1.9f, 1.05f, 1.7f), paint);
  } else {
    engine::GameObject& bed =
        model.Piece(root, "Tailgate", glm::vec3(0.0f, 1.2f, -2.25f), glm::vec3(2.0f, 0.5f, 0.1f), paint);
    model.Detail(bed, "BedLeft", glm::vec3(-0.95f, 1.2f, -1.4f), glm::vec3(0.1f, 0.5f, 1.8f), paint);
    model.Detail(bed, "BedRight", glm::vec3(0.95f, 1.2f, -1.4f), glm::vec3(0.1f, 0.5f, 1.8f), paint);
    if (gun) {
      model.RoundDetail(bed, "GunMount", glm::vec3(0.0f, 1.45f, -1.3f), 0.12f, 0.6f, kMetalColor);
      model.Detail(bed, "GunBarrel", glm::vec3(0.0f, 1.8f, -0.8f), glm::vec3(0.14f, 0.14f, 1.3f), kMetalColor);
    }
  }

  // What the shots count: the engine, the cab and the back, held under one root that goes off
  // with the wreck.
  engine::GameObject& colliders = model.Node(root, "Colliders", glm::vec3(0.0f));
  // The three blocks overlap slightly along the car, so no shot passes between them: the engine
  // spans z 0.8 to 2.3, the cab -0.6 to 0.9 and the back -2.35 to -0.55.
  model.HitPart(colliders, "EngineBlock", glm::vec3(0.0f, 1.0f, 1.55f), glm::vec3(2.0f, 0.8f, 1.5f));
  model.HitPart(colliders, "CabBlock", glm::vec3(0.0f, 1.35f, 0.15f), glm::vec3(2.0f, 1.4f, 1.5f));
  // The back is lower on an open car: it ends at 1.5 instead of 1.8, which leaves riders in the
  // bed exposed above it.
  model.HitPart(colliders, "RearBlock", glm::vec3(0.0f, 1.1f, -1.45f), glm::vec3(2.0f, closed ? 1.4f : 0.8f, 1.8f));
  vehicle.m_ColliderRoot = colliders.GetHandle();

  // A closed car has no seats, so its rider list stays empty.
  if (!closed) {
    // Standing in the bed, over its sides.
    model.Seat(vehicle, glm::vec3(-0.45f, 0.98f, -1.1f));
    model.Seat(vehicle, glm::vec3(0.45f, 0.98f, -1.7f));
    model.Seat(vehicle, glm::vec3(0.0f, 0.98f, -1.9f));
  }
  // The force point lies under the chassis, whose centre is at 0.75, and so below all four chunks.
  model.Anchors(glm::vec3(0.0f, 0.3f, 0.0f), glm::vec3(0.0f, 2.9f, 0.0f));
  rig.m_HitsToBreak = 2;
}

// One plan serves all three enemy helicopters; the type picks the paint, the scale, the number of
// seats and the hits needed.
void BuildHelicopter(std::int32_t entityTypeId, engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig,
                     VehicleRig& vehicle) {
  const auto type = static_cast<EntityTypeId>(entityTypeId);
  const bool scout = type == EntityTypeId::TargetHelicopterOneHit;
  const glm::vec4 paint = scout                                              ? glm::vec4(0.55f, 0.5f, 0.32f, 1.0f)
                          : type == EntityTypeId::TargetHelicopterOneHitTake ? glm::vec4(0.3f, 0.34f, 0.38f, 1.0f)
                                                                             : glm::vec4(0.24f, 0.3f, 0.22f, 1.0f);
  // Scales whole size vectors and positions along z, but not heights or sideways offsets. The
  // scout's fuselage shrinks from 2.2 x 2.0 x 5.0 to 1.65 x 1.5 x 3.75 while its centre stays at
  // height 1.6, so its underside rises from 0.6 to 0.85.
  const float length = scout ? 0.75f : 1.0f;
  ModelBuilder model(scene, root, &rig);

  // The wreck: the fuselage, the tail, the rotor and the skids.
  engine::GameObject& fuselage =
      model.Piece(root, "Fuselage", glm::vec3(0.0f, 1.6f, 0.2f * length), glm::vec3(2.2f, 2.0f, 5.0f) * length, paint);
  model.Detail(fuselage, "Nose", glm::vec3(0.0f, 1.35f, 3.1f * length), glm::vec3(1.9f, 1.4f, 1.0f) * length, kGlassColor);
  model.RoundDetail(fuselage, "Mast", glm::vec3(0.0f, 2.8f, 0.2f * length), 0.15f, 0.45f, kMetalColor);
  engine::GameObject& tailBoom = model.Piece(root, "TailBoom", glm::vec3(0.0f, 2.05f, -4.4f * length),
                                             glm::vec3(0.5f, 0.6f, 4.6f) * length, paint);
  model.Detail(tailBoom, "TailFin", glm::vec3(0.0f, 2.75f, -6.6f * length), glm::vec3(0.15f, 1.5f, 0.9f) * length, paint);
  // The left skid is the piece; the right skid and the struts are its details, so the whole
  // landing gear breaks off together.
  engine::GameObject& skids = model.Piece(root, "SkidLeft", glm::vec3(-1.2f, 0.08f, 0.3f * length),
                                          glm::vec3(0.12f, 0.12f, 4.2f * length), kMetalColor);
  model.Detail(skids, "SkidRight", glm::vec3(1.2f, 0.08f, 0.3f * length), glm::vec3(0.12f, 0.12f, 4.2f * length),
               kMetalColor);
  for (float side : {-1.0f, 1.0f}) {
    for (float along : {-1.0f, 1.0f}) {
      // Four struts, one for each pair of signs. The tilt changes sign with the side, which makes
      // the left and right struts mirror each other.
      model.Detail(skids, "Strut", glm::vec3(side * 1.05f, 0.35f, along * 1.2f * length), glm::vec3(0.1f, 0.6f, 0.1f),
                   kMetalColor, glm::vec3(0.0f, 0.0f, side * 20.0f));
    }
  }
  // The mast is centred at 2.8 and 0.45 high, so it ends at 3.025, inside the rotor blade at 3.05.
  // The span is 11, or 8.25 for the scout.
  Rotors(model, tailBoom, glm::vec3(0.0f, 3.05f, 0.2f * length), 11.0f * length, glm::vec3(0.35f, 2.6f, -6.6f * length));

  engine::GameObject& colliders = model.Node(root, "Colliders", glm::vec3(0.0f));
  // Shots count on the cockpit, the cabin and the tail. The rotor and the skids have no block, and
  // as debris their own colliders are off until the wreck flies.
  model.HitPart(colliders, "CockpitBlock", glm::vec3(0.0f, 1.5f, 2.3f * length), glm::vec3(2.2f, 2.0f, 2.4f) * length);
  model.HitPart(colliders, "CabinBlock", glm::vec3(0.0f, 1.6f, -0.6f * length), glm::vec3(2.2f, 2.0f, 3.0f) * length);
  model.HitPart(colliders, "TailBlock", glm::vec3(0.0f, 2.2f, -5.0f * length), glm::vec3(0.7f, 1.4f, 5.0f) * length);
  vehicle.m_ColliderRoot = colliders.GetHandle();

  // The riders stand on the skids by the open doors.
  model.Seat(vehicle, glm::vec3(-1.25f, 0.15f, 0.7f * length));
  model.Seat(vehicle, glm::vec3(1.25f, 0.15f, 0.7f * length));
  // The scout carries two riders, the others four. The second pair's z is left unscaled because
  // the scale is 1 for every type that gets here.
  if (!scout) {
    model.Seat(vehicle, glm::vec3(-1.25f, 0.15f, -0.7f));
    model.Seat(vehicle, glm::vec3(1.25f, 0.15f, -0.7f));
  }
  model.Anchors(glm::vec3(0.0f, 1.6f, 0.0f), glm::vec3(0.0f, 4.0f, 0.0f));
  // Only TargetHelicopter takes two counted hits; the other two types go down after one.
  rig.m_HitsToBreak = type == EntityTypeId::TargetHelicopter ? 2 : 1;
}

// A boat gets no DestructibleRig: it has no debris, no force point and no hit count here. Its
// shootable boxes are listed in the vehicle rig instead.
void BuildBoat(std::int32_t entityTypeId, engine::Scene& scene, engine::GameObject& root, VehicleRig& vehicle) {
  const bool speedboat = static_cast<EntityTypeId>(entityTypeId) == EntityTypeId::TargetBoat2;
  const glm::vec4 hull = speedboat ? glm::vec4(0.9f, 0.9f, 0.88f, 1.0f) : glm::vec4(0.45f, 0.5f, 0.52f, 1.0f);
  const glm::vec4 trim = speedboat ? glm::vec4(0.7f, 0.12f, 0.1f, 1.0f) : glm::vec4(0.3f, 0.33f, 0.35f, 1.0f);
  ModelBuilder model(scene, root, nullptr);
  const int layer = root.GetLayer();

  // The hull's boxes are what shots hit; they carry the target's marker so a hit finds the boat.
  auto shootable = [&](const char* name, const glm::vec3& at, const glm::vec3& size, const glm::vec4& color,
                       const glm::vec3& euler = glm::vec3(0.0f)) {
    engine::GameObject& node = model.Node(root, name, at, euler, layer);
    node.SetTag(TargetEntityAssetLoader::kTargetTag);
    ModelBuilder::PaintBox(node, size, name, color);
    auto& collider = node.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    // The index is the list's size before the box is added, so this must stay ahead of the next
    // line. With a list that starts empty, the hull is 0, the bow 1 and the wheelhouse 2.
    AddBodyPart(node, collider, root, BodyPart::Spine, static_cast<int>(vehicle.m_HullColliders.size()));
    vehicle.m_HullColliders.emplace_back(&collider);
  };
  if (speedboat) {
    shootable("Hull", glm::vec3(0.0f, 0.25f, 0.0f), glm::vec3(1.9f, 0.6f, 5.2f), hull);
    // A square box turned 45 degrees makes the pointed bow. Its diagonal, 1.35 x 1.414 or about
    // 1.91, matches the hull's width of 1.9, and its centre lies on the hull's front edge at 5.2 /
    // 2 = 2.6. Change the hull's size and these have to follow.
    shootable("Bow", glm::vec3(0.0f, 0.25f, 2.6f), glm::vec3(1.35f, 0.6f, 1.35f), hull, glm::vec3(0.0f, 45.0f, 0.0f));
    engine::GameObject& stripe = model.Node(root, "Stripe", glm::vec3(0.0f, 0.42f, 0.0f));
    // The stripe, the windscreen and the outboard are only drawn; they have no collider and stop
    // no shots.
    ModelBuilder::PaintBox(stripe, glm::vec3(1.95f, 0.12f, 5.0f), "Stripe", trim);
    engine::GameObject& screen = model.Node(root, "Windscreen", glm::vec3(0.0f, 0.85f, 1.0f), glm::vec3(-30.0f, 0.0f, 0.0f));
    ModelBuilder::PaintBox(screen, glm::vec3(1.5f, 0.5f, 0.05f), "Windscreen", kGlassColor);
    engine::GameObject& engine = model.Node(root, "Outboard", glm::vec3(0.0f, 0.45f, -2.75f));
    ModelBuilder::PaintBox(engine, glm::vec3(0.45f, 0.8f, 0.4f), "Outboard", kMetalColor);
    model.Seat(vehicle, glm::vec3(-0.45f, 0.55f, 0.2f));
    model.Seat(vehicle, glm::vec3(0.45f, 0.55f, -0.6f));
    // The last argument sends this seat to the hostage list, so the speedboat has two rider seats
    // and one hostage seat.
    model.Seat(vehicle, glm::vec3(0.0f, 0.55f, -1.6f), true);
  } else {
    shootable("Hull", glm::vec3(0.0f, 0.35f, 0.0f), glm::vec3(2.6f, 1.0f, 6.4f), hull);
    // Fitted like the speedboat's bow: 1.85 x 1.414 is about 2.62 for a hull 2.6 wide, centred on
    // its front edge at 3.2.
    shootable("Bow", glm::vec3(0.0f, 0.35f, 3.2f), glm::vec3(1.85f, 1.0f, 1.85f), hull, glm::vec3(0.0f, 45.0f, 0.0f));
    // Stands on the deck: the hull's top and this box's underside are both at 0.85, the height of
    // the seats too.
    shootable("Wheelhouse", glm::vec3(0.0f, 1.5f, -0.9f), glm::vec3(1.8f, 1.3f, 1.8f), trim);
    // The wheelhouse's front is at z 0; the pane reaches from -0.01 to 0.05, so it shows in front
    // of the wall instead of being lost in it.
    engine::GameObject& windows = model.Node(root, "Windows", glm::vec3(0.0f, 1.7f, 0.02f));
    ModelBuilder::PaintBox(windows, glm::vec3(1.6f, 0.45f, 0.06f), "Windows", kGlassColor);
    engine::GameObject& mast = model.Node(root, "Mast", glm::vec3(0.0f, 2.8f, -0.9f));
    ModelBuilder::PaintCylinder(mast, 0.06f, 1.4f, "Mast", kMetalColor);
    model.Seat(vehicle, glm::vec3(-0.6f, 0.85f, 1.6f));
    model.Seat(vehicle, glm::vec3(0.6f, 0.85f, 1.2f));
    model.Seat(vehicle, glm::vec3(0.0f, 0.85f, -2.5f));
  }
}

// Only drawn: no hit parts, debris or seats are made, and no node gets a collider.
void BuildPlayerHelicopter(engine::Scene& scene, engine::GameObject& root, VehicleRig& vehicle) {
  const glm::vec4 paint{0.22f, 0.28f, 0.36f, 1.0f};
  ModelBuilder model(scene, root, nullptr);
  // The rider sits 1.1 below the root: the cabin floor is there, its door open on the left.
  const float floor = -1.15f;
  auto box = [&](const char* name, const glm::vec3& at, const glm::vec3& size, const glm::vec4& color) {
    ModelBuilder::PaintBox(model.Node(root, name, at), size, name, color);
  };
  // The slab's centre is half its thickness below the floor height, so its top lies exactly on it.
  // The cabin is centred at x 0.5 and spans -0.7 to 1.7, which puts the root near the open left
  // edge.
  box("Floor", glm::vec3(0.5f, floor - 0.05f, 0.0f), glm::vec3(2.4f, 0.1f, 4.0f), paint);
  box("Roof", glm::vec3(0.5f, floor + 2.0f, 0.0f), glm::vec3(2.4f, 0.12f, 4.0f), paint);
  box("RightWall", glm::vec3(1.65f, floor + 1.0f, 0.0f), glm::vec3(0.1f, 2.0f, 4.0f), paint);
  box("Nose", glm::vec3(0.5f, floor + 0.8f, 2.6f), glm::vec3(2.2f, 1.6f, 1.2f), glm::vec4(0.14f, 0.2f, 0.26f, 1.0f));
  box("TailBoom", glm::vec3(0.5f, floor + 1.5f, -4.5f), glm::vec3(0.5f, 0.6f, 5.0f), paint);
  box("TailFin", glm::vec3(0.5f, floor + 2.2f, -6.9f), glm::vec3(0.15f, 1.4f, 0.9f), paint);
  box("SkidLeft", glm::vec3(-0.7f, floor - 0.6f, 0.2f), glm::vec3(0.12f, 0.12f, 4.0f), kMetalColor);
  box("SkidRight", glm::vec3(1.7f, floor - 0.6f, 0.2f), glm::vec3(0.12f, 0.12f, 4.0f), kMetalColor);
  // Made of plain nodes and not with Rotors, which would build a debris piece and needs a tail
  // boom. The spin on this node turns the child blade too.
  engine::GameObject& rotor = model.Node(root, "Rotor", glm::vec3(0.5f, floor + 2.35f, 0.0f));
  ModelBuilder::PaintBox(rotor, glm::vec3(11.0f, 0.08f, 0.35f), "Blade", kMetalColor);
  ModelBuilder::PaintBox(model.Node(rotor, "Blade", glm::vec3(0.0f), glm::vec3(0.0f, 90.0f, 0.0f)),
                         glm::vec3(11.0f, 0.08f, 0.35f), "Blade", kMetalColor);
  rotor.AddComponent<RotorSpin>();
  // An empty node just under the skids, whose undersides are 0.66 below the floor; the rig keeps
  // its handle.
  vehicle.m_ShadowNode = model.Node(root, "Shadow", glm::vec3(0.5f, floor - 0.7f, 0.0f)).GetHandle();
}

}  // namespace sniper::targets::vehicle_models
