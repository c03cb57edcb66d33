#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "data/gunmodel/GunLoadout.h"
#include "data/gunmodel/GunTuningState.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "guns/DragRotateModel.h"
#include "guns/DragRotateModelClamped.h"
#include "guns/GunModelEntity.h"
#include "guns/GunPartEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/ShopShooterModel.h"
#include "tests/guns/ShowroomFixture.h"

namespace sniper::guns::test {
namespace {

using core::GunPartKind;
using core::UIFormId;

constexpr int kGun = 101;

class ShowroomModelsTest : public ShowroomFixture {
 protected:
  // Shows gun 101 with its equipped parts. PrepareGunConfig works out the build itself and hands
  // it to the callback, so unlike a preview no part list is given. The showroom must have been
  // started.
  GunModelEntity* ShowEquipped(UIFormId form) {
    bool done = false;
    m_Showcase->SetShowcaseForm(form);
    m_Showcase->PrepareGunConfig(kGun, [this, form, &done](const auto& config) {
      m_Showcase->ShowAssembledGun(config, form);
      done = true;
    });
    EXPECT_TRUE(RunUntil([&done] { return done; }));
    return m_Showcase->GetGunModel(kGun);
  }

  std::vector<OutlineStandIn*> Outlines(const GunPartEntity& part) {
    std::vector<OutlineStandIn*> outlines;
    for (engine::Component* c : part.GetOutlines()) {
      outlines.push_back(dynamic_cast<OutlineStandIn*>(c));
    }
    return outlines;
  }
};

TEST_F(ShowroomModelsTest, TheShopHeroWearsItsSkinAndHoldsACopyOfTheCurrentGun) {
  StartShowroom();
  // The shop slot is shown first; a hero placed in a hidden slot would not be active in the
  // hierarchy.
  m_Showcase->ShowGunShopSlot();
  int dressed = 0;
  m_Showcase->ShowShopHero(1, [&dressed] { ++dressed; });
  ASSERT_TRUE(RunUntil([&dressed] { return dressed == 1; }));
  ShopShooterModel* hero = m_Showcase->GetShopHero(1);
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->GetGameObject().IsActiveInHierarchy());
  EXPECT_TRUE(hero->GetTransform().IsChildOf(*m_Showcase->GetShowcaseCamera()->GetGunParent(UIFormId::UIGunShopForm)));
  for (const engine::ObjectHandle& handle : hero->m_SkinnedRenderers) {
    const auto material = handle->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(0);
    // Fatal, because the next line reads the texture's name through the pointer.
    ASSERT_NE(material->GetTexture(ShopShooterModel::kMainTexture), nullptr);
    EXPECT_EQ(material->GetTexture(ShopShooterModel::kMainTexture)->GetName(), "heroes/hunter_skin");
  }
  const GunModelEntity* held = m_Showcase->GetHeldGun();
  ASSERT_NE(held, nullptr);
  // The hero holds a copy, so the shared model is not pulled out of its showcase slot.
  EXPECT_NE(held, m_Showcase->GetGunModel(kGun));
  EXPECT_TRUE(held->GetTransform().IsChildOf(*hero->GetGunParent()));
  EXPECT_TRUE(held->GetGameObject().IsActiveInHierarchy());

  // The same hero again reuses its character and dresses it again; another hides it.
  m_Showcase->ShowShopHero(1, [&dressed] { ++dressed; });
  // The callback runs for a hero that is already loaded too, so callers can rely on it every time.
  ASSERT_TRUE(RunUntil([&dressed] { return dressed == 2; }));
  EXPECT_EQ(m_Showcase->GetShopHero(1), hero);
  m_Showcase->ShowShopHero(2, [&dressed] { ++dressed; });
  ASSERT_TRUE(RunUntil([&dressed] { return dressed == 3; }));
  EXPECT_FALSE(hero->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(m_Showcase->GetShopHero(2)->GetGameObject().IsActiveInHierarchy());

  m_Showcase->CloseHeroShowcase();
  // A frame lets the closed heroes and the held gun be removed before the lookups.
  Step();
  EXPECT_EQ(m_Showcase->GetShopHero(1), nullptr);
  EXPECT_EQ(m_Showcase->GetHeldGun(), nullptr);
  EXPECT_EQ(m_Showcase->GetHeroSkinTexture(1), nullptr);
}

TEST_F(ShowroomModelsTest, HeroStatBoundsSpanEveryHero) {
  StartShowroom();
  // Authored heroes: armour 10, 20, 30; accuracy shown inverted (0.7, 0.75, 0.8); reward 0, 0.2, 0.5.
  const std::vector<float> max = m_Showcase->GetHeroStatMax();
  const std::vector<float> min = m_Showcase->GetHeroStatMin();
  // One entry per stat, in the order armour, accuracy, reward. The size is checked first because
  // the entries are indexed below.
  ASSERT_EQ(max.size(), 3u);
  EXPECT_FLOAT_EQ(max[0], 30.0f);
  EXPECT_FLOAT_EQ(min[0], 10.0f);
  // The bounds are taken over the inverted accuracy, the values as shown, so the largest shown
  // value, 0.8, is the maximum. The inversion can round, hence the tolerance.
  EXPECT_NEAR(max[1], 0.8f, 1e-5f);
  EXPECT_NEAR(min[1], 0.7f, 1e-5f);
  EXPECT_FLOAT_EQ(max[2], 0.5f);
  EXPECT_FLOAT_EQ(min[2], 0.0f);
}

TEST_F(ShowroomModelsTest, TheSpinStopsWhileDraggedAndResumesHalfASecondAfter) {
  engine::GameObject& display = m_Scene.CreateObject("Display");
  auto& spin = display.AddComponent<DragRotateModel>();
  spin.SpinTempo = 2.0f;
  const auto yaw = [&display] { return display.GetTransform().GetLocalEulerAngles().y; };
  Step(5);
  // The tempo counts per frame here: 5 frames at 2 degrees make 10.
  EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
  spin.Drag();
  Step(10);
  EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
  spin.EndDrag();
  // 20 frames are a third of a second, still inside the half-second wait after the drag.
  Step(20);
  EXPECT_NEAR(yaw(), 10.0f, 1e-3f);
  // Dragging again within the half second cancels the resume.
  spin.Drag();
  spin.EndDrag();
  // 29 frames after the second release, but 49 after the first. Had the first resume not been
  // cancelled, it would have fired by now.
  Step(29);
  EXPECT_TRUE(spin.IsDragging());
  // 32 frames since the release, just past the 30 of the half second.
  Step(3);
  EXPECT_FALSE(spin.IsDragging());
  const float resumed = yaw();
  Step(1);
  EXPECT_NEAR(yaw(), resumed + 2.0f, 1e-3f);

  // A clamped display swings about Y, turning back each time it passes its range.
  engine::GameObject& swinging = m_Scene.CreateObject("Swing");
  auto& swing = swinging.AddComponent<DragRotateModelClamped>();
  swing.angleRange = 30.0f;
  swing.SpinTempo = 1.0f;
  std::vector<int> directions;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    // Only changes of direction are recorded, so the list's length is one more than the number of
    // turns.
    if (directions.empty() || directions.back() != swing.GetSwingDirection()) {
      directions.push_back(swing.GetSwingDirection());
    }
    // The angle may pass the range by one step before the swing turns back, so at 1 degree a frame
    // and a range of 30 it stays below 31.
    EXPECT_LT(swing.GetCurrentAngle(), 31.0f);
  }
  // Three entries mean at least two turns, so the swing has come back from both directions and not
  // just stopped at one end.
  EXPECT_GE(directions.size(), 3u);
}

TEST_F(ShowroomModelsTest, APulsedBoltGlowsThreeTimesAndThenItsOutlinesGoOff) {
  StartShowroom();
  GunModelEntity* model = ShowEquipped(UIFormId::UIWeaponTuningForm);
  ASSERT_NE(model, nullptr);
  GunPartEntity* bolt = model->GetMountedPart(GunPartKind::Bolt);
  GunPartEntity* stock = model->GetMountedPart(GunPartKind::GunStock);
  ASSERT_TRUE(bolt != nullptr && stock != nullptr);
  model->RefreshInteractiveParts();
  ASSERT_TRUE(bolt->IsPulsing());
  // Refreshing pulses only parts the player can work, such as the bolt. The stock has to stay
  // dark.
  EXPECT_FALSE(stock->IsPulsing());
  for (OutlineStandIn* outline : Outlines(*bolt)) {
    EXPECT_TRUE(outline->IsEnabled());
    // A pulse enables the outline but leaves its flag off; focusing a kind, further down, sets the
    // flag. That tells the two uses apart.
    EXPECT_FALSE(outline->flag);
  }
  Step(15);
  EXPECT_GT(Outlines(*bolt).front()->strength, 0.3f);
  // 90 frames since the pulse began, or 1.5 s, about half a second for each glow. It is still on
  // here and must be over four frames later.
  Step(75);
  EXPECT_TRUE(bolt->IsPulsing());
  Step(4);
  EXPECT_FALSE(bolt->IsPulsing());
  for (OutlineStandIn* outline : Outlines(*bolt)) {
    EXPECT_FALSE(outline->IsEnabled());
  }
  // Focusing a kind outlines its parts (drawn, from strength 0) and no other.
  model->OutlineKind(GunPartKind::GunStock);
  for (OutlineStandIn* outline : Outlines(*stock)) {
    EXPECT_TRUE(outline->IsEnabled());
    EXPECT_TRUE(outline->flag);
    EXPECT_FLOAT_EQ(outline->strength, 0.0f);
  }
  for (OutlineStandIn* outline : Outlines(*bolt)) {
    EXPECT_FALSE(outline->IsEnabled());
  }
}

TEST_F(ShowroomModelsTest, CartridgesLoadOneAfterAnotherAndShellCasesReuseIdleCopies) {
  StartShowroom();
  GunModelEntity* model = ShowEquipped(UIFormId::UITestFireForm);
  ASSERT_NE(model, nullptr);
  int loaded = 0;
  model->AnimateRoundsLoad(0, 0.1f, [&loaded] { ++loaded; });
  Step(30);
  // With no rounds to load, the completion callback does not run at all, not even late.
  EXPECT_EQ(loaded, 0);
  // Three at 0.1 s: the last starts after 0.2 s and turns for 0.12 s, 0.32 s in all.
  model->AnimateRoundsLoad(3, 0.1f, [&loaded] { ++loaded; });
  EXPECT_EQ(model->GetLoadingRoundCount(), 3u);
  // 18 frames are 0.3 s, just short of the 0.32 s total; the 3 after them bring it to 0.35 s.
  Step(18);
  EXPECT_EQ(loaded, 0);
  Step(3);
  EXPECT_EQ(loaded, 1);

  // A shot shows and plays the flash.
  model->PlayShotEffects();
  const engine::GameObject* flash = model->m_MuzzleFlash.Get();
  ASSERT_NE(flash, nullptr);
  EXPECT_TRUE(flash->IsActiveSelf());
  EXPECT_EQ(flash->GetComponent<MuzzleFlashStandIn>()->plays, 1);

  model->EjectShellCase(1.0f);
  Step(18);
  // The first case is still in flight after 0.3 s, so a second copy has to be made and the pool
  // grows to two.
  model->EjectShellCase(-1.0f);
  EXPECT_EQ(model->GetShellCasePoolSize(), 2u);
  Step(60);
  engine::GameObject* first = model->GetShellCase(0);
  EXPECT_FALSE(first->IsActiveSelf());
  // After another 60 frames the first case lies idle and hidden. This shot takes it again, and the
  // pool stays at two.
  model->EjectShellCase(1.0f);
  EXPECT_EQ(model->GetShellCasePoolSize(), 2u);
  EXPECT_TRUE(first->IsActiveSelf());
}

TEST_F(ShowroomModelsTest, APreviewedPartIsMountedOutlinedAndTheRefitCameraGoesToIt) {
  StartShowroom();
  m_World->Guns().SelectGunPartState(kGun);
  GunModelEntity* model = ShowEquipped(UIFormId::UIWeaponTuningForm);
  m_Showcase->ResetRefitView(kGun);
  engine::Transform& camera = m_Showcase->GetShowcaseCamera()->GetGunCamera(UIFormId::UIWeaponTuningForm)->GetTransform();
  // Read after ResetRefitView, so it is the camera's resting place and not a point on the way to
  // it.
  const glm::vec3 rest = camera.GetPosition();
  bool previewed = false;
  m_Showcase->RequestGunConfigChange(kGun, GunPartKind::GunBarrel, 3002, [&previewed] { previewed = true; });
  ASSERT_TRUE(RunUntil([&previewed] { return previewed; }));
  GunPartEntity* barrel = model->GetMountedPart(GunPartKind::GunBarrel);
  ASSERT_NE(barrel, nullptr);
  EXPECT_EQ(barrel->GetPartId(), 3002);
  EXPECT_TRUE(Outlines(*barrel).front()->IsEnabled());
  // 70 frames are nearly 1.2 s, longer than the 1 s that a far move of the refit camera takes.
  Step(70);
  EXPECT_LT(glm::distance(camera.GetPosition(), barrel->GetStarePoint()->GetPosition()), 1e-3f);
  // Shows that the camera really travelled; without this, a stare point next to the resting place
  // would pass too.
  EXPECT_GT(glm::distance(camera.GetPosition(), rest), 0.1f);
  // The equipped parts are untouched by a preview.
  EXPECT_EQ(m_World->Guns().GetGunLoadout(kGun)->GetPartState().GetEquippedPart(GunPartKind::GunBarrel), 3001);
}

TEST_F(ShowroomModelsTest, APartAloneOnThePartUnlockScreenIsScaledToFitAndTilted) {
  StartShowroom();
  // The slot takes 1 / the part's size, the size held to 0.25..0.9: the long barrel's own, the
  // small bolt's 0.25.
  const struct {
    int partId;
    float minSize;
    float maxSize;
  } cases[] = {{3002, 0.25f, 0.9f}, {8001, 0.0f, 0.25f}};
  // A size between the limits is used as it is: 0.5 would give a scale of 2. The bolt is smaller
  // than 0.25, so it is held there and the slot's scale becomes 4.
  for (const auto& c : cases) {
    bool shown = false;
    m_Showcase->RequestPartResources(c.partId, [&shown] { shown = true; });
    ASSERT_TRUE(RunUntil([&shown] { return shown; })) << c.partId;
    const GunPartEntity* part = m_Showcase->GetPartEntity(c.partId);
    const engine::Transform* slot = m_Showcase->GetShowcaseCamera()->GetGunParent(UIFormId::UIPartUnlockForm);
    ASSERT_TRUE(part->GetTransform().IsChildOf(*slot)) << c.partId;
    EXPECT_TRUE(part->GetGameObject().IsActiveInHierarchy()) << c.partId;
    EXPECT_GT(part->GetSize(), c.minSize) << c.partId;
    EXPECT_LT(part->GetSize(), c.maxSize) << c.partId;
    EXPECT_NEAR(slot->GetLocalScale().x, 1.0f / std::clamp(part->GetSize(), 0.25f, 0.9f), 1e-4f) << c.partId;
    // Turned on top of its authored pose, which it gets back once the tilt is off.
    const glm::quat tilted = part->GetFirstMesh()->GetTransform().GetLocalRotation();
    // The tilt is switched off to read the authored pose, so the tilted rotation has to be taken
    // before this.
    m_Showcase->GetPartEntity(c.partId)->SetDisplayTilt(false);
    const glm::quat rest = part->GetFirstMesh()->GetTransform().GetLocalRotation();
    // A spare object turns the tilt's Euler angles into a rotation, so the engine's own axis order
    // is used and not one assumed here.
    engine::GameObject& reference = m_Scene.CreateObject("Tilt");
    reference.GetTransform().SetLocalEulerAngles(GunPartEntity::kDisplayTiltDegrees);
    // The absolute value is needed because q and -q are the same rotation. The tilt stands on the
    // left of the product, as it is applied on top of the authored pose.
    EXPECT_GT(std::abs(glm::dot(tilted, reference.GetTransform().GetLocalRotation() * rest)), 0.9999f) << c.partId;
    // Guards against a tilt of nothing: a dot product below 0.999 means the two poses differ by
    // more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(tilted, rest)), 0.999f) << c.partId;
  }
}

TEST_F(ShowroomModelsTest, UnlockingAPartEquipsItOnItsFirstGunAndGunUnlocksWaitForTheRefitLevel) {
  StartShowroom();
  // Unlike a preview, this changes the loadout itself: stock 2002 belongs to gun 101 and becomes
  // its equipped stock.
  m_Showcase->UnlockAndEquipPart(2002, "test");
  EXPECT_EQ(m_World->Guns().GetGunLoadout(101)->GetPartState().GetEquippedPart(GunPartKind::GunStock), 2002);
  // Below the refit level no gun counts as unlockable, whatever its unlock level.
  m_World->Store().SetLevelProgress(1);
  EXPECT_FALSE(m_Showcase->HasUnlockableGun());
  // Only the stored level changes between the two checks, so the answer has to be worked out from
  // the store at each call.
  m_World->Store().SetLevelProgress(24);
  EXPECT_TRUE(m_Showcase->HasUnlockableGun());
}

}  // namespace
}  // namespace sniper::guns::test
