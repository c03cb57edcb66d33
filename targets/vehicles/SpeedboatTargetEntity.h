#pragma once

#include "targets/vehicles/BoatTargetEntity.h"

namespace sniper::targets {

// The speedboat: the boat's machine with its own seating. Soldiers sit on its rider points and
// hostages on its hostage points; any other child stays attached without a seat.
class SpeedboatTargetEntity : public BoatTargetEntity {
 public:
  SpeedboatTargetEntity() = default;
  ~SpeedboatTargetEntity() override;

  const RiderSeats& GetHostageSeats() const { return m_HostageSeats; }

 protected:
  void OnInit(const std::any& userData) override;
  void SeatAttached(framework::EntityLogic& child, engine::Transform& parentTransform) override;
  void LoadShowData() override;

 private:
  RiderSeats m_HostageSeats;
};

}  // namespace sniper::targets
