/*
 * Draws the night vision and blur effects offscreen and checks single pixels of the result. The
 * scene has a camera but no objects, so every frame starts as one flat reddish colour and a
 * difference comes from the effect's shader. DrawThrough puts a material between the camera's
 * frame and the screen for one draw, and the log capture held by the fixture shows whether a
 * shader or pass was missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The screen effects' blit shaders, offscreen: each renderer registers them, and they draw what
// the effects ask for.
namespace sniper::engine::gl {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 64;

struct Rgb {
  int r, g, b;
};

// Image rows run from the top down while the tests count y upwards, so y 0 of a 64-pixel image
// reads row 63.
Rgb PixelAt(const RgbaImage& image, int x, int yFromBottom) {
  std::uint8_t c[4];
  image.Channels(x, image.height - 1 - yFromBottom, c);
  return {c[0], c[1], c[2]};
}

class GlEffectShadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::WindowDesc desc;
    desc.width = kWidth;
    desc.height = kHeight;
    desc.hidden = true;
    desc.offscreen = true;
    desc.resizable = false;
    m_Window = platform::SdlWindow::Open(desc);
    if (m_Window == nullptr) {
      // Skipping in SetUp leaves out the test body, but TearDown still runs, with a null renderer
      // and window.
      GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    }
    Screen::SetSize(kWidth, kHeight);
    GlRendererConfig config;
    config.texturesDir = m_Textures.Path();
    m_Renderer = std::make_unique<GlRenderer>(config);
    m_Renderer->SetScreenSize(kWidth, kHeight);
    GameObject& object = m_Scene.CreateObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetClearMode(CameraClearMode::SolidColor);
    // In bytes this is 204, 51, 51; the 204 in the red channel is what the blur test looks for.
    camera.SetBackgroundColor({0.8f, 0.2f, 0.2f, 1.0f});
  }
  void TearDown() override {
    // The renderer goes first because its OpenGL objects belong to the window's context.
    m_Renderer.reset();
    m_Window.reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  // The camera's frame, then the pass through the material to the screen.
  RgbaImage DrawThrough(const Material& material, int pass) {
    // The pass holds the material by reference. That works because the pass is removed again
    // before this method returns, while the caller's material still exists.
    m_Renderer->AddScreenPass(
        "effect", [&material, pass](GlRenderer& r, const RenderTexture& source, RenderTexture* destination) {
          r.Blit(&source, destination, &material, pass);
        });
    m_Renderer->Render(m_Scene);
    m_Renderer->RemoveScreenPass("effect");
    return m_Renderer->ReadScreen();
  }

  test::LogCapture m_Log;
  test::TempDir m_Textures;
  std::unique_ptr<platform::SdlWindow> m_Window;
  std::unique_ptr<GlRenderer> m_Renderer;
  Scene m_Scene{"GlEffects"};
};

TEST_F(GlEffectShadersTest, NightVisionTintsTheFrameGreen) {
  const Material night("ScopeNightVision", "night");
  const Rgb centre = PixelAt(DrawThrough(night, 0), kWidth / 2, kHeight / 2);
  // The frame has four times as much red as green going in, so a lead of 40 for green cannot come
  // from a plain copy.
  EXPECT_GT(centre.g, centre.r + 40);
  EXPECT_GT(centre.g, centre.b + 40);
  EXPECT_EQ(m_Log.ErrorCount(), 0) << "the shaders compile and the pass exists";
}

TEST_F(GlEffectShadersTest, TheBlurCombinesTowardTheEdgesByStrengthAndLeavesTheFrameAtZero) {
  Material blur("KillMomentBlur", "blur");
  blur.SetFloat("_SampleDist", 0.17f);
  blur.SetFloat("_SampleStrength", 0.0f);
  RenderTextureDesc desc;
  // An eighth of the screen in each direction, 8 by 8 pixels.
  desc.width = kWidth / 8;
  desc.height = kHeight / 8;
  desc.name = "Blurred";
  std::shared_ptr<RenderTexture> blurred = m_Renderer->GetTemporary(desc);
  ASSERT_NE(blurred, nullptr);
  blur.SetTexture("_BlurTex", blurred);
  // The small texture holds black: the combine shows it where the strength lets it through.
  ASSERT_TRUE(
      m_Renderer->RegisterBlitShader("Test/Black", {"void main() { o_Color = vec4(0.0, 0.0, 0.0, 1.0); }"}));
  const Material black("Test/Black", "black");
  // The black shader reads no source, so none is given. This fills the small texture with a colour
  // that stands out against the frame's red of 204.
  m_Renderer->Blit(nullptr, blurred.get(), &black, 0);

  // Pass 1 combines the frame with _BlurTex; pass 0, drawn at the end, is the blur itself. At
  // strength 0 even the corner, where the blurred image shows most, must keep the frame's colour.
  RgbaImage image = DrawThrough(blur, 1);
  const Rgb corner0 = PixelAt(image, 1, 1);
  EXPECT_NEAR(corner0.r, 204, 3) << "strength 0 shows the frame unchanged";
  // The same material is changed and drawn again: the corner now turns towards black while the
  // centre stays within 12 of 204.
  blur.SetFloat("_SampleStrength", 5.0f);
  image = DrawThrough(blur, 1);
  const Rgb corner = PixelAt(image, 1, 1);
  const Rgb centre = PixelAt(image, kWidth / 2, kHeight / 2);
  EXPECT_LT(corner.r, 60) << "the edge takes the blurred image";
  EXPECT_NEAR(centre.r, 204, 12) << "the centre stays sharp";
  image = DrawThrough(blur, 0);
  EXPECT_NEAR(PixelAt(image, kWidth / 2, kHeight / 2).r, 204, 3) << "a flat frame blurs to itself";
  m_Renderer->ReleaseTemporary(blurred);
  EXPECT_EQ(m_Log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::engine::gl
