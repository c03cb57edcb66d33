#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/events/types/ItemKind.h"
#include "core/ids/GunPartKind.h"
#include "core/ids/UIFormId.h"
#include "core/ports/IGunShowcase.h"
#include "core/ports/ITrialGunOffers.h"
#include "data/gunmodel/GunConfig.h"
#include "engine/scene/Handle.h"

namespace sniper::core {
class GunAssembleEventArgs;
}
namespace sniper::data {
class DataComponent;
class GamePrefsDataModule;
class GunDataModule;
class GunLoadout;
class PlayerDataModule;
class UnlockDataModule;
}  // namespace sniper::data
namespace sniper::engine {
class Scene;
class Texture;
class Transform;
}  // namespace sniper::engine
namespace sniper::engine::input {
class EventSystem;
}
namespace sniper::framework {
class EventBus;
class ResourceManager;
class TweenManager;
}  // namespace sniper::framework

namespace sniper::guns {

class AssembledGunCache;
class DragRotateModel;
class GunModelEntity;
class GunPartEntity;
class GunShowcaseCameraEntity;
class GunSnapshotCamera;
class ShopShooterModel;

// How the refit camera travels to a part: farther targets take longer, up to a second.
enum class RefitCameraEase : std::uint8_t { OutQuad = 0, OutExpo = 1 };
const char* ToString(RefitCameraEase value);

struct RefitCameraMove {
  float durationSeconds = 0.0f;
  RefitCameraEase ease = RefitCameraEase::OutQuad;
};

// The gun showroom, one component shared by every menu screen (GameManager::GunShowcase()). It
// loads one shared model instance per gun and one per part from their assets, assembles builds
// (GunConfig) into them, shows them in each screen's slot of its camera rig, renders gun pictures
// and part icons, shows the shop characters, and hands the battle its copy of the player's gun.
//
// Requests. Every build a screen asks for becomes a GunAssembleEventArgs request on the event
// bus; missing assets are first made available through the menu phase's gun-resource update
// (RequestGunResources), then loaded; the request's continuation runs when its done event is
// delivered, never inside the asking call. Once the start-up showcase has loaded, only the
// newest request is pending: an earlier request's continuation never runs. A request made while
// no menu phase is known never completes. A gun or part that fails to load is logged and counts
// as ready; a build without its gun model then shows nothing.
//
// Screens call the per-screen operations (ShowMainMenuGun and the others, ShowTryGunConfig,
// the refit and part-unlock operations, the hero showcase) and the texture loads; screens that
// close after trial, unlock or result flows call ReleaseUnusedAssets and HideShowcase.
// Main thread only.
class GunShowcaseComponent final : public core::ports::IGunShowcase {
 public:
  using ConfigPtr = std::shared_ptr<const data::GunConfig>;
  using Continuation = std::function<void()>;
  using ConfigContinuation = std::function<void(const ConfigPtr& config)>;

  // A request's part id when it is a config request.
  static constexpr std::int32_t kNoPartId = -1;
  static constexpr float kPickDistanceMeters = 1000.0f;
  // The layer part colliders use, which picking casts against.
  static constexpr const char* kPartLayer = "GunPart";
  // Refit light pitch: overview, focused on a part, the part-unlock screen.
  static constexpr float kOverviewLightPitch = 10.0f;
  static constexpr float kFocusLightPitch = 25.0f;
  static constexpr float kPartUnlockLightPitch = -25.0f;
  static constexpr float kFireFormFlipSeconds = 0.2f;
  // Gun pictures and part icons, in pixels.
  static constexpr int kGunShowTextureWidth = 512;
  static constexpr int kGunShowTextureHeight = 256;
  static constexpr int kPartIconSize = 128;

  // Everything the showroom works with; not owned. The data modules are taken at Initialize.
  struct Links {
    engine::Scene* world = nullptr;
    framework::EventBus* events = nullptr;
    framework::ResourceManager* resources = nullptr;
    framework::TweenManager* tweens = nullptr;
    data::DataComponent* modules = nullptr;
    // Null: no trial guns (no offer, none in use).
    core::ports::ITrialGunOffers* trialGuns = nullptr;
    // The pointer for part picking; null: picking finds nothing.
    const engine::input::EventSystem* input = nullptr;
    // Where the rig is created; null: the world's root.
    engine::Transform* instanceRoot = nullptr;
  };

  explicit GunShowcaseComponent(Links links);
  ~GunShowcaseComponent() override;
  GunShowcaseComponent(const GunShowcaseComponent&) = delete;
  GunShowcaseComponent& operator=(const GunShowcaseComponent&) = delete;

  void SetTrialGuns(core::ports::ITrialGunOffers* trialGuns);
  framework::EventBus* GetEventBus() const { return m_Links.events; }
  const data::GunDataModule* GetGunData() const { return m_Guns; }

  // ---- Start-up and the menu phase (IGunShowcase) ----

  // When preloading ends: forgets every cache and request (instances of an earlier run stay in
  // the scene), takes the data modules, indexes the guns and subscribes to requests.
  void Initialize();
  // Ready once the start-up builds have loaded, or when the rig could not load (the menu then goes
  // on without a showroom and the next fresh menu entry tries again).
  bool IsReady() const override { return m_AllLoaded || m_RigFailed; }
  bool IsAllLoaded() const { return m_AllLoaded; }
  // The menu's first entry: loads the rig, then asks for the equipped and offered builds.
  void EnsureMenuShowcase() override;
  void InvokeResourceUpdateDone() override;
  void InvokeResourceUpdateFailed() override;
  void HideShowcase() override;
  void SetMenuPhase(core::ports::IMenuPhase* menuPhase) override { m_MenuPhase = menuPhase; }
  void IndexGuns();
  void SubscribeConfigRequests();
  // continuation once the rig is loaded; none when it existed already or failed (logged).
  void LoadShowcaseRig(Continuation continuation);
  void PrepareMenuShowcase();
  void RebuildConfig(const ConfigPtr& config);
  void ResetConfigLoadState(const ConfigPtr& config);
  void MarkConfigLoaded(const std::string& key, const Continuation& continuation);

  // ---- Requests ----

  // The build's cache, made when new; its part map is refreshed every time.
  AssembledGunCache& GetOrCreateAssembledGun(ConfigPtr config);
  AssembledGunCache* FindAssembledGun(const std::string& key);
  const AssembledGunCache* FindAssembledGun(const std::string& key) const;
  std::size_t GetAssembledGunCount() const { return m_Assembled.size(); }
  // The gun with its equipped part of every kind; null for a gun without a loadout.
  ConfigPtr BuildEquippedConfig(std::int32_t gunId) const;
  // The equipped build, its assets made available; continuation with the config.
  void PrepareGunConfig(std::int32_t gunId, ConfigContinuation continuation);
  // The build's packs on the update list, an update asked for, then its assets requested.
  void UpdateConfigResources(const ConfigPtr& config, Continuation continuation);
  void RefreshConfigModel(const ConfigPtr& config);
  // Only this gun's model shown, assembled, in the form's slot (form None: under the spare parent).
  void ShowAssembledGun(const ConfigPtr& config, core::UIFormId form);
  void ShowOnlyGunModel(std::int32_t gunId);
  // The trial build the player is using in this level, else none.
  ConfigPtr GetTrialConfigInUse() const { return TrialInUse(); }
  ConfigPtr ConfigOfOffer(const core::ports::TrialGunOffer& offer) const { return ConfigOf(offer); }
  // A declined offer: the trial guns pick the next one, and its model is asked for.
  void RepickTrialOffer();
  // A request for one part's model; continuation once it has loaded (or failed).
  void RequestSinglePart(std::int32_t partId, Continuation continuation);

  void TrackPendingRequest(const core::GunAssembleEventArgs& request);
  void OnConfigRequest(const void* sender, const core::GunAssembleEventArgs& request);
  void RequestResourceUpdate(Continuation success, Continuation failure);
  const std::vector<std::string>& GetPendingKeys() const { return m_PendingKeys; }
  std::size_t GetQueuedRequestCount() const { return m_Queue.size(); }

  // ---- Assets ----

  static bool IsEditorOrPackageMode();
  void AddPartToUpdateList(std::int32_t partId);
  void AddConfigToUpdateList(const data::GunConfig* config);
  // Loads the gun's model and makes (or reuses) its instance; continuation after success or
  // failure.
  void LoadGunModel(std::int32_t gunId, Continuation continuation);
  void LoadPartModel(std::int32_t partId, Continuation continuation);
  // False for a part without a model (an empty choice) or without a row.
  bool HasPartModel(std::int32_t partId) const;
  GunModelEntity* GetGunModel(std::int32_t gunId) const;
  GunPartEntity* GetPartEntity(std::int32_t partId) const;
  std::size_t GetGunModelCount() const { return m_GunModels.size(); }
  std::size_t GetPartCount() const { return m_Parts.size(); }
  void UnloadGunModel(std::int32_t gunId);
  void UnloadPart(std::int32_t partId);

  // The gun's picture: its equipped build drawn into a texture (named "GunShow_<id>", which a
  // RawImage can show). continuation once drawn, at once when cached; never when the gun's model
  // cannot load (logged).
  void LoadGunShowTexture(std::int32_t gunId, Continuation continuation);
  std::shared_ptr<engine::Texture> GetGunShowTexture(std::int32_t gunId) const;
  void UnloadGunShowTextures();
  // The part's icon, drawn the same way ("PartIcon_<id>"). continuation in every case; a part
  // without a model or icon path gets none.
  void LoadPartIconTexture(std::int32_t partId, Continuation continuation);
  std::shared_ptr<engine::Texture> GetPartIconTexture(std::int32_t partId) const;
  void UnloadPartIcons();

  // Keeps the trial build in use, the gun open for refitting and the current gun with their
  // equipped parts, hidden; every other build, part, gun instance and texture is released.
  void ReleaseUnusedAssets();
  static std::string MakeConfigKey(std::int32_t gunId, const data::GunConfig::PartMap& partMap);

  // ---- Slots per screen ----

  bool HasRig() const;
  GunShowcaseCameraEntity* GetShowcaseCamera() const;
  engine::Transform* GetSpareParent() const;
  void SetShowcaseForm(core::UIFormId form);
  void SetHeroShowcaseForm(core::UIFormId form);
  core::UIFormId GetShownForm() const { return m_ShownForm; }
  bool IsShowcaseVisible() const;
  // The rig's lighting onto the scene (the home menu calls it too).
  void RefreshSceneLight();

  // The gun with its equipped parts in a screen's slot; continuation (may be none) once shown.
  void ShowMainMenuGun(std::int32_t gunId, Continuation continuation = nullptr);
  void ShowGunInRefitForm(std::int32_t gunId, Continuation continuation = nullptr);
  void ShowFireFormGun(std::int32_t gunId, Continuation continuation = nullptr);
  void ShowNewGunOfferGun(std::int32_t gunId, Continuation continuation = nullptr);
  // Unlocks the gun and makes it the current gun first.
  void ShowUnlockedGun(std::int32_t gunId, Continuation continuation = nullptr);
  // A trial build in the result screen's slot (isResult) or the trial offer's.
  void ShowTryGunConfig(const ConfigPtr& config, bool isResult);

  // ---- Refit and part views ----

  static RefitCameraMove PlanRefitCameraMove(float distanceMeters);
  // Back to the refit overview of the gun's equipped build; no rig: nothing.
  void ResetRefitView(std::int32_t gunId);
  // Tweens the refit camera onto the target's pose; no rig: nothing (a zero move).
  RefitCameraMove MoveRefitCameraTo(const engine::Transform& target);
  // Previews a part on the refit gun and moves the camera to it; continuation after.
  void RequestGunConfigChange(std::int32_t gunId, core::GunPartKind kind, std::int32_t partId,
                              Continuation continuation);
  void FocusPart(std::int32_t partId);
  // One part alone on the part-unlock screen, scaled to fit; continuation after.
  void RequestPartResources(std::int32_t partId, Continuation continuation);
  // Parts under the pointer (or a viewport point, 0..1 each way) of the refit camera, as the ray
  // meets them; the same part twice when two of its colliders are hit. No rig: empty.
  std::vector<GunPartEntity*> PickPartsUnderPointer() const;
  std::vector<GunPartEntity*> PickPartsAt(const glm::vec2& viewportPoint) const;
  // The first picked part that does more than fire, else the first picked part.
  GunPartEntity* PickPartUnderPointer() const;
  GunPartEntity* PickPartAt(const glm::vec2& viewportPoint) const;
  // The test-fire backdrop faces front (true) or turns over with the device.
  void FlipFireFormBackground(bool front);
  void UnlockAndEquipPart(std::int32_t partId, std::string_view source);
  // Some gun's unlock level is reached and it is not unlocked (false below the refit level).
  bool HasUnlockableGun() const;

  // ---- Heroes ----

  void ResetHeroShowcase();
  void ComputeHeroStatBounds();
  const std::vector<float>& GetHeroStatMax() const { return m_HeroStatMax; }
  const std::vector<float>& GetHeroStatMin() const { return m_HeroStatMin; }
  // The shop panels are shown: the hero view of the gun shop slot, and a fresh held gun.
  void ShowGunShopSlot();
  // The hero dressed in its skin holding the current gun, once its model and skin are loaded.
  void ShowShopHero(std::int32_t heroId, Continuation continuation);
  void LoadShopHeroAssets(std::int32_t heroId, const Continuation& continuation);
  void OnHeroLoadStep(std::int32_t heroId, std::size_t step, const Continuation& continuation);
  bool IsHeroLoaded(std::int32_t heroId);
  void LoadShopHero(std::int32_t heroId, Continuation continuation);
  void DressShopHero(std::int32_t heroId, ShopShooterModel& shooter);
  void AttachHeldGun(std::int32_t gunId, engine::Transform& parent);
  void HideActiveHeroes();
  ShopShooterModel* GetShopHero(std::int32_t heroId) const;
  GunModelEntity* GetHeldGun() const;
  std::int32_t GetHeldHeroId() const { return m_HeldHeroId; }
  void LoadHeroIconTexture(std::int32_t heroId, Continuation continuation);
  std::shared_ptr<engine::Texture> GetHeroIconTexture(std::int32_t heroId) const;
  void UnloadHeroIcons();
  void LoadHeroSkinTexture(std::int32_t heroId, Continuation continuation);
  std::shared_ptr<engine::Texture> GetHeroSkinTexture(std::int32_t heroId) const;
  void UnloadHeroSkinTextures();
  void CloseHeroShowcase();
  void UnlockHero(std::int32_t heroId);
  void BindDragSpin();
  DragRotateModel* GetDragSpin() const;

 private:
  // A request's own copy: pooled events are never kept after their dispatch.
  struct QueuedRequest {
    ConfigPtr config;
    std::optional<std::map<int, core::ItemKind>> missing;
    std::int32_t partId = kNoPartId;
    Continuation onDone;
  };
  using TextureMap = std::map<std::string, std::shared_ptr<engine::Texture>>;

  void QueueConfigRequest(const core::GunAssembleEventArgs& request);
  void LoadMissingAssets(const QueuedRequest& request);
  void OnPartReady(std::int32_t assetId);
  void UpdatePartResources(std::int32_t partId, Continuation continuation);
  void LoadSinglePart(std::int32_t partId, Continuation continuation);
  void ShowInForm(core::UIFormId form, std::int32_t gunId, Continuation continuation);
  data::GunLoadout* FindLoadout(std::int32_t gunId) const;
  ConfigPtr ConfigOf(const core::ports::TrialGunOffer& offer) const;
  ConfigPtr TrialInUse() const;
  engine::Transform* InstanceParent() const;
  GunSnapshotCamera* Snapshots();
  void ParkAndDestroyGun(GunModelEntity& model);
  void LoadTexture(const std::string& path, TextureMap& map, bool continueOnFailure, Continuation continuation);
  void DestroyHeldGun();

  Links m_Links;
  core::ports::TrialGunOffersStandIn m_NoTrialGuns;
  core::ports::ITrialGunOffers* m_TrialGuns = &m_NoTrialGuns;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  data::GunDataModule* m_Guns = nullptr;
  data::UnlockDataModule* m_Unlocks = nullptr;
  data::PlayerDataModule* m_Players = nullptr;
  data::GamePrefsDataModule* m_Prefs = nullptr;
  bool m_AllLoaded = false;
  bool m_RigFailed = false;
  bool m_Subscribed = false;

  // Requests.
  std::vector<std::string> m_PendingKeys;
  std::vector<QueuedRequest> m_Queue;
  std::map<std::int32_t, bool> m_Readiness;
  Continuation m_UpdateDone;
  Continuation m_UpdateFailed;

  // Caches.
  std::map<std::int32_t, data::GunLoadout*> m_Loadouts;
  std::map<std::string, bool> m_LoadedConfigs;
  std::map<std::int32_t, std::string> m_GunAssets;
  std::map<std::int32_t, engine::ComponentHandle<GunModelEntity>> m_GunModels;
  std::map<std::int32_t, std::string> m_PartAssets;
  std::map<std::int32_t, engine::ComponentHandle<GunPartEntity>> m_Parts;
  std::map<std::int32_t, std::shared_ptr<engine::Texture>> m_GunShowTextures;
  std::map<std::int32_t, std::shared_ptr<engine::Texture>> m_PartIcons;
  std::map<std::string, std::unique_ptr<AssembledGunCache>> m_Assembled;

  // Rig.
  engine::ComponentHandle<GunShowcaseCameraEntity> m_Rig;
  engine::ComponentHandle<GunSnapshotCamera> m_Snapshots;
  core::UIFormId m_ShownForm = core::UIFormId::None;

  // Heroes.
  std::map<std::int32_t, engine::ComponentHandle<ShopShooterModel>> m_ShopHeroes;
  std::vector<std::string> m_HeroModelAssets;
  std::int32_t m_HeldHeroId = -1;
  std::map<std::int32_t, std::vector<bool>> m_HeroLoadSteps;
  TextureMap m_HeroIcons;
  TextureMap m_HeroSkins;
  engine::ComponentHandle<GunModelEntity> m_HeldGun;
  std::vector<float> m_HeroStatMax;
  std::vector<float> m_HeroStatMin;
  engine::ComponentHandle<DragRotateModel> m_DragSpin;
};

}  // namespace sniper::guns
