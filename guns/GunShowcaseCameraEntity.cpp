/*
 * Switches the showroom rig between showing a gun and showing a hero, and fits its cameras,
 * background and light to the screen on display. Slots from the two authored lists are copied into
 * a map keyed by screen, and the view, parent and camera lookups read that map. RebuildSlotMap
 * therefore has to run before a lookup, and again after the lists change, because edits to the
 * lists do not reach the copies. Objects are held by handles that are resolved at each use, so a
 * missing object mostly leads to a skipped step or a null result.
 */
#include "guns/GunShowcaseCameraEntity.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/utility/GameLog.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "guns/GunPartEntity.h"
#include "guns/ports/IShowcaseLighting.h"

namespace sniper::guns {
namespace {

// Accepts null, so callers can pass the result of a handle's Get() directly. An object already in
// the wanted state is left alone, which avoids a repeated activation call.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr && object->IsActiveSelf() != active) {
    object->SetActive(active);
  }
}

// The texture slot of the background image's material.
constexpr const char* kMainTexture = "_MainTex";

}  // namespace

// Clears the map first, so pointers obtained from FindSlot or GetSlot before this call must not be
// used afterwards. The field of view is fitted last because it looks up the test-fire slot in the
// new map.
void GunShowcaseCameraEntity::RebuildSlotMap() {
  m_SlotMap.clear();
  for (const ShowcaseSlot& slot : m_GunSlots) {
    m_SlotMap[slot.UIForm] = slot;
  }
  for (const ShowcaseSlot& slot : m_HeroSlots) {
    m_SlotMap[slot.UIForm] = slot;
  }
  FitCameraFov();
}

// Widens the view on screens narrower than the 0.5625 reference and drops the fraction. An aspect
// of 0.5 gives 23 * 0.5625 / 0.5 = 25.875, so 25; 0.4 gives 32 and is capped at 30; 0.75 gives 17
// and is raised to 23. The early return keeps zero out of the division.
float GunShowcaseCameraEntity::FieldOfViewForAspect(float aspect) {
  if (aspect <= 0.0f) {
    return kBaseFieldOfView;
  }
  const float fov = std::trunc(kBaseFieldOfView * kReferenceAspect / aspect);
  return std::clamp(fov, kBaseFieldOfView, kMaxFieldOfView);
}

void GunShowcaseCameraEntity::FitCameraFov() {
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  const float fov = FieldOfViewForAspect(aspect);
  // The test-fire screen's camera keeps the base angle whatever the screen's shape. Without that
  // slot the pointer is null and matches no camera, since GunCameras returns no null entries.
  const auto testFire = m_SlotMap.find(core::UIFormId::UITestFireForm);
  const engine::Camera* testFireCamera = testFire != m_SlotMap.end() ? testFire->second.GetCamera() : nullptr;
  for (engine::Camera* camera : GunCameras()) {
    camera->SetFieldOfView(camera == testFireCamera ? kBaseFieldOfView : fov);
  }
}

const ShowcaseSlot* GunShowcaseCameraEntity::FindSlot(core::UIFormId form) const {
  const auto it = m_SlotMap.find(form);
  return it != m_SlotMap.end() ? &it->second : nullptr;
}

const ShowcaseSlot* GunShowcaseCameraEntity::GetSlot(core::UIFormId form) const {
  const ShowcaseSlot* slot = FindSlot(form);
  if (slot == nullptr) {
    core::GameLog::Error("GunShowcaseCameraEntity: no showcase slot for {}", core::ToString(form));
  }
  return slot;
}

// The lookup goes through GetSlot, so a missing slot is logged even though the spare parent is
// returned. A slot whose gun parent is gone falls back without a log line. The result can still be
// null when there is no spare parent either.
engine::Transform* GunShowcaseCameraEntity::GetGunParent(core::UIFormId form) const {
  const ShowcaseSlot* slot = GetSlot(form);
  engine::GameObject* parent = slot != nullptr ? slot->GunParent.Get() : nullptr;
  return parent != nullptr ? &parent->GetTransform() : SpareParent();
}

engine::Camera* GunShowcaseCameraEntity::GetGunCamera(core::UIFormId form) const {
  const ShowcaseSlot* slot = GetSlot(form);
  return slot != nullptr && slot->GunParent ? slot->GetCamera() : nullptr;
}

engine::Transform* GunShowcaseCameraEntity::SpareParent() const {
  engine::GameObject* spare = m_SpareGunParent.Get();
  return spare != nullptr ? &spare->GetTransform() : nullptr;
}

engine::Animator* GunShowcaseCameraEntity::GunAnimator() const {
  engine::GameObject* object = m_GunAnimator.Get();
  return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

// Collects the cameras afresh on each call and leaves out handles without an object or without a
// Camera, so callers may dereference every entry.
std::vector<engine::Camera*> GunShowcaseCameraEntity::GunCameras() const {
  std::vector<engine::Camera*> cameras;
  for (const engine::ObjectHandle& handle : m_GunCameras) {
    if (engine::GameObject* object = handle.Get()) {
      if (engine::Camera* camera = object->GetComponent<engine::Camera>()) {
        cameras.push_back(camera);
      }
    }
  }
  return cameras;
}

// Returns the first component on the lighting object that is not destroyed and offers the
// IShowcaseLighting interface, in component order.
engine::Component* GunShowcaseCameraEntity::SceneLight() const {
  engine::GameObject* object = m_ShowcaseLighting.Get();
  if (object == nullptr) {
    return nullptr;
  }
  for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
    engine::Component& component = object->GetComponentAt(i);
    if (!component.IsDestroyed() && ports::IShowcaseLighting::Of(&component) != nullptr) {
      return &component;
    }
  }
  return nullptr;
}

// The roots are switched before the slot is looked up, so an unknown screen still ends in the gun
// view but keeps the previous cameras, parents, background and light.
void GunShowcaseCameraEntity::ShowGunView(core::UIFormId form) {
  SetActive(m_GunRoot.Get(), true);
  SetActive(m_HeroRoot.Get(), false);
  const ShowcaseSlot* slot = GetSlot(form);
  if (slot == nullptr) {
    return;
  }
  // If the slot has no camera, this is null and the loop below disables every gun camera.
  const engine::Camera* shown = slot->GetCamera();
  for (engine::Camera* camera : GunCameras()) {
    camera->SetEnabled(camera == shown);
  }
  for (const engine::ObjectHandle& parent : m_FormParents) {
    SetActive(parent.Get(), parent == slot->GunParent);
  }
  SetActive(m_BackgroundCanvas.Get(), static_cast<bool>(slot->NeedShowBgCanvas));
  slot->PlaceCamera();
  SetActive(m_LightObject.Get(), slot->isNeedDirLight);
  ApplyBackground(*slot);
}

// Leaves the gun cameras, form parents and directional light object as they were; ShowGunView sets
// them again for its own slot.
void GunShowcaseCameraEntity::ShowHeroView(core::UIFormId form) {
  SetActive(m_GunRoot.Get(), false);
  SetActive(m_HeroRoot.Get(), true);
  const ShowcaseSlot* slot = GetSlot(form);
  if (slot == nullptr) {
    return;
  }
  SetActive(m_BackgroundCanvas.Get(), static_cast<bool>(slot->NeedShowBgCanvas));
  slot->PlaceCamera();
  ApplyBackground(*slot);
}

// The background is either the canvas image or the slot's mesh. Choosing the canvas turns off
// every listed mesh, and choosing a mesh turns off the image. An empty texture name leaves the
// image's current texture in place.
void GunShowcaseCameraEntity::ApplyBackground(const ShowcaseSlot& slot) {
  const bool onCanvas = static_cast<bool>(slot.NeedShowBgCanvas);
  engine::GameObject* imageObject = m_BackgroundImage.Get();
  engine::MeshRenderer* image = imageObject != nullptr ? imageObject->GetComponent<engine::MeshRenderer>() : nullptr;
  SetActive(imageObject, onCanvas);
  for (const engine::ObjectHandle& mesh : m_BackgroundMeshes) {
    SetActive(mesh.Get(), !onCanvas && mesh == slot.obj_BgMesh);
  }
  if (onCanvas && image != nullptr && !slot.Tex_Bg.empty()) {
    if (std::shared_ptr<engine::Material> material = image->GetMaterial(0)) {
      material->SetTexture(kMainTexture, std::make_shared<engine::Texture>(slot.Tex_Bg, 1, 1));
    }
  }
}

// Sets all three local angles, so any y or z rotation on the pivot is reset to zero.
void GunShowcaseCameraEntity::SetLightAngle(float degrees) {
  if (engine::GameObject* pivot = m_LightPivot.Get()) {
    pivot->GetTransform().SetLocalEulerAngles({degrees, 0.0f, 0.0f});
  }
}

void GunShowcaseCameraEntity::FollowRotation(const engine::Transform& source) {
  if (engine::GameObject* pivot = m_FollowPivot.Get()) {
    pivot->GetTransform().SetRotation(source.GetRotation());
  }
}

// Uses FindSlot and logs here, so that a missing slot and a missing gun parent both give exactly
// one error. The part is already centred by then, even when no scale is applied.
void GunShowcaseCameraEntity::FitGunPartScale(GunPartEntity& part) {
  part.CenterOnMesh();
  const ShowcaseSlot* slot = FindSlot(core::UIFormId::UIPartUnlockForm);
  engine::GameObject* parent = slot != nullptr ? slot->GunParent.Get() : nullptr;
  if (parent == nullptr) {
    core::GameLog::Error("GunShowcaseCameraEntity: no showcase slot for {}", core::ToString(core::UIFormId::UIPartUnlockForm));
    return;
  }
  // The clamp keeps the divisor above zero and the scale between about 1.11 and 4. A size of 0.5
  // gives a scale of 2, while 0.1 counts as 0.25 and gives 4.
  const float size = std::clamp(part.GetSize(), kMinPartSize, kMaxPartSize);
  parent->GetTransform().SetLocalScale(glm::vec3(1.0f / size));
}

// Replaces each stored handle with its counterpart from the clone map. A handle field added to the
// class or to ShowcaseSlot needs an entry here too, or it keeps its old target.
void GunShowcaseCameraEntity::RemapReferences(const engine::CloneMap& map) {
  for (engine::ObjectHandle* handle : {&m_SpareGunParent, &m_GunRoot, &m_HeroRoot, &m_FollowPivot,
                                       &m_BackgroundCanvas, &m_LightObject, &m_LightPivot, &m_ShowcaseLighting,
                                       &m_BackgroundImage, &m_GunAnimator}) {
    *handle = map.Map(*handle);
  }
  for (engine::ObjectHandle& mesh : m_BackgroundMeshes) {
    mesh = map.Map(mesh);
  }
  for (engine::ObjectHandle& parent : m_FormParents) {
    parent = map.Map(parent);
  }
  for (engine::ObjectHandle& camera : m_GunCameras) {
    camera = map.Map(camera);
  }
  for (std::vector<ShowcaseSlot>* slots : {&m_GunSlots, &m_HeroSlots}) {
    for (ShowcaseSlot& slot : *slots) {
      slot.GunParent = map.Map(slot.GunParent);
      slot.CameraPos = map.Map(slot.CameraPos);
      slot.NeedShowBgCanvas = map.Map(slot.NeedShowBgCanvas);
      slot.obj_BgMesh = map.Map(slot.obj_BgMesh);
      slot.CurCamera = map.Map(slot.CurCamera);
    }
  }
  // The slot map holds copies made before the remapping, so it is rebuilt last; otherwise lookups
  // would still return the old handles.
  RebuildSlotMap();
}

}  // namespace sniper::guns
