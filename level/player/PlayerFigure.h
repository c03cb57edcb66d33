#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace sniper::engine {
class GameObject;
}

namespace sniper::level {

// The shooter's own body: the people's articulated figure on the player layer under the
// character's figure node (where its feet stand), posed by the player's animator controller,
// holding the gun point in its hands with the left hand on the gun's fore-grip (the left-hand IK
// driver on the figure). It is only seen: no collider, so no shot or camera cast meets it, and
// no rigid body, so the physics step never sees it.
class PlayerFigure {
 public:
  static constexpr const char* kFigureName = "Figure";
  static constexpr const char* kControllerPath = "animation/player.json";
  static constexpr const char* kLayer = "Player";

  PlayerFigure() = delete;

  // Builds the figure under the character's figure node, once; the renderers that wear the
  // hero's skin (every bone but the head). A character without a figure node gets none.
  static std::vector<engine::ObjectHandle> Build(engine::GameObject& character, engine::GameObject* gunPoint);
};

}  // namespace sniper::level
