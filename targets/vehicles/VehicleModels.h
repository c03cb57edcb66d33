#pragma once

#include <cstdint>

namespace sniper::engine {
class GameObject;
class Scene;
}  // namespace sniper::engine

namespace sniper::targets {

class DestructibleRig;
class VehicleRig;

// The vehicles' models, built from primitives on a prepared root (target layer and tag, animator,
// rigs). Each fills the rigs with its breakable parts, wreck pieces, seats and anchors.
namespace vehicle_models {

void BuildUav(engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig);
// The cars: the moving car (a pickup with seats in its bed), the static car (a closed off-roader
// whose blast hurts what stands around it) and the technical (a pickup with a mounted gun).
void BuildCar(std::int32_t entityTypeId, engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig,
              VehicleRig& vehicle);
// The enemy helicopters: the gunship (two hits on distinct parts), the scout and the transport
// (one hit each).
void BuildHelicopter(std::int32_t entityTypeId, engine::Scene& scene, engine::GameObject& root, DestructibleRig& rig,
                     VehicleRig& vehicle);
// The patrol boat and the speedboat (which also seats hostages).
void BuildBoat(std::int32_t entityTypeId, engine::Scene& scene, engine::GameObject& root, VehicleRig& vehicle);
// The player's helicopter: on the player layer and without colliders, so the scope sees and
// shoots past it.
void BuildPlayerHelicopter(engine::Scene& scene, engine::GameObject& root, VehicleRig& vehicle);

}  // namespace vehicle_models

}  // namespace sniper::targets
