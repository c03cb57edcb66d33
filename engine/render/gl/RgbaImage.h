#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sniper::engine::gl {

// Pixels in memory, RGBA8, top row first (as image files store them).
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Colour of a pixel counted from the top-left; {0,0,0,0} outside.
  std::uint32_t At(int x, int y) const;
  // The same pixel as separate channels.
  void Channels(int x, int y, std::uint8_t out[4]) const;
};

// Writes a PNG (RGB: the screen's alpha carries no meaning). False, with one error logged, when the
// file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image);
// Reads a PNG as RGBA8. An empty image, with one error logged, when the file is missing or unreadable.
RgbaImage ReadPng(const std::filesystem::path& path);

struct ImageDifference {
  bool sameSize = false;
  int maxChannelDelta = 0;
  // Pixels with any channel further apart than the tolerance.
  std::int64_t pixelsOverTolerance = 0;
};
// Compares the RGB channels of two images.
ImageDifference CompareImages(const RgbaImage& a, const RgbaImage& b, int channelTolerance);

}  // namespace sniper::engine::gl
