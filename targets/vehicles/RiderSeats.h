#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace sniper::engine {
class Random;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// The seats of a vehicle and which of them are still free. Riders get distinct seats, drawn at
// random, until every seat is taken; then every seat is free again.
class RiderSeats {
 public:
  void SetSeats(std::vector<engine::ObjectHandle> seats) { m_Seats = std::move(seats); }
  // Every seat free again, in authored order.
  void Refill();
  // Moves the rider under the parent (keeping its world pose) to the drawn seat's local position;
  // its rotation is left alone. False, and the rider left where it is, when there is no seat.
  bool Seat(engine::Transform& rider, engine::Transform& parent, engine::Random& random);

  std::size_t SeatCount() const { return m_Seats.size(); }
  std::size_t FreeCount() const { return m_Free.size(); }

 private:
  std::vector<engine::ObjectHandle> m_Seats;
  std::vector<engine::ObjectHandle> m_Free;
};

}  // namespace sniper::targets
