/*
 * Drives GunShowcaseComponent through whole frames: a test asks for a gun build, steps until the
 * continuation runs, then checks which model hangs in which slot, which parts are mounted and what
 * the caches still hold. Loads complete over later frames, so results are read only after RunUntil
 * has seen a flag set by the callback. Builds of one gun share a single model, and each part id
 * has one shared entity, so showing a second build changes what a pointer from the first one sees.
 * Tests that delete asset files switch to a scratch copy first.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/ShowroomEvents.h"
#include "data/gunmodel/GunConfig.h"
#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "tests/guns/ShowroomFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::guns::test {
namespace {

using core::GunPartKind;
using core::UIFormId;

// Authored content: gun 101 with frame 1001, stocks 2001/2002, barrels 3001/3002, magazine 4001,
// scope 5001, no attachment (6000), suppressor 6001, bolt 8001; gun 102 with frame 1002.
constexpr int kGun = 101;
constexpr int kOtherGun = 102;

// Show needs a started showroom. Without a menu phase, a request that needs an update never calls
// back, and the wait would run out its frames.
class GunShowcaseTest : public ShowroomFixture {
 protected:
  // A build's request, run until its continuation.
  GunModelEntity* Show(const std::shared_ptr<const data::GunConfig>& config, UIFormId form) {
    bool done = false;
    m_Showcase->UpdateConfigResources(config, [&done] { done = true; });
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and so cannot
    // be used in a function that returns a pointer.
    EXPECT_TRUE(RunUntil([&done] { return done; })) << config->GetKey();
    m_Showcase->SetShowcaseForm(form);
    m_Showcase->ShowAssembledGun(config, form);
    // Looked up by gun id and not by build, so two calls for the same gun return the same pointer,
    // and a gun whose model failed to load gives null.
    return m_Showcase->GetGunModel(config->GunId);
  }
};

TEST_F(GunShowcaseTest, StartUpShowsTheEquippedGunInTheHomeSlotOnceItsAssetsHaveLoaded) {
  m_Showcase->Initialize();
  EXPECT_FALSE(m_Showcase->IsReady());
  m_Showcase->EnsureMenuShowcase();
  // The menu phase arrives after EnsureMenuShowcase, the same order as in StartShowroom. The
  // start-up builds must still load although no phase was set when they were first asked for.
  m_Showcase->SetMenuPhase(m_Menu.get());
  // The rig and the models load over later frames; nothing is ready inside the call.
  EXPECT_FALSE(m_Showcase->IsReady());
  ASSERT_TRUE(RunUntil([this] { return m_Showcase->IsReady(); }));
  // Counted once the showroom is ready. PackagedMenu adds one for each RequestGunResources call,
  // so an unchanged count later proves that the second EnsureMenuShowcase asked for nothing.
  const int requests = m_Menu->requests;
  EXPECT_GE(requests, 1);
  m_Showcase->SetShowcaseForm(UIFormId::UIHomeMenuForm);
  const GunModelEntity* home = ModelInSlot(UIFormId::UIHomeMenuForm);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetGunId(), m_World->Guns().GetCurrentGunId());
  EXPECT_EQ(home, m_Showcase->GetGunModel(home->GetGunId()));
  // Again while ready: nothing more is asked for.
  m_Showcase->EnsureMenuShowcase();
  Step(3);
  EXPECT_EQ(m_Menu->requests, requests);
  // Initializing again starts over: readiness is lost even though everything had loaded.
  m_Showcase->Initialize();
  EXPECT_FALSE(m_Showcase->IsReady());
}

TEST_F(GunShowcaseTest, WithoutItsRigTheShowroomLogsOnceAndLetsTheMenuGoOn) {
  // UseAssetCopy returns the scratch folder and makes it the asset root, so the authored rig stays
  // on disk. It has to happen before Initialize, so that the first load of the rig already finds
  // the file missing.
  std::filesystem::remove(UseAssetCopy() / "entities/ShowcaseRig.json");
  sniper::test::LogCapture log;
  m_Showcase->Initialize();
  m_Showcase->EnsureMenuShowcase();
  m_Showcase->SetMenuPhase(m_Menu.get());
  // IsReady turns true even when a load has failed, while IsAllLoaded stays false. StartShowroom
  // cannot be used here, since it waits for IsAllLoaded and would run out of frames.
  ASSERT_TRUE(RunUntil([this] { return m_Showcase->IsReady(); }));
  EXPECT_FALSE(m_Showcase->IsAllLoaded());
  EXPECT_FALSE(m_Showcase->HasRig());
  EXPECT_EQ(log.ErrorCount(), 1);
  // The screens' calls find no rig and do nothing.
  m_Showcase->ShowMainMenuGun(kGun);
  m_Showcase->ResetRefitView(kGun);
  m_Showcase->RefreshSceneLight();
  Step(10);
  EXPECT_FALSE(m_Showcase->IsShowcaseVisible());
}

TEST_F(GunShowcaseTest, TheShowcaseCamerasWidenOnlyOnNarrowScreens) {
  const struct {
    float aspect;
    float fov;
  } cases[] = {{0.5625f, 23.0f}, {0.4f, 30.0f}, {0.5f, 25.0f}, {16.0f / 9.0f, 23.0f}};
  // At 0.5625 (9:16) and at 16:9 the field of view is the same 23; below that it grows as the
  // screen narrows, to 25 at 0.5 and 30 at 0.4.
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(GunShowcaseCameraEntity::FieldOfViewForAspect(c.aspect), c.fov) << c.aspect;
  }
}

TEST_F(GunShowcaseTest, OnlyTheNewestRequestCompletesAndAFailingGunCompletesWithNothingShown) {
  UseAssetCopy();
  // Started after the switch to the copy, so every file the showroom reads comes from the scratch
  // folder.
  StartShowroom();
  // Two quick requests for different builds: the earlier continuation never runs.
  int first = 0;
  int second = 0;
  // No frame runs between the two requests, so the first is still pending when the second replaces
  // it.
  m_Showcase->UpdateConfigResources(Config(kGun, {1001, 2002, 3002}), [&first] { ++first; });
  m_Showcase->UpdateConfigResources(Config(kGun, {1001, 2001, 3001}), [&second] { ++second; });
  ASSERT_TRUE(RunUntil([&second] { return second > 0; }));
  // Ten more frames give a late first continuation the chance to run. Without them a zero count
  // could just mean that it had not come yet.
  Step(10);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The replaced request must not leave its keys behind as pending.
  EXPECT_TRUE(m_Showcase->GetPendingKeys().empty());

  // A gun whose model file is gone: the request still completes, with one error naming the file.
  std::filesystem::remove(std::filesystem::path(m_Resources.AssetRoot()) / "entities/guns/gun_102.json");
  // Opened after start-up, so that it counts only what the broken gun logs. Gun 102 must not have
  // been loaded by then, or the missing file would go unnoticed.
  sniper::test::LogCapture log;
  bool done = false;
  const auto broken = Config(kOtherGun, {1002});
  m_Showcase->UpdateConfigResources(broken, [&done] { done = true; });
  ASSERT_TRUE(RunUntil([&done] { return done; }));
  EXPECT_EQ(log.ErrorCount(), 1);
  // Together with the total of one, this shows that the single error is the one naming the missing
  // file.
  EXPECT_EQ(log.CountContaining(engine::log::Level::Error, "gun_102.json"), 1);
  // Showing it shows nothing: the offer slot stays empty.
  m_Showcase->SetShowcaseForm(UIFormId::UIWeaponOfferForm);
  m_Showcase->ShowAssembledGun(broken, UIFormId::UIWeaponOfferForm);
  Step(10);
  EXPECT_EQ(m_Showcase->GetGunModel(kOtherGun), nullptr);
  EXPECT_EQ(ModelInSlot(UIFormId::UIWeaponOfferForm), nullptr);
}

TEST_F(GunShowcaseTest, ARequestWithEverythingLoadedCompletesAtTheNextDispatchWithoutAnUpdate) {
  StartShowroom();
  // The equipped build of gun 101 was loaded at start-up, so this request finds everything in
  // place.
  const auto equipped = m_Showcase->BuildEquippedConfig(kGun);
  const int requests = m_Menu->requests;
  bool done = false;
  m_Showcase->GetOrCreateAssembledGun(equipped).RequestAssets([&done] { done = true; });
  // Even then the continuation does not run inside the call. It waits for the event bus, so a
  // caller can finish its own set-up before being called back.
  EXPECT_FALSE(done);
  // Only the bus is updated, not a whole frame, which shows that the completion needs neither a
  // resource update nor a scene step.
  m_Bus.Update();
  EXPECT_TRUE(done);
  EXPECT_EQ(m_Menu->requests, requests);
  // Without a menu phase a request that needs an update is dropped and never completes.
  m_Showcase->SetMenuPhase(nullptr);
  bool lost = false;
  // Stock 2002 is not in the equipped build, so its assets are not loaded yet and the request has
  // to go through the menu phase, which is now null.
  m_Showcase->UpdateConfigResources(Config(kGun, {2002}), [&lost] { lost = true; });
  Step(20);
  EXPECT_FALSE(lost);
}

TEST_F(GunShowcaseTest, ReleaseKeepsOnlyTheCurrentAndRefitGunsWithTheirEquippedParts) {
  StartShowroom();
  // A preview of gun 101 with stock 2002 and barrel 3002 in place of the equipped 2001 and 3001,
  // so that the release has parts of a kept gun to drop.
  Show(Config(kGun, {1001, 2002, 3002, 4001, 5001, 6001, 8001}), UIFormId::UIWeaponTuningForm);
  Show(m_Showcase->BuildEquippedConfig(kOtherGun), UIFormId::UIWeaponOfferForm);
  Show(m_Showcase->BuildEquippedConfig(103), UIFormId::UIWeaponOfferForm);
  // Makes 102 the refit gun while 101 stays the current one. Gun 103 is then neither, and is the
  // model that must go.
  m_World->Guns().SelectGunPartState(kOtherGun);
  bool drawn = false;
  // Draws a picture beforehand, so that the null check after the release tests a texture that
  // really existed.
  m_Showcase->LoadGunShowTexture(kGun, [&drawn] { drawn = true; });
  ASSERT_TRUE(RunUntil([&drawn] { return drawn; }));
  ASSERT_EQ(m_Showcase->GetGunModelCount(), 3u);

  m_Showcase->ReleaseUnusedAssets();

  // Built again only for their keys and part lists, against which the remaining builds and parts
  // are compared.
  const auto equipped = m_Showcase->BuildEquippedConfig(kGun);
  const auto refit = m_Showcase->BuildEquippedConfig(kOtherGun);
  // One build for each kept gun. The preview build of gun 101 goes as well, although its model
  // stays.
  EXPECT_EQ(m_Showcase->GetAssembledGunCount(), 2u);
  EXPECT_NE(m_Showcase->FindAssembledGun(equipped->GetKey()), nullptr);
  EXPECT_NE(m_Showcase->FindAssembledGun(refit->GetKey()), nullptr);
  EXPECT_EQ(m_Showcase->GetGunModel(103), nullptr);
  for (const int gunId : {kGun, kOtherGun}) {
    const GunModelEntity* kept = m_Showcase->GetGunModel(gunId);
    ASSERT_NE(kept, nullptr) << gunId;
    // Kept models are hidden, not left on show in the slot where they were last seen.
    EXPECT_FALSE(kept->GetGameObject().IsActiveSelf()) << gunId;
  }
  // Preview parts that are not equipped are released; the equipped ones stay.
  for (const int partId : {1001, 1002, 2001, 2002, 3001, 3002, 6001, 1003}) {
    // A part may stay if either kept build lists it. Stock 2001 is equipped on gun 101 and stays,
    // while 2002 was only previewed and goes.
    const bool isEquipped = std::count(equipped->PartIds.begin(), equipped->PartIds.end(), partId) > 0 ||
                            std::count(refit->PartIds.begin(), refit->PartIds.end(), partId) > 0;
    EXPECT_EQ(m_Showcase->GetPartEntity(partId) != nullptr, isEquipped) << partId;
  }
  EXPECT_EQ(m_Showcase->GetGunShowTexture(kGun), nullptr);
  // A released build comes back whole on its next show.
  GunModelEntity* again = Show(m_Showcase->BuildEquippedConfig(103), UIFormId::UIWeaponOfferForm);
  // The model was destroyed with its frame, so both must be loaded anew; a stale cache entry would
  // show up here as a null model or an empty mount.
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetMountedPart(GunPartKind::GunFrame), nullptr);
}

TEST_F(GunShowcaseTest, AssemblyMountsEachPartOnItsKindAndPutsTheMuzzleAtTheBarrelEnd) {
  StartShowroom();
  GunModelEntity* model = Show(Config(kGun, {1001, 2001, 3001, 6001}), UIFormId::UIHomeMenuForm);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetGameObject().GetName(), "101");
  const struct {
    GunPartKind kind;
    int partId;
  } cases[] = {{GunPartKind::GunFrame, 1001}, {GunPartKind::GunStock, 2001}, {GunPartKind::GunBarrel, 3001},
               {GunPartKind::Attachments, 6001}};
  for (const auto& c : cases) {
    GunPartEntity* part = model->GetMountedPart(c.kind);
    ASSERT_NE(part, nullptr) << ToString(c.kind);
    EXPECT_EQ(part->GetPartId(), c.partId);
    EXPECT_EQ(part->GetKind(), c.kind);
    EXPECT_TRUE(part->GetGameObject().IsActiveInHierarchy());
    // The part hangs under the parent named by its own kind's mount, so a part put on the wrong
    // mount fails here even if its id and kind are right.
    EXPECT_EQ(part->GetTransform().GetParent(), &model->FindMount(c.kind)->Parent->GetTransform());
  }
  // The suppressor sits on the barrel's end; shots leave from the barrel's end.
  const glm::vec3 barrelEnd = model->GetMountedPart(GunPartKind::GunBarrel)->GetConnectPoint()->GetPosition();
  // The barrel's connect point is the common reference: the suppressor and the fire point are both
  // measured against it, so a longer barrel has to move both.
  EXPECT_LT(glm::distance(model->GetMountedPart(GunPartKind::Attachments)->GetTransform().GetPosition(), barrelEnd), 1e-4f);
  EXPECT_LT(glm::distance(model->GetFirePoint()->GetPosition(), barrelEnd), 1e-4f);
  // "No attachment" takes the suppressor off again.
  Show(Config(kGun, {1001, 2001, 3001, 6000}), UIFormId::UIHomeMenuForm);
  // The pointer from the first Show is still good, because the second build reuses the gun's
  // model.
  EXPECT_EQ(model->GetMountedPart(GunPartKind::Attachments), nullptr);
  // Taking a part off only hides its shared entity. It is not destroyed, so a later build can
  // mount it again without a load.
  EXPECT_FALSE(m_Showcase->GetPartEntity(6001)->GetGameObject().IsActiveSelf());
  // A Default part is never mounted; a kind the gun does not take is ignored without a log line.
  sniper::test::LogCapture log;
  // The stock mounted right now. Passing it under two wrong kinds must neither move it to another
  // mount nor take it off its own.
  GunPartEntity& stock = *m_Showcase->GetPartEntity(2001);
  model->MountPart(GunPartKind::Default, stock, m_Showcase->GetSpareParent());
  model->MountPart(GunPartKind::Laser, stock, m_Showcase->GetSpareParent());
  EXPECT_EQ(model->GetMountedPart(GunPartKind::GunStock), &stock);
  EXPECT_EQ(log.ErrorCount(), 0);
  // A kind the gun takes but whose mount is missing from the asset is logged once per lookup.
  std::erase_if(model->m_Mounts, [](const data::GunPartMount& m) { return m.GunPart == GunPartKind::Magazine; });
  EXPECT_EQ(model->FindMount(GunPartKind::Magazine), nullptr);
  // The capture has been open since before the two ignored MountPart calls, so this one error can
  // only come from the lookup just made.
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(GunShowcaseTest, BuildsOfOneGunShareItsInstanceAndSwapOnlyTheDifferingParts) {
  StartShowroom();
  GunModelEntity* a = Show(Config(kGun, {1001, 2001, 3001}), UIFormId::UIHomeMenuForm);
  GunModelEntity* b = Show(Config(kGun, {1001, 2002, 3001}), UIFormId::UIHomeMenuForm);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->GetMountedPart(GunPartKind::GunStock)->GetPartId(), 2002);
  // Comparing with the cached entity proves that the barrel shared by both builds was kept and not
  // copied.
  EXPECT_EQ(b->GetMountedPart(GunPartKind::GunBarrel), m_Showcase->GetPartEntity(3001));
  // The replaced stock waits aside, hidden; the first build re-mounts it when shown again.
  GunPartEntity* old = m_Showcase->GetPartEntity(2001);
  // The spare parent keeps replaced parts alive off the gun, so switching back needs no new load.
  EXPECT_EQ(old->GetTransform().GetParent(), m_Showcase->GetSpareParent());
  EXPECT_FALSE(old->GetGameObject().IsActiveSelf());
  // The first build's parts in another order: each part finds its mount by kind, not by its place
  // in the list.
  Show(Config(kGun, {3001, 2001, 1001}), UIFormId::UIHomeMenuForm);
  EXPECT_EQ(a->GetMountedPart(GunPartKind::GunStock), old);
}

TEST_F(GunShowcaseTest, AssembleIntoGivesIndependentCopiesInBattlePose) {
  StartShowroom();
  AssembledGunCache& cache = m_Showcase->GetOrCreateAssembledGun(m_Showcase->BuildEquippedConfig(kGun));
  engine::GameObject& hands = m_Scene.CreateObject("GunPoint");
  hands.GetTransform().SetPosition({3.0f, 1.0f, 2.0f});
  std::vector<GunModelEntity*> copies;
  // AssembleInto needs the build's assets loaded, which start-up has done for the equipped gun.
  // Both callbacks then run inside their calls, as the size is checked with no frame in between.
  cache.AssembleInto(hands.GetTransform(), [&copies](GunModelEntity& copy) { copies.push_back(&copy); });
  cache.AssembleInto(hands.GetTransform(), [&copies](GunModelEntity& copy) { copies.push_back(&copy); });
  ASSERT_EQ(copies.size(), 2u);
  GunModelEntity* shared = m_Showcase->GetGunModel(kGun);
  EXPECT_NE(copies[0], copies[1]);
  EXPECT_NE(copies[0], shared);
  EXPECT_EQ(copies[0]->GetTransform().GetParent(), &hands.GetTransform());
  // The parts are copied along with the gun: the copy's stock has the same part id as the
  // showroom's but is another entity.
  EXPECT_NE(copies[0]->GetMountedPart(GunPartKind::GunStock), m_Showcase->GetPartEntity(2001));
  EXPECT_EQ(copies[0]->GetMountedPart(GunPartKind::GunStock)->GetPartId(), 2001);
  // The inner gun sits on the battle anchor, which places the stock at the hands.
  EXPECT_LT(glm::distance(copies[0]->m_InnerGun->GetTransform().GetPosition(),
                          copies[0]->m_BattleAnchor->GetTransform().GetPosition()),
            1e-4f);
  // Destroying one copy must not take parts away from the other copy or from the shared model. The
  // frame after it lets a deferred removal happen before they are checked.
  m_Scene.Destroy(copies[0]->GetGameObject());
  Step();
  EXPECT_EQ(m_Showcase->GetGunModel(kGun), shared);
  EXPECT_EQ(shared->GetMountedPart(GunPartKind::GunStock), m_Showcase->GetPartEntity(2001));
  EXPECT_NE(copies[1]->GetMountedPart(GunPartKind::GunBarrel), nullptr);
}

TEST_F(GunShowcaseTest, EachFormShowsOnlyItsSlotAndAnUnknownFormLogsOnce) {
  StartShowroom();
  GunShowcaseCameraEntity* rig = m_Showcase->GetShowcaseCamera();
  ASSERT_NE(rig, nullptr);
  const UIFormId forms[] = {UIFormId::UIHomeMenuForm,    UIFormId::UIResultForm,       UIFormId::UITryUseForm,
                            UIFormId::UIWeaponUnlockForm, UIFormId::UIWeaponTuningForm, UIFormId::UITestFireForm,
                            UIFormId::UIWeaponOfferForm,  UIFormId::UIPartUnlockForm};
  for (const UIFormId form : forms) {
    bool shown = false;
    // The form is chosen before the build is ready, and the gun is put into its slot from the
    // callback.
    m_Showcase->SetShowcaseForm(form);
    m_Showcase->PrepareGunConfig(kGun, [this, form, &shown](const auto& config) {
      m_Showcase->ShowAssembledGun(config, form);
      shown = true;
    });
    ASSERT_TRUE(RunUntil([&shown] { return shown; })) << ToString(form);
    EXPECT_EQ(m_Showcase->GetShownForm(), form);
    // The slots do not own models: the gun's one shared model moves from slot to slot, so it must
    // be found in the slot of the current form each time.
    EXPECT_EQ(ModelInSlot(form), m_Showcase->GetGunModel(kGun)) << ToString(form);
    const engine::Camera* camera = rig->GetSlot(form)->GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->IsActiveAndEnabled()) << ToString(form);
    for (const UIFormId other : forms) {
      // Every other slot is checked after each switch, so a slot left on by an earlier form is
      // caught.
      EXPECT_EQ(rig->GetSlot(other)->GunParent->IsActiveSelf(), other == form) << ToString(other);
    }
  }
  sniper::test::LogCapture log;
  // The settings form has no showcase slot. The showroom logs that once and shows no form at all,
  // instead of keeping the last one.
  m_Showcase->SetShowcaseForm(UIFormId::UISettingForm);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(m_Showcase->GetShownForm(), UIFormId::None);
  m_Showcase->HideShowcase();
  EXPECT_FALSE(m_Showcase->IsShowcaseVisible());
}

TEST_F(GunShowcaseTest, TheRefitCameraMovesOverItsTweenAndTakesLongerWithDistance) {
  const struct {
    float distance;
    float seconds;
    RefitCameraEase ease;
  } cases[] = {{0.4f, 0.5f, RefitCameraEase::OutQuad}, {1.6f, 0.8f, RefitCameraEase::OutExpo},
               {5.0f, 1.0f, RefitCameraEase::OutExpo}, {0.0f, 0.5f, RefitCameraEase::OutQuad}};
  // The expected times fit half the distance held to 0.5..1 s: 1.6 gives 0.8, 0.4 would give 0.2
  // and is raised to 0.5, and 5.0 would give 2.5 and is cut to 1. The two shortest moves ease with
  // OutQuad, the longer ones with OutExpo.
  for (const auto& c : cases) {
    const RefitCameraMove move = GunShowcaseComponent::PlanRefitCameraMove(c.distance);
    EXPECT_FLOAT_EQ(move.durationSeconds, c.seconds) << c.distance;
    EXPECT_EQ(move.ease, c.ease) << c.distance;
  }
  engine::GameObject& target = m_Scene.CreateObject("Target");
  // The showroom has not been started, so there is no refit camera to move and the plan comes back
  // with no duration.
  EXPECT_FLOAT_EQ(m_Showcase->MoveRefitCameraTo(target.GetTransform()).durationSeconds, 0.0f);

  StartShowroom();
  m_Showcase->ShowGunInRefitForm(kGun);
  engine::Transform& camera = m_Showcase->GetShowcaseCamera()->GetGunCamera(UIFormId::UIWeaponTuningForm)->GetTransform();
  const glm::vec3 start = camera.GetPosition();
  // Exactly 1.6 away from the camera, which makes this the 0.8 s case of the table above.
  target.GetTransform().SetPosition(start + glm::vec3(0.0f, 0.0f, 1.6f));
  ASSERT_FLOAT_EQ(m_Showcase->MoveRefitCameraTo(target.GetTransform()).durationSeconds, 0.8f);
  // A tenth of a second in it is on its way, neither at the start nor at the target.
  Step(6);
  // With the usual exponential ease-out, 1 - 2^(-10t), an eighth of the 0.8 s covers about 0.58 of
  // 1.6, roughly 0.93. The bounds leave room for a frame more or less.
  const float travelled = glm::distance(camera.GetPosition(), start);
  EXPECT_GT(travelled, 0.3f);
  EXPECT_LT(travelled, 1.4f);
  // 54 frames in all, or 0.9 s, so the 0.8 s move is over.
  Step(48);
  EXPECT_LT(glm::distance(camera.GetPosition(), target.GetTransform().GetPosition()), 1e-3f);
  m_Showcase->ResetRefitView(kGun);
  EXPECT_LT(glm::distance(camera.GetPosition(), start), 1e-4f);
}

TEST_F(GunShowcaseTest, PickingReturnsEveryPartOnTheRayAndPrefersOneThatDoesMoreThanFire) {
  // Before start-up there is no camera to cast from, and picking finds nothing instead of failing.
  EXPECT_TRUE(m_Showcase->PickPartsAt({0.5f, 0.5f}).empty());
  StartShowroom();
  m_Showcase->SetShowcaseForm(UIFormId::UIWeaponTuningForm);
  engine::Camera* camera = m_Showcase->GetShowcaseCamera()->GetGunCamera(UIFormId::UIWeaponTuningForm);
  camera->SetAspect(16.0f / 9.0f);
  // The frame (its trigger fires) and the bolt one behind the other, straight ahead of the camera.
  GunPartEntity* frame = m_Showcase->GetPartEntity(1001);
  GunPartEntity* bolt = m_Showcase->GetPartEntity(8001);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(bolt, nullptr);
  const engine::Transform& eye = camera->GetTransform();
  for (auto [part, depth] : {std::pair{frame, 1.0f}, std::pair{bolt, 1.5f}}) {
    // Taken off their mounts first, so that the gun's own pose and visibility no longer affect
    // them.
    part->GetTransform().SetParent(nullptr, true);
    part->GetTransform().SetPosition(eye.GetPosition() + eye.Forward() * depth);
    part->SetVisible(true);
  }
  Step();
  const std::vector<GunPartEntity*> picked = m_Showcase->PickPartsAt({0.5f, 0.5f});
  // Fatal, because calling front on an empty vector is undefined.
  ASSERT_FALSE(picked.empty());
  // The list runs from near to far: the frame at depth 1.0 comes before the bolt at 1.5.
  EXPECT_EQ(picked.front(), frame);
  EXPECT_NE(std::find(picked.begin(), picked.end(), bolt), picked.end());
  // PickPartAt does not simply take the nearest hit. The frame only fires, so the bolt behind it
  // wins.
  EXPECT_EQ(m_Showcase->PickPartAt({0.5f, 0.5f}), bolt);
  EXPECT_EQ(m_Showcase->PickPartAt({0.02f, 0.98f}), nullptr);
  // Hidden parts are not picked. With the bolt gone, the frame is the only choice left and is
  // returned after all.
  bolt->SetVisible(false);
  EXPECT_EQ(m_Showcase->PickPartAt({0.5f, 0.5f}), frame);
}

TEST_F(GunShowcaseTest, GunPicturesAreDrawnOnceAndPartsWithoutModelsGetNoIcon) {
  StartShowroom();
  int drawn = 0;
  m_Showcase->LoadGunShowTexture(kGun, [&drawn] { ++drawn; });
  ASSERT_TRUE(RunUntil([&drawn] { return drawn == 1; }));
  const auto texture = m_Showcase->GetGunShowTexture(kGun);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetName(), "GunShow_101");
  EXPECT_NE(dynamic_cast<engine::RenderTexture*>(texture.get()), nullptr);
  m_Showcase->LoadGunShowTexture(kGun, [&drawn] { ++drawn; });
  // No frame has run since the second request: with the picture already drawn, the callback runs
  // inside the call, unlike the first time.
  EXPECT_EQ(drawn, 2);
  EXPECT_EQ(m_Showcase->GetGunShowTexture(kGun), texture);
  bool iconDone = false;
  m_Showcase->LoadPartIconTexture(6000, [&iconDone] { iconDone = true; });
  // Part 6000 has no model, so there is nothing to draw. The callback still runs, at once, and a
  // caller must expect a null texture afterwards.
  EXPECT_TRUE(iconDone);
  EXPECT_EQ(m_Showcase->GetPartIconTexture(6000), nullptr);
  bool scopeDone = false;
  m_Showcase->LoadPartIconTexture(5001, [&scopeDone] { scopeDone = true; });
  ASSERT_TRUE(RunUntil([&scopeDone] { return scopeDone; }));
  EXPECT_NE(m_Showcase->GetPartIconTexture(5001), nullptr);
}

}  // namespace
}  // namespace sniper::guns::test
