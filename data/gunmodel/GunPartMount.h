#pragma once

#include <cstdint>

#include "core/ids/GunPartKind.h"
#include "engine/scene/Handle.h"

namespace sniper::data {

// Where a gun model attaches the part of one kind; an authored array of them belongs to the gun
// model entity.
struct GunPartMount {
  static constexpr std::int32_t kNoConnection = -1;
  static constexpr std::int32_t kNoPartEntity = 0;

  core::GunPartKind GunPart = core::GunPartKind::Default;
  // The attach point's scene object.
  engine::ObjectHandle Parent;
  // Serial id of the part entity attached now.
  std::int32_t CurCom = kNoPartEntity;
  // This mount's part carries the muzzle.
  bool isFirePos = false;
  // Index of the mount in the same array this part connects to; used only when above 0.
  std::int32_t ConnectIndex = kNoConnection;

  bool HasConnection() const { return ConnectIndex > 0; }
};

}  // namespace sniper::data
