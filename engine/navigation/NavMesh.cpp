/*
 * Builds a walkable surface from triangles with Recast, stores it as a single Detour tile, and
 * answers position, path and movement queries on it. Build drops the previous mesh before it
 * starts, so a failed build leaves none. The queries first snap their points to a nearby polygon
 * through Impl::Nearest and then work from that polygon. Without a mesh, SamplePosition and
 * CalculatePath return false, while MoveAlongSurface lets the move through unchanged.
 */
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace sniper::engine {

const char* ToString(NavMeshPathStatus status) {
  switch (status) {
    case NavMeshPathStatus::Complete: return "Complete";
    case NavMeshPathStatus::Partial: return "Partial";
    case NavMeshPathStatus::Invalid: return "Invalid";
  }
  return "Unknown";
}

namespace {

// Bounds both the polygons and the corners of one path. A route through more polygons is cut short
// and reported as Partial.
constexpr int kMaxPathPolys = 512;
// The search nodes one path query may use; when they run out, Detour returns the best route found
// so far.
constexpr int kMaxQueryNodes = 4096;
constexpr unsigned short kWalkableFlag = 1;

// Recast reports its own faults through this context into our log.
class LogContext : public rcContext {
 public:
  LogContext() : rcContext(true) {}

 protected:
  void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
    // Recast also sends progress and warning messages here; they are dropped.
    if (category == RC_LOG_ERROR) {
      log::Error("Navmesh build: {}", message);
    }
  }
};

// Owns one Recast object and frees it at scope end, so each early return in Build releases the
// intermediate results made so far. It can't be copied, since two owners would free the same
// pointer twice.
template <typename T, void (*Free)(T*)>
struct RecastPtr {
  T* ptr = nullptr;
  explicit RecastPtr(T* p) : ptr(p) {}
  ~RecastPtr() {
    if (ptr != nullptr) {
      Free(ptr);
    }
  }
  RecastPtr(const RecastPtr&) = delete;
  RecastPtr& operator=(const RecastPtr&) = delete;
  T* operator->() const { return ptr; }
  T& operator*() const { return *ptr; }
};

}  // namespace

// Owns the Detour mesh and the query that runs on it. Both are null until Build succeeds, and
// again after Release.
struct NavMesh::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  int polygonCount = 0;
  // Half sizes of the box in which path and movement queries look for a polygon, in metres. Build
  // widens them for large agents.
  float extents[3] = {2.0f, 4.0f, 2.0f};

  Impl() {
    // A polygon passes when it shares at least one flag bit with this mask, so one whose flags are
    // 0 is never entered.
    filter.setIncludeFlags(0xffff);
    filter.setExcludeFlags(0);
  }
  ~Impl() { Release(); }
  void Release() {
    // The query refers to the mesh, so it goes first. Detour's free functions accept null, and
    // clearing the pointers lets Release run again without harm.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    query = nullptr;
    mesh = nullptr;
    polygonCount = 0;
  }
  // Returns 0 when no polygon touches the box around the point, and leaves nearest untouched then.
  dtPolyRef Nearest(const glm::vec3& point, const float* halfExtents, glm::vec3& nearest) const {
    dtPolyRef ref = 0;
    float out[3] = {point.x, point.y, point.z};
    // Detour reports success even when it finds nothing, so the reference is tested as well as the
    // status.
    if (query == nullptr ||
        dtStatusFailed(query->findNearestPoly(&point.x, halfExtents, &filter, &ref, out)) || ref == 0) {
      return 0;
    }
    nearest = glm::vec3(out[0], out[1], out[2]);
    return ref;
  }
};

NavMesh::NavMesh() : m_Impl(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

void NavMesh::Clear() { m_Impl->Release(); }

// The query is created last in Build, so having one means the mesh is ready too.
bool NavMesh::IsBuilt() const { return m_Impl->query != nullptr; }

int NavMesh::GetPolygonCount() const { return m_Impl->polygonCount; }

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  Clear();
  // Kept because SamplePosition needs the agent height later.
  m_Settings = settings;
  if (geometry.Empty()) {
    log::Error("Navmesh build: no walkable geometry");
    return false;
  }
  // Both sizes are divisors below. Written as a negated comparison, the test also rejects NaN.
  if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f)) {
    log::Error("Navmesh build: cell size {} and height {} must be positive", settings.cellSize, settings.cellHeight);
    return false;
  }
  LogContext context;
  // Recast reads the vertices as a flat run of floats, three per vertex. front() needs at least
  // one, so the empty check comes first.
  const float* vertices = &geometry.GetVertices().front().x;
  const int vertexCount = static_cast<int>(geometry.GetVertices().size());
  const int* triangles = geometry.GetIndices().data();
  const int triangleCount = geometry.GetTriangleCount();

  rcConfig config;
  std::memset(&config, 0, sizeof(config));
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
  // Agent sizes become whole cells, rounded so the agent is never taken as smaller or more able
  // than it is. With cells 0.3 high, a height of 2.0 gives 7 and a climb of 0.4 gives 1; with
  // cells 0.2 wide, a radius of 0.5 gives 3.
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(settings.edgeMaxLength / config.cs);
  config.maxSimplificationError = settings.edgeMaxError;
  // The settings give the side of a square in cells and Recast wants its area: 8 becomes 64.
  config.minRegionArea = settings.regionMinSize * settings.regionMinSize;
  config.mergeRegionArea = settings.regionMergeSize * settings.regionMergeSize;
  // The most vertices per polygon that Detour accepts.
  config.maxVertsPerPoly = 6;
  // A distance below 0.9 cells switches height sampling off; otherwise it is converted from cells
  // to metres.
  config.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : config.cs * settings.detailSampleDistance;
  config.detailSampleMaxError = config.ch * settings.detailSampleMaxError;
  rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
  // Room above the highest floor for the agent.
  config.bmax[1] += settings.agentHeight;
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (solid.ptr == nullptr ||
      !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs, config.ch)) {
    log::Error("Navmesh build: cannot create a {} x {} heightfield", config.width, config.height);
    return false;
  }
  // Triangles start as unwalkable, and the call below marks those whose upward normal is within
  // the slope limit. Winding therefore matters: a floor facing down stays unwalkable.
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles, triangleCount,
                          areas.data());
  if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                            config.walkableClimb)) {
    log::Error("Navmesh build: rasterizing failed");
    return false;
  }
  // The order matters. This filter can make low obstacles such as kerbs walkable again, and the
  // next two then take away ledges and places without headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

  // Each step needs the one before, and the chain stops at the first failure. Erosion pulls the
  // surface in by the agent radius, so the agent can be treated as a point afterwards. The
  // distance field must exist before regions are grown from it.
  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (compact.ptr == nullptr ||
      !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
    log::Error("Navmesh build: region building failed");
    return false;
  }
  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  if (contours.ptr == nullptr ||
      !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
    log::Error("Navmesh build: contour building failed");
    return false;
  }
  RecastPtr<rcPolyMesh, rcFreePolyMesh> polys(rcAllocPolyMesh());
  if (polys.ptr == nullptr || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) {
    log::Error("Navmesh build: polygon mesh building failed");
    return false;
  }
  // The detail mesh samples floor heights from the compact heightfield, so that must still be
  // alive here.
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (detail.ptr == nullptr || !rcBuildPolyMeshDetail(&context, *polys, *compact, config.detailSampleDist,
                                                      config.detailSampleMaxError, *detail)) {
    log::Error("Navmesh build: detail mesh building failed");
    return false;
  }
  // Recast can succeed and still yield no polygons, for example when every triangle is too steep.
  if (polys->npolys == 0) {
    log::Error("Navmesh build: no walkable surface (check that floors face up)");
    return false;
  }
  // Without this flag the query filter would reject each polygon and no query would find anything.
  for (int i = 0; i < polys->npolys; ++i) {
    if (polys->areas[i] == RC_WALKABLE_AREA) {
      polys->flags[i] = kWalkableFlag;
    }
  }

  // Zeroed so that optional inputs left unset, such as off-mesh links, count as absent.
  dtNavMeshCreateParams params;
  std::memset(&params, 0, sizeof(params));
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These are in metres, unlike the cell counts of the same names in config.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  // Copies what it needs into data, so the Recast objects may be freed when Build returns.
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
    log::Error("Navmesh build: tile data failed ({} polygons)", polys->npolys);
    return false;
  }
  m_Impl->mesh = dtAllocNavMesh();
  if (m_Impl->mesh == nullptr || dtStatusFailed(m_Impl->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    // The mesh takes ownership of data only when init succeeds; until then it must be freed here.
    dtFree(data);
    Clear();
    log::Error("Navmesh build: navmesh init failed");
    return false;
  }
  m_Impl->query = dtAllocNavMeshQuery();
  if (m_Impl->query == nullptr || dtStatusFailed(m_Impl->query->init(m_Impl->mesh, kMaxQueryNodes))) {
    // The mesh owns the tile data by now, so Clear frees that as well.
    Clear();
    log::Error("Navmesh build: query init failed");
    return false;
  }
  m_Impl->polygonCount = polys->npolys;
  // With a radius of 0.6 the box reaches 2.4 sideways; with 0.5 or less it stays at 2.
  m_Impl->extents[0] = std::max(2.0f, settings.agentRadius * 4.0f);
  m_Impl->extents[1] = std::max(4.0f, settings.agentHeight * 2.0f);
  m_Impl->extents[2] = m_Impl->extents[0];
  return true;
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, glm::vec3& onMesh) const {
  if (!IsBuilt()) {
    return false;
  }
  // The box is at least two agent heights up and down, so a point held above the floor still finds
  // it even with a small maxDistance.
  const float halfExtents[3] = {maxDistance, std::max(maxDistance, m_Settings.agentHeight * 2.0f), maxDistance};
  glm::vec3 nearest;
  if (m_Impl->Nearest(point, halfExtents, nearest) == 0) {
    return false;
  }
  const glm::vec2 d(nearest.x - point.x, nearest.z - point.z);
  // The box corners lie farther away than maxDistance: with 1, an offset of (0.9, 0.9) is 1.27
  // away and is refused. Height is not counted.
  if (glm::length(d) > maxDistance) {
    return false;
  }
  onMesh = nearest;
  return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) const {
  // Reset first, so each failing return leaves an Invalid path without corners, even when the
  // caller reuses the object.
  path.corners.clear();
  path.status = NavMeshPathStatus::Invalid;
  if (!IsBuilt()) {
    return false;
  }
  glm::vec3 start, end;
  const dtPolyRef startRef = m_Impl->Nearest(from, m_Impl->extents, start);
  const dtPolyRef endRef = m_Impl->Nearest(to, m_Impl->extents, end);
  if (startRef == 0 || endRef == 0) {
    return false;
  }
  dtPolyRef polys[kMaxPathPolys];
  int polyCount = 0;
  // Yields a chain of neighbouring polygons, not points. If the end can't be reached, the chain
  // leads to the polygon nearest to it that the search found.
  const dtStatus status =
      m_Impl->query->findPath(startRef, endRef, &start.x, &end.x, &m_Impl->filter, polys, &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) {
    return false;
  }
  glm::vec3 goal = end;
  const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  if (polys[polyCount - 1] != endRef) {
    // The end is not reachable: head for the reachable point closest to it.
    float closest[3];
    if (dtStatusSucceed(m_Impl->query->closestPointOnPoly(polys[polyCount - 1], &end.x, closest, nullptr))) {
      goal = glm::vec3(closest[0], closest[1], closest[2]);
    }
  }
  float straight[kMaxPathPolys * 3];
  int cornerCount = 0;
  // Pulls the route tight through the polygon chain, leaving the start, the turning points and the
  // goal.
  if (dtStatusFailed(m_Impl->query->findStraightPath(&start.x, &goal.x, polys, polyCount, straight, nullptr, nullptr,
                                                     &cornerCount, kMaxPathPolys))) {
    return false;
  }
  for (int i = 0; i < cornerCount; ++i) {
    path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
  }
  if (path.corners.empty()) {
    path.corners = {start, goal};
  }
  // A partial path also returns true, so callers who must arrive have to check the status.
  path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return true;
}

glm::vec3 NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const {
  if (!IsBuilt()) {
    return to;
  }
  glm::vec3 start;
  const dtPolyRef startRef = m_Impl->Nearest(from, m_Impl->extents, start);
  // With no polygon near the starting point, the move is refused and the caller's point comes back
  // unsnapped.
  if (startRef == 0) {
    return from;
  }
  float result[3] = {start.x, start.y, start.z};
  dtPolyRef visited[16];
  int visitedCount = 0;
  // Walks from polygon to neighbouring polygon and slides along the borders, so the result stays
  // on the surface even when the target lies beyond a wall.
  if (dtStatusFailed(m_Impl->query->moveAlongSurface(startRef, &start.x, &to.x, &m_Impl->filter, result, visited,
                                                     &visitedCount, 16))) {
    return start;
  }
  glm::vec3 moved(result[0], result[1], result[2]);
  // The move gives no exact floor height, so it is read from the last polygon visited, where the
  // move ended. If that lookup fails, the height from the move is kept.
  if (visitedCount > 0) {
    float height = moved.y;
    if (dtStatusSucceed(m_Impl->query->getPolyHeight(visited[visitedCount - 1], result, &height))) {
      moved.y = height;
    }
  }
  return moved;
}

}  // namespace sniper::engine
