#include "engine/render/gl/GlOutlinePass.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/Transform.h"

namespace sniper::engine::gl {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 3) in vec3 a_SmoothNormal;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat3 u_NormalMatrix;
uniform float u_Width;
uniform vec2 u_Viewport;
void main() {
  vec4 clip = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
  vec2 direction = (u_ViewProjection * vec4(u_NormalMatrix * a_SmoothNormal, 0.0)).xy;
  float len = length(direction);
  if (u_Width > 0.0 && len > 1e-6) {
    clip.xy += direction / len * u_Width * 2.0 / u_Viewport * clip.w;
  }
  gl_Position = clip;
}
)";

constexpr const char* kFragment = R"(#version 330 core
uniform vec4 u_Color;
out vec4 o_Color;
void main() { o_Color = u_Color; }
)";

// The depth-test values the outline materials carry are the compare functions 4, 5 and 8.
GLenum DepthFunc(int compare) {
  switch (compare) {
    case 4:
      return GL_LEQUAL;
    case 5:
      return GL_GREATER;
    default:
      return GL_ALWAYS;
  }
}

}  // namespace

GlOutlinePass::GlOutlinePass() = default;
GlOutlinePass::~GlOutlinePass() = default;

bool GlOutlinePass::IsOutlineShader(const Material& material) {
  return material.GetShaderName() == kMaskShader || material.GetShaderName() == kFillShader;
}

GlOutlinePass::Item GlOutlinePass::Find(const MeshRenderer& renderer, const GlMesh* mesh) {
  Item item;
  item.renderer = &renderer;
  item.mesh = mesh;
  for (const std::shared_ptr<Material>& material : renderer.GetSharedMaterials()) {
    if (material == nullptr) {
      continue;
    }
    if (item.mask == nullptr && material->GetShaderName() == kMaskShader) {
      item.mask = material.get();
    } else if (item.fill == nullptr && material->GetShaderName() == kFillShader) {
      item.fill = material.get();
    }
  }
  return item;
}

void GlOutlinePass::Draw(const std::vector<Item>& items, const glm::mat4& viewProjection,
                         glm::vec2 viewportPixels, bool stencilClear, int& drawCalls) {
  if (items.empty()) {
    return;
  }
  GlProgram* built = BuildOnce(m_Program, m_BuildFailed, "outline", kVertex, kFragment);
  if (built == nullptr) {
    return;
  }
  GlProgram& program = *built;
  program.Use();
  program.Set("u_ViewProjection", viewProjection);
  program.Set("u_Viewport", glm::max(viewportPixels, glm::vec2(1.0f)));
  const bool depthTest = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  if (stencilClear) {
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Every mask first, then every fill outside all of them: the parts of one figure (and figures
  // that overlap) get one outline round them all, not one round each part.
  const auto drawMesh = [&](const Item& item) {
    const glm::mat4& model = item.renderer->GetTransform().GetLocalToWorldMatrix();
    program.Set("u_Model", model);
    program.Set("u_NormalMatrix", glm::inverseTranspose(glm::mat3(model)));
    // The last submesh holds the whole mesh (one was added for meshes of several).
    const GlMesh::Range& range = item.mesh->subMeshes.back();
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
  };
  const auto usable = [](const Item& item) {
    return item.fill != nullptr && item.mesh != nullptr && !item.mesh->subMeshes.empty();
  };
  constexpr int kMarked = 1;
  glStencilFunc(GL_ALWAYS, kMarked, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  program.Set("u_Width", 0.0f);
  for (const Item& item : items) {
    if (!usable(item)) {
      continue;
    }
    const glm::vec4 color = item.fill->GetColor("_OutlineColor", glm::vec4(1.0f));
    const float colorEnable = item.mask != nullptr ? item.mask->GetFloat("_ColorEnable", 0.0f) : 0.0f;
    const bool tint = colorEnable > 0.0f;
    glColorMask(tint, tint, tint, tint);
    glDepthFunc(DepthFunc(item.mask != nullptr ? item.mask->GetInt("_ZTest", 8) : 8));
    program.Set("u_Color", glm::vec4(glm::vec3(color), color.a * colorEnable));
    drawMesh(item);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilFunc(GL_NOTEQUAL, kMarked, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  for (const Item& item : items) {
    const float width = usable(item) ? item.fill->GetFloat("_OutlineWidth", 0.0f) : 0.0f;
    if (width <= 0.0f) {
      continue;
    }
    glDepthFunc(DepthFunc(item.fill->GetInt("_ZTest", 8)));
    program.Set("u_Width", width);
    program.Set("u_Color", item.fill->GetColor("_OutlineColor", glm::vec4(1.0f)));
    drawMesh(item);
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  if (!depthTest) {
    glDisable(GL_DEPTH_TEST);
  }
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
}

}  // namespace sniper::engine::gl
