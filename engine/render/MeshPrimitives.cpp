/*
 * Collects vertices and triangles in a local Builder, then hands them to a new Mesh. Round shapes
 * give their outline as a profile that Revolve sweeps about Y, Cap adds flat discs, and Plane is a
 * TerrainPatch without heights. Callers pass an outward direction with a face and
 * Builder::Triangle derives the winding from it, so the corners only have to go round the face in
 * either direction.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

namespace sniper::engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The first three arrays run in parallel: index i in each describes the same vertex, so vertices
// go in through Add. A Builder makes one mesh, since Finish moves its arrays away.
struct Builder {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    vertices.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }

  // Adds the triangle wound so that its face normal agrees with the wanted outward normal.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward) {
    // The length of the cross product is twice the triangle's area, so a triangle with almost none
    // is dropped, though its vertices stay. A Box of size (1, 0, 1) keeps its top and bottom
    // triangles and loses those of its four sides.
    const glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    if (glm::length(n) < 1e-12f) {
      return;
    }
    if (glm::dot(n, outward) < 0.0f) {
      std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
  }

  // The corners must follow the outline, because the face is split along a to c.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, const glm::vec3& outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }

  std::shared_ptr<Mesh> Finish(const char* name) {
    // Vertices are set before triangles because SetTriangles refuses indices outside the mesh's
    // vertices.
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(std::move(indices), 0);
    return mesh;
  }
};

// A surface of revolution about Y from a profile of (radius, y, normal) points, bottom to top.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;  // (radial, y)
};

// The profile needs at least two points, as v divides by its size minus one, and a point's normal
// must not be zero, as it is normalised. v follows the point's number, not the distance along the
// outline.
void Revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
  const std::uint32_t base = static_cast<std::uint32_t>(b.vertices.size());
  // The first column is repeated at the end with u = 1 instead of 0; sharing it would run the
  // texture backwards through the last segment. 16 segments give 17 vertices a row.
  const int columns = segments + 1;
  for (std::size_t r = 0; r < profile.size(); ++r) {
    for (int s = 0; s <= segments; ++s) {
      const float angle = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 radial(std::sin(angle), 0.0f, std::cos(angle));
      const ProfilePoint& p = profile[r];
      b.Add(radial * p.radius + glm::vec3(0.0f, p.y, 0.0f),
            glm::normalize(radial * p.normal.x + glm::vec3(0.0f, p.normal.y, 0.0f)),
            {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(profile.size() - 1)});
    }
  }
  for (std::size_t r = 0; r + 1 < profile.size(); ++r) {
    for (int s = 0; s < segments; ++s) {
      const auto i00 = base + static_cast<std::uint32_t>(r * columns + s);
      const auto i01 = i00 + 1;
      const auto i10 = i00 + static_cast<std::uint32_t>(columns);
      const auto i11 = i10 + 1;
      const glm::vec3 outward = b.normals[i00] + b.normals[i01] + b.normals[i10] + b.normals[i11];
      b.Quad(i00, i01, i11, i10, outward);
    }
  }
}

// Each segment adds its own two rim vertices, shared with no wall, so the cap keeps a flat normal
// and a sharp edge. 16 segments give 1 + 2 * 16 = 33 vertices.
void Cap(Builder& b, float radius, float y, int segments, bool top) {
  const glm::vec3 n(0.0f, top ? 1.0f : -1.0f, 0.0f);
  const std::uint32_t centre = b.Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const std::uint32_t i0 = b.Add({std::sin(a0) * radius, y, std::cos(a0) * radius}, n,
                                   {0.5f + std::sin(a0) * 0.5f, 0.5f + std::cos(a0) * 0.5f});
    const std::uint32_t i1 = b.Add({std::sin(a1) * radius, y, std::cos(a1) * radius}, n,
                                   {0.5f + std::sin(a1) * 0.5f, 0.5f + std::cos(a1) * 0.5f});
    b.Triangle(centre, i0, i1, n);
  }
}

}  // namespace

std::shared_ptr<Mesh> MeshPrimitives::Box(const glm::vec3& size) {
  Builder b;
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      const glm::vec3 n = axes[axis] * sign;
      const glm::vec3 u = axes[(axis + 1) % 3];
      const glm::vec3 v = axes[(axis + 2) % 3];
      const glm::vec3 c = n * h;
      const glm::vec3 du = u * h;
      const glm::vec3 dv = v * h;
      // Each face has its own four vertices, 24 in all, so normals stay flat. On the negative
      // sides this order winds inwards and Triangle turns it round.
      const auto i0 = b.Add(c - du - dv, n, {0, 0});
      const auto i1 = b.Add(c + du - dv, n, {1, 0});
      const auto i2 = b.Add(c + du + dv, n, {1, 1});
      const auto i3 = b.Add(c - du + dv, n, {0, 1});
      b.Quad(i0, i1, i2, i3, n);
    }
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float width, float depth, int segmentsX, int segmentsZ) {
  return TerrainPatch(width, depth, std::max(segmentsX, 1), std::max(segmentsZ, 1), {});
}

std::shared_ptr<Mesh> MeshPrimitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float h = height * 0.5f;
  Revolve(b, {{radius, -h, {1, 0}}, {radius, h, {1, 0}}}, segments);
  Cap(b, radius, h, segments, true);
  Cap(b, radius, -h, segments, false);
  auto mesh = b.Finish("Cylinder");
  return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::Capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  // Half the straight part: radius 0.5 and height 2 give 0.5, so the ends reach y = -1 and 1. A
  // height below twice the radius gives 0, and the result is a sphere taller than asked.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    const float a = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(r) / static_cast<float>(rings);
    profile.push_back({std::cos(a) * radius, std::sin(a) * radius - half, {std::cos(a), std::sin(a)}});
  }
  // The equator is added a second time, now at +half; the quads between its two rows are the
  // straight wall.
  for (int r = 0; r <= rings; ++r) {
    const float a = kPi * 0.5f * static_cast<float>(r) / static_cast<float>(rings);
    profile.push_back({std::cos(a) * radius, std::sin(a) * radius + half, {std::cos(a), std::sin(a)}});
  }
  Builder b;
  Revolve(b, profile, segments);
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MeshPrimitives::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    // Here rings span pole to pole, while Capsule uses that many for each half.
    const float a = -kPi * 0.5f + kPi * static_cast<float>(r) / static_cast<float>(rings);
    profile.push_back({std::cos(a) * radius, std::sin(a) * radius, {std::cos(a), std::sin(a)}});
  }
  Builder b;
  Revolve(b, profile, segments);
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshPrimitives::TerrainPatch(float width, float depth, int resolutionX, int resolutionZ,
                                                   const std::vector<float>& heights) {
  resolutionX = std::max(resolutionX, 1);
  resolutionZ = std::max(resolutionZ, 1);
  Builder b;
  const int columns = resolutionX + 1;
  for (int z = 0; z <= resolutionZ; ++z) {
    for (int x = 0; x <= resolutionX; ++x) {
      const std::size_t index = static_cast<std::size_t>(z * columns + x);
      const float u = static_cast<float>(x) / static_cast<float>(resolutionX);
      const float v = static_cast<float>(z) / static_cast<float>(resolutionZ);
      const float y = index < heights.size() ? heights[index] : 0.0f;
      b.Add({(u - 0.5f) * width, y, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
    }
  }
  for (int z = 0; z < resolutionZ; ++z) {
    for (int x = 0; x < resolutionX; ++x) {
      const auto i00 = static_cast<std::uint32_t>(z * columns + x);
      // With resolutionX = 2 a row has 3 vertices, so cell x = 1, z = 0 uses 1, 2, 5, 4. For a
      // positive width and depth, 1, 2, 5 faces down and is stored as 1, 5, 2.
      b.Quad(i00, i00 + 1, i00 + 1 + static_cast<std::uint32_t>(columns), i00 + static_cast<std::uint32_t>(columns),
             {0, 1, 0});
    }
  }
  auto mesh = b.Finish(heights.empty() ? "Plane" : "TerrainPatch");
  // Without heights the up normals set above are already right; with them the slopes need their
  // own.
  if (!heights.empty()) {
    mesh->RecalculateNormals();
  }
  return mesh;
}

}  // namespace sniper::engine
