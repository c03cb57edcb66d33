#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/ids/UIFormId.h"
#include "core/ports/IGunShowcase.h"
#include "data/gunmodel/GunConfig.h"
#include "engine/scene/Handle.h"
#include "guns/ShowcaseSlot.h"

namespace sniper::data {
class GunDataModule;
}

namespace sniper::engine {
class Scene;
class Transform;
}  // namespace sniper::engine

namespace sniper::guns {

class AssembledGunCache;
class GunModelEntity;
class GunPartEntity;

// How the refit camera travels to a part: farther targets take longer, up to a second.
enum class RefitCameraEase : std::uint8_t { OutQuad = 0, OutExpo = 1 };
const char* ToString(RefitCameraEase value);

struct RefitCameraMove {
  float durationSeconds = 0.0f;
  RefitCameraEase ease = RefitCameraEase::OutQuad;
};

// The gun showroom shared by every menu screen: one model instance per gun and one per part, built
// in code and reused for every slot and build; one assembled-gun cache per build key; a rig with
// one showcase slot (gun parent and camera) per screen. Main thread only.
class GunShowcaseComponent final : public core::ports::IGunShowcase {
 public:
  static constexpr core::UIFormId kSlotForms[] = {
      core::UIFormId::UIHomeMenuForm,     core::UIFormId::UIResultForm,        core::UIFormId::UITryUseForm,
      core::UIFormId::UIGunShopForm,      core::UIFormId::UIWeaponUnlockForm,  core::UIFormId::UIWeaponTuningForm,
      core::UIFormId::UITestFireForm,     core::UIFormId::UIWeaponOfferForm,   core::UIFormId::UIPartUnlockForm};
  static constexpr float kPickDistanceMeters = 1000.0f;

  // The gun module may be null until the data modules exist (SetGunData); without it nothing loads.
  GunShowcaseComponent(engine::Scene& scene, const data::GunDataModule* guns);
  ~GunShowcaseComponent() override;
  GunShowcaseComponent(const GunShowcaseComponent&) = delete;
  GunShowcaseComponent& operator=(const GunShowcaseComponent&) = delete;

  void SetGunData(const data::GunDataModule* guns) { m_Guns = guns; }
  // When preloading ends: forgets every cache and the ready flag (instances of an earlier run stay
  // in the scene).
  void Initialize();

  bool IsReady() const override { return m_AllLoaded; }
  void EnsureMenuShowcase() override;
  void InvokeResourceUpdateDone() override;
  void InvokeResourceUpdateFailed() override;
  void HideShowcase() override;
  void SetMenuPhase(core::ports::IMenuPhase* menuPhase) override;

  // Rig and slots.
  bool HasRig() const { return static_cast<bool>(m_Rig); }
  // Builds the rig once; later calls keep it.
  void LoadShowcaseRig();
  const ShowcaseSlot* GetSlot(core::UIFormId form) const;
  engine::Transform* GetSpareParent() const;
  // Activates the rig and the slot of the form only; an unknown form logs one error.
  void SetShowcaseForm(core::UIFormId form);
  core::UIFormId GetShownForm() const { return m_ShownForm; }
  bool IsShowcaseVisible() const;

  // Instances.
  GunModelEntity* LoadGunModel(std::int32_t gunId);
  GunPartEntity* LoadPartModel(std::int32_t partId);
  GunModelEntity* GetGunModel(std::int32_t gunId) const;
  GunPartEntity* GetPartEntity(std::int32_t partId) const;
  void UnloadGunModel(std::int32_t gunId);
  void UnloadPart(std::int32_t partId);
  std::size_t GetGunModelCount() const { return m_GunModels.size(); }
  std::size_t GetPartCount() const { return m_Parts.size(); }

  // Builds.
  AssembledGunCache& GetOrCreateAssembledGun(std::shared_ptr<const data::GunConfig> config);
  const AssembledGunCache* FindAssembledGun(const std::string& key) const;
  std::size_t GetAssembledGunCount() const { return m_Assembled.size(); }
  // How many cached builds use the gun or the part.
  int GetGunReferenceCount(std::int32_t gunId) const;
  int GetPartReferenceCount(std::int32_t partId) const;
  // The gun with its equipped part of every kind; null for an unknown gun.
  std::shared_ptr<const data::GunConfig> BuildEquippedConfig(std::int32_t gunId) const;

  // Shows only this gun's model, assembled, in the form's slot (form None: under the spare parent).
  GunModelEntity* ShowAssembledGun(const std::shared_ptr<const data::GunConfig>& config, core::UIFormId form);
  // The gun with its equipped parts in the form's slot.
  GunModelEntity* ShowGunInForm(std::int32_t gunId, core::UIFormId form);
  void ShowOnlyGunModel(std::int32_t gunId);

  // Keeps the trial build in use (may be null), the gun open for refitting and the current gun
  // with their equipped parts; every other build, part and gun instance is released.
  void ReleaseUnusedAssets(const data::GunConfig* trialInUse = nullptr);

  // Refit camera.
  static RefitCameraMove PlanRefitCameraMove(float distanceMeters);
  // Back to the refit slot's resting pose; no rig: nothing.
  void ResetRefitView();
  // Puts the refit camera on the target's pose and returns how the screen should animate it.
  RefitCameraMove MoveRefitCameraTo(const engine::Transform& target);

  // Parts under a viewport point (0..1 each way) of the refit camera, as the ray meets them; the
  // same part twice when two of its colliders are hit. No rig: empty.
  std::vector<GunPartEntity*> PickPartsUnderPointer(const glm::vec2& viewportPoint) const;
  // The first picked part that does more than fire, else the first picked part.
  GunPartEntity* PickPartUnderPointer(const glm::vec2& viewportPoint) const;

 private:
  void CompleteMenuShowcase();

  engine::Scene& m_Scene;
  const data::GunDataModule* m_Guns = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  bool m_AllLoaded = false;

  engine::ObjectHandle m_Rig;
  engine::ObjectHandle m_SpareParent;
  std::vector<ShowcaseSlot> m_Slots;
  core::UIFormId m_ShownForm = core::UIFormId::None;

  std::map<std::int32_t, engine::ComponentHandle<GunModelEntity>> m_GunModels;
  std::map<std::int32_t, engine::ComponentHandle<GunPartEntity>> m_Parts;
  std::map<std::string, std::unique_ptr<AssembledGunCache>> m_Assembled;
};

}  // namespace sniper::guns
