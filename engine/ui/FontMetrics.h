#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sniper::engine::ui {

// Glyph advances of one TrueType font, read once. When the font file cannot be read, every glyph
// advances half the font size (one error is logged for that file), so layout still works.
class FontMetrics {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The shared metrics of a font file (the default font for an empty path).
  static const FontMetrics& Get(const std::string& fontPath = {});

  explicit FontMetrics(const std::string& fontPath);
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  bool IsLoaded() const { return m_Loaded; }
  // Width of one line of UTF-8 text at a font size (em size in pixels), with kerning.
  float LineWidth(std::string_view utf8, float fontSize) const;
  // Distance between baselines at a font size.
  float LineHeight(float fontSize) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
  bool m_Loaded = false;
};

}  // namespace sniper::engine::ui
