#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/ids/EnumNames.h"

namespace sniper::targets {

// The body part of a ragdoll bone collider (and of a target's hit part).
enum class BodyPart : std::int32_t {
  Spine = 0,
  Chest = 1,
  Head = 2,
  LeftShoulder = 3,
  RightShoulder = 4,
  LeftElbow = 5,
  RightElbow = 6,
  LeftHip = 7,
  RightHip = 8,
  LeftKnee = 9,
  RightKnee = 10,
  BODY_PART_COUNT = 11,
  None = 12,
};

const char* ToString(BodyPart value);
// Exact, case-sensitive value name; false (out untouched) when there is none.
bool FromName(std::string_view name, BodyPart& out);
std::span<const core::EnumName<BodyPart>> AllBodyParts();

}  // namespace sniper::targets
