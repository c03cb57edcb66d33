#pragma once

#include <cstdint>

namespace sniper::level {

class RagdollLayerMaskUtility {
 public:
  // Whether the layer's bit is set in the mask; a layer outside 0..31 is never contained.
  static bool ContainsLayer(std::uint32_t mask, int layer);
};

}  // namespace sniper::level
