/*
 * Turns an entity type number into a vehicle object in the scene, together with the name of the
 * logic class that runs it. One table decides both which types are accepted and which class each
 * gets. Build makes the root with its animator, layer and tag, then hands it to the model builder
 * for its kind, which fills the rig components. The names in the table have to match those the
 * classes are registered under at the end.
 */
#include "targets/vehicles/VehicleAssets.h"

#include <array>
#include <filesystem>
#include <typeindex>

#include "core/GameManager.h"
#include "core/ids/EntityTypeId.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityLogicFactory.h"
#include "framework/resource/ResourceManager.h"
#include "targets/TargetAssetParts.h"
#include "targets/TargetEntityAssetLoader.h"
#include "targets/destructibles/DestructibleRig.h"
#include "targets/vehicles/BoatTargetEntity.h"
#include "targets/vehicles/HelicopterTargetEntity.h"
#include "targets/vehicles/MovingCarTargetEntity.h"
#include "targets/vehicles/PlayerHelicopterEntity.h"
#include "targets/vehicles/SpeedboatTargetEntity.h"
#include "targets/vehicles/UavTargetEntity.h"
#include "targets/vehicles/VehicleModels.h"
#include "targets/vehicles/VehicleRig.h"
#include "targets/vehicles/VehicleTargetEntity.h"

namespace sniper::targets {

namespace {

using core::EntityTypeId;

struct Kind {
  EntityTypeId type;
  const char* logic;
};

// A type listed here but without its own case in Build's switch is built as a car, so a new row
// for another kind of vehicle needs a case too.
constexpr std::array<Kind, 10> kKinds{{
    {EntityTypeId::TargetUAV, "UavTargetEntity"},
    {EntityTypeId::TargetMoveCar, "MovingCarTargetEntity"},
    {EntityTypeId::TargetCar, "MovingCarTargetEntity"},
    {EntityTypeId::TargetDefent, "MovingCarTargetEntity"},
    {EntityTypeId::TargetHelicopter, "HelicopterTargetEntity"},
    {EntityTypeId::TargetHelicopterOneHit, "HelicopterTargetEntity"},
    {EntityTypeId::TargetHelicopterOneHitTake, "HelicopterTargetEntity"},
    {EntityTypeId::TargetBoat1, "BoatTargetEntity"},
    {EntityTypeId::TargetBoat2, "SpeedboatTargetEntity"},
    {EntityTypeId::Helicopter, PlayerHelicopterEntity::kLogicName},
}};

// An unknown layer name gives a negative index, which becomes layer 0.
int LayerOrDefault(const char* name) {
  const int layer = engine::Layers::NameToLayer(name);
  return layer >= 0 ? layer : 0;
}

template <typename T, typename Base>
void RegisterOnce(framework::EntityLogicFactory& factory, const char* name) {
  // Looks the class up by its type and not by its name, so one registered earlier under another
  // name is left alone as well.
  if (factory.Find(std::type_index(typeid(T))) == nullptr) {
    factory.Register<T, Base>(name);
  }
}

}  // namespace

const char* VehicleAssets::LogicTypeNameOf(std::int32_t entityTypeId) {
  for (const Kind& kind : kKinds) {
    if (kind.logic != nullptr && static_cast<std::int32_t>(kind.type) == entityTypeId) {
      return kind.logic;
    }
  }
  return "";
}

// Relies on LogicTypeNameOf never returning null: an unknown type gives an empty string, whose
// first character is the terminator.
bool VehicleAssets::Builds(std::int32_t entityTypeId) { return *LogicTypeNameOf(entityTypeId) != '\0'; }

std::shared_ptr<const engine::AnimatorController> VehicleAssets::VehicleController() {
  static ContentControllerCache s_Cache;
  return s_Cache.Get(kVehicleController);
}

framework::EntityAssetLoadResult VehicleAssets::Build(std::int32_t entityTypeId, engine::Scene& scene,
                                                      engine::Transform* parent, std::string name) {
  framework::EntityAssetLoadResult result;
  if (!Builds(entityTypeId)) {
    // Refused before the scene is touched, so a failed build leaves no object behind.
    result.error = "entity type " + std::to_string(entityTypeId) + " is no vehicle built in code";
    return result;
  }
  const auto type = static_cast<EntityTypeId>(entityTypeId);
  engine::GameObject& root = scene.CreateObject(std::move(name), parent);
  auto& animator = root.AddComponent<engine::Animator>();
  // Keeps animation clips from moving the root transform.
  animator.SetApplyRootMotion(false);
  // Returns early because the player's helicopter is no target: it gets the player layer, no
  // target tag and no DestructibleRig.
  if (type == EntityTypeId::Helicopter) {
    root.SetLayer(LayerOrDefault("Player"));
    vehicle_models::BuildPlayerHelicopter(scene, root, root.AddComponent<VehicleRig>());
    result.root = &root;
    result.logicTypeName = LogicTypeNameOf(entityTypeId);
    return result;
  }
  // Must come before the model is built: new nodes copy their parent's or the root's layer when
  // they are created, and a later change here would not reach them.
  root.SetLayer(LayerOrDefault(TargetEntityAssetLoader::kTargetLayer));
  root.SetTag(TargetEntityAssetLoader::kTargetTag);
  switch (type) {
    case EntityTypeId::TargetUAV:
      vehicle_models::BuildUav(scene, root, root.AddComponent<DestructibleRig>());
      break;
    case EntityTypeId::TargetBoat1:
    case EntityTypeId::TargetBoat2:
      vehicle_models::BuildBoat(entityTypeId, scene, root, root.AddComponent<VehicleRig>());
      break;
    case EntityTypeId::TargetHelicopter:
    case EntityTypeId::TargetHelicopterOneHit:
    case EntityTypeId::TargetHelicopterOneHitTake: {
      auto& rig = root.AddComponent<DestructibleRig>();
      vehicle_models::BuildHelicopter(entityTypeId, scene, root, rig, root.AddComponent<VehicleRig>());
      break;
    }
    default: {
      // Of the vehicles only the cars get this controller; if it can't be loaded, the car is still
      // built and its animator stays without one.
      if (auto controller = VehicleController()) {
        animator.SetController(std::move(controller));
      }
      auto& rig = root.AddComponent<DestructibleRig>();
      vehicle_models::BuildCar(entityTypeId, scene, root, rig, root.AddComponent<VehicleRig>());
      break;
    }
  }
  result.root = &root;
  result.logicTypeName = LogicTypeNameOf(entityTypeId);
  return result;
}

// CarrierTargetEntity has no row in the type table; it is registered as the base that the car and
// helicopter classes name, and comes before them, as BoatTargetEntity does before the speedboat.
void RegisterVehicleEntities(framework::EntityLogicFactory& factory) {
  RegisterOnce<UavTargetEntity, VehicleTargetEntity>(factory, "UavTargetEntity");
  RegisterOnce<CarrierTargetEntity, VehicleTargetEntity>(factory, "CarrierTargetEntity");
  RegisterOnce<MovingCarTargetEntity, CarrierTargetEntity>(factory, "MovingCarTargetEntity");
  RegisterOnce<HelicopterTargetEntity, CarrierTargetEntity>(factory, "HelicopterTargetEntity");
  RegisterOnce<BoatTargetEntity, TargetableEntity>(factory, "BoatTargetEntity");
  RegisterOnce<SpeedboatTargetEntity, BoatTargetEntity>(factory, "SpeedboatTargetEntity");
  RegisterOnce<PlayerHelicopterEntity, EntityLogicEx>(factory, PlayerHelicopterEntity::kLogicName);
}

}  // namespace sniper::targets
