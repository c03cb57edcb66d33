/*
 * Stores vertices, normals, UV channels and one index list per submesh, and derives normals and
 * bounds from them. SetTriangles and AddSubMesh check indices against the vertices present at that
 * moment, so vertices have to be set first. SetVertices refreshes the bounds, but normals change
 * only through SetNormals or RecalculateNormals, which needs vertices and triangles in place. UVs
 * are held with four components, and each channel remembers how many it was given.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sniper::engine {

namespace {
// Lets GetTriangles return a reference even when the submesh does not exist.
const std::vector<std::uint32_t> kNoTriangles;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  m_Vertices = std::move(vertices);
  RecalculateBounds();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) { m_Normals = std::move(normals); }

void Mesh::SetUVs(int channel, const std::vector<glm::vec2>& uvs) {
  std::vector<glm::vec4> wide;
  wide.reserve(uvs.size());
  for (const auto& uv : uvs) {
    wide.emplace_back(uv, 0.0f, 0.0f);
  }
  // The four-component overload stores the data and sets the width to 4, so the real width is
  // written after it. The range test is repeated because that overload rejects a bad channel
  // without telling the caller.
  SetUVs(channel, wide);
  if (channel >= 0 && channel < kUvChannelCount) {
    m_UvDimensions[static_cast<size_t>(channel)] = uvs.empty() ? 0 : 2;
  }
}

void Mesh::SetUVs(int channel, const std::vector<glm::vec3>& uvs) {
  std::vector<glm::vec4> wide;
  wide.reserve(uvs.size());
  for (const auto& uv : uvs) {
    wide.emplace_back(uv, 0.0f);
  }
  SetUVs(channel, wide);
  if (channel >= 0 && channel < kUvChannelCount) {
    m_UvDimensions[static_cast<size_t>(channel)] = uvs.empty() ? 0 : 3;
  }
}

void Mesh::SetUVs(int channel, const std::vector<glm::vec4>& uvs) {
  if (channel < 0 || channel >= kUvChannelCount) {
    log::Error("Mesh::SetUVs: channel {} of mesh '{}' is outside 0..{}", channel, m_Name, kUvChannelCount - 1);
    return;
  }
  // An empty list clears the channel and puts its width back to 0.
  m_Uvs[static_cast<size_t>(channel)] = uvs;
  m_UvDimensions[static_cast<size_t>(channel)] = uvs.empty() ? 0 : 4;
}

// Cuts each entry to two components whatever the stored width, so z and w of a wider channel are
// lost.
std::vector<glm::vec2> Mesh::GetUVs2(int channel) const {
  std::vector<glm::vec2> result;
  for (const auto& uv : GetUVs4(channel)) {
    result.emplace_back(uv);
  }
  return result;
}

std::vector<glm::vec3> Mesh::GetUVs3(int channel) const {
  std::vector<glm::vec3> result;
  for (const auto& uv : GetUVs4(channel)) {
    result.emplace_back(uv);
  }
  return result;
}

std::vector<glm::vec4> Mesh::GetUVs4(int channel) const {
  if (channel < 0 || channel >= kUvChannelCount) {
    log::Error("Mesh::GetUVs: channel {} of mesh '{}' is outside 0..{}", channel, m_Name, kUvChannelCount - 1);
    return {};
  }
  return m_Uvs[static_cast<size_t>(channel)];
}

int Mesh::GetUVDimension(int channel) const {
  if (channel < 0 || channel >= kUvChannelCount) {
    return 0;
  }
  return m_UvDimensions[static_cast<size_t>(channel)];
}

// Growing adds empty submeshes, shrinking drops the last ones with their triangles, and a negative
// count acts as 0.
void Mesh::SetSubMeshCount(int count) { m_SubMeshes.resize(static_cast<size_t>(std::max(count, 0))); }

bool Mesh::CheckIndices(const std::vector<std::uint32_t>& indices) const {
  if (indices.size() % 3 != 0) {
    log::Error("Mesh '{}': {} indices is not a whole number of triangles", m_Name, indices.size());
    return false;
  }
  for (std::uint32_t index : indices) {
    // With 4 vertices the largest index accepted is 3.
    if (index >= m_Vertices.size()) {
      log::Error("Mesh '{}': index {} is outside the {} vertices", m_Name, index, m_Vertices.size());
      return false;
    }
  }
  return true;
}

bool Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) {
    log::Error("Mesh::SetTriangles: submesh {} of mesh '{}' is negative", subMesh, m_Name);
    return false;
  }
  if (!CheckIndices(indices)) {
    return false;
  }
  // Fills any gap with empty submeshes: storing submesh 3 in a mesh that has one leaves 1 and 2
  // empty.
  if (static_cast<size_t>(subMesh) >= m_SubMeshes.size()) {
    m_SubMeshes.resize(static_cast<size_t>(subMesh) + 1);
  }
  m_SubMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
  return true;
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || static_cast<size_t>(subMesh) >= m_SubMeshes.size()) {
    log::Error("Mesh::GetTriangles: mesh '{}' has no submesh {}", m_Name, subMesh);
    return kNoTriangles;
  }
  return m_SubMeshes[static_cast<size_t>(subMesh)];
}

std::vector<std::uint32_t> Mesh::GetAllTriangles() const {
  std::vector<std::uint32_t> all;
  for (const auto& sub : m_SubMeshes) {
    // Submeshes share one vertex list, so indices are joined without an offset.
    all.insert(all.end(), sub.begin(), sub.end());
  }
  return all;
}

int Mesh::AddSubMesh(std::vector<std::uint32_t> indices) {
  if (!CheckIndices(indices)) {
    return -1;
  }
  m_SubMeshes.push_back(std::move(indices));
  return static_cast<int>(m_SubMeshes.size()) - 1;
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> normals(m_Vertices.size(), glm::vec3(0.0f));
  for (const auto& sub : m_SubMeshes) {
    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
      const glm::vec3& a = m_Vertices[sub[i]];
      const glm::vec3& b = m_Vertices[sub[i + 1]];
      const glm::vec3& c = m_Vertices[sub[i + 2]];
      // Clockwise front faces in our left-handed frame.
      const glm::vec3 n = glm::cross(b - a, c - a);
      // The cross product is added unnormalised: its length is twice the triangle's area, so
      // larger triangles weigh more at a shared vertex.
      normals[sub[i]] += n;
      normals[sub[i + 1]] += n;
      normals[sub[i + 2]] += n;
    }
  }
  for (auto& n : normals) {
    const float length = glm::length(n);
    // A vertex that no triangle uses, or whose sum cancels out, gets straight up instead of a
    // division by zero.
    n = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }
  m_Normals = std::move(normals);
}

void Mesh::RecalculateBounds() {
  if (m_Vertices.empty()) {
    m_Bounds = Bounds{};
    return;
  }
  // Starting from a real vertex rather than zero keeps the origin out of the box: x from 2 to 6
  // gives center 4 and size 4, the full extent.
  glm::vec3 lo = m_Vertices[0];
  glm::vec3 hi = m_Vertices[0];
  for (const auto& v : m_Vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  m_Bounds.center = (lo + hi) * 0.5f;
  m_Bounds.size = hi - lo;
}

}  // namespace sniper::engine
