#include "guns/GunShowcaseComponent.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "core/ports/IMenuPhase.h"
#include "core/utility/GameLog.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GunDataModule.h"
#include "data/tables/ComponentRow.h"
#include "engine/camera/Camera.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunMeshFactory.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"

namespace sniper::guns {
namespace {

constexpr float kSlotSpacingMeters = 10.0f;
constexpr glm::vec3 kCameraRestOffset{0.0f, 0.15f, -1.2f};


}  // namespace

const char* ToString(RefitCameraEase value) {
  switch (value) {
    case RefitCameraEase::OutQuad: return "OutQuad";
    case RefitCameraEase::OutExpo: return "OutExpo";
  }
  return "Unknown";
}

GunShowcaseComponent::GunShowcaseComponent(engine::Scene& scene, const data::GunDataModule* guns)
    : m_Scene(scene), m_Guns(guns) {}

GunShowcaseComponent::~GunShowcaseComponent() = default;

void GunShowcaseComponent::Initialize() {
  m_Assembled.clear();
  m_GunModels.clear();
  m_Parts.clear();
  m_AllLoaded = false;
}

void GunShowcaseComponent::EnsureMenuShowcase() {
  if (m_AllLoaded) {
    return;
  }
  LoadShowcaseRig();
  // Models are built in code, so there are no optional packs to fetch first: the start-up
  // showcase completes at once, without a detour through the menu's resource update.
  CompleteMenuShowcase();
}

void GunShowcaseComponent::SetMenuPhase(core::ports::IMenuPhase* menuPhase) { m_MenuPhase = menuPhase; }

void GunShowcaseComponent::InvokeResourceUpdateDone() {
  if (!m_AllLoaded) {
    CompleteMenuShowcase();
  }
}

void GunShowcaseComponent::CompleteMenuShowcase() {
  if (m_Guns != nullptr && m_Guns->IsLoaded()) {
    if (std::shared_ptr<const data::GunConfig> current = m_Guns->BuildCurrentGunConfig()) {
      ShowAssembledGun(current, core::UIFormId::UIHomeMenuForm);
    }
  } else {
    core::GameLog::Error("GunShowcase: no gun data; the home menu shows no gun");
  }
  // Ready even without a gun, so the menu never waits on a showroom that cannot fill.
  m_AllLoaded = true;
}

void GunShowcaseComponent::InvokeResourceUpdateFailed() {
  // Nothing of the showroom waits on a resource update.
}

void GunShowcaseComponent::HideShowcase() {
  if (engine::GameObject* rig = m_Rig.Get()) {
    rig->SetActive(false);
  }
}

void GunShowcaseComponent::LoadShowcaseRig() {
  if (m_Rig) {
    return;
  }
  engine::GameObject& rig = m_Scene.CreateObject("GunShowcaseRig");
  rig.SetActive(false);
  // Far below the world, so the showroom never shows in a level's view.
  rig.GetTransform().SetPosition({0.0f, -5000.0f, 0.0f});
  m_Rig = rig.GetHandle();
  engine::GameObject& spare = m_Scene.CreateObject("SpareParent", &rig.GetTransform());
  spare.SetActive(false);
  m_SpareParent = spare.GetHandle();
  m_Slots.clear();
  float x = 0.0f;
  for (const core::UIFormId form : kSlotForms) {
    engine::GameObject& root = m_Scene.CreateObject(ToString(form), &rig.GetTransform());
    root.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    root.SetActive(false);
    x += kSlotSpacingMeters;
    engine::GameObject& pose = m_Scene.CreateObject("CameraPos", &root.GetTransform());
    pose.GetTransform().SetLocalPosition(kCameraRestOffset);
    engine::GameObject& cameraObject = m_Scene.CreateObject("Camera", &root.GetTransform());
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Drawn over the world and under the screen widgets; it sees the showroom's layer only.
    camera.SetClearMode(engine::CameraClearMode::DepthOnly);
    camera.SetDepth(1.0f);
    camera.SetCullingMask(engine::LayerMask{1u} << GunMeshFactory::kPickLayer);
    ShowcaseSlot slot;
    slot.Name = ToString(form);
    slot.UIForm = form;
    slot.GunParent = root.GetHandle();
    slot.CurCamera = &camera;
    slot.CameraPos = pose.GetHandle();
    // The camera looks along +Z at the gun from behind its stock.
    slot.PlaceCamera();
    m_Slots.push_back(slot);
  }
}

const ShowcaseSlot* GunShowcaseComponent::GetSlot(core::UIFormId form) const {
  for (const ShowcaseSlot& slot : m_Slots) {
    if (slot.UIForm == form) {
      return &slot;
    }
  }
  return nullptr;
}

engine::Transform* GunShowcaseComponent::GetSpareParent() const {
  engine::GameObject* spare = m_SpareParent.Get();
  return spare != nullptr ? &spare->GetTransform() : nullptr;
}

void GunShowcaseComponent::SetShowcaseForm(core::UIFormId form) {
  engine::GameObject* rig = m_Rig.Get();
  if (rig == nullptr) {
    return;
  }
  rig->SetActive(true);
  const ShowcaseSlot* shown = GetSlot(form);
  if (shown == nullptr) {
    core::GameLog::Error("GunShowcase: no showcase slot for form {}", static_cast<int>(form));
  }
  for (const ShowcaseSlot& slot : m_Slots) {
    if (engine::GameObject* root = slot.GunParent.Get()) {
      root->SetActive(&slot == shown);
    }
  }
  if (shown != nullptr) {
    shown->PlaceCamera();
  }
  m_ShownForm = shown != nullptr ? form : core::UIFormId::None;
}

bool GunShowcaseComponent::IsShowcaseVisible() const {
  const engine::GameObject* rig = m_Rig.Get();
  return rig != nullptr && rig->IsActiveSelf();
}

GunModelEntity* GunShowcaseComponent::LoadGunModel(std::int32_t gunId) {
  if (GunModelEntity* existing = GetGunModel(gunId)) {
    return existing;
  }
  if (m_Guns == nullptr || !m_Guns->HasGunLoadout(gunId)) {
    core::GameLog::Error("GunShowcase: cannot build the model of gun {}: no such gun", gunId);
    return nullptr;
  }
  LoadShowcaseRig();
  std::vector<core::GunPartKind> kinds = m_Guns->GetPartSlotsOfGun(gunId);
  GunModelEntity& model = GunMeshFactory::BuildGun(m_Scene, gunId, kinds, GetSpareParent());
  model.SetParentAndReset(GetSpareParent());
  m_GunModels[gunId] = &model;
  return &model;
}

GunPartEntity* GunShowcaseComponent::LoadPartModel(std::int32_t partId) {
  const data::GunPartModel* info = m_Guns != nullptr ? m_Guns->FindPartInfo(partId) : nullptr;
  if (info == nullptr) {
    core::GameLog::Error("GunShowcase: cannot build part {}: no such part", partId);
    return nullptr;
  }
  LoadShowcaseRig();
  GunPartEntity* part = GetPartEntity(partId);
  if (part == nullptr) {
    part = &GunMeshFactory::BuildPart(m_Scene, partId, info->Kind(), info->Row().InteractionType(), GetSpareParent());
    m_Parts[partId] = part;
  } else if (engine::Transform* spare = GetSpareParent()) {
    // A reload takes a mounted part off its gun until the next assembly.
    part->MoveUnder(*spare);
    part->SetVisible(false);
  }
  part->InitPart(partId, info->Kind(), info->Row().InteractionType());
  return part;
}

GunModelEntity* GunShowcaseComponent::GetGunModel(std::int32_t gunId) const {
  const auto it = m_GunModels.find(gunId);
  return it != m_GunModels.end() ? it->second.Get() : nullptr;
}

GunPartEntity* GunShowcaseComponent::GetPartEntity(std::int32_t partId) const {
  const auto it = m_Parts.find(partId);
  return it != m_Parts.end() ? it->second.Get() : nullptr;
}

void GunShowcaseComponent::UnloadGunModel(std::int32_t gunId) {
  const auto it = m_GunModels.find(gunId);
  if (it == m_GunModels.end()) {
    return;
  }
  if (GunModelEntity* model = it->second.Get()) {
    // Its mounted parts live on as instances of their own; park them before the gun goes.
    if (engine::Transform* spare = GetSpareParent()) {
      for (const data::GunPartMount& mount : model->GetMounts()) {
        if (GunPartEntity* part = model->GetMountedPart(mount.GunPart)) {
          part->MoveUnder(*spare);
          part->SetVisible(false);
        }
      }
    }
    m_Scene.Destroy(model->GetGameObject());
  }
  m_GunModels.erase(it);
}

void GunShowcaseComponent::UnloadPart(std::int32_t partId) {
  const auto it = m_Parts.find(partId);
  if (it == m_Parts.end()) {
    return;
  }
  if (GunPartEntity* part = it->second.Get()) {
    m_Scene.Destroy(part->GetGameObject());
  }
  m_Parts.erase(it);
}

AssembledGunCache& GunShowcaseComponent::GetOrCreateAssembledGun(std::shared_ptr<const data::GunConfig> config) {
  SNIPER_ASSERT(config != nullptr, "GetOrCreateAssembledGun needs a config");
  auto it = m_Assembled.find(config->GetKey());
  if (it == m_Assembled.end()) {
    const std::string key = config->GetKey();
    it = m_Assembled.emplace(key, std::make_unique<AssembledGunCache>(std::move(config), *this)).first;
  }
  it->second->RefreshPartMap();
  return *it->second;
}

const AssembledGunCache* GunShowcaseComponent::FindAssembledGun(const std::string& key) const {
  const auto it = m_Assembled.find(key);
  return it != m_Assembled.end() ? it->second.get() : nullptr;
}

int GunShowcaseComponent::GetGunReferenceCount(std::int32_t gunId) const {
  return static_cast<int>(std::count_if(m_Assembled.begin(), m_Assembled.end(),
                                        [gunId](const auto& entry) { return entry.second->GetConfig().GunId == gunId; }));
}

int GunShowcaseComponent::GetPartReferenceCount(std::int32_t partId) const {
  int count = 0;
  for (const auto& [key, cache] : m_Assembled) {
    const auto& map = cache->GetConfig().GetPartMap();
    count += static_cast<int>(std::any_of(map.begin(), map.end(), [partId](const auto& e) { return e.second == partId; }));
  }
  return count;
}

std::shared_ptr<const data::GunConfig> GunShowcaseComponent::BuildEquippedConfig(std::int32_t gunId) const {
  if (m_Guns == nullptr || !m_Guns->HasGunLoadout(gunId)) {
    return nullptr;
  }
  const data::GunLoadout* loadout = m_Guns->GetGunLoadout(gunId);
  std::vector<std::int32_t> partIds;
  for (const auto& [kind, partId] : loadout->GetPartState().EquippedParts()) {
    partIds.push_back(partId);
  }
  return std::make_shared<const data::GunConfig>(gunId, partIds, *m_Guns);
}

GunModelEntity* GunShowcaseComponent::ShowAssembledGun(const std::shared_ptr<const data::GunConfig>& config,
                                                       core::UIFormId form) {
  if (config == nullptr) {
    return nullptr;
  }
  ShowOnlyGunModel(config->GunId);
  GunModelEntity* model = GetOrCreateAssembledGun(config).Assemble();
  if (model == nullptr) {
    return nullptr;
  }
  const ShowcaseSlot* slot = form != core::UIFormId::None ? GetSlot(form) : nullptr;
  engine::GameObject* parent = slot != nullptr ? slot->GunParent.Get() : nullptr;
  if (form != core::UIFormId::None && parent == nullptr) {
    core::GameLog::Error("GunShowcase: no showcase slot for form {}; the gun waits aside", static_cast<int>(form));
  }
  model->SetParentAndReset(parent != nullptr ? &parent->GetTransform() : GetSpareParent());
  model->SetVisible(true);
  return model;
}

GunModelEntity* GunShowcaseComponent::ShowGunInForm(std::int32_t gunId, core::UIFormId form) {
  SetShowcaseForm(form);
  return ShowAssembledGun(BuildEquippedConfig(gunId), form);
}

void GunShowcaseComponent::ShowOnlyGunModel(std::int32_t gunId) {
  for (const auto& [id, handle] : m_GunModels) {
    if (GunModelEntity* model = handle.Get()) {
      model->SetVisible(id == gunId);
    }
  }
}

void GunShowcaseComponent::ReleaseUnusedAssets(const data::GunConfig* trialInUse) {
  std::vector<std::int32_t> keptGuns;
  const auto keep = [&keptGuns](std::int32_t gunId) {
    if (gunId >= 0 && std::find(keptGuns.begin(), keptGuns.end(), gunId) == keptGuns.end()) {
      keptGuns.push_back(gunId);
    }
  };
  if (trialInUse != nullptr) {
    keep(trialInUse->GunId);
  }
  if (m_Guns != nullptr) {
    if (const data::GunTuningState* refit = m_Guns->GetCurrentPartState()) {
      keep(refit->GunId());
    }
    keep(m_Guns->GetCurrentGunId());
  }

  std::vector<std::int32_t> partsToDrop;
  for (const auto& [partId, part] : m_Parts) {
    partsToDrop.push_back(partId);
  }
  const auto spare = [&partsToDrop](std::int32_t partId) {
    partsToDrop.erase(std::remove(partsToDrop.begin(), partsToDrop.end(), partId), partsToDrop.end());
  };
  std::vector<std::string> retainedKeys;
  if (trialInUse != nullptr) {
    std::vector<std::int32_t> ids;
    for (const auto& [kind, partId] : trialInUse->GetPartMap()) {
      ids.push_back(partId);
      spare(partId);
    }
    std::sort(ids.begin(), ids.end());
    retainedKeys.push_back(data::GunConfig::MakeKey(trialInUse->GunId, ids));
  }
  for (const std::int32_t gunId : keptGuns) {
    if (m_Guns == nullptr || !m_Guns->HasGunLoadout(gunId)) {
      continue;
    }
    if (std::shared_ptr<const data::GunConfig> equipped = BuildEquippedConfig(gunId)) {
      for (const std::int32_t partId : equipped->PartIds) {
        spare(partId);
      }
      retainedKeys.push_back(equipped->GetKey());
    }
  }

  std::erase_if(m_Assembled, [&retainedKeys](const auto& entry) {
    return std::find(retainedKeys.begin(), retainedKeys.end(), entry.first) == retainedKeys.end();
  });
  for (const std::int32_t partId : partsToDrop) {
    UnloadPart(partId);
  }
  std::vector<std::int32_t> gunsToDrop;
  for (const auto& [gunId, handle] : m_GunModels) {
    if (std::find(keptGuns.begin(), keptGuns.end(), gunId) != keptGuns.end()) {
      if (GunModelEntity* model = handle.Get()) {
        model->SetVisible(false);
      }
    } else {
      gunsToDrop.push_back(gunId);
    }
  }
  for (const std::int32_t gunId : gunsToDrop) {
    UnloadGunModel(gunId);
  }
}

RefitCameraMove GunShowcaseComponent::PlanRefitCameraMove(float distanceMeters) {
  RefitCameraMove move;
  move.durationSeconds = std::clamp(distanceMeters * 0.5f, 0.5f, 1.0f);
  move.ease = move.durationSeconds <= 0.5f ? RefitCameraEase::OutQuad : RefitCameraEase::OutExpo;
  return move;
}

void GunShowcaseComponent::ResetRefitView() {
  const ShowcaseSlot* slot = GetSlot(core::UIFormId::UIWeaponTuningForm);
  if (!m_Rig || slot == nullptr) {
    return;
  }
  slot->PlaceCamera();
}

RefitCameraMove GunShowcaseComponent::MoveRefitCameraTo(const engine::Transform& target) {
  const ShowcaseSlot* slot = GetSlot(core::UIFormId::UIWeaponTuningForm);
  engine::Camera* camera = slot != nullptr ? slot->CurCamera.Get() : nullptr;
  if (!m_Rig || camera == nullptr) {
    return {};
  }
  engine::Transform& t = camera->GetTransform();
  const RefitCameraMove move = PlanRefitCameraMove(glm::distance(t.GetPosition(), target.GetPosition()));
  t.SetPositionAndRotation(target.GetPosition(), target.GetRotation());
  return move;
}

std::vector<GunPartEntity*> GunShowcaseComponent::PickPartsUnderPointer(const glm::vec2& viewportPoint) const {
  std::vector<GunPartEntity*> parts;
  const ShowcaseSlot* slot = GetSlot(core::UIFormId::UIWeaponTuningForm);
  const engine::Camera* camera = slot != nullptr ? slot->CurCamera.Get() : nullptr;
  if (!m_Rig || camera == nullptr) {
    return parts;
  }
  const engine::Ray ray = camera->ViewportPointToRay({viewportPoint.x, viewportPoint.y, 0.0f});
  const std::vector<engine::RaycastHit> hits =
      m_Scene.GetPhysics().RaycastAll(ray, kPickDistanceMeters, engine::LayerMask{1u} << GunMeshFactory::kPickLayer,
                                      engine::QueryTriggers::Collide);
  for (const engine::RaycastHit& hit : hits) {
    for (engine::Transform* t = hit.GetTransform(); t != nullptr; t = t->GetParent()) {
      if (auto* part = t->GetGameObject().GetComponent<GunPartEntity>()) {
        parts.push_back(part);
        break;
      }
    }
  }
  return parts;
}

GunPartEntity* GunShowcaseComponent::PickPartUnderPointer(const glm::vec2& viewportPoint) const {
  const std::vector<GunPartEntity*> parts = PickPartsUnderPointer(viewportPoint);
  if (parts.empty()) {
    return nullptr;
  }
  for (GunPartEntity* part : parts) {
    if (part->GetInteractionType() != GunPartEntity::kOpenFireInteraction) {
      return part;
    }
  }
  return parts.front();
}

}  // namespace sniper::guns
