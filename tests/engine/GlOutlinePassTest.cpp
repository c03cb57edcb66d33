/*
 * Renders one box with three materials, its own colour, an outline mask and an outline fill, and
 * reads pixels along the middle row to see where the ring appears. Body, ring and sky are pure
 * red, green and blue, so a pixel tells exactly which of them was drawn there. The place to sample
 * comes from projecting a box edge through the same camera that draws the frame, so it follows the
 * field of view without fixed coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/Assets.h"

// Mesh outlines drawn offscreen: a box seen face on, with the mask and fill materials after its own.
namespace sniper::engine::gl {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Takes y from the bottom, like the camera's screen points, and turns it into the image's row from
// the top.
glm::ivec3 PixelAt(const RgbaImage& image, int x, int yFromBottom) {
  std::uint8_t c[4];
  image.Channels(x, image.height - 1 - yFromBottom, c);
  return {c[0], c[1], c[2]};
}

class GlOutlinePassTest : public ::testing::Test {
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
      GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    }
    Screen::SetSize(kWidth, kHeight);
    GlRendererConfig config;
    // The temporary directory is gone once this statement ends, so the renderer finds no texture
    // files there. These materials need none.
    config.texturesDir = test::TempDir().Path();
    m_Renderer = std::make_unique<GlRenderer>(config);
    m_Renderer->SetScreenSize(kWidth, kHeight);
    m_Scene.GetRenderSettings().skyColor = {0.0f, 0.0f, 1.0f, 1.0f};

    GameObject& cameraObject = m_Scene.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    // The camera is placed before it is turned, because the direction to the origin depends on
    // where it stands.
    cameraObject.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    m_Camera = &cameraObject.AddComponent<Camera>();

    std::shared_ptr<Mesh> box = MeshPrimitives::Box(glm::vec3(1.5f));
    std::vector<glm::vec3> smooth;
    for (const glm::vec3& p : box->GetVertices()) {
      // The signs of a vertex give the diagonal of its corner: (0.75, -0.75, -0.75) becomes (1,
      // -1, -1) at length 1, about 0.577 on each axis. Vertices at the same corner get the same
      // direction whichever face they belong to, where face normals would differ.
      smooth.push_back(glm::normalize(glm::sign(p)));
    }
    box->SetUVs(3, smooth);
    auto body = std::make_shared<Material>("Unlit", "body");
    body->SetColor("_Color", {1.0f, 0.0f, 0.0f, 1.0f});
    m_Mask = std::make_shared<Material>("Outline/Mask", "mask");
    m_Mask->SetInt("_ZTest", 8);
    m_Fill = std::make_shared<Material>("Outline/Fill", "fill");
    m_Fill->SetInt("_ZTest", 8);
    m_Fill->SetColor("_OutlineColor", {0.0f, 1.0f, 0.0f, 1.0f});
    m_Fill->SetFloat("_OutlineWidth", 6.0f);
    GameObject& object = m_Scene.CreateObject("Box");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(box);
    // The mask and the fill come after the body's own material in the list, and each entry costs
    // one draw call of the same mesh.
    renderer.SetSharedMaterials({body, m_Mask, m_Fill});
  }
  void TearDown() override {
    // The window owns the OpenGL context, so it must outlive the renderer.
    m_Renderer.reset();
    m_Window.reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  RgbaImage Draw() {
    m_Renderer->Render(m_Scene);
    return m_Renderer->ReadScreen();
  }
  // The screen column of one of the box's side edges on the middle row.
  int RightEdge() const {
    // Projects a point on the face nearest the camera, half of the box's 1.5 away from its middle.
    // That face is seen largest, so its side is the outline of the whole box.
    return static_cast<int>(std::lround(m_Camera->WorldToScreenPoint({-0.75f, 0.0f, -0.75f}).x));
  }

  std::unique_ptr<platform::SdlWindow> m_Window;
  std::unique_ptr<GlRenderer> m_Renderer;
  Scene m_Scene{"OutlineTest"};
  Camera* m_Camera = nullptr;
  std::shared_ptr<Material> m_Mask;
  std::shared_ptr<Material> m_Fill;
};

TEST_F(GlOutlinePassTest, TheFillDrawsARingOfItsWidthOutsideTheObjectOnly) {
  // Whichever way the screen's x runs, the edge right of the centre.
  const int right = std::max(RightEdge(), kWidth - RightEdge());
  ASSERT_GT(right, kWidth / 2);
  // Keeps the farthest sample, 12 pixels outside the edge, within the image.
  ASSERT_LT(right + 12, kWidth);
  const RgbaImage image = Draw();
  const int middle = kHeight / 2;
  EXPECT_EQ(PixelAt(image, kWidth / 2, middle), glm::ivec3(255, 0, 0)) << "the object keeps its own pixels";
  // The outline is 6 pixels wide, so a sample 3 pixels out falls inside the ring and one 12 pixels
  // out falls beyond it. Both keep clear of the borders, where rounding could matter.
  EXPECT_EQ(PixelAt(image, right + 3, middle), glm::ivec3(0, 255, 0)) << "the ring just outside";
  EXPECT_EQ(PixelAt(image, right + 12, middle), glm::ivec3(0, 0, 255)) << "sky beyond the width";
  // One mesh drawn with three materials.
  EXPECT_EQ(m_Renderer->GetLastFrameStats().drawCalls, 3);

  // The fill material is shared with the renderer, so changing it here takes effect in the next
  // Draw. The pixel that was green must now show the sky.
  m_Fill->SetFloat("_OutlineWidth", 0.0f);
  const RgbaImage thin = Draw();
  EXPECT_EQ(PixelAt(thin, right + 3, middle), glm::ivec3(0, 0, 255)) << "width 0 draws no ring";
  EXPECT_EQ(PixelAt(thin, kWidth / 2, middle), glm::ivec3(255, 0, 0));
}

TEST_F(GlOutlinePassTest, TheMaskTintsTheObjectByItsColourEnable) {
  m_Mask->SetFloat("_ColorEnable", 1.0f);
  const RgbaImage image = Draw();
  // The centre was red with the mask's colour off. Now it takes the green of the outline, which
  // this fixture sets on the fill material alone.
  EXPECT_EQ(PixelAt(image, kWidth / 2, kHeight / 2), glm::ivec3(0, 255, 0));
}

}  // namespace
}  // namespace sniper::engine::gl
