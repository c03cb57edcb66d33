/*
 * Reads level layouts and spline paths from scene-file fields into their components. Registration
 * hands the registry one reader for each component type. The store's reader descends from layouts
 * to areas and from there to the player point, targets and camera, building each record by value
 * and appending it to its parent. Bad enumeration or ease numbers are reported on the field reader
 * and reading goes on with a usable value.
 */
#include "data/layout/LayoutComponents.h"

#include "core/ids/EnumNames.h"
#include "data/layout/SceneLevelStore.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/spline/SmoothSplinePath.h"

namespace sniper::data {
namespace {

// Reads an enumeration stored as an integer. The number is validated before the cast, so the
// record never holds an unnamed value; a bad one is reported under the field's name and replaced
// by the fallback.
template <typename E, typename IsValue>
E ReadEnum(engine::FieldReader& f, const char* name, E fallback, IsValue isValue) {
  const int value = f.GetInt(name, static_cast<int>(fallback));
  if (!isValue(value)) {
    f.AddError(name, "not a value of the enumeration");
    return fallback;
  }
  return static_cast<E>(value);
}

// Each field passes the record's own initial value as the default, so the defaults live in the
// record types alone. The other readers mostly follow the same pattern.
LevelCameraSetting ReadCamera(engine::FieldReader f) {
  LevelCameraSetting c;
  c.m_xLimit = f.GetVec2("m_xLimit", c.m_xLimit);
  c.m_yLimit = f.GetVec2("m_yLimit", c.m_yLimit);
  c.m_ShootCamFov = f.GetFloat("m_ShootCamFov", c.m_ShootCamFov);
  c.m_AimCamFov = f.GetFloat("m_AimCamFov", c.m_AimCamFov);
  return c;
}

PlayerPointRecord ReadPlayer(engine::FieldReader f) {
  PlayerPointRecord p;
  p.m_BlindageType = ReadEnum(f, "m_BlindageType", p.m_BlindageType, IsBlindageTypeValue);
  p.m_CarrierType = ReadEnum(f, "m_CarrierType", p.m_CarrierType, IsCarrierTypeValue);
  p.m_PassAreaType = ReadEnum(f, "m_PassAreaType", p.m_PassAreaType, IsPassAreaTypeValue);
  // Object fields are stored as handles; nothing is resolved while reading.
  p.m_PlayerHidePointTransform = f.GetObject("m_PlayerHidePointTransform");
  p.VehiclePath = f.GetObject("VehiclePath");
  return p;
}

TargetSpawnRecord ReadTarget(engine::FieldReader& f) {
  TargetSpawnRecord t;
  t.m_PointId = f.GetInt("m_PointId", t.m_PointId);
  t.m_EnumTargetType = ReadEnum(f, "m_EnumTargetType", t.m_EnumTargetType,
                                [](long long v) { return core::IsNamedValue(core::AllTargetKinds(), v); });
  t.m_EnumTargetAttackType =
      ReadEnum(f, "m_EnumTargetAttackType", t.m_EnumTargetAttackType, IsTargetStanceValue);
  t.m_TargetPointTransform = f.GetObject("m_TargetPointTransform");
  t.TargetPatrolPath = f.GetObject("TargetPatrolPath");
  t.TargetAttackPath = f.GetObject("TargetAttackPath");
  t.TargetStartPath = f.GetObject("TargetStartPath");
  t.IsUseNav = f.GetBool("IsUseNav", t.IsUseNav);
  t.IsPassTarget = f.GetBool("IsPassTarget", t.IsPassTarget);
  t.IsShowHitTip = f.GetBool("IsShowHitTip", t.IsShowHitTip);
  t.OutlineDelayTime = f.GetFloat("OutlineDelayTime", t.OutlineDelayTime);
  return t;
}

LevelAreaRecord ReadArea(engine::FieldReader& f) {
  LevelAreaRecord a;
  a.m_AreaId = f.GetInt("m_AreaId", a.m_AreaId);
  a.m_IsCanDoSlowTime = f.GetBool("m_IsCanDoSlowTime", a.m_IsCanDoSlowTime);
  a.m_PlayerPointData = ReadPlayer(f.GetChild("m_PlayerPointData"));
  // Targets are appended in file order, which becomes their order in the area.
  for (engine::FieldReader& target : f.GetChildren("m_TargetPointDatas")) {
    a.m_TargetPointDatas.push_back(ReadTarget(target));
  }
  a.m_LevelCameraSerializeData = ReadCamera(f.GetChild("m_LevelCameraSerializeData"));
  return a;
}

LevelLayoutRecord ReadLayout(engine::FieldReader& f) {
  LevelLayoutRecord l;
  for (engine::FieldReader& area : f.GetChildren("m_ScenesAreaDatas")) {
    l.m_ScenesAreaDatas.push_back(ReadArea(area));
  }
  l.m_LevelId = f.GetInt("m_LevelId", l.m_LevelId);
  l.m_StartCameraMovePath = f.GetObject("m_StartCameraMovePath");
  l.m_SceneOriginMgr = f.GetObject("m_SceneOriginMgr");
  return l;
}

void ReadPath(engine::SmoothSplinePath& p, engine::FieldReader& f) {
  // The default is a plain false here, while the next fields fall back to what the component
  // already holds.
  p.m_Looped = f.GetBool("m_Looped", false);
  p.AttackPosIndex = f.GetInt("AttackPosIndex", p.AttackPosIndex);
  p.IsStartFollow = f.GetBool("IsStartFollow", p.IsStartFollow);
  p.AnimationTime = f.GetFloat("AnimationTime", p.AnimationTime);
  const int ease = f.GetInt("m_TweenEase", p.m_TweenEase);
  // The ease is stored in 8 bits, so the range is checked first: 300 would otherwise wrap to 44.
  // On an error the component keeps its previous ease.
  if (ease < 0 || ease > 255) {
    f.AddError("m_TweenEase", "expected an ease number 0..255");
  } else {
    p.m_TweenEase = static_cast<std::uint8_t>(ease);
  }
  // The list is replaced, not extended, so reading into a component that already has waypoints
  // leaves no old ones behind.
  p.m_Waypoints.clear();
  for (engine::FieldReader& w : f.GetChildren("m_Waypoints")) {
    engine::SplineWaypoint point;
    point.startAreaIndex = w.GetInt("startAreaIndex", 0);
    point.position = w.GetVec3("position");
    point.rollX = w.GetFloat("rollX");
    point.rollY = w.GetFloat("rollY");
    point.rollZ = w.GetFloat("rollZ");
    p.m_Waypoints.push_back(point);
  }
}

}  // namespace

void RegisterLayoutComponents(engine::ComponentRegistry& registry) {
  // The lookup makes a repeated call harmless: a type that is already registered keeps its reader.
  if (registry.Find(SceneLevelStore::kTypeName) == nullptr) {
    registry.Register<SceneLevelStore>(SceneLevelStore::kTypeName,
                                       [](SceneLevelStore& store, engine::FieldReader& f) {
                                         store.m_StoredSceneTitle = f.GetString("m_StoredSceneTitle");
                                         // Cleared first for the same reason as the waypoints:
                                         // reading twice must not double the layouts.
                                         store.m_LevelLayouts.clear();
                                         for (engine::FieldReader& layout : f.GetChildren("m_LevelLayouts")) {
                                           store.m_LevelLayouts.push_back(ReadLayout(layout));
                                         }
                                       });
  }
  // Checked separately from the store, so a reader the engine registered earlier for this name
  // stays in use.
  if (registry.Find("SmoothSplinePath") == nullptr) {
    registry.Register<engine::SmoothSplinePath>("SmoothSplinePath", &ReadPath);
  }
}

}  // namespace sniper::data
