#pragma once

#include <functional>

// Records carried by game events whose full definitions live with their owners. Events hold
// them by pointer only; the owners keep them alive for at least the event's dispatch.
namespace sniper::framework {
class Entity;  // a shown entity, handed to an on-shown callback
}  // namespace sniper::framework

namespace sniper::data {
class LevelInfo;  // one level of the catalogue, owned by the level data module for the run
}  // namespace sniper::data

namespace sniper::core {
struct TargetSpawnRecord;  // one target of a level layout, owned by the scene's layout store
class EntityShowData;      // pooled show parameters of an entity

using EntityShownCallback = std::function<void(framework::Entity& shown)>;
using EventAction = std::function<void()>;
}  // namespace sniper::core
