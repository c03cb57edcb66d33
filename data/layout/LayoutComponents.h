#pragma once

namespace sniper::engine {
class ComponentRegistry;
}

namespace sniper::data {

// Registers the scene component types of the level layouts with a scene-file registry:
// "SceneLevelStore" (fields named as the record fields; enumerations as integers, 2D vectors as
// [x, y], transforms and paths as object references), and "SmoothSplinePath" when the engine has
// not registered it (m_Looped, m_Waypoints [{startAreaIndex, position, rollX, rollY, rollZ}],
// AttackPosIndex, IsStartFollow, AnimationTime). Call once at start-up, before any level scene
// loads; a second call changes nothing.
void RegisterLayoutComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::data
