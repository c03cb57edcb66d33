#pragma once

#include <cstdint>

namespace sniper::engine {
struct RenderSettings;
}

namespace sniper::level {

class LevelLightingProfile;

// The two copies between a lighting profile and a scene's render settings.
class LightingProfileUtility {
 public:
  // Shared by every profile and not stored with a scene: the default reflection resolution, 0 until
  // a capture has run in the process.
  static std::int32_t ReflectionSize;

  static void Apply(const LevelLightingProfile& profile, engine::RenderSettings& settings);
  // The exact reverse of Apply, ReflectionSize included.
  static void Capture(LevelLightingProfile& profile, const engine::RenderSettings& settings);
};

}  // namespace sniper::level
