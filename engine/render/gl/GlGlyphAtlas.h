#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/gl/GlApi.h"

namespace sniper::engine::gl {

struct GlGlyph {
  int page = -1;  // -1: nothing to draw (a space)
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  // The bitmap's box relative to the pen on the baseline, pixels, y down (as the font stores it).
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

// One TrueType font rasterised on demand into coverage pages (one byte per pixel), per whole
// pixel size. Glyph positions follow the font's own advances and kerning in font units, scaled
// once, so a line is as wide as FontMetrics measures it. Private to the GL renderer.
class GlGlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  // A font that cannot be read logs one error; every glyph then has nothing to draw.
  explicit GlGlyphAtlas(const std::string& fontPath);
  ~GlGlyphAtlas();
  GlGlyphAtlas(const GlGlyphAtlas&) = delete;
  GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

  bool IsLoaded() const;
  const GlGlyph& Glyph(std::uint32_t codePoint, int pixelSize);
  GLuint PageTexture(int page) const { return m_Pages[static_cast<std::size_t>(page)].texture; }

  float Ascent(float pixelSize) const;
  float Descent(float pixelSize) const;  // negative: below the baseline
  float LineHeight(float pixelSize) const;
  // Pen positions of each code point of one line (pixels from the line start), and the line width.
  struct LaidOutLine {
    std::vector<std::uint32_t> codePoints;
    std::vector<float> penX;
    float width = 0.0f;
  };
  LaidOutLine Layout(std::string_view utf8Line, float pixelSize) const;

 private:
  struct Page {
    GLuint texture = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
  };
  struct Impl;
  bool Place(int width, int height, int& page, int& x, int& y);

  std::unique_ptr<Impl> m_Impl;
  std::vector<Page> m_Pages;
  std::map<std::uint64_t, GlGlyph> m_Glyphs;
};

}  // namespace sniper::engine::gl
