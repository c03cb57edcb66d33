#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "targets/destructibles/MultiHitTargetEntity.h"

namespace sniper::targets {

// A drum that takes hits on distinct parts before it goes off (a multi-hit target), showing its
// intact objects until it breaks and its broken ones after.
class MultiHitDrumTargetEntity : public MultiHitTargetEntity {
 public:
  std::vector<engine::ObjectHandle> m_IntactObjects;
  std::vector<engine::ObjectHandle> m_BrokenObjects;

  void PrepareDebris() override;
  void Break() override;

 protected:
  void OnInit(const std::any& userData) override;
};

}  // namespace sniper::targets
