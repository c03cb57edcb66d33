#pragma once

#include <cstdint>

#include "core/entity/EntityShowData.h"
#include "core/events/types/TargetKind.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplinePath.h"

namespace sniper::data {
class TargetInfo;
// Defined with the level layout records; its values are Stand 1, Crouch 2, Prone 3.
enum class TargetStance : std::uint8_t;
}  // namespace sniper::data

namespace sniper::core {

// Show data of every target: its row, its patrol path, its kind, the shooting camera, its spot in
// the layout, whether it walks on the navigation mesh, its attack point and stance.
class PathTargetShowData final : public EntityShowData {
 public:
  // With a patrol path the target is placed on the path at the path's attack index (clamped to
  // the path), which is also its attack point, and the path's position is set there; without
  // one, the given position is both.
  static PathTargetShowData* Create(const data::TargetInfo* target, const glm::vec3& position,
                                    const glm::quat& rotation, engine::ObjectHandle playerCamera,
                                    TargetKind targetKind, bool useNavigation, engine::ObjectHandle spot,
                                    data::TargetStance stance, engine::SplinePath* patrolPath);

  const data::TargetInfo* GetTarget() const { return m_Target; }
  // Null when there is none or it is gone.
  engine::SplinePath* GetPatrolPath() const { return m_PatrolPath.Get(); }
  TargetKind GetTargetKind() const { return m_TargetKind; }
  engine::ObjectHandle GetPlayerCamera() const { return m_PlayerCamera; }
  engine::ObjectHandle GetSpot() const { return m_Spot; }
  bool GetUseNavigation() const { return m_UseNavigation; }
  const glm::vec3& GetAttackPoint() const { return m_AttackPoint; }
  data::TargetStance GetStance() const { return m_Stance; }

  void Clear() override;

 private:
  const data::TargetInfo* m_Target = nullptr;
  engine::ComponentHandle<engine::SplinePath> m_PatrolPath;
  TargetKind m_TargetKind = TargetKind::None;
  engine::ObjectHandle m_PlayerCamera;
  engine::ObjectHandle m_Spot;
  bool m_UseNavigation = false;
  glm::vec3 m_AttackPoint{0.0f};
  data::TargetStance m_Stance = static_cast<data::TargetStance>(1);
};

}  // namespace sniper::core
