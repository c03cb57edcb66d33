#pragma once

namespace sniper::data {

// The pair the sniper camera turns into its turn rate.
struct AimSensitivity {
  // The player's own setting (saved; 0.5 when never saved).
  float PlayerSensitivity = 0.5f;
  // The current gun's Sentivity column, or the debug override when that is above 0.
  float GunSensitivity = 0.0f;
};

}  // namespace sniper::data
