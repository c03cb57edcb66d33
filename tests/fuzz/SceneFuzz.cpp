// Scene files (levels, entity prefabs, camera rigs) as the scene component loads them, with every
// component type the game registers before its first file.
#include <cstddef>
#include <cstdint>

#include "data/layout/LayoutComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/entity/EntityLogicFactory.h"
#include "level/bullets/BulletEntities.h"
#include "level/camera/CameraComponents.h"
#include "level/camera/OutlineComponents.h"
#include "level/lighting/LevelLightingProfile.h"
#include "level/props/ScenePropComponents.h"
#include "targets/TargetComponents.h"
#include "targets/effects/EffectEntities.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The scene-file part of the game's start-up registrations.
const sniper::engine::ComponentRegistry& GameComponents() {
  // The fuzzer calls the target many times in one process, but the default registry is shared by
  // all those calls. Initialising a static runs the registrations once, on the first call.
  static const bool s_Registered = [] {
    sniper::engine::ComponentRegistry& registry = sniper::engine::ComponentRegistry::Default();
    // Static so that it outlives the lambda, in case the registrations that take it keep a
    // reference.
    static sniper::framework::EntityLogicFactory s_Entities;
    sniper::data::RegisterLayoutComponents(registry);
    sniper::targets::RegisterTargetComponents(registry);
    sniper::targets::RegisterEffectEntities(s_Entities, registry);
    sniper::level::RegisterBulletEntities(s_Entities, registry);
    sniper::level::RegisterCameraComponents(registry);
    sniper::level::RegisterOutlineComponents(registry);
    sniper::level::RegisterLightingComponents(registry);
    sniper::level::RegisterScenePropComponents(registry);
    return true;
  }();
  (void)s_Registered;
  return sniper::engine::ComponentRegistry::Default();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A new scene for each input, so objects from one file cannot affect the next.
  sniper::engine::Scene scene;
  // Evaluating the argument fills the registry before the loader exists, so the first input
  // already finds every type.
  const sniper::engine::SceneLoader loader(GameComponents());
  // No outcome is checked, since refusing the text is as valid as loading it; only a crash, failed
  // assert or hang counts as a finding.
  loader.LoadText(sniper::fuzz::AsText(data, size), "fuzz.json", scene);
  return 0;
}
