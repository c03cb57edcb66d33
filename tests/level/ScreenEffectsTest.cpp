/*
 * Checks how the camera image effects route a frame, by reading the blits that the null renderer
 * records. The fixture owns a scene with one camera; a test adds an effect to the camera's object,
 * calls Frame() and compares the source, destination, material and pass of the new records. An
 * empty destination stands for the screen and an empty material for a plain copy. The tests then
 * look at what has to be given back once the frame is over: temporaries, the frame texture and the
 * camera's target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/camera/KillMomentBlur.h"
#include "level/camera/ScopeNightVisionFilter.h"

namespace sniper::level::test {
namespace {

using Blit = engine::NullRenderer::BlitRecord;

// One camera with an effect on its object, drawn by the null renderer on a phone-sized screen.
class ScreenEffectsTest : public ::testing::Test {
 protected:
  // The override is static and so shared by the effects; it is set before a test can add one.
  ScreenEffectsTest() {
    engine::Screen::SetSize(1080, 2340);
    ScreenImageEffect::SetRendererOverride(&m_Renderer);
    m_CameraObject = &m_Scene.CreateObject("EffectCamera");
    m_Camera = &m_CameraObject->AddComponent<engine::Camera>();
  }
  // Takes the override away while m_Renderer still exists, since members are destroyed only after
  // this body. The default screen size is put back so that the next test does not inherit
  // 1080x2340.
  ~ScreenEffectsTest() override {
    ScreenImageEffect::SetRendererOverride(nullptr);
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  // The blits of one frame.
  std::vector<Blit> Frame() {
    // The records pile up over frames, so the count before rendering marks where this frame's
    // blits start.
    const std::size_t before = m_Renderer.GetBlits().size();
    m_Renderer.Render(m_Scene);
    return {m_Renderer.GetBlits().begin() + static_cast<std::ptrdiff_t>(before), m_Renderer.GetBlits().end()};
  }

  engine::NullRenderer m_Renderer;
  engine::Scene m_Scene{"EffectsTest"};
  engine::GameObject* m_CameraObject = nullptr;
  engine::Camera* m_Camera = nullptr;
};

TEST(KillMomentBlurSizeTest, TheBlurRunsAtAnEighthOfTheScreen) {
  struct Case {
    int width, height, blurWidth, blurHeight;
  };
  // The division drops the remainder: 2340 / 8 is 292.5 and gives 292, and 1085 / 8 is 135.625 and
  // gives 135. Rounding to nearest would fail both.
  for (const Case& c : {Case{1080, 2340, 135, 292}, Case{1280, 720, 160, 90}, Case{1085, 2347, 135, 293}}) {
    const glm::ivec2 size = KillMomentBlur::BlurTextureSize(c.width, c.height);
    EXPECT_EQ(size, glm::ivec2(c.blurWidth, c.blurHeight)) << c.width << "x" << c.height;
  }
}

TEST_F(ScreenEffectsTest, TheKillBlurDrawsTwoPassesThroughSmallTexturesReleasedInTheFrame) {
  auto& blur = m_CameraObject->AddComponent<KillMomentBlur>();
  blur.m_BlurMaterial = KillMomentBlur::CreateDefaultMaterial();
  blur.SampleDistance = 0.0f;
  blur.SampleStrength = 0.0f;  // at 0 the passes still run
  const std::vector<Blit> blits = Frame();
  // The order is a shrinking copy without a material, blur pass 0 from small to blurred, then pass
  // 1 from the full-size frame to the screen.
  ASSERT_EQ(blits.size(), 3u);
  const std::string frame = "EffectCamera frame";
  EXPECT_EQ(blits[0].source, frame);
  EXPECT_EQ(blits[0].destination, "KillMomentBlur small");
  EXPECT_EQ(blits[0].material, "");
  EXPECT_EQ(blits[1].source, "KillMomentBlur small");
  EXPECT_EQ(blits[1].destination, "KillMomentBlur blurred");
  EXPECT_EQ(blits[1].material, "KillMomentBlur");
  EXPECT_EQ(blits[1].pass, 0);
  EXPECT_EQ(blits[2].source, frame);
  EXPECT_EQ(blits[2].destination, "") << "to the screen";
  EXPECT_EQ(blits[2].pass, 1);
  ASSERT_EQ(m_Renderer.GetLastFrame().size(), 1u);
  // The camera drew into a texture during the frame, yet its target must be null again afterwards,
  // or the next frame would go to a texture already given back.
  EXPECT_TRUE(m_Renderer.GetLastFrame().front().toTexture);
  EXPECT_EQ(m_Camera->GetTargetTexture(), nullptr);
  EXPECT_EQ(m_Renderer.GetLiveTemporaryCount(), 0u);
  // The parameter may be absent or null; it must not still hold the blurred texture, which was
  // released within the frame.
  EXPECT_FALSE(blur.m_BlurMaterial->HasTexture(KillMomentBlur::kBlurredTextureParameter) &&
               blur.m_BlurMaterial->GetTexture(KillMomentBlur::kBlurredTextureParameter) != nullptr);
  // The fallback of -1 makes a strength that was never written fail instead of passing as 0.
  EXPECT_FLOAT_EQ(blur.m_BlurMaterial->GetFloat(KillMomentBlur::kSampleStrengthParameter, -1.0f), 0.0f);
}

// An empty materials list expects no blit at all, while a list holding one empty string expects
// one plain copy.
struct EffectCase {
  const char* name;
  bool nightVision;  // else the kill blur
  bool withMaterial;
  bool enabled;
  std::vector<std::string> materials;  // of the frame's blits, in order
};

class ScreenEffectCaseTest : public ScreenEffectsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ScreenEffectCaseTest, AnEffectDrawsOnlyWhenEnabledAndCopiesWithoutItsMaterial) {
  const EffectCase& c = GetParam();
  ScreenImageEffect* effect = nullptr;
  if (c.nightVision) {
    auto& filter = m_CameraObject->AddComponent<ScopeNightVisionFilter>();
    if (c.withMaterial) {
      filter.m_FilterMaterial = ScopeNightVisionFilter::CreateDefaultMaterial();
    }
    filter.SetNightVisionEnabled(c.enabled);
    effect = &filter;
  } else {
    auto& blur = m_CameraObject->AddComponent<KillMomentBlur>();
    if (c.withMaterial) {
      blur.m_BlurMaterial = KillMomentBlur::CreateDefaultMaterial();
    }
    blur.SetEnabled(c.enabled);
    effect = &blur;
  }
  std::vector<std::string> materials;
  for (const Blit& blit : Frame()) {
    // Without its material the kill blur must go straight to the screen too, with no detour
    // through small textures.
    EXPECT_EQ(blit.destination, "");
    materials.push_back(blit.material);
  }
  EXPECT_EQ(materials, c.materials);
  // A disabled effect leaves the camera drawing directly to the screen, so no blit is needed. An
  // enabled one takes the frame into a texture even without a material, which is why it still has
  // to copy.
  EXPECT_EQ(m_Renderer.GetLastFrame().front().toTexture, c.enabled);
  EXPECT_EQ(m_Renderer.GetLiveTemporaryCount(), 0u);
  EXPECT_EQ(effect->GetFrameTexture(), nullptr);
}

// The kill blur with its material is left to the test above, because its first two blits go to
// textures and would fail the destination check here.
INSTANTIATE_TEST_SUITE_P(Effects, ScreenEffectCaseTest,
                         ::testing::Values(EffectCase{"NightVision", true, true, true, {"ScopeNightVision"}},
                                           EffectCase{"NightVisionWithoutMaterial", true, false, true, {""}},
                                           EffectCase{"NightVisionOff", true, true, false, {}},
                                           EffectCase{"KillBlurWithoutMaterial", false, false, true, {""}},
                                           EffectCase{"KillBlurOff", false, true, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sniper::level::test
