/*
 * Converts body parts to and from their names through one table, which the full listing also
 * exposes.
 */
#include "targets/BodyPart.h"

#include <array>

namespace sniper::targets {

namespace {

// The size is fixed at 13, so a new enum value needs both its own row and a larger count.
// AllBodyParts hands out the BODY_PART_COUNT and None rows too.
constexpr std::array<core::EnumName<BodyPart>, 13> kNames{{
    {BodyPart::Spine, "Spine"},
    {BodyPart::Chest, "Chest"},
    {BodyPart::Head, "Head"},
    {BodyPart::LeftShoulder, "LeftShoulder"},
    {BodyPart::RightShoulder, "RightShoulder"},
    {BodyPart::LeftElbow, "LeftElbow"},
    {BodyPart::RightElbow, "RightElbow"},
    {BodyPart::LeftHip, "LeftHip"},
    {BodyPart::RightHip, "RightHip"},
    {BodyPart::LeftKnee, "LeftKnee"},
    {BodyPart::RightKnee, "RightKnee"},
    {BodyPart::BODY_PART_COUNT, "BODY_PART_COUNT"},
    {BodyPart::None, "None"},
}};

}  // namespace

const char* ToString(BodyPart value) {
  return core::NameOf(std::span<const core::EnumName<BodyPart>>(kNames), value);
}

bool FromName(std::string_view name, BodyPart& out) {
  return core::ValueOf(std::span<const core::EnumName<BodyPart>>(kNames), name, out);
}

std::span<const core::EnumName<BodyPart>> AllBodyParts() { return kNames; }

}  // namespace sniper::targets
