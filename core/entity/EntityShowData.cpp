/*
 * Builds and resets the records that carry an entity's start-up values to the code that shows it.
 * Each Create takes a record from the reference pool and fills in what its kind of entity needs;
 * fields it leaves alone keep the values of a fresh or cleared record. Each Clear override resets
 * the base placement and then its own references, so that a reused record does not lead back to
 * objects or callbacks of its previous use. Scene objects are held through handles rather than raw
 * pointers.
 */
#include "core/entity/EntityShowData.h"

#include <algorithm>

#include "core/entity/BattleGunShowData.h"
#include "core/entity/EnemyShotShowData.h"
#include "core/entity/MarkerShowData.h"
#include "core/entity/PathTargetShowData.h"
#include "core/entity/PlayerShowData.h"
#include "core/entity/TargetShowData.h"

namespace sniper::core {

namespace {
// glm takes w first, so this is the rotation that turns nothing.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
}

EntityShowData* EntityShowData::Create(const glm::vec3& position) {
  auto* data = framework::ReferencePool::Acquire<EntityShowData>();
  data->SetPlacement(position, kIdentity);
  return data;
}

void EntityShowData::Clear() {
  m_Position = glm::vec3(0.0f);
  m_Rotation = kIdentity;
}

// For an effect tied to a scene object and also given a placement of its own. Offset and scale are
// not set, so they stay as the pool record has them; after a Clear that is zero and one.
TargetShowData* TargetShowData::CreateUnder(engine::ObjectHandle followTransform, SoundId sound,
                                            const glm::vec3& position, const glm::quat& rotation) {
  auto* data = framework::ReferencePool::Acquire<TargetShowData>();
  data->SetPlacement(position, rotation);
  data->m_FollowTransform = followTransform;
  data->m_Sound = sound;
  data->m_EffectType = EntityTypeId::None;
  return data;
}

// Picks the effect by entity type instead of by an object to follow, so the follow handle is left
// unset.
TargetShowData* TargetShowData::CreateByType(EntityTypeId effectType, SoundId sound, const glm::vec3& position,
                                             const glm::quat& rotation) {
  auto* data = framework::ReferencePool::Acquire<TargetShowData>();
  data->SetPlacement(position, rotation);
  data->m_EffectType = effectType;
  data->m_Sound = sound;
  return data;
}

// Placed by an offset and scale that go with the followed object. SetPlacement is not called, so
// the record's own position and rotation stay at their defaults and should not be read as the
// effect's place.
TargetShowData* TargetShowData::CreateAt(engine::ObjectHandle followTransform, const glm::vec3& offset,
                                         const glm::vec3& scale, SoundId sound) {
  auto* data = framework::ReferencePool::Acquire<TargetShowData>();
  data->m_FollowTransform = followTransform;
  data->m_Offset = offset;
  data->m_Scale = scale;
  data->m_Sound = sound;
  data->m_EffectType = EntityTypeId::None;
  return data;
}

void TargetShowData::Clear() {
  // The override replaces the base version, so position and rotation are reset only if it is
  // called here. The same holds for the other Clear overrides below.
  EntityShowData::Clear();
  m_FollowTransform = engine::ObjectHandle();
  m_Offset = glm::vec3(0.0f);
  // One, not zero: CreateUnder and CreateByType do not set a scale and rely on this neutral value.
  m_Scale = glm::vec3(1.0f);
  m_Sound = SoundId::None;
  m_EffectType = EntityTypeId::None;
}

// The start is a handle, so it can be read when the marker is shown, while the end is a fixed
// point. No placement is set; the base position and rotation stay at their defaults.
MarkerShowData* MarkerShowData::Create(engine::ObjectHandle startTransform, const glm::vec3& targetPoint,
                                       EventAction hitAction) {
  auto* data = framework::ReferencePool::Acquire<MarkerShowData>();
  data->m_StartTransform = startTransform;
  data->m_TargetPoint = targetPoint;
  // The action was taken by value, so moving it on avoids a second copy of whatever it captured.
  data->m_HitAction = std::move(hitAction);
  return data;
}

void MarkerShowData::Clear() {
  EntityShowData::Clear();
  m_StartTransform = engine::ObjectHandle();
  m_TargetPoint = glm::vec3(0.0f);
  // Lets go of the callback, so that a record waiting in the pool does not keep its captures
  // alive.
  m_HitAction = nullptr;
}

// With a patrol path, the path decides where the target stands and the position argument is
// ignored; the rotation is used either way. Without one, the position is taken as given. The call
// also moves the path's own current position, so it changes the path component as well as the
// record.
PathTargetShowData* PathTargetShowData::Create(const data::TargetInfo* target, const glm::vec3& position,
                                               const glm::quat& rotation, engine::ObjectHandle playerCamera,
                                               TargetKind targetKind, bool useNavigation, engine::ObjectHandle spot,
                                               data::TargetStance stance, engine::SplinePath* patrolPath) {
  auto* data = framework::ReferencePool::Acquire<PathTargetShowData>();
  data->m_Target = target;
  data->m_PlayerCamera = playerCamera;
  data->m_TargetKind = targetKind;
  data->m_UseNavigation = useNavigation;
  data->m_Spot = spot;
  data->m_Stance = stance;
  data->m_PatrolPath = engine::ComponentHandle<engine::SplinePath>(patrolPath);
  glm::vec3 placed = position;
  if (patrolPath != nullptr) {
    const float index = static_cast<float>(patrolPath->AttackPosIndex);
    // Keeps the index on the path: with a maximum of 3, index 5 becomes 3 and index -1 becomes 0.
    // The inner max stops the upper bound from falling below zero, since std::clamp is undefined
    // when its bounds are reversed.
    const float clamped = std::clamp(index, 0.0f, std::max(0.0f, patrolPath->GetMaxPos()));
    // Stored on the path too, so that the path and the target agree on the starting point.
    patrolPath->m_Position = clamped;
    // The clamped value is read in the path's own position units, so both must come from the same
    // path.
    placed = patrolPath->PointAt(clamped, patrolPath->m_PositionUnits);
  }
  // Attack point and placement start out the same, whether they came from the path or from the
  // argument.
  data->m_AttackPoint = placed;
  data->SetPlacement(placed, rotation);
  return data;
}

void PathTargetShowData::Clear() {
  EntityShowData::Clear();
  m_Target = nullptr;
  // Reset to an empty handle, so a reused record cannot send a new target along the previous one's
  // path.
  m_PatrolPath = engine::ComponentHandle<engine::SplinePath>();
  m_PlayerCamera = engine::ObjectHandle();
  m_Spot = engine::ObjectHandle();
}

// The aim is a fixed point, not a handle, so the record does not follow a target that moves after
// the shot.
EnemyShotShowData* EnemyShotShowData::Create(const glm::vec3& position, const glm::quat& rotation,
                                             const glm::vec3& targetPoint, float speedUnitsPerSecond,
                                             float lifetimeSeconds, EventAction arrivalAction) {
  auto* data = framework::ReferencePool::Acquire<EnemyShotShowData>();
  data->SetPlacement(position, rotation);
  data->m_TargetPoint = targetPoint;
  data->m_SpeedUnitsPerSecond = speedUnitsPerSecond;
  data->m_LifetimeSeconds = lifetimeSeconds;
  data->m_ArrivalAction = std::move(arrivalAction);
  return data;
}

void EnemyShotShowData::Clear() {
  EntityShowData::Clear();
  m_SpeedUnitsPerSecond = 0.0f;
  m_LifetimeSeconds = 0.0f;
  // Dropped so that the arrival action of an earlier bullet cannot run for a later one.
  m_ArrivalAction = nullptr;
}

PlayerShowData* PlayerShowData::Create(const glm::vec3& position, const glm::quat& rotation,
                                       engine::SplinePath* flightPath) {
  auto* data = framework::ReferencePool::Acquire<PlayerShowData>();
  data->SetPlacement(position, rotation);
  // Wrapped in a handle because the record may outlive the path component.
  data->m_FlightPath = engine::ComponentHandle<engine::SplinePath>(flightPath);
  return data;
}

void PlayerShowData::Clear() {
  EntityShowData::Clear();
  m_FlightPath = engine::ComponentHandle<engine::SplinePath>();
}

// The gun handle is left unset, since the gun does not exist yet when the record is made; readers
// must be ready to find none.
BattleGunShowData* BattleGunShowData::Create(const glm::vec3& position, const glm::quat& rotation) {
  auto* data = framework::ReferencePool::Acquire<BattleGunShowData>();
  data->SetPlacement(position, rotation);
  return data;
}

void BattleGunShowData::Clear() {
  EntityShowData::Clear();
  // A reused record must not hand out the gun of the previous player entity.
  m_BattleGun = engine::ComponentHandle<level::BattleGunModel>();
}

}  // namespace sniper::core
