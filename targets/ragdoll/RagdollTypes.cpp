/*
 * Gives the two ragdoll enums fixed, readable names through one switch each.
 */
#include "targets/ragdoll/RagdollTypes.h"

namespace sniper::targets {

const char* ToString(RagdollState value) {
  switch (value) {
    case RagdollState::Ragdoll:
      return "Ragdoll";
    case RagdollState::Blend:
      return "Blend";
    case RagdollState::GettingUpAnim:
      return "GettingUpAnim";
    case RagdollState::Animated:
      return "Animated";
  }
  // Reached only by a number that is no enumerator, such as one cast from 7; the result is still a
  // printable string, not null.
  return "?";
}

const char* ToString(HitIntervalMode value) {
  switch (value) {
    case HitIntervalMode::Always:
      return "Always";
    case HitIntervalMode::OnBlend:
      return "OnBlend";
    case HitIntervalMode::OnGettingUp:
      return "OnGettingUp";
    case HitIntervalMode::OnAnimated:
      return "OnAnimated";
    case HitIntervalMode::Timed:
      return "Timed";
  }
  return "?";
}

}  // namespace sniper::targets
