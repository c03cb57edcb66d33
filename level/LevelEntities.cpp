/*
 * Hands the two shooter logics to the entity factory and keeps one program-wide choice between
 * them, which the type getter turns into the class to show.
 */
#include "level/LevelEntities.h"

#include "framework/entity/EntityLogicFactory.h"
#include "level/StandInPlayerEntity.h"
#include "level/player/PlayerEntity.h"

namespace sniper::level {
namespace {

// Belongs to no level, so a kind once set stays in force for later levels until it is set again.
PlayerLogicKind s_PlayerLogicKind = PlayerLogicKind::Player;

}  // namespace

void RegisterLevelEntities(framework::EntityLogicFactory& factory) {
  if (factory.Find(std::type_index(typeid(StandInPlayerEntity))) == nullptr) {
    factory.Register<StandInPlayerEntity>(StandInPlayerEntity::kLogicName);
  }
  if (factory.Find(std::type_index(typeid(PlayerEntity))) == nullptr) {
    factory.Register<PlayerEntity>(PlayerEntity::kLogicName);
  }
}

const char* ToString(PlayerLogicKind kind) {
  switch (kind) {
    case PlayerLogicKind::Player:
      return "Player";
    case PlayerLogicKind::StandIn:
      return "StandIn";
  }
  return "?";
}

void SetPlayerLogicKind(PlayerLogicKind kind) { s_PlayerLogicKind = kind; }

PlayerLogicKind GetPlayerLogicKind() { return s_PlayerLogicKind; }

const std::type_info& GetPlayerLogicType() {
  return s_PlayerLogicKind == PlayerLogicKind::StandIn ? typeid(StandInPlayerEntity) : typeid(PlayerEntity);
}

}  // namespace sniper::level
