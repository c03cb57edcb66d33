#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

namespace sniper::screens {

// What every icon of one burst shares: start and end in screen pixels, the burst radius, the
// travel speed (pixels per second) and the arrival action (run once per arriving icon).
struct CoinFlyParams {
  glm::vec3 From{0.0f};
  glm::vec3 To{0.0f};
  float BurstRadius = 0.0f;
  std::function<void()> OnArrive;
  float FlySpeed = 0.0f;
};

using CoinFlyParamsPtr = std::shared_ptr<const CoinFlyParams>;

}  // namespace sniper::screens
