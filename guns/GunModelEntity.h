#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/ids/GunPartKind.h"
#include "data/gunmodel/GunPartMount.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::guns {

class GunPartEntity;

// The root of a gun model: its mounts (one per part kind the gun takes), the parts mounted on
// them and the point where shots leave the gun.
class GunModelEntity : public engine::Component {
 public:
  void SetGunId(std::int32_t gunId) { m_GunId = gunId; }
  std::int32_t GetGunId() const { return m_GunId; }

  void AddMount(const data::GunPartMount& mount) { m_Mounts.push_back(mount); }
  const std::vector<data::GunPartMount>& GetMounts() const { return m_Mounts; }
  void SetFirePoint(engine::ObjectHandle point) { m_FirePoint = point; }
  engine::Transform* GetFirePoint() const;

  // Null when the gun has no mount of the kind; logs nothing then.
  data::GunPartMount* FindMount(core::GunPartKind kind);
  // A part already on the mount goes under spareParent, hidden. Default parts are never mounted.
  void MountPart(core::GunPartKind kind, GunPartEntity& part, engine::Transform* spareParent);
  // Lays the mounted parts out so they connect, and moves the fire point to the muzzle.
  void Relayout();
  GunPartEntity* GetMuzzlePart() const;
  GunPartEntity* GetMountedPart(core::GunPartKind kind) const;
  // Every part mounted so far by id (entries overwritten, never removed).
  GunPartEntity* GetPartById(std::int32_t partId) const;

  void SetParentAndReset(engine::Transform* parent);
  void SetVisible(bool visible);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  GunPartEntity* PartOf(const data::GunPartMount& mount) const;

  std::int32_t m_GunId = -1;
  std::vector<data::GunPartMount> m_Mounts;
  // Per mount index, the part it holds.
  std::vector<engine::ComponentHandle<GunPartEntity>> m_Held;
  std::map<std::int32_t, engine::ComponentHandle<GunPartEntity>> m_PartMap;
  engine::ObjectHandle m_FirePoint;
};

}  // namespace sniper::guns
