#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/ui/Component.h"

namespace sniper::engine::ui {

enum class ScaleMode : std::uint8_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1, FitReference = 2 };
const char* ToString(ScaleMode mode);

// Scales a root canvas so a layout made at the reference resolution fits the screen. With screen
// size the scale is the geometric blend of the width and height ratios, weighted by match (0 width,
// 1 height); FitReference takes the smaller ratio, so the whole reference rectangle shows on any
// screen and the canvas grows along the other axis (match width on screens narrower than the
// reference, height on wider ones, chosen again whenever the screen changes).
class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  const char* TypeName() const override { return "CanvasScaler"; }

  ScaleMode GetScaleMode() const { return m_Mode; }
  void SetScaleMode(ScaleMode mode) { m_Mode = mode; }
  glm::vec2 GetReferenceResolution() const { return m_ReferenceResolution; }
  void SetReferenceResolution(glm::vec2 r) { m_ReferenceResolution = r; }
  float GetMatchWidthOrHeight() const { return m_Match; }
  void SetMatchWidthOrHeight(float match) { m_Match = match; }
  float GetScaleFactor() const { return m_ScaleFactor; }
  void SetScaleFactor(float f) { m_ScaleFactor = f; }

  // The factor for a screen of this size.
  float ComputeScaleFactor(glm::vec2 screenSize) const;

 private:
  ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
  glm::vec2 m_ReferenceResolution{1920.0f, 1080.0f};
  float m_Match = 0.0f;
  float m_ScaleFactor = 1.0f;  // used in ConstantPixelSize mode
};

}  // namespace sniper::engine::ui
