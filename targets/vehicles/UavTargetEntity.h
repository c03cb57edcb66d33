#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "framework/fsm/Fsm.h"
#include "targets/vehicles/VehicleTargetEntity.h"

namespace sniper::engine {
class Animator;
class Random;
class Transform;
}  // namespace sniper::engine

namespace sniper::targets {

// The drone. It waits for the scope to open in its area, then flies its patrol path back and
// forth with a drawn pause between legs, or hovers and bobs where it is when it has no path. Its
// blast reaches the targets around it one after another, and it falls apart into physics debris.
class UavTargetEntity : public VehicleTargetEntity {
 public:
  using Machine = framework::Fsm<UavTargetEntity>;
  using State = framework::FsmState<UavTargetEntity>;

  static constexpr float kTurnRate = 5.0f;

  UavTargetEntity() = default;
  ~UavTargetEntity() override;

  void Pause() override;
  void Resume() override;
  void Explode(float range, float damage) override;
  void PrepareDebris() override;
  void Break() override;
  void RestoreDebris() override;

  virtual void BuildStates();
  virtual void StartFsm();

  Machine* GetFsm() const { return m_Fsm.get(); }
  engine::Transform* GetTransform() const;
  engine::Animator* GetBodyAnimator() const;
  engine::GameObject* GetIntactModel() const { return m_IntactModel.Get(); }
  engine::GameObject* GetBrokenModel() const { return m_BrokenModel.Get(); }
  // The scope is opening in the level of this drone.
  bool IsScopeOpening() const;

  // The engine's generator, or one of the drones' own when the game has none.
  static engine::Random& Rng();

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void CreateFsm();
  void DestroyFsm();
  void SetModelsBroken(bool broken) const;

  std::unique_ptr<Machine> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;
  engine::ComponentHandle<engine::Animator> m_BodyAnimator;
  engine::ObjectHandle m_IntactModel;
  engine::ObjectHandle m_BrokenModel;
};

}  // namespace sniper::targets
