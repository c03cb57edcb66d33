#pragma once

namespace sniper::engine {
class ComponentRegistry;
}

namespace sniper::level {

// Registers the camera rig's scene component types with a scene-file registry, so a level
// scene's rig object can carry them:
//   "SniperCameraController": m_OverviewCamera, m_ScopeCamera, m_AimPivot, m_RigRoot,
//     m_FocusTarget, m_SavedFocusTarget, m_MoveTarget, m_CameraBrain, m_FollowCam, m_CinematicCam,
//     m_NightVisionFilter (object references), m_KickRiseTime, m_KickReturnTime (seconds),
//     m_KickAngles ([x, y, z] degrees);
//   "KillCamSequence": m_BulletFollowCam, m_KillBrain, m_KillBlur, m_KillCamera, m_BulletTransform,
//     m_BulletObject, m_BulletAnimator, m_SmokeTrail, m_MuzzleFireEffect, m_CameraAnimator (object
//     references), m_FinishSettings {m_FinishTweenData {CameraFov, BodyOffset}}, m_BlurTiming
//     {m_GaussianBlurTime, m_GaussianBlurBlendTime, m_BulrDist};
//   "KillMomentBlur" (m_BlurMaterial, SampleDistance, SampleStrength) and "ScopeNightVisionFilter"
//     (m_FilterMaterial), each material {"shader", "name", "floats"} or null;
//   "VirtualCamera" (priority, fieldOfView, near, far, followOffset) and "CameraBrain"
//     (ignoreTimeScale, blendSeconds, channelMask: the layers of the virtual cameras it may show),
//     each only when the registry does not hold it yet.
// Call once at start-up, before any level scene loads; a second call changes nothing.
void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::level
