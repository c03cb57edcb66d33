#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/GunPartKind.h"
#include "data/gunmodel/GunConfig.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Transform;
}

namespace sniper::guns {

class GunModelEntity;
class GunPartEntity;
class GunShowcaseComponent;

// One gun build's view of the showroom's shared instances: its gun's model and the part of each
// kind of its config. The instances belong to the showroom; this only refers to them.
class AssembledGunCache {
 public:
  AssembledGunCache(std::shared_ptr<const data::GunConfig> config, GunShowcaseComponent& showcase);

  const std::string& GetKey() const { return m_Config->GetKey(); }
  const data::GunConfig& GetConfig() const { return *m_Config; }
  const std::shared_ptr<const data::GunConfig>& GetConfigPtr() const { return m_Config; }
  GunModelEntity* GetGunModel() const { return m_GunModel.Get(); }
  GunPartEntity* GetPartEntity(core::GunPartKind kind) const;

  // Picks up the showroom's loaded instances (none where not loaded).
  void RefreshPartMap();
  // Loads the gun and the parts that are missing.
  void RequestAssets();
  // Mounts the config's parts into the gun's shared model and lays it out; null when the gun
  // model could not be made.
  GunModelEntity* Assemble();
  // Assembles, then gives a copy of the shared model under parent; the caller owns the copy.
  GunModelEntity* AssembleInto(engine::Transform& parent);

 private:
  std::shared_ptr<const data::GunConfig> m_Config;
  GunShowcaseComponent& m_Showcase;
  engine::ComponentHandle<GunModelEntity> m_GunModel;
  std::vector<std::pair<core::GunPartKind, engine::ComponentHandle<GunPartEntity>>> m_PartEntities;
};

}  // namespace sniper::guns
