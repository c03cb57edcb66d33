/*
 * Reads, writes and compares images held as tightly packed rows of four bytes per pixel. WritePng
 * drops alpha and CompareImages ignores it, so an image can be saved, read back and compared by
 * colour alone. Failures to read or write are logged and reported through the return value, not
 * thrown.
 */
#include "engine/render/gl/RgbaImage.h"

#include <algorithm>
#include <cstdlib>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/log/Log.h"

namespace sniper::engine::gl {

// Packs red into the highest byte and alpha into the lowest: 255, 128, 0, 255 gives 0xFF8000FF.
// Outside the image the result is 0, the same as a transparent black pixel.
std::uint32_t RgbaImage::At(int x, int y) const {
  std::uint8_t c[4];
  Channels(x, y, c);
  return (std::uint32_t{c[0]} << 24) | (std::uint32_t{c[1]} << 16) | (std::uint32_t{c[2]} << 8) | c[3];
}

void RgbaImage::Channels(int x, int y, std::uint8_t out[4]) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    std::fill(out, out + 4, std::uint8_t{0});
    return;
  }
  // In an image 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(at), pixels.begin() + static_cast<std::ptrdiff_t>(at + 4), out);
}

bool WritePng(const std::filesystem::path& path, const RgbaImage& image) {
  if (image.IsEmpty() || image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    log::Error("WritePng: '{}': the image is empty or its pixels do not match {}x{}", path.string(), image.width,
               image.height);
    return false;
  }
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i) {
    rgb[i * 3 + 0] = image.pixels[i * 4 + 0];
    rgb[i * 3 + 1] = image.pixels[i * 4 + 1];
    rgb[i * 3 + 2] = image.pixels[i * 4 + 2];
  }
  std::error_code ec;
  if (path.has_parent_path()) {
    // The error code keeps this from throwing; if the folder could not be made, the write below
    // fails and is logged.
    std::filesystem::create_directories(path.parent_path(), ec);
  }
  if (stbi_write_png(path.string().c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) == 0) {
    log::Error("WritePng: cannot write '{}'", path.string());
    return false;
  }
  return true;
}

RgbaImage ReadPng(const std::filesystem::path& path) {
  RgbaImage image;
  int channels = 0;
  // Asking for 4 channels makes stb_image expand any file to RGBA, with alpha 255 where the file
  // has none.
  stbi_uc* data = stbi_load(path.string().c_str(), &image.width, &image.height, &channels, 4);
  if (data == nullptr) {
    log::Error("ReadPng: cannot read '{}': {}", path.string(), stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown");
    return RgbaImage{};
  }
  image.pixels.assign(data, data + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  stbi_image_free(data);
  return image;
}

// Images of different sizes, or empty ones, return early with sameSize false and no pixels
// compared. The loop is bounded by a's pixels, so b must hold as many bytes.
ImageDifference CompareImages(const RgbaImage& a, const RgbaImage& b, int channelTolerance) {
  ImageDifference diff;
  diff.sameSize = a.width == b.width && a.height == b.height && !a.IsEmpty();
  if (!diff.sameSize) {
    return diff;
  }
  for (std::size_t i = 0, n = a.pixels.size() / 4; i < n; ++i) {
    int worst = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      worst = std::max(worst, std::abs(int{a.pixels[i * 4 + c]} - int{b.pixels[i * 4 + c]}));
    }
    diff.maxChannelDelta = std::max(diff.maxChannelDelta, worst);
    // A pixel counts once, by its worst channel: differences of 3, 7 and 2 count at tolerance 6
    // but not at 7.
    if (worst > channelTolerance) {
      ++diff.pixelsOverTolerance;
    }
  }
  return diff;
}

}  // namespace sniper::engine::gl
