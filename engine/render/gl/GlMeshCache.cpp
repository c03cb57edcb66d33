#include "engine/render/gl/GlMeshCache.h"

#include "engine/render/Mesh.h"

namespace sniper::engine::gl {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, const void* data, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < bytes; ++i) {
    hash = (hash ^ p[i]) * kFnvPrime;
  }
}

template <typename T>
void MixVector(std::uint64_t& hash, const std::vector<T>& values) {
  const std::uint64_t count = values.size();
  Mix(hash, &count, sizeof count);
  if (!values.empty()) {
    Mix(hash, values.data(), values.size() * sizeof(T));
  }
}

}  // namespace

GlMeshCache::~GlMeshCache() {
  for (auto& [mesh, gpu] : m_Meshes) {
    Free(gpu);
  }
}

std::uint64_t GlMeshCache::Fingerprint(const Mesh& mesh) {
  std::uint64_t hash = kFnvOffset;
  MixVector(hash, mesh.GetVertices());
  MixVector(hash, mesh.GetNormals());
  if (mesh.GetUVDimension(0) > 0) {
    MixVector(hash, mesh.GetUVs4(0));
  }
  // Channel 3 carries the outline's averaged normals.
  if (mesh.GetUVDimension(3) > 0) {
    MixVector(hash, mesh.GetUVs4(3));
  }
  for (int i = 0; i < mesh.GetSubMeshCount(); ++i) {
    MixVector(hash, mesh.GetTriangles(i));
  }
  return hash;
}

const GlMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh, std::int64_t frame) {
  if (mesh == nullptr || mesh->GetVertexCount() == 0) {
    return nullptr;
  }
  auto [it, added] = m_Meshes.try_emplace(mesh.get());
  GlMesh& gpu = it->second;
  // The same address may belong to a new mesh once the old one is gone.
  const bool reborn = !added && gpu.owner.expired();
  if (added || reborn || gpu.checkedFrame != frame) {
    const std::uint64_t fingerprint = Fingerprint(*mesh);
    if (added || reborn || fingerprint != gpu.fingerprint) {
      Upload(*mesh, gpu);
      gpu.fingerprint = fingerprint;
      gpu.owner = mesh;
    }
    gpu.checkedFrame = frame;
  }
  return gpu.subMeshes.empty() ? nullptr : &gpu;
}

void GlMeshCache::Prune() {
  for (auto it = m_Meshes.begin(); it != m_Meshes.end();) {
    if (it->second.owner.expired()) {
      Free(it->second);
      it = m_Meshes.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu) {
  ++m_Uploads;
  const auto& vertices = mesh.GetVertices();
  const auto& normals = mesh.GetNormals();
  const std::vector<glm::vec2> uvs = mesh.GetUVDimension(0) > 0 ? mesh.GetUVs2(0) : std::vector<glm::vec2>{};
  const std::vector<glm::vec3> smooth = mesh.GetUVDimension(3) > 0 ? mesh.GetUVs3(3) : std::vector<glm::vec3>{};
  std::vector<float> interleaved;
  interleaved.reserve(vertices.size() * 11);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
    const glm::vec3 o = i < smooth.size() ? smooth[i] : n;
    interleaved.insert(interleaved.end(),
                       {vertices[i].x, vertices[i].y, vertices[i].z, n.x, n.y, n.z, uv.x, uv.y, o.x, o.y, o.z});
  }
  std::vector<std::uint32_t> indices;
  gpu.subMeshes.clear();
  for (int s = 0; s < mesh.GetSubMeshCount(); ++s) {
    const auto& triangles = mesh.GetTriangles(s);
    gpu.subMeshes.push_back(GlMesh::Range{indices.size(), triangles.size()});
    indices.insert(indices.end(), triangles.begin(), triangles.end());
  }
  if (indices.empty()) {
    gpu.subMeshes.clear();
  }
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei kStride = 11 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(8 * sizeof(float)));
  glBindVertexArray(0);
}

void GlMeshCache::Free(GlMesh& gpu) {
  if (gpu.vao != 0) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
  }
  gpu = GlMesh{};
}

}  // namespace sniper::engine::gl
