/*
 * Renders small scenes and widget trees into an offscreen window and checks the pixels: meshes,
 * camera order, projected shadows, fog, particles, render textures, blits, user interface and
 * text. The fixture holds one scene and one widget tree; a test fills them through the Add helpers
 * and calls Draw, which renders the scene, then the widgets over it, and reads the screen back.
 * Expected places are mostly found by projecting world points through the test's camera. One
 * separate test checks the projector's pixel bounds with matrices alone, without a window.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlProjectorPass.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// Renders small scenes offscreen (SDL's offscreen driver, Mesa's software GL) and checks pixels.
// The golden test compares with tests/data/golden/; SNIPER_UPDATE_GOLDEN=1 rewrites the references.
namespace sniper::engine::gl {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

struct Rgb {
  int r, g, b;
};

// Widgets and screen points count y from the bottom, the image counts rows from the top, so y 0 of
// a 120-pixel image is row 119.
Rgb PixelAt(const RgbaImage& image, int x, int yFromBottom) {
  std::uint8_t c[4];
  image.Channels(x, image.height - 1 - yFromBottom, c);
  return {c[0], c[1], c[2]};
}

// Compares each channel by itself, so a colour may be off by up to the tolerance in all three at
// once. The slack covers rounding in the shaders and the frame buffer.
bool Near(Rgb a, Rgb b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Adding 0.5 before the cut rounds to the nearest byte: 0.5 becomes 127.5 and then 128.
Rgb ToRgb(const glm::vec4& c) {
  return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f), static_cast<int>(c.b * 255.0f + 0.5f)};
}

// Tests that compare exact colours pass an unlit shader. With the default one, light changes the
// colour, so those tests use loose bounds or a reference image.
std::shared_ptr<Material> Flat(const glm::vec4& color, const std::string& shader = "Standard") {
  auto m = std::make_shared<Material>(shader, "flat");
  m->SetColor("_Color", color);
  return m;
}

class GlRendererTest : public ::testing::Test {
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
      // The rest of the setup needs the context, and a skipped setup keeps the test body from
      // running. TearDown still runs and resets pointers that are null.
      GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    }
    Screen::SetSize(kWidth, kHeight);
    GlRendererConfig config;
    config.texturesDir = test::TempDir().Path();  // gone at once: every texture is missing
    m_Renderer = std::make_unique<GlRenderer>(config);
    m_Renderer->SetScreenSize(kWidth, kHeight);
    m_Widgets.SetScreenSize(kWidth, kHeight);
    RenderSettings& s = m_Scene.GetRenderSettings();
    s.skyColor = {0.4f, 0.6f, 0.9f, 1.0f};
    s.ambientColor = {0.4f, 0.4f, 0.4f, 1.0f};
    s.sunDirection = {0.3f, -1.0f, 0.6f};
    s.sunColor = {1.0f, 1.0f, 1.0f, 1.0f};
    s.sunIntensity = 0.6f;
  }
  void TearDown() override {
    // The renderer's OpenGL objects live in the window's context, so it is destroyed before the
    // window.
    m_Renderer.reset();
    m_Window.reset();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt, float depth = 0.0f) {
    // The name comes from the depth, so cameras at depths 0 and 1 are Camera0 and Camera1.
    GameObject& object = m_Scene.CreateObject("Camera" + std::to_string(static_cast<int>(depth)));
    object.GetTransform().SetPosition(position);
    // Turned after it is placed, because the direction depends on the position.
    object.GetTransform().LookAt(lookAt);
    Camera& camera = object.AddComponent<Camera>();
    camera.SetDepth(depth);
    return camera;
  }

  MeshRenderer& AddMesh(const std::string& name, std::shared_ptr<Mesh> mesh, const glm::vec3& position,
                        std::shared_ptr<Material> material) {
    GameObject& object = m_Scene.CreateObject(name);
    object.GetTransform().SetPosition(position);
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterials({std::move(material)});
    return renderer;
  }

  ui::Widget& AddCanvas(int order = 0) {
    ui::Widget& w = m_Widgets.CreateWidget("Canvas" + std::to_string(order));
    w.AddComponent<ui::Canvas>().SetSortingOrder(order);
    return w;
  }

  // A widget with its bottom-left corner at (x, y) in screen pixels.
  ui::Widget& AddRect(ui::Widget& parent, const std::string& name, float x, float y, float w, float h) {
    ui::Widget& widget = m_Widgets.CreateWidget(name, &parent);
    // With anchors and pivot all in the bottom-left corner, the position is an offset from the
    // parent's corner and the size delta is the size itself. Under a nested parent the coordinates
    // count from that parent, not from the screen.
    widget.Rect().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    widget.Rect().SetPivot({0.0f, 0.0f});
    widget.Rect().SetAnchoredPosition({x, y});
    widget.Rect().SetSizeDelta({w, h});
    return widget;
  }

  ui::Image& AddImage(ui::Widget& parent, const std::string& name, float x, float y, float w, float h, glm::vec4 color) {
    ui::Image& image = AddRect(parent, name, x, y, w, h).AddComponent<ui::Image>();
    image.SetColor(color);
    return image;
  }

  RgbaImage Draw() {
    m_Renderer->Render(m_Scene);
    // The widgets are drawn second so that they lie over the scene. A test without a camera gets
    // them on black.
    m_Renderer->RenderWidgets(m_Widgets);
    return m_Renderer->ReadScreen();
  }

  std::unique_ptr<platform::SdlWindow> m_Window;
  std::unique_ptr<GlRenderer> m_Renderer;
  Scene m_Scene{"GlTest"};
  ui::WidgetTree m_Widgets;
};

TEST_F(GlRendererTest, DrawsABoxLitAndFlatOnTheSky) {
  AddCamera({0, 1, -5}, {0, 0.5f, 0});
  const glm::vec4 red(0.9f, 0.1f, 0.1f, 1.0f);
  AddMesh("Box", MeshPrimitives::Box({1.5f, 1.5f, 1.5f}), {0, 0.5f, 0}, Flat(red));
  const RgbaImage image = Draw();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  EXPECT_TRUE(Near(PixelAt(image, 2, kHeight - 3), ToRgb(m_Scene.GetRenderSettings().skyColor))) << "sky in the corner";
  const Rgb centre = PixelAt(image, kWidth / 2, kHeight / 2);
  // The box is lit, so its red depends on the angle to the sun. The bounds only ask for a clearly
  // red pixel.
  EXPECT_GT(centre.r, 100);
  EXPECT_LT(centre.g, 60);
  EXPECT_LT(centre.b, 60);
  EXPECT_EQ(m_Renderer->GetLastFrameStats().cameras, 1);
  EXPECT_EQ(m_Renderer->GetLastFrameStats().drawCalls, 1);

  // The same frame twice gives the same pixels.
  EXPECT_EQ(Draw().pixels, image.pixels);
}

TEST_F(GlRendererTest, CullsBackFacesOfOurClockwiseWinding) {
  AddMesh("Floor", MeshPrimitives::Plane(4, 4), {0, 0, 0}, Flat({0.1f, 0.8f, 0.1f, 1.0f}, "Unlit/Color"));
  // The small z offset keeps the view direction from being exactly parallel to the world's up
  // axis, where the roll of a look-at is not defined.
  Camera& camera = AddCamera({0, 3, 0.01f}, {0, 0, 0});
  const RgbaImage above = Draw();
  EXPECT_TRUE(Near(PixelAt(above, kWidth / 2, kHeight / 2), ToRgb({0.1f, 0.8f, 0.1f, 1.0f}))) << "seen from above";
  // The same plane from the other side: its triangles now appear with the opposite winding, so the
  // sky has to show through.
  camera.GetTransform().SetPosition({0, -3, 0.01f});
  camera.GetTransform().LookAt({0, 0, 0});
  const RgbaImage below = Draw();
  EXPECT_TRUE(Near(PixelAt(below, kWidth / 2, kHeight / 2), ToRgb(m_Scene.GetRenderSettings().skyColor)))
      << "the back of the plane is not drawn";
}

TEST_F(GlRendererTest, CamerasDrawInDepthOrderWithClearModesAndCullingMasks) {
  Camera& back = AddCamera({0, 0, -5}, {0, 0, 0}, 0.0f);
  back.SetClearMode(CameraClearMode::SolidColor);
  back.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
  Camera& front = AddCamera({0, 0, -5}, {0, 0, 0}, 1.0f);
  // Clears depth alone, so the colours drawn by the first camera stay and the second adds its box
  // to them.
  front.SetClearMode(CameraClearMode::DepthOnly);
  MeshRenderer& left = AddMesh("Left", MeshPrimitives::Box({1, 1, 1}), {-1.5f, 0, 0}, Flat({1, 1, 0, 1}, "Unlit"));
  MeshRenderer& right = AddMesh("Right", MeshPrimitives::Box({1, 1, 1}), {1.5f, 0, 0}, Flat({0, 1, 1, 1}, "Unlit"));
  left.GetGameObject().SetLayer(5);
  right.GetGameObject().SetLayer(6);
  // Each camera sees one of the two boxes, so both colours in one frame prove that both cameras
  // drew.
  back.SetCullingMask(LayerBit(5));
  front.SetCullingMask(LayerBit(6));
  RgbaImage image = Draw();
  // The list is in depth order, so entry 0 is the back camera. Both cameras share position and
  // direction at this point, so the columns hold for either of them.
  const int leftX = static_cast<int>(Camera::GetAllCameras(m_Scene)[0]->WorldToScreenPoint({-1.5f, 0, 0}).x);
  const int rightX = static_cast<int>(Camera::GetAllCameras(m_Scene)[0]->WorldToScreenPoint({1.5f, 0, 0}).x);
  EXPECT_TRUE(Near(PixelAt(image, leftX, kHeight / 2), {255, 255, 0}));
  EXPECT_TRUE(Near(PixelAt(image, rightX, kHeight / 2), {0, 255, 255}));
  EXPECT_TRUE(Near(PixelAt(image, kWidth / 2, kHeight - 2), {0, 0, 0})) << "the solid clear of the first camera";

  // A later camera that clears its colour hides the first; a mask without layer 5 hides the left box.
  EXPECT_EQ(m_Renderer->GetLastFrameStats().cameras, 2);
  // A skybox clear covers the whole screen, so whatever the camera below drew would be lost. The
  // renderer may leave that camera out, and the frame then counts one camera.
  front.SetClearMode(CameraClearMode::Skybox);
  image = Draw();
  EXPECT_TRUE(Near(PixelAt(image, leftX, kHeight / 2), ToRgb(m_Scene.GetRenderSettings().skyColor)));
  EXPECT_TRUE(Near(PixelAt(image, rightX, kHeight / 2), {0, 255, 255}));
  EXPECT_EQ(m_Renderer->GetLastFrameStats().cameras, 1) << "the hidden camera is not drawn at all";

  // A narrower field of view makes the same box cover more of the screen.
  front.SetCullingMask(LayerBit(5));
  // Aimed straight at the left box so that it stays in the middle when the field narrows.
  front.GetTransform().LookAt({-1.5f, 0, 0});
  // Counts the yellow pixels of the left box over the whole image, as a measure of how large it
  // appears.
  const auto covered = [&](const RgbaImage& im) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        n += Near(PixelAt(im, x, y), {255, 255, 0}) ? 1 : 0;
      }
    }
    return n;
  };
  const int wide = covered(Draw());
  front.SetFieldOfView(20.0f);
  const int narrow = covered(Draw());
  // The covered area grows with the square of the magnification, so the much narrower field must
  // give more than four times the pixels.
  EXPECT_GT(narrow, wide * 4);
  // A far plane in front of the box draws nothing of it.
  front.SetFarClipPlane(2.0f);
  // The box starts more than 4 units in front of the camera, well behind a far plane at 2.
  EXPECT_EQ(covered(Draw()), 0);
}

// A blob shadow: a silhouette camera draws its casters white over black into a texture, and a
// projector on the same spot lays that texture over the ground below.
TEST_F(GlRendererTest, AProjectedSilhouetteDarkensTheGroundUnderItsCasterOnly) {
  constexpr int kCasterLayer = 7;
  const glm::vec4 sand(0.8f, 0.7f, 0.5f, 1.0f);
  AddMesh("Ground", MeshPrimitives::Plane(40, 40), {0, 0, 0}, Flat(sand, "Unlit/Color"));
  MeshRenderer& caster = AddMesh("Caster", MeshPrimitives::Box({1, 1, 1}), {0, 1, 0}, Flat({1, 0, 0, 1}, "Unlit"));
  caster.GetGameObject().SetLayer(kCasterLayer);
  caster.SetEnabled(true);

  RenderTextureDesc desc;
  desc.width = desc.height = 64;
  // The silhouette is flat white on black, so one colour channel and no depth buffer are enough.
  desc.depthBits = 0;
  desc.format = TextureFormat::R8;
  desc.name = "Silhouette";
  auto texture = std::make_shared<RenderTexture>(desc);
  GameObject& shadow = m_Scene.CreateObject("Shadow");
  shadow.GetTransform().SetPosition({0, 10, 0});
  shadow.GetTransform().LookAt({0, 0, 0});
  Camera& silhouette = shadow.AddComponent<Camera>();
  // Below the eye's depth of 0, so in depth order the silhouette is in the texture before the
  // eye's frame projects it.
  silhouette.SetDepth(-10.0f);
  silhouette.SetOrthographic(true);
  // The size is half the height of the view, so the camera covers 5 units to each side of the
  // point below it. The 64 pixels then span 10 units.
  silhouette.SetOrthographicSize(5.0f);
  silhouette.SetClearMode(CameraClearMode::SolidColor);
  silhouette.SetBackgroundColor({0, 0, 0, 1});
  silhouette.SetTargetTexture(texture);
  // Only the caster may be drawn here; the ground would fill the whole picture with white.
  silhouette.SetCullingMask(LayerBit(kCasterLayer));
  silhouette.SetReplacementShader("Silhouette", "RenderType");
  Projector& projector = shadow.AddComponent<Projector>();
  projector.SetOrthographic(true);
  // Has to match the silhouette camera's size. Both sit on the same object, so with equal boxes
  // each texel falls straight below the part of the caster that drew it.
  projector.SetOrthographicSize(5.0f);
  projector.SetNearClipPlane(0.1f);
  // The object is 10 above the ground, so the ground lies well within the range from 0.1 to 20.
  projector.SetFarClipPlane(20.0f);
  // Keeps the caster from receiving its own shadow.
  projector.SetIgnoreLayers(LayerBit(kCasterLayer));
  auto material = std::make_shared<Material>("Projector/Shadow", "shadow");
  material->SetTexture(GlProjectorPass::kTextureParameter, texture);
  material->SetFloat(GlProjectorPass::kStrengthParameter, 0.8f);
  projector.SetMaterial(material);

  Camera& eye = AddCamera({0, 8, -8}, {0, 0, 0});
  eye.SetClearMode(CameraClearMode::SolidColor);
  eye.SetBackgroundColor({0, 0, 0, 1});
  // Hide the caster from the eye: only its shadow is left on the ground.
  eye.SetCullingMask(~LayerBit(kCasterLayer));
  const auto brightness = [](Rgb c) { return c.r + c.g + c.b; };
  const glm::vec2 under = eye.WorldToScreenPoint({0, 0, 0});
  // 3.5 units to the side is still inside the projector's box, which reaches 5, but outside the
  // caster's half width of 0.5. It shows that the box alone darkens nothing.
  const glm::vec2 beside = eye.WorldToScreenPoint({3.5f, 0, 0});
  RgbaImage image = Draw();
  // The sand's channels add up to about 511, so the pixel has to fall below about 204.
  EXPECT_LT(brightness(PixelAt(image, static_cast<int>(under.x), static_cast<int>(under.y))),
            brightness(ToRgb(sand)) * 2 / 5)
      << "the shadow below the caster";
  EXPECT_TRUE(Near(PixelAt(image, static_cast<int>(beside.x), static_cast<int>(beside.y)), ToRgb(sand)))
      << "inside the box but away from the caster";

  // The caster moved to the box's side takes its shadow along; with no caster there is none.
  caster.GetTransform().SetPosition({3.5f, 1, 0});
  image = Draw();
  EXPECT_TRUE(Near(PixelAt(image, static_cast<int>(under.x), static_cast<int>(under.y)), ToRgb(sand)));
  // A looser limit than the first one, about 306 of 511, for the shadow at the side.
  EXPECT_LT(brightness(PixelAt(image, static_cast<int>(beside.x), static_cast<int>(beside.y))),
            brightness(ToRgb(sand)) * 3 / 5);
  caster.GetGameObject().SetActive(false);
  // With no active caster the texture holds just its black background, and black must leave the
  // ground as it is.
  image = Draw();
  EXPECT_TRUE(Near(PixelAt(image, static_cast<int>(beside.x), static_cast<int>(beside.y)), ToRgb(sand)));
}

// The pixels a projector's box can reach on one object: its share of the object's bounds,
// clipped in front of the eye.
TEST(GlProjectorPassPixels, ThePartOfTheBoxInsideTheBoundsInFrontOfTheEye) {
  // An eye 2 above the ground that looks along -z with a square view of 60 degrees. The expected
  // pixels below follow from this and the 100 by 100 viewport.
  const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f) *
                                   glm::lookAt(glm::vec3(0, 2, 0), glm::vec3(0, 2, -10), glm::vec3(0, 1, 0));
  const glm::ivec2 viewport(100, 100);
  const glm::ivec4 all(0, 0, 100, 100);
  // Projectors looking straight down from 10 up (their space's z runs up, so the ground is at -10).
  const auto downFrom = [](glm::vec3 at) { return glm::lookAt(at, at - glm::vec3(0, 10, 0), glm::vec3(0, 0, -1)); };
  // A thin, wide slab at height 0. It is much larger than the projector boxes, so the covered
  // pixels depend on the box and not on the ground's edges.
  const Bounds ground{{0, -0.05f, 0}, {100, 0.1f, 100}};
  struct Case {
    const char* what;
    glm::mat4 toProjector;
    glm::vec3 boxMin;
    glm::vec3 boxMax;
    bool empty;
  };
  // From 10 up, a box down to -20 reaches through the ground, while one that ends at -5 stops 5
  // above it. The third box does cross the ground, but at z 10, behind an eye that looks towards
  // -z.
  const std::vector<Case> cases = {
      {"a small patch of ground ahead", downFrom({0, 10, -10}), {-1, -1, -20}, {1, 1, -0.1f}, false},
      {"a box that ends above the ground", downFrom({0, 10, -10}), {-1, -1, -5}, {1, 1, -0.1f}, true},
      {"a patch behind the eye", downFrom({0, 10, 10}), {-1, -1, -20}, {1, 1, -0.1f}, true},
  };
  for (const Case& c : cases) {
    const glm::ivec4 r =
        GlProjectorPass::CoveredPixels(c.toProjector, c.boxMin, c.boxMax, ground, viewProjection, viewport, all);
    // The result is x, y, width and height, and a width of 0 or less means that no pixel is
    // reached.
    EXPECT_EQ(r.z <= 0, c.empty) << c.what;
  }
  // The patch 10 ahead of an eye 2 up lies below the middle of the view and is narrow.
  const glm::ivec4 patch = GlProjectorPass::CoveredPixels(downFrom({0, 10, -10}), {-1, -1, -20}, {1, 1, -0.1f}, ground,
                                                          viewProjection, viewport, all);
  // At depth 10 the view reaches 5.77 to each side, so ground 2 below the eye appears about a
  // third of the way from the middle to the bottom, near row 33. Two units of width at depth 9
  // span columns of about 40 to 60.
  EXPECT_LT(patch.y + patch.w, 50);
  EXPECT_LT(patch.z, 30);
  EXPECT_GT(patch.x, 30);
  // Ground round the eye's feet: only the part in front is kept, down to the bottom of the view.
  const glm::ivec4 feet = GlProjectorPass::CoveredPixels(downFrom({0, 10, 0}), {-5, -5, -20}, {5, 5, -0.1f}, ground,
                                                         viewProjection, viewport, all);
  EXPECT_GT(feet.z, 0);
  // The bottom of the view meets the ground about 3.5 ahead, and the patch runs from under the eye
  // to 5 ahead, so it has to touch row 0. Corners behind the eye would project to wrong places if
  // they were not clipped first.
  EXPECT_EQ(feet.y, 0);
  EXPECT_LT(feet.y + feet.w, 50);
}

TEST_F(GlRendererTest, FogTurnsFarThingsToTheFogColour) {
  RenderSettings& s = m_Scene.GetRenderSettings();
  s.fogEnabled = true;
  s.fogMode = FogMode::Linear;
  s.fogColor = {0.8f, 0.7f, 0.5f, 1.0f};
  s.fogStartDistance = 5.0f;
  s.fogEndDistance = 20.0f;
  AddCamera({0, 0, 0}, {0, 0, 1});
  // At distance 3 the box is nearer than the fog's start at 5 and keeps its pure blue. The far box
  // at 40 lies past the end at 20 and takes the fog colour completely.
  AddMesh("Near", MeshPrimitives::Box({1, 1, 1}), {-0.8f, 0, 3}, Flat({0, 0, 1, 1}, "Unlit"));
  AddMesh("Far", MeshPrimitives::Box({20, 20, 1}), {0, 0, 40}, Flat({0, 0, 1, 1}, "Unlit"));
  const RgbaImage image = Draw();
  const int nearX = static_cast<int>(Camera::GetAllCameras(m_Scene)[0]->WorldToScreenPoint({-0.8f, 0, 3}).x);
  EXPECT_TRUE(Near(PixelAt(image, nearX, kHeight / 2), {0, 0, 255}));
  // Sampled to the right of the middle because the near box stands on the left.
  EXPECT_TRUE(Near(PixelAt(image, kWidth / 2 + 20, kHeight / 2), ToRgb(s.fogColor)));
}

TEST_F(GlRendererTest, AChangedMeshIsUploadedAgain) {
  AddCamera({0, 0, -5}, {0, 0, 0});
  auto mesh = MeshPrimitives::Box({1, 1, 1});
  AddMesh("Box", mesh, {0, 0, 0}, Flat({1, 0, 0, 1}, "Unlit"));
  // This first draw puts the mesh on the graphics card; the second one has to notice that the copy
  // there is out of date.
  EXPECT_TRUE(Near(PixelAt(Draw(), kWidth / 2, kHeight / 2), {255, 0, 0}));
  std::vector<glm::vec3> moved = mesh->GetVertices();
  for (glm::vec3& v : moved) {
    v.x += 3.0f;
  }
  // Same mesh object, new contents. The box now starts at x 2.5, so the middle of the screen must
  // show the sky; a stale copy would still be red there.
  mesh->SetVertices(moved);
  EXPECT_TRUE(Near(PixelAt(Draw(), kWidth / 2, kHeight / 2), ToRgb(m_Scene.GetRenderSettings().skyColor)));
}

TEST_F(GlRendererTest, ParticlesAreBillboards) {
  AddCamera({0, 0, -5}, {0, 0, 0});
  GameObject& object = m_Scene.CreateObject("Smoke");
  ParticleSystem& particles = object.AddComponent<ParticleSystem>();
  // With no speed and a point shape the particles stay at the object's position, which the camera
  // sees in the middle of the screen.
  particles.GetMain().startSpeedMin = particles.GetMain().startSpeedMax = 0.0f;
  particles.GetMain().startSizeMin = particles.GetMain().startSizeMax = 2.0f;
  particles.GetMain().startColor = {1, 1, 1, 1};
  particles.GetShape().kind = ParticleShapeKind::Point;
  particles.GetEmission().bursts.push_back(ParticleBurst{0.0f, 3});
  particles.Play();
  // Play alone draws nothing yet; a short step lets the burst at time 0 come out. The assert that
  // follows keeps an empty system from being taken for a drawing error.
  particles.Simulate(0.05f);
  ASSERT_GT(particles.GetParticleCount(), 0);
  const RgbaImage image = Draw();
  EXPECT_TRUE(Near(PixelAt(image, kWidth / 2, kHeight / 2), {255, 255, 255}, 10));
  EXPECT_GE(m_Renderer->GetLastFrameStats().particles, 1);
}

TEST_F(GlRendererTest, RenderTexturesBlitsAndScreenPasses) {
  // A camera draws into a texture that a raw image shows on the screen.
  Camera& scope = AddCamera({0, 0, -5}, {0, 0, 0});
  scope.SetClearMode(CameraClearMode::SolidColor);
  scope.SetBackgroundColor({1, 0, 1, 1});
  RenderTextureDesc desc;
  desc.width = 32;
  desc.height = 32;
  desc.depthBits = 24;
  desc.name = "ScopeView";
  scope.SetTargetTexture(std::make_shared<RenderTexture>(desc));
  ui::Widget& canvas = AddCanvas();
  ui::Widget& lens = AddRect(canvas, "Lens", 10, 10, 40, 40);
  // The raw image finds the texture by name, so this string has to equal the name in the texture's
  // description.
  lens.AddComponent<ui::RawImage>().SetTexture("ScopeView");
  RgbaImage image = Draw();
  // The lens covers 10 to 50 in both directions, so this pixel lies within it and the one at 100
  // lies outside.
  EXPECT_TRUE(Near(PixelAt(image, 30, 30), {255, 0, 255}));
  EXPECT_TRUE(Near(PixelAt(image, 100, 100), {0, 0, 0})) << "no camera draws the screen";

  // A screen pass carries what the screen cameras drew through a registered shader.
  scope.SetTargetTexture(nullptr);
  lens.SetActive(false);
  // The source holds only a main function. It uses _MainTex, v_Uv and o_Color without declaring
  // them, so the renderer has to supply those declarations when it registers the shader.
  ASSERT_TRUE(m_Renderer->RegisterBlitShader("Test/Invert", {"void main() { o_Color = vec4(1.0 - texture(_MainTex, v_Uv).rgb, 1.0); }"}));
  auto invert = std::make_shared<Material>("Test/Invert", "invert");
  // Captures the shared pointer by value, so the material lives as long as the pass does.
  m_Renderer->AddScreenPass("invert", [invert](GlRenderer& r, const RenderTexture& source, RenderTexture* destination) {
    r.Blit(&source, destination, invert.get(), 0);
  });
  image = Draw();
  // The scope camera now clears the screen to (1, 0, 1), and one minus that is (0, 1, 0). Once the
  // pass is removed, magenta has to come back.
  EXPECT_TRUE(Near(PixelAt(image, 100, 100), {0, 255, 0})) << "magenta inverted";
  m_Renderer->RemoveScreenPass("invert");
  EXPECT_TRUE(Near(PixelAt(Draw(), 100, 100), {255, 0, 255}));

  // Temporaries come back through the pool; an unknown one is refused with one error.
  auto temporary = m_Renderer->GetTemporary(desc);
  ASSERT_NE(temporary, nullptr);
  m_Renderer->ReleaseTemporary(temporary);
  // The same description gives back the very object that was released, which shows that the pool
  // reuses textures.
  EXPECT_EQ(m_Renderer->GetTemporary(desc), temporary);
  test::LogCapture capture;
  // This texture was made here and not by GetTemporary, so the pool does not know it and logs an
  // error.
  m_Renderer->ReleaseTemporary(std::make_shared<RenderTexture>(desc));
  EXPECT_EQ(capture.ErrorCount(), 1);
  // A material whose shader has no such pass copies, and says so once.
  Material unknown("Test/Unknown", "unknown");
  m_Renderer->Blit(temporary.get(), nullptr, &unknown, 0);
  m_Renderer->Blit(temporary.get(), nullptr, &unknown, 0);
  // One error from the refused release and one from the two blits together; a message for each
  // blit would make it 3.
  EXPECT_EQ(capture.ErrorCount(), 2);
}

TEST_F(GlRendererTest, APictureDrawnIntoATextureKeepsItsClearBackgroundOverTheScreen) {
  // An icon camera clears to nothing: where it drew nothing, what lies under the raw image shows.
  Camera& icon = AddCamera({0, 0, -5}, {0, 0, 0});
  icon.SetClearMode(CameraClearMode::SolidColor);
  // Alpha 0 is the point of the test: the picture is empty, and an opaque background would hide
  // the cell below it.
  icon.SetBackgroundColor({0, 0, 0, 0});
  RenderTextureDesc desc;
  desc.width = 32;
  desc.height = 32;
  desc.depthBits = 24;
  desc.name = "IconView";
  icon.SetTargetTexture(std::make_shared<RenderTexture>(desc));
  ui::Widget& canvas = AddCanvas();
  AddImage(canvas, "Cell", 10, 10, 40, 40, {1, 0, 0, 1});
  // Added after the cell and at the same place, so it is drawn over it. Red at the sampled pixel
  // then means the empty picture let the cell through.
  AddRect(canvas, "Icon", 10, 10, 40, 40).AddComponent<ui::RawImage>().SetTexture("IconView");
  EXPECT_TRUE(Near(PixelAt(Draw(), 30, 30), {255, 0, 0}));
}

TEST_F(GlRendererTest, CanvasesImagesFillGroupsAndMasks) {
  ui::Widget& low = AddCanvas(0);
  ui::Widget& high = AddCanvas(5);
  // Drawn later in the tree but under the higher canvas.
  AddImage(high, "Top", 0, 0, 40, 40, {0, 0, 1, 1});
  AddImage(low, "Bottom", 0, 0, 80, 80, {1, 0, 0, 1});
  ui::Image& bar = AddImage(low, "Bar", 0, 100, 100, 10, {0, 1, 0, 1});
  bar.SetType(ui::ImageType::Filled);
  // A quarter of the 100-pixel bar fills x from 0 to 25, so the sample at 10 is green and the one
  // at 50 shows the black behind.
  bar.SetFillAmount(0.25f);
  ui::Widget& faded = AddRect(low, "Faded", 100, 0, 40, 40);
  // The group's alpha applies to the widgets inside it: white at 0.5 over black gives about 128.
  faded.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
  AddImage(faded, "White", 0, 0, 40, 40, {1, 1, 1, 1});
  ui::Image& window = AddImage(low, "Window", 100, 50, 20, 20, {1, 1, 0, 1});
  // The mask still cuts its children to the window's rectangle while its own yellow is not drawn.
  window.GetWidget().AddComponent<ui::Mask>().SetShowMaskGraphic(false);
  // The position counts from the window's corner at (100, 50), so this image would span x from 90
  // to 130. The mask cuts it to 100 to 120, which is why the samples at 95 and 125 stay black.
  AddImage(window.GetWidget(), "Inside", -10, -10, 40, 40, {0, 1, 1, 1});

  const RgbaImage image = Draw();
  // This pixel lies in both images. Blue on top means that the canvas order decides, since the red
  // image was added later.
  EXPECT_TRUE(Near(PixelAt(image, 20, 20), {0, 0, 255})) << "higher sorting order on top";
  EXPECT_TRUE(Near(PixelAt(image, 60, 60), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(image, 10, 105), {0, 255, 0}));
  EXPECT_TRUE(Near(PixelAt(image, 50, 105), {0, 0, 0})) << "beyond the fill amount";
  EXPECT_TRUE(Near(PixelAt(image, 120, 20), {128, 128, 128}, 3)) << "half alpha over black";
  EXPECT_TRUE(Near(PixelAt(image, 110, 60), {0, 255, 255})) << "inside the mask";
  EXPECT_TRUE(Near(PixelAt(image, 95, 60), {0, 0, 0})) << "clipped by the mask";
  EXPECT_TRUE(Near(PixelAt(image, 125, 60), {0, 0, 0})) << "clipped by the mask";
}

TEST_F(GlRendererTest, TextIsDrawnInsideItsRectangleAndMissingSpritesWarnOnce) {
  ui::Widget& canvas = AddCanvas();
  ui::Text& text = AddRect(canvas, "Label", 10, 40, 140, 40).AddComponent<ui::Text>();
  text.SetText("SNIPER 42");
  text.SetFontSize(24);
  text.SetColor({1, 1, 1, 1});
  text.SetAlignment(ui::TextAnchor::MiddleCenter);
  AddImage(canvas, "Icon", 0, 0, 10, 10, {1, 0, 0, 1}).SetSprite("no_such_sprite");
  test::LogCapture capture;
  const RgbaImage image = Draw();
  // A second frame looks for the sprite again, and the warning must still have been given just
  // once.
  Draw();
  EXPECT_EQ(capture.CountContaining(log::Level::Warn, "no_such_sprite"), 1);
  EXPECT_EQ(capture.ErrorCount(), 0);
  EXPECT_TRUE(Near(PixelAt(image, 5, 5), {255, 0, 0})) << "a missing sprite draws flat";
  int inside = 0;
  int outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = PixelAt(image, x, y);
      // Takes pixels that are bright in all three channels, which leaves out the red icon. Each
      // one is then counted as inside or outside the label's rectangle.
      if (p.r > 128 && p.g > 128 && p.b > 128) {
        (x >= 10 && x < 150 && y >= 40 && y < 80 ? inside : outside) += 1;
      }
    }
  }
  // Asks for a fair number of lit pixels without fixing the letter shapes, which depend on the
  // font's rendering.
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

// A little of everything in one frame, against a committed reference image.
TEST_F(GlRendererTest, MatchesTheGoldenImage) {
  AddCamera({0, 2, -6}, {0, 0.5f, 0});
  AddMesh("Ground", MeshPrimitives::Plane(20, 20), {0, 0, 0}, Flat({0.45f, 0.6f, 0.3f, 1.0f}));
  MeshRenderer& box = AddMesh("Box", MeshPrimitives::Box({1.5f, 1.5f, 1.5f}), {0, 0.75f, 0}, Flat({0.8f, 0.3f, 0.2f, 1.0f}));
  box.GetTransform().SetEulerAngles({0, 30, 0});
  ui::Widget& canvas = AddCanvas();
  AddImage(canvas, "Panel", 8, 8, 60, 16, {0.1f, 0.1f, 0.1f, 0.7f});
  ui::Text& text = AddRect(canvas, "Score", 8, 8, 60, 16).AddComponent<ui::Text>();
  text.SetText("42 kills");
  text.SetFontSize(12);
  text.SetColor({1, 0.9f, 0.3f, 1});
  text.SetAlignment(ui::TextAnchor::MiddleCenter);
  const RgbaImage image = Draw();

  const auto reference = test::TestDataDir() / "golden" / "gl_box_ui.png";
  // With the variable set, the test writes the current frame as the new reference and ends as
  // skipped, so such a run does not count as a passed comparison.
  if (std::getenv("SNIPER_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(WritePng(reference, image));
    GTEST_SKIP() << "wrote " << reference;
  }
  const RgbaImage expected = ReadPng(reference);
  // A pixel counts as different when it is off by more than 8, and 160 * 120 / 200 = 96 such
  // pixels are allowed. The size is checked first, because a pixel count means little for images
  // of different sizes.
  const ImageDifference diff = CompareImages(image, expected, 8);
  ASSERT_TRUE(diff.sameSize) << reference;
  // Software rasterisers of other Mesa versions may differ along edges.
  EXPECT_LE(diff.pixelsOverTolerance, kWidth * kHeight / 200) << "max channel delta " << diff.maxChannelDelta;
}

}  // namespace
}  // namespace sniper::engine::gl
