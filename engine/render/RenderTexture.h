/*
 * Describes a render target and wraps that description as a Texture, so it can be used wherever a
 * texture is read.
 */
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace sniper::engine {

struct RenderTextureDesc {
  int width = 256;
  int height = 256;
  int depthBits = 0;  // 0, 16 or 24
  TextureFormat format = TextureFormat::Default;
  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;
  std::string name;
};

// A texture a camera draws into; made by a Renderer.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(const RenderTextureDesc& desc) : Texture(desc.name, desc.width, desc.height), m_Desc(desc) {
    // Filter and wrap are inherited members, so they are assigned here rather than in the
    // initialiser list. m_Desc keeps the values the texture was made with.
    m_Filter = desc.filter;
    m_Wrap = desc.wrap;
  }
  const RenderTextureDesc& GetDesc() const { return m_Desc; }
  int GetDepthBits() const { return m_Desc.depthBits; }
  TextureFormat GetFormat() const { return m_Desc.format; }

 private:
  RenderTextureDesc m_Desc;
};

}  // namespace sniper::engine
