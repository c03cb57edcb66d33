/*
 * Maps design frames to names and sizes, and gives a screen root the scaler that fits its frame.
 * Apply takes the frame from the root's settings and looks up its size for the scaler.
 */
#include "core/screens/ScreenFit.h"

#include "core/screens/ScreenFormSettings.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widget.h"

namespace sniper::core {

const char* ToString(ScreenFrame frame) {
  switch (frame) {
    case ScreenFrame::Landscape:
      return "Landscape";
    case ScreenFrame::Portrait:
      return "Portrait";
    case ScreenFrame::Dialog:
      return "Dialog";
  }
  return "Unknown";
}

std::optional<ScreenFrame> ScreenFrameFromName(std::string_view name) {
  // Matching against ToString keeps both directions in agreement; the match is case-sensitive. A
  // new frame must be added to this list to be found.
  for (const ScreenFrame frame : {ScreenFrame::Landscape, ScreenFrame::Portrait, ScreenFrame::Dialog}) {
    if (name == ToString(frame)) {
      return frame;
    }
  }
  return std::nullopt;
}

glm::vec2 ScreenFit::SizeOf(ScreenFrame frame) {
  switch (frame) {
    case ScreenFrame::Portrait:
      return kPortraitFrame;
    case ScreenFrame::Dialog:
      return kDialogFrame;
    case ScreenFrame::Landscape:
      break;
  }
  // Landscape and values outside the enum both get 1920 x 1080.
  return kLandscapeFrame;
}

void ScreenFit::Apply(engine::ui::Widget& root) {
  // This also makes a second call on the same root do nothing.
  if (root.GetComponent<engine::ui::CanvasScaler>() != nullptr) {
    return;
  }
  const auto* settings = root.GetComponent<ScreenFormSettings>();
  const ScreenFrame frame = settings != nullptr ? settings->GetFrame() : ScreenFrame::Landscape;
  auto& scaler = root.AddComponent<engine::ui::CanvasScaler>();
  scaler.SetScaleMode(engine::ui::ScaleMode::FitReference);
  scaler.SetReferenceResolution(SizeOf(frame));
}

}  // namespace sniper::core
