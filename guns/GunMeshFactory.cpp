/*
 * Builds placeholder guns and parts from boxes and cylinders. ShapeOf is the one table both
 * builders read: BuildGun takes the mount positions from it, BuildPart the sizes and connect
 * points, so a part built here fits the mount built here. Both return inactive objects, and parts
 * are not put on a gun until it mounts them.
 */
#include "guns/GunMeshFactory.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"

namespace sniper::guns {
namespace {

// Along the gun's +Z: stock behind the receiver, barrel ahead, sight on top, magazine below.
struct KindShape {
  // Position of the mount point relative to the gun's origin.
  glm::vec3 mountPosition{0.0f};
  // For a box, its extent along x, y and z. For a cylinder, x is the diameter and y the length,
  // given before the part is turned onto the gun's Z axis.
  glm::vec3 size{0.1f};
  bool cylinder = false;
  // Where the next part attaches, in the part's local space.
  glm::vec3 connectPoint{0.0f};
};

// The rows depend on each other. The barrel is mounted at z 0.2 and is 0.6 long, so its connect
// point at 0.6 lies at z 0.8 on the gun, which is where the Attachments row starts. Changing a
// barrel's length means changing its connect point too.
KindShape ShapeOf(core::GunPartKind kind) {
  using K = core::GunPartKind;
  switch (kind) {
    case K::GunStock: return {{0.0f, 0.0f, -0.35f}, {0.08f, 0.14f, 0.4f}, false, {0.0f, 0.0f, -0.2f}};
    case K::GunBarrel: return {{0.0f, 0.02f, 0.2f}, {0.03f, 0.6f, 0.03f}, true, {0.0f, 0.0f, 0.6f}};
    case K::Magazine: return {{0.0f, -0.12f, 0.05f}, {0.05f, 0.16f, 0.08f}, false, {}};
    case K::GunSight: return {{0.0f, 0.1f, 0.0f}, {0.04f, 0.3f, 0.04f}, true, {}};
    case K::Attachments: return {{0.0f, 0.02f, 0.8f}, {0.045f, 0.2f, 0.045f}, true, {0.0f, 0.0f, 0.2f}};
    case K::Laser: return {{0.0f, -0.04f, 0.3f}, {0.03f, 0.03f, 0.1f}, false, {}};
    case K::Bolt: return {{0.06f, 0.03f, -0.05f}, {0.1f, 0.02f, 0.02f}, false, {}};
    case K::GunFrame: return {{0.0f, 0.0f, 0.0f}, {0.1f, 0.12f, 0.4f}, false, {}};
    // Default, like a value outside the enum, gets the struct's own defaults: a 0.1 cube at the
    // origin.
    case K::Default: break;
  }
  return {};
}

}  // namespace

GunModelEntity& GunMeshFactory::BuildGun(engine::Scene& scene, std::int32_t gunId,
                                         const std::vector<core::GunPartKind>& kinds, engine::Transform* parent) {
  engine::GameObject& root = scene.CreateObject(std::to_string(gunId), parent);
  root.SetActive(false);
  auto& model = root.AddComponent<GunModelEntity>();
  model.SetGunId(gunId);

  engine::GameObject& receiver = scene.CreateObject("Receiver", &root.GetTransform());
  receiver.SetLayer(kPickLayer);
  receiver.AddComponent<engine::MeshRenderer>().SetMesh(engine::MeshPrimitives::Box({0.09f, 0.1f, 0.3f}));
  // Starts at the gun's origin; GunModelEntity moves it to the muzzle part's connect point during
  // Relayout.
  engine::GameObject& fire = scene.CreateObject("FireBulletPoint", &root.GetTransform());
  model.SetFirePoint(fire.GetHandle());

  // Mount order is chaining order: the barrel comes before the attachment that sits on its end.
  // The leading Default mount keeps the barrel's index above 0, which chaining needs.
  static constexpr core::GunPartKind kMountOrder[] = {
      core::GunPartKind::Default,  core::GunPartKind::GunFrame,    core::GunPartKind::GunStock,
      core::GunPartKind::GunBarrel, core::GunPartKind::Magazine,   core::GunPartKind::GunSight,
      core::GunPartKind::Attachments, core::GunPartKind::Laser,    core::GunPartKind::Bolt};
  // Stays like this when kinds has no barrel, and the attachment mount is then not chained.
  std::int32_t barrelIndex = data::GunPartMount::kNoConnection;
  for (const core::GunPartKind kind : kMountOrder) {
    // The loop runs over the fixed order rather than over kinds, so the caller's order does not
    // matter and a kind listed twice still gets one mount.
    if (kind != core::GunPartKind::Default && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
      continue;
    }
    engine::GameObject& point = scene.CreateObject(fmt::format("Mount_{}", ToString(kind)), &root.GetTransform());
    point.GetTransform().SetLocalPosition(ShapeOf(kind).mountPosition);
    data::GunPartMount mount;
    mount.GunPart = kind;
    mount.Parent = point.GetHandle();
    mount.isFirePos = kind == core::GunPartKind::GunBarrel;
    if (kind == core::GunPartKind::GunBarrel) {
      // Read before the mount is added, so the current size is the index the barrel will get. With
      // stock, barrel and attachment requested, Default is 0, the stock 1 and the barrel 2, and
      // the attachment then connects to 2.
      barrelIndex = static_cast<std::int32_t>(model.GetMounts().size());
    }
    if (kind == core::GunPartKind::Attachments) {
      mount.ConnectIndex = barrelIndex;
      // Placed by its connection, relative to the gun's origin.
      point.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    }
    model.AddMount(mount);
  }
  return model;
}

GunPartEntity& GunMeshFactory::BuildPart(engine::Scene& scene, std::int32_t partId, core::GunPartKind kind,
                                         std::int32_t interactionType, engine::Transform* parent) {
  engine::GameObject& root = scene.CreateObject(fmt::format("Part_{}_{}", partId, ToString(kind)), parent);
  root.SetActive(false);
  auto& part = root.AddComponent<GunPartEntity>();
  const KindShape shape = ShapeOf(kind);

  engine::GameObject& mesh = scene.CreateObject("Mesh", &root.GetTransform());
  mesh.SetLayer(kPickLayer);
  auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
  if (shape.cylinder) {
    // Cylinders stand along Y; turn them onto the gun's Z axis, centred half their length ahead.
    renderer.SetMesh(engine::MeshPrimitives::Cylinder(shape.size.x * 0.5f, shape.size.y));
    mesh.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The barrel's centre comes to z 0.3, so it reaches from 0 at its mount to 0.6 at its connect
    // point.
    mesh.GetTransform().SetLocalPosition({0.0f, 0.0f, shape.size.y * 0.5f});
    auto& collider = mesh.AddComponent<engine::BoxCollider>();
    // The size is in the turned mesh object's own space, so the length still goes on y.
    collider.SetSize({shape.size.x, shape.size.y, shape.size.x});
    collider.SetTrigger(true);
  } else {
    renderer.SetMesh(engine::MeshPrimitives::Box(shape.size));
    auto& collider = mesh.AddComponent<engine::BoxCollider>();
    collider.SetSize(shape.size);
    collider.SetTrigger(true);
  }
  // A child of the root and not of the mesh, so the cylinder's quarter turn does not swing the
  // offset off the gun's Z axis.
  engine::GameObject& connect = scene.CreateObject("ConnectPoint", &root.GetTransform());
  connect.GetTransform().SetLocalPosition(shape.connectPoint);
  part.SetMeshObject(mesh.GetHandle());
  part.SetConnectPoint(connect.GetHandle());
  part.InitPart(partId, kind, interactionType);
  return part;
}

}  // namespace sniper::guns
