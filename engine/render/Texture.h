#pragma once

#include <cstdint>
#include <string>

namespace sniper::engine {

enum class TextureFilter : std::uint8_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrap : std::uint8_t { Repeat = 0, Clamp = 1 };
enum class TextureFormat : std::uint8_t { Default = 0, R8 = 1, Rgba32 = 2 };
const char* ToString(TextureFormat format);

// An image the renderer can sample. Headless runs keep only the description.
class Texture {
 public:
  Texture(std::string name, int width, int height) : m_Name(std::move(name)), m_Width(width), m_Height(height) {}
  virtual ~Texture() = default;

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  int GetWidth() const { return m_Width; }
  int GetHeight() const { return m_Height; }
  TextureFilter GetFilter() const { return m_Filter; }
  void SetFilter(TextureFilter filter) { m_Filter = filter; }
  TextureWrap GetWrap() const { return m_Wrap; }
  void SetWrap(TextureWrap wrap) { m_Wrap = wrap; }

 protected:
  std::string m_Name;
  int m_Width;
  int m_Height;
  TextureFilter m_Filter = TextureFilter::Bilinear;
  TextureWrap m_Wrap = TextureWrap::Repeat;
};

}  // namespace sniper::engine
