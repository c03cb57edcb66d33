/*
 * Checks that a lighting profile component carries its fields into a scene's render settings and
 * back, and that the level scenes on disk hold profiles that agree with their own look. Apply
 * writes the settings and Capture reads them into a profile. The reflection resolution is not a
 * profile field but travels through the static ReflectionSize: Apply reads it and Capture sets it,
 * so its value matters before each Apply. The content tests go through the component registry and
 * scene loader instead, with the real files and with one deliberately broken text.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/layout/LayoutComponents.h"
#include "data/layout/SceneLevelStore.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "level/lighting/LevelLightingProfile.h"
#include "level/lighting/LightingProfileUtility.h"
#include "level/camera/OutlineComponents.h"
#include "level/props/ScenePropComponents.h"
#include "tests/support/Assets.h"

namespace sniper::level::test {
namespace {

// Every field a profile writes, compared as values (the shared sky, sun and reflection by identity).
void ExpectSameLighting(const engine::RenderSettings& a, const engine::RenderSettings& b) {
  // Exact equality is right even for floats, since the values are copied and not computed. EXPECT
  // keeps going after a mismatch, so one run lists every field that differs. A field newly written
  // by Apply has to be added here too, or the round trip tests will not notice it.
  EXPECT_EQ(a.fogEnabled, b.fogEnabled);
  EXPECT_EQ(a.fogStartDistance, b.fogStartDistance);
  EXPECT_EQ(a.fogEndDistance, b.fogEndDistance);
  EXPECT_EQ(a.fogMode, b.fogMode);
  EXPECT_EQ(a.fogColor, b.fogColor);
  EXPECT_EQ(a.fogDensity, b.fogDensity);
  EXPECT_EQ(a.ambientMode, b.ambientMode);
  EXPECT_EQ(a.ambientSkyColor, b.ambientSkyColor);
  EXPECT_EQ(a.ambientEquatorColor, b.ambientEquatorColor);
  EXPECT_EQ(a.ambientGroundColor, b.ambientGroundColor);
  EXPECT_EQ(a.ambientIntensity, b.ambientIntensity);
  EXPECT_EQ(a.ambientColor, b.ambientColor);
  EXPECT_EQ(a.subtractiveShadowColor, b.subtractiveShadowColor);
  EXPECT_EQ(a.skybox, b.skybox);
  // Compares the resolved lights, so two settings without a sun also count as equal.
  EXPECT_EQ(a.sun.Get(), b.sun.Get());
  EXPECT_EQ(a.ambientProbe, b.ambientProbe);
  EXPECT_EQ(a.customReflection, b.customReflection);
  EXPECT_EQ(a.reflectionIntensity, b.reflectionIntensity);
  EXPECT_EQ(a.reflectionBounces, b.reflectionBounces);
  EXPECT_EQ(a.defaultReflectionMode, b.defaultReflectionMode);
  EXPECT_EQ(a.defaultReflectionResolution, b.defaultReflectionResolution);
  EXPECT_EQ(a.haloStrength, b.haloStrength);
  EXPECT_EQ(a.flareStrength, b.flareStrength);
  EXPECT_EQ(a.flareFadeSpeed, b.flareFadeSpeed);
}

class LightingProfileTest : public ::testing::Test {
 protected:
  // The size is static and outlives each test, so it is cleared on both sides to keep one test
  // from feeding the next.
  void SetUp() override { LightingProfileUtility::ReflectionSize = 0; }
  void TearDown() override { LightingProfileUtility::ReflectionSize = 0; }

  // Builds a sun and a profile in the fixture's scene, which owns both, so the returned reference
  // is good for the rest of the test. Fields not set here keep their defaults.
  LevelLightingProfile& MakeProfile() {
    engine::GameObject& sunObject = m_Scene.CreateObject("Sun");
    sunObject.AddComponent<engine::Light>().SetIntensity(0.7f);
    engine::GameObject& holder = m_Scene.CreateObject("SceneLevelStore");
    auto& profile = holder.AddComponent<LevelLightingProfile>();
    profile.m_FogOn = true;
    profile.m_FogNear = 12.0f;
    profile.m_FogFar = 480.0f;
    profile.m_FogKind = engine::FogMode::Linear;
    profile.m_FogTint = {0.1f, 0.2f, 0.3f, 1.0f};
    profile.m_AmbientKind = engine::AmbientMode::Trilight;
    // The third components of the three ambient colours average to (0.9 + 0.3 + 0.0) / 3 = 0.4,
    // the value the first test expects from EffectiveAmbient.
    profile.m_AmbientTop = {0.6f, 0.6f, 0.9f, 1.0f};
    profile.m_AmbientMiddle = {0.3f, 0.3f, 0.3f, 1.0f};
    profile.m_AmbientBottom = {0.0f, 0.0f, 0.0f, 1.0f};
    profile.m_SkyMaterial = std::make_shared<engine::Material>("Skybox", "sky");
    // The profile refers to the object that carries the light, while the render settings hold the
    // light itself; Apply has to resolve one into the other.
    profile.m_SunLight = engine::ObjectHandle(&sunObject);
    profile.m_AmbientHarmonics[0] = 0.25f;
    profile.m_ReflectionMap = std::make_shared<engine::Texture>("textures/cube", 1, 1);
    profile.m_ReflectionBounceCount = 3;
    profile.m_ReflectionSource = engine::ReflectionMode::Custom;
    profile.m_FlareFadeRate = 5.0f;
    return profile;
  }

  engine::Scene m_Scene{"lighting"};
};

TEST_F(LightingProfileTest, ApplyCopiesEveryFieldAndASecondApplyChangesNothing) {
  LevelLightingProfile& profile = MakeProfile();
  LightingProfileUtility::ReflectionSize = 256;
  profile.Apply();
  const engine::RenderSettings& settings = m_Scene.GetRenderSettings();
  EXPECT_TRUE(settings.fogEnabled);
  EXPECT_EQ(settings.fogMode, engine::FogMode::Linear);
  EXPECT_EQ(settings.fogEndDistance, 480.0f);
  EXPECT_EQ(settings.skybox, profile.m_SkyMaterial);
  // Fatal, because the next check dereferences the sun.
  ASSERT_NE(settings.sun.Get(), nullptr);
  EXPECT_EQ(&settings.sun->GetGameObject(), profile.m_SunLight.Get());
  EXPECT_EQ(settings.reflectionBounces, 3);
  EXPECT_EQ(settings.defaultReflectionMode, engine::ReflectionMode::Custom);
  EXPECT_EQ(settings.defaultReflectionResolution, 256);
  EXPECT_EQ(settings.flareFadeSpeed, 5.0f);
  // The gradient's mean lights a renderer without gradients.
  EXPECT_NEAR(settings.EffectiveAmbient().z, 0.4f, 1e-6f);
  EXPECT_NEAR(settings.EffectiveSunColor().x, 0.7f, 1e-6f);

  // This must be a copy: settings refers to the scene's live settings, which the second Apply
  // rewrites, so a reference would be compared with itself.
  const engine::RenderSettings once = settings;
  profile.Apply();
  ExpectSameLighting(settings, once);
}

TEST_F(LightingProfileTest, AProfileWithoutSunOrSkyClearsThem) {
  LevelLightingProfile& profile = MakeProfile();
  // The first Apply puts a sky and a sun in place. The second then has to write the empty values
  // as well, since skipping them would leave the old ones standing.
  profile.Apply();
  ASSERT_TRUE(m_Scene.GetRenderSettings().sun);
  profile.m_SkyMaterial.reset();
  profile.m_SunLight = {};
  profile.Apply();
  EXPECT_EQ(m_Scene.GetRenderSettings().skybox, nullptr);
  EXPECT_FALSE(m_Scene.GetRenderSettings().sun);
  // With no sun the scene falls back to its own sun direction; with no sky to its sky colour.
  EXPECT_EQ(m_Scene.GetRenderSettings().EffectiveSkyColor(), m_Scene.GetRenderSettings().skyColor);
}

TEST_F(LightingProfileTest, CaptureIsTheReverseOfApply) {
  LevelLightingProfile& source = MakeProfile();
  LightingProfileUtility::ReflectionSize = 64;
  source.Apply();
  engine::RenderSettings applied = m_Scene.GetRenderSettings();

  // Cleared so that the 64 expected below can only have come from Capture.
  LightingProfileUtility::ReflectionSize = 0;
  // This profile sits on no object and so has no scene of its own, which is why it is applied
  // through the utility with explicit settings.
  LevelLightingProfile captured;
  LightingProfileUtility::Capture(captured, applied);
  EXPECT_EQ(LightingProfileUtility::ReflectionSize, 64);
  // Starts from default settings, so a field that Capture or Apply missed would keep its default
  // and show up wherever that differs from the source.
  engine::RenderSettings again;
  LightingProfileUtility::Apply(captured, again);
  ExpectSameLighting(again, applied);
}

// Every level scene of the content carries a profile on its store object, whose sun shines along
// the scene's own sun direction.
TEST(LightingContentTest, EveryLevelSceneHasAProfileMatchingItsLook) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  data::RegisterLayoutComponents(registry);
  RegisterLightingComponents(registry);
  RegisterLightingComponents(registry);  // a second call changes nothing
  // The level's other scene types: the props, their outlines and the spot markers.
  RegisterScenePropComponents(registry);
  RegisterOutlineComponents(registry);
  int scenes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sniper::test::AssetsDir() / "scenes")) {
    if (entry.path().extension() != ".json") {
      continue;
    }
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path());
    // The file is parsed a second time as plain JSON, so the expected values come from the text
    // and not from the loader being tested.
    const nlohmann::json file = nlohmann::json::parse(in);
    engine::Scene scene("content");
    const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadFile(entry.path(), scene);
    // A failed ASSERT ends the whole test, so later scenes are not checked; the trace above names
    // the file at fault.
    ASSERT_TRUE(result.ok);
    engine::GameObject* store = scene.Find(data::SceneLevelStore::kObjectName, true);
    ASSERT_NE(store, nullptr);
    const auto* profile = store->GetComponent<LevelLightingProfile>();
    ASSERT_NE(profile, nullptr);
    profile->Apply();
    const engine::RenderSettings& settings = scene.GetRenderSettings();
    ASSERT_TRUE(settings.sun);
    const auto& look = file["renderSettings"];
    // Scaled to unit length because the dot product below is 1 only for unit vectors that point
    // the same way. The tolerance of 0.001 allows about 2.6 degrees between them.
    const glm::vec3 expected = glm::normalize(glm::vec3(look["sunDirection"][0].get<float>(),
                                                        look["sunDirection"][1].get<float>(),
                                                        look["sunDirection"][2].get<float>()));
    const glm::vec3 direction = settings.EffectiveSunDirection();
    EXPECT_NEAR(glm::dot(direction, expected), 1.0f, 1e-3f);
    EXPECT_EQ(settings.fogEnabled, look["fogEnabled"].get<bool>());
    ++scenes;
  }
  // If the folder held no scene files the loop would check nothing and pass, so a minimum is
  // required. It is not an exact count, which leaves room for new scenes.
  EXPECT_GE(scenes, 5);
}

TEST(LightingContentTest, AnUnknownKindIsRefusedWithItsFieldPath) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterLightingComponents(registry);
  engine::Scene scene("bad");
  // Two fields are wrong on purpose: an unknown name for the fog kind, and a harmonics array with
  // just two numbers.
  const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadText(
      R"({"format": "sniper.scene", "version": 1, "objects": [{"id": "a", "name": "A", "components": [
          {"type": "LevelLightingProfile", "fields": {"m_FogKind": "Thick", "m_AmbientHarmonics": [1, 2]}}]}]})",
      "bad.json", scene);
  EXPECT_FALSE(result.ok);
  // Both faults are reported, so the loader does not stop at the first. The check is fatal because
  // the lines below index the list.
  ASSERT_EQ(result.errors.size(), 2u);
  EXPECT_NE(result.errors[0].path.find("m_FogKind"), std::string::npos);
  EXPECT_NE(result.errors[1].path.find("m_AmbientHarmonics"), std::string::npos);
}

}  // namespace
}  // namespace sniper::level::test
