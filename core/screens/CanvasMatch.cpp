/*
 * Chooses which reference axis a canvas scaler follows, by comparing the screen's aspect ratio
 * with the reference's.
 */
#include "core/screens/CanvasMatch.h"

#include "engine/ui/CanvasScaler.h"

namespace sniper::core {

bool MatchScalerToScreen(engine::ui::CanvasScaler& scaler, int screenWidth, int screenHeight) {
  const glm::vec2 reference = scaler.GetReferenceResolution();
  if (reference.x <= 0.0f || reference.y <= 0.0f || screenWidth <= 0 || screenHeight <= 0) {
    return false;
  }
  const float referenceAspect = reference.x / reference.y;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // Against 1920 x 1080 (1.778), a 1024 x 768 screen (1.333) gives 0 and 2340 x 1080 (2.167) gives
  // 1.
  scaler.SetMatchWidthOrHeight(screenAspect <= referenceAspect ? 0.0f : 1.0f);
  return true;
}

}  // namespace sniper::core
