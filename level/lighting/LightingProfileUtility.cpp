/*
 * Copies lighting values field by field between a profile component and a scene's render settings,
 * in both directions. The two functions walk the same fields in the same order, so a field added
 * to one needs its partner in the other. Two values are not plain copies: the sun, which is an
 * object reference on one side and a Light on the other, and the reflection resolution, which
 * passes through the static instead of the profile.
 */
#include "level/lighting/LightingProfileUtility.h"

#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "level/lighting/LevelLightingProfile.h"

namespace sniper::level {

// Capture writes it and Apply reads it, so the last capture wins: after capturing profile A at 128
// and then profile B at 256, applying A sets 256.
std::int32_t LightingProfileUtility::ReflectionSize = 0;

void LightingProfileUtility::Apply(const LevelLightingProfile& profile, engine::RenderSettings& settings) {
  settings.fogEnabled = profile.m_FogOn;
  settings.fogStartDistance = profile.m_FogNear;
  settings.fogEndDistance = profile.m_FogFar;
  settings.fogMode = profile.m_FogKind;
  settings.fogColor = profile.m_FogTint;
  settings.fogDensity = profile.m_FogThickness;
  settings.ambientMode = profile.m_AmbientKind;
  settings.ambientSkyColor = profile.m_AmbientTop;
  settings.ambientEquatorColor = profile.m_AmbientMiddle;
  settings.ambientGroundColor = profile.m_AmbientBottom;
  settings.ambientIntensity = profile.m_AmbientStrength;
  settings.ambientColor = profile.m_AmbientTint;
  settings.subtractiveShadowColor = profile.m_ShadowTint;
  settings.skybox = profile.m_SkyMaterial;
  // The reference may resolve to nothing, or to an object without a Light. Both cases set the sun
  // to null instead of leaving the preceding scene's sun in place.
  engine::GameObject* sunObject = profile.m_SunLight.Get();
  settings.sun = sunObject != nullptr ? sunObject->GetComponent<engine::Light>() : nullptr;
  settings.ambientProbe = profile.m_AmbientHarmonics;
  settings.customReflection = profile.m_ReflectionMap;
  settings.reflectionIntensity = profile.m_ReflectionStrength;
  settings.reflectionBounces = profile.m_ReflectionBounceCount;
  settings.defaultReflectionMode = profile.m_ReflectionSource;
  settings.defaultReflectionResolution = ReflectionSize;
  settings.haloStrength = profile.m_HaloLevel;
  settings.flareStrength = profile.m_FlareLevel;
  settings.flareFadeSpeed = profile.m_FlareFadeRate;
}

void LightingProfileUtility::Capture(LevelLightingProfile& profile, const engine::RenderSettings& settings) {
  profile.m_FogOn = settings.fogEnabled;
  profile.m_FogNear = settings.fogStartDistance;
  profile.m_FogFar = settings.fogEndDistance;
  profile.m_FogKind = settings.fogMode;
  profile.m_FogTint = settings.fogColor;
  profile.m_FogThickness = settings.fogDensity;
  profile.m_AmbientKind = settings.ambientMode;
  profile.m_AmbientTop = settings.ambientSkyColor;
  profile.m_AmbientMiddle = settings.ambientEquatorColor;
  profile.m_AmbientBottom = settings.ambientGroundColor;
  profile.m_AmbientStrength = settings.ambientIntensity;
  profile.m_AmbientTint = settings.ambientColor;
  profile.m_ShadowTint = settings.subtractiveShadowColor;
  profile.m_SkyMaterial = settings.skybox;
  const engine::Light* sun = settings.sun.Get();
  // The profile keeps the object that carries the Light, so Apply looks the Light up again.
  // Without a sun an empty handle replaces whatever the profile held.
  profile.m_SunLight = sun != nullptr ? engine::ObjectHandle(&sun->GetGameObject()) : engine::ObjectHandle();
  profile.m_AmbientHarmonics = settings.ambientProbe;
  profile.m_ReflectionMap = settings.customReflection;
  profile.m_ReflectionStrength = settings.reflectionIntensity;
  profile.m_ReflectionBounceCount = settings.reflectionBounces;
  profile.m_ReflectionSource = settings.defaultReflectionMode;
  ReflectionSize = settings.defaultReflectionResolution;
  profile.m_HaloLevel = settings.haloStrength;
  profile.m_FlareLevel = settings.flareStrength;
  profile.m_FlareFadeRate = settings.flareFadeSpeed;
}

}  // namespace sniper::level
