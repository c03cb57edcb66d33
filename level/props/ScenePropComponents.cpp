#include "level/props/ScenePropComponents.h"

#include <algorithm>

#include "engine/scenefile/ComponentRegistry.h"
#include "level/props/AreaCloudEffect.h"
#include "level/props/ExplodingBoatProp.h"
#include "level/props/ExplodingContainerProp.h"
#include "level/props/ExplodingTentProp.h"
#include "level/props/SceneHelicopterFollower.h"
#include "level/props/ScenePropRegistry.h"

namespace sniper::level {

namespace {

void ReadWave(ScenePropBase& prop, engine::FieldReader& f) {
  const int wave = f.GetInt("m_ExcuteWaveNum", static_cast<int>(prop.m_ExcuteWaveNum));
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

template <typename T>
void ReadBlastProp(T& prop, engine::FieldReader& f) {
  ReadWave(prop, f);
  prop.m_PartBodies = f.GetObjects("m_PartBodies");
  prop.m_PartBoxes = f.GetObjects("m_PartBoxes");
  prop.m_BlastCenter = f.GetObject("m_BlastCenter");
}

template <typename T>
void WriteBlastProp(const T& prop, engine::FieldWriter& f) {
  WriteWave(prop, f);
  f.SetObjects("m_PartBodies", prop.m_PartBodies);
  f.SetObjects("m_PartBoxes", prop.m_PartBoxes);
  f.SetObject("m_BlastCenter", prop.m_BlastCenter);
}

void ReadTent(ExplodingTentProp& tent, engine::FieldReader& f) {
  ReadWave(tent, f);
  tent.m_Parts.clear();
  for (const engine::ObjectHandle& part : f.GetObjects("m_Parts")) {
    tent.m_Parts.push_back(FloatingObjectItem{part});
  }
  tent.m_TripCollider = f.GetObject("m_TripCollider");
}

void WriteTent(const ExplodingTentProp& tent, engine::FieldWriter& f) {
  WriteWave(tent, f);
  std::vector<engine::ObjectHandle> parts;
  std::transform(tent.m_Parts.begin(), tent.m_Parts.end(), std::back_inserter(parts),
                 [](const FloatingObjectItem& part) { return part.m_Part; });
  f.SetObjects("m_Parts", parts);
  f.SetObject("m_TripCollider", tent.m_TripCollider);
}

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

template <typename T>
void RegisterOnce(engine::ComponentRegistry& registry, std::function<void(T&, engine::FieldReader&)> read,
                  std::function<void(const T&, engine::FieldWriter&)> write) {
  if (registry.Find(T::kTypeName) == nullptr) {
    registry.Register<T>(T::kTypeName, std::move(read), std::move(write));
  }
}

}  // namespace

void RegisterScenePropComponents(engine::ComponentRegistry& registry) {
  RegisterOnce<ScenePropRegistry>(
      registry, [](ScenePropRegistry& props, engine::FieldReader& f) { props.m_Props = f.GetObjects("m_Props"); },
      [](const ScenePropRegistry& props, engine::FieldWriter& f) { f.SetObjects("m_Props", props.m_Props); });
  RegisterOnce<ExplodingBoatProp>(registry, &ReadBlastProp<ExplodingBoatProp>, &WriteBlastProp<ExplodingBoatProp>);
  RegisterOnce<ExplodingContainerProp>(registry, &ReadBlastProp<ExplodingContainerProp>,
                                       &WriteBlastProp<ExplodingContainerProp>);
  RegisterOnce<ExplodingTentProp>(registry, &ReadTent, &WriteTent);
  RegisterOnce<AreaCloudEffect>(registry, &ReadWave, &WriteWave);
  RegisterOnce<SceneHelicopterFollower>(registry, &ReadFollower, &WriteFollower);
}

}  // namespace sniper::level
