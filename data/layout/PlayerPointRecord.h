#pragma once

#include "data/layout/BlindageType.h"
#include "data/layout/CarrierType.h"
#include "data/layout/PassAreaType.h"
#include "engine/scene/Handle.h"

namespace sniper::data {

// The shooter's spot in one area: the hide point object (position and rotation) and the path a
// carrier follows (an object with a SplinePath component).
struct PlayerPointRecord {
  BlindageType m_BlindageType = BlindageType::None;
  CarrierType m_CarrierType = CarrierType::None;
  PassAreaType m_PassAreaType = PassAreaType::None;
  engine::ObjectHandle m_PlayerHidePointTransform;
  engine::ObjectHandle VehiclePath;
};

}  // namespace sniper::data
