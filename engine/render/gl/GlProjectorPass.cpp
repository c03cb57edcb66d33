/*
 * Darkens opaque meshes that lie inside a projector's box by drawing them a second time with a
 * black, blended shader. Draw places each box in the world from its projector's transform, narrows
 * it to the part its texture can darken, and drops items by layer and by a rough sphere test.
 * CoveredPixels then clips the two boxes against each other and turns what is left into a scissor
 * rectangle for the draw. The program is built on the first Draw that has work, and the state that
 * later passes rely on is put back at the end.
 */
#include "engine/render/gl/GlProjectorPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

// The normal leaves here with whatever length the matrix gives it; the fragment shader divides by
// that length, and counts a normal of almost no length as facing the projector.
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

// A convex polygon clipped by planes: a quad gains at most one corner per plane.
struct Polygon {
  // Four corners and seven clips (six box planes and the one before the eye) make at most 11, so
  // 16 is room enough.
  std::array<glm::vec3, 16> points{};
  int count = 0;
};

// Keeps the part where dot(plane.xyz, p) + plane.w >= 0.
void ClipBy(Polygon& polygon, const glm::vec4& plane) {
  // Walks the edges a to b in order: a corner on the inside is kept, and an edge that changes
  // sides adds its crossing point. Corners must therefore follow one another round the outline.
  Polygon out;
  for (int i = 0; i < polygon.count; ++i) {
    const glm::vec3& a = polygon.points[static_cast<std::size_t>(i)];
    const glm::vec3& b = polygon.points[static_cast<std::size_t>((i + 1) % polygon.count)];
    const float da = glm::dot(glm::vec3(plane), a) + plane.w;
    const float db = glm::dot(glm::vec3(plane), b) + plane.w;
    if (da >= 0.0f && out.count < static_cast<int>(out.points.size())) {
      out.points[static_cast<std::size_t>(out.count++)] = a;
    }
    if ((da >= 0.0f) != (db >= 0.0f) && out.count < static_cast<int>(out.points.size())) {
      // With da = 3 and db = -1 the crossing lies 3 / 4 of the way from a to b. The signs differ
      // here, so da - db cannot be zero.
      out.points[static_cast<std::size_t>(out.count++)] = a + (b - a) * (da / (da - db));
    }
  }
  polygon = out;
}

// The six faces of a box given by its eight corners (bit 0: x, bit 1: y, bit 2: z high).
std::array<Polygon, 6> Faces(const std::array<glm::vec3, 8>& c) {
  // Neighbours in a row differ in one bit, so each row walks round its face as ClipBy needs: 0, 2,
  // 6, 4 is the face at low x.
  static constexpr std::array<std::array<int, 4>, 6> kFaces = {
      {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};
  std::array<Polygon, 6> faces{};
  for (std::size_t f = 0; f < kFaces.size(); ++f) {
    for (int k = 0; k < 4; ++k) {
      faces[f].points[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(kFaces[f][static_cast<std::size_t>(k)])];
    }
    faces[f].count = 4;
  }
  return faces;
}

std::array<glm::vec3, 8> Corners(const glm::vec3& min, const glm::vec3& max) {
  std::array<glm::vec3, 8> c{};
  for (int i = 0; i < 8; ++i) {
    // Corner 5 is binary 101: high x, low y, high z.
    c[static_cast<std::size_t>(i)] = glm::vec3((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y,
                                               (i & 4) != 0 ? max.z : min.z);
  }
  return c;
}

// The six planes of a box between min and max in a space reached by `toSpace` from the world,
// as world-space planes (inside: >= 0).
std::array<glm::vec4, 6> Planes(const glm::mat4& toSpace, const glm::vec3& min, const glm::vec3& max) {
  std::array<glm::vec4, 6> planes{};
  for (int axis = 0; axis < 3; ++axis) {
    // Row `axis` of the matrix gives that coordinate of a world point.
    const glm::vec4 row(toSpace[0][axis], toSpace[1][axis], toSpace[2][axis], toSpace[3][axis]);
    // For limits -2 and 2 a point at 1.5 gives 3.5 on the low plane and 0.5 on the high one; at 3
    // the high one gives -1, outside.
    planes[static_cast<std::size_t>(axis * 2)] = row - glm::vec4(0.0f, 0.0f, 0.0f, min[axis]);
    planes[static_cast<std::size_t>(axis * 2 + 1)] = glm::vec4(0.0f, 0.0f, 0.0f, max[axis]) - row;
  }
  return planes;
}

}  // namespace

glm::ivec4 GlProjectorPass::CoveredPixels(const glm::mat4& worldToProjector, const glm::vec3& boxMin,
                                          const glm::vec3& boxMax, const Bounds& bounds,
                                          const glm::mat4& viewProjection, glm::ivec2 viewport, glm::ivec4 area) {
  // The shared part of two convex boxes: each face of either, clipped by the other's planes and
  // by a plane just in front of the eye. Its corners all lie on those clipped faces.
  const glm::mat4 projectorToWorld = glm::inverse(worldToProjector);
  std::array<glm::vec3, 8> projectorCorners = Corners(boxMin, boxMax);
  for (glm::vec3& c : projectorCorners) {
    c = glm::vec3(projectorToWorld * glm::vec4(c, 1.0f));
  }
  const std::array<glm::vec4, 6> projectorPlanes = Planes(worldToProjector, boxMin, boxMax);
  const std::array<glm::vec4, 6> boundsPlanes = Planes(glm::mat4(1.0f), bounds.Min(), bounds.Max());
  const glm::vec4 wRow(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3], viewProjection[3][3]);
  // Keeps w at 1e-4 or more, so that the division by w below neither blows up nor mirrors points
  // from behind the eye.
  const glm::vec4 inFront = wRow - glm::vec4(0.0f, 0.0f, 0.0f, 1e-4f);

  glm::vec2 low(std::numeric_limits<float>::max());
  glm::vec2 high(std::numeric_limits<float>::lowest());
  bool any = false;
  const auto take = [&](const std::array<Polygon, 6>& faces, const std::array<glm::vec4, 6>& others) {
    for (Polygon face : faces) {
      for (const glm::vec4& plane : others) {
        ClipBy(face, plane);
      }
      ClipBy(face, inFront);
      for (int i = 0; i < face.count; ++i) {
        const glm::vec4 clip = viewProjection * glm::vec4(face.points[static_cast<std::size_t>(i)], 1.0f);
        // From -1..1 to pixels: 0.5 in a viewport 800 wide becomes 0.75 * 800 = 600.
        const glm::vec2 pixel = (glm::vec2(clip) / clip.w * 0.5f + 0.5f) * glm::vec2(viewport);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        any = true;
      }
    }
  };
  // Both directions are needed: when one box lies wholly inside the other, only the inner one's
  // faces survive the clipping.
  take(Faces(Corners(bounds.Min(), bounds.Max())), projectorPlanes);
  take(Faces(projectorCorners), boundsPlanes);
  if (!any) {
    return glm::ivec4(0);
  }
  // A pixel of margin for the rasteriser's rounding.
  const int left = std::max(area.x, static_cast<int>(std::floor(std::max(low.x, -1e6f))) - 1);
  // The limit of 1e6 keeps the value within int before the cast. A low of 10.3 gives 9 here, and a
  // high of 20.2 gives 22 below.
  const int bottom = std::max(area.y, static_cast<int>(std::floor(std::max(low.y, -1e6f))) - 1);
  const int right = std::min(area.x + area.z, static_cast<int>(std::ceil(std::min(high.x, 1e6f))) + 1);
  const int top = std::min(area.y + area.w, static_cast<int>(std::ceil(std::min(high.y, 1e6f))) + 1);
  // glScissor rejects negative sizes, so a rectangle that falls off the area becomes all zeros.
  if (right <= left || top <= bottom) {
    return glm::ivec4(0);
  }
  return glm::ivec4(left, bottom, right - left, top - bottom);
}

// Defined here, where GlProgram is a complete type, as the unique_ptr member needs.
GlProjectorPass::GlProjectorPass() = default;
GlProjectorPass::~GlProjectorPass() = default;

void GlProjectorPass::Draw(const std::vector<Projector*>& projectors, const std::vector<GlDrawItem>& opaque,
                           const std::vector<GlSilhouetteArea>& silhouettes, const glm::mat4& viewProjection,
                           glm::ivec2 viewport, glm::ivec4 area, GlTextureCache& textures, std::int64_t frame,
                           int& drawCalls) {
  // A first look without touching GL: when no projector can draw, the program is not built and the
  // state stays as the caller had it.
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
  // The shader's colour is black, so the target keeps 1 - shade of its own: 0.5 under a shade of
  // 0.6 becomes 0.2. Its alpha is left alone.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The same triangles are already in the depth buffer; pulling the copies slightly nearer lets
  // them pass the less-or-equal test.
  glPolygonOffset(-1.0f, -2.0f);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_SCISSOR_TEST);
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
    // Scale is left out of the matrix, so lengths in projector space are world lengths, which the
    // sphere test below counts on.
    const glm::mat4 worldToProjector = glm::inverse(glm::translate(glm::mat4(1.0f), transform.GetPosition()) *
                                                    glm::mat4_cast(transform.GetRotation()));
    const float halfHeight = projector->IsOrthographic() ? projector->GetOrthographicSize() : 1.0f;
    const float halfWidth = halfHeight * projector->GetAspectRatio();
    const glm::vec4 box(halfWidth, halfHeight, projector->GetNearClipPlane(), projector->GetFarClipPlane());
    // The part of the box its texture can darken: all of it, or where its silhouettes were drawn.
    glm::vec4 uv(0.0f, 0.0f, 1.0f, 1.0f);
    for (const GlSilhouetteArea& silhouette : silhouettes) {
      // An area recorded in an earlier frame does not count; the whole box is then assumed.
      if (silhouette.texture == texture.get() && silhouette.frame == frame) {
        uv = silhouette.uv;
      }
    }
    if (uv.z <= uv.x || uv.w <= uv.y) {
      continue;
    }
    // Undoes the shader's mapping to texture coordinates: 0.25 across a half width of 4 is -2.
    const glm::vec3 darkMin((uv.x * 2.0f - 1.0f) * halfWidth, (uv.y * 2.0f - 1.0f) * halfHeight, box.z);
    const glm::vec3 darkMax((uv.z * 2.0f - 1.0f) * halfWidth, (uv.w * 2.0f - 1.0f) * halfHeight, box.w);
    program.Set("u_WorldToProjector", worldToProjector);
    // The shader gets the full box, not the darkened part, because its texture coordinates span
    // the whole width and height.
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
      // Half the diagonal is the radius of a sphere round the bounds: a size of (2, 2, 1) gives
      // 1.5. It overestimates, so the exact work is left to CoveredPixels.
      const float reach = glm::length(bounds.size) * 0.5f;
      if (std::abs(centre.x) > halfWidth + reach || std::abs(centre.y) > halfHeight + reach ||
          centre.z + reach < box.z || centre.z - reach > box.w) {
        continue;
      }
      const glm::ivec4 pixels =
          CoveredPixels(worldToProjector, darkMin, darkMax, bounds, viewProjection, viewport, area);
      if (pixels.z <= 0) {
        continue;
      }
      glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
      const glm::mat4& model = item.renderer->GetTransform().GetLocalToWorldMatrix();
      const glm::mat3 linear(model);
      program.Set("u_Model", model);
      program.Set("u_NormalMatrix", glm::inverseTranspose(linear));
      // A mirrored mesh winds the other way; with the wrong winding, culling would drop its
      // visible faces.
      glFrontFace(glm::determinant(linear) < 0.0f ? GL_CCW : GL_CW);
      glBindVertexArray(item.mesh->vao);
      const GlMesh::Range& range = item.mesh->subMeshes[item.subMesh];
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
      ++drawCalls;
    }
  }
  // The scissor test itself stays on; Render turns it off when the camera has no lens.
  glScissor(area.x, area.y, area.z, area.w);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace sniper::engine::gl
