#include "level/camera/CameraComponents.h"

#include "engine/scenefile/ComponentRegistry.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "level/camera/SniperCameraController.h"

namespace sniper::level {

namespace {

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
  engine::CameraLens& lens = camera.GetLens();
  lens.fieldOfViewDegrees = f.GetFloat("fieldOfView", lens.fieldOfViewDegrees);
  lens.nearClipPlane = f.GetFloat("near", lens.nearClipPlane);
  lens.farClipPlane = f.GetFloat("far", lens.farClipPlane);
  camera.GetBody().SetFollowOffset(f.GetVec3("followOffset", camera.GetBody().GetFollowOffset()));
}

void WriteVirtualCamera(const engine::VirtualCamera& camera, engine::FieldWriter& f) {
  f.SetInt("priority", camera.GetPriority());
  f.SetFloat("fieldOfView", camera.GetLens().fieldOfViewDegrees);
  f.SetFloat("near", camera.GetLens().nearClipPlane);
  f.SetFloat("far", camera.GetLens().farClipPlane);
  f.SetVec3("followOffset", camera.GetBody().GetFollowOffset());
}

void ReadBrain(engine::CameraBrain& brain, engine::FieldReader& f) {
  brain.SetIgnoreTimeScale(f.GetBool("ignoreTimeScale", brain.GetIgnoreTimeScale()));
  engine::CameraBlendDefinition blend = brain.GetDefaultBlend();
  blend.durationSeconds = f.GetFloat("blendSeconds", blend.durationSeconds);
  brain.SetDefaultBlend(blend);
}

void WriteBrain(const engine::CameraBrain& brain, engine::FieldWriter& f) {
  f.SetBool("ignoreTimeScale", brain.GetIgnoreTimeScale());
  f.SetFloat("blendSeconds", brain.GetDefaultBlend().durationSeconds);
}

}  // namespace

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
}

}  // namespace sniper::level
