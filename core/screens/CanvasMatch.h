#pragma once

namespace sniper::engine::ui {
class CanvasScaler;
}

namespace sniper::core {

// A layer's canvas scaler keeps its reference width on screens as narrow as the reference or
// narrower (match 0) and its reference height on wider ones (match 1). False, with nothing
// changed, for a size that is not positive.
bool MatchScalerToScreen(engine::ui::CanvasScaler& scaler, int screenWidth, int screenHeight);

}  // namespace sniper::core
