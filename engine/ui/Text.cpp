/*
 * Measures how much room a label needs. Both sizes are taken at the pixel font size and divided by
 * the canvas scale, so they come out in layout units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Widget.h"

namespace sniper::engine::ui {

const char* ToString(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft: return "UpperLeft";
    case TextAnchor::UpperCenter: return "UpperCenter";
    case TextAnchor::UpperRight: return "UpperRight";
    case TextAnchor::MiddleLeft: return "MiddleLeft";
    case TextAnchor::MiddleCenter: return "MiddleCenter";
    case TextAnchor::MiddleRight: return "MiddleRight";
    case TextAnchor::LowerLeft: return "LowerLeft";
    case TextAnchor::LowerCenter: return "LowerCenter";
    case TextAnchor::LowerRight: return "LowerRight";
  }
  return "Unknown";
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  const float s = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  // Callers divide by this, so a zero or negative scale becomes 1.
  return s > 0.0f ? s : 1.0f;
}

float Text::GetPreferredWidth() const {
  const float ppu = PixelsPerUnit();
  const FontMetrics& font = FontMetrics::Get(m_Font);
  const float pixelSize = static_cast<float>(m_FontSize) * ppu;
  float widest = 0.0f;
  std::string_view rest = m_Text;
  while (true) {
    const auto newline = rest.find('\n');
    // On the last line newline is npos, and substr then takes all that is left. At scale 2, font
    // size 14 is measured at 28 pixels, and a 90 pixel line gives 45 units.
    widest = std::max(widest, font.LineWidth(rest.substr(0, newline), pixelSize));
    if (newline == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(newline + 1);
  }
  return widest / ppu;
}

float Text::GetPreferredHeight() const {
  const float ppu = PixelsPerUnit();
  const FontMetrics& font = FontMetrics::Get(m_Font);
  // Empty text still counts as one line, and a trailing newline adds one. Line spacing scales
  // every line, the last included.
  const auto lines = 1 + std::count(m_Text.begin(), m_Text.end(), '\n');
  return static_cast<float>(lines) * font.LineHeight(static_cast<float>(m_FontSize) * ppu) * m_LineSpacing / ppu;
}

}  // namespace sniper::engine::ui
