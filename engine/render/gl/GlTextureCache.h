#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlApi.h"

namespace sniper::engine::gl {

struct GlTexture {
  GLuint id = 0;
  int width = 0;
  int height = 0;
  bool loaded = false;  // false: a stand-in (white)
};

// A render texture's GPU side: a colour texture, an optional depth(-stencil) buffer and a framebuffer.
struct GlRenderTarget {
  GLuint framebuffer = 0;
  GLuint color = 0;
  GLuint depth = 0;
  RenderTextureDesc desc;
  bool hasWeakOwner = false;
  std::weak_ptr<const RenderTexture> owner;
  std::int64_t lastUsedFrame = 0;
};

// Textures by name (PNG files, loaded once; a missing one logs one warning and reads white) and
// the GPU side of render textures, keyed by the RenderTexture object. Private to the GL renderer.
class GlTextureCache {
 public:
  explicit GlTextureCache(std::filesystem::path texturesDir);
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  GLuint White() const { return m_White; }
  // "" reads white without a warning.
  const GlTexture& ByName(const std::string& name);
  // The GL texture to sample for an engine texture: a render texture's colour, else by name.
  GLuint Resolve(const Texture* texture, std::int64_t frame);
  GlRenderTarget* Target(const RenderTexture& texture, std::int64_t frame);
  GlRenderTarget* Target(const std::shared_ptr<RenderTexture>& texture, std::int64_t frame);
  // A render texture known by name (the newest of that name), for raw images.
  GLuint FindRenderTextureByName(const std::string& name) const;
  // Drops render targets whose texture is gone (or, for ones only seen by pointer, unused for a while).
  void Prune(std::int64_t frame);
  static void ApplySampling(TextureFilter filter, TextureWrap wrap, bool mipmaps);

 private:
  GlRenderTarget& Build(const RenderTexture& texture, GlRenderTarget& target);
  static void Free(GlRenderTarget& target);

  std::filesystem::path m_Dir;
  GLuint m_White = 0;
  std::map<std::string, GlTexture, std::less<>> m_ByName;
  std::unordered_map<const RenderTexture*, GlRenderTarget> m_Targets;
};

}  // namespace sniper::engine::gl
