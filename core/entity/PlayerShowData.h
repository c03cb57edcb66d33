#pragma once

#include "core/entity/EntityShowData.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplinePath.h"

namespace sniper::core {

// Show data of the helicopter the player rides: the path it flies.
class PlayerShowData final : public EntityShowData {
 public:
  static PlayerShowData* Create(const glm::vec3& position, const glm::quat& rotation, engine::SplinePath* flightPath);

  // Null when there is none or it is gone.
  engine::SplinePath* GetFlightPath() const { return m_FlightPath.Get(); }

  void Clear() override;

 private:
  engine::ComponentHandle<engine::SplinePath> m_FlightPath;
};

}  // namespace sniper::core
