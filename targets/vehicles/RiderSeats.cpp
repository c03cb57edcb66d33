/*
 * Deals out a vehicle's seats at random from a list of free ones, refilling that list from the
 * living seats when it runs out.
 */
#include "targets/vehicles/RiderSeats.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::targets {

void RiderSeats::Refill() {
  m_Free.clear();
  for (const engine::ObjectHandle& seat : m_Seats) {
    if (seat.IsAlive()) {
      m_Free.push_back(seat);
    }
  }
}

bool RiderSeats::Seat(engine::Transform& rider, engine::Transform& parent, engine::Random& random) {
  if (m_Free.empty()) {
    Refill();
  }
  // Still empty after a refill means that no seat is alive.
  if (m_Free.empty()) {
    return false;
  }
  const int index = random.Range(0, static_cast<int>(m_Free.size()));
  const engine::GameObject* seat = m_Free[static_cast<std::size_t>(index)].Get();
  // The seat leaves the list before it is checked, so one destroyed since the refill is not drawn
  // again.
  m_Free.erase(m_Free.begin() + index);
  if (seat == nullptr) {
    return false;
  }
  rider.SetParent(&parent, true);
  rider.SetLocalPosition(seat->GetTransform().GetLocalPosition());
  return true;
}

}  // namespace sniper::targets
