/*
 * Turns the engine's texture names and RenderTexture objects into GL texture ids. Resolve sends a
 * render texture to Target, which builds or rebuilds its framebuffer when needed, and any other
 * texture to ByName, which loads a picture on first request. Entries by name stay until the cache
 * is destroyed, while render targets are stamped with the frame of use so that Prune can drop
 * them. The white texel made at construction stands in wherever there is no picture, and a GL
 * context must be current throughout.
 */
#include "engine/render/gl/GlTextureCache.h"

#include <stb/stb_image.h>

#include "engine/log/Log.h"

namespace sniper::engine::gl {
namespace {

// Textures of this folder tile (the level surfaces).
constexpr std::string_view kSurfaceFolder = "surfaces/";
// A render texture seen only through a raw pointer is let go after this many frames unused.
constexpr std::int64_t kUnusedTargetFrames = 120;
}  // namespace

// The white texel is neutral under multiplication: a shader that samples it and multiplies by a
// colour gets that colour back, so untextured draws need no special case.
GlTextureCache::GlTextureCache(std::filesystem::path texturesDir) : m_Dir(std::move(texturesDir)) {
  const unsigned char white[4] = {255, 255, 255, 255};
  glGenTextures(1, &m_White);
  glBindTexture(GL_TEXTURE_2D, m_White);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  ApplySampling(TextureFilter::Point, TextureWrap::Repeat, false);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [name, texture] : m_ByName) {
    // Names that failed to load share m_White's id; it is skipped here and deleted once at the
    // end.
    if (texture.id != m_White && texture.id != 0) {
      glDeleteTextures(1, &texture.id);
    }
  }
  for (auto& [key, target] : m_Targets) {
    Free(target);
  }
  glDeleteTextures(1, &m_White);
}

// Sets the state of whatever texture is bound to GL_TEXTURE_2D, so bind first. The minifying
// filter reads mipmaps only when the caller says they exist: GL's default does read them, and a
// texture without a full chain would count as incomplete. Point stays GL_NEAREST even with
// mipmaps.
void GlTextureCache::ApplySampling(TextureFilter filter, TextureWrap wrap, bool mipmaps) {
  const GLint mag = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  GLint min = mag;
  if (mipmaps && filter == TextureFilter::Trilinear) {
    min = GL_LINEAR_MIPMAP_LINEAR;
  } else if (mipmaps && filter == TextureFilter::Bilinear) {
    min = GL_LINEAR_MIPMAP_NEAREST;
  }
  const GLint w = wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

// The entry is stored even when loading fails, so a missing file is tried and warned about once.
// The returned reference stays valid as more names are added, because std::map does not move its
// nodes.
const GlTexture& GlTextureCache::ByName(const std::string& name) {
  // The empty name yields id 0, which Resolve turns into white.
  static const GlTexture kNone;
  if (name.empty()) {
    return kNone;
  }
  auto it = m_ByName.find(name);
  if (it != m_ByName.end()) {
    return it->second;
  }
  GlTexture texture;
  texture.id = m_White;
  texture.width = 1;
  texture.height = 1;
  std::filesystem::path path = m_Dir / name;
  // "crate" looks for crate.png, while "crate.jpg" is used as given.
  if (!path.has_extension()) {
    path += ".png";
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  // Files store the top row first; GL's first row is the bottom one.
  stbi_set_flip_vertically_on_load(1);
  stbi_uc* data = m_Dir.empty() ? nullptr : stbi_load(path.string().c_str(), &width, &height, &channels, 4);
  // The flip flag is global to stb_image; left on, it would also turn the rows of images that
  // ReadPng loads afterwards.
  stbi_set_flip_vertically_on_load(0);
  if (data == nullptr) {
    log::Warn("GlRenderer: no texture '{}' ({}); it draws flat in its colour", name, path.string());
  } else {
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Pictures are drawn near their size: sampling one level is enough and much cheaper on a
    // software rasteriser. A surface that tiles picks its levels itself (the mesh shader).
    ApplySampling(TextureFilter::Bilinear, TextureWrap::Clamp, false);
    if (name.starts_with(kSurfaceFolder)) {
      // A surface tiles in world space and picks its own mipmap level by distance.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
      // The mesh shader passes an explicit level, and this filter rounds it to the nearest one:
      // 1.7 reads level 2, with one bilinear fetch instead of two.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    stbi_image_free(data);
    texture.width = width;
    texture.height = height;
    texture.loaded = true;
  }
  return m_ByName.emplace(name, texture).first->second;
}

// Sampling a render texture goes through Target too, so it counts as use and refreshes the frame
// stamp that Prune reads.
GLuint GlTextureCache::Resolve(const Texture* texture, std::int64_t frame) {
  if (texture == nullptr) {
    return m_White;
  }
  if (const auto* rt = dynamic_cast<const RenderTexture*>(texture)) {
    GlRenderTarget* target = Target(*rt, frame);
    return target != nullptr ? target->color : m_White;
  }
  const GlTexture& byName = ByName(texture->GetName());
  return byName.id != 0 ? byName.id : m_White;
}

GlRenderTarget* GlTextureCache::Target(const std::shared_ptr<RenderTexture>& texture, std::int64_t frame) {
  if (texture == nullptr) {
    return nullptr;
  }
  GlRenderTarget* target = Target(*texture, frame);
  // Only a weak reference is kept, so the cache does not prolong the texture's life. Once it is
  // set, Prune goes by the owner's expiry instead of the frame count.
  if (target != nullptr && !target->hasWeakOwner) {
    target->owner = texture;
    target->hasWeakOwner = true;
  }
  return target;
}

// Returns null for a size below 1x1. The pointer survives the adding of other targets, but not a
// Prune that erases this entry. A call may run Build, which changes the framebuffer binding, so
// bind the framebuffer to draw into after calling this.
GlRenderTarget* GlTextureCache::Target(const RenderTexture& texture, std::int64_t frame) {
  const RenderTextureDesc& desc = texture.GetDesc();
  if (desc.width < 1 || desc.height < 1) {
    return nullptr;
  }
  auto [it, added] = m_Targets.try_emplace(&texture);
  GlRenderTarget& target = it->second;
  // The key is a bare address, which a new texture can reuse after the old one dies; an expired
  // owner therefore forces a rebuild even if the size and format match.
  const bool stale = !added && ((target.hasWeakOwner && target.owner.expired()) || target.desc.width != desc.width ||
                                target.desc.height != desc.height || target.desc.format != desc.format ||
                                target.desc.depthBits != desc.depthBits);
  if (added || stale) {
    // For a new entry all ids are 0 and this does nothing. For a stale one it also clears the
    // owner, which the shared_ptr overload then sets again.
    Free(target);
    Build(texture, target);
  }
  target.lastUsedFrame = frame;
  return &target;
}

// Expects a target emptied by Free, since the ids are overwritten. Leaves framebuffer 0 and the
// new colour texture bound.
GlRenderTarget& GlTextureCache::Build(const RenderTexture& texture, GlRenderTarget& target) {
  const RenderTextureDesc& desc = texture.GetDesc();
  target.desc = desc;
  glGenTextures(1, &target.color);
  glBindTexture(GL_TEXTURE_2D, target.color);
  if (desc.format == TextureFormat::R8) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, desc.width, desc.height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  ApplySampling(texture.GetFilter(), texture.GetWrap(), false);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  if (desc.depthBits > 0) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    // Up to 16 bits gives a plain depth buffer; anything above, 24 or 32 alike, gives 24 bits plus
    // stencil.
    if (desc.depthBits <= 16) {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, desc.width, desc.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, desc.width, desc.height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    }
  }
  // An incomplete target is logged but kept, so the message comes once per build, not every frame.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("GlRenderer: render texture '{}' ({}x{}, {}) is not a complete framebuffer", desc.name, desc.width,
               desc.height, ToString(desc.format));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return target;
}

GLuint GlTextureCache::FindRenderTextureByName(const std::string& name) const {
  if (name.empty()) {
    return 0;
  }
  GLuint found = 0;
  // Starting at -1 lets a target last used in frame 0 match. With two of the same name used in
  // frames 10 and 12, the latter wins. Looking one up does not refresh its stamp.
  std::int64_t newest = -1;
  for (const auto& [texture, target] : m_Targets) {
    if (target.desc.name == name && target.lastUsedFrame > newest && !(target.hasWeakOwner && target.owner.expired())) {
      found = target.color;
      newest = target.lastUsedFrame;
    }
  }
  return found;
}

void GlTextureCache::Prune(std::int64_t frame) {
  for (auto it = m_Targets.begin(); it != m_Targets.end();) {
    const GlRenderTarget& t = it->second;
    // With the limit of 120, a target without an owner last used in frame 80 survives frame 200
    // and goes in frame 201.
    const bool gone = t.hasWeakOwner ? t.owner.expired() : frame - t.lastUsedFrame > kUnusedTargetFrames;
    if (gone) {
      Free(it->second);
      it = m_Targets.erase(it);
    } else {
      ++it;
    }
  }
}

void GlTextureCache::Free(GlRenderTarget& target) {
  if (target.framebuffer != 0) {
    glDeleteFramebuffers(1, &target.framebuffer);
  }
  if (target.color != 0) {
    glDeleteTextures(1, &target.color);
  }
  if (target.depth != 0) {
    glDeleteRenderbuffers(1, &target.depth);
  }
  // Resetting the ids makes a second Free harmless and readies the entry for Build.
  target = GlRenderTarget{};
}

}  // namespace sniper::engine::gl
