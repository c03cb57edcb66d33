#include "level/player/RagdollLayerMaskUtility.h"

namespace sniper::level {

bool RagdollLayerMaskUtility::ContainsLayer(std::uint32_t mask, int layer) {
  // A shift by 32 or more (or a negative one) is undefined; such a layer has no bit.
  if (layer < 0 || layer >= 32) {
    return false;
  }
  return (mask | (1u << static_cast<unsigned>(layer))) == mask;
}

}  // namespace sniper::level
