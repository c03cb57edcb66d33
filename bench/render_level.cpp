#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/LevelHost.h"
#include "engine/camera/Screen.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/gl/GlRenderer.h"

namespace {

using namespace sniper;

// One frame of level 1 drawn offscreen with the scope open, at range(0) x range(1): the world,
// then the screens, waited for (Finish) so the time is the whole frame's on this machine's GL.
// Software GL: run with LP_NUM_THREADS set for a fixed number of raster threads.
void BM_RenderLevelOne(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  engine::platform::WindowDesc desc;
  desc.width = width;
  desc.height = height;
  desc.hidden = true;
  desc.offscreen = true;
  desc.resizable = false;
  std::shared_ptr<engine::platform::Window> window = engine::platform::SdlWindow::Open(desc);
  if (window == nullptr) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  bench::BenchDataDir data("render-level");
  app::GameHostConfig config = bench::LevelConfig(data.Path(), 1);
  config.window = window;
  auto host = std::make_unique<app::GameHost>(config);
  if (!bench::HoldScopeOpen(*host, width, height)) {
    state.SkipWithError("level 1 did not reach the open scope");
    return;
  }
  app::GameHost::Parts& parts = host->Components();
  engine::gl::GlRenderer& renderer = *parts.glRenderer;
  // The first frames compile the software GL's shader variants: not part of a frame's cost.
  for (int i = 0; i < 10; ++i) {
    renderer.Render(parts.world);
    renderer.RenderWidgets(parts.widgets);
    renderer.Finish();
  }
  for (auto _ : state) {
    renderer.Render(parts.world);
    renderer.RenderWidgets(parts.widgets);
    renderer.Finish();
  }
  const engine::gl::GlFrameStats& stats = renderer.GetLastFrameStats();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["uiGraphics"] = stats.uiGraphics;
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  host->Quit();
  host.reset();
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}
BENCHMARK(BM_RenderLevelOne)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
