#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "level/props/ScenePropBase.h"

namespace sniper::level {

// A helicopter target and the spots of the targets riding it. Its wave is the area whose riders
// it detaches; its object's name is the decimal index of the area whose targets ride it.
class SceneHelicopterFollower : public ScenePropBase {
 public:
  static constexpr const char* kTypeName = "SceneHelicopterFollower";

  engine::ObjectHandle m_HelicopterSpot;
  std::vector<engine::ObjectHandle> m_RiderSpots;
};

}  // namespace sniper::level
