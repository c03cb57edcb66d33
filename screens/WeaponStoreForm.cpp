/*
 * Runs the shop screen: a map of panels by item kind, a mask that covers the screen until the
 * chosen panel reports that it is shown, and pointer drags that spin the showroom model. Opening
 * subscribes to item events, raises the mask, closes the hub form and switches to the hero tab,
 * whose callback lowers the mask. An event for another kind that has a panel switches the tab. The
 * close button hides the panel and, when there is a menu phase, reopens the hub before closing the
 * store.
 */
#include "screens/WeaponStoreForm.h"

#include <any>

#include <glm/vec3.hpp>

#include "core/GameManager.h"
#include "core/events/types/NoticeKind.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/ScreenFields.h"
#include "core/screens/UIHelper.h"
#include "core/startup/StartupScreenComponent.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "guns/DragRotateModel.h"
#include "guns/GunShowcaseComponent.h"
#include "level/battle/PointerEventRelay.h"
#include "screens/ActorShopPanel.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {{"m_CloseButton", Path},    {"m_BackdropMask", Path},
                                                     {"m_CharacterPanel", Path}, {"m_PointerRelay", Path},
                                                     {"sceneTag", Text},         {"rewardedVideoNode", Text}};

// Paired with the form's address as the subscription key; Subscribe and Unsubscribe have to pass
// the same pair.
constexpr std::intptr_t kItemSlot = 1;
// Hidden by moving far away: it stays active.
constexpr glm::vec3 kHiddenPosition{50000.0f, 50000.0f, 50000.0f};

}  // namespace

void WeaponStoreForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
  ActorShopPanel::RegisterTypes();
}

void WeaponStoreForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  Bind(Field("m_CloseButton"), [this] { OnCloseClicked(); }, core::UISoundId::ui_viewClose);
  BuildPanels();
  // A drag can finish by ending, by leaving the area or by a release. All three lead to
  // OnDragEnded, which may therefore run more than once for one drag.
  if (auto* relay = Get<level::FireFormEventRelay>(Field("m_PointerRelay"))) {
    relay->m_OnDrag = [this](engine::ui::PointerEventData&) { OnDragStarted(); };
    relay->m_OnEndDrag = [this](engine::ui::PointerEventData&) { OnDragEnded(); };
    relay->m_OnExit = [this](engine::ui::PointerEventData&) { OnDragEnded(); };
    relay->m_OnRelease = [this](engine::ui::PointerEventData&) { OnDragEnded(); };
  }
}

void WeaponStoreForm::BuildPanels() {
  // The map holds plain pointers to components that live in the widget tree, so clearing it
  // destroys no panel.
  m_Panels.clear();
  if (auto* hero = Get<ActorShopPanel>(Field("m_CharacterPanel"))) {
    // The panel has no video playback of its own here; it borrows the form's, and gets it before
    // Init runs.
    hero->SetVideoPlayer([this](ActorShopPanel::Watched onClosed) { WatchVideo(std::move(onClosed)); });
    m_Panels[core::ItemKind::Hero] = hero;
  }
  for (const auto& [kind, panel] : m_Panels) {
    panel->Init();
  }
}

ShopPanelBase* WeaponStoreForm::GetPanel(core::ItemKind kind) const {
  const auto found = m_Panels.find(kind);
  return found != m_Panels.end() ? found->second : nullptr;
}

void WeaponStoreForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  if (core::StartupScreenComponent* startup = core::GameManager::StartupScreen()) {
    startup->HideLoadingCover();
  }
  SubscribeEvents();
  // The mask goes up before SwitchTab. Raised afterwards, it would cover the screen again if the
  // panel's callback had already run.
  ShowBackdropMask();
  // The user data is the bare phase pointer here, not a list of arguments.
  const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData);
  m_MenuPhase = phase != nullptr ? *phase : nullptr;
  // The hub gives the whole screen to the store (its shop hero stands where the hub's gun does),
  // and the close button opens it again.
  if (m_MenuPhase != nullptr && m_MenuPhase->GetNavigator().IsFormOpen(core::UIFormId::UIHomeMenuForm)) {
    m_MenuPhase->GetNavigator().CloseForm(core::UIFormId::UIHomeMenuForm);
  }
  Fire(core::ClearToastsEventArgs::Create());
  // The shop music: the navigator started it with the opening, once.
  m_CurrentTab = core::ItemKind::None;
  SwitchTab(core::ItemKind::Hero);
}

void WeaponStoreForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  // Runs at shutdown as well, while the panel and the navigator are left alone then.
  UnsubscribeEvents();
  if (!isShutdown) {
    if (ShopPanelBase* panel = GetPanel(m_CurrentTab); panel != nullptr && panel->IsShown()) {
      panel->Hide(nullptr);
    }
    if (m_MenuPhase != nullptr) {
      m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIGunShopForm);
    }
  }
  m_MenuPhase = nullptr;
}

// Shows the panel even if its tab is already current. A kind without a panel hides the shown ones
// and leaves the mask as it is.
void WeaponStoreForm::SwitchTab(core::ItemKind kind) {
  m_CurrentTab = kind;
  for (const auto& [panelKind, panel] : m_Panels) {
    if (panelKind == kind) {
      // The check is taken now and asked again when the callback runs, so a late callback from an
      // ended opening does not touch the mask.
      panel->Show([this, alive = Opening()] {
        if (alive()) {
          HideBackdropMask();
        }
      });
    } else if (panel->IsShown()) {
      panel->Hide(nullptr);
    }
  }
}

void WeaponStoreForm::OnItemEvent(const core::ItemUnlockedEventArgs& e) {
  // Kinds without a panel are ignored, so such an event cannot leave the store with no tab on
  // screen.
  if (e.GetKind() != m_CurrentTab && GetPanel(e.GetKind()) != nullptr) {
    SwitchTab(e.GetKind());
  }
}

bool WeaponStoreForm::IsBackdropMaskShown() const {
  const engine::ui::Widget* mask = W(Field("m_BackdropMask"));
  // An exact comparison works because HideBackdropMask writes this very constant; any other
  // position counts as shown.
  return mask != nullptr && mask->Rect().GetLocalPosition() != kHiddenPosition;
}

void WeaponStoreForm::HideBackdropMask() {
  if (engine::ui::Widget* mask = W(Field("m_BackdropMask"))) {
    mask->Rect().SetLocalPosition(kHiddenPosition);
  }
}

void WeaponStoreForm::ShowBackdropMask() {
  if (engine::ui::Widget* mask = W(Field("m_BackdropMask"))) {
    mask->Rect().SetLocalPosition(glm::vec3(0.0f));
  }
}

void WeaponStoreForm::OnCloseClicked() {
  if (!IsAvailable()) {
    return;
  }
  if (ShopPanelBase* panel = GetPanel(m_CurrentTab); panel != nullptr && panel->IsShown()) {
    panel->Hide(nullptr);
  }
  // Closing the form clears m_MenuPhase in OnClose, so the calls below work on a copy.
  core::ports::IMenuPhase* phase = m_MenuPhase;
  if (phase != nullptr) {
    phase->GetNavigator().OpenForm(core::UIFormId::UIHomeMenuForm, std::any(phase));
    phase->GetNavigator().CloseForm(core::UIFormId::UIGunShopForm);
  } else {
    Close();
  }
  // The main music comes back with the hub, through the navigator.
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  // Without a showcase the dot is reported as off.
  Fire(core::NoticeDotChangedEventArgs::Create(showcase != nullptr && showcase->HasUnlockableGun(),
                                               core::NoticeKind::GunShopEnum));
}

void WeaponStoreForm::OnDragStarted() {
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  guns::DragRotateModel* spin = showcase != nullptr ? showcase->GetDragSpin() : nullptr;
  // Both drag handlers act on the hero tab alone, and do nothing while there is no model to spin.
  if (m_CurrentTab == core::ItemKind::Hero && spin != nullptr) {
    spin->Drag();
  }
}

void WeaponStoreForm::OnDragEnded() {
  guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  guns::DragRotateModel* spin = showcase != nullptr ? showcase->GetDragSpin() : nullptr;
  if (m_CurrentTab == core::ItemKind::Hero && spin != nullptr) {
    spin->EndDrag();
  }
}

void WeaponStoreForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // The flag keeps a second opening without a close from subscribing twice.
  if (bus == nullptr || m_Subscribed) {
    return;
  }
  bus->Subscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   // The cast relies on the bus delivering this handler only the event id it was
                   // registered for.
                   OnItemEvent(static_cast<const core::ItemUnlockedEventArgs&>(e));
                 });
  m_Subscribed = true;
}

void WeaponStoreForm::UnsubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus != nullptr && m_Subscribed) {
    bus->Unsubscribe(core::ItemUnlockedEventArgs::EventId(), {this, kItemSlot});
  }
  // Cleared even when the bus is gone, so the next opening can subscribe again.
  m_Subscribed = false;
}

}  // namespace sniper::screens
