// The showroom's hero showcase: the shop characters in the gun shop slot, their skins and icons,
// the copy of the current gun they hold, and the hero stat bounds.
#include <algorithm>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/HeroInfo.h"
#include "data/modules/PlayerDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "data/tables/HeroRow.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/resource/ResourceManager.h"
#include "guns/AssembledGunCache.h"
#include "guns/DragRotateModel.h"
#include "guns/GunModelEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "guns/LocalPlacement.h"
#include "guns/ShopShooterModel.h"

namespace sniper::guns {
namespace {

// Showing a hero starts two loads, the shop model and the skin, and each reports back through
// OnHeroLoadStep, which sets that hero's flag in m_HeroLoadSteps. Whichever report completes the
// set hides the other heroes, dresses this one and runs the caller's continuation. Dressing puts
// one shared gun copy, m_HeldGun, into the hero's hand, building it on first use and moving it
// from hero to hero afterwards. Hero instances stay registered in m_ShopHeroes between shows,
// while icons and skins are cached by asset path. CloseHeroShowcase destroys the instances and
// empties these caches.
constexpr std::size_t kHeroModelStep = 0;
constexpr std::size_t kHeroSkinStep = 1;
// Sizes each hero's flag vector. A further load step needs its own index below this count and its
// own OnHeroLoadStep call; a step that does not report keeps the hero from being dressed.
constexpr std::size_t kHeroStepCount = 2;
constexpr std::size_t kHeroStatCount = 3;

// Null when the player data or the hero is missing. The row is not copied: the pointer refers to
// the one its HeroInfo hands out.
const data::HeroRow* HeroRowOf(const data::PlayerDataModule* players, std::int32_t heroId) {
  const data::HeroInfo* info = players != nullptr ? players->GetHeroInfo(heroId) : nullptr;
  return info != nullptr ? &info->GetHeroRow() : nullptr;
}

}  // namespace

void GunShowcaseComponent::ResetHeroShowcase() {
  m_ShopHeroes.clear();
  m_HeldHeroId = -1;
  m_HeroModelAssets.clear();
  ComputeHeroStatBounds();
  m_HeroIcons.clear();
  m_HeroSkins.clear();
}

// Folds each hero's attributes into a maximum and a minimum per stat. Heroes with {50, 80, 30} and
// {70, 60, 30} give maxima {70, 80, 30} and minima {50, 60, 30}. Maxima start at 0, so they do not
// go below it; a stat that no hero supplies keeps an infinite minimum, which readers must expect.
void GunShowcaseComponent::ComputeHeroStatBounds() {
  m_HeroStatMax.assign(kHeroStatCount, 0.0f);
  m_HeroStatMin.assign(kHeroStatCount, std::numeric_limits<float>::infinity());
  if (m_Players == nullptr) {
    return;
  }
  for (const std::int32_t heroId : m_Players->HeroIds()) {
    const data::HeroInfo* info = m_Players->GetHeroInfo(heroId);
    if (info == nullptr) {
      continue;
    }
    const std::vector<float> values = info->GetAttributeValues();
    // Bounded both ways: a shorter attribute list leaves the remaining stats untouched, and values
    // past the third are ignored.
    for (std::size_t i = 0; i < kHeroStatCount && i < values.size(); ++i) {
      m_HeroStatMax[i] = std::max(m_HeroStatMax[i], values[i]);
      m_HeroStatMin[i] = std::min(m_HeroStatMin[i], values[i]);
    }
  }
}

void GunShowcaseComponent::DestroyHeldGun() {
  if (GunModelEntity* held = m_HeldGun.Get()) {
    held->GetScene().Destroy(held->GetGameObject());
  }
  // With the handle emptied, the next AttachHeldGun builds a new copy instead of moving the old
  // one.
  m_HeldGun = engine::ComponentHandle<GunModelEntity>();
}

GunModelEntity* GunShowcaseComponent::GetHeldGun() const { return m_HeldGun.Get(); }

ShopShooterModel* GunShowcaseComponent::GetShopHero(std::int32_t heroId) const {
  const auto it = m_ShopHeroes.find(heroId);
  return it != m_ShopHeroes.end() ? it->second.Get() : nullptr;
}

// Dropping the held gun here is what lets a change of current gun show: the next hero dressed
// assembles its gun from the current build. Without a rig nothing happens, and the held gun stays
// too.
void GunShowcaseComponent::ShowGunShopSlot() {
  if (!m_Rig.IsAlive()) {
    return;
  }
  SetHeroShowcaseForm(core::UIFormId::UIGunShopForm);
  DestroyHeldGun();
}

void GunShowcaseComponent::ShowShopHero(std::int32_t heroId, Continuation continuation) {
  HideActiveHeroes();
  LoadShopHeroAssets(heroId, continuation);
}

void GunShowcaseComponent::LoadShopHeroAssets(std::int32_t heroId, const Continuation& continuation) {
  // Must come before both loads. LoadShopHero calls back at once for a hero that already has a
  // model, and clearing the flags after that would lose the step and leave the hero undressed.
  m_HeroLoadSteps[heroId].assign(kHeroStepCount, false);
  m_HeldHeroId = heroId;
  LoadShopHero(heroId, [this, heroId, continuation] { OnHeroLoadStep(heroId, kHeroModelStep, continuation); });
  LoadHeroSkinTexture(heroId, [this, heroId, continuation] { OnHeroLoadStep(heroId, kHeroSkinStep, continuation); });
}

void GunShowcaseComponent::OnHeroLoadStep(std::int32_t heroId, std::size_t step, const Continuation& continuation) {
  // A hero without an entry gets an empty vector here; its step is then ignored and IsHeroLoaded
  // answers false.
  std::vector<bool>& steps = m_HeroLoadSteps[heroId];
  if (step < steps.size()) {
    steps[step] = true;
  }
  if (!IsHeroLoaded(heroId)) {
    return;
  }
  // Hidden a second time because another hero's load may have finished, and shown that hero, since
  // this one was requested.
  HideActiveHeroes();
  // A model that failed to load still counts as a finished step, so there may be no hero to dress;
  // the continuation runs all the same.
  if (ShopShooterModel* shooter = GetShopHero(heroId)) {
    DressShopHero(heroId, *shooter);
  }
  core::GameUtility::InvokeIfSet(continuation);
}

// Not a plain query: a true answer uses up the request. {true, true} grows to {true, true, false,
// false}, and since steps set just indexes 0 and 1, the added flags keep the answer false until
// LoadShopHeroAssets assigns a fresh pair.
bool GunShowcaseComponent::IsHeroLoaded(std::int32_t heroId) {
  const auto it = m_HeroLoadSteps.find(heroId);
  if (it == m_HeroLoadSteps.end() || it->second.empty() ||
      std::any_of(it->second.begin(), it->second.end(), [](bool done) { return !done; })) {
    return false;
  }
  // Dressed once per request: false again until the hero's assets are asked for anew.
  it->second.insert(it->second.end(), kHeroStepCount, false);
  return true;
}

void GunShowcaseComponent::LoadShopHero(std::int32_t heroId, Continuation continuation) {
  if (GetShopHero(heroId) != nullptr) {
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  const data::HeroRow* row = HeroRowOf(m_Players, heroId);
  if (row == nullptr || m_Links.resources == nullptr || m_Links.world == nullptr) {
    core::GameLog::Error("GunShowcase: hero {} has no row or nothing can load; it has no shop model", heroId);
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  const std::string path = data::AssetPathHelper::HeroShopModelPath(row->ShopPath());
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, heroId, continuation](const std::string& name, const std::string& text, const std::any&) {
    // Two requests for the same hero can be in flight together. The later one to arrive finds the
    // model registered and reports done without creating a second instance.
    if (GetShopHero(heroId) != nullptr) {
      core::GameUtility::InvokeIfSet(continuation);
      return;
    }
    engine::SceneLoadResult loaded = engine::SceneLoader().LoadText(text, name, *m_Links.world, nullptr);
    engine::GameObject* root = loaded.ok && !loaded.roots.empty() ? loaded.roots.front().Get() : nullptr;
    ShopShooterModel* shooter = root != nullptr ? root->GetComponent<ShopShooterModel>() : nullptr;
    if (shooter == nullptr) {
      core::GameLog::Error("GunShowcase: the shop model {} of hero {} holds no character", name, heroId);
      if (root != nullptr) {
        m_Links.world->Destroy(*root);
      }
      return;
    }
    m_HeroModelAssets.push_back(name);
    // Kept hidden until DressShopHero shows it, which may have to wait for the skin.
    shooter->Hide();
    // Registered before the continuation runs, since OnHeroLoadStep finds the hero to dress
    // through this map.
    m_ShopHeroes[heroId] = shooter;
    core::GameUtility::InvokeIfSet(continuation);
    GunShowcaseCameraEntity* rig = m_Rig.Get();
    engine::Transform* parent = rig != nullptr ? rig->GetGunParent(core::UIFormId::UIGunShopForm) : nullptr;
    // Looked up again rather than reusing the pointer from above: the continuation has run caller
    // code in between, which may have closed the showcase and destroyed the hero.
    if (ShopShooterModel* kept = GetShopHero(heroId); kept != nullptr && parent != nullptr) {
      engine::Transform& t = kept->GetTransform();
      t.SetParent(parent, false);
      ResetLocalPlacement(t);
    }
  };
  callbacks.failure = [continuation](const std::string& name, const std::string& error, const std::any&) {
    core::GameLog::Error("GunShowcase: the hero shop model {} did not load: {}", name, error);
    core::GameUtility::InvokeIfSet(continuation);
  };
  m_Links.resources->LoadAsset(path, std::move(callbacks));
}

void GunShowcaseComponent::DressShopHero(std::int32_t heroId, ShopShooterModel& shooter) {
  shooter.Show();
  if (engine::Transform* parent = shooter.GetGunParent(); parent != nullptr && m_Guns != nullptr) {
    AttachHeldGun(m_Guns->GetCurrentGunId(), *parent);
  }
  shooter.SetSkin(GetHeroSkinTexture(heroId));
  // Covers a gun copy that already exists, perhaps hidden. One still being assembled gets its
  // visibility from the callback in AttachHeldGun.
  if (GunModelEntity* held = m_HeldGun.Get()) {
    held->SetVisible(true);
  }
}

void GunShowcaseComponent::AttachHeldGun(std::int32_t gunId, engine::Transform& parent) {
  if (GunModelEntity* held = m_HeldGun.Get()) {
    // Kept for the whole visit, even when the current gun has changed since.
    held->GetTransform().SetParent(&parent, true);
    return;
  }
  ConfigPtr config = BuildEquippedConfig(gunId);
  if (config == nullptr) {
    return;
  }
  // The callback can run after the hero has been destroyed, so it holds a handle that can be
  // checked, not the parent reference.
  const engine::ObjectHandle parentObject = parent.GetGameObject().GetHandle();
  GetOrCreateAssembledGun(config).AssembleInto(parent, [this, parentObject](GunModelEntity& copy) {
    if (m_HeldGun.IsAlive()) {
      // A second assembly finished after the first: one held gun is enough.
      copy.GetScene().Destroy(copy.GetGameObject());
      return;
    }
    m_HeldGun = &copy;
    if (engine::GameObject* holder = parentObject.Get()) {
      copy.GetTransform().SetParent(&holder->GetTransform(), true);
      // The hero may have been hidden while its gun was being assembled; the copy follows the
      // holder's present state instead of appearing alone.
      copy.SetVisible(holder->IsActiveInHierarchy());
    }
  });
}

void GunShowcaseComponent::HideActiveHeroes() {
  for (const auto& [heroId, handle] : m_ShopHeroes) {
    if (ShopShooterModel* shooter = handle.Get(); shooter != nullptr && shooter->GetGameObject().IsActiveInHierarchy()) {
      shooter->Hide();
    }
  }
}

void GunShowcaseComponent::LoadHeroIconTexture(std::int32_t heroId, Continuation continuation) {
  const data::HeroRow* row = HeroRowOf(m_Players, heroId);
  // A hero without a row has nothing to load, yet the continuation still runs so that the caller
  // is not left waiting.
  if (row == nullptr) {
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  LoadTexture(data::AssetPathHelper::HeroIconTexturePath(row->UIIcon()), m_HeroIcons, true, std::move(continuation));
}

// The cache key is the path built from the hero's row, so it must be built the same way as in
// LoadHeroIconTexture. Null when the hero has no row or no icon is cached under that path.
std::shared_ptr<engine::Texture> GunShowcaseComponent::GetHeroIconTexture(std::int32_t heroId) const {
  const data::HeroRow* row = HeroRowOf(m_Players, heroId);
  const auto it = row != nullptr ? m_HeroIcons.find(data::AssetPathHelper::HeroIconTexturePath(row->UIIcon()))
                                 : m_HeroIcons.end();
  return it != m_HeroIcons.end() ? it->second : nullptr;
}

void GunShowcaseComponent::UnloadHeroIcons() { m_HeroIcons.clear(); }

void GunShowcaseComponent::LoadHeroSkinTexture(std::int32_t heroId, Continuation continuation) {
  const data::HeroRow* row = HeroRowOf(m_Players, heroId);
  if (row == nullptr) {
    core::GameUtility::InvokeIfSet(continuation);
    return;
  }
  LoadTexture(data::AssetPathHelper::HeroSkinTexturePath(row->SkinTex()), m_HeroSkins, true, std::move(continuation));
}

// Null also after a failed load, because a skin failure does not stop the hero from being dressed;
// DressShopHero passes that null on to SetSkin.
std::shared_ptr<engine::Texture> GunShowcaseComponent::GetHeroSkinTexture(std::int32_t heroId) const {
  const data::HeroRow* row = HeroRowOf(m_Players, heroId);
  const auto it = row != nullptr ? m_HeroSkins.find(data::AssetPathHelper::HeroSkinTexturePath(row->SkinTex()))
                                 : m_HeroSkins.end();
  return it != m_HeroSkins.end() ? it->second : nullptr;
}

void GunShowcaseComponent::UnloadHeroSkinTextures() { m_HeroSkins.clear(); }

void GunShowcaseComponent::CloseHeroShowcase() {
  if (m_Guns != nullptr) {
    ShowMainMenuGun(m_Guns->GetCurrentGunId());
  }
  DestroyHeldGun();
  m_HeldHeroId = -1;
  // The instances are destroyed while the map still holds their handles; clearing it first would
  // leave them in the scene with nothing here to reach them.
  for (const auto& [heroId, handle] : m_ShopHeroes) {
    if (ShopShooterModel* shooter = handle.Get()) {
      shooter->GetScene().Destroy(shooter->GetGameObject());
    }
  }
  m_HeroModelAssets.clear();
  UnloadHeroIcons();
  m_ShopHeroes.clear();
  UnloadHeroSkinTextures();
}

// Also makes the hero the current one. The two halves are independent: a missing unlock module or
// preference store skips just its own part.
void GunShowcaseComponent::UnlockHero(std::int32_t heroId) {
  if (m_Unlocks != nullptr) {
    m_Unlocks->SetHeroUnlocked(heroId);
  }
  if (data::PlayerDataCenter* store = m_Prefs != nullptr ? m_Prefs->Store() : nullptr) {
    store->SetCurrentActor(heroId);
  }
}

DragRotateModel* GunShowcaseComponent::GetDragSpin() const { return m_DragSpin.Get(); }

// Needs the rig loaded first. If the rig, the shop slot, its gun parent or the component is
// missing, an earlier binding is dropped and GetDragSpin returns null.
void GunShowcaseComponent::BindDragSpin() {
  GunShowcaseCameraEntity* rig = m_Rig.Get();
  const ShowcaseSlot* slot = rig != nullptr ? rig->GetSlot(core::UIFormId::UIGunShopForm) : nullptr;
  engine::GameObject* parent = slot != nullptr ? slot->GunParent.Get() : nullptr;
  m_DragSpin = parent != nullptr ? parent->GetComponent<DragRotateModel>() : nullptr;
}

}  // namespace sniper::guns
