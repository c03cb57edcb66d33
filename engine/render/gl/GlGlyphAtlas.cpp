#include "engine/render/gl/GlGlyphAtlas.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "engine/log/Log.h"

namespace sniper::engine::gl {
namespace {

// One code point of UTF-8; a malformed byte reads as U+FFFD and is skipped alone.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  int need = 0;
  std::uint32_t cp = 0;
  if (b0 < 0x80) {
    i += 1;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0) {
    need = 1;
    cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2;
    cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3;
    cp = b0 & 0x07u;
  } else {
    i += 1;
    return 0xFFFD;
  }
  for (int k = 1; k <= need; ++k) {
    const std::size_t at = i + static_cast<std::size_t>(k);
    if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
      i += 1;
      return 0xFFFD;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[at]) & 0x3Fu);
  }
  i += static_cast<std::size_t>(need) + 1;
  return cp;
}

}  // namespace

struct GlGlyphAtlas::Impl {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool loaded = false;
  float unitsPerEm = 1.0f;
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
};

GlGlyphAtlas::GlGlyphAtlas(const std::string& fontPath) : m_Impl(std::make_unique<Impl>()) {
  std::ifstream in(fontPath, std::ios::binary);
  if (in) {
    m_Impl->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!m_Impl->bytes.empty() &&
      stbtt_InitFont(&m_Impl->info, m_Impl->bytes.data(), stbtt_GetFontOffsetForIndex(m_Impl->bytes.data(), 0)) != 0) {
    m_Impl->loaded = true;
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_Impl->info, 1.0f);
    m_Impl->unitsPerEm = scale > 0.0f ? 1.0f / scale : 1.0f;
    stbtt_GetFontVMetrics(&m_Impl->info, &m_Impl->ascent, &m_Impl->descent, &m_Impl->lineGap);
  } else {
    log::Error("GlRenderer: cannot read the font '{}'; texts are not drawn", fontPath);
  }
}

GlGlyphAtlas::~GlGlyphAtlas() {
  for (Page& page : m_Pages) {
    glDeleteTextures(1, &page.texture);
  }
}

bool GlGlyphAtlas::IsLoaded() const { return m_Impl->loaded; }

float GlGlyphAtlas::Ascent(float pixelSize) const {
  return static_cast<float>(m_Impl->ascent) * pixelSize / m_Impl->unitsPerEm;
}
float GlGlyphAtlas::Descent(float pixelSize) const {
  return static_cast<float>(m_Impl->descent) * pixelSize / m_Impl->unitsPerEm;
}
float GlGlyphAtlas::LineHeight(float pixelSize) const {
  if (!m_Impl->loaded) {
    return pixelSize * 1.2f;
  }
  return static_cast<float>(m_Impl->ascent - m_Impl->descent + m_Impl->lineGap) * pixelSize / m_Impl->unitsPerEm;
}

GlGlyphAtlas::LaidOutLine GlGlyphAtlas::Layout(std::string_view utf8Line, float pixelSize) const {
  LaidOutLine line;
  std::int64_t units = 0;
  int previous = 0;
  const float scale = pixelSize / m_Impl->unitsPerEm;
  for (std::size_t i = 0; i < utf8Line.size();) {
    const std::uint32_t cp = NextCodePoint(utf8Line, i);
    if (!m_Impl->loaded) {
      line.codePoints.push_back(cp);
      line.penX.push_back(static_cast<float>(line.penX.size()) * pixelSize * 0.5f);
      continue;
    }
    const int glyph = stbtt_FindGlyphIndex(&m_Impl->info, static_cast<int>(cp));
    if (previous != 0) {
      units += stbtt_GetGlyphKernAdvance(&m_Impl->info, previous, glyph);
    }
    line.codePoints.push_back(cp);
    line.penX.push_back(static_cast<float>(units) * scale);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_Impl->info, glyph, &advance, &bearing);
    units += advance;
    previous = glyph;
  }
  line.width = m_Impl->loaded ? static_cast<float>(units) * scale : static_cast<float>(line.penX.size()) * pixelSize * 0.5f;
  return line;
}

bool GlGlyphAtlas::Place(int width, int height, int& page, int& x, int& y) {
  if (width + 2 > kPageSize || height + 2 > kPageSize) {
    return false;
  }
  if (m_Pages.empty() || [&] {
        Page& p = m_Pages.back();
        if (p.shelfX + width + 1 > kPageSize) {
          p.shelfY += p.shelfHeight + 1;
          p.shelfX = 1;
          p.shelfHeight = 0;
        }
        return p.shelfY + height + 1 > kPageSize;
      }()) {
    Page p;
    p.shelfX = 1;
    p.shelfY = 1;
    glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    const std::vector<unsigned char> blank(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, kPageSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_Pages.push_back(p);
  }
  Page& p = m_Pages.back();
  page = static_cast<int>(m_Pages.size()) - 1;
  x = p.shelfX;
  y = p.shelfY;
  p.shelfX += width + 1;
  p.shelfHeight = std::max(p.shelfHeight, height);
  return true;
}

const GlGlyph& GlGlyphAtlas::Glyph(std::uint32_t codePoint, int pixelSize) {
  const std::uint64_t key = (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint64_t>(pixelSize & 0xFFFF);
  auto it = m_Glyphs.find(key);
  if (it != m_Glyphs.end()) {
    return it->second;
  }
  GlGlyph glyph;
  if (m_Impl->loaded && pixelSize > 0) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_Impl->info, static_cast<float>(pixelSize));
    const int index = stbtt_FindGlyphIndex(&m_Impl->info, static_cast<int>(codePoint));
    stbtt_GetGlyphBitmapBox(&m_Impl->info, index, scale, scale, &glyph.x0, &glyph.y0, &glyph.x1, &glyph.y1);
    const int w = glyph.x1 - glyph.x0;
    const int h = glyph.y1 - glyph.y0;
    int page = 0;
    int x = 0;
    int y = 0;
    if (w > 0 && h > 0 && Place(w, h, page, x, y)) {
      std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
      stbtt_MakeGlyphBitmap(&m_Impl->info, bitmap.data(), w, h, w, scale, scale, index);
      // The atlas keeps glyphs upright for a y-up screen: the bitmap's first row goes on top.
      std::vector<unsigned char> flipped(bitmap.size());
      for (int row = 0; row < h; ++row) {
        std::copy_n(bitmap.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                    flipped.begin() + static_cast<std::ptrdiff_t>(h - 1 - row) * w);
      }
      glBindTexture(GL_TEXTURE_2D, m_Pages[static_cast<std::size_t>(page)].texture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RED, GL_UNSIGNED_BYTE, flipped.data());
      const float size = static_cast<float>(kPageSize);
      glyph.page = page;
      glyph.uvMin = {static_cast<float>(x) / size, static_cast<float>(y) / size};
      glyph.uvMax = {static_cast<float>(x + w) / size, static_cast<float>(y + h) / size};
    }
  }
  return m_Glyphs.emplace(key, glyph).first->second;
}

}  // namespace sniper::engine::gl
