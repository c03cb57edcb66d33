/*
 * Moves a level's fog, ambient, sky, sun, reflection and flare settings between scene-file fields
 * and a profile component, and applies them to the scene's render settings.
 * RegisterLightingComponents hands the registry the type name with a read and a write function.
 * The two functions use the same field names and the same kind names, so a change to one needs the
 * matching change in the other. Reading reports a bad kind or a harmonics list of the wrong length
 * as a field error and carries on with the value it had.
 */
#include "level/lighting/LevelLightingProfile.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "level/lighting/LightingProfileUtility.h"

namespace sniper::level {

void LevelLightingProfile::Apply() const { LightingProfileUtility::Apply(*this, GetScene().GetRenderSettings()); }

namespace {

template <typename Enum, std::size_t N>
Enum ReadKind(engine::FieldReader& f, const char* name, Enum fallback, const Enum (&kinds)[N]) {
  // The default is the fallback's own name, so an absent field resolves to the fallback through
  // the same loop as a written one.
  const std::string text = f.GetString(name, ToString(fallback));
  for (Enum kind : kinds) {
    // The match is exact, including case, against the names WriteProfile writes.
    if (text == ToString(kind)) {
      return kind;
    }
  }
  std::string expected;
  for (Enum kind : kinds) {
    // The separator is left out before the first name, so the message reads as a plain
    // comma-separated list.
    expected += expected.empty() ? "" : ", ";
    expected += ToString(kind);
  }
  f.AddError(name, "expected one of " + expected);
  return fallback;
}

// These tables decide which kinds a file may name. WriteProfile doesn't consult them, so a kind
// missing here could be written but would be refused on reading.
constexpr engine::FogMode kFogModes[] = {engine::FogMode::Linear, engine::FogMode::Exponential,
                                         engine::FogMode::ExponentialSquared};
constexpr engine::AmbientMode kAmbientModes[] = {engine::AmbientMode::Skybox, engine::AmbientMode::Trilight,
                                                 engine::AmbientMode::Flat, engine::AmbientMode::Custom};
constexpr engine::ReflectionMode kReflectionModes[] = {engine::ReflectionMode::Skybox, engine::ReflectionMode::Custom};

// Most fields pass the profile's current value as the fallback. The sky material, sun light and
// reflection map don't, so what they held before is replaced even when the file leaves them out.
void ReadProfile(LevelLightingProfile& p, engine::FieldReader& f) {
  p.m_FogOn = f.GetBool("m_FogOn", p.m_FogOn);
  p.m_FogNear = f.GetFloat("m_FogNear", p.m_FogNear);
  p.m_FogFar = f.GetFloat("m_FogFar", p.m_FogFar);
  p.m_FogKind = ReadKind(f, "m_FogKind", p.m_FogKind, kFogModes);
  p.m_FogTint = f.GetColor("m_FogTint", p.m_FogTint);
  p.m_FogThickness = f.GetFloat("m_FogThickness", p.m_FogThickness);
  p.m_AmbientKind = ReadKind(f, "m_AmbientKind", p.m_AmbientKind, kAmbientModes);
  p.m_AmbientTop = f.GetColor("m_AmbientTop", p.m_AmbientTop);
  p.m_AmbientMiddle = f.GetColor("m_AmbientMiddle", p.m_AmbientMiddle);
  p.m_AmbientBottom = f.GetColor("m_AmbientBottom", p.m_AmbientBottom);
  p.m_AmbientStrength = f.GetFloat("m_AmbientStrength", p.m_AmbientStrength);
  p.m_AmbientTint = f.GetColor("m_AmbientTint", p.m_AmbientTint);
  p.m_ShadowTint = f.GetColor("m_ShadowTint", p.m_ShadowTint);
  // Cleared first, so that both an absent field and an explicit null leave the profile without a
  // sky material. The pointer test has to come before is_null, which needs a value to look at.
  p.m_SkyMaterial.reset();
  if (f.GetRaw("m_SkyMaterial") != nullptr && !f.GetRaw("m_SkyMaterial")->is_null()) {
    engine::FieldReader material = f.GetChild("m_SkyMaterial");
    p.m_SkyMaterial = engine::ReadMaterial(material);
  }
  p.m_SunLight = f.GetObject("m_SunLight");
  if (f.Has("m_AmbientHarmonics")) {
    const std::vector<float> harmonics = f.GetFloats("m_AmbientHarmonics");
    // A longer list would overrun the array and a shorter one would leave old numbers at its end,
    // so a wrong length is refused whole: with 26 numbers the earlier values all stay and an error
    // is added.
    if (harmonics.size() == p.m_AmbientHarmonics.size()) {
      std::copy(harmonics.begin(), harmonics.end(), p.m_AmbientHarmonics.begin());
    } else {
      f.AddError("m_AmbientHarmonics", "expected 27 numbers");
    }
  }
  const std::string reflection = f.GetString("m_ReflectionMap", "");
  // The texture object is made from the name alone, with no image data read here; WriteProfile
  // stores that same name again.
  p.m_ReflectionMap = reflection.empty() ? nullptr : std::make_shared<engine::Texture>(reflection, 1, 1);
  p.m_ReflectionStrength = f.GetFloat("m_ReflectionStrength", p.m_ReflectionStrength);
  p.m_ReflectionBounceCount = f.GetInt("m_ReflectionBounceCount", p.m_ReflectionBounceCount);
  p.m_ReflectionSource = ReadKind(f, "m_ReflectionSource", p.m_ReflectionSource, kReflectionModes);
  p.m_HaloLevel = f.GetFloat("m_HaloLevel", p.m_HaloLevel);
  p.m_FlareLevel = f.GetFloat("m_FlareLevel", p.m_FlareLevel);
  p.m_FlareFadeRate = f.GetFloat("m_FlareFadeRate", p.m_FlareFadeRate);
}

void WriteProfile(const LevelLightingProfile& p, engine::FieldWriter& f) {
  f.SetBool("m_FogOn", p.m_FogOn);
  f.SetFloat("m_FogNear", p.m_FogNear);
  f.SetFloat("m_FogFar", p.m_FogFar);
  f.SetString("m_FogKind", ToString(p.m_FogKind));
  f.SetColor("m_FogTint", p.m_FogTint);
  f.SetFloat("m_FogThickness", p.m_FogThickness);
  f.SetString("m_AmbientKind", ToString(p.m_AmbientKind));
  f.SetColor("m_AmbientTop", p.m_AmbientTop);
  f.SetColor("m_AmbientMiddle", p.m_AmbientMiddle);
  f.SetColor("m_AmbientBottom", p.m_AmbientBottom);
  f.SetFloat("m_AmbientStrength", p.m_AmbientStrength);
  f.SetColor("m_AmbientTint", p.m_AmbientTint);
  f.SetColor("m_ShadowTint", p.m_ShadowTint);
  // Having no material is written as an explicit null, which ReadProfile takes as none. The json
  // wrapper gives both branches of the conditional one type.
  f.SetRaw("m_SkyMaterial", p.m_SkyMaterial != nullptr ? engine::WriteMaterial(*p.m_SkyMaterial) : nlohmann::json(nullptr));
  f.SetObject("m_SunLight", p.m_SunLight);
  // Copied into a vector at the array's full length, so the list passes the length check when read
  // back.
  f.SetFloats("m_AmbientHarmonics", std::vector<float>(p.m_AmbientHarmonics.begin(), p.m_AmbientHarmonics.end()));
  f.SetString("m_ReflectionMap", p.m_ReflectionMap != nullptr ? p.m_ReflectionMap->GetName() : "");
  f.SetFloat("m_ReflectionStrength", p.m_ReflectionStrength);
  f.SetInt("m_ReflectionBounceCount", p.m_ReflectionBounceCount);
  f.SetString("m_ReflectionSource", ToString(p.m_ReflectionSource));
  f.SetFloat("m_HaloLevel", p.m_HaloLevel);
  f.SetFloat("m_FlareLevel", p.m_FlareLevel);
  f.SetFloat("m_FlareFadeRate", p.m_FlareFadeRate);
}

}  // namespace

void RegisterLightingComponents(engine::ComponentRegistry& registry) {
  // Makes a repeated call harmless: once the type name is known, nothing is registered again.
  if (registry.Find(LevelLightingProfile::kTypeName) == nullptr) {
    registry.Register<LevelLightingProfile>(LevelLightingProfile::kTypeName, &ReadProfile, &WriteProfile);
  }
}

}  // namespace sniper::level
