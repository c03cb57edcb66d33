#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace sniper::engine {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  glm::vec3 Min() const { return center - size * 0.5f; }
  glm::vec3 Max() const { return center + size * 0.5f; }
};

// Geometry: vertices, normals, up to four texture-coordinate channels (2, 3 or 4 floats each) and
// one triangle list per submesh (indices into the vertices, three per triangle). Shared between
// renderers and colliders through std::shared_ptr.
class Mesh {
 public:
  static constexpr int kUvChannelCount = 4;

  Mesh() = default;
  explicit Mesh(std::string name) : m_Name(std::move(name)) {}

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  // How the mesh was made, as a scene-file mesh description in JSON text, so a scene writer can write
  // it back; empty for meshes built in code.
  const std::string& GetSource() const { return m_Source; }
  void SetSource(std::string source) { m_Source = std::move(source); }

  const std::vector<glm::vec3>& GetVertices() const { return m_Vertices; }
  void SetVertices(std::vector<glm::vec3> vertices);
  std::size_t GetVertexCount() const { return m_Vertices.size(); }
  const std::vector<glm::vec3>& GetNormals() const { return m_Normals; }
  void SetNormals(std::vector<glm::vec3> normals);

  // A channel holds one value per vertex; reading a channel of another width converts (missing
  // components read 0). An out-of-range channel logs one error.
  void SetUVs(int channel, const std::vector<glm::vec2>& uvs);
  void SetUVs(int channel, const std::vector<glm::vec3>& uvs);
  void SetUVs(int channel, const std::vector<glm::vec4>& uvs);
  std::vector<glm::vec2> GetUVs2(int channel) const;
  std::vector<glm::vec3> GetUVs3(int channel) const;
  std::vector<glm::vec4> GetUVs4(int channel) const;
  // 0 for an empty channel.
  int GetUVDimension(int channel) const;

  int GetSubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
  // Grows with empty submeshes or drops the last ones.
  void SetSubMeshCount(int count);
  // Replaces a submesh's triangles; indices outside the vertices are refused with one error.
  bool SetTriangles(std::vector<std::uint32_t> indices, int subMesh);
  const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
  // Every submesh's triangles, in submesh order.
  std::vector<std::uint32_t> GetAllTriangles() const;
  // Appends a submesh and returns its index (-1 when refused).
  int AddSubMesh(std::vector<std::uint32_t> indices);

  // Flat-shaded per triangle, averaged at shared vertices.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& GetBounds() const { return m_Bounds; }

 private:
  bool CheckIndices(const std::vector<std::uint32_t>& indices) const;

  std::string m_Name;
  std::string m_Source;
  std::vector<glm::vec3> m_Vertices;
  std::vector<glm::vec3> m_Normals;
  std::array<std::vector<glm::vec4>, kUvChannelCount> m_Uvs;
  std::array<int, kUvChannelCount> m_UvDimensions{};
  std::vector<std::vector<std::uint32_t>> m_SubMeshes;
  Bounds m_Bounds;
};

}  // namespace sniper::engine
