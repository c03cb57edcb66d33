#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/entity/PausableEntity.h"
#include "data/layout/CarrierType.h"
#include "engine/scene/Handle.h"
#include "framework/base/AliveCheck.h"
#include "framework/fsm/Fsm.h"
#include "level/player/PlayerPose.h"
#include "targets/EntityLogicEx.h"

namespace sniper::engine {
class Animator;
class Texture;
class NavMeshAgent;
class Transform;
}  // namespace sniper::engine

namespace sniper::guns {
class GunModelEntity;
}
namespace sniper::framework {
class Entity;
}
namespace sniper::data {
class LevelDataModule;
class LevelSessionData;
}  // namespace sniper::data

namespace sniper::level {

class BattleGunModel;
class LeftHandIKDriver;

// The shooter of a level. Shown at the start area's spot, it waits behind cover, runs to the next
// area's spot when the level asks it to move and reports its arrival (its run state fires the
// area-ready event). Its movement between spots is a four-state machine (PlayerStates.h).
//
// Movement: with an animator and a navigation agent, root motion and the agent move the body
// (ApplyRootMotion). A rig without either still travels: the body goes straight to the spot at
// the move speed, standing in for the agent, so that a level never stalls on a plain body.
class PlayerEntity : public targets::EntityLogicEx, public core::PausableEntity {
 public:
  using Machine = framework::Fsm<PlayerEntity>;
  using State = framework::FsmState<PlayerEntity>;

  static constexpr const char* kLogicName = "PlayerEntity";
  static constexpr float kRunSpeed = 2.5f;
  // Where the shooter of a helicopter spot sits in the helicopter.
  static inline const glm::vec3 kHelicopterSeat{-0.1f, -1.1f, -0.45f};
  // Animator parameters of the character controller.
  static constexpr std::string_view kCoverPoseParameter = "CoverPose";
  static constexpr std::string_view kTravelPoseParameter = "TravelPose";
  static constexpr std::string_view kPoseChangingParameter = "PoseChanging";
  static constexpr std::string_view kRunningParameter = "Running";
  static constexpr std::string_view kArrivalPoseParameter = "ArrivalPose";
  static constexpr std::string_view kArrivedParameter = "Arrived";
  // The child of the player's object the battle gun goes under (the hands).
  static constexpr std::string_view kGunPointName = "GunPoint";
  // The blob shadow under the shooter (the targets' shadow asset, drawn from the player layer).
  static constexpr const char* kShadowAsset = "entities/BlobShadow.json";
  // The character material's property the hero's skin goes under.
  static constexpr std::string_view kSkinTextureProperty = "_MainTex";

  PlayerEntity();
  ~PlayerEntity() override;

  void Pause() override;
  void Resume() override;
  virtual void StartStateMachine();
  virtual void CreateStates();

  void SetMoveState(PlayerMoveState state) { m_MoveState = state; }
  PlayerMoveState GetMoveState() const { return m_MoveState; }
  // 2.5 for a travel pose; "None" keeps the speed it had. The agent takes the speed.
  void ApplyMoveSpeed();
  void SetAnimatorFrozen(bool frozen);
  // The hero's skin on every body renderer's own material; the texture carries the cloth's
  // colours, so the tint goes white. Null leaves the body as it is.
  void SetSkinTexture(const std::shared_ptr<engine::Texture>& texture);
  const std::vector<engine::ObjectHandle>& GetBodyRenderers() const { return m_BodyRenderers; }
  void StartVault() { m_IsVaulting = true; }
  void StopVault() { m_IsVaulting = false; }
  bool IsVaulting() const { return m_IsVaulting; }
  // The root-motion step, after the animator evaluated the frame.
  void ApplyRootMotion(engine::Animator& animator);

  PlayerPose GetTravelPose() const { return m_TravelPose; }
  PlayerPose GetCoverPose() const { return m_CoverPose; }
  PlayerPose GetNextCoverPose() const { return m_NextCoverPose; }
  data::CarrierType GetCarrier() const { return m_Carrier; }
  glm::vec3 GetDestination() const { return m_Destination; }
  engine::Transform* GetCurrentSpot() const;
  engine::Transform* GetNextSpot() const;
  bool IsAtStartArea() const { return m_AtStartArea; }
  float GetMoveSpeed() const { return m_MoveSpeed; }
  bool IsRootMotionOn() const { return m_RootMotionOn; }
  void SetRootMotionOn(bool on) { m_RootMotionOn = on; }
  bool IsPaused() const { return m_IsPaused; }
  engine::Animator* GetBodyAnimator() const;
  engine::NavMeshAgent* GetNavAgent() const;
  LeftHandIKDriver* GetLeftHandIK() const;
  data::LevelDataModule* GetLevelData() const { return m_LevelData; }
  Machine* GetFsm() const { return m_Fsm.get(); }
  // The player's copy of the showroom's assembled gun, once built; none before or without a
  // showroom.
  BattleGunModel* GetBattleGun() const;
  engine::Transform* GetGunMount() const;
  engine::Transform* GetTransform() const;
  // The helicopter it rides, once that has been shown and the shooter seated in it.
  std::optional<int> GetHelicopterId() const { return m_HelicopterId; }

  // Animator parameters; a missing animator or parameter is skipped.
  void SetAnimatorFloat(std::string_view name, float value) const;
  void SetAnimatorBool(std::string_view name, bool value) const;
  bool IsBaseLayerInTransition() const;

  // The agent as the states drive it; without one the straight travel stands in.
  bool UsesStraightTravel() const;
  void ReleaseAgent();
  void StopAgent();
  void SetAgentUpdateRotation(bool update);
  void SetAgentDestination(const glm::vec3& destination);
  glm::vec3 GetAgentDestination() const;
  glm::vec3 GetAgentVelocity() const;
  float GetAgentSpeed() const;
  float GetAgentRemainingDistance() const;
  // Straight travel for one frame: the stand-in agent moves on while it is released.
  void StepStraightTravel(float frameSeconds);

 protected:
  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  data::LevelSessionData* Session() const;
  void SubscribeEvents();
  void PrepareAgent();
  void ReadShootingPoint();
  void ReadPoses();
  void CreateStateMachine();
  void DestroyStateMachine();
  void ReleaseAgentOnHide();
  void OnMoveRequested();
  // The trial gun in use, else the current gun with its equipped parts, copied from the showroom
  // under the gun point.
  void BuildBattleGun();
  void OnBattleGunAssembled(std::int32_t gunId, guns::GunModelEntity& copy);
  void AttachHandToGun();
  void ReleaseBattleGun();
  // A helicopter spot with a path: the helicopter is shown as this entity's child, and the shooter
  // rides it from the moment it is shown.
  void ShowHelicopterRide();
  void OnHelicopterShown(framework::Entity& helicopter);
  void SeatInHelicopter();
  void LoadShadow();
  void OnShadowLoaded(const std::string& text);
  void SetShadowVisible(bool visible);
  void ReleaseShadow();

  engine::ComponentHandle<engine::Animator> m_BodyAnimator;
  engine::ComponentHandle<engine::NavMeshAgent> m_NavAgent;
  engine::ComponentHandle<engine::Component> m_LeftHandIK;
  engine::ObjectHandle m_GunMount;
  std::vector<engine::ObjectHandle> m_BodyRenderers;
  engine::ComponentHandle<BattleGunModel> m_BattleGun;
  std::unique_ptr<framework::LifeToken> m_GunLife;
  engine::ObjectHandle m_Shadow;
  std::unique_ptr<framework::LifeToken> m_ShadowLife;
  // Whether the shadow shows now (hidden while the scope is open), for one that loads later.
  bool m_ShadowShown = true;
  PlayerPose m_TravelPose = PlayerPose::None;
  PlayerPose m_CoverPose = PlayerPose::None;
  PlayerPose m_NextCoverPose = PlayerPose::None;
  data::CarrierType m_Carrier = data::CarrierType::None;
  glm::vec3 m_Destination{0.0f};
  engine::ObjectHandle m_CurrentSpot;
  engine::ObjectHandle m_NextSpot;
  bool m_AtStartArea = false;
  float m_MoveSpeed = 0.0f;
  PlayerMoveState m_MoveState = PlayerMoveState::None;
  bool m_RootMotionOn = false;
  bool m_IsPaused = false;
  bool m_IsVaulting = false;
  std::optional<int> m_HelicopterId;
  data::LevelDataModule* m_LevelData = nullptr;
  std::unique_ptr<Machine> m_Fsm;
  std::vector<std::unique_ptr<State>> m_States;

  // The straight-travel stand-in for the agent.
  glm::vec3 m_TravelDestination{0.0f};
  glm::vec3 m_TravelPosition{0.0f};
  glm::vec3 m_TravelVelocity{0.0f};
  bool m_TravelStopped = true;
  bool m_TravelUpdateRotation = true;
};

}  // namespace sniper::level
