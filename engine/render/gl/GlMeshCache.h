#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/GlApi.h"

namespace sniper::engine {
class Mesh;
}

namespace sniper::engine::gl {

struct GlMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  struct Range {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };
  std::vector<Range> subMeshes;
  std::uint64_t fingerprint = 0;
  std::weak_ptr<const Mesh> owner;
  std::int64_t checkedFrame = -1;
};

// GPU copies of engine meshes, keyed by the mesh object. Mesh has no change counter, so each mesh
// is fingerprinted once per frame (its vertices, normals, uv channel 0 and triangles) and
// uploaded again when that changed. Copies of meshes that no longer exist are dropped by Prune.
// Private to the GL renderer.
class GlMeshCache {
 public:
  GlMeshCache() = default;
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  // Null for a mesh without vertices or triangles.
  const GlMesh* Get(const std::shared_ptr<Mesh>& mesh, std::int64_t frame);
  void Prune();
  std::size_t Size() const { return m_Meshes.size(); }
  std::int64_t UploadCount() const { return m_Uploads; }

  static std::uint64_t Fingerprint(const Mesh& mesh);

 private:
  void Upload(const Mesh& mesh, GlMesh& gpu);
  static void Free(GlMesh& gpu);

  std::unordered_map<const Mesh*, GlMesh> m_Meshes;
  std::int64_t m_Uploads = 0;
};

}  // namespace sniper::engine::gl
