/*
 * Puts together one gun build, as described by its config, from models that the showcase component
 * owns. Assemble mounts the parts at once if the gun model is held; otherwise it requests what is
 * missing and carries on when the request is answered. AssembleInto and BuildDetachedCopy both
 * yield a copy under a given parent, the first through Assemble and the second directly from what
 * is held now. The model and parts are kept as handles, so each use has to check for null.
 */
#include "guns/AssembledGunCache.h"

#include <map>

#include "core/events/ShowroomEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventBus.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseComponent.h"

namespace sniper::guns {

AssembledGunCache::AssembledGunCache(std::shared_ptr<const data::GunConfig> config, GunShowcaseComponent& showcase)
    : m_Config(std::move(config)), m_Showcase(showcase) {}

// Null can mean that the kind has no entry or that its entry holds no part; HasPartEntry tells the
// two apart.
GunPartEntity* AssembledGunCache::GetPartEntity(core::GunPartKind kind) const {
  for (const auto& [partKind, part] : m_PartEntities) {
    if (partKind == kind) {
      return part.Get();
    }
  }
  return nullptr;
}

bool AssembledGunCache::HasPartEntry(core::GunPartKind kind) const {
  for (const auto& entry : m_PartEntities) {
    if (entry.first == kind) {
      return true;
    }
  }
  return false;
}

// Looks up the gun model and the part of each configured kind again. An existing entry is
// overwritten in place, even with null, so each kind keeps a single entry.
void AssembledGunCache::RefreshPartMap() {
  m_GunModel = m_Showcase.GetGunModel(m_Config->GunId);
  for (const auto& [kind, partId] : m_Config->GetPartMap()) {
    GunPartEntity* part = m_Showcase.GetPartEntity(partId);
    bool found = false;
    for (auto& [partKind, held] : m_PartEntities) {
      if (partKind == kind) {
        held = part;
        found = true;
      }
    }
    if (!found) {
      m_PartEntities.emplace_back(kind, part);
    }
  }
}

void AssembledGunCache::RequestAssets(std::function<void()> continuation) {
  // Keyed by id, so an id needed for two kinds is requested once.
  std::map<int, core::ItemKind> missing;
  if (!m_GunModel) {
    missing[m_Config->GunId] = core::ItemKind::Gun;
  }
  for (const auto& [kind, partId] : m_Config->GetPartMap()) {
    if (!HasPartEntry(kind)) {
      // An empty entry marks the kind as known until RefreshPartMap fills it.
      m_PartEntities.emplace_back(kind, nullptr);
    }
    // An empty choice ("no attachment") has no model: nothing to load for it.
    if (GetPartEntity(kind) == nullptr && m_Showcase.HasPartModel(partId)) {
      missing[partId] = core::ItemKind::Component;
    }
  }
  // Worked out before the map is moved into the request below.
  const bool done = missing.empty();
  auto* request = core::GunAssembleEventArgs::Create(
      false, m_Config, done, done ? std::nullopt : std::optional<std::map<int, core::ItemKind>>(std::move(missing)),
      GunShowcaseComponent::kNoPartId, std::move(continuation));
  m_Showcase.TrackPendingRequest(*request);
  // Even with nothing missing the continuation waits for the bus's delivery.
  if (framework::EventBus* bus = m_Showcase.GetEventBus()) {
    bus->Fire(this, request);
  } else {
    framework::ReferencePool::Release(request);
  }
}

// Mounts this build on the given model, which other builds may have used before. Kinds without a
// model are cleared first, then the held parts are mounted, and the layout is done once at the end
// when the full set is in place.
void AssembledGunCache::MountInto(GunModelEntity& model) {
  engine::Transform* spare = m_Showcase.GetSpareParent();
  for (const auto& [kind, partId] : m_Config->GetPartMap()) {
    if (!m_Showcase.HasPartModel(partId)) {
      // An empty choice takes off whatever an earlier build mounted on the kind.
      model.ClearMount(kind, spare);
    }
  }
  for (const auto& [kind, handle] : m_PartEntities) {
    if (GunPartEntity* part = handle.Get()) {
      model.MountPart(kind, *part, spare);
      part->SetVisible(true);
    }
  }
  model.Relayout();
}

// The continuation may run before this call returns or much later, so callers must not rely on
// either. If the gun model is still absent when the request is answered, it isn't called at all.
void AssembledGunCache::Assemble(ModelContinuation continuation) {
  if (GunModelEntity* model = m_GunModel.Get()) {
    MountInto(*model);
    if (continuation) {
      continuation(*model);
    }
    return;
  }
  RefreshPartMap();
  // The cache may be released before the request is done: find it again by its key.
  GunShowcaseComponent* showcase = &m_Showcase;
  // Captures the showcase and the key instead of this; the showcase itself must outlive the
  // request.
  RequestAssets([showcase, key = GetKey(), continuation = std::move(continuation)] {
    AssembledGunCache* cache = showcase->FindAssembledGun(key);
    if (cache == nullptr) {
      return;
    }
    // The handles were looked up before loading, so they are fetched again to pick up what has
    // arrived.
    cache->RefreshPartMap();
    GunModelEntity* model = cache->m_GunModel.Get();
    if (model == nullptr) {
      return;
    }
    cache->MountInto(*model);
    if (continuation) {
      continuation(*model);
    }
  });
}

void AssembledGunCache::AssembleInto(engine::Transform& parent, ModelContinuation continuation) {
  // Kept as a handle because the parent may be destroyed while assets load; the copy is then not
  // made.
  const engine::ObjectHandle parentObject = parent.GetGameObject().GetHandle();
  Assemble([parentObject, continuation = std::move(continuation)](GunModelEntity& model) {
    engine::GameObject* holder = parentObject.Get();
    if (holder == nullptr) {
      return;
    }
    engine::Transform& into = holder->GetTransform();
    // The shared model stays where it is, and the continuation receives the copy.
    engine::GameObject& copyObject = model.GetScene().Instantiate(model.GetGameObject(), &into);
    auto* copy = copyObject.GetComponent<GunModelEntity>();
    copy->SetParentAndReset(&into);
    copy->MatchBattlePose();
    if (continuation) {
      continuation(*copy);
    }
  });
}

// Loads nothing: without a held gun model the result is null, and a wanted part that isn't held is
// left off the copy.
GunModelEntity* AssembledGunCache::BuildDetachedCopy(engine::Transform& parent) const {
  const GunModelEntity* shared = m_GunModel.Get();
  if (shared == nullptr) {
    return nullptr;
  }
  engine::Scene& scene = shared->GetScene();
  auto* copy = scene.Instantiate(shared->GetGameObject(), &parent).GetComponent<GunModelEntity>();
  copy->SetParentAndReset(&parent);
  // The copy carries copies of whatever the shared model holds now; swap in this build's parts.
  for (const auto& [kind, partId] : m_Config->GetPartMap()) {
    GunPartEntity* held = copy->GetMountedPart(kind);
    const GunPartEntity* wanted = GetPartEntity(kind);
    // Parts are compared by id: if the copy holds part 7 and this build wants 9, then 7 is removed
    // and 9 is copied in, while a matching 7 stays. Kinds outside the config's part map are not
    // touched.
    if (held != nullptr && (wanted == nullptr || held->GetPartId() != wanted->GetPartId())) {
      // Unmounted before it is destroyed, so the copy isn't left with a mount on a destroyed part.
      copy->ClearMount(kind, nullptr);
      scene.Destroy(held->GetGameObject());
      held = nullptr;
    }
    if (held == nullptr && wanted != nullptr) {
      // Instantiates the part rather than mounting the held one, which would take it away from the
      // shared model.
      auto* part = scene.Instantiate(wanted->GetGameObject(), &parent).GetComponent<GunPartEntity>();
      copy->MountPart(kind, *part, nullptr);
      part->SetVisible(true);
    }
  }
  copy->Relayout();
  copy->SetVisible(true);
  return copy;
}

}  // namespace sniper::guns
