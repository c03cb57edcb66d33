/*
 * Runs the player's figure in a level from show to hide. OnInit finds the parts that belong to the
 * object, OnShow sets up what belongs to one show, and OnHide takes that down again. Area data
 * from the level session is cached in members, which the state machine's start and the helicopter
 * ride depend on. Travel goes through the NavMeshAgent, or through a straight-line substitute when
 * the agent or the animator is missing. The gun and the shadow arrive through callbacks, guarded
 * by life tokens that hiding resets.
 */
#include "level/player/PlayerEntity.h"

#include "core/GameManager.h"
#include "core/entity/PlayerShowData.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/ShootingEvents.h"
#include "core/ids/EntityTypeId.h"
#include "core/utility/GameLog.h"
#include "data/layout/LevelLayoutRecord.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/scene/SceneInfo.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorHooks.h"
#include "engine/camera/Camera.h"
#include "engine/math/MathConventions.h"
#include "engine/math/MathUtil.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityManager.h"
#include "framework/resource/ResourceManager.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunModelEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "level/player/BattleGunModel.h"
#include "level/player/LeftHandIKDriver.h"
#include "level/player/PlayerFigure.h"
#include "level/player/PlayerStates.h"
#include "level/props/BlobShadowProjector.h"
#include "level/props/RendererVisibilityProbe.h"
#include "targets/FigurePoser.h"
#include "targets/vehicles/PlayerHelicopterEntity.h"

namespace sniper::level {
namespace {

// On the animator's object: hands the animator's root-motion step and the run animations'
// vault events to the player logic of the character.
class PlayerRootMotionLink final : public engine::Component,
                                   public engine::RootMotionReceiver,
                                   public engine::AnimationEventReceiver {
 public:
  // The handlers look the player up when an event fires, not here, because m_Character is set only
  // after the component has been added.
  PlayerRootMotionLink() {
    AnimationEvents().Add("StartVault", [this] {
      if (PlayerEntity* player = Player()) {
        player->StartVault();
      }
    });
    AnimationEvents().Add("StopVault", [this] {
      if (PlayerEntity* player = Player()) {
        player->StopVault();
      }
    });
  }

  engine::ObjectHandle m_Character;

  void OnRootMotionStep(engine::Animator& animator) override {
    if (PlayerEntity* player = Player()) {
      player->ApplyRootMotion(animator);
    }
  }

 private:
  // Without a resolvable m_Character the component's own object is tried. The cast gives null when
  // there is no logic or it is of another type, and the callers then skip the event or step.
  PlayerEntity* Player() const {
    engine::GameObject* character = m_Character.Get();
    return dynamic_cast<PlayerEntity*>(
        targets::DataEntityLogic::FromObject(character != nullptr ? *character : GetGameObject()));
  }
};

}  // namespace

PlayerEntity::PlayerEntity() = default;

PlayerEntity::~PlayerEntity() = default;

void PlayerEntity::OnInit(const std::any& userData) {
  targets::EntityLogicEx::OnInit(userData);
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  // Looked up before the figure is built, because Build takes the mount. Without a child of that
  // name the handle stays empty and GetGunMount falls back to the entity's own transform.
  engine::Transform* mount = object->GetTransform().Find(kGunPointName);
  m_GunMount = mount != nullptr ? mount->GetGameObject().GetHandle() : engine::ObjectHandle();
  if (std::vector<engine::ObjectHandle> skinned = PlayerFigure::Build(*object, m_GunMount.Get()); !skinned.empty()) {
    m_BodyRenderers = std::move(skinned);
    // The probe woke before the figure was there: it lists the figure's renderers now.
    if (auto* probe = object->GetComponent<RendererVisibilityProbe>()) {
      probe->Register();
    }
  }
  // Searched after Build, so that an animator on the new figure can be found too. If there are
  // several, the first one is used.
  const auto animators = object->GetComponentsInChildren<engine::Animator>(true);
  m_BodyAnimator = animators.empty() ? nullptr : animators.front();
  m_NavAgent = object->GetComponent<engine::NavMeshAgent>();
  // On the animator's object: the driver pins the hand in that animator's IK pass.
  const auto drivers = object->GetComponentsInChildren<LeftHandIKDriver>(true);
  m_LeftHandIK = drivers.empty() ? nullptr : drivers.front();
  // Checking for an existing link keeps a repeated init from adding a second one, which would hand
  // over each root-motion step and vault event twice.
  if (engine::Animator* animator = m_BodyAnimator.Get();
      animator != nullptr && animator->GetGameObject().GetComponent<PlayerRootMotionLink>() == nullptr) {
    animator->GetGameObject().AddComponent<PlayerRootMotionLink>().m_Character = object->GetHandle();
  }
}

// The order matters. PrepareAgent fetches m_LevelData, which Session needs; ReadPoses then sets
// m_AtStartArea and m_Carrier, from which the state machine picks its first state and
// ShowHelicopterRide decides whether there is a ride.
void PlayerEntity::OnShow(const std::any& userData) {
  targets::EntityLogicEx::OnShow(userData);
  SubscribeEvents();
  PrepareAgent();
  ReadShootingPoint();
  ReadPoses();
  CreateStateMachine();
  BuildBattleGun();
  ShowHelicopterRide();
  LoadShadow();
}

void PlayerEntity::OnHide(bool isShutdown, const std::any& userData) {
  targets::EntityLogicEx::OnHide(isShutdown, userData);
  m_HelicopterId.reset();
  if (engine::Animator* animator = GetBodyAnimator()) {
    // A pause or freeze still in force at hiding would otherwise leave the animator at speed 0 for
    // the next show.
    animator->SetSpeed(1.0f);
  }
  // The machine is shut down while the agent is still enabled and m_LevelData still set;
  // ReleaseAgentOnHide disables the one and clears the other.
  DestroyStateMachine();
  ReleaseAgentOnHide();
  ReleaseBattleGun();
  ReleaseShadow();
}

void PlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (m_Fsm != nullptr) {
    m_Fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

// Null without a level module, without a current run, or when the run is of another type.
// ReleaseAgentOnHide clears m_LevelData, so the result is also null after hiding, and callers have
// to check it.
data::LevelSessionData* PlayerEntity::Session() const {
  return m_LevelData != nullptr ? dynamic_cast<data::LevelSessionData*>(m_LevelData->GetCurrentRun()) : nullptr;
}

void PlayerEntity::SubscribeEvents() {
  // Refreshes the cached spots and poses only; the state machine is not restarted by an area
  // change.
  SubscribeEvent(core::AreaChangedEventArgs::EventId(), [this](const void*, const framework::GameEventArgs&) {
    ReadShootingPoint();
    ReadPoses();
  });
  SubscribeEvent(core::PlayerMoveRequestEventArgs::EventId(),
                 [this](const void*, const framework::GameEventArgs&) { OnMoveRequested(); });
  // Opening or closing the scope hides the shadow; only the way back to the overview shows it.
  SubscribeEvent(core::ScopeToggledEventArgs::EventId(),
                 [this](const void*, const framework::GameEventArgs&) { SetShadowVisible(false); });
  SubscribeEvent(core::OverviewTransitionEventArgs::EventId(),
                 [this](const void*, const framework::GameEventArgs&) { SetShadowVisible(true); });
}

void PlayerEntity::LoadShadow() {
  framework::ResourceManager* resources = core::GameManager::Resource();
  if (resources == nullptr || m_Shadow.IsAlive()) {
    return;
  }
  // ReleaseShadow resets this token, so a load that ends after hiding finds alive() false. Both
  // callbacks ask it first, before they touch the entity or log anything.
  if (m_ShadowLife == nullptr) {
    m_ShadowLife = std::make_unique<framework::LifeToken>();
  }
  const framework::AliveCheck alive = m_ShadowLife->Watch();
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, alive](const std::string&, const std::string& text, const std::any&) {
    if (alive()) {
      OnShadowLoaded(text);
    }
  };
  callbacks.failure = [alive](const std::string& assetName, const std::string& message, const std::any&) {
    if (alive()) {
      core::GameLog::Error("PlayerEntity: the shadow '{}' did not load: {}; the player has none", assetName, message);
    }
  };
  resources->LoadAsset(kShadowAsset, std::move(callbacks));
}

void PlayerEntity::OnShadowLoaded(const std::string& text) {
  engine::GameObject* self = GetGameObject();
  if (self == nullptr) {
    return;
  }
  const engine::SceneLoadResult result = engine::SceneLoader().LoadText(text, kShadowAsset, self->GetScene(), nullptr);
  if (!result.ok || result.roots.empty()) {
    return;
  }
  engine::GameObject* object = result.roots.front().Get();
  auto* shadow = object != nullptr ? object->GetComponent<BlobShadowProjector>() : nullptr;
  if (shadow == nullptr) {
    // The loaded object is already in the scene, so one without the projector is destroyed here;
    // m_Shadow does not refer to it yet and ReleaseShadow would not find it.
    if (object != nullptr) {
      object->GetScene().Destroy(*object);
    }
    return;
  }
  m_Shadow = result.roots.front();
  shadow->m_ForPlayer = true;
  shadow->m_ShadowTarget = self->GetHandle();
  // Catches up with changes made while the asset was loading: if the scope was opened in the
  // meantime, m_ShadowShown is false and the shadow arrives hidden.
  shadow->SetVisible(m_ShadowShown);
  if (const data::LevelSessionData* session = Session()) {
    if (const data::SceneInfo* scene = session->GetSceneInfo()) {
      const std::vector<float>& angles = scene->GetLightAngle();
      // The three entries are read as Euler angles. A shorter list, for example two values, leaves
      // the rotation the shadow was loaded with.
      if (angles.size() >= 3) {
        object->GetTransform().SetRotation(engine::math::FromEuler(glm::vec3(angles[0], angles[1], angles[2])));
      }
    }
  }
}

void PlayerEntity::SetShadowVisible(bool visible) {
  // Recorded even when there is no shadow yet, because OnShadowLoaded reads it.
  m_ShadowShown = visible;
  engine::GameObject* object = m_Shadow.Get();
  if (auto* shadow = object != nullptr ? object->GetComponent<BlobShadowProjector>() : nullptr) {
    shadow->SetVisible(visible);
  }
}

void PlayerEntity::ReleaseShadow() {
  // The token goes first, so a load still under way can no longer add a shadow after this one is
  // destroyed.
  m_ShadowLife.reset();
  if (engine::GameObject* object = m_Shadow.Get()) {
    object->GetScene().Destroy(*object);
  }
  m_Shadow = engine::ObjectHandle();
}

void PlayerEntity::OnMoveRequested() {
  const data::LevelSessionData* session = Session();
  // The start area is asked at the moment of the request, not taken from the cached flag.
  if (session == nullptr || session->IsStartArea() || m_Carrier != data::CarrierType::None) {
    return;
  }
  // Only the wish to run is recorded; no state is switched here.
  m_MoveState = PlayerMoveState::Run;
}

void PlayerEntity::PrepareAgent() {
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetEnabled(true);
    agent->SetUpdateUpAxis(false);
  }
  m_IsVaulting = false;
  data::DataComponent* modules = core::GameManager::DataModules();
  m_LevelData = modules != nullptr ? modules->TryGetData<data::LevelDataModule>() : nullptr;
  // The substitute agent starts stopped, with position and destination both at the body. Its
  // remaining distance is therefore 0 and not a leftover from an earlier show.
  m_TravelStopped = true;
  m_TravelUpdateRotation = true;
  m_TravelVelocity = glm::vec3(0.0f);
  if (engine::Transform* self = GetTransform()) {
    m_TravelPosition = self->GetPosition();
    m_TravelDestination = m_TravelPosition;
  }
}

void PlayerEntity::ReadShootingPoint() {
  const data::LevelSessionData* session = Session();
  // The last area has no next one. This return, like the one below, keeps the spot, destination
  // and cover pose read before.
  if (session == nullptr || session->GetLayout() == nullptr || session->IsLastArea()) {
    return;
  }
  const data::LevelAreaRecord* next = session->GetNextArea();
  if (next == nullptr) {
    return;
  }
  m_NextSpot = next->m_PlayerPointData.m_PlayerHidePointTransform;
  // m_Destination changes only if the spot resolves; otherwise the previous position stays.
  if (const engine::GameObject* spot = m_NextSpot.Get()) {
    m_Destination = spot->GetTransform().GetPosition();
  }
  m_NextCoverPose = PoseOf(next->m_PlayerPointData.m_BlindageType);
}

// Caches the current area's values, while ReadShootingPoint caches those of the next. Without a
// session, layout or area the old values stay.
void PlayerEntity::ReadPoses() {
  const data::LevelSessionData* session = Session();
  const data::LevelAreaRecord* area = session != nullptr && session->GetLayout() != nullptr ? session->GetCurrentArea() : nullptr;
  if (area == nullptr) {
    return;
  }
  m_TravelPose = PoseOf(area->m_PlayerPointData.m_PassAreaType);
  m_CoverPose = PoseOf(area->m_PlayerPointData.m_BlindageType);
  m_Carrier = area->m_PlayerPointData.m_CarrierType;
  m_CurrentSpot = area->m_PlayerPointData.m_PlayerHidePointTransform;
  // Area 0 is the start area. StartStateMachine uses this cached flag to choose between running
  // and idling.
  m_AtStartArea = area->m_AreaId == 0;
}

engine::Transform* PlayerEntity::GetGunMount() const {
  engine::GameObject* mount = m_GunMount.Get();
  return mount != nullptr ? &mount->GetTransform() : GetTransform();
}

BattleGunModel* PlayerEntity::GetBattleGun() const { return m_BattleGun.Get(); }

void PlayerEntity::BuildBattleGun() {
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  const data::DataComponent* modules = core::GameManager::DataModules();
  const data::GunDataModule* gunData = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
  engine::Transform* mount = GetGunMount();
  if (showcase == nullptr || gunData == nullptr || !gunData->IsLoaded() || mount == nullptr) {
    return;
  }
  // A trial gun in use takes precedence; the current gun's config is built only when there is
  // none.
  std::shared_ptr<const data::GunConfig> config = showcase->GetTrialConfigInUse();
  if (config == nullptr) {
    config = gunData->BuildCurrentGunConfig();
  }
  if (config == nullptr) {
    return;
  }
  // A fresh token per show: a gun finished after the player was hidden is dropped.
  m_GunLife = std::make_unique<framework::LifeToken>();
  const framework::AliveCheck alive = m_GunLife->Watch();
  const std::int32_t gunId = config->GunId;
  // The callback holds copies of the token check and the gun id, so it needs none of this
  // function's locals whenever it runs.
  showcase->GetOrCreateAssembledGun(config).AssembleInto(*mount, [this, alive, gunId](guns::GunModelEntity& copy) {
    if (!alive()) {
      // The late copy already exists in the scene and no member refers to it, so it has to be
      // destroyed here.
      copy.GetScene().Destroy(copy.GetGameObject());
      return;
    }
    OnBattleGunAssembled(gunId, copy);
  });
}

void PlayerEntity::OnBattleGunAssembled(std::int32_t gunId, guns::GunModelEntity& copy) {
  // The old gun goes before the new one is stored, because m_BattleGun holds just one and would
  // lose track of it.
  if (BattleGunModel* old = GetBattleGun()) {
    old->GetScene().Destroy(old->GetGameObject());
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  if (const auto* gunData = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr) {
    // Done before TakeGunParts, which destroys the component that copy refers to.
    copy.SetGunId(gunId, *gunData);
  }
  engine::GameObject& object = copy.GetGameObject();
  auto* battle = object.GetComponent<BattleGunModel>();
  if (battle == nullptr) {
    battle = &object.AddComponent<BattleGunModel>();
  }
  // The gun itself sits ahead of the gun point at its battle anchor: the right hand grips it there.
  const engine::ObjectHandle innerGun = copy.m_InnerGun;
  // From here on copy must not be used: its component is destroyed in this call. The object and
  // the inner gun were taken from it beforehand for that reason.
  battle->TakeGunParts(copy);
  if (auto* poser = m_LeftHandIK.Get() != nullptr ? m_LeftHandIK.Get()->GetGameObject().GetComponent<targets::FigurePoser>()
                                                   : nullptr) {
    poser->m_Grip = innerGun;
  }
  if (!object.IsActiveSelf()) {
    object.SetActive(true);
  }
  m_BattleGun = battle;
  // A negative result means there is no layer of that name, and the gun then keeps the layers it
  // has.
  if (const int layer = engine::Layers::NameToLayer("Player"); layer >= 0) {
    object.SetLayerRecursively(layer);
  }
  // Comes last because it reads m_BattleGun, set just above, and the IK point that TakeGunParts
  // filled in.
  AttachHandToGun();
}

void PlayerEntity::AttachHandToGun() {
  auto* ik = dynamic_cast<LeftHandIKDriver*>(m_LeftHandIK.Get());
  const BattleGunModel* battle = GetBattleGun();
  if (ik == nullptr || battle == nullptr) {
    return;
  }
  ik->SetIkActive(true);
  // A gun without an IK point leaves the driver's former target in place. If that no longer
  // resolves, the driver's pass sets nothing.
  if (battle->TransformWeaponIK) {
    ik->handTarget = battle->TransformWeaponIK;
  }
}

void PlayerEntity::ReleaseBattleGun() {
  // Dropping the token first makes a gun that is still being assembled destroy itself on arrival;
  // the finished one is destroyed below.
  m_GunLife.reset();
  if (BattleGunModel* battle = GetBattleGun()) {
    battle->GetScene().Destroy(battle->GetGameObject());
  }
  m_BattleGun = engine::ComponentHandle<BattleGunModel>();
}

void PlayerEntity::ShowHelicopterRide() {
  const data::LevelSessionData* session = Session();
  // The session and layout are tested before GetCurrentArea is called. m_Carrier was cached by
  // ReadPoses, so a player on foot gets a null area and no ride.
  const data::LevelAreaRecord* area =
      m_Carrier != data::CarrierType::None && session != nullptr && session->GetLayout() != nullptr
          ? session->GetCurrentArea()
          : nullptr;
  engine::GameObject* pathObject = area != nullptr ? area->m_PlayerPointData.VehiclePath.Get() : nullptr;
  if (pathObject == nullptr) {
    return;
  }
  engine::SplinePath* path = data::LevelLayoutRecord::PathOf(area->m_PlayerPointData.VehiclePath);
  if (path == nullptr) {
    core::GameLog::Error("PlayerEntity: the vehicle path '{}' of the start spot has no path; the shooter rides nothing",
                         pathObject->GetName());
    return;
  }
  const engine::Transform& at = pathObject->GetTransform();
  // The helicopter starts at the path object's position and rotation. Seating waits for the
  // callback, since there is nothing to attach to before that.
  ShowChildEntity(static_cast<int>(core::EntityTypeId::Helicopter), typeid(targets::PlayerHelicopterEntity),
                  [this](framework::Entity& helicopter) { OnHelicopterShown(helicopter); },
                  core::PlayerShowData::Create(at.GetPosition(), at.GetRotation(), path));
}

void PlayerEntity::OnHelicopterShown(framework::Entity& helicopter) {
  framework::EntityManager* entities = core::GameManager::Entity();
  // The player may have become unavailable by the time the helicopter is shown. The id is stored
  // only after a successful attach, so m_HelicopterId never names a helicopter the player is not
  // attached to.
  if (entities == nullptr || !IsAvailable() || !entities->AttachEntity(GetEntityId(), helicopter.GetId())) {
    return;
  }
  m_HelicopterId = helicopter.GetId();
  SeatInHelicopter();
}

// Has to follow the attach: a local position counts from the parent, so the seat offset means a
// place in the helicopter only once that is the parent.
void PlayerEntity::SeatInHelicopter() {
  if (engine::Transform* self = GetTransform()) {
    self->SetLocalPosition(glm::vec3(0.0f));
    self->SetLocalPosition(kHelicopterSeat);
  }
}

void PlayerEntity::CreateStates() {
  m_States.clear();
  m_States.push_back(std::make_unique<PlayerIdleState>());
  m_States.push_back(std::make_unique<PlayerPoseChangeState>());
  m_States.push_back(std::make_unique<PlayerRunState>());
  m_States.push_back(std::make_unique<PlayerArriveState>());
}

void PlayerEntity::CreateStateMachine() {
  CreateStates();
  const engine::GameObject* object = GetGameObject();
  // The states move into the machine. Without an object the name is made from the entity id
  // instead.
  m_Fsm = std::make_unique<Machine>(object != nullptr ? object->GetName() : ObjectNameFor(GetEntityId()), this,
                                    std::move(m_States));
  // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
  m_States.clear();
  StartStateMachine();
}

void PlayerEntity::StartStateMachine() {
  if (m_Fsm == nullptr) {
    return;
  }
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    // The agent stops writing the transform. ApplyRootMotion places the body and reports the
    // position back; with both writing, they would pull against each other.
    agent->SetUpdatePosition(false);
  }
  // Area 0 on foot starts in the run state. Area 0 with a carrier, or area 2 on foot, starts idle.
  if (m_AtStartArea && m_Carrier == data::CarrierType::None) {
    m_Fsm->Start<PlayerRunState>();
  } else {
    m_Fsm->Start<PlayerIdleState>();
  }
}

void PlayerEntity::DestroyStateMachine() {
  if (m_Fsm != nullptr) {
    m_Fsm->Shutdown();
    m_Fsm.reset();
  }
  m_States.clear();
}

void PlayerEntity::ReleaseAgentOnHide() {
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    // SetAgentUpdateRotation may have switched this off during the show, so it is put back for the
    // next one.
    agent->SetUpdateRotation(true);
    agent->SetEnabled(false);
  }
  m_RootMotionOn = false;
  m_LevelData = nullptr;
}

// m_MoveSpeed is left alone, which lets Resume give the agent its speed back. The flag also makes
// ApplyRootMotion skip its step and GetAgentSpeed report 0 for the substitute agent.
void PlayerEntity::Pause() {
  m_IsPaused = true;
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetSpeed(0.0f);
  }
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetSpeed(0.0f);
  }
}

void PlayerEntity::Resume() {
  m_IsPaused = false;
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetSpeed(m_MoveSpeed);
  }
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetSpeed(1.0f);
  }
}

void PlayerEntity::ApplyMoveSpeed() {
  // Any other travel pose keeps the speed set earlier, which is still passed to the agent below.
  if (m_TravelPose == PlayerPose::Crouch || m_TravelPose == PlayerPose::Stand || m_TravelPose == PlayerPose::Prone) {
    m_MoveSpeed = kRunSpeed;
  }
  if (engine::NavMeshAgent* agent = GetNavAgent()) {
    agent->SetSpeed(m_MoveSpeed);
  }
}

// Holds the animation alone. Unlike Pause it changes neither the agent's speed nor m_IsPaused.
void PlayerEntity::SetAnimatorFrozen(bool frozen) {
  if (engine::Animator* animator = GetBodyAnimator()) {
    animator->SetSpeed(frozen ? 0.0f : 1.0f);
  }
}

void PlayerEntity::SetSkinTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (texture == nullptr) {
    return;
  }
  for (const engine::ObjectHandle& handle : m_BodyRenderers) {
    engine::GameObject* object = handle.Get();
    auto* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
    // Only the first material of each body renderer is changed. Handles whose object or renderer
    // is gone are skipped.
    if (std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->GetMaterial(0) : nullptr) {
      material->SetTexture(kSkinTextureProperty, texture);
      // White leaves the texture's own colours unchanged where the tint is multiplied in.
      material->SetColor("_Color", glm::vec4(1.0f));
    }
  }
}

void PlayerEntity::ApplyRootMotion(engine::Animator& animator) {
  engine::NavMeshAgent* agent = GetNavAgent();
  engine::Transform* self = GetTransform();
  if (m_IsPaused || agent == nullptr || self == nullptr || !m_RootMotionOn) {
    return;
  }
  const glm::vec3 root = animator.GetRootPosition();
  const float agentHeight = agent->GetNextPosition().y;
  // During a vault the higher of the two counts: root 1.2 over agent 0.3 gives 1.2, root 0.1 gives
  // 0.3. Otherwise the agent's height is used and the animation's vertical movement is ignored.
  const float height = m_IsVaulting ? std::max(root.y, agentHeight) : agentHeight;
  self->SetPosition(glm::vec3(root.x, height, root.z));
  // The agent does not move the body itself, so it is told where the body went; otherwise its
  // simulated position would drift away from the figure.
  agent->SetNextPosition(self->GetPosition());
  agent->SetVelocity(animator.GetVelocity());
}

engine::Transform* PlayerEntity::GetCurrentSpot() const {
  engine::GameObject* spot = m_CurrentSpot.Get();
  return spot != nullptr ? &spot->GetTransform() : nullptr;
}

engine::Transform* PlayerEntity::GetNextSpot() const {
  engine::GameObject* spot = m_NextSpot.Get();
  return spot != nullptr ? &spot->GetTransform() : nullptr;
}

engine::Transform* PlayerEntity::GetTransform() const {
  engine::GameObject* object = GetGameObject();
  return object != nullptr ? &object->GetTransform() : nullptr;
}

engine::Animator* PlayerEntity::GetBodyAnimator() const { return m_BodyAnimator.Get(); }

engine::NavMeshAgent* PlayerEntity::GetNavAgent() const { return m_NavAgent.Get(); }

LeftHandIKDriver* PlayerEntity::GetLeftHandIK() const { return dynamic_cast<LeftHandIKDriver*>(m_LeftHandIK.Get()); }

// A controller without the named parameter is passed over silently, so callers need not know which
// parameters it has. SetAnimatorBool works the same way.
void PlayerEntity::SetAnimatorFloat(std::string_view name, float value) const {
  if (engine::Animator* animator = GetBodyAnimator(); animator != nullptr && animator->HasParameter(name)) {
    animator->SetFloat(name, value);
  }
}

void PlayerEntity::SetAnimatorBool(std::string_view name, bool value) const {
  if (engine::Animator* animator = GetBodyAnimator(); animator != nullptr && animator->HasParameter(name)) {
    animator->SetBool(name, value);
  }
}

bool PlayerEntity::IsBaseLayerInTransition() const {
  const engine::Animator* animator = GetBodyAnimator();
  // The layer count is tested first because layer 0 may not exist.
  return animator != nullptr && animator->GetLayerCount() > 0 && animator->IsInTransition(0);
}

// Asked anew on each call, as either handle can stop resolving. The travel methods below
// dereference the agent unchecked in their other branch, which holds only because this returned
// false.
bool PlayerEntity::UsesStraightTravel() const { return GetNavAgent() == nullptr || GetBodyAnimator() == nullptr; }

void PlayerEntity::ReleaseAgent() {
  if (UsesStraightTravel()) {
    m_TravelStopped = false;
  } else {
    GetNavAgent()->SetStopped(false);
  }
}

void PlayerEntity::StopAgent() {
  if (UsesStraightTravel()) {
    m_TravelStopped = true;
    // Cleared at once, so GetAgentVelocity reads zero without waiting for the next step.
    m_TravelVelocity = glm::vec3(0.0f);
  } else {
    GetNavAgent()->SetStopped(true);
  }
}

void PlayerEntity::SetAgentUpdateRotation(bool update) {
  if (UsesStraightTravel()) {
    m_TravelUpdateRotation = update;
  } else {
    GetNavAgent()->SetUpdateRotation(update);
  }
}

void PlayerEntity::SetAgentDestination(const glm::vec3& destination) {
  if (UsesStraightTravel()) {
    m_TravelDestination = destination;
    if (const engine::Transform* self = GetTransform()) {
      // Travel restarts from the body. With root motion off, StepStraightTravel advances
      // m_TravelPosition without moving the body, so the two can be apart.
      m_TravelPosition = self->GetPosition();
    }
  } else {
    GetNavAgent()->SetDestination(destination);
  }
}

glm::vec3 PlayerEntity::GetAgentDestination() const {
  return UsesStraightTravel() ? m_TravelDestination : GetNavAgent()->GetDestination();
}

glm::vec3 PlayerEntity::GetAgentVelocity() const {
  return UsesStraightTravel() ? m_TravelVelocity : GetNavAgent()->GetVelocity();
}

float PlayerEntity::GetAgentSpeed() const {
  if (UsesStraightTravel()) {
    // Matches the real agent, whose speed Pause sets to 0 while m_MoveSpeed keeps its value.
    return m_IsPaused ? 0.0f : m_MoveSpeed;
  }
  return GetNavAgent()->GetSpeed();
}

float PlayerEntity::GetAgentRemainingDistance() const {
  // The substitute's distance is a straight line from m_TravelPosition, height included, and is
  // not measured from the body.
  return UsesStraightTravel() ? glm::length(m_TravelDestination - m_TravelPosition)
                              : GetNavAgent()->GetRemainingDistance();
}

void PlayerEntity::StepStraightTravel(float frameSeconds) {
  engine::Transform* self = GetTransform();
  // A frame time of zero or less must stop here, because the velocity below is divided by it.
  if (!UsesStraightTravel() || self == nullptr || frameSeconds <= 0.0f) {
    return;
  }
  if (m_TravelStopped) {
    m_TravelVelocity = glm::vec3(0.0f);
    return;
  }
  const glm::vec3 from = m_TravelPosition;
  // The step ends at the destination without passing it. At speed 4 and 0.1 s it covers 0.4 and
  // the velocity is 4; with only 0.1 left it covers 0.1 and the velocity drops to 1.
  m_TravelPosition = engine::math::MoveTowards(from, m_TravelDestination, m_MoveSpeed * frameSeconds);
  m_TravelVelocity = (m_TravelPosition - from) / frameSeconds;
  // With root motion off the travel position and velocity still advance, but the body stays where
  // it is.
  if (!m_RootMotionOn) {
    return;
  }
  // The run animation carries the body along with the agent.
  self->SetPosition(m_TravelPosition);
  glm::vec3 heading = m_TravelVelocity;
  heading.y = 0.0f;
  // The height was removed so that the body turns without tilting. The limit applies to the
  // squared length, so it excludes speeds up to 0.0001, where normalizing would divide by almost
  // nothing.
  if (m_TravelUpdateRotation && glm::dot(heading, heading) > 1e-8f) {
    self->LookAt(self->GetPosition() + glm::normalize(heading));
  }
}

}  // namespace sniper::level
