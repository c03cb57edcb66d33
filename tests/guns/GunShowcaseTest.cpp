#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/ports/IMenuPhase.h"
#include "engine/camera/Camera.h"
#include "data/gunmodel/GunConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guns/AssembledGunCache.h"
#include "guns/GunMeshFactory.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "tests/data/GunDataFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::guns {
namespace {

using core::GunPartKind;
using core::UIFormId;
using data::GunConfig;

// Gun 101 takes stocks 201/202, barrel 305 and muzzle attachment 601; gun 102 takes stock 211.
data::test::TableSet Tables() {
  data::test::TableSet tables;
  tables.guns.push_back({.id = 101});
  tables.guns.push_back({.id = 102});
  tables.shops.push_back({.id = 101});
  tables.shops.push_back({.id = 102});
  tables.heroes.push_back({});
  tables.parts.push_back({.id = 201, .kind = 2, .guns = "101"});
  tables.parts.push_back({.id = 202, .kind = 2, .guns = "101", .rank = 2});
  tables.parts.push_back({.id = 305, .kind = 3, .guns = "101"});
  tables.parts.push_back({.id = 601, .kind = 6, .guns = "101"});
  tables.parts.push_back({.id = 211, .kind = 2, .guns = "102"});
  return tables;
}

class GunShowcaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_World.Launch();
    m_Showcase.SetGunData(&m_World.Guns());
  }

  std::shared_ptr<const GunConfig> Config(int gunId, std::vector<int> parts) {
    return std::make_shared<const GunConfig>(gunId, parts, m_World.Guns());
  }

  data::test::GunWorld m_World{Tables()};
  engine::Scene m_Scene{"Showroom"};
  GunShowcaseComponent m_Showcase{m_Scene, nullptr};
};

TEST_F(GunShowcaseTest, ConfigKeyRoundTripsThroughItsJsonText) {
  const auto config = Config(101, {601, 305, 201});
  EXPECT_EQ(config->GetKey(), R"({"GunId":101,"PartIds":[201,305,601]})");
  const std::optional<GunConfig> back = GunConfig::FromJsonText(config->GetKey());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->GunId, 101);
  EXPECT_EQ(back->PartIds, config->PartIds);
  EXPECT_EQ(GunConfig::MakeKey(back->GunId, back->PartIds), config->GetKey());
  // The showroom keys its builds by that text: the same parts in another order are the same build.
  EXPECT_EQ(&m_Showcase.GetOrCreateAssembledGun(config), &m_Showcase.GetOrCreateAssembledGun(Config(101, {201, 601, 305})));
}

TEST_F(GunShowcaseTest, AssemblyMountsEachPartOnItsKindAndPutsTheMuzzleAtTheBarrelEnd) {
  GunModelEntity* model = m_Showcase.GetOrCreateAssembledGun(Config(101, {201, 305, 601})).Assemble();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetGameObject().GetName(), "101");
  const struct {
    GunPartKind kind;
    int partId;
  } cases[] = {{GunPartKind::GunStock, 201}, {GunPartKind::GunBarrel, 305}, {GunPartKind::Attachments, 601}};
  for (const auto& c : cases) {
    GunPartEntity* part = model->GetMountedPart(c.kind);
    ASSERT_NE(part, nullptr) << ToString(c.kind);
    EXPECT_EQ(part->GetPartId(), c.partId);
    EXPECT_TRUE(part->GetGameObject().IsActiveSelf());
    EXPECT_EQ(part->GetTransform().GetParent(), &model->FindMount(c.kind)->Parent->GetTransform());
  }
  // The attachment chains onto the barrel's end; shots leave from the barrel's connect point.
  GunPartEntity* barrel = model->GetMountedPart(GunPartKind::GunBarrel);
  GunPartEntity* attachment = model->GetMountedPart(GunPartKind::Attachments);
  const glm::vec3 barrelEnd = barrel->GetConnectPoint()->GetPosition();
  EXPECT_LT(glm::distance(attachment->GetTransform().GetPosition(), barrelEnd), 1e-4f);
  EXPECT_LT(glm::distance(model->GetFirePoint()->GetPosition(), barrelEnd), 1e-4f);
  // A Default part is never mounted; a kind the gun lacks is ignored without a log line.
  sniper::test::LogCapture log;
  GunPartEntity& stray = GunMeshFactory::BuildPart(m_Scene, 999, GunPartKind::Magazine, 0, nullptr);
  model->MountPart(GunPartKind::Magazine, stray, m_Showcase.GetSpareParent());
  model->MountPart(GunPartKind::Default, stray, m_Showcase.GetSpareParent());
  EXPECT_EQ(model->GetPartById(999), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GunShowcaseTest, BuildsOfOneGunShareItsInstanceAndSwapOnlyTheDifferingParts) {
  GunModelEntity* a = m_Showcase.ShowAssembledGun(Config(101, {201, 305}), UIFormId::UIHomeMenuForm);
  GunModelEntity* b = m_Showcase.ShowAssembledGun(Config(101, {202, 305}), UIFormId::UIHomeMenuForm);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(m_Showcase.GetGunModelCount(), 1u);
  EXPECT_EQ(m_Showcase.GetPartCount(), 3u);
  EXPECT_EQ(m_Showcase.GetAssembledGunCount(), 2u);
  EXPECT_EQ(m_Showcase.GetGunReferenceCount(101), 2);
  EXPECT_EQ(m_Showcase.GetPartReferenceCount(305), 2);
  EXPECT_EQ(m_Showcase.GetPartReferenceCount(201), 1);
  EXPECT_EQ(b->GetMountedPart(GunPartKind::GunStock)->GetPartId(), 202);
  // The replaced stock waits aside, hidden.
  GunPartEntity* old = m_Showcase.GetPartEntity(201);
  EXPECT_EQ(old->GetTransform().GetParent(), m_Showcase.GetSpareParent());
  EXPECT_FALSE(old->GetGameObject().IsActiveSelf());
  // Showing the first build again re-mounts its stock.
  m_Showcase.ShowAssembledGun(Config(101, {305, 201}), UIFormId::UIHomeMenuForm);
  EXPECT_EQ(a->GetMountedPart(GunPartKind::GunStock)->GetPartId(), 201);
}

TEST_F(GunShowcaseTest, AssembleIntoGivesIndependentCopiesAndKeepsTheSharedModel) {
  AssembledGunCache& cache = m_Showcase.GetOrCreateAssembledGun(Config(101, {201, 305}));
  engine::GameObject& hands = m_Scene.CreateObject("GunPoint");
  GunModelEntity* first = cache.AssembleInto(hands.GetTransform());
  GunModelEntity* second = cache.AssembleInto(hands.GetTransform());
  GunModelEntity* shared = m_Showcase.GetGunModel(101);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, shared);
  EXPECT_EQ(first->GetTransform().GetParent(), &hands.GetTransform());
  // A copy holds copies of the parts, not the showroom's.
  GunPartEntity* copiedStock = first->GetMountedPart(GunPartKind::GunStock);
  ASSERT_NE(copiedStock, nullptr);
  EXPECT_NE(copiedStock, m_Showcase.GetPartEntity(201));
  EXPECT_EQ(copiedStock->GetPartId(), 201);
  m_Scene.Destroy(first->GetGameObject());
  m_Scene.CollectDestroyed();
  EXPECT_EQ(m_Showcase.GetGunModel(101), shared);
  EXPECT_EQ(shared->GetMountedPart(GunPartKind::GunStock), m_Showcase.GetPartEntity(201));
  EXPECT_NE(second->GetMountedPart(GunPartKind::GunBarrel), nullptr);
}

TEST_F(GunShowcaseTest, ReleaseKeepsOnlyTheCurrentGunWithItsEquippedParts) {
  const auto equipped = m_Showcase.BuildEquippedConfig(m_World.Guns().GetCurrentGunId());
  ASSERT_NE(equipped, nullptr);
  m_Showcase.ShowAssembledGun(equipped, UIFormId::UIHomeMenuForm);
  m_Showcase.ShowAssembledGun(Config(101, {201, 202, 305, 601}), UIFormId::UIWeaponTuningForm);
  m_Showcase.ShowAssembledGun(Config(102, {211}), UIFormId::UIWeaponOfferForm);
  ASSERT_EQ(m_Showcase.GetGunModelCount(), 2u);

  m_Showcase.ReleaseUnusedAssets();

  EXPECT_EQ(m_Showcase.GetAssembledGunCount(), 1u);
  EXPECT_NE(m_Showcase.FindAssembledGun(equipped->GetKey()), nullptr);
  EXPECT_EQ(m_Showcase.GetGunModelCount(), 1u);
  GunModelEntity* kept = m_Showcase.GetGunModel(equipped->GunId);
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->GetGameObject().IsActiveSelf());
  EXPECT_EQ(m_Showcase.GetGunModel(102), nullptr);
  for (const int partId : {201, 202, 305, 601, 211}) {
    const bool isEquipped = std::count(equipped->PartIds.begin(), equipped->PartIds.end(), partId) > 0;
    EXPECT_EQ(m_Showcase.GetPartEntity(partId) != nullptr, isEquipped) << partId;
  }
  // A released build comes back whole on its next show.
  GunModelEntity* again = m_Showcase.ShowAssembledGun(Config(102, {211}), UIFormId::UIWeaponOfferForm);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetMountedPart(GunPartKind::GunStock)->GetPartId(), 211);
}

TEST_F(GunShowcaseTest, EachFormShowsOnlyItsSlotWithTheGunUnderItsParent) {
  m_Showcase.LoadShowcaseRig();
  GunModelEntity* first = nullptr;
  for (const UIFormId form : GunShowcaseComponent::kSlotForms) {
    GunModelEntity* model = m_Showcase.ShowGunInForm(101, form);
    ASSERT_NE(model, nullptr) << ToString(form);
    first = first != nullptr ? first : model;
    EXPECT_EQ(model, first) << ToString(form);
    EXPECT_EQ(m_Showcase.GetShownForm(), form);
    const ShowcaseSlot* slot = m_Showcase.GetSlot(form);
    EXPECT_EQ(model->GetTransform().GetParent(), &slot->GunParent->GetTransform());
    EXPECT_TRUE(model->GetGameObject().IsActiveInHierarchy());
    for (const UIFormId other : GunShowcaseComponent::kSlotForms) {
      EXPECT_EQ(m_Showcase.GetSlot(other)->GunParent->IsActiveSelf(), other == form) << ToString(other);
    }
  }
  sniper::test::LogCapture log;
  m_Showcase.SetShowcaseForm(UIFormId::UISettingForm);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(m_Showcase.GetShownForm(), UIFormId::None);
  m_Showcase.HideShowcase();
  EXPECT_FALSE(m_Showcase.IsShowcaseVisible());
}

TEST_F(GunShowcaseTest, RefitCameraMovesTakeLongerWithDistance) {
  const struct {
    float distance;
    float seconds;
    RefitCameraEase ease;
  } cases[] = {{0.4f, 0.5f, RefitCameraEase::OutQuad}, {1.6f, 0.8f, RefitCameraEase::OutExpo},
               {5.0f, 1.0f, RefitCameraEase::OutExpo}, {0.0f, 0.5f, RefitCameraEase::OutQuad}};
  for (const auto& c : cases) {
    const RefitCameraMove move = GunShowcaseComponent::PlanRefitCameraMove(c.distance);
    EXPECT_FLOAT_EQ(move.durationSeconds, c.seconds) << c.distance;
    EXPECT_EQ(move.ease, c.ease) << c.distance;
  }
  // No rig: nothing moves.
  engine::GameObject& target = m_Scene.CreateObject("Target");
  EXPECT_FLOAT_EQ(m_Showcase.MoveRefitCameraTo(target.GetTransform()).durationSeconds, 0.0f);
  m_Showcase.LoadShowcaseRig();
  target.GetTransform().SetPosition(m_Showcase.GetSlot(UIFormId::UIWeaponTuningForm)->CameraPos->GetTransform().GetPosition() +
                                    glm::vec3(0.0f, 0.0f, 1.6f));
  EXPECT_FLOAT_EQ(m_Showcase.MoveRefitCameraTo(target.GetTransform()).durationSeconds, 0.8f);
  engine::Transform& camera = m_Showcase.GetSlot(UIFormId::UIWeaponTuningForm)->CurCamera->GetTransform();
  EXPECT_LT(glm::distance(camera.GetPosition(), target.GetTransform().GetPosition()), 1e-4f);
  m_Showcase.ResetRefitView();
  EXPECT_GT(glm::distance(camera.GetPosition(), target.GetTransform().GetPosition()), 1.5f);
}

TEST_F(GunShowcaseTest, PickingReturnsEveryPartOnTheRayAndPrefersOneThatDoesMoreThanFire) {
  EXPECT_TRUE(m_Showcase.PickPartsUnderPointer({0.5f, 0.5f}).empty());
  m_Showcase.LoadShowcaseRig();
  m_Showcase.SetShowcaseForm(UIFormId::UIWeaponTuningForm);
  const ShowcaseSlot* slot = m_Showcase.GetSlot(UIFormId::UIWeaponTuningForm);
  slot->CurCamera->SetAspect(16.0f / 9.0f);
  engine::Transform& parent = slot->GunParent->GetTransform();
  const glm::vec3 onAxis = parent.InverseTransformPoint(slot->CameraPos->GetTransform().GetPosition()) +
                           glm::vec3(0.0f, 0.0f, 1.2f);
  const auto place = [&](int partId, GunPartKind kind, int interaction, float depth) -> GunPartEntity& {
    GunPartEntity& part = GunMeshFactory::BuildPart(m_Scene, partId, kind, interaction, &parent);
    part.GetTransform().SetLocalPosition(onAxis + glm::vec3(0.0f, 0.0f, depth));
    part.SetVisible(true);
    return part;
  };
  GunPartEntity& trigger = place(1, GunPartKind::GunFrame, GunPartEntity::kOpenFireInteraction, 0.0f);
  GunPartEntity& bolt = place(2, GunPartKind::Bolt, 4, 0.5f);

  const std::vector<GunPartEntity*> picked = m_Showcase.PickPartsUnderPointer({0.5f, 0.5f});
  EXPECT_EQ(picked, (std::vector<GunPartEntity*>{&trigger, &bolt}));
  EXPECT_EQ(m_Showcase.PickPartUnderPointer({0.5f, 0.5f}), &bolt);
  // Off to the side nothing is hit.
  EXPECT_EQ(m_Showcase.PickPartUnderPointer({0.02f, 0.98f}), nullptr);
  bolt.SetVisible(false);
  EXPECT_EQ(m_Showcase.PickPartUnderPointer({0.5f, 0.5f}), &trigger);
}

class CountingMenu final : public core::ports::IMenuPhase {
 public:
  core::ports::IMenuNavigator& GetNavigator() override { throw std::logic_error("the showroom needs no navigator"); }
  bool RequestGunResources() override {
    ++requests;
    return true;
  }
  int requests = 0;
};

TEST_F(GunShowcaseTest, StartUpShowsTheCurrentGunAtOnceWithoutAResourceUpdate) {
  CountingMenu menu;
  EXPECT_FALSE(m_Showcase.IsReady());
  // The menu asks before it names itself; built-in models need no update, so that is enough.
  m_Showcase.EnsureMenuShowcase();
  m_Showcase.SetMenuPhase(&menu);
  ASSERT_TRUE(m_Showcase.IsReady());
  EXPECT_EQ(menu.requests, 0);
  GunModelEntity* home = m_Showcase.GetGunModel(m_World.Guns().GetCurrentGunId());
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->GetTransform().GetParent(), &m_Showcase.GetSlot(UIFormId::UIHomeMenuForm)->GunParent->GetTransform());
  m_Showcase.EnsureMenuShowcase();
  EXPECT_EQ(m_Showcase.GetGunModelCount(), 1u);
  // Preloading again forgets the ready state.
  m_Showcase.Initialize();
  EXPECT_FALSE(m_Showcase.IsReady());
}

}  // namespace
}  // namespace sniper::guns
