#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/GameHostParts.h"
#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/screens/UIHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "engine/platform/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WallClock.h"
#include "framework/event/EventBus.h"
#include "guns/GunModelEntity.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "tests/scenarios/GoldenImage.h"
#include "tests/support/Assets.h"
#include "tests/support/LogCapture.h"

// The hub as the player sees it: the equipped gun in the home slot of the showroom, and another
// gun on screen once the player equips it.
namespace sniper::scenarios {
namespace {

constexpr int kMaxFramesToHub = 600;
constexpr int kSettleFrames = 30;
constexpr int kOtherGun = 104;

// The gun model shown under the home slot's gun parent, or null.
const guns::GunModelEntity* HomeSlotGun() {
  const guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  const guns::GunShowcaseCameraEntity* rig = showcase != nullptr ? showcase->GetShowcaseCamera() : nullptr;
  const engine::Transform* slot = rig != nullptr ? rig->GetGunParent(core::UIFormId::UIHomeMenuForm) : nullptr;
  if (slot == nullptr || !slot->GetGameObject().IsActiveInHierarchy()) {
    return nullptr;
  }
  for (std::size_t i = 0; i < slot->GetChildCount(); ++i) {
    const engine::GameObject& child = slot->GetChild(i).GetGameObject();
    if (const auto* model = child.GetComponent<guns::GunModelEntity>(); model != nullptr && child.IsActiveSelf()) {
      return model;
    }
  }
  return nullptr;
}

TEST(HubShowroom, TheHubShowsTheEquippedGunAndTheNextOneOnceEquipped) {
  std::shared_ptr<engine::platform::Window> window = OpenGoldenWindow();
  if (window == nullptr) {
    GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
  }
  test::LogCapture log;
  test::TempDir data;
  app::GameHostConfig config;
  config.assetsDir = test::AssetsDir();
  config.dataDir = data.Path();
  config.wallClock = std::make_shared<engine::FixedWallClock>();
  config.window = window;
  app::GameHost host(config);
  ASSERT_TRUE(host.Boot());
  const auto* guns = core::GameManager::DataModules()->TryGetData<data::GunDataModule>();
  ASSERT_NE(guns, nullptr);
  ASSERT_TRUE(host.RunUntil(
      [guns] {
        // The data first: the screen table is asked for screens only once it has loaded.
        const guns::GunModelEntity* shown = HomeSlotGun();
        return guns->IsLoaded() && core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UIHomeMenuForm) &&
               shown != nullptr && shown->GetGunId() == guns->GetCurrentGunId();
      },
      kMaxFramesToHub));
  const int equipped = guns->GetCurrentGunId();
  for (int i = 0; i < kSettleFrames; ++i) {
    host.Step();
  }
  ExpectMatchesGolden(host, data.Path() / "hub_gun.png", "hub_gun");

  // As a gun cell of the home menu does: the gun is owned, then selected.
  core::GameManager::DataModules()->TryGetData<data::UnlockDataModule>()->SetGunUnlocked(kOtherGun);
  core::GameManager::Event()->Fire(nullptr, core::ItemUnlockedEventArgs::Create(kOtherGun, core::ItemKind::Gun, false));
  ASSERT_TRUE(host.RunUntil(
      [] {
        const guns::GunModelEntity* shown = HomeSlotGun();
        return shown != nullptr && shown->GetGunId() == kOtherGun;
      },
      120));
  EXPECT_EQ(guns->GetCurrentGunId(), kOtherGun);
  EXPECT_FALSE(core::GameManager::GunShowcase()->GetGunModel(equipped)->GetGameObject().IsActiveSelf());
  for (int i = 0; i < kSettleFrames; ++i) {
    host.Step();
  }
  ExpectMatchesGolden(host, data.Path() / "hub_other_gun.png", "hub_other_gun");
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace sniper::scenarios
