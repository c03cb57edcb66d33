#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace sniper::guns {

// Marks the hand points of a shop gun asset: its entity root, the gun and the weapon-IK point.
// Authored only; the game's code reads none of them.
class ShopGunAnchor : public engine::Component {
 public:
  engine::ObjectHandle m_EntityRoot;
  engine::ObjectHandle m_Gun;
  engine::ObjectHandle m_WeaponIK;

  void RemapReferences(const engine::CloneMap& map) override {
    m_EntityRoot = map.Map(m_EntityRoot);
    m_Gun = map.Map(m_Gun);
    m_WeaponIK = map.Map(m_WeaponIK);
  }
};

}  // namespace sniper::guns
