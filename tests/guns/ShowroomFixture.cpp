#include "tests/guns/ShowroomFixture.h"

#include "core/GameManager.h"
#include "engine/loop/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "guns/GunComponents.h"
#include "guns/GunModelEntity.h"
#include "guns/GunShowcaseCameraEntity.h"

namespace sniper::guns::test {
namespace {

void RegisterStandIns() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Default();
  RegisterGunComponents(registry);
  if (registry.Find("TargetOutlineEffect") == nullptr) {
    registry.Register<OutlineStandIn>("TargetOutlineEffect", [](OutlineStandIn&, engine::FieldReader&) {});
    registry.Register<MuzzleFlashStandIn>("TargetMuzzleFlashSet", [](MuzzleFlashStandIn&, engine::FieldReader&) {});
    registry.Register<LightingStandIn>("LevelLightingProfile", [](LightingStandIn&, engine::FieldReader&) {});
  }
}

}  // namespace

ShowroomFixture::ShowroomFixture() {
  // Comes before any asset is loaded, since the showroom's assets name these components by type.
  RegisterStandIns();
  m_World = data::test::GunWorld::FromAuthoredContent();
  m_World->Launch();
  m_Resources.SetAssetRoot(sniper::test::AssetsDir());
  m_Timer = std::make_unique<core::GameTimerComponent>(m_Time);
  core::EngineServices engine;
  engine.frameTime = &m_Time;
  engine.world = &m_Scene;
  engine.tween = &m_Tweens;
  engine.renderer = &m_Renderer;
  core::GameManagerRegistrar::RegisterEngineServices(engine);
  core::GameComponents game;
  game.timer = m_Timer.get();
  game.dataModules = &m_World->Component();
  core::GameManagerRegistrar::RegisterGameComponents(game);
  GunShowcaseComponent::Links links;
  links.world = &m_Scene;
  links.events = &m_Bus;
  links.resources = &m_Resources;
  links.tweens = &m_Tweens;
  links.modules = &m_World->Component();
  // Created after the registrations and links are complete, and before the menu, which keeps a
  // reference to it.
  m_Showcase = std::make_unique<GunShowcaseComponent>(links);
  m_Menu = std::make_unique<PackagedMenu>(*m_Showcase);
}

ShowroomFixture::~ShowroomFixture() {
  // The showcase goes first, while the bus, tweens and scene it was linked to still exist.
  m_Showcase.reset();
  m_Bus.Shutdown();
  m_Tweens.KillAll();
  // The registered engine services point at members of this fixture, so they are replaced by an
  // empty set before those members are destroyed.
  core::GameManagerRegistrar::RegisterEngineServices(core::EngineServices{});
}

void ShowroomFixture::StartShowroom() {
  m_Showcase->Initialize();
  m_Showcase->EnsureMenuShowcase();
  m_Showcase->SetMenuPhase(m_Menu.get());
  // A failed ASSERT leaves only this function, and the calling test goes on. IsAllLoaded is
  // awaited instead of IsReady, which also turns true after a failed load.
  ASSERT_TRUE(RunUntil([this] { return m_Showcase->IsAllLoaded(); })) << "the start-up builds never loaded";
}

void ShowroomFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A fixed step, so frame counts stand for times: 6 frames are a tenth of a second.
    m_Time.Advance(engine::Time::kFrameSeconds);
    engine::FrameContext frame;
    frame.gameDeltaSeconds = m_Time.DeltaTime();
    frame.realDeltaSeconds = m_Time.UnscaledDeltaTime();
    frame.time = &m_Time;
    // Resources are updated before the bus, so a load that finishes in this frame can be announced
    // in the same frame.
    m_Resources.Update();
    m_Bus.Update();
    m_Scene.FrameStep(frame);
    m_Timer->UpdateTimers();
    m_Tweens.Update(frame.gameDeltaSeconds, frame.realDeltaSeconds);
    // After the tweens, so that late steps and the renderer work on this frame's tweened values.
    m_Scene.LateFrameStep(frame);
    m_Renderer.Render(m_Scene);
  }
}

bool ShowroomFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before each step, so a condition that already holds costs no frame. The return after
    // the loop covers the state left by the last one.
    if (condition()) {
      return true;
    }
    Step();
  }
  return condition();
}

std::shared_ptr<const data::GunConfig> ShowroomFixture::Config(int gunId, std::vector<int> parts) {
  return std::make_shared<const data::GunConfig>(gunId, parts, m_World->Guns());
}

std::filesystem::path ShowroomFixture::UseAssetCopy() {
  m_AssetCopy = std::make_unique<sniper::test::TempDir>();
  // Only the entities folder is copied; nothing else from the authored assets is found below the
  // new root.
  std::filesystem::copy(sniper::test::AssetsDir() / "entities", m_AssetCopy->Path() / "entities",
                        std::filesystem::copy_options::recursive);
  m_Resources.SetAssetRoot(m_AssetCopy->Path());
  return m_AssetCopy->Path();
}

// Gives null without a rig, without a slot for the form, or when the slot holds no active model.
// Hidden models are passed over, as one may still hang in the slot.
GunModelEntity* ShowroomFixture::ModelInSlot(core::UIFormId form) const {
  const GunShowcaseCameraEntity* rig = m_Showcase->GetShowcaseCamera();
  engine::Transform* parent = rig != nullptr ? rig->GetGunParent(form) : nullptr;
  if (parent == nullptr) {
    return nullptr;
  }
  for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
    engine::GameObject& child = parent->GetChild(i).GetGameObject();
    if (auto* model = child.GetComponent<GunModelEntity>(); model != nullptr && child.IsActiveSelf()) {
      return model;
    }
  }
  return nullptr;
}

}  // namespace sniper::guns::test
