#pragma once

namespace sniper::engine {
class GameObject;
class Scene;
}  // namespace sniper::engine

namespace sniper::targets {

class TargetMuzzleFlashSet;

// Gives a gun's muzzle its flash: a bright burst just ahead of the muzzle, hidden until a shot,
// on the effect layer and without a collider, and the flash set on the muzzle that shows it.
TargetMuzzleFlashSet& AddMuzzleFlash(engine::Scene& scene, engine::GameObject& muzzle);

}  // namespace sniper::targets
