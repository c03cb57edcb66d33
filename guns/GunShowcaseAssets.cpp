// The showroom's rig, caches, loads and releases.
#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/startup/ResourcePackUpdater.h"
#include "core/startup/StartupDataComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GunDataModule.h"
#include "data/tables/ComponentRow.h"
#include "data/tables/GunShopRow.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/ResourceManager.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "guns/GunSnapshotCamera.h"

namespace sniper::guns {
namespace {

// The layers the showroom draws: its backdrops and models, and the part colliders.
constexpr const char* kShowroomLayer = "Showroom";

// A scene file's single root, or null (the loader logged a refused file).
engine::GameObject* Instantiate(const std::string& text, const std::string& name, engine::Scene& scene,
                                engine::Transform* parent) {
  engine::SceneLoadResult result = engine::SceneLoader().LoadText(text, name, scene, parent);
  // A file that loads without a root counts as a failure too, so callers have just one null to
  // test.
  if (!result.ok || result.roots.empty()) {
    return nullptr;
  }
  // Callers name, hide, track and destroy the first root only. Further roots would stay in the
  // scene with nobody to remove them, so they go at once.
  for (std::size_t i = 1; i < result.roots.size(); ++i) {
    if (engine::GameObject* extra = result.roots[i].Get()) {
      scene.Destroy(*extra);
    }
  }
  return result.roots.front().Get();
}

// "textures/heroes/hunter_skin.png" is the texture the renderer knows as "heroes/hunter_skin".
std::string TextureNameOf(const std::string& path) {
  std::string name = data::AssetPathHelper::SpriteNameOfTexture(path);
  // The dot counts as the start of an extension only when no slash follows it. A name like
  // "set.1/skin" keeps its dot, while "set.1/skin.png" loses just ".png".
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos) {
    name.erase(dot);
  }
  return name;
}

// Turns the two layer names into one bit mask: layers 8 and 9 would give 256 + 512 = 768. A name
// the project does not define comes back negative and is left out, as shifting by a negative count
// is undefined.
engine::LayerMask ShowroomLayers() {
  engine::LayerMask mask = 0;
  for (const char* name : {kShowroomLayer, GunShowcaseComponent::kPartLayer}) {
    if (const int layer = engine::Layers::NameToLayer(name); layer >= 0) {
      mask |= engine::LayerMask{1u} << layer;
    }
  }
  return mask;
}

}  // namespace

engine::Transform* GunShowcaseComponent::InstanceParent() const { return m_Links.instanceRoot; }

// Null until the rig is loaded and again once it is gone. Callers either test for that, as
// LoadPartModel does before moving a part, or hand the null on as the parent.
engine::Transform* GunShowcaseComponent::GetSpareParent() const {
  const GunShowcaseCameraEntity* rig = m_Rig.Get();
  return rig != nullptr ? rig->SpareParent() : nullptr;
}

// The continuation belongs to the call that brings the rig up: it does not run when a rig is
// already alive or when loading fails. Failure shows in m_RigFailed instead. The callbacks capture
// this, so the component has to outlive the load.
void GunShowcaseComponent::LoadShowcaseRig(Continuation continuation) {
  if (m_Rig.IsAlive()) {
    return;
  }
  if (m_Links.resources == nullptr || m_Links.world == nullptr) {
    core::GameLog::Error("GunShowcase: no resource component or world; the showroom rig is not loaded");
    m_RigFailed = true;
    return;
  }
  const std::string path = data::AssetPathHelper::ShowcaseRigAssetName();
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, continuation = std::move(continuation)](const std::string& name, const std::string& text,
                                                                      const std::any&) {
    // m_Rig is set only when a load succeeds, so two requests can be under way together. The later
    // answer finds the rig alive and is dropped before it creates a second one.
    if (m_Rig.IsAlive()) {
      return;
    }
    engine::GameObject* root = Instantiate(text, name, *m_Links.world, InstanceParent());
    GunShowcaseCameraEntity* rig = root != nullptr ? root->GetComponent<GunShowcaseCameraEntity>() : nullptr;
    if (rig == nullptr) {
      if (root != nullptr) {
        core::GameLog::Error("GunShowcase: the showroom rig {} has no GunShowcaseCameraEntity", name);
        m_Links.world->Destroy(*root);
      }
      m_RigFailed = true;
      return;
    }
    m_RigFailed = false;
    // The rig starts hidden. It is stored and its slot map rebuilt before the continuation runs,
    // so that code can already use it.
    root->SetActive(false);
    m_Rig = rig;
    rig->RebuildSlotMap();
    core::GameUtility::InvokeIfSet(continuation);
  };
  callbacks.failure = [this](const std::string& name, const std::string& error, const std::any&) {
    core::GameLog::Error("GunShowcase: the showroom rig {} did not load: {}", name, error);
    m_RigFailed = true;
  };
  m_Links.resources->LoadAsset(path, std::move(callbacks));
}

// True for everything but the Updatable mode. A missing startup component reads as Unspecified and
// therefore also counts as true, which keeps the update lists below untouched.
bool GunShowcaseComponent::IsEditorOrPackageMode() {
  const framework::BaseComponent* base = core::GameManager::Base();
  if (base != nullptr && base->IsEditorResourceMode()) {
    return true;
  }
  const core::StartupDataComponent* startup = core::GameManager::StartupData();
  const core::ResourceMode mode = startup != nullptr ? startup->GetResourceMode() : core::ResourceMode::Unspecified;
  return mode != core::ResourceMode::Updatable;
}

void GunShowcaseComponent::AddPartToUpdateList(std::int32_t partId) {
  if (IsEditorOrPackageMode()) {
    return;
  }
  const data::GunPartModel* part = m_Guns != nullptr ? m_Guns->FindPartInfo(partId) : nullptr;
  // A part with an empty model path is an empty choice and has no files to update.
  if (part != nullptr && !part->Row().ModelPath().empty()) {
    core::ResourcePackUpdater::AddExtendUpdateList(data::AssetPathHelper::PartUpdateListName(part->Row().ModelPath()));
  }
}

void GunShowcaseComponent::AddConfigToUpdateList(const data::GunConfig* config) {
  if (config == nullptr || IsEditorOrPackageMode()) {
    return;
  }
  // A gun without a loadout or shop row adds no entry of its own, but its parts are still added
  // below.
  if (const data::GunLoadout* loadout = FindLoadout(config->GunId); loadout != nullptr && loadout->GetShopRow()) {
    core::ResourcePackUpdater::AddExtendUpdateList(data::AssetPathHelper::GunUpdateListName(loadout->GetShopRow()->ShopPath()));
  }
  for (const std::int32_t partId : config->PartIds) {
    AddPartToUpdateList(partId);
  }
}

// Tells parts that can get an instance from empty choices. LoadGunShowTexture needs this, or it
// would count a part as missing that no load can bring.
bool GunShowcaseComponent::HasPartModel(std::int32_t partId) const {
  const data::GunPartModel* part = m_Guns != nullptr ? m_Guns->FindPartInfo(partId) : nullptr;
  return part != nullptr && !part->Row().ModelPath().empty();
}

// Loads the gun's file and makes or reuses its one tracked instance. The continuation runs on
// success, on failure and when nothing can be loaded, so callers that count their loads always
// finish counting; they have to ask GetGunModel whether there is a model.
void GunShowcaseComponent::LoadGunModel(std::int32_t gunId, Continuation continuation) {
  const data::GunLoadout* loadout = FindLoadout(gunId);
  if (loadout == nullptr || loadout->GetShopRow() == nullptr || m_Links.resources == nullptr || m_Links.world == nullptr) {
    core::GameLog::Error("GunShowcase: gun {} has no shop row or nothing can load; its model is not loaded", gunId);
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  const std::string path = data::AssetPathHelper::EntityAssetPath(loadout->GetShopRow()->ShopPath());
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, gunId, continuation](const std::string& name, const std::string& text, const std::any&) {
    // The text is stored even when an instance is reused or the file proves unusable;
    // UnloadGunModel drops it.
    m_GunAssets[gunId] = text;
    // Looked up when the answer arrives rather than at the request. Of two requests for the same
    // gun the second finds the first one's instance and does not put another over it in the map.
    GunModelEntity* model = GetGunModel(gunId);
    if (model == nullptr) {
      engine::GameObject* root = Instantiate(text, name, *m_Links.world, GetSpareParent());
      model = root != nullptr ? root->GetComponent<GunModelEntity>() : nullptr;
      if (root != nullptr && model == nullptr) {
        core::GameLog::Error("GunShowcase: the gun model {} has no GunModelEntity", name);
        m_Links.world->Destroy(*root);
      }
      if (model != nullptr) {
        root->SetName(std::to_string(gunId));
        root->SetActive(false);
        m_GunModels[gunId] = model;
      }
    }
    if (model != nullptr) {
      // Runs for new and reused models alike, so a reload takes a gun on show back to the spare
      // parent. SetGunId then gives it a fresh loadout and empty effect pools.
      model->SetParentAndReset(GetSpareParent());
      if (m_Guns != nullptr) {
        model->SetGunId(gunId, *m_Guns);
      }
    }
    core::GameUtility::InvokeIfSet(continuation);
  };
  callbacks.failure = [continuation](const std::string& name, const std::string& error, const std::any&) {
    core::GameLog::Error("GunShowcase: the gun model {} did not load: {}", name, error);
    core::GameUtility::InvokeIfSet(continuation);
  };
  m_Links.resources->LoadAsset(path, std::move(callbacks));
}

// Works like LoadGunModel, including a continuation that runs on every outcome. Afterwards the
// part is unmounted, without highlight and set up anew, whether it was just created or already
// there.
void GunShowcaseComponent::LoadPartModel(std::int32_t partId, Continuation continuation) {
  const data::GunPartModel* info = m_Guns != nullptr ? m_Guns->FindPartInfo(partId) : nullptr;
  if (info == nullptr || m_Links.resources == nullptr || m_Links.world == nullptr) {
    core::GameLog::Error("GunShowcase: part {} has no row or nothing can load; its model is not loaded", partId);
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  if (info->Row().ModelPath().empty()) {
    // An empty choice: nothing to show, nothing wrong.
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  const std::string path = data::AssetPathHelper::PartModelPath(info->Row().ModelPath());
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, partId, continuation](const std::string& name, const std::string& text, const std::any&) {
    // The keys of this map are also the list from which ReleaseUnusedAssets picks the parts to
    // drop, so a part instance must not be kept without an entry here.
    m_PartAssets[partId] = text;
    GunPartEntity* part = GetPartEntity(partId);
    if (part == nullptr) {
      engine::GameObject* root = Instantiate(text, name, *m_Links.world, GetSpareParent());
      part = root != nullptr ? root->GetComponent<GunPartEntity>() : nullptr;
      if (root != nullptr && part == nullptr) {
        core::GameLog::Error("GunShowcase: the part model {} has no part entity", name);
        m_Links.world->Destroy(*root);
      }
      if (part != nullptr) {
        root->SetActive(false);
        m_Parts[partId] = part;
      }
    }
    if (part != nullptr) {
      // A reused part that was mounted waits aside until the next assembly mounts it again.
      if (engine::Transform* spare = GetSpareParent()) {
        part->MoveUnder(*spare);
      }
      // Comes before InitPart, which stops a running pulse but does not switch off the outlines
      // the pulse had enabled.
      part->SetOutline(false);
      if (m_Guns != nullptr) {
        // Comes after the move under the spare parent, because the placement reset in InitPart is
        // relative to the parent.
        part->InitPart(partId, *m_Guns);
      }
    }
    core::GameUtility::InvokeIfSet(continuation);
  };
  callbacks.failure = [continuation](const std::string& name, const std::string& error, const std::any&) {
    core::GameLog::Error("GunShowcase: the part model {} did not load: {}", name, error);
    core::GameUtility::InvokeIfSet(continuation);
  };
  m_Links.resources->LoadAsset(path, std::move(callbacks));
}

// An entry can outlive its model, since the map holds a handle. A dead handle gives null just like
// a missing entry, and the next load then makes a new instance and overwrites the entry.
GunModelEntity* GunShowcaseComponent::GetGunModel(std::int32_t gunId) const {
  const auto it = m_GunModels.find(gunId);
  return it != m_GunModels.end() ? it->second.Get() : nullptr;
}

GunPartEntity* GunShowcaseComponent::GetPartEntity(std::int32_t partId) const {
  const auto it = m_Parts.find(partId);
  return it != m_Parts.end() ? it->second.Get() : nullptr;
}

void GunShowcaseComponent::ParkAndDestroyGun(GunModelEntity& model) {
  // Its mounted parts are instances of their own: they wait aside before the gun goes.
  engine::Transform* spare = GetSpareParent();
  // The loop walks the model's own mount list, so ClearMount may empty mounts but must not add or
  // remove entries.
  for (const data::GunPartMount& mount : model.m_Mounts) {
    model.ClearMount(mount.GunPart, spare);
  }
  model.GetScene().Destroy(model.GetGameObject());
}

void GunShowcaseComponent::UnloadGunModel(std::int32_t gunId) {
  if (const auto it = m_GunModels.find(gunId); it != m_GunModels.end()) {
    if (GunModelEntity* model = it->second.Get()) {
      ParkAndDestroyGun(*model);
    }
    m_GunModels.erase(it);
  }
  m_GunAssets.erase(gunId);
}

// Destroys the part even if a gun still holds it. Guns refer to their parts by handle, so they are
// left with an empty handle, not a dangling pointer.
void GunShowcaseComponent::UnloadPart(std::int32_t partId) {
  if (const auto it = m_Parts.find(partId); it != m_Parts.end()) {
    if (GunPartEntity* part = it->second.Get()) {
      part->GetScene().Destroy(part->GetGameObject());
    }
    m_Parts.erase(it);
  }
  m_PartAssets.erase(partId);
}

// Creates the picture camera at the first request and hands out the same one afterwards. It is
// null only without a world.
GunSnapshotCamera* GunShowcaseComponent::Snapshots() {
  if (GunSnapshotCamera* snapshots = m_Snapshots.Get()) {
    return snapshots;
  }
  if (m_Links.world == nullptr) {
    return nullptr;
  }
  // Apart from the rig, so pictures are drawn in battle too; far above it, where no slot is seen.
  engine::GameObject& object = m_Links.world->CreateObject("GunSnapshotCamera", InstanceParent());
  object.GetTransform().SetPosition({0.0f, 6000.0f, 0.0f});
  auto& camera = object.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetClearMode(engine::CameraClearMode::SolidColor);
  // Cleared to zero alpha, so the area around the model stays transparent in the picture.
  camera.SetBackgroundColor(glm::vec4(0.0f));
  camera.SetNearClipPlane(0.05f);
  camera.SetFarClipPlane(GunSnapshotCamera::kViewDistance * 2.0f);
  camera.SetCullingMask(ShowroomLayers());
  camera.SetDepth(-10.0f);
  // Left disabled so that it does not draw along with the scene's enabled cameras.
  camera.SetEnabled(false);
  m_Snapshots = &object.AddComponent<GunSnapshotCamera>();
  return m_Snapshots.Get();
}

void GunShowcaseComponent::LoadGunShowTexture(std::int32_t gunId, Continuation continuation) {
  // The entry is made when a picture is queued, not when it is drawn. A second caller therefore
  // continues at once and may hold a texture that is still waiting for its picture.
  if (m_GunShowTextures.count(gunId) != 0) {
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  ConfigPtr config = BuildEquippedConfig(gunId);
  if (config == nullptr) {
    return;
  }
  // Loaded straight from the assets, not through the request protocol: a picture must not
  // supersede the build a screen is waiting for.
  auto draw = [this, gunId, config, continuation] {
    // Has to wait until the loads below are done, since the build is put together from the gun and
    // part instances present at this point.
    AssembledGunCache& cache = GetOrCreateAssembledGun(config);
    GunSnapshotCamera* snapshots = Snapshots();
    if (cache.GetGunModel() == nullptr || snapshots == nullptr) {
      core::GameLog::Error("GunShowcase: gun {} cannot be drawn; it has no picture", gunId);
      return;
    }
    // Checked again because another request for the same gun may have got here while this one was
    // loading. Queuing a second texture would replace the one already handed out.
    if (m_GunShowTextures.count(gunId) != 0) {
      core::GameUtility::InvokeIfSet(continuation);
      return;
    }
    engine::RenderTextureDesc desc;
    desc.width = kGunShowTextureWidth;
    desc.height = kGunShowTextureHeight;
    desc.depthBits = 24;
    desc.name = "GunShow_" + std::to_string(gunId);
    auto texture = std::make_shared<engine::RenderTexture>(desc);
    m_GunShowTextures[gunId] = texture;
    // The picture is taken of a copy, so a gun on show is neither moved nor hidden for it.
    GunModelEntity* copy = cache.BuildDetachedCopy(snapshots->GetTransform());
    snapshots->Queue(texture, copy->GetGameObject(), continuation);
  };
  // Only instances that are absent are loaded. Loading one that exists would move it to the spare
  // parent and reset it, even while it is on show. The flag tells gun ids from part ids, which may
  // share numbers.
  std::vector<std::pair<std::int32_t, bool>> missing;
  if (GetGunModel(gunId) == nullptr) {
    missing.emplace_back(gunId, true);
  }
  for (const auto& [kind, partId] : config->GetPartMap()) {
    if (HasPartModel(partId) && GetPartEntity(partId) == nullptr) {
      missing.emplace_back(partId, false);
    }
  }
  if (missing.empty()) {
    draw();
    return;
  }
  // The count is fixed before the first load starts, because a load can call back at once;
  // counting up along the way could reach zero early. One gun and two parts missing give 3, and
  // the third callback draws.
  auto left = std::make_shared<std::size_t>(missing.size());
  // Failed loads count down too, as both loaders run their continuation either way. The draw step
  // then decides whether there is a gun model to picture.
  auto onLoaded = [left, draw] {
    if (--*left == 0) {
      draw();
    }
  };
  for (const auto& [id, isGun] : missing) {
    if (isGun) {
      LoadGunModel(id, onLoaded);
    } else {
      LoadPartModel(id, onLoaded);
    }
  }
}

std::shared_ptr<engine::Texture> GunShowcaseComponent::GetGunShowTexture(std::int32_t gunId) const {
  const auto it = m_GunShowTextures.find(gunId);
  return it != m_GunShowTextures.end() ? it->second : nullptr;
}

// Only the map's share is released. A caller still holding a texture pointer keeps that texture
// alive.
void GunShowcaseComponent::UnloadGunShowTextures() { m_GunShowTextures.clear(); }

void GunShowcaseComponent::LoadPartIconTexture(std::int32_t partId, Continuation continuation) {
  const data::GunPartModel* info = m_Guns != nullptr ? m_Guns->FindPartInfo(partId) : nullptr;
  // An icon that exists, an unknown part, an empty choice and a part without an icon path all end
  // the same way: the caller goes on and nothing is drawn. The icon path serves only as a
  // condition here, since the icon itself is pictured from the part's model.
  if (m_PartIcons.count(partId) != 0 || info == nullptr || info->Row().ModelPath().empty() ||
      info->Row().UIIconPath().empty()) {
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  auto draw = [this, partId, continuation] {
    const GunPartEntity* part = GetPartEntity(partId);
    GunSnapshotCamera* snapshots = Snapshots();
    if (part == nullptr || snapshots == nullptr || m_PartIcons.count(partId) != 0) {
      // A failed load was logged; the caller goes on without an icon.
      core::GameUtility::InvokeIfSet(continuation);
      return;
    }
    engine::RenderTextureDesc desc;
    desc.width = kPartIconSize;
    desc.height = kPartIconSize;
    desc.depthBits = 24;
    desc.name = "PartIcon_" + std::to_string(partId);
    auto texture = std::make_shared<engine::RenderTexture>(desc);
    // Stored before queuing, so further requests for this part find the entry and do not queue a
    // second picture.
    m_PartIcons[partId] = texture;
    engine::GameObject& copy = m_Links.world->Instantiate(part->GetGameObject(), &snapshots->GetTransform());
    // The copy still has the local placement the part had on its mount; attaching it resets that
    // under the camera.
    copy.GetComponent<GunPartEntity>()->AttachTo(snapshots->GetTransform());
    snapshots->Queue(texture, copy, continuation);
  };
  // An existing part is drawn directly, since LoadPartModel would take it off the gun that holds
  // it.
  if (GetPartEntity(partId) != nullptr) {
    draw();
  } else {
    LoadPartModel(partId, draw);
  }
}

std::shared_ptr<engine::Texture> GunShowcaseComponent::GetPartIconTexture(std::int32_t partId) const {
  const auto it = m_PartIcons.find(partId);
  return it != m_PartIcons.end() ? it->second : nullptr;
}

void GunShowcaseComponent::UnloadPartIcons() { m_PartIcons.clear(); }

// The map is captured by reference and written when the load answers, so it has to be a container
// that lives at least that long. With continueOnFailure false a failed load ends without the
// continuation, and the caller has to cope with never being called.
void GunShowcaseComponent::LoadTexture(const std::string& path, TextureMap& map, bool continueOnFailure,
                                       Continuation continuation) {
  if (map.count(path) != 0) {
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  if (m_Links.resources == nullptr) {
    core::GameLog::Error("GunShowcase: no resource component; the texture {} is not loaded", path);
    if (continueOnFailure) {
      core::GameUtility::InvokeIfSet(continuation);
    }
    return;
  }
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [&map, path, continuation](const std::string&, const std::string&, const std::any&) {
    // The loaded text is not read. The renderer finds the picture by name, so the size of 1 by 1
    // says nothing about the real image.
    map[path] = std::make_shared<engine::Texture>(TextureNameOf(path), 1, 1);
    core::GameUtility::InvokeIfSet(continuation);
  };
  callbacks.failure = [continueOnFailure, continuation](const std::string& name, const std::string& error,
                                                        const std::any&) {
    core::GameLog::Error("GunShowcase: the texture {} did not load: {}", name, error);
    if (continueOnFailure) {
      core::GameUtility::InvokeIfSet(continuation);
    }
  };
  m_Links.resources->LoadAsset(path, std::move(callbacks));
}

// Sorts the ids so that the key depends on which parts are chosen, not on the order of their
// kinds: ids 30, 10, 20 are passed on as 10, 20, 30. The result is compared with the keys of
// m_Assembled, so both must be formed in the same way.
std::string GunShowcaseComponent::MakeConfigKey(std::int32_t gunId, const data::GunConfig::PartMap& partMap) {
  std::vector<std::int32_t> ids;
  for (const auto& [kind, partId] : partMap) {
    ids.push_back(partId);
  }
  std::sort(ids.begin(), ids.end());
  return data::GunConfig::MakeKey(gunId, ids);
}

// Keeps what the trial build, the gun being refitted and the current gun need, and drops the other
// guns, parts and assembled builds. It first collects what to keep, then removes builds, parts and
// guns in that order, and finally clears the pictures.
void GunShowcaseComponent::ReleaseUnusedAssets() {
  std::vector<std::int32_t> keptGuns;
  const auto keep = [&keptGuns](std::int32_t gunId) {
    // A negative id stands for no gun. The same gun often comes from more than one source and is
    // listed once.
    if (gunId >= 0 && std::find(keptGuns.begin(), keptGuns.end(), gunId) == keptGuns.end()) {
      keptGuns.push_back(gunId);
    }
  };
  const ConfigPtr trial = TrialInUse();
  if (trial != nullptr) {
    keep(trial->GunId);
  }
  if (m_Guns != nullptr) {
    if (const data::GunTuningState* refit = m_Guns->GetCurrentPartState()) {
      keep(refit->GunId());
    }
    keep(m_Guns->GetCurrentGunId());
  }

  std::vector<std::int32_t> partsToDrop;
  for (const auto& [partId, asset] : m_PartAssets) {
    partsToDrop.push_back(partId);
  }
  // The drop list starts with every loaded part, and each one still needed is struck off: with 1,
  // 2 and 3 loaded and 2 equipped, 1 and 3 go. Sparing a part twice, or one that is not loaded,
  // does nothing.
  const auto spare = [&partsToDrop](std::int32_t partId) {
    partsToDrop.erase(std::remove(partsToDrop.begin(), partsToDrop.end(), partId), partsToDrop.end());
  };
  std::vector<std::string> retainedKeys;
  if (trial != nullptr) {
    // The trial's parts can differ from the equipped ones of the same gun, so its key and parts
    // are kept separately from the equipped build added below.
    retainedKeys.push_back(MakeConfigKey(trial->GunId, trial->GetPartMap()));
    for (const std::int32_t partId : trial->PartIds) {
      spare(partId);
    }
  }
  for (const std::int32_t gunId : keptGuns) {
    // Such a gun has no equipped build to spare parts for, but its model still stays because it is
    // in keptGuns.
    if (FindLoadout(gunId) == nullptr) {
      continue;
    }
    if (ConfigPtr equipped = BuildEquippedConfig(gunId)) {
      for (const std::int32_t partId : equipped->PartIds) {
        spare(partId);
      }
      retainedKeys.push_back(equipped->GetKey());
    }
  }

  // Assembled builds go first, before the parts and gun models they were put together from are
  // destroyed.
  std::erase_if(m_Assembled, [&retainedKeys](const auto& entry) {
    return std::find(retainedKeys.begin(), retainedKeys.end(), entry.first) == retainedKeys.end();
  });
  // Runs over a separate list because UnloadPart erases from m_PartAssets, which would break a
  // loop over that map.
  for (const std::int32_t partId : partsToDrop) {
    UnloadPart(partId);
  }
  std::vector<std::int32_t> gunsToDrop;
  for (const auto& [gunId, handle] : m_GunModels) {
    if (std::find(keptGuns.begin(), keptGuns.end(), gunId) == keptGuns.end()) {
      gunsToDrop.push_back(gunId);
    } else if (GunModelEntity* model = handle.Get()) {
      // Kept models stay loaded but are hidden.
      model->SetVisible(false);
    }
  }
  // Gathered first for the same reason as the parts: UnloadGunModel erases from m_GunModels.
  // Spared parts still mounted on a dropped gun are moved aside by ParkAndDestroyGun and survive
  // it.
  for (const std::int32_t gunId : gunsToDrop) {
    UnloadGunModel(gunId);
  }
  // Pictures are dropped for kept guns as well; the next request draws them again.
  UnloadGunShowTextures();
  UnloadPartIcons();
}

}  // namespace sniper::guns
