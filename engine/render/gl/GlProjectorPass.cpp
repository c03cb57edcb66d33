#include "engine/render/gl/GlProjectorPass.h"

#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlRendererImpl.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::engine::gl {

namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
uniform mat3 u_NormalMatrix;
out vec3 v_WorldPosition;
out vec3 v_Normal;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_WorldPosition = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  gl_Position = u_ViewProjection * world;
}
)";

// The box: x and y within the half sizes, z between near and far, in the projector's own space.
constexpr const char* kFragment = R"(#version 330 core
in vec3 v_WorldPosition;
in vec3 v_Normal;
uniform mat4 u_WorldToProjector;
uniform vec4 u_Box;
uniform vec3 u_Direction;
uniform float u_Strength;
uniform sampler2D u_ShadowTex;
out vec4 o_Color;
void main() {
  vec3 local = (u_WorldToProjector * vec4(v_WorldPosition, 1.0)).xyz;
  vec2 uv = vec2(local.x / u_Box.x, local.y / u_Box.y) * 0.5 + 0.5;
  if (uv.x <= 0.0 || uv.x >= 1.0 || uv.y <= 0.0 || uv.y >= 1.0 || local.z < u_Box.z || local.z > u_Box.w) {
    discard;
  }
  float len = length(v_Normal);
  float facing = len > 1e-6 ? dot(v_Normal / len, -u_Direction) : 1.0;
  vec2 edge = min(uv, 1.0 - uv);
  float fade = smoothstep(0.0, 0.08, min(edge.x, edge.y)) * smoothstep(0.0, 0.2, facing);
  float shade = texture(u_ShadowTex, uv).r * u_Strength * fade;
  if (shade <= 0.002) {
    discard;
  }
  o_Color = vec4(0.0, 0.0, 0.0, shade);
}
)";

}  // namespace

GlProjectorPass::GlProjectorPass() = default;
GlProjectorPass::~GlProjectorPass() = default;

void GlProjectorPass::Draw(const std::vector<Projector*>& projectors, const std::vector<GlDrawItem>& opaque,
                           const glm::mat4& viewProjection, GlTextureCache& textures, std::int64_t frame,
                           int& drawCalls) {
  bool any = false;
  for (const Projector* projector : projectors) {
    any = any || (projector->IsActiveAndEnabled() && projector->GetMaterial() != nullptr &&
                  projector->GetMaterial()->GetTexture(kTextureParameter) != nullptr);
  }
  if (!any || opaque.empty()) {
    return;
  }
  GlProgram* built = BuildOnce(m_Program, m_BuildFailed, "projector", kVertex, kFragment);
  if (built == nullptr) {
    return;
  }
  GlProgram& program = *built;
  program.Use();
  program.Set("u_ViewProjection", viewProjection);
  program.Set("u_ShadowTex", 0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  glActiveTexture(GL_TEXTURE0);
  for (const Projector* projector : projectors) {
    if (!projector->IsActiveAndEnabled() || projector->GetMaterial() == nullptr) {
      continue;
    }
    const Material& material = *projector->GetMaterial();
    const auto texture = material.GetTexture(kTextureParameter);
    if (texture == nullptr) {
      continue;
    }
    const Transform& transform = projector->GetTransform();
    const glm::mat4 worldToProjector = glm::inverse(glm::translate(glm::mat4(1.0f), transform.GetPosition()) *
                                                    glm::mat4_cast(transform.GetRotation()));
    const float halfHeight = projector->IsOrthographic() ? projector->GetOrthographicSize() : 1.0f;
    const float halfWidth = halfHeight * projector->GetAspectRatio();
    const glm::vec4 box(halfWidth, halfHeight, projector->GetNearClipPlane(), projector->GetFarClipPlane());
    program.Set("u_WorldToProjector", worldToProjector);
    program.Set("u_Box", box);
    program.Set("u_Direction", transform.Forward());
    program.Set("u_Strength", material.GetFloat(kStrengthParameter, 0.6f));
    glBindTexture(GL_TEXTURE_2D, textures.Resolve(texture.get(), frame));
    const LayerMask ignored = projector->GetIgnoreLayers();
    for (const GlDrawItem& item : opaque) {
      if ((LayerBit(item.renderer->GetGameObject().GetLayer()) & ignored) != 0) {
        continue;
      }
      const Bounds bounds = item.renderer->GetWorldBounds();
      const glm::vec3 centre = glm::vec3(worldToProjector * glm::vec4(bounds.center, 1.0f));
      const float reach = glm::length(bounds.size) * 0.5f;
      if (std::abs(centre.x) > halfWidth + reach || std::abs(centre.y) > halfHeight + reach ||
          centre.z + reach < box.z || centre.z - reach > box.w) {
        continue;
      }
      const glm::mat4& model = item.renderer->GetTransform().GetLocalToWorldMatrix();
      const glm::mat3 linear(model);
      program.Set("u_Model", model);
      program.Set("u_NormalMatrix", glm::inverseTranspose(linear));
      glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
      glBindVertexArray(item.mesh->vao);
      const GlMesh::Range& range = item.mesh->subMeshes[item.subMesh];
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
      ++drawCalls;
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace sniper::engine::gl
