#pragma once

#include "level/props/ScenePropBase.h"

namespace sniper::level {

// A cloud that shows only outside play: hidden when an area is prepared, shown again on reset.
class AreaCloudEffect : public ScenePropBase {
 public:
  static constexpr const char* kTypeName = "AreaCloudEffect";

  void PrepareForArea(int areaIndex) override;
  void ResetProp() override;
};

}  // namespace sniper::level
