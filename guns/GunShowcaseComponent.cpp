/*
 * Brings guns into the showroom: it builds configs from equipped parts or trial offers, has their
 * resources fetched, loads the models and places the assembled gun on the camera rig. Most work
 * runs through continuations: a config or part joins the update list, RequestResourceUpdate stores
 * what comes next, and InvokeResourceUpdateDone resumes it. Asset requests and their completions
 * travel as the same event type over the bus and meet in OnConfigRequest, which tells them apart
 * by the ready flag. Initialize has to run first, since it finds the data modules, indexes the
 * loadouts and subscribes to the bus.
 */
#include "guns/GunShowcaseComponent.h"

#include <algorithm>

#include "core/events/ShowroomEvents.h"
#include "core/ports/IMenuPhase.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventBus.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseCameraEntity.h"

namespace sniper::guns {
namespace {

// The bus handler's slot of the showroom.
constexpr std::intptr_t kConfigRequestSlot = 1;

}  // namespace

const char* ToString(RefitCameraEase value) {
  switch (value) {
    case RefitCameraEase::OutQuad: return "OutQuad";
    case RefitCameraEase::OutExpo: return "OutExpo";
  }
  return "Unknown";
}

GunShowcaseComponent::GunShowcaseComponent(Links links) : m_Links(links) { SetTrialGuns(links.trialGuns); }

// The bus handler captures this, so it must be removed before the object goes away. The owner and
// slot pair has to match the one used to subscribe, and the bus must still be alive here.
GunShowcaseComponent::~GunShowcaseComponent() {
  if (m_Subscribed && m_Links.events != nullptr) {
    m_Links.events->Unsubscribe(core::GunAssembleEventArgs::EventId(), {this, kConfigRequestSlot});
  }
}

void GunShowcaseComponent::SetTrialGuns(core::ports::ITrialGunOffers* trialGuns) {
  m_TrialGuns = trialGuns != nullptr ? trialGuns : &m_NoTrialGuns;
}

// Can be run again: cached state is dropped and the modules are looked up anew, while the bus
// subscription is kept. The modules must be found before IndexGuns, which reads m_Guns.
void GunShowcaseComponent::Initialize() {
  m_LoadedConfigs.clear();
  m_GunModels.clear();
  m_Assembled.clear();
  m_GunAssets.clear();
  m_PartAssets.clear();
  m_Loadouts.clear();
  m_GunShowTextures.clear();
  m_PartIcons.clear();
  m_Parts.clear();
  m_Readiness.clear();
  m_PendingKeys.clear();
  const data::DataComponent* modules = m_Links.modules;
  m_Players = modules != nullptr ? modules->TryGetData<data::PlayerDataModule>() : nullptr;
  m_Prefs = modules != nullptr ? modules->TryGetData<data::GamePrefsDataModule>() : nullptr;
  m_Unlocks = modules != nullptr ? modules->TryGetData<data::UnlockDataModule>() : nullptr;
  m_Guns = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
  m_AllLoaded = false;
  m_RigFailed = false;
  IndexGuns();
  SubscribeConfigRequests();
  ResetHeroShowcase();
}

// Maps gun ids to loadout pointers taken from the gun data. Without loaded data the map stays
// empty, and BuildEquippedConfig then returns null for every gun.
void GunShowcaseComponent::IndexGuns() {
  if (m_Guns == nullptr || !m_Guns->IsLoaded()) {
    core::GameLog::Error("GunShowcase: there is no loaded gun data; the showroom shows no gun");
    return;
  }
  for (data::GunLoadout* loadout : m_Guns->GetAllGunLoadouts()) {
    m_Loadouts[loadout->GetGunId()] = loadout;
  }
}

void GunShowcaseComponent::SubscribeConfigRequests() {
  // Cleared ahead of the early return, so a repeated Initialize also drops queued requests when
  // the subscription already exists.
  m_Queue.clear();
  if (m_Links.events == nullptr || m_Subscribed) {
    return;
  }
  m_Links.events->Subscribe(core::GunAssembleEventArgs::EventId(), {this, kConfigRequestSlot},
                            [this](const void* sender, const framework::GameEventArgs& e) {
                              // The cast relies on the subscription being made under this event
                              // type's own id.
                              OnConfigRequest(sender, static_cast<const core::GunAssembleEventArgs&>(e));
                            });
  m_Subscribed = true;
}

void GunShowcaseComponent::EnsureMenuShowcase() {
  if (m_AllLoaded) {
    return;
  }
  LoadShowcaseRig([this] { PrepareMenuShowcase(); });
}

// Puts the equipped gun and the offered trial gun on the update list before making a single
// resource request, so one fetch serves both. The continuation holds shared pointers, which keep
// the two configs alive until it runs.
void GunShowcaseComponent::PrepareMenuShowcase() {
  BindDragSpin();
  ConfigPtr equipped = m_Guns != nullptr && m_Guns->IsLoaded() ? m_Guns->BuildCurrentGunConfig() : nullptr;
  AddConfigToUpdateList(equipped.get());
  const std::optional<core::ports::TrialGunOffer> offer = m_TrialGuns->GetOfferedConfig();
  ConfigPtr offered = offer ? ConfigOf(*offer) : nullptr;
  AddConfigToUpdateList(offered.get());
  RequestResourceUpdate(
      [this, equipped, offered] {
        RebuildConfig(equipped);
        ResetConfigLoadState(offered);
      },
      nullptr);
}

// Loads the config and shows it in the home menu's slot once its assets are there. Its false entry
// in m_LoadedConfigs holds back m_AllLoaded until MarkConfigLoaded sets it to true.
void GunShowcaseComponent::RebuildConfig(const ConfigPtr& config) {
  if (config == nullptr) {
    return;
  }
  GetOrCreateAssembledGun(config).RequestAssets(
      [this, config] { ShowAssembledGun(config, core::UIFormId::UIHomeMenuForm); });
  // The completion arrives later, so the false is always written first.
  m_LoadedConfigs[config->GetKey()] = false;
}

// Loads the config in advance without showing it, yet still counts it among those that must finish
// before m_AllLoaded is set.
void GunShowcaseComponent::ResetConfigLoadState(const ConfigPtr& config) {
  if (config == nullptr) {
    return;
  }
  GetOrCreateAssembledGun(config).RequestAssets(nullptr);
  m_LoadedConfigs[config->GetKey()] = false;
}

// With entries A and B both false, finishing A leaves B false and nothing more happens; finishing
// B sets m_AllLoaded and runs the continuation. From then on EnsureMenuShowcase returns at once,
// until Initialize resets the flag.
void GunShowcaseComponent::MarkConfigLoaded(const std::string& key, const Continuation& continuation) {
  m_LoadedConfigs[key] = true;
  const bool all = std::all_of(m_LoadedConfigs.begin(), m_LoadedConfigs.end(), [](const auto& e) { return e.second; });
  if (all) {
    m_AllLoaded = true;
    core::GameUtility::InvokeIfSet(continuation);
  }
}

// Keeps one cache per config key. If the key is already known, the existing cache and the config
// it was built with are kept and the one passed in is dropped. The cache sits behind a unique_ptr,
// so the returned reference survives later insertions but not the clearing in Initialize.
AssembledGunCache& GunShowcaseComponent::GetOrCreateAssembledGun(ConfigPtr config) {
  SNIPER_ASSERT(config != nullptr, "GetOrCreateAssembledGun needs a config");
  auto it = m_Assembled.find(config->GetKey());
  if (it == m_Assembled.end()) {
    // The key is copied before the config is moved from, because the order in which the arguments
    // below are evaluated is not fixed.
    const std::string key = config->GetKey();
    it = m_Assembled.emplace(key, std::make_unique<AssembledGunCache>(std::move(config), *this)).first;
  }
  // Runs for found and new caches alike, so every caller gets a current part map.
  it->second->RefreshPartMap();
  return *it->second;
}

// A plain lookup that, unlike GetOrCreateAssembledGun, neither creates a cache nor refreshes its
// part map; null when the key is unknown.
AssembledGunCache* GunShowcaseComponent::FindAssembledGun(const std::string& key) {
  const auto it = m_Assembled.find(key);
  return it != m_Assembled.end() ? it->second.get() : nullptr;
}

const AssembledGunCache* GunShowcaseComponent::FindAssembledGun(const std::string& key) const {
  const auto it = m_Assembled.find(key);
  return it != m_Assembled.end() ? it->second.get() : nullptr;
}

data::GunLoadout* GunShowcaseComponent::FindLoadout(std::int32_t gunId) const {
  const auto it = m_Loadouts.find(gunId);
  return it != m_Loadouts.end() ? it->second : nullptr;
}

// Takes the parts equipped at the time of the call, so a later change of parts needs a new config.
GunShowcaseComponent::ConfigPtr GunShowcaseComponent::BuildEquippedConfig(std::int32_t gunId) const {
  const data::GunLoadout* loadout = FindLoadout(gunId);
  if (loadout == nullptr || m_Guns == nullptr) {
    core::GameLog::Error("GunShowcase: gun {} has no loadout; no build of it is shown", gunId);
    return nullptr;
  }
  std::vector<std::int32_t> partIds;
  for (const auto& [kind, partId] : loadout->GetPartState().EquippedParts()) {
    partIds.push_back(partId);
  }
  return std::make_shared<const data::GunConfig>(gunId, partIds, *m_Guns);
}

// Takes gun and parts from the offer and does not consult m_Loadouts, so a gun without an indexed
// loadout can be built this way.
GunShowcaseComponent::ConfigPtr GunShowcaseComponent::ConfigOf(const core::ports::TrialGunOffer& offer) const {
  if (m_Guns == nullptr) {
    return nullptr;
  }
  std::vector<std::int32_t> partIds = offer.partIds;
  return std::make_shared<const data::GunConfig>(offer.gunId, partIds, *m_Guns);
}

GunShowcaseComponent::ConfigPtr GunShowcaseComponent::TrialInUse() const {
  const std::optional<core::ports::TrialGunOffer> inUse = m_TrialGuns->GetCurrentUse();
  return inUse ? ConfigOf(*inUse) : nullptr;
}

// The continuation receives the config after its assets have been requested and reported done. It
// is not called at all when the gun has no loadout or when the resource request is dropped outside
// the menu.
void GunShowcaseComponent::PrepareGunConfig(std::int32_t gunId, ConfigContinuation continuation) {
  ConfigPtr config = BuildEquippedConfig(gunId);
  if (config == nullptr) {
    return;
  }
  UpdateConfigResources(config, [config, continuation = std::move(continuation)] {
    if (continuation) {
      continuation(config);
    }
  });
}

void GunShowcaseComponent::UpdateConfigResources(const ConfigPtr& config, Continuation continuation) {
  if (config == nullptr) {
    return;
  }
  AddConfigToUpdateList(config.get());
  RequestResourceUpdate(
      [this, config, continuation = std::move(continuation)] {
        GetOrCreateAssembledGun(config).RequestAssets(continuation);
      },
      nullptr);
}

// Goes straight to the asset request, without the update list or a resource fetch beforehand.
void GunShowcaseComponent::RefreshConfigModel(const ConfigPtr& config) {
  if (config != nullptr) {
    GetOrCreateAssembledGun(config).RequestAssets(nullptr);
  }
}

// Hides the models of other guns first, then lets the cache assemble this one. The rig is read
// inside the callback, so its state at the time of assembly counts, not at the time of the call.
void GunShowcaseComponent::ShowAssembledGun(const ConfigPtr& config, core::UIFormId form) {
  if (config == nullptr) {
    return;
  }
  ShowOnlyGunModel(config->GunId);
  GetOrCreateAssembledGun(config).Assemble([this, form](GunModelEntity& model) {
    GunShowcaseCameraEntity* rig = m_Rig.Get();
    if (rig == nullptr) {
      // Without a rig there is no slot to show it in.
      model.SetVisible(false);
      return;
    }
    // Parenting comes before showing, so the model does not appear at its previous place.
    model.SetParentAndReset(form == core::UIFormId::None ? rig->SpareParent() : rig->GetGunParent(form));
    model.SetVisible(true);
  });
}

void GunShowcaseComponent::ShowOnlyGunModel(std::int32_t gunId) {
  for (const auto& [id, handle] : m_GunModels) {
    if (GunModelEntity* model = handle.Get()) {
      model->SetVisible(id == gunId);
    }
  }
}

// Sends the request over the bus, where OnConfigRequest picks it up. Without a bus the pooled
// event is released here and the continuation does not run.
void GunShowcaseComponent::RequestSinglePart(std::int32_t partId, Continuation continuation) {
  auto* request = core::GunAssembleEventArgs::Create(true, nullptr, false, std::nullopt, partId, std::move(continuation));
  if (m_Links.events != nullptr) {
    m_Links.events->Fire(this, request);
  } else {
    framework::ReferencePool::Release(request);
  }
}

// Until the menu has loaded, keys add up so that several requests can finish. Afterwards only the
// newest key is kept: if A is requested and then B, the completion of A finds no key and its
// callback is skipped. A repeated key is stored once, so one completion uses it up.
void GunShowcaseComponent::TrackPendingRequest(const core::GunAssembleEventArgs& request) {
  if (m_AllLoaded) {
    m_PendingKeys.clear();
  }
  const std::string key = request.GetKey();
  if (std::find(m_PendingKeys.begin(), m_PendingKeys.end(), key) == m_PendingKeys.end()) {
    m_PendingKeys.push_back(key);
  }
}

// The event's fields as this protocol reads them: GetById is "single part", GetGunId the part
// id and GetReady "done".
void GunShowcaseComponent::OnConfigRequest(const void*, const core::GunAssembleEventArgs& request) {
  // Events that are not ready start work, and ready ones finish it. Part requests have their key
  // registered here. Config requests do not, yet their completion is accepted only if the key is
  // in m_PendingKeys, so it must have gone through TrackPendingRequest by then.
  if (!request.GetReady()) {
    if (!request.GetById()) {
      QueueConfigRequest(request);
    } else {
      TrackPendingRequest(request);
      UpdatePartResources(request.GetGunId(), request.GetOnDone());
    }
    return;
  }
  const auto pending = std::find(m_PendingKeys.begin(), m_PendingKeys.end(), request.GetKey());
  if (pending == m_PendingKeys.end()) {
    // Superseded by a newer request.
    return;
  }
  // Erased before any callback runs, since a callback may send a new request that changes the
  // vector and invalidates this iterator.
  m_PendingKeys.erase(pending);
  // The load state is updated before the requester's callback, so that callback already sees the
  // final m_AllLoaded.
  if (!request.GetById() && !m_AllLoaded && request.GetConfig() != nullptr) {
    MarkConfigLoaded(request.GetConfig()->GetKeyText(), nullptr);
  }
  core::GameUtility::InvokeIfSet(request.GetOnDone());
}

// Restarts the readiness table for this request's assets, while earlier requests stay in m_Queue
// and are answered together with it.
void GunShowcaseComponent::QueueConfigRequest(const core::GunAssembleEventArgs& request) {
  m_Readiness.clear();
  // Yields null when the event carries no config or one of another type.
  auto config = std::dynamic_pointer_cast<const data::GunConfig>(request.GetConfig());
  AddConfigToUpdateList(config.get());
  m_Queue.push_back(QueuedRequest{config, request.GetMissingResources(), request.GetGunId(), request.GetOnDone()});
  // The continuation gets its own copy because OnPartReady can empty m_Queue before the fetch is
  // done.
  const QueuedRequest copy = m_Queue.back();
  RequestResourceUpdate([this, copy] { LoadMissingAssets(copy); }, nullptr);
}

void GunShowcaseComponent::LoadMissingAssets(const QueuedRequest& request) {
  if (!request.missing) {
    return;
  }
  // Every asset is marked false before the first load starts. With assets 4 and 9 in a single
  // loop, an immediate completion of 4 would find no false entry and answer the queue before 9 was
  // even requested.
  for (const auto& [assetId, kind] : *request.missing) {
    m_Readiness[assetId] = false;
  }
  for (const auto& [assetId, kind] : *request.missing) {
    // A plain copy for the lambdas, as structured bindings cannot be captured before C++20.
    const std::int32_t id = assetId;
    if (kind == core::ItemKind::Gun) {
      LoadGunModel(id, [this, id] { OnPartReady(id); });
    } else if (kind == core::ItemKind::Component) {
      LoadPartModel(id, [this, id] { OnPartReady(id); });
    }
  }
}

// With 4 ready and 9 still false it returns; once 9 is ready too, each queued request is answered
// with a ready event that comes back to OnConfigRequest.
void GunShowcaseComponent::OnPartReady(std::int32_t assetId) {
  m_Readiness[assetId] = true;
  if (std::any_of(m_Readiness.begin(), m_Readiness.end(), [](const auto& e) { return !e.second; })) {
    return;
  }
  std::vector<QueuedRequest> queue;
  // The queue is emptied before firing, because a handler may queue new requests. Those then wait
  // for their own assets and do not disturb this loop.
  queue.swap(m_Queue);
  for (QueuedRequest& queued : queue) {
    auto* done = core::GunAssembleEventArgs::Create(false, queued.config, true, std::move(queued.missing),
                                                    queued.partId, std::move(queued.onDone));
    if (m_Links.events != nullptr) {
      m_Links.events->Fire(this, done);
    } else {
      framework::ReferencePool::Release(done);
    }
  }
}

// The single-part path: the fetch is followed by one model load, without using m_Queue or
// m_Readiness.
void GunShowcaseComponent::UpdatePartResources(std::int32_t partId, Continuation continuation) {
  AddPartToUpdateList(partId);
  RequestResourceUpdate(
      [this, partId, continuation = std::move(continuation)] { LoadSinglePart(partId, continuation); }, nullptr);
}

// Does not call the continuation itself but passes it along in a ready event, so OnConfigRequest
// can skip it if the part's key is no longer pending. Without a bus the event is released and the
// continuation does not run.
void GunShowcaseComponent::LoadSinglePart(std::int32_t partId, Continuation continuation) {
  LoadPartModel(partId, [this, partId, continuation = std::move(continuation)] {
    auto* done = core::GunAssembleEventArgs::Create(true, nullptr, true, std::nullopt, partId, continuation);
    if (m_Links.events != nullptr) {
      m_Links.events->Fire(this, done);
    } else {
      framework::ReferencePool::Release(done);
    }
  });
}

// Holds one pair of continuations at a time: a second call before the first is answered replaces
// the pair, and the first success is then not run. Outside the menu neither continuation is
// called, so callers must not count on an answer.
void GunShowcaseComponent::RequestResourceUpdate(Continuation success, Continuation failure) {
  if (m_MenuPhase == nullptr) {
    // Outside the menu nothing can fetch packs; the request is dropped.
    return;
  }
  // Stored before the request goes out, so the pair is in place even if the answer comes during
  // the call.
  m_UpdateDone = std::move(success);
  m_UpdateFailed = std::move(failure);
  m_MenuPhase->RequestGunResources();
}

// Resumes the work stored by the latest RequestResourceUpdate. The stored continuation is not
// cleared, so another call runs it again unless a new pair has been set.
void GunShowcaseComponent::InvokeResourceUpdateDone() {
  // A copy: the continuation may store the next pair.
  const Continuation done = m_UpdateDone;
  core::GameUtility::InvokeIfSet(done);
}

// Does nothing for requests made with a null failure continuation, as the menu, config and part
// requests above are.
void GunShowcaseComponent::InvokeResourceUpdateFailed() {
  const Continuation failed = m_UpdateFailed;
  core::GameUtility::InvokeIfSet(failed);
}

}  // namespace sniper::guns
