// The showroom's operations per screen: slots, the refit camera, part views and picking, unlocks.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/GameManager.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunPartModel.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/server/ServerSettings.h"
#include "data/tables/ComponentRow.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/tween/TweenManager.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "guns/LocalPlacement.h"
#include "guns/TransformTweens.h"
#include "guns/ports/IShowcaseLighting.h"

namespace sniper::guns {
namespace {

// The refit view switches the gun's animator off while the camera is focused on a part
// (MoveRefitCameraTo) and on again when the overview returns (ResetRefitView). A rig without an
// animator is left alone.
void SetAnimatorEnabled(GunShowcaseCameraEntity& rig, bool enabled) {
  if (engine::Animator* animator = rig.GunAnimator()) {
    animator->SetEnabled(enabled);
  }
}

}  // namespace

bool GunShowcaseComponent::HasRig() const { return m_Rig.IsAlive(); }

GunShowcaseCameraEntity* GunShowcaseComponent::GetShowcaseCamera() const { return m_Rig.Get(); }

// The rig is activated before the view is switched, because HideShowcase turns the whole object
// off. Without a live rig nothing changes, m_ShownForm included.
void GunShowcaseComponent::SetShowcaseForm(core::UIFormId form) {
  GunShowcaseCameraEntity* rig = m_Rig.Get();
  if (rig == nullptr) {
    return;
  }
  rig->GetGameObject().SetActive(true);
  rig->ShowGunView(form);
  // A form for which the rig has no slot is recorded as None, so m_ShownForm names a gun form only
  // when there is a place to show it.
  m_ShownForm = rig->FindSlot(form) != nullptr ? form : core::UIFormId::None;
}

// Same steps as SetShowcaseForm, but the form is recorded without looking for a gun slot.
void GunShowcaseComponent::SetHeroShowcaseForm(core::UIFormId form) {
  GunShowcaseCameraEntity* rig = m_Rig.Get();
  if (rig == nullptr) {
    return;
  }
  rig->GetGameObject().SetActive(true);
  rig->ShowHeroView(form);
  m_ShownForm = form;
}

// m_ShownForm is cleared even when the rig is gone, so no stale form outlives it.
void GunShowcaseComponent::HideShowcase() {
  if (GunShowcaseCameraEntity* rig = m_Rig.Get()) {
    rig->GetGameObject().SetActive(false);
  }
  m_ShownForm = core::UIFormId::None;
}

// Reads the rig object's own active flag, the one SetShowcaseForm and HideShowcase set. True means
// the rig is on, not that a gun has already been assembled in it.
bool GunShowcaseComponent::IsShowcaseVisible() const {
  const GunShowcaseCameraEntity* rig = m_Rig.Get();
  return rig != nullptr && rig->GetGameObject().IsActiveSelf();
}

void GunShowcaseComponent::RefreshSceneLight() {
  const GunShowcaseCameraEntity* rig = m_Rig.Get();
  engine::Component* light = rig != nullptr ? rig->SceneLight() : nullptr;
  if (light != nullptr) {
    ports::IShowcaseLighting::Of(light)->ApplyLighting();
  }
}

// The slot is switched at once and the gun follows when its config has been prepared. The lambda
// keeps the requested form instead of reading m_ShownForm later, so a screen change in between
// does not redirect the gun to another slot. The continuation runs after ShowAssembledGun has been
// called.
void GunShowcaseComponent::ShowInForm(core::UIFormId form, std::int32_t gunId, Continuation continuation) {
  SetShowcaseForm(form);
  PrepareGunConfig(gunId, [this, form, continuation = std::move(continuation)](const ConfigPtr& config) {
    ShowAssembledGun(config, form);
    core::GameUtility::InvokeIfSet(continuation);
  });
}

void GunShowcaseComponent::ShowMainMenuGun(std::int32_t gunId, Continuation continuation) {
  ShowInForm(core::UIFormId::UIHomeMenuForm, gunId, std::move(continuation));
}

void GunShowcaseComponent::ShowGunInRefitForm(std::int32_t gunId, Continuation continuation) {
  ShowInForm(core::UIFormId::UIWeaponTuningForm, gunId, std::move(continuation));
}

void GunShowcaseComponent::ShowFireFormGun(std::int32_t gunId, Continuation continuation) {
  ShowInForm(core::UIFormId::UITestFireForm, gunId, std::move(continuation));
}

void GunShowcaseComponent::ShowNewGunOfferGun(std::int32_t gunId, Continuation continuation) {
  ShowInForm(core::UIFormId::UIWeaponOfferForm, gunId, std::move(continuation));
}

// The unlock and the current gun are recorded before the offer is repicked and the gun shown, so
// those later steps run against the new state. A missing m_Unlocks or store skips its own record
// only; the gun is still shown.
void GunShowcaseComponent::ShowUnlockedGun(std::int32_t gunId, Continuation continuation) {
  if (m_Unlocks != nullptr) {
    m_Unlocks->SetGunUnlocked(gunId);
  }
  if (data::PlayerDataCenter* store = m_Prefs != nullptr ? m_Prefs->Store() : nullptr) {
    store->SetCurrentGun(gunId);
  }
  RepickTrialOffer();
  ShowInForm(core::UIFormId::UIWeaponUnlockForm, gunId, std::move(continuation));
}

// The repick comes first so that the model is refreshed for the offer that stands afterwards.
// Unlocking a gun or a part and the result display all come through here; m_TrialGuns must be set
// by then.
void GunShowcaseComponent::RepickTrialOffer() {
  m_TrialGuns->RepickIfOffered();
  m_TrialGuns->RefreshOfferModel();
}

// A null config leaves the showroom as it was, current slot included. Otherwise the slot and its
// light are ready before the gun, which is shown once its assets have been reported.
void GunShowcaseComponent::ShowTryGunConfig(const ConfigPtr& config, bool isResult) {
  if (config == nullptr) {
    return;
  }
  const core::UIFormId form = isResult ? core::UIFormId::UIResultForm : core::UIFormId::UITryUseForm;
  SetShowcaseForm(form);
  RefreshSceneLight();
  GetOrCreateAssembledGun(config).RequestAssets([this, config, form] { ShowAssembledGun(config, form); });
}

// Half a second per metre, held between 0.5 and 1 second. A distance of 0.6 m gives 0.3, raised to
// 0.5 with OutQuad; 1.5 m gives 0.75 with OutExpo; 3 m gives 1.5, cut to 1.0 with OutExpo.
RefitCameraMove GunShowcaseComponent::PlanRefitCameraMove(float distanceMeters) {
  RefitCameraMove move;
  move.durationSeconds = std::clamp(distanceMeters * 0.5f, 0.5f, 1.0f);
  // Tests the clamped duration, so every move of up to one metre takes OutQuad.
  move.ease = move.durationSeconds <= 0.5f ? RefitCameraEase::OutQuad : RefitCameraEase::OutExpo;
  return move;
}

// Undoes MoveRefitCameraTo: camera back to its local origin, highlights cleared, overview light,
// animator on. Without a tuning camera the remaining steps still run; without a rig none do.
void GunShowcaseComponent::ResetRefitView(std::int32_t gunId) {
  GunShowcaseCameraEntity* rig = m_Rig.Get();
  if (rig == nullptr) {
    return;
  }
  if (engine::Camera* camera = rig->GetGunCamera(core::UIFormId::UIWeaponTuningForm)) {
    engine::Transform& t = camera->GetTransform();
    // A move still running would go on writing to this transform and pull the camera away from the
    // pose set below.
    if (m_Links.tweens != nullptr) {
      m_Links.tweens->KillAll(&t);
    }
    ResetLocalPlacement(t);
    rig->FollowRotation(t);
  }
  // The equipped config is used here, so a part that was only being previewed does not decide
  // which model is reset. No config means there are no highlights to clear.
  if (ConfigPtr config = BuildEquippedConfig(gunId)) {
    GetOrCreateAssembledGun(config).Assemble([](GunModelEntity& model) { model.ResetPartHighlights(); });
  }
  rig->SetLightAngle(kOverviewLightPitch);
  SetAnimatorEnabled(*rig, true);
}

// The returned move tells the caller how long the camera travels and with which ease. It is a
// default RefitCameraMove when there is no rig or tuning camera, and then light and animator stay
// untouched. Without a tween manager the camera jumps, yet the planned duration is still returned.
RefitCameraMove GunShowcaseComponent::MoveRefitCameraTo(const engine::Transform& target) {
  GunShowcaseCameraEntity* rig = m_Rig.Get();
  engine::Camera* camera = rig != nullptr ? rig->GetGunCamera(core::UIFormId::UIWeaponTuningForm) : nullptr;
  if (camera == nullptr) {
    return {};
  }
  engine::Transform& t = camera->GetTransform();
  const RefitCameraMove move = PlanRefitCameraMove(glm::distance(t.GetPosition(), target.GetPosition()));
  const framework::Ease ease = move.ease == RefitCameraEase::OutQuad ? framework::Ease::OutQuad : framework::Ease::OutExpo;
  if (m_Links.tweens == nullptr) {
    t.SetPositionAndRotation(target.GetPosition(), target.GetRotation());
    rig->FollowRotation(t);
  } else {
    // Stops the previous move and rotation first, so that two tweens never compete for the camera
    // when parts are chosen in quick succession.
    m_Links.tweens->KillAll(&t);
    TransformTweens::MoveWorld(*m_Links.tweens, t, target.GetPosition(), move.durationSeconds).SetEase(ease);
    // The tween can outlive the rig, so its update goes through a handle that turns null instead
    // of holding the raw pointer.
    const engine::ComponentHandle<GunShowcaseCameraEntity> rigHandle(rig);
    // Rotation shares the duration and ease of the position, so both arrive together. The rig is
    // told of the rotation on each update, not just at the end, to keep in step with the turning
    // camera.
    TransformTweens::RotateWorld(*m_Links.tweens, t, target.GetRotation(), move.durationSeconds)
        .SetEase(ease)
        .OnUpdate([rigHandle, &t] {
          if (GunShowcaseCameraEntity* r = rigHandle.Get()) {
            r->FollowRotation(t);
          }
        });
  }
  rig->SetLightAngle(kFocusLightPitch);
  SetAnimatorEnabled(*rig, false);
  return move;
}

// Waits for the part's resources, then puts the part in the current gun's preview, builds a config
// from that preview and moves the camera to the changed part. Nothing is equipped here;
// UnlockAndEquipPart does that. The continuation runs even when there is no part state to change.
void GunShowcaseComponent::RequestGunConfigChange(std::int32_t gunId, core::GunPartKind kind, std::int32_t partId,
                                                  Continuation continuation) {
  RequestSinglePart(partId, [this, gunId, kind, partId, continuation = std::move(continuation)] {
    data::GunTuningState* state = m_Guns != nullptr ? m_Guns->GetCurrentPartState() : nullptr;
    if (state != nullptr && m_Guns != nullptr) {
      // Drops the earlier preview first, so a part tried out before is not carried into this
      // config.
      state->ResetPreview();
      state->SetPreviewPart(kind, partId);
      std::vector<std::int32_t> partIds;
      // The config takes bare ids: a preview pairing one kind with 11 and another with 24 becomes
      // {11, 24}.
      for (const auto& [previewKind, previewId] : state->PreviewParts()) {
        partIds.push_back(previewId);
      }
      auto config = std::make_shared<const data::GunConfig>(gunId, partIds, *m_Guns);
      GetOrCreateAssembledGun(config).Assemble([this, kind](GunModelEntity& model) {
        // A model that offers no viewpoint for this kind leaves the camera where it is.
        if (const engine::Transform* stare = model.FocusPartKind(kind)) {
          MoveRefitCameraTo(*stare);
        }
      });
    }
    core::GameUtility::InvokeIfSet(continuation);
  });
}

// Turns off the display tilt that RequestPartResources turns on, since the part is now looked at
// in the tuning slot. The focus light is set even when the part has no entity.
void GunShowcaseComponent::FocusPart(std::int32_t partId) {
  SetShowcaseForm(core::UIFormId::UIWeaponTuningForm);
  if (GunPartEntity* part = GetPartEntity(partId)) {
    part->SetDisplayTilt(false);
  }
  if (GunShowcaseCameraEntity* rig = m_Rig.Get()) {
    rig->SetLightAngle(kFocusLightPitch);
  }
}

// Unlike ShowInForm, the slot is switched only after the part has loaded, so the previous view
// stays up while waiting. The continuation runs whether or not the part could be placed.
void GunShowcaseComponent::RequestPartResources(std::int32_t partId, Continuation continuation) {
  RequestSinglePart(partId, [this, partId, continuation = std::move(continuation)] {
    SetShowcaseForm(core::UIFormId::UIPartUnlockForm);
    GunShowcaseCameraEntity* rig = m_Rig.Get();
    GunPartEntity* part = GetPartEntity(partId);
    if (rig != nullptr && part != nullptr) {
      rig->SetLightAngle(kPartUnlockLightPitch);
      if (engine::Transform* parent = rig->GetGunParent(core::UIFormId::UIPartUnlockForm)) {
        part->AttachWithOffset(*parent);
      }
      part->SetVisible(true);
      part->SetOutline(false);
      // Fitted after the part has been attached, so the scale is worked out with the part in its
      // display place.
      rig->FitGunPartScale(*part);
      part->SetDisplayTilt(true);
    }
    core::GameUtility::InvokeIfSet(continuation);
  });
}

std::vector<GunPartEntity*> GunShowcaseComponent::PickPartsUnderPointer() const {
  const engine::input::EventSystem* input = m_Links.input;
  const GunShowcaseCameraEntity* rig = m_Rig.Get();
  const engine::Camera* camera = rig != nullptr ? rig->GetGunCamera(core::UIFormId::UIWeaponTuningForm) : nullptr;
  if (input == nullptr || camera == nullptr) {
    return {};
  }
  // Turns pixels into viewport fractions: a pointer at (960, 270) on a 1920 by 1080 camera becomes
  // (0.5, 0.25). The lower bound of one pixel keeps a camera of zero size from causing a division
  // by zero.
  const glm::vec2 pointer = input->CurrentPointer().position;
  const glm::vec2 pixels(static_cast<float>(camera->GetPixelWidth()), static_cast<float>(camera->GetPixelHeight()));
  return PickPartsAt(pointer / glm::max(pixels, glm::vec2(1.0f)));
}

// Parts come in the order of the physics hits, and a part with several colliders on the ray can
// appear more than once. The result is empty without a camera, a world or the part layer.
std::vector<GunPartEntity*> GunShowcaseComponent::PickPartsAt(const glm::vec2& viewportPoint) const {
  std::vector<GunPartEntity*> parts;
  const GunShowcaseCameraEntity* rig = m_Rig.Get();
  const engine::Camera* camera = rig != nullptr ? rig->GetGunCamera(core::UIFormId::UIWeaponTuningForm) : nullptr;
  const int layer = engine::Layers::NameToLayer(kPartLayer);
  // The layer must be checked before it is used as a shift count below; a negative shift is
  // undefined.
  if (camera == nullptr || layer < 0 || m_Links.world == nullptr) {
    return parts;
  }
  const engine::Ray ray = camera->ViewportPointToRay({viewportPoint.x, viewportPoint.y, 0.0f});
  const std::vector<engine::RaycastHit> hits = m_Links.world->GetPhysics().RaycastAll(
      ray, kPickDistanceMeters, engine::LayerMask{1u} << layer, engine::QueryTriggers::Collide);
  for (const engine::RaycastHit& hit : hits) {
    // A collider may sit on a child of the part, so the search climbs from the hit object to the
    // nearest part. Stopping there keeps a part nested in another from reporting both.
    for (engine::Transform* t = hit.GetTransform(); t != nullptr; t = t->GetParent()) {
      if (auto* part = t->GetGameObject().GetComponent<GunPartEntity>()) {
        parts.push_back(part);
        break;
      }
    }
  }
  return parts;
}

namespace {

// Takes the first part whose interaction is not open fire, and falls back on the first hit. With
// hits [fire, A, B] it returns A; with [fire] alone it returns that one; with none, null.
GunPartEntity* PreferWorkedPart(const std::vector<GunPartEntity*>& parts) {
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

}  // namespace

GunPartEntity* GunShowcaseComponent::PickPartUnderPointer() const { return PreferWorkedPart(PickPartsUnderPointer()); }

GunPartEntity* GunShowcaseComponent::PickPartAt(const glm::vec2& viewportPoint) const {
  return PreferWorkedPart(PickPartsAt(viewportPoint));
}

void GunShowcaseComponent::FlipFireFormBackground(bool front) {
  GunShowcaseCameraEntity* rig = m_Rig.Get();
  const ShowcaseSlot* slot = rig != nullptr ? rig->GetSlot(core::UIFormId::UITestFireForm) : nullptr;
  engine::GameObject* backdrop = slot != nullptr ? slot->obj_BgMesh.Get() : nullptr;
  if (backdrop == nullptr) {
    return;
  }
  engine::Transform& t = backdrop->GetTransform();
  const glm::quat end(glm::radians(glm::vec3(0.0f, 0.0f, front ? 0.0f : 180.0f)));
  if (m_Links.tweens == nullptr) {
    t.SetLocalRotation(end);
    return;
  }
  // Ends a flip still in progress, so that a quick change of side does not leave two tweens
  // turning the backdrop.
  m_Links.tweens->KillAll(&t);
  TransformTweens::RotateLocal(*m_Links.tweens, t, end, kFireFormFlipSeconds);
}

// The unlock stands even when the part cannot be equipped afterwards, because its info is missing
// or it lists no gun.
void GunShowcaseComponent::UnlockAndEquipPart(std::int32_t partId, std::string_view source) {
  if (m_Unlocks != nullptr) {
    m_Unlocks->SetPartUnlocked(partId);
  }
  RepickTrialOffer();
  // The unlock and equip reports of the analytics reporter send nothing.
  static_cast<void>(source);
  const data::GunPartModel* part = m_Guns != nullptr ? m_Guns->GetPartInfo(partId) : nullptr;
  if (part == nullptr || part->Row().ApplyToGunId().empty()) {
    return;
  }
  // Equips on the first listed gun only: a part for guns {3, 8} goes on gun 3. m_Guns needs no
  // second check, since part came from it.
  if (data::GunLoadout* loadout = m_Guns->GetGunLoadout(part->Row().ApplyToGunId().front())) {
    loadout->GetPartState().EquipPart(part->Kind(), partId);
  }
}

// True when at least one gun with a loadout has reached its unlock level but is still locked.
// While the server settings keep tuning locked the answer is false whatever the levels.
bool GunShowcaseComponent::HasUnlockableGun() const {
  if (m_Unlocks == nullptr || !data::ServerSettings::GetInstance().IsTuningUnlocked()) {
    return false;
  }
  return std::any_of(m_Loadouts.begin(), m_Loadouts.end(), [this](const auto& entry) {
    return m_Unlocks->IsGunUnlockLevelReached(entry.first) && !m_Unlocks->CheckGunUnlocked(entry.first);
  });
}

}  // namespace sniper::guns
