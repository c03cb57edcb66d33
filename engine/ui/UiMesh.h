#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace sniper::engine::ui {

struct UiVertex {
  glm::vec2 position{0.0f};  // local units of the graphic's rectangle
  glm::vec4 color{1.0f};
  glm::vec2 uv{0.0f};
};

// The geometry a graphic gives the renderer.
class UiMesh {
 public:
  void Clear() { m_Vertices.clear(); m_Indices.clear(); }
  void AddVertex(glm::vec2 position, glm::vec4 color, glm::vec2 uv) { m_Vertices.push_back({position, color, uv}); }
  void AddTriangle(int a, int b, int c) {
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
  }
  int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
  int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
  const std::vector<UiVertex>& Vertices() const { return m_Vertices; }
  const std::vector<int>& Indices() const { return m_Indices; }

 private:
  std::vector<UiVertex> m_Vertices;
  std::vector<int> m_Indices;
};

enum class StencilOp : std::uint8_t { Keep = 0, Replace = 1, Zero = 2 };
enum class StencilCompare : std::uint8_t { Always = 0, Equal = 1, NotEqual = 2 };
const char* ToString(StencilOp op);
const char* ToString(StencilCompare compare);

// What a graphic is drawn with: the base look plus an optional stencil test.
struct UiMaterial {
  std::string name = "ui-default";
  bool stencil = false;
  int stencilRef = 0;
  StencilOp stencilOp = StencilOp::Keep;
  StencilCompare stencilCompare = StencilCompare::Always;
  int readMask = 255;
  int writeMask = 255;
  bool colorWrite = true;  // all four channels
  friend bool operator==(const UiMaterial&, const UiMaterial&) = default;
};

}  // namespace sniper::engine::ui
