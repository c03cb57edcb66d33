/*
 * Gives the scene-file registry a reader and, for all types but the blob shadow, a writer for each
 * prop component. RegisterScenePropComponents pairs these functions with the type names; the
 * registry can then call them with a component and a field reader or writer. Fields that several
 * props share go through common helpers for the wave, the blast props and the part lists. Each
 * writer must use the same keys as its reader, or a saved value is not found again on load.
 * Readers pass a member's present value as the fallback for numbers and flags, so the defaults in
 * the headers apply.
 */
#include "level/props/ScenePropComponents.h"

#include <algorithm>

#include "engine/scenefile/ComponentRegistry.h"
#include "level/props/AreaCloudEffect.h"
#include "level/props/BlobShadowProjector.h"
#include "level/props/ExplodingBoatProp.h"
#include "level/props/ExplodingContainerProp.h"
#include "level/props/ExplodingTentProp.h"
#include "level/props/RendererVisibilityProbe.h"
#include "level/props/SceneHelicopterFollower.h"
#include "level/props/ScenePropRegistry.h"
#include "level/props/SceneShooterSpot.h"
#include "level/props/SceneTargetSpot.h"
#include "level/props/SceneTowerHitBox.h"
#include "level/props/SceneWatchTower.h"

namespace sniper::level {

namespace {

// Unlike ReadEnum, a bad value here does not keep the fallback: a stored 7 logs an error and sets
// the wave to None, even if the prop held Two before.
void ReadWave(ScenePropBase& prop, engine::FieldReader& f) {
  const int wave = f.GetInt("m_ExcuteWaveNum", static_cast<int>(prop.m_ExcuteWaveNum));
  // The range is checked on the integer, before the cast, so m_ExcuteWaveNum can only receive one
  // of the four enumerators from a file.
  if (wave < static_cast<int>(PropWave::None) || wave > static_cast<int>(PropWave::Three)) {
    f.AddError("m_ExcuteWaveNum", "expected 0..3; the prop acts in no area");
    prop.m_ExcuteWaveNum = PropWave::None;
    return;
  }
  prop.m_ExcuteWaveNum = static_cast<PropWave>(wave);
}

void WriteWave(const ScenePropBase& prop, engine::FieldWriter& f) {
  f.SetInt("m_ExcuteWaveNum", static_cast<int>(prop.m_ExcuteWaveNum));
}

// Works for a T that derives from ScenePropBase and has these three members; the boat and the
// container props both use it, so a field added here reaches both.
template <typename T>
void ReadBlastProp(T& prop, engine::FieldReader& f) {
  ReadWave(prop, f);
  prop.m_PartBodies = f.GetObjects("m_PartBodies");
  prop.m_PartBoxes = f.GetObjects("m_PartBoxes");
  prop.m_BlastCenter = f.GetObject("m_BlastCenter");
}

// Counterpart of ReadBlastProp; change the keys in both together.
template <typename T>
void WriteBlastProp(const T& prop, engine::FieldWriter& f) {
  WriteWave(prop, f);
  f.SetObjects("m_PartBodies", prop.m_PartBodies);
  f.SetObjects("m_PartBoxes", prop.m_PartBoxes);
  f.SetObject("m_BlastCenter", prop.m_BlastCenter);
}

// Declared ahead because ReadTent needs it before its definition below.
void ReadParts(std::vector<FloatingObjectItem>& parts, engine::FieldReader& f);

void ReadTent(ExplodingTentProp& tent, engine::FieldReader& f) {
  ReadWave(tent, f);
  ReadParts(tent.m_Parts, f);
  tent.m_TripCollider = f.GetObject("m_TripCollider");
}

std::vector<engine::ObjectHandle> PartObjects(const std::vector<FloatingObjectItem>& parts);

// The parts go out as plain object handles; nothing else held in a FloatingObjectItem reaches the
// file.
void WriteTent(const ExplodingTentProp& tent, engine::FieldWriter& f) {
  WriteWave(tent, f);
  f.SetObjects("m_Parts", PartObjects(tent.m_Parts));
  f.SetObject("m_TripCollider", tent.m_TripCollider);
}

// The handles have no fallback, so reading replaces whatever the follower held, while the wave
// falls back to its present value.
void ReadFollower(SceneHelicopterFollower& follower, engine::FieldReader& f) {
  ReadWave(follower, f);
  follower.m_HelicopterSpot = f.GetObject("m_HelicopterSpot");
  follower.m_RiderSpots = f.GetObjects("m_RiderSpots");
}

void WriteFollower(const SceneHelicopterFollower& follower, engine::FieldWriter& f) {
  WriteWave(follower, f);
  f.SetObject("m_HelicopterSpot", follower.m_HelicopterSpot);
  f.SetObjects("m_RiderSpots", follower.m_RiderSpots);
}

// Shared by the tent and the tower, which both store their parts under "m_Parts". The list is
// cleared first, so a second read replaces the parts instead of doubling them.
void ReadParts(std::vector<FloatingObjectItem>& parts, engine::FieldReader& f) {
  parts.clear();
  for (const engine::ObjectHandle& part : f.GetObjects("m_Parts")) {
    parts.push_back(FloatingObjectItem{part});
  }
}

// Inverse of ReadParts: unwraps the items in list order, so reading and then writing keeps the
// order of the parts. An empty list gives an empty result.
std::vector<engine::ObjectHandle> PartObjects(const std::vector<FloatingObjectItem>& parts) {
  std::vector<engine::ObjectHandle> objects;
  std::transform(parts.begin(), parts.end(), std::back_inserter(objects),
                 [](const FloatingObjectItem& part) { return part.m_Part; });
  return objects;
}

// An enumeration stored as its integer; a value outside [low, high] keeps the fallback with one
// error naming the field.
template <typename E>
E ReadEnum(engine::FieldReader& f, std::string_view name, E fallback, int low, int high) {
  const int value = f.GetInt(name, static_cast<int>(fallback));
  // Both bounds are inclusive. For the stance, with bounds 1 and 3, a stored 0 logs "expected
  // 1..3" and returns the fallback, while 3 passes and is cast.
  if (value < low || value > high) {
    f.AddError(name, "expected " + std::to_string(low) + ".." + std::to_string(high));
    return fallback;
  }
  return static_cast<E>(value);
}

// The bounds for the cause are written as numbers, so a new DamageSource value is refused on load
// until the upper bound is raised as well.
void ReadTower(SceneWatchTower& tower, engine::FieldReader& f) {
  ReadWave(tower, f);
  tower.m_BlastCenter = f.GetObject("m_BlastCenter");
  tower.m_CollapseCause = ReadEnum(f, "m_CollapseCause", tower.m_CollapseCause, 0, 2);
  tower.m_HitBox = f.GetObject("m_HitBox");
  tower.m_MarkerAnchor = f.GetObject("m_MarkerAnchor");
  tower.m_HitObject = f.GetObject("m_HitObject");
  ReadParts(tower.m_Parts, f);
}

void WriteTower(const SceneWatchTower& tower, engine::FieldWriter& f) {
  WriteWave(tower, f);
  f.SetObject("m_BlastCenter", tower.m_BlastCenter);
  f.SetInt("m_CollapseCause", static_cast<int>(tower.m_CollapseCause));
  f.SetObject("m_HitBox", tower.m_HitBox);
  f.SetObject("m_MarkerAnchor", tower.m_MarkerAnchor);
  f.SetObject("m_HitObject", tower.m_HitObject);
  f.SetObjects("m_Parts", PartObjects(tower.m_Parts));
}

// No wave is read, because the hit box is a plain component and not a ScenePropBase; the wave of
// the tower it points to decides whether that tower falls.
void ReadHitBox(SceneTowerHitBox& hitBox, engine::FieldReader& f) {
  hitBox.m_Tower = f.GetObject("m_Tower");
  hitBox.m_Outline = f.GetObject("m_Outline");
}

void WriteHitBox(const SceneTowerHitBox& hitBox, engine::FieldWriter& f) {
  f.SetObject("m_Tower", hitBox.m_Tower);
  f.SetObject("m_Outline", hitBox.m_Outline);
}

// The kind accepts 0..22 and the stance 1..3, so a stance of 0 is an error here, not a "none"
// value.
void ReadTargetSpot(SceneTargetSpot& spot, engine::FieldReader& f) {
  spot.m_SpotKind = ReadEnum(f, "m_SpotKind", spot.m_SpotKind, 0, 22);
  spot.m_SpotStance = ReadEnum(f, "m_SpotStance", spot.m_SpotStance, 1, 3);
  spot.m_SpotRequiredKill = f.GetBool("m_SpotRequiredKill", spot.m_SpotRequiredKill);
  spot.m_SpotPatrolPath = f.GetObject("m_SpotPatrolPath");
  spot.m_SpotAttackPath = f.GetObject("m_SpotAttackPath");
  spot.m_SpotStartPath = f.GetObject("m_SpotStartPath");
  spot.m_SpotUseNav = f.GetBool("m_SpotUseNav", spot.m_SpotUseNav);
  spot.m_SpotShowHitTip = f.GetBool("m_SpotShowHitTip", spot.m_SpotShowHitTip);
  // Must stay after the read of m_SpotKind, which is the fallback here. A file with m_SpotKind 5
  // and no m_CheckedKind gives 5 for both; an m_CheckedKind of 30 logs an error and also gives 5.
  spot.m_CheckedKind = ReadEnum(f, "m_CheckedKind", spot.m_SpotKind, 0, 22);
}

void WriteTargetSpot(const SceneTargetSpot& spot, engine::FieldWriter& f) {
  f.SetInt("m_SpotKind", static_cast<int>(spot.m_SpotKind));
  f.SetInt("m_SpotStance", static_cast<int>(spot.m_SpotStance));
  f.SetBool("m_SpotRequiredKill", spot.m_SpotRequiredKill);
  f.SetObject("m_SpotPatrolPath", spot.m_SpotPatrolPath);
  f.SetObject("m_SpotAttackPath", spot.m_SpotAttackPath);
  f.SetObject("m_SpotStartPath", spot.m_SpotStartPath);
  f.SetBool("m_SpotUseNav", spot.m_SpotUseNav);
  f.SetBool("m_SpotShowHitTip", spot.m_SpotShowHitTip);
  f.SetInt("m_CheckedKind", static_cast<int>(spot.m_CheckedKind));
}

// The cover and pass poses accept 0..3 and the carrier 0..1; each is checked separately, so one
// bad value leaves the others as read.
void ReadShooterSpot(SceneShooterSpot& spot, engine::FieldReader& f) {
  spot.m_SpotCoverPose = ReadEnum(f, "m_SpotCoverPose", spot.m_SpotCoverPose, 0, 3);
  spot.m_SpotCarrier = ReadEnum(f, "m_SpotCarrier", spot.m_SpotCarrier, 0, 1);
  spot.m_SpotPassPose = ReadEnum(f, "m_SpotPassPose", spot.m_SpotPassPose, 0, 3);
  spot.m_SpotVehiclePath = f.GetObject("m_SpotVehiclePath");
}

void WriteShooterSpot(const SceneShooterSpot& spot, engine::FieldWriter& f) {
  f.SetInt("m_SpotCoverPose", static_cast<int>(spot.m_SpotCoverPose));
  f.SetInt("m_SpotCarrier", static_cast<int>(spot.m_SpotCarrier));
  f.SetInt("m_SpotPassPose", static_cast<int>(spot.m_SpotPassPose));
  f.SetObject("m_SpotVehiclePath", spot.m_SpotVehiclePath);
}

void ReadShadow(BlobShadowProjector& shadow, engine::FieldReader& f) {
  shadow.m_ForPlayer = f.GetBool("m_ForPlayer", shadow.m_ForPlayer);
  // Small sizes are raised without an error: a stored 4 becomes 16, while 64 stays 64. There is no
  // upper limit here.
  shadow.textureSize = std::max(16, f.GetInt("textureSize", shadow.textureSize));
  // Each material is a nested object with its own reader; the materials are added in file order.
  for (engine::FieldReader& material : f.GetChildren("m_ShadowMaterials")) {
    shadow.m_ShadowMaterials.push_back(engine::ReadMaterial(material));
  }
}

// Looks the type up by T::kTypeName and leaves an existing entry as it is, which is what makes a
// repeated registration harmless. Callers must name T themselves: it cannot be deduced through
// std::function from a lambda or a function pointer.
template <typename T>
void RegisterOnce(engine::ComponentRegistry& registry, std::function<void(T&, engine::FieldReader&)> read,
                  std::function<void(const T&, engine::FieldWriter&)> write) {
  if (registry.Find(T::kTypeName) == nullptr) {
    registry.Register<T>(T::kTypeName, std::move(read), std::move(write));
  }
}

}  // namespace

void RegisterScenePropComponents(engine::ComponentRegistry& registry) {
  // The empty braces make an empty std::function, so this type has a reader but no writer.
  RegisterOnce<BlobShadowProjector>(registry, &ReadShadow, {});
  RegisterOnce<RendererVisibilityProbe>(
      registry,
      [](RendererVisibilityProbe& probe, engine::FieldReader& f) {
        probe.isAutoAdd = f.GetBool("isAutoAdd", probe.isAutoAdd);
        probe.isPlayerAutoAdd = f.GetBool("isPlayerAutoAdd", probe.isPlayerAutoAdd);
      },
      [](const RendererVisibilityProbe& probe, engine::FieldWriter& f) {
        f.SetBool("isAutoAdd", probe.isAutoAdd);
        f.SetBool("isPlayerAutoAdd", probe.isPlayerAutoAdd);
      });
  RegisterOnce<ScenePropRegistry>(
      registry, [](ScenePropRegistry& props, engine::FieldReader& f) { props.m_Props = f.GetObjects("m_Props"); },
      [](const ScenePropRegistry& props, engine::FieldWriter& f) { f.SetObjects("m_Props", props.m_Props); });
  // The template argument is spelled out to pick the instantiation whose address is taken; it must
  // name the same type as RegisterOnce.
  RegisterOnce<ExplodingBoatProp>(registry, &ReadBlastProp<ExplodingBoatProp>, &WriteBlastProp<ExplodingBoatProp>);
  RegisterOnce<ExplodingContainerProp>(registry, &ReadBlastProp<ExplodingContainerProp>,
                                       &WriteBlastProp<ExplodingContainerProp>);
  RegisterOnce<ExplodingTentProp>(registry, &ReadTent, &WriteTent);
  // This effect stores nothing but its wave, so the wave helpers serve directly; they take a
  // ScenePropBase reference, to which the effect converts.
  RegisterOnce<AreaCloudEffect>(registry, &ReadWave, &WriteWave);
  RegisterOnce<SceneHelicopterFollower>(registry, &ReadFollower, &WriteFollower);
  RegisterOnce<SceneWatchTower>(registry, &ReadTower, &WriteTower);
  RegisterOnce<SceneTowerHitBox>(registry, &ReadHitBox, &WriteHitBox);
  RegisterOnce<SceneTargetSpot>(registry, &ReadTargetSpot, &WriteTargetSpot);
  RegisterOnce<SceneShooterSpot>(registry, &ReadShooterSpot, &WriteShooterSpot);
}

}  // namespace sniper::level
