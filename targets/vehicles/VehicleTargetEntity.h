#pragma once

#include "engine/scene/Handle.h"
#include "targets/destructibles/MultiHitTargetEntity.h"

namespace sniper::engine {
class SplinePath;
}

namespace sniper::targets {

// The base of the targets that drive along a path (drone, moving car, enemy helicopter): a
// multi-hit target with the patrol path of its show data, set at every show.
class VehicleTargetEntity : public MultiHitTargetEntity {
 public:
  // None when the show data carried no path, and after a hide.
  engine::SplinePath* GetPatrolPath() const;

 protected:
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  engine::ComponentHandle<engine::SplinePath> m_PatrolPath;
};

}  // namespace sniper::targets
