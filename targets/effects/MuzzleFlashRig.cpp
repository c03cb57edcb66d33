/*
 * Builds the flash as an inactive child of the muzzle, so it travels with the gun, and stores its
 * handle in a TargetMuzzleFlashSet added to the muzzle itself, which later switches the child on
 * and off.
 */
#include "targets/effects/MuzzleFlashRig.h"

#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "targets/effects/TargetMuzzleFlashSet.h"

namespace sniper::targets {

namespace {

constexpr const char* kFlashLayer = "Effect";
const glm::vec4 kFlashColor{1.0f, 0.78f, 0.3f, 1.0f};

}  // namespace

TargetMuzzleFlashSet& AddMuzzleFlash(engine::Scene& scene, engine::GameObject& muzzle) {
  engine::GameObject& flash = scene.CreateObject("MuzzleFlash", &muzzle.GetTransform());
  flash.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.12f));
  // Stretched along z, the axis it is also offset on, so the burst is longer along the barrel than
  // across it.
  flash.GetTransform().SetLocalScale(glm::vec3(1.0f, 1.0f, 1.8f));
  // A negative index means no such layer; the flash then keeps the one it was created with.
  if (const int layer = engine::Layers::NameToLayer(kFlashLayer); layer >= 0) {
    flash.SetLayer(layer);
  }
  auto& renderer = flash.AddComponent<engine::MeshRenderer>();
  renderer.SetMesh(engine::MeshPrimitives::Sphere(0.1f, 8, 6));
  auto material = std::make_shared<engine::Material>("Unlit/Color", "MuzzleFlash");
  material->SetColor("_Color", kFlashColor);
  renderer.SetSharedMaterials({std::move(material)});
  renderer.SetCastShadows(false);
  flash.SetActive(false);
  auto& set = muzzle.AddComponent<TargetMuzzleFlashSet>();
  set.m_FlashObject = flash.GetHandle();
  return set;
}

}  // namespace sniper::targets
