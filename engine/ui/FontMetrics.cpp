/*
 * Measures lines of UTF-8 text from the tables of a TrueType font. Get hands out one cached
 * instance per path, whose constructor reads the file and fills Impl. LineWidth then decodes the
 * text code point by code point and adds up glyph advances in font units, while LineHeight works
 * from the vertical metrics. Both switch to fixed proportions of the font size when loading
 * failed.
 */
#include "engine/ui/FontMetrics.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include <stb/stb_truetype.h>

#include "engine/log/Log.h"

namespace sniper::engine::ui {

struct FontMetrics::Impl {
  // The stb font info points into this buffer, so it must stay alive and unmoved as long as info
  // is used.
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float unitsPerEm = 1.0f;
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
};

namespace {

// Decodes one UTF-8 code point; malformed bytes read as U+FFFD one byte at a time.
std::uint32_t NextCodePoint(std::string_view text, size_t& i) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  auto cont = [&](size_t k) -> int {
    if (i + k >= text.size()) {
      return -1;
    }
    const auto b = static_cast<unsigned char>(text[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    i += 1;
    return b0;
  }
  int need = 0;
  std::uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    need = 1;
    // The lead byte gives its low bits and each continuation byte six more: C3 A9 starts as 3 and
    // ends as (3 << 6) | 0x29 = 0xE9.
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3;
    cp = b0 & 0x07;
  } else {
    i += 1;
    return 0xFFFD;
  }
  for (int k = 1; k <= need; ++k) {
    const int c = cont(static_cast<size_t>(k));
    if (c < 0) {
      // Only the lead byte is skipped, so the bytes after it are decoded afresh: E2 82 41 gives
      // U+FFFD twice and then 'A'.
      i += 1;
      return 0xFFFD;
    }
    cp = (cp << 6) | static_cast<std::uint32_t>(c);
  }
  i += static_cast<size_t>(need) + 1;
  return cp;
}

}  // namespace

FontMetrics::FontMetrics(const std::string& fontPath) : m_Impl(std::make_unique<Impl>()) {
  std::ifstream in(fontPath, std::ios::binary);
  if (in) {
    m_Impl->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!m_Impl->bytes.empty() &&
      stbtt_InitFont(&m_Impl->info, m_Impl->bytes.data(), stbtt_GetFontOffsetForIndex(m_Impl->bytes.data(), 0)) != 0) {
    m_Loaded = true;
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_Impl->info, 1.0f);
    // The scale for an em of one pixel is the inverse of the units per em, so 1/2048 gives 2048
    // here.
    m_Impl->unitsPerEm = scale > 0.0f ? 1.0f / scale : 1.0f;
    stbtt_GetFontVMetrics(&m_Impl->info, &m_Impl->ascent, &m_Impl->descent, &m_Impl->lineGap);
  } else {
    log::Error("FontMetrics: cannot read the font '{}'; text is measured at half the font size per glyph", fontPath);
  }
}

FontMetrics::~FontMetrics() = default;

const FontMetrics& FontMetrics::Get(const std::string& fontPath) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<FontMetrics>> fonts;
  const std::string path = fontPath.empty() ? std::string(kDefaultFontPath) : fontPath;
  // Held during construction too, so two threads asking for the same path cannot both load it.
  // Entries are never erased, which keeps returned references valid; a failed load is cached as
  // well.
  std::lock_guard lock(mutex);
  auto& slot = fonts[path];
  if (!slot) {
    slot = std::make_unique<FontMetrics>(path);
  }
  return *slot;
}

float FontMetrics::LineWidth(std::string_view utf8, float fontSize) const {
  if (!m_Loaded) {
    float count = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
      NextCodePoint(utf8, i);
      count += 1.0f;
    }
    return count * fontSize * 0.5f;
  }
  // Sum in font units, scale once: the result does not depend on summation rounding per glyph.
  std::int64_t units = 0;
  int previous = 0;
  for (size_t i = 0; i < utf8.size();) {
    const std::uint32_t cp = NextCodePoint(utf8, i);
    const int glyph = stbtt_FindGlyphIndex(&m_Impl->info, static_cast<int>(cp));
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&m_Impl->info, glyph, &advance, &bearing);
    // Kerning needs a pair, so the first glyph has none; glyph 0, the font's missing glyph, does
    // not start a pair either.
    if (previous != 0) {
      units += stbtt_GetGlyphKernAdvance(&m_Impl->info, previous, glyph);
    }
    units += advance;
    previous = glyph;
  }
  return static_cast<float>(units) * fontSize / m_Impl->unitsPerEm;
}

float FontMetrics::LineHeight(float fontSize) const {
  if (!m_Loaded) {
    return fontSize * 1.2f;
  }
  // Descent is normally negative, so subtracting it adds the part below the baseline: 1900 -
  // (-500) + 0 = 2400 units.
  const int units = m_Impl->ascent - m_Impl->descent + m_Impl->lineGap;
  return static_cast<float>(units) * fontSize / m_Impl->unitsPerEm;
}

}  // namespace sniper::engine::ui
