#pragma once

#include <memory>
#include <vector>

#include "core/entity/PausableEntity.h"
#include "engine/scene/Handle.h"
#include "targets/EntityLogicEx.h"
#include "targets/vehicles/OwnedFsm.h"
#include "targets/vehicles/VehicleMoveState.h"

namespace sniper::core {
class PlayerShowData;
}
namespace sniper::data {
class LevelDataModule;
}
namespace sniper::engine {
class Animator;
class SplinePath;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// The helicopter the shooter rides in levels whose start spot is a helicopter spot: shown by the
// player entity as its child, it flies its path once from the start, eased over the path's
// animation time, hovers at the end and reports the arrival with the area-ready event. Every
// later request to move on (outside the start area) sends it off again on the same path with the
// flight's time carried over, so the flight ends at once and the next area is shot from the hover.
class PlayerHelicopterEntity : public EntityLogicEx, public core::PausableEntity {
 public:
  using Machine = OwnedFsm<PlayerHelicopterEntity>::Machine;
  using State = OwnedFsm<PlayerHelicopterEntity>::State;

  static constexpr const char* kLogicName = "PlayerHelicopterEntity";
  static constexpr float kTurnRate = 5.0f;
  // The layer the helicopter's shadow object is moved to.
  static constexpr const char* kShadowLayer = "Player";

  PlayerHelicopterEntity() = default;
  ~PlayerHelicopterEntity() override;

  void Pause() override;
  void Resume() override;

  virtual void StartFsm();
  virtual void BuildStates();

  void SetMoveState(VehicleMoveState state);
  void OnPlayerMoveRequested();

  const core::PlayerShowData* GetShowData() const { return m_ShowData; }
  engine::SplinePath* GetVehiclePath() const;
  engine::Animator* GetBodyAnimator() const;
  engine::Transform* GetTransform() const;
  bool IsPaused() const { return m_IsPaused; }
  VehicleMoveState GetMoveState() const { return m_MoveState; }
  VehicleMoveState GetPreviousMoveState() const { return m_PreviousMoveState; }
  Machine* GetFsm() const { return m_Fsm.Get(); }

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void CreateFsm();
  void StartFlying();
  void StartIdle();
  void BindLevelData();

  const core::PlayerShowData* m_ShowData = nullptr;
  OwnedFsm<PlayerHelicopterEntity> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
  engine::ComponentHandle<engine::SplinePath> m_VehiclePath;
  engine::ComponentHandle<engine::Animator> m_BodyAnimator;
  bool m_IsPaused = false;
  data::LevelDataModule* m_LevelData = nullptr;
  VehicleMoveState m_PreviousMoveState = VehicleMoveState::None;
  VehicleMoveState m_MoveState = VehicleMoveState::None;
  engine::ObjectHandle m_ShadowNode;
};

}  // namespace sniper::targets
