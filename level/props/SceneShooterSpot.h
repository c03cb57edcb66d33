#pragma once

#include "data/layout/BlindageType.h"
#include "data/layout/CarrierType.h"
#include "data/layout/PassAreaType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::level {

// Authoring marker of a shooter spot; the game reads the spot from the layout record instead.
class SceneShooterSpot : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SceneShooterSpot";

  data::BlindageType m_SpotCoverPose = data::BlindageType::None;
  data::CarrierType m_SpotCarrier = data::CarrierType::None;
  data::PassAreaType m_SpotPassPose = data::PassAreaType::None;
  engine::ObjectHandle m_SpotVehiclePath;

  void RemapReferences(const engine::CloneMap& map) override { m_SpotVehiclePath = map.Map(m_SpotVehiclePath); }
};

}  // namespace sniper::level
