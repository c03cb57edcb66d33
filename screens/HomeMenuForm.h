#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/events/types/NoticeKind.h"
#include "core/screens/AuthoredForm.h"
#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::core {
class GameTimer;
class LoopScrollList;
class ScrollSnapToChild;
}  // namespace sniper::core
namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
class AirdropDataModule;
class GunDataModule;
class GunLoadout;
class OnlineBoxDataModule;
class UnlockDataModule;
}  // namespace sniper::data
namespace sniper::framework {
class EventBus;
}

namespace sniper::screens {

class HomeWeaponSlotView;

// The hub ("UIHomeMenuForm" 1001), opened by the menu phase with itself as user data. It shows
// the current gun in the showroom's home slot, a looping carousel of every gun (owned guns first)
// where a tap equips an owned gun and offers or explains a locked one, the level label, and the
// ways on: play, refit, test fire, the gun shop, sign-in, tasks, options, the debug screen, the
// online box and the air drop, with three notice dots. It opens the coin bar and the toast screen,
// and on every opening starts the queued main-menu popup (unless a level start is pending), the
// finished-task tips (once tasks are open), the online box countdown and the air drop.
//
// Screen file fields ("HomeMenuForm" on the root), all paths: m_StartEntry, m_StartButton,
// m_LevelText, m_TestFireButton, m_OptionButton, m_DebugButton, m_GunNameText, m_GunScrollView (a
// ScrollView), m_GunDisplayRelay (a FireFormEventRelay), m_GunCellTemplate (a HomeWeaponSlotView),
// m_SelectMarker, m_RefitEntry, m_RefitButton, m_GunShopButton, m_CharacterShopEntry,
// m_SignInButton, m_SignInEntry, m_TaskButton, m_TaskEntry, m_OnlineBoxButton, m_OnlineBoxTimeText,
// m_OnlineBoxTimeObject, m_OnlineBox, m_OnlineBoxReadyMark (shown while the box can be opened),
// m_AirdropButton, m_TaskDot, m_SignInDot, m_GunShopDot; "sceneTag" (text).
class HomeMenuForm : public core::AuthoredForm {
 public:
  static constexpr const char* kTypeName = "HomeMenuForm";
  static constexpr float kPopupDelaySeconds = 0.4f;
  static constexpr float kTaskNoticeDelaySeconds = 1.0f;
  static constexpr float kSnapOffsetDivisor = 1.92f;
  static constexpr float kRefitEntryX = 123.0f;
  static constexpr float kBoxPopScale = 1.3f;
  static constexpr float kBoxPopSeconds = 0.1f;

  HomeMenuForm() : core::AuthoredForm(kTypeName) {}
  ~HomeMenuForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  // The controls.
  void PressStart();
  void PressRefit();
  void PressTestFire();
  void PressGunShop();
  void OpenOnlineBox();
  void OpenAirDrop();

  void OnGunCellClicked(std::int32_t gunId);
  void SetRedDot(core::NoticeKind kind, bool shown);
  void RefreshOnlineBox();
  void RefreshAirdrop();
  void UpdateTime();
  void RefreshGunCells();

  std::int32_t GetSelectedGunId() const { return m_SelectedGunId; }
  core::ports::IMenuPhase* GetMenuPhase() const { return m_MenuPhase; }
  // The guns in carousel order.
  std::vector<std::int32_t> GetGunOrder() const;
  // Shown means at local position zero (dots stay active and are moved away).
  bool IsDotShown(core::NoticeKind kind) const;
  bool IsBoxReady() const { return m_BoxReady; }
  core::LoopScrollList* GetGunList() const { return m_List; }
  core::ScrollSnapToChild* GetGunSnap() const { return m_Snap; }
  // The bound cell of a gun, or null while the carousel does not show it.
  HomeWeaponSlotView* CellOf(std::int32_t gunId) const;

  static void RegisterTypes();

 private:
  void SelectGun(std::int32_t gunId);
  void SelectCurrentGun();
  void BuildLoadoutMap();
  void RebuildGunList();
  void FillGunCell(engine::ui::Widget& cell, int index);
  void CenterSelectedGun();
  int IndexOfSelected() const;
  void OnItemSelected(std::int32_t itemId, bool unlocked, int kind);
  void RefreshEntries();
  void RefreshEntryVisibility();
  void RefreshLevelText();
  void MarkBoxReady();
  void OnBoxClosed();
  void HideAirdropButton();
  void Subscribe();
  void Unsubscribe();
  void CancelBoxTimer();
  void KillAirdropTween();
  Handle DotOf(core::NoticeKind kind) const;

  data::GunDataModule* m_Guns = nullptr;
  data::UnlockDataModule* m_Unlocks = nullptr;
  data::AirdropDataModule* m_Airdrop = nullptr;
  data::OnlineBoxDataModule* m_Boxes = nullptr;
  core::LoopScrollList* m_List = nullptr;
  core::ScrollSnapToChild* m_Snap = nullptr;
  core::ports::IMenuPhase* m_MenuPhase = nullptr;

  std::map<std::int32_t, engine::ui::WidgetHandle> m_Cells;
  std::int32_t m_SelectedGunId = -1;
  float m_CellWidth = 0.0f;
  float m_VisibleCells = 2.0f;
  data::GunLoadout* m_SelectedLoadout = nullptr;
  std::map<std::int32_t, data::GunLoadout*> m_LoadoutsById;
  std::vector<data::GunLoadout*> m_Loadouts;
  bool m_BoxReady = false;
  std::shared_ptr<core::GameTimer> m_BoxTimer;
  framework::TweenHandle m_AirdropTween;
  framework::EventBus* m_SubscribedBus = nullptr;
  std::unique_ptr<framework::LifeToken> m_Opening = std::make_unique<framework::LifeToken>();
};

}  // namespace sniper::screens
