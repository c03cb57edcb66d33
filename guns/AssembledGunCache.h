#pragma once

#include <functional>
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
// kind of its config (none where not loaded). The instances belong to the showroom; this only
// refers to them. Kept by the showroom under the build's key.
class AssembledGunCache {
 public:
  using ModelContinuation = std::function<void(GunModelEntity& model)>;

  AssembledGunCache(std::shared_ptr<const data::GunConfig> config, GunShowcaseComponent& showcase);

  const std::string& GetKey() const { return m_Config->GetKey(); }
  const data::GunConfig& GetConfig() const { return *m_Config; }
  const std::shared_ptr<const data::GunConfig>& GetConfigPtr() const { return m_Config; }
  GunModelEntity* GetGunModel() const { return m_GunModel.Get(); }
  // None when the kind has no entry or its part is not loaded.
  GunPartEntity* GetPartEntity(core::GunPartKind kind) const;
  bool HasPartEntry(core::GunPartKind kind) const;

  // Picks up the showroom's loaded instances (none where not loaded).
  void RefreshPartMap();
  // Asks the showroom for what is missing; continuation (may be none) once the request is done,
  // never inside this call.
  void RequestAssets(std::function<void()> continuation);
  // Mounts the config's parts into the gun's shared model, lays it out and passes it on; with the
  // gun missing it requests the assets first. A gun whose model cannot load never calls back.
  void Assemble(ModelContinuation continuation);
  // Assembles, then passes on a copy of the shared model under parent, in battle pose; the caller
  // owns the copy.
  void AssembleInto(engine::Transform& parent, ModelContinuation continuation);
  // A copy of the build under parent from the loaded instances alone, without touching the shared
  // model's mounts; null when the gun is not loaded.
  GunModelEntity* BuildDetachedCopy(engine::Transform& parent) const;

 private:
  void MountInto(GunModelEntity& model);

  std::shared_ptr<const data::GunConfig> m_Config;
  GunShowcaseComponent& m_Showcase;
  engine::ComponentHandle<GunModelEntity> m_GunModel;
  std::vector<std::pair<core::GunPartKind, engine::ComponentHandle<GunPartEntity>>> m_PartEntities;
};

}  // namespace sniper::guns
