/*
 * Times a complete offscreen frame, world and interface, through the OpenGL renderer. Setup opens
 * a hidden window for the GL context, then fills a scene and a separate widget tree, neither of
 * which changes inside the loop. Each iteration draws the scene, draws the widgets over it and
 * waits for the GL. The static Screen size is changed for the run and put back at the end.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace {

using namespace sniper::engine;

// One 1280x720 frame drawn offscreen: ~300 lit boxes (a few shared meshes, a few colours) on a
// ground plane with fog, one camera, and a battle-screen-like canvas of images and texts. The GL
// work is waited for (Finish), so the time is the whole frame's on this machine's renderer.
void BM_Frame1280x720With300BoxesAndACanvas(benchmark::State& state) {
  // The last argument, 0, keeps a driver already chosen in the environment. This has to come
  // before the window is opened, because SDL picks its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::WindowDesc desc;
  desc.width = 1280;
  desc.height = 720;
  desc.hidden = true;
  desc.offscreen = true;
  auto window = platform::SdlWindow::Open(desc);
  if (window == nullptr) {
    // SkipWithError only marks the run as failed, so the return is needed to keep the renderer
    // from being built without a context.
    state.SkipWithError("no OpenGL context");
    return;
  }
  Screen::SetSize(1280, 720);
  // Declared after the window so that the context exists first; locals are destroyed in reverse
  // order, so the renderer also goes before the window.
  gl::GlRenderer renderer;
  renderer.SetScreenSize(1280, 720);

  Scene scene("Bench");
  RenderSettings& settings = scene.GetRenderSettings();
  settings.fogEnabled = true;
  settings.fogMode = FogMode::Linear;
  // With linear fog an object 350 away is half fogged: (350 - 100) / (600 - 100). The farthest box
  // centre is about 361 from the camera, so the boxes stay visible.
  settings.fogStartDistance = 100.0f;
  settings.fogEndDistance = 600.0f;
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.GetTransform().SetPosition({0, 15, -40});
  cameraObject.GetTransform().LookAt({0, 0, 60});
  cameraObject.AddComponent<Camera>();
  auto ground = std::make_shared<Material>("Standard", "ground");
  ground->SetColor("_Color", {0.85f, 0.75f, 0.55f, 1.0f});
  GameObject& groundObject = scene.CreateObject("Ground");
  MeshRenderer& groundRenderer = groundObject.AddComponent<MeshRenderer>();
  groundRenderer.SetMesh(MeshPrimitives::Plane(1000, 1000));
  groundRenderer.SetSharedMaterials({ground});

  const std::shared_ptr<Mesh> meshes[] = {MeshPrimitives::Box({2, 2, 2}), MeshPrimitives::Box({6, 4, 5}),
                                          MeshPrimitives::Box({1, 3, 1})};
  std::shared_ptr<Material> colours[4];
  for (int i = 0; i < 4; ++i) {
    colours[i] = std::make_shared<Material>("Standard", "box" + std::to_string(i));
    colours[i]->SetColor("_Color", {0.3f + 0.15f * static_cast<float>(i), 0.5f, 0.7f - 0.1f * static_cast<float>(i), 1.0f});
  }
  // A fixed seed repeats the same layout, which keeps runs comparable.
  Random random(11);
  for (int i = 0; i < 300; ++i) {
    GameObject& box = scene.CreateObject("Box");
    box.GetTransform().SetPosition({random.Range(-120.0f, 120.0f), 1.0f, random.Range(0.0f, 300.0f)});
    box.GetTransform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
    MeshRenderer& r = box.AddComponent<MeshRenderer>();
    // 3 and 4 share no factor, so the indices run through all 12 pairs of mesh and material, 25
    // boxes to each. Box 5 gets mesh 2 and colour 1.
    r.SetMesh(meshes[i % 3]);
    r.SetSharedMaterials({colours[i % 4]});
  }

  ui::WidgetTree widgets;
  widgets.SetScreenSize(1280, 720);
  ui::Widget& canvas = widgets.CreateWidget("Battle");
  canvas.AddComponent<ui::Canvas>();
  // 1280/1920 and 720/1080 are both 2/3, so the screen has the same ratio to the reference by
  // width and by height.
  canvas.AddComponent<ui::CanvasScaler>().SetReferenceResolution({1920, 1080});
  for (int i = 0; i < 12; ++i) {
    ui::Widget& icon = widgets.CreateWidget("Bullet" + std::to_string(i), &canvas);
    icon.Rect().SetAnchors({0, 0}, {0, 0});
    // A row from the bottom left corner: centres 50 apart and icons 40 wide leave gaps of 10.
    icon.Rect().SetAnchoredPosition({60.0f + 50.0f * static_cast<float>(i), 60.0f});
    icon.Rect().SetSizeDelta({40, 40});
    icon.AddComponent<ui::Image>().SetColor({1, 0.8f, 0.2f, 1});
  }
  for (int i = 0; i < 4; ++i) {
    ui::Widget& label = widgets.CreateWidget("Label" + std::to_string(i), &canvas);
    label.Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    // Anchored to the top centre, so negative offsets go down: -60, -110, -160 and -210, with 2
    // units between labels 48 high.
    label.Rect().SetAnchoredPosition({0, -60.0f - 50.0f * static_cast<float>(i)});
    label.Rect().SetSizeDelta({800, 48});
    ui::Text& text = label.AddComponent<ui::Text>();
    text.SetText("Targets left: " + std::to_string(7 - i) + "   Time 01:2" + std::to_string(i));
    text.SetFontSize(36);
    text.SetAlignment(ui::TextAnchor::MiddleCenter);
  }

  for (auto _ : state) {
    renderer.Render(scene);
    renderer.RenderWidgets(widgets);
    // Without the wait the loop could time little more than the issuing of GL commands.
    renderer.Finish();
  }
  // The counters describe the last frame only, which stands for the others because the content is
  // fixed.
  state.counters["drawCalls"] = renderer.GetLastFrameStats().drawCalls;
  state.counters["triangles"] = static_cast<double>(renderer.GetLastFrameStats().triangles);
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
BENCHMARK(BM_Frame1280x720With300BoxesAndACanvas)->Unit(benchmark::kMillisecond);

}  // namespace
