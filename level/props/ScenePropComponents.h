#pragma once

namespace sniper::engine {
class ComponentRegistry;
}

namespace sniper::level {

// Registers the scene prop types with a scene-file registry. Every prop takes m_ExcuteWaveNum
// (0..3, the area it acts in); object lists are [{"ref": id}, ...]:
//   "ScenePropRegistry": m_Props (the objects carrying the props, in call order);
//   "ExplodingBoatProp", "ExplodingContainerProp": m_PartBodies, m_PartBoxes, m_BlastCenter;
//   "ExplodingTentProp": m_Parts (part objects, each with its rigid body and collider),
//     m_TripCollider (the object of the trip trigger);
//   "AreaCloudEffect": no fields;
//   "SceneHelicopterFollower": m_HelicopterSpot, m_RiderSpots.
// Call once at start-up, before any level scene loads; a second call changes nothing.
void RegisterScenePropComponents(engine::ComponentRegistry& registry);

}  // namespace sniper::level
