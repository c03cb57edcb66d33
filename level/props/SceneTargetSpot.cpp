/*
 * Replaces the spot's three path handles with what the clone map gives for them.
 */
#include "level/props/SceneTargetSpot.h"

namespace sniper::level {

void SceneTargetSpot::RemapReferences(const engine::CloneMap& map) {
  m_SpotPatrolPath = map.Map(m_SpotPatrolPath);
  m_SpotAttackPath = map.Map(m_SpotAttackPath);
  m_SpotStartPath = map.Map(m_SpotStartPath);
}

}  // namespace sniper::level
