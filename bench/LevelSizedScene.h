#pragma once

#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace sniper::bench {

// The clutter of a level for the shot benchmarks: about 2,000 boxes, spheres and capsules on the
// scenery layers, spread over 600 x 600 units in front of the origin.
inline void AddLevelProps(engine::Scene& scene, engine::Random& random, int count = 1980) {
  const int layers[] = {engine::Layers::NameToLayer("Terrain"), engine::Layers::NameToLayer("Building"),
                        engine::Layers::NameToLayer("Prop"), engine::Layers::NameToLayer("Default")};
  for (int i = 0; i < count; ++i) {
    engine::GameObject& object = scene.CreateObject("Prop");
    object.SetLayer(layers[i % 4]);
    object.GetTransform().SetPosition(
        {random.Range(-300.0f, 300.0f), random.Range(-5.0f, 25.0f), random.Range(5.0f, 600.0f)});
    switch (i % 3) {
      case 0: object.AddComponent<engine::BoxCollider>().SetSize({3, 3, 3}); break;
      case 1: object.AddComponent<engine::SphereCollider>().SetRadius(1.5f); break;
      default: object.AddComponent<engine::CapsuleCollider>().SetHeight(1.8f); break;
    }
  }
}

}  // namespace sniper::bench
