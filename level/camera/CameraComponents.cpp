/*
 * Gives the scene-file registry a reader and a writer for each camera component, so rigs, virtual
 * cameras, the camera brain, the kill camera and the two screen effects can be loaded from and
 * saved to data. Each pair shares its field names by hand: a key changed in one must change in the
 * other, or the value is lost between saving and loading. Readers mostly pass the component's
 * current value as the fallback, so a file needs to hold only what differs.
 * RegisterCameraComponents ties the pairs to their type names.
 */
#include "level/camera/CameraComponents.h"

#include "engine/scenefile/ComponentRegistry.h"
#include "engine/vcam/CameraBrain.h"
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/vcam/VirtualCamera.h"
#include "level/camera/KillCamSequence.h"
#include "level/camera/KillMomentBlur.h"
#include "level/camera/ScopeNightVisionFilter.h"
#include "level/camera/SniperCameraController.h"

namespace sniper::level {

namespace {

// Object references have no fallback: each is assigned whatever the reader returns for its key,
// replacing what the rig held. The kick numbers keep their current values when their keys are
// absent.
void ReadRig(SniperCameraController& rig, engine::FieldReader& f) {
  rig.m_OverviewCamera = f.GetObject("m_OverviewCamera");
  rig.m_ScopeCamera = f.GetObject("m_ScopeCamera");
  rig.m_AimPivot = f.GetObject("m_AimPivot");
  rig.m_RigRoot = f.GetObject("m_RigRoot");
  rig.m_FocusTarget = f.GetObject("m_FocusTarget");
  rig.m_SavedFocusTarget = f.GetObject("m_SavedFocusTarget");
  rig.m_MoveTarget = f.GetObject("m_MoveTarget");
  rig.m_CameraBrain = f.GetObject("m_CameraBrain");
  rig.m_FollowCam = f.GetObject("m_FollowCam");
  rig.m_CinematicCam = f.GetObject("m_CinematicCam");
  rig.m_NightVisionFilter = f.GetObject("m_NightVisionFilter");
  rig.m_KickRiseTime = f.GetFloat("m_KickRiseTime", rig.m_KickRiseTime);
  rig.m_KickReturnTime = f.GetFloat("m_KickReturnTime", rig.m_KickReturnTime);
  rig.m_KickAngles = f.GetVec3("m_KickAngles", rig.m_KickAngles);
}

// Writes the same keys that ReadRig reads, the kick values included even when they equal the
// defaults.
void WriteRig(const SniperCameraController& rig, engine::FieldWriter& f) {
  f.SetObject("m_OverviewCamera", rig.m_OverviewCamera);
  f.SetObject("m_ScopeCamera", rig.m_ScopeCamera);
  f.SetObject("m_AimPivot", rig.m_AimPivot);
  f.SetObject("m_RigRoot", rig.m_RigRoot);
  f.SetObject("m_FocusTarget", rig.m_FocusTarget);
  f.SetObject("m_SavedFocusTarget", rig.m_SavedFocusTarget);
  f.SetObject("m_MoveTarget", rig.m_MoveTarget);
  f.SetObject("m_CameraBrain", rig.m_CameraBrain);
  f.SetObject("m_FollowCam", rig.m_FollowCam);
  f.SetObject("m_CinematicCam", rig.m_CinematicCam);
  f.SetObject("m_NightVisionFilter", rig.m_NightVisionFilter);
  f.SetFloat("m_KickRiseTime", rig.m_KickRiseTime);
  f.SetFloat("m_KickReturnTime", rig.m_KickReturnTime);
  f.SetVec3("m_KickAngles", rig.m_KickAngles);
}

void ReadVirtualCamera(engine::VirtualCamera& camera, engine::FieldReader& f) {
  camera.SetPriority(f.GetInt("priority", camera.GetPriority()));
  // Taken by reference, so the assignments below change the camera's own lens.
  engine::CameraLens& lens = camera.GetLens();
  lens.fieldOfViewDegrees = f.GetFloat("fieldOfView", lens.fieldOfViewDegrees);
  lens.nearClipPlane = f.GetFloat("near", lens.nearClipPlane);
  lens.farClipPlane = f.GetFloat("far", lens.farClipPlane);
  camera.GetBody().SetFollowOffset(f.GetVec3("followOffset", camera.GetBody().GetFollowOffset()));
}

// The lens fields go by shorter names in the file than in the code, such as near for
// nearClipPlane; ReadVirtualCamera uses the same short names.
void WriteVirtualCamera(const engine::VirtualCamera& camera, engine::FieldWriter& f) {
  f.SetInt("priority", camera.GetPriority());
  f.SetFloat("fieldOfView", camera.GetLens().fieldOfViewDegrees);
  f.SetFloat("near", camera.GetLens().nearClipPlane);
  f.SetFloat("far", camera.GetLens().farClipPlane);
  f.SetVec3("followOffset", camera.GetBody().GetFollowOffset());
}

void ReadBrain(engine::CameraBrain& brain, engine::FieldReader& f) {
  brain.SetIgnoreTimeScale(f.GetBool("ignoreTimeScale", brain.GetIgnoreTimeScale()));
  brain.SetChannelMask(f.GetLayerMask("channelMask", brain.GetChannelMask()));
  // Changed as a copy and set back whole, so the other parts of the blend definition survive; the
  // file carries only the duration.
  engine::CameraBlendDefinition blend = brain.GetDefaultBlend();
  blend.durationSeconds = f.GetFloat("blendSeconds", blend.durationSeconds);
  brain.SetDefaultBlend(blend);
}

void WriteBrain(const engine::CameraBrain& brain, engine::FieldWriter& f) {
  f.SetBool("ignoreTimeScale", brain.GetIgnoreTimeScale());
  f.SetFloat("blendSeconds", brain.GetDefaultBlend().durationSeconds);
  // The mask is written only when it leaves out some layer. A file without the key makes ReadBrain
  // keep the mask the brain already has.
  if (brain.GetChannelMask() != engine::kAllLayers) {
    f.SetLayerMask("channelMask", brain.GetChannelMask());
  }
}

// An effect material: {"shader", "name", "floats"}; none when the field is missing or null.
std::shared_ptr<engine::Material> ReadEffectMaterial(engine::FieldReader& f, std::string_view name,
                                                     const char* defaultShader) {
  const nlohmann::json* raw = f.GetRaw(name);
  // The raw value is checked before a child reader is made, so an absent or null material yields a
  // null pointer and not a material with the default shader.
  if (raw == nullptr || raw->is_null()) {
    return nullptr;
  }
  engine::FieldReader m = f.GetChild(name);
  // An entry that gives only floats still gets a material, with the caller's default shader and an
  // empty name.
  auto material = std::make_shared<engine::Material>(m.GetString("shader", defaultShader), m.GetString("name", ""));
  // Anything but an object under this key is passed over here, and the material is kept without
  // float values.
  if (const nlohmann::json* floats = m.GetRaw("floats"); floats != nullptr && floats->is_object()) {
    engine::FieldReader values = m.GetChild("floats");
    for (const auto& [key, value] : floats->items()) {
      material->SetFloat(key, values.GetFloat(key));
    }
  }
  return material;
}

// Saves the shader name, the material name and the float values; nothing else set on a material
// reaches the file.
void WriteEffectMaterial(engine::FieldWriter& f, std::string_view name, const engine::Material* material) {
  if (material == nullptr) {
    // An explicit null, which ReadEffectMaterial turns back into no material.
    f.SetRaw(name, nullptr);
    return;
  }
  nlohmann::json out = {{"shader", material->GetShaderName()}, {"name", material->GetName()}};
  // A material without floats gets no such key, and the reader accepts that.
  if (!material->GetFloats().empty()) {
    nlohmann::json floats = nlohmann::json::object();
    for (const auto& [key, value] : material->GetFloats()) {
      floats[key] = value;
    }
    out["floats"] = floats;
  }
  f.SetRaw(name, out);
}

void ReadKillCam(KillCamSequence& cam, engine::FieldReader& f) {
  cam.m_BulletFollowCam = f.GetObject("m_BulletFollowCam");
  cam.m_KillBrain = f.GetObject("m_KillBrain");
  cam.m_KillBlur = f.GetObject("m_KillBlur");
  cam.m_KillCamera = f.GetObject("m_KillCamera");
  cam.m_BulletTransform = f.GetObject("m_BulletTransform");
  cam.m_BulletObject = f.GetObject("m_BulletObject");
  cam.m_BulletAnimator = f.GetObject("m_BulletAnimator");
  cam.m_SmokeTrail = f.GetObject("m_SmokeTrail");
  cam.m_MuzzleFireEffect = f.GetObject("m_MuzzleFireEffect");
  cam.m_CameraAnimator = f.GetObject("m_CameraAnimator");
  // A reference into the component, so the values read below land in its nested settings directly.
  FinishTweenData& finish = cam.m_FinishSettings.m_FinishTweenData;
  // The file nests these two values under both keys, just as the members are nested; WriteKillCam
  // has to build the same path.
  engine::FieldReader finishData = f.GetChild("m_FinishSettings").GetChild("m_FinishTweenData");
  finish.CameraFov = finishData.GetFloat("CameraFov", finish.CameraFov);
  finish.BodyOffset = finishData.GetVec3("BodyOffset", finish.BodyOffset);
  BlurSettings& blur = cam.m_BlurTiming;
  engine::FieldReader blurData = f.GetChild("m_BlurTiming");
  blur.m_GaussianBlurTime = blurData.GetFloat("m_GaussianBlurTime", blur.m_GaussianBlurTime);
  blur.m_GaussianBlurBlendTime = blurData.GetFloat("m_GaussianBlurBlendTime", blur.m_GaussianBlurBlendTime);
  // The key is spelled like the member, here and in WriteKillCam. A different spelling on the
  // reading side would miss the value in files already saved and quietly keep the current
  // distance.
  blur.m_BulrDist = blurData.GetFloat("m_BulrDist", blur.m_BulrDist);
}

void WriteKillCam(const KillCamSequence& cam, engine::FieldWriter& f) {
  f.SetObject("m_BulletFollowCam", cam.m_BulletFollowCam);
  f.SetObject("m_KillBrain", cam.m_KillBrain);
  f.SetObject("m_KillBlur", cam.m_KillBlur);
  f.SetObject("m_KillCamera", cam.m_KillCamera);
  f.SetObject("m_BulletTransform", cam.m_BulletTransform);
  f.SetObject("m_BulletObject", cam.m_BulletObject);
  f.SetObject("m_BulletAnimator", cam.m_BulletAnimator);
  f.SetObject("m_SmokeTrail", cam.m_SmokeTrail);
  f.SetObject("m_MuzzleFireEffect", cam.m_MuzzleFireEffect);
  f.SetObject("m_CameraAnimator", cam.m_CameraAnimator);
  // The child writers address the nested objects that ReadKillCam opens, so finish and blur values
  // stay apart from the references at the top level.
  engine::FieldWriter finish = f.GetChild("m_FinishSettings").GetChild("m_FinishTweenData");
  finish.SetFloat("CameraFov", cam.m_FinishSettings.m_FinishTweenData.CameraFov);
  finish.SetVec3("BodyOffset", cam.m_FinishSettings.m_FinishTweenData.BodyOffset);
  engine::FieldWriter blur = f.GetChild("m_BlurTiming");
  blur.SetFloat("m_GaussianBlurTime", cam.m_BlurTiming.m_GaussianBlurTime);
  blur.SetFloat("m_GaussianBlurBlendTime", cam.m_BlurTiming.m_GaussianBlurBlendTime);
  blur.SetFloat("m_BulrDist", cam.m_BlurTiming.m_BulrDist);
}

void ReadBlur(KillMomentBlur& blur, engine::FieldReader& f) {
  blur.m_BlurMaterial = ReadEffectMaterial(f, "m_BlurMaterial", KillMomentBlur::kShaderName);
  // Limits both the file's value and the fallback: a negative distance becomes 0, and one above
  // kMaxSampleDistance becomes that maximum. The strength below is treated the same way with its
  // own maximum.
  blur.SampleDistance =
      std::clamp(f.GetFloat("SampleDistance", blur.SampleDistance), 0.0f, KillMomentBlur::kMaxSampleDistance);
  blur.SampleStrength =
      std::clamp(f.GetFloat("SampleStrength", blur.SampleStrength), 0.0f, KillMomentBlur::kMaxSampleStrength);
}

// Writes the values as they stand, without limits. One set out of range at run time is saved that
// way and comes back clamped when it is read.
void WriteBlur(const KillMomentBlur& blur, engine::FieldWriter& f) {
  WriteEffectMaterial(f, "m_BlurMaterial", blur.m_BlurMaterial.get());
  f.SetFloat("SampleDistance", blur.SampleDistance);
  f.SetFloat("SampleStrength", blur.SampleStrength);
}

// The material is the only thing stored for this filter. A file without it leaves the filter with
// a null material, even if one was set before.
void ReadNightVision(ScopeNightVisionFilter& filter, engine::FieldReader& f) {
  filter.m_FilterMaterial = ReadEffectMaterial(f, "m_FilterMaterial", ScopeNightVisionFilter::kShaderName);
}

void WriteNightVision(const ScopeNightVisionFilter& filter, engine::FieldWriter& f) {
  WriteEffectMaterial(f, "m_FilterMaterial", filter.m_FilterMaterial.get());
}

}  // namespace

// Each name is looked up before it is registered, so repeated calls change nothing and a type that
// already has a reader and writer under that name keeps them. A new camera component needs its own
// read and write pair and an entry here before scene files can use it.
void RegisterCameraComponents(engine::ComponentRegistry& registry) {
  if (registry.Find(SniperCameraController::kTypeName) == nullptr) {
    registry.Register<SniperCameraController>(SniperCameraController::kTypeName, &ReadRig, &WriteRig);
  }
  if (registry.Find("VirtualCamera") == nullptr) {
    registry.Register<engine::VirtualCamera>("VirtualCamera", &ReadVirtualCamera, &WriteVirtualCamera);
  }
  if (registry.Find("CameraBrain") == nullptr) {
    registry.Register<engine::CameraBrain>("CameraBrain", &ReadBrain, &WriteBrain);
  }
  if (registry.Find(KillCamSequence::kTypeName) == nullptr) {
    registry.Register<KillCamSequence>(KillCamSequence::kTypeName, &ReadKillCam, &WriteKillCam);
  }
  if (registry.Find(KillMomentBlur::kTypeName) == nullptr) {
    registry.Register<KillMomentBlur>(KillMomentBlur::kTypeName, &ReadBlur, &WriteBlur);
  }
  if (registry.Find(ScopeNightVisionFilter::kTypeName) == nullptr) {
    registry.Register<ScopeNightVisionFilter>(ScopeNightVisionFilter::kTypeName, &ReadNightVision, &WriteNightVision);
  }
}

}  // namespace sniper::level
