/*
 * Checks the mesh outline effect and the target component that switches it. The first tests cover
 * the mesh and mode helpers without a scene; the later ones use a fixture whose Step advances the
 * clock, timers and tweens that delayed activation and highlight fades run on. The effect prepares
 * a shared mesh once and appends its own mask and fill materials to the renderer, while the target
 * swaps the renderer between its normal, day and night copies. The record of prepared meshes and
 * the manager registrations are global, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "core/GameManager.h"
#include "core/timer/GameTimerComponent.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "engine/time/Time.h"
#include "framework/tween/TweenManager.h"
#include "level/camera/OutlineComponents.h"
#include "level/camera/OutlineTarget.h"
#include "level/camera/TargetOutlineEffect.h"
#include "tests/support/LogCapture.h"

namespace sniper::level::test {
namespace {

using Mode = TargetOutlineEffect::OutlineMode;
// A power of two, so frame times add up without rounding error: 16 frames are exactly 0.25 s and
// 32 are exactly 0.5 s.
constexpr float kFrame = 1.0f / 64.0f;

// Seven vertices at seven different positions: a quad in submesh 0 and a single triangle in
// submesh 1, nine indices in all. As no position repeats, averaging leaves each normal as it is.
std::shared_ptr<engine::Mesh> TwoSubmeshQuads() {
  auto mesh = std::make_shared<engine::Mesh>("Quads");
  mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  mesh->SetTriangles({4, 5, 6}, 1);
  return mesh;
}

TEST(OutlineMeshHelpers, ACubeGetsEightAveragedNormalsEachSharedByThreeVertices) {
  const std::shared_ptr<engine::Mesh> cube = engine::MeshPrimitives::Box(glm::vec3(2.0f));
  // Each of the 6 faces has its own 4 vertices, so every corner of the cube appears three times
  // with three different normals.
  ASSERT_EQ(cube->GetVertexCount(), 24u);
  const std::vector<glm::vec3> normals = TargetOutlineEffect::AverageNormals(*cube);
  std::map<std::tuple<float, float, float>, int> counts;
  for (std::size_t i = 0; i < normals.size(); ++i) {
    // The box is centred on the origin, so the signs of a position give its corner's diagonal, for
    // example (1, 1, -1), whatever the box size.
    const glm::vec3 corner = glm::sign(cube->GetVertices()[i]);
    EXPECT_NEAR(glm::length(normals[i]), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(normals[i], glm::normalize(corner)), 1.0f, 1e-5f);
    // The key compares floats exactly, so vertices at one corner must get bit-identical normals.
    // Tiny differences between them would produce more than 8 entries.
    ++counts[{normals[i].x, normals[i].y, normals[i].z}];
  }
  EXPECT_EQ(counts.size(), 8u);
  for (const auto& [normal, count] : counts) {
    EXPECT_EQ(count, 3);
  }
}

TEST(OutlineMeshHelpers, AVertexAloneAtItsPositionKeepsItsNormal) {
  auto mesh = std::make_shared<engine::Mesh>("Few");
  mesh->SetVertices({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}});
  mesh->SetNormals({{0, 0, 1}, {1, 0, 0}, {0, 2, 0}});
  const std::vector<glm::vec3> normals = TargetOutlineEffect::AverageNormals(*mesh);
  const glm::vec3 shared = glm::normalize(glm::vec3(1, 0, 1));
  EXPECT_NEAR(glm::distance(normals[0], shared), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::distance(normals[1], shared), 0.0f, 1e-6f);
  // The lone vertex keeps its length of 2: a normal with nothing to average is copied, not
  // normalised.
  EXPECT_EQ(normals[2], glm::vec3(0, 2, 0));
  // Opposite normals at one position cancel out: zero, not a division by zero.
  mesh->SetNormals({{0, 0, 1}, {0, 0, -1}, {0, 1, 0}});
  EXPECT_EQ(TargetOutlineEffect::AverageNormals(*mesh)[0], glm::vec3(0.0f));
}

TEST(OutlineMeshHelpers, AWholeMeshSubmeshIsAddedOnlyWhenSeveralSubmeshesHaveMaterials) {
  struct Case {
    int subMeshes;
    std::size_t materials;
    bool added;
  };
  // A submesh is added when there is more than one already and the materials at least match their
  // number. The last case has 3 submeshes but only 2 materials, so nothing is added.
  const Case cases[] = {{1, 1, false}, {1, 3, false}, {2, 2, true}, {2, 4, true}, {3, 2, false}};
  for (const Case& c : cases) {
    std::shared_ptr<engine::Mesh> mesh = TwoSubmeshQuads();
    mesh->SetSubMeshCount(c.subMeshes);
    // Taken before the call, since the added submesh repeats these indices. With two submeshes the
    // new one, at index 2, holds all 6 + 3 = 9.
    const std::size_t triangles = mesh->GetAllTriangles().size();
    EXPECT_EQ(TargetOutlineEffect::AddWholeMeshSubmesh(*mesh, c.materials), c.added)
        << c.subMeshes << "/" << c.materials;
    EXPECT_EQ(mesh->GetSubMeshCount(), c.subMeshes + (c.added ? 1 : 0));
    if (c.added) {
      EXPECT_EQ(mesh->GetTriangles(c.subMeshes).size(), triangles);
    }
  }
}

TEST(OutlineMeshHelpers, DepthTestsAndWidthFollowTheModeTable) {
  using D = DepthCompare;
  struct Case {
    Mode mode;
    bool outlineOn;
    OutlineDrawSettings expected;
  };
  // The mode picks both depth tests; switching the outline off only sets the width to 0 and leaves
  // the tests alone. SilhouetteOnly has width 0 even when on.
  const Case cases[] = {
      {Mode::OutlineAll, true, {D::Always, D::Always, 2.0f}},
      {Mode::OutlineVisible, true, {D::Always, D::LessEqual, 2.0f}},
      {Mode::OutlineHidden, true, {D::Always, D::Greater, 2.0f}},
      {Mode::OutlineAndSilhouette, true, {D::LessEqual, D::Always, 2.0f}},
      {Mode::SilhouetteOnly, true, {D::LessEqual, D::Greater, 0.0f}},
      {Mode::OutlineAll, false, {D::Always, D::Always, 0.0f}},
      {Mode::OutlineHidden, false, {D::Always, D::Greater, 0.0f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TargetOutlineEffect::SettingsFor(c.mode, 2.0f, c.outlineOn), c.expected) << ToString(c.mode);
  }
}

// A scene with the game manager's timers and tweens; Step runs one frame of both.
class OutlineFixture : public ::testing::Test {
 protected:
  // Leftovers of an earlier test are cleared before anything is registered. The registrar is given
  // addresses of this fixture's members, which are already constructed when this body runs.
  OutlineFixture() {
    TargetOutlineEffect::ForgetProcessedMeshes();
    core::GameManagerRegistrar::Reset();
    core::EngineServices engine;
    engine.frameTime = &m_Time;
    engine.tween = &m_Tweens;
    core::GameManagerRegistrar::RegisterEngineServices(engine);
    core::GameManagerRegistrar::RegisterFrameworkComponents(core::FrameworkComponents{});
    core::GameComponents game;
    game.timer = &m_Timers;
    core::GameManagerRegistrar::RegisterGameComponents(game);
  }
  // This body runs before the members are destroyed, so the registrar lets go of their addresses
  // while they are still valid.
  ~OutlineFixture() override {
    TargetOutlineEffect::ForgetProcessedMeshes();
    core::GameManagerRegistrar::Reset();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The clock goes first because the timers and tweens below work from the time it has just
      // advanced.
      m_Time.Advance(kFrame);
      m_Timers.UpdateTimers();
      m_Tweens.Update(m_Time.DeltaTime(), m_Time.UnscaledDeltaTime());
    }
  }
  static std::shared_ptr<engine::Material> Named(const char* name) {
    return std::make_shared<engine::Material>("Standard", name);
  }
  // Builds a renderer, optionally an outline effect, and the target that controls both. The mesh
  // and its materials are set before the effect is added, because the effect prepares the
  // renderer's mesh and compares its submeshes with the material count.
  engine::GameObject& MakeOutlined(const std::shared_ptr<engine::Mesh>& mesh, bool withOutline = true) {
    engine::GameObject& object = m_Scene.CreateObject("Body");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterials({Named("Plain"), Named("Plain2")});
    // Stays null without an outline, and the target must then work with its materials alone.
    TargetOutlineEffect* effect = nullptr;
    if (withOutline) {
      effect = &object.AddComponent<TargetOutlineEffect>();
      effect->m_MaskMaterial = Named("Mask");
      effect->m_FillMaterial = Named("Fill");
      // The instances are made when it is enabled: switch it off and on with its sources set.
      effect->SetEnabled(false);
      effect->SetEnabled(true);
    }
    auto& target = object.AddComponent<OutlineTarget>();
    target.m_NormalMaterial = Named("Normal");
    target.m_DayMaterial = Named("Day");
    target.m_NightMaterial = Named("Night");
    target.m_MeshOutline = effect;
    return object;
  }

  engine::Time m_Time;
  // Built from m_Time, so the clock has to stay declared above it.
  core::GameTimerComponent m_Timers{m_Time};
  framework::TweenManager m_Tweens;
  engine::Scene m_Scene;
};

TEST_F(OutlineFixture, TwoOutlinesOnOneMeshPrepareItOnce) {
  std::shared_ptr<engine::Mesh> mesh = TwoSubmeshQuads();
  MakeOutlined(mesh);
  EXPECT_TRUE(TargetOutlineEffect::WasProcessed(mesh));
  // Two submeshes and two materials satisfy the rule for a whole-mesh submesh, so 2 becomes 3. The
  // second outline finds the mesh already processed and leaves it at 3.
  EXPECT_EQ(mesh->GetSubMeshCount(), 3);
  const std::vector<glm::vec3> uv3 = mesh->GetUVs3(TargetOutlineEffect::kNormalsChannel);
  EXPECT_EQ(uv3, TargetOutlineEffect::AverageNormals(*mesh));
  MakeOutlined(mesh);
  EXPECT_EQ(mesh->GetSubMeshCount(), 3);
}

TEST_F(OutlineFixture, BakedNormalsAreUsedOnlyForTheirMesh) {
  std::shared_ptr<engine::Mesh> baked = TwoSubmeshQuads();
  std::shared_ptr<engine::Mesh> other = TwoSubmeshQuads();
  engine::GameObject& original = m_Scene.CreateObject("Authored");
  original.AddComponent<engine::MeshRenderer>().SetMesh(baked);
  auto& effect = original.AddComponent<TargetOutlineEffect>();
  effect.m_PrecomputeNormals = true;
  effect.OnAuthoringChange();
  ASSERT_EQ(effect.m_BakedMeshes.size(), 1u);
  // Every normal is replaced with (0, 1, 0), which averaging this mesh cannot give, so the channel
  // shows whether baked or computed data was used.
  const std::vector<glm::vec3> authored(baked->GetVertexCount(), glm::vec3(0, 1, 0));
  effect.m_BakedNormals[0].data = authored;

  // A fresh process: copies of the authored object wake with the baked data.
  TargetOutlineEffect::ForgetProcessedMeshes();
  // The copy shares the baked mesh. It is no longer marked as processed, so waking the copy
  // prepares it again, this time from the baked list.
  m_Scene.Instantiate(original);
  EXPECT_EQ(baked->GetUVs3(TargetOutlineEffect::kNormalsChannel), authored);
  engine::GameObject& third = m_Scene.CreateObject("Other");
  third.AddComponent<engine::MeshRenderer>().SetMesh(other);
  third.AddComponent<TargetOutlineEffect>(effect);  // the authored baked lists, another mesh
  // The baked lists name a different mesh, so no entry matches and the normals are computed from
  // this mesh.
  EXPECT_EQ(other->GetUVs3(TargetOutlineEffect::kNormalsChannel),
            TargetOutlineEffect::AverageNormals(*other));

  // Switching precomputation off drops the baked data.
  effect.m_PrecomputeNormals = false;
  effect.CheckBakedData();
  EXPECT_TRUE(effect.m_BakedMeshes.empty());
  EXPECT_TRUE(effect.m_BakedNormals.empty());
}

TEST_F(OutlineFixture, EnablingAppendsTheTwoInstancesAndDisablingTakesThemOff) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads());
  auto* renderer = object.GetComponent<engine::MeshRenderer>();
  auto* effect = object.GetComponent<TargetOutlineEffect>();
  // The renderer's own two materials keep their places, with the mask at index 2 and the fill at
  // index 3.
  ASSERT_EQ(renderer->GetMaterialCount(), 4u);
  EXPECT_EQ(renderer->GetSharedMaterial(2), effect->GetMaskInstance());
  EXPECT_EQ(renderer->GetSharedMaterial(3), effect->GetFillInstance());
  // The renderer gets an instance, not the source material, so a width or depth test written for
  // one object does not change another that uses the same source.
  EXPECT_NE(effect->GetFillInstance(), effect->m_FillMaterial);
  effect->SetEnabled(false);
  EXPECT_EQ(renderer->GetMaterialCount(), 2u);
  effect->SetEnabled(true);
  EXPECT_EQ(renderer->GetMaterialCount(), 4u);
}

TEST_F(OutlineFixture, OutlineOnAloneChangesNothingUntilAMarkedUpdateOrApplyNow) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads());
  auto* effect = object.GetComponent<TargetOutlineEffect>();
  const engine::FrameContext frame{};
  // Uses up the update left pending by enabling. Without it, the later frame step could apply the
  // outline switch and hide what this test is about.
  effect->OnFrameStep(frame);
  const auto width = [effect] {
    // The fallback of -1 tells a width that was never written from one written as 0.
    return effect->GetFillInstance()->GetFloat(OutlineMaterialParams::kWidth, -1.0f);
  };
  EXPECT_EQ(width(), 0.0f);
  effect->SetOutlineOn(true);
  effect->OnFrameStep(frame);
  EXPECT_EQ(width(), 0.0f);
  effect->ApplyNow();
  EXPECT_EQ(width(), 2.0f);
  // Unlike the outline switch, a mode change marks an update: the old width of 2 stays until the
  // next frame step writes 0 and the new depth tests.
  effect->SetMode(Mode::SilhouetteOnly);
  EXPECT_EQ(width(), 2.0f);
  effect->OnFrameStep(frame);
  EXPECT_EQ(width(), 0.0f);
  EXPECT_EQ(effect->GetFillInstance()->GetInt(OutlineMaterialParams::kDepthTest), 5);
  EXPECT_EQ(effect->GetMaskInstance()->GetInt(OutlineMaterialParams::kDepthTest), 4);
}

TEST_F(OutlineFixture, ByDayActivationWaitsOneTickThenTheHighlightTweensInHalfASecond) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads());
  auto* target = object.GetComponent<OutlineTarget>();
  auto* effect = object.GetComponent<TargetOutlineEffect>();
  target->Setup(false, 0.0f);
  EXPECT_TRUE(effect->GetOutlineOn());
  target->SetOutlineActive(true);
  EXPECT_FALSE(target->IsActive());
  // Even a delay of 0 goes through the timer, so activation lands on the next tick and not inside
  // the call.
  Step();
  EXPECT_TRUE(target->IsActive());
  EXPECT_TRUE(effect->IsEnabled());
  EXPECT_EQ(target->GetRendererMaterial(), target->GetNormalCopy());

  target->SetHighlighted(true);
  target->Refresh();
  EXPECT_EQ(target->GetRendererMaterial(), target->GetDayCopy());
  // The fade takes 0.5 s for a full unit of value, so 0 to 1 needs 32 frames.
  EXPECT_FLOAT_EQ(target->GetValueTweenSeconds(), 0.5f);
  Step(32);
  EXPECT_FLOAT_EQ(target->GetCurrentValue(), 1.0f);
  EXPECT_FLOAT_EQ(target->GetDayCopy()->GetFloat(OutlineMaterialParams::kHighlight), 1.0f);

  target->SetHighlighted(false);
  target->Refresh();
  EXPECT_FLOAT_EQ(target->GetValueTweenSeconds(), 0.5f);
  // The day copy stays on while the value fades out; going back to the normal material at once
  // would cut the fade short.
  EXPECT_EQ(target->GetRendererMaterial(), target->GetDayCopy());
  // 32 frames cover the 0.5 s fade, and one more leaves room for its end to be handled before the
  // material is checked.
  Step(33);
  EXPECT_FLOAT_EQ(target->GetCurrentValue(), 0.0f);
  EXPECT_EQ(target->GetRendererMaterial(), target->GetNormalCopy());

  target->SetOutlineActive(false);
  EXPECT_FALSE(target->IsActive());
  EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(OutlineFixture, AtNightTheMeshOutlineStaysOffAndTheValueGoesFromHalfToOneInAQuarterSecond) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads());
  auto* target = object.GetComponent<OutlineTarget>();
  auto* effect = object.GetComponent<TargetOutlineEffect>();
  target->Setup(true, 0.0f);
  target->SetOutlineActive(true);
  Step();
  // Activation at night swaps in the night copy at half highlight and leaves the mesh outline
  // disabled, unlike by day.
  EXPECT_FALSE(effect->IsEnabled());
  EXPECT_EQ(target->GetRendererMaterial(), target->GetNightCopy());
  EXPECT_FLOAT_EQ(target->GetNightCopy()->GetFloat(OutlineMaterialParams::kHighlight), 0.5f);

  // The current value starts at 0 after Setup; a first run to 0.5 puts it on the night base.
  target->SetHighlighted(true);
  target->Refresh();
  // One second is longer than any fade here, so the value has settled before the timed part
  // starts.
  Step(64);
  target->SetHighlighted(false);
  target->Refresh();
  // At night the value moves between 0.5 and 1. Half a unit at 0.5 s per unit takes 0.25 s, or 16
  // frames.
  EXPECT_FLOAT_EQ(target->GetValueTweenSeconds(), 0.25f);
  Step(16);
  EXPECT_FLOAT_EQ(target->GetCurrentValue(), 0.5f);
  target->SetHighlighted(true);
  target->Refresh();
  EXPECT_FLOAT_EQ(target->GetValueTweenSeconds(), 0.25f);
  EXPECT_EQ(target->GetRendererMaterial(), target->GetNightCopy());
  EXPECT_FALSE(effect->IsEnabled());
}

TEST_F(OutlineFixture, ReversingHalfwayTakesAsLongAsTheWayBack) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads(), false);
  auto* target = object.GetComponent<OutlineTarget>();
  target->Setup(false, 0.0f);
  target->SetOutlineActive(true);
  Step();
  target->SetHighlighted(true);
  target->Refresh();
  Step(16);  // a quarter second: half way
  EXPECT_NEAR(target->GetCurrentValue(), 0.5f, 1e-4f);
  target->SetHighlighted(false);
  target->Refresh();
  // The duration follows the distance left, not the full range: from 0.5 back to 0 is half a unit,
  // so 0.25 s.
  EXPECT_NEAR(target->GetValueTweenSeconds(), 0.25f, 1e-4f);
}

TEST_F(OutlineFixture, ASwitchOffDropsAnActivationStillWaiting) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads());
  auto* target = object.GetComponent<OutlineTarget>();
  target->Setup(false, 0.5f);
  target->SetOutlineActive(true);
  // 8 frames are 0.125 s of the 0.5 s delay, so the activation is still waiting when it is
  // switched off. The 64 frames after that run well past the moment it was due.
  Step(8);
  target->SetOutlineActive(false);
  Step(64);
  EXPECT_FALSE(target->IsActive());
  EXPECT_EQ(target->GetRendererMaterial(), target->GetNormalCopy());
}

TEST_F(OutlineFixture, WithoutAMeshOutlineTheMaterialsStillSwitch) {
  engine::GameObject& object = MakeOutlined(TwoSubmeshQuads(), false);
  auto* target = object.GetComponent<OutlineTarget>();
  target->Setup(false, 0.0f);
  target->SetOutlineActive(true);
  Step();
  target->SetHighlighted(true);
  target->Refresh();
  EXPECT_EQ(target->GetRendererMaterial(), target->GetDayCopy());
  // A second Setup makes new copies and returns to the set-up state.
  const auto firstDay = target->GetDayCopy();
  target->Setup(false, 0.0f);
  EXPECT_NE(target->GetDayCopy(), firstDay);
  EXPECT_FALSE(target->IsHighlighted());
  EXPECT_EQ(target->GetCurrentValue(), 0.0f);
}

TEST_F(OutlineFixture, ASceneFileCarriesTheOutlineComponents) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterOutlineComponents(registry);
  RegisterOutlineComponents(registry);  // a second call changes nothing
  // The outline target refers to its own object by id, and the night material is explicitly null,
  // which must load without an error.
  const char* text = R"({
    "objects": [
      {"id": "body", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": {"primitive": "box", "size": [1, 2, 1]},
          "materials": [{"name": "skin", "shader": "Standard"}]}},
        {"type": "TargetOutlineEffect", "fields": {"m_Mode": "OutlineVisible", "m_Width": 3,
          "m_MaskMaterial": {"name": "mask", "shader": "Outline/Mask"},
          "m_FillMaterial": {"name": "fill", "shader": "Outline/Fill"}}},
        {"type": "HumanOutlineTarget", "fields": {"m_NormalMaterial": {"name": "normal", "shader": "Standard"},
          "m_DayMaterial": {"name": "day", "shader": "Standard"}, "m_NightMaterial": null,
          "m_MeshOutline": {"ref": "body"}}}]}
    ]})";
  engine::Scene level("Level");
  sniper::test::LogCapture log;
  const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadText(text, "outline.json", level);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front().message);
  engine::GameObject* body = result.Find("body").Get();
  auto* effect = body->GetComponent<TargetOutlineEffect>();
  auto* target = body->GetComponent<HumanOutlineTarget>();
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(effect->GetMode(), Mode::OutlineVisible);
  EXPECT_EQ(effect->GetWidth(), 3.0f);
  // The box has one material of its own; the effect adds its mask and fill on loading, which makes
  // three.
  EXPECT_EQ(body->GetComponent<engine::MeshRenderer>()->GetMaterialCount(), 3u);
  EXPECT_EQ(target->m_NightMaterial, nullptr);
  target->Setup(false, 0.0f);
  EXPECT_EQ(target->m_MeshOutline.Get(), effect);
  EXPECT_TRUE(effect->GetOutlineOn());
  EXPECT_EQ(log.ErrorCount(), 0);

  // An unknown mode name must fail the load instead of falling back to a default. The same capture
  // is still running and stood at 0, so the single error belongs to this load.
  const engine::SceneLoadResult bad = engine::SceneLoader(registry).LoadText(
      R"({"objects": [{"components": [{"type": "TargetOutlineEffect", "fields": {"m_Mode": "Glow"}}]}]})",
      "bad.json", level);
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
}  // namespace sniper::level::test
