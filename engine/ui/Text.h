#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace sniper::engine::ui {

enum class TextAnchor : std::uint8_t {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
const char* ToString(TextAnchor anchor);

// A label. Its preferred size comes from the font's real glyph advances, so it is the same on
// every run and machine that has the font.
class Text : public ComponentOf<Text, MaskableGraphic> {
 public:
  const char* TypeName() const override { return "Text"; }

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text) { m_Text = std::move(text); SetVerticesDirty(); }
  int GetFontSize() const { return m_FontSize; }
  void SetFontSize(int size) { m_FontSize = size; SetVerticesDirty(); }
  // A font file path; empty means the default font.
  const std::string& GetFont() const { return m_Font; }
  void SetFont(std::string fontPath) { m_Font = std::move(fontPath); }
  TextAnchor GetAlignment() const { return m_Alignment; }
  void SetAlignment(TextAnchor a) { m_Alignment = a; }
  float GetLineSpacing() const { return m_LineSpacing; }
  void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }

  // The scale from layout units to pixels: the root canvas's scale factor.
  float PixelsPerUnit() const;
  // The width the text needs with nothing limiting it (widest line), in layout units: measured
  // in pixels at the pixel font size, divided by PixelsPerUnit.
  float GetPreferredWidth() const;
  float GetPreferredHeight() const;

 private:
  std::string m_Text;
  std::string m_Font;
  int m_FontSize = 14;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  float m_LineSpacing = 1.0f;
};

// A drop shadow drawn under a graphic's geometry; Outline draws it on four sides.
class Shadow : public ComponentOf<Shadow> {
 public:
  const char* TypeName() const override { return "Shadow"; }
  glm::vec4 GetEffectColor() const { return m_EffectColor; }
  void SetEffectColor(glm::vec4 c) { m_EffectColor = c; }
  glm::vec2 GetEffectDistance() const { return m_EffectDistance; }
  void SetEffectDistance(glm::vec2 d) { m_EffectDistance = d; }

 private:
  glm::vec4 m_EffectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 m_EffectDistance{1.0f, -1.0f};
};

class Outline : public ComponentOf<Outline, Shadow> {
 public:
  const char* TypeName() const override { return "Outline"; }
};

}  // namespace sniper::engine::ui
