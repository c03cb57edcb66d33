/*
 * Checks the destructible and decorative props of a level scene, along with the registry that
 * drives them. The registry prepares all listed props for an area, detonates them and resets them
 * on a restart, and asks a callback which area is current. Parts are physics bodies that stay
 * kinematic until a blast frees them, and a reset puts them back at remembered poses. The helper
 * world sets the area, creates parts and props and steps the physics by hand. Other tests load
 * props from scene text, list visibility probes and set up blob shadows.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "level/props/AreaCloudEffect.h"
#include "level/props/BlobShadowProjector.h"
#include "engine/camera/Camera.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "level/props/ExplodingBoatProp.h"
#include "level/props/ExplodingContainerProp.h"
#include "level/props/ExplodingTentProp.h"
#include "level/props/RendererVisibilityProbe.h"
#include "level/props/SceneHelicopterFollower.h"
#include "level/props/ScenePropComponents.h"
#include "level/props/ScenePropRegistry.h"
#include "level/props/SceneShooterSpot.h"
#include "level/props/SceneTargetSpot.h"
#include "level/props/SceneTowerHitBox.h"
#include "level/props/SceneWatchTower.h"
#include "level/props/VisibilityProbeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/LogCapture.h"

namespace sniper::level {
namespace {

// Physics time per step: Step(5) is 0.1 s and Step(20) is 0.4 s.
constexpr float kStep = 0.02f;

// One scene with a registry whose area index the test sets.
class PropWorld {
 public:
  PropWorld() : m_Registry(m_Scene.CreateObject("Props").AddComponent<ScenePropRegistry>()) {
    m_Registry.SetAreaIndexSource([this] { return area; });
  }

  // Parts start in the held state, kinematic and without gravity, so physics steps leave them in
  // place until a prop frees them.
  engine::GameObject& Part(const std::string& name, const glm::vec3& localPosition) {
    engine::GameObject& part = m_Scene.CreateObject(name);
    part.GetTransform().SetLocalPosition(localPosition);
    part.AddComponent<engine::BoxCollider>();
    engine::Rigidbody& body = part.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return part;
  }

  // The registry is given the object's handle, not the component, and finds the prop on the
  // object. An object without a prop can therefore end up in the list, which a test below makes
  // use of.
  template <typename T>
  T& AddProp(const std::string& name) {
    T& prop = m_Scene.CreateObject(name).AddComponent<T>();
    m_Registry.m_Props.push_back(prop.GetGameObject().GetHandle());
    return prop;
  }

  // Lies one unit below the parts' usual height, so a blast from here pushes them upwards as well
  // as outwards. Each call creates another object; props that should share a centre copy the
  // handle.
  engine::GameObject& Centre() {
    engine::GameObject& centre = m_Scene.CreateObject("Blast");
    centre.GetTransform().SetPosition(glm::vec3(0.0f, -1.0f, 0.0f));
    return centre;
  }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      m_Scene.GetPhysics().Step(kStep);
    }
  }

  engine::Scene& GetScene() { return m_Scene; }
  ScenePropRegistry& Registry() { return m_Registry; }
  int area = 0;

 private:
  engine::Scene m_Scene{"props"};
  ScenePropRegistry& m_Registry;
};

// Only for objects that have a body: the lookup result is dereferenced without a check.
engine::Rigidbody& BodyOf(engine::GameObject& part) { return *part.GetComponent<engine::Rigidbody>(); }

TEST(ScenePropsTest, BoatsAndContainersArePushedAtEveryDetonationInAnyArea) {
  PropWorld world;
  engine::GameObject& boatPart = world.Part("BoatPart", glm::vec3(2.0f, 0.0f, 0.0f));
  engine::GameObject& boxPart = world.Part("BoxPart", glm::vec3(-2.0f, 0.0f, 0.0f));
  auto& boat = world.AddProp<ExplodingBoatProp>("Boat");
  boat.m_PartBodies = {boatPart.GetHandle()};
  // Areas 0 and 1 are the ones used below, and neither is wave two, so a wave check would keep the
  // boat from moving.
  boat.m_ExcuteWaveNum = PropWave::Two;  // no wave check for these
  boat.m_BlastCenter = world.Centre().GetHandle();
  auto& container = world.AddProp<ExplodingContainerProp>("Container");
  container.m_PartBodies = {boxPart.GetHandle()};
  container.m_BlastCenter = boat.m_BlastCenter;
  world.Registry().PrepareAll();
  EXPECT_TRUE(BodyOf(boatPart).IsKinematic());

  for (int blast = 0; blast < 2; ++blast) {
    SCOPED_TRACE(blast);
    world.area = blast;
    // Both velocities are cleared, so the second blast has to push the parts itself and can't pass
    // on speed left from the first.
    BodyOf(boatPart).SetVelocity(glm::vec3(0.0f));
    BodyOf(boxPart).SetVelocity(glm::vec3(0.0f));
    world.Registry().DetonateAll();
    EXPECT_FALSE(BodyOf(boatPart).IsKinematic());
    EXPECT_TRUE(BodyOf(boatPart).GetUseGravity());
    // Velocities are read after a physics step. Seen from the centre at (0, -1, 0) the boat's part
    // lies at (2, 1, 0) and the container's at (-2, 1, 0), so they fly off to opposite sides.
    world.Step();
    EXPECT_GT(BodyOf(boatPart).GetVelocity().x, 0.0f);
    EXPECT_GT(BodyOf(boatPart).GetVelocity().y, 0.0f) << "upward modifier lifts it";
    EXPECT_LT(BodyOf(boxPart).GetVelocity().x, 0.0f);
  }
}

TEST(ScenePropsTest, ARestartRestoresPartsTheContainerForgetsItsPosesTheBoatKeepsTheFirst) {
  PropWorld world;
  engine::GameObject& boatPart = world.Part("BoatPart", glm::vec3(1.0f, 0.0f, 0.0f));
  engine::GameObject& boxPart = world.Part("BoxPart", glm::vec3(-1.0f, 0.0f, 0.0f));
  auto& boat = world.AddProp<ExplodingBoatProp>("Boat");
  boat.m_PartBodies = {boatPart.GetHandle()};
  auto& container = world.AddProp<ExplodingContainerProp>("Container");
  container.m_PartBodies = {boxPart.GetHandle()};
  // The first preparation, where both props remember their parts at x = 1 and x = -1.
  world.Registry().PrepareAll();

  // The next area starts with the parts moved: the boat keeps its first poses, the container too.
  boatPart.GetTransform().SetLocalPosition(glm::vec3(5.0f, 0.0f, 0.0f));
  boxPart.GetTransform().SetLocalPosition(glm::vec3(-5.0f, 0.0f, 0.0f));
  // A second preparation without a reset in between must not overwrite the remembered poses. If it
  // did, the reset below would give 5 and -5.
  world.Registry().PrepareAll();
  world.Registry().DetonateAll();
  // Lets the freed parts drift for 0.1 s, so the reset has to undo real movement as well as the
  // kinematic flag.
  world.Step(5);
  world.Registry().ResetAll();
  EXPECT_EQ(boatPart.GetTransform().GetLocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(boxPart.GetTransform().GetLocalPosition(), glm::vec3(-1.0f, 0.0f, 0.0f));
  EXPECT_TRUE(BodyOf(boatPart).IsKinematic());
  EXPECT_TRUE(BodyOf(boxPart).IsKinematic());
  // This is the difference between the two props: the reset empties the container's memory, while
  // the boat keeps its one pose for good.
  EXPECT_EQ(container.GetRememberedPoses().GetCount(), 0u);
  EXPECT_EQ(boat.GetRememberedPoses().GetCount(), 1u);

  // After the restart the container remembers afresh, the boat does not.
  boatPart.GetTransform().SetLocalPosition(glm::vec3(7.0f, 0.0f, 0.0f));
  boxPart.GetTransform().SetLocalPosition(glm::vec3(-7.0f, 0.0f, 0.0f));
  world.Registry().PrepareAll();
  world.Registry().ResetAll();
  // The boat's part goes from 7 back to 1, its very first pose. The container's part stays at -7,
  // which it learned in the preparation after the reset.
  EXPECT_EQ(boatPart.GetTransform().GetLocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(boxPart.GetTransform().GetLocalPosition(), glm::vec3(-7.0f, 0.0f, 0.0f));
}

TEST(ScenePropsTest, ATentCollapsesOncePerPreparationInItsWaveOnly) {
  PropWorld world;
  engine::GameObject& pole = world.Part("Pole", glm::vec3(0.0f, 1.0f, 0.0f));
  auto& tent = world.AddProp<ExplodingTentProp>("Tent");
  tent.m_ExcuteWaveNum = PropWave::One;
  tent.m_Parts = {FloatingObjectItem{pole.GetHandle()}};
  auto* poleCollider = pole.GetComponent<engine::Collider>();

  // Area 0 isn't wave one, so the tent is prepared and detonated without collapsing.
  world.area = 0;
  world.Registry().PrepareAll();
  world.Registry().DetonateAll();
  EXPECT_FALSE(tent.IsCollapsed()) << "outside its wave";

  world.area = 1;
  world.Registry().PrepareAll();
  // While the tent stands, the pole's collider is off; the collapse turns it on together with
  // freeing the body.
  EXPECT_FALSE(poleCollider->IsEnabled());
  world.Registry().DetonateAll();
  EXPECT_TRUE(tent.IsCollapsed());
  EXPECT_FALSE(BodyOf(pole).IsKinematic());
  EXPECT_TRUE(poleCollider->IsEnabled());

  // A second blast in the same preparation changes nothing: the part held again stays held.
  BodyOf(pole).SetKinematic(true);
  // The pole was made kinematic by hand just above. If this blast ran the collapse again it would
  // free the body, so a body that's still held shows that nothing happened.
  world.Registry().DetonateAll();
  EXPECT_TRUE(BodyOf(pole).IsKinematic());

  pole.GetTransform().SetLocalPosition(glm::vec3(3.0f, 0.0f, 0.0f));
  // Returns the pole from x = 3 to its remembered place and switches its collider off again, ready
  // for the next preparation.
  world.Registry().ResetAll();
  EXPECT_EQ(pole.GetTransform().GetLocalPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_FALSE(poleCollider->IsEnabled());
  world.Registry().PrepareAll();
  EXPECT_FALSE(tent.IsCollapsed());
  world.Registry().DetonateAll();
  EXPECT_TRUE(tent.IsCollapsed()) << "a new preparation lets it collapse again";
}

TEST(ScenePropsTest, OnlyTheTripLayersSetATentOffAndOnlyOnce) {
  struct Case {
    const char* layer;
    bool trips;
  };
  const Case cases[] = {{"Target", true}, {"TargetPart", true}, {"Vehicle", true}, {"RagdollActive", true},
                        {"Default", false}, {"Player", false}, {"Bullet", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    PropWorld world;
    // Matches the tent's wave two, so the walker's layer is the one thing that differs between
    // cases.
    world.area = 2;
    engine::GameObject& flap = world.Part("Flap", glm::vec3(0.0f));
    auto& tent = world.AddProp<ExplodingTentProp>("Tent");
    tent.m_ExcuteWaveNum = PropWave::Two;
    tent.m_Parts = {FloatingObjectItem{flap.GetHandle()}};
    // The trip collider sits on the tent's own object, and the tent finds it through a handle to
    // that object.
    auto& trip = tent.GetGameObject().AddComponent<engine::BoxCollider>();
    trip.SetTrigger(true);
    tent.m_TripCollider = tent.GetGameObject().GetHandle();
    world.Registry().PrepareAll();
    ASSERT_TRUE(trip.IsEnabled());

    engine::GameObject& walker = world.GetScene().CreateObject("Walker");
    walker.SetLayer(engine::Layers::NameToLayer(c.layer));
    auto& walkerCollider = walker.AddComponent<engine::BoxCollider>();
    // Called directly instead of moving the walker into the trigger, so the test needs no physics
    // step and isolates the layer decision.
    tent.OnTriggerEnter(walkerCollider);
    EXPECT_EQ(tent.IsTripped(), c.trips);
    EXPECT_EQ(tent.IsCollapsed(), c.trips);
    // Tripping switches the trip collider off, which is what keeps a second walker from setting
    // the tent off. A layer that doesn't trip leaves it on.
    EXPECT_EQ(trip.IsEnabled(), !c.trips);
  }
}

TEST(ScenePropsTest, TheCloudHidesDuringPlayAndShowsOnReset) {
  PropWorld world;
  auto& cloud = world.AddProp<AreaCloudEffect>("Cloud");
  world.Registry().PrepareAll();
  EXPECT_FALSE(cloud.GetGameObject().IsActiveSelf());
  // The cloud's object is inactive at this point, so the reset has to reach inactive objects too;
  // otherwise the cloud would stay hidden.
  world.Registry().ResetAll();
  EXPECT_TRUE(cloud.GetGameObject().IsActiveSelf());
}

TEST(ScenePropsTest, AnEntryWithoutAPropLogsOneErrorAndTheRestStillRun) {
  PropWorld world;
  // Two unusable entries of different kinds, an empty handle and an object without a prop, both
  // placed ahead of the good one.
  world.Registry().m_Props.push_back(engine::ObjectHandle());
  world.Registry().m_Props.push_back(world.GetScene().CreateObject("Bare").GetHandle());
  auto& cloud = world.AddProp<AreaCloudEffect>("Cloud");
  test::LogCapture log;
  world.Registry().PrepareAll();
  world.Registry().ResetAll();
  world.Registry().Tick(0.1f, 0.1f);
  // One error in total, although there are two bad entries and three passes over the list. Without
  // that limit Tick could log again on every frame.
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(cloud.GetGameObject().IsActiveSelf());
  EXPECT_TRUE(world.Registry().GetWatchTowers().empty());
}

TEST(ScenePropsTest, SceneFilesCarryTheRegistryAndItsPropsWithHelicopterFollowers) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterScenePropComponents(registry);
  RegisterScenePropComponents(registry);  // a second call changes nothing
  engine::Scene scene("file");
  test::LogCapture log;
  // The registry's object comes first and refers to objects that appear later in the text, so
  // references have to be resolved after all objects exist.
  const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadText(
      R"({"format": "sniper.scene", "version": 1, "objects": [
          {"id": "origin", "name": "Origin", "components": [
            {"type": "ScenePropRegistry", "fields": {"m_Props": [{"ref": "boat"}, {"ref": "heli"}]}}]},
          {"id": "part", "name": "Part", "components": [{"type": "Rigidbody", "fields": {}}]},
          {"id": "boat", "name": "Boat", "components": [
            {"type": "ExplodingBoatProp", "fields": {"m_ExcuteWaveNum": 3, "m_PartBodies": [{"ref": "part"}],
             "m_PartBoxes": [], "m_BlastCenter": {"ref": "origin"}}}]},
          {"id": "spot", "name": "Spot"},
          {"id": "heli", "name": "1", "components": [
            {"type": "SceneHelicopterFollower", "fields": {"m_ExcuteWaveNum": 2,
             "m_HelicopterSpot": {"ref": "spot"}, "m_RiderSpots": [{"ref": "spot"}]}}]}]})",
      "props.json", scene);
  ASSERT_TRUE(result.ok);
  engine::GameObject* origin = scene.Find("Origin", true);
  ASSERT_NE(origin, nullptr);
  // Fetched through the interface rather than the concrete class, as a caller that knows only the
  // data layer would do.
  auto* props = origin->GetComponent<data::ILevelSceneProps>();
  ASSERT_NE(props, nullptr);
  const auto* boat = scene.Find("Boat", true)->GetComponent<ExplodingBoatProp>();
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->m_ExcuteWaveNum, PropWave::Three);
  ASSERT_EQ(boat->m_PartBodies.size(), 1u);
  EXPECT_EQ(boat->m_PartBodies[0].Get(), scene.Find("Part", true));
  // The boat in the same list isn't returned; just the helicopter follower is. Its objectName is
  // the name of the scene object, "1", not the id "heli" used for references.
  const auto followers = props->GetHelicopterFollowers();
  ASSERT_EQ(followers.size(), 1u);
  EXPECT_EQ(followers[0].objectName, "1");
  EXPECT_EQ(followers[0].waveNumber, 2);
  EXPECT_EQ(followers[0].helicopterSpot.Get(), scene.Find("Spot", true));
  EXPECT_EQ(followers[0].riderSpots.size(), 1u);
}

TEST(ScenePropsTest, AWaveOutsideTheAreasIsRefusedWithItsField) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterScenePropComponents(registry);
  engine::Scene scene("bad");
  test::LogCapture log;
  const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadText(
      R"({"format": "sniper.scene", "version": 1, "objects": [{"id": "c", "name": "Cloud", "components": [
          {"type": "AreaCloudEffect", "fields": {"m_ExcuteWaveNum": 9}}]}]})",
      "bad.json", scene);
  EXPECT_FALSE(result.ok);
  ASSERT_FALSE(result.errors.empty());
  // The error has to carry the field's name in its path, so whoever edits the scene can find the
  // bad value.
  EXPECT_NE(result.errors[0].path.find("m_ExcuteWaveNum"), std::string::npos) << result.errors[0].ToString();
}

TEST(ScenePropsTest, AnAutoAddedProbeIsListedOnceWithTheActiveRenderersOfItsObject) {
  // The registry is a single shared instance, so it's cleared at the start and at the end.
  // Otherwise entries from another test would upset the counts, and this test would leave handles
  // to a scene that's gone.
  VisibilityProbeRegistry& probes = VisibilityProbeRegistry::GetInstance();
  probes.Clear();
  engine::Scene scene("probes");
  engine::GameObject& model = scene.CreateObject("Model");
  model.AddComponent<engine::MeshRenderer>();
  engine::GameObject& hidden = scene.CreateObject("Hidden", &model.GetTransform());
  hidden.AddComponent<engine::MeshRenderer>();
  // Has to happen before the probe registers: the inactive child's renderer is then left out, so
  // GunRender holds one renderer instead of two.
  hidden.SetActive(false);
  auto& probe = model.AddComponent<RendererVisibilityProbe>();
  probe.isAutoAdd = true;
  probe.isPlayerAutoAdd = true;
  probe.Register();
  // The second call must not add the probe again to either list or collect its renderer twice.
  probe.Register();
  EXPECT_EQ(probe.GunRender.size(), 1u);
  ASSERT_EQ(probes.GetProbes().size(), 1u);
  EXPECT_EQ(probes.GetProbes()[0].Get(), &probe);
  EXPECT_EQ(probes.GetPlayerProbes().size(), 1u);

  // Without flags and renderers nothing is listed.
  model.AddComponent<RendererVisibilityProbe>();
  EXPECT_EQ(probes.GetProbes().size(), 1u);
  probes.Clear();
}

TEST(ScenePropsTest, ABlobShadowSetsUpItsCameraAndProjectorForItsOwnerAndFollowsItsTarget) {
  for (const bool forPlayer : {true, false}) {
    SCOPED_TRACE(forPlayer);
    engine::Scene scene("shadow");
    engine::GameObject& object = scene.CreateObject("Shadow");
    object.GetTransform().SetEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    object.GetTransform().SetPosition(glm::vec3(1.0f, 2.0f, 3.0f));
    engine::Projector& projector = object.AddComponent<engine::Projector>();
    auto& shadow = object.AddComponent<BlobShadowProjector>();
    // Set before the first frame, since the size and the layer the camera sees are chosen when the
    // shadow starts.
    shadow.m_ForPlayer = forPlayer;
    auto shared = std::make_shared<engine::Material>("ShadowCast", "shadow");
    // Both slots hold the same material, so the check for a separate copy works whichever slot the
    // shadow picks.
    shadow.m_ShadowMaterials = {shared, shared};
    engine::FrameContext frame;
    // The first frame step starts the shadow and creates its camera, texture and material copy.
    // The late step is where it would follow a target.
    scene.FrameStep(frame);
    scene.LateFrameStep(frame);
    EXPECT_EQ(object.GetTransform().GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f)) << "no target: it stays";

    // The half-height of the orthographic view, shared by the camera and the projector so that the
    // drawn silhouette and its projection cover the same ground.
    const float size = forPlayer ? 2.0f : 20.0f;
    EXPECT_EQ(shadow.m_ShadowSize, size);
    EXPECT_TRUE(projector.IsOrthographic());
    EXPECT_EQ(projector.GetOrthographicSize(), size);
    const int receiver = engine::Layers::NameToLayer(BlobShadowProjector::kReceiverLayer);
    // These two checks together fix the whole mask: the receiver's bit is clear, and putting it
    // back gives all layers. If the receiver were layer 3, the mask would have every bit set but
    // bit 3.
    EXPECT_EQ(projector.GetIgnoreLayers() & (engine::LayerMask{1} << receiver), 0u);
    EXPECT_EQ(projector.GetIgnoreLayers() | (engine::LayerMask{1} << receiver), engine::kAllLayers);
    ASSERT_NE(projector.GetMaterial(), nullptr);
    EXPECT_NE(projector.GetMaterial(), shared) << "each shadow has its own copy";
    EXPECT_EQ(projector.GetMaterial()->GetTexture(BlobShadowProjector::kTextureParameter), shadow.GetShadowTexture());
    // The texture goes on the copy. Written to the shared material, it would make several shadows
    // show the same silhouette.
    EXPECT_FALSE(shared->HasTexture(BlobShadowProjector::kTextureParameter));
    ASSERT_NE(shadow.GetShadowTexture(), nullptr);
    EXPECT_EQ(shadow.GetShadowTexture()->GetDesc().width, 512);
    EXPECT_EQ(shadow.GetShadowTexture()->GetFormat(), engine::TextureFormat::R8);
    engine::Camera* camera = shadow.GetShadowCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetOrthographicSize(), size);
    EXPECT_EQ(camera->GetTargetTexture(), shadow.GetShadowTexture());
    // The camera draws a single layer, so nothing but the owner's kind appears in the silhouette.
    EXPECT_EQ(camera->GetCullingMask(), engine::Layers::GetMask({forPlayer ? "Player" : "Target"}));
    EXPECT_EQ(camera->GetDepth(), -100.0f);

    engine::GameObject& target = scene.CreateObject("Target");
    target.GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 5.0f));
    shadow.m_ShadowTarget = target.GetHandle();
    const glm::vec3 forward = object.GetTransform().Forward();
    scene.LateFrameStep(frame);
    // The shadow is placed 10 units back from the target along its own forward direction, and its
    // rotation stays as set. A small tolerance is allowed because the direction comes from a
    // rotation.
    const glm::vec3 expected = glm::vec3(5.0f, 0.0f, 5.0f) - 10.0f * forward;
    EXPECT_LT(glm::length(object.GetTransform().GetPosition() - expected), 1e-4f);

    shadow.SetVisible(false);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(projector.IsEnabled());
    shadow.SetVisible(true);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_TRUE(projector.IsEnabled());
  }
}

TEST(ScenePropsTest, ABlobShadowHiddenBeforeItStartsStartsHidden) {
  engine::Scene scene("shadow");
  engine::GameObject& object = scene.CreateObject("Shadow");
  engine::Projector& projector = object.AddComponent<engine::Projector>();
  auto& shadow = object.AddComponent<BlobShadowProjector>();
  shadow.m_ForPlayer = true;
  // There's no camera yet when this is called, so the shadow has to keep the wish and apply it
  // once it starts on the first frame.
  shadow.SetVisible(false);
  engine::FrameContext frame;
  scene.FrameStep(frame);
  ASSERT_NE(shadow.GetShadowCamera(), nullptr);
  EXPECT_FALSE(shadow.GetShadowCamera()->IsEnabled()) << "no silhouettes drawn for a hidden shadow";
  EXPECT_FALSE(projector.IsEnabled());
  // Showing it afterwards works as usual, so a hidden start doesn't block the shadow for good.
  shadow.SetVisible(true);
  EXPECT_TRUE(shadow.GetShadowCamera()->IsEnabled());
  EXPECT_TRUE(projector.IsEnabled());
}


// A tower of two loose parts, a hit box and a lamp, in wave one.
struct TowerRig {
  explicit TowerRig(PropWorld& world, DamageSource cause)
      : leg(world.Part("Leg", glm::vec3(0.0f, 5.0f, 0.0f))),
        roof(world.Part("Roof", glm::vec3(0.0f, 10.0f, 0.0f))),
        hitBox(world.GetScene().CreateObject("Cabin")),
        lamp(world.GetScene().CreateObject("Lamp")),
        tower(world.AddProp<SceneWatchTower>("Tower")) {
    hitBox.AddComponent<engine::BoxCollider>();
    hitBox.AddComponent<SceneTowerHitBox>().m_Tower = tower.GetGameObject().GetHandle();
    tower.m_ExcuteWaveNum = PropWave::One;
    tower.m_CollapseCause = cause;
    tower.m_HitBox = hitBox.GetHandle();
    tower.m_HitObject = lamp.GetHandle();
    tower.m_BlastCenter = world.Centre().GetHandle();
    tower.m_Parts = {FloatingObjectItem{leg.GetHandle()}, FloatingObjectItem{roof.GetHandle()}};
  }
  // Held means kinematic with the collider off, for both parts; a single freed part makes it
  // false.
  bool Held() const {
    return BodyOf(leg).IsKinematic() && !leg.GetComponent<engine::Collider>()->IsEnabled() &&
           BodyOf(roof).IsKinematic() && !roof.GetComponent<engine::Collider>()->IsEnabled();
  }
  engine::GameObject& leg;
  engine::GameObject& roof;
  engine::GameObject& hitBox;
  engine::GameObject& lamp;
  SceneWatchTower& tower;
};

// Each cause is taken through a preparation outside the wave, one inside it with a blast, and then
// a reset.
TEST(ScenePropsTest, AWatchTowerStandsOutsideItsWaveAndInItFallsApartAsItsCauseSays) {
  struct Case {
    DamageSource cause;
    bool hitBoxShown;
    float force;
    float upwards;
  };
  // The hit box is hidden only for a tower that explosives bring down. The last two columns are
  // the push the tower should choose: a gun gives little force but a strong upward share, an
  // explosion the reverse, and no cause gives no push at all.
  const Case cases[] = {{DamageSource::None, true, 0.0f, 0.0f},
                        {DamageSource::Gun, true, 1.0f, 20.0f},
                        {DamageSource::Explode, false, 10.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.cause));
    PropWorld world;
    TowerRig rig(world, c.cause);
    // The rig's tower belongs to wave one, so in area 2 it's held by the preparation but ignores
    // the blast.
    world.area = 2;
    world.Registry().PrepareAll();
    EXPECT_TRUE(rig.Held());
    world.Registry().DetonateAll();
    EXPECT_FALSE(rig.tower.IsCollapsed()) << "outside its wave";
    EXPECT_TRUE(rig.lamp.IsActiveSelf());

    world.area = 1;
    // Switched off by hand, so the check below shows that the preparation lights the lamp again
    // and not that it was still on.
    rig.lamp.SetActive(false);
    world.Registry().PrepareAll();
    EXPECT_EQ(rig.hitBox.IsActiveSelf(), c.hitBoxShown);
    EXPECT_TRUE(rig.lamp.IsActiveSelf());
    world.Registry().DetonateAll();
    EXPECT_TRUE(rig.tower.IsCollapsed());
    // The collapse puts out the lamp, which the blast outside the wave had left on.
    EXPECT_FALSE(rig.lamp.IsActiveSelf());
    EXPECT_FLOAT_EQ(rig.tower.GetCollapseForce(), c.force);
    EXPECT_FLOAT_EQ(rig.tower.GetUpwardsModifier(), c.upwards);
    EXPECT_FALSE(BodyOf(rig.roof).IsKinematic());
    EXPECT_TRUE(rig.roof.GetComponent<engine::Collider>()->IsEnabled());
    // 0.4 s of physics, long enough for even the upward push of the gun case to have turned into a
    // fall below the starting height of 10.
    world.Step(20);
    EXPECT_LT(rig.roof.GetTransform().GetPosition().y, 10.0f) << "the freed roof falls";

    // Hidden by hand for all causes, so the reset has to show the box itself. For the explosion
    // case it was hidden already.
    rig.hitBox.SetActive(false);
    world.Registry().ResetAll();
    EXPECT_TRUE(rig.Held());
    EXPECT_EQ(rig.roof.GetTransform().GetLocalPosition(), glm::vec3(0.0f, 10.0f, 0.0f));
    EXPECT_TRUE(rig.hitBox.IsActiveSelf());
  }
}

TEST(ScenePropsTest, SceneFilesCarryWatchTowersTheirHitBoxesAndTheSpotMarkers) {
  engine::ComponentRegistry registry;
  engine::ComponentRegistry::RegisterEngineTypes(registry);
  RegisterScenePropComponents(registry);
  engine::Scene scene("file");
  test::LogCapture log;
  // Enumerations are stored as numbers: cause 1 loads as Gun, wave 2 as Two, kind 11 as
  // TargetMoveCar and stance 2 as Crouch. Renumbering one of them would change what existing scene
  // text means, and the checks below would catch it.
  const engine::SceneLoadResult result = engine::SceneLoader(registry).LoadText(
      R"({"objects": [
          {"id": "tower", "name": "Tower", "components": [
            {"type": "SceneWatchTower", "fields": {"m_ExcuteWaveNum": 2, "m_BlastCenter": {"ref": "tower"},
             "m_CollapseCause": 1, "m_HitBox": {"ref": "cabin"}, "m_MarkerAnchor": {"ref": "marker"},
             "m_HitObject": {"ref": "marker"}, "m_Parts": [{"ref": "leg"}]}}]},
          {"id": "leg", "name": "Leg", "components": [{"type": "Rigidbody", "fields": {}}]},
          {"id": "marker", "name": "Marker"},
          {"id": "cabin", "name": "Cabin", "tag": "TowerHitBox", "components": [
            {"type": "BoxCollider", "fields": {}},
            {"type": "SceneTowerHitBox", "fields": {"m_Tower": {"ref": "tower"}, "m_Outline": null}}]},
          {"id": "spot", "name": "TargetSpot1", "components": [
            {"type": "SceneTargetSpot", "fields": {"m_SpotKind": 11, "m_SpotStance": 2, "m_SpotRequiredKill": false,
             "m_SpotPatrolPath": {"ref": "marker"}, "m_SpotUseNav": false}}]},
          {"id": "shooter", "name": "PlayerSpot", "components": [
            {"type": "SceneShooterSpot", "fields": {"m_SpotCoverPose": 1, "m_SpotCarrier": 1, "m_SpotPassPose": 2,
             "m_SpotVehiclePath": {"ref": "marker"}}}]}]})",
      "tower.json", scene);
  ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front().ToString());
  auto* tower = scene.Find("Tower", true)->GetComponent<SceneWatchTower>();
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->m_CollapseCause, DamageSource::Gun);
  EXPECT_EQ(tower->m_ExcuteWaveNum, PropWave::Two);
  ASSERT_NE(tower->GetHitBox(), nullptr);
  // The tower refers to the hit box's object and the hit box refers back to the tower's, so both
  // links have to resolve to the right components.
  EXPECT_EQ(tower->GetHitBox()->GetTower(), tower);
  EXPECT_EQ(tower->GetHitBox()->GetOutline(), nullptr);
  EXPECT_FALSE(tower->HasOutline()) << "a tower without an outline is not collected";
  ASSERT_EQ(tower->m_Parts.size(), 1u);
  // In the text a part is a plain reference, which the loader wraps into a part item holding that
  // handle.
  EXPECT_EQ(tower->m_Parts[0].m_Part.Get(), scene.Find("Leg", true));
  const auto* spot = scene.Find("TargetSpot1", true)->GetComponent<SceneTargetSpot>();
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->m_SpotKind, core::TargetKind::TargetMoveCar);
  EXPECT_EQ(spot->m_SpotStance, data::TargetStance::Crouch);
  EXPECT_EQ(spot->m_SpotPatrolPath.Get(), scene.Find("Marker", true));
  const auto* shooter = scene.Find("PlayerSpot", true)->GetComponent<SceneShooterSpot>();
  ASSERT_NE(shooter, nullptr);
  EXPECT_EQ(shooter->m_SpotCarrier, data::CarrierType::Helicopter);
  // Checked before the bad text is loaded, so the count covers the good load alone.
  EXPECT_EQ(log.ErrorCount(), 0);

  // A cause of 7 has no matching enumerator; the load has to fail and name the field instead of
  // storing the number.
  const engine::SceneLoadResult bad = engine::SceneLoader(registry).LoadText(
      R"({"objects": [{"components": [{"type": "SceneWatchTower", "fields": {"m_CollapseCause": 7}}]}]})", "bad.json",
      scene);
  EXPECT_FALSE(bad.ok);
  ASSERT_FALSE(bad.errors.empty());
  EXPECT_NE(bad.errors.front().ToString().find("m_CollapseCause"), std::string::npos);
}

}  // namespace
}  // namespace sniper::level
