#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sniper::app {
class GameHost;
}
namespace sniper::engine::platform {
class Window;
}

// The real game in an offscreen OpenGL window, and its frames against committed reference images
// in tests/data/golden/ (SNIPER_UPDATE_GOLDEN=1 rewrites them). Frames are deterministic on one
// Mesa build; other rasterisers may differ along edges, hence the tolerance.
namespace sniper::scenarios {

inline constexpr int kGoldenWidth = 1280;
inline constexpr int kGoldenHeight = 720;

// A hidden window of the golden size, or null where no OpenGL 3.3 context can be made.
std::shared_ptr<engine::platform::Window> OpenGoldenWindow();

// Through the --screenshot path, so the test sees what the program writes; shot is where the
// frame is written. Fails the test on a mismatch; skips it after rewriting the reference.
void ExpectMatchesGolden(app::GameHost& host, const std::filesystem::path& shot, const std::string& name);

}  // namespace sniper::scenarios
