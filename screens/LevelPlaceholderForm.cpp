/*
 * Gives four level screens a small working logic from one class, told apart by the form id passed
 * at construction. OnInit binds the known button names found under the root, OnOpen does the work
 * specific to the id, and the Press methods turn clicks into level module calls or bus events. The
 * coin bar also holds two bus subscriptions from open to close, with m_SubscribedBus recording the
 * bus they were made on. Modules, the bus and widgets may be absent, and the code then does less
 * instead of failing.
 */
#include "screens/LevelPlaceholderForm.h"

#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "data/level/LevelDataModule.h"
#include "data/modules/DataComponent.h"
#include "data/progress/GamePrefsDataModule.h"
#include "data/progress/PlayerDataCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "framework/event/EventBus.h"
#include "framework/screens/ScreenLogicRegistry.h"

namespace sniper::screens {
namespace {

using core::UIFormId;

constexpr UIFormId kPlaceholderIds[] = {
    UIFormId::UITopCoinForm,
    UIFormId::UIResultForm,
    UIFormId::UIContinueForm,
    UIFormId::UIPauseForm,
};

// Together with the object's address these form the subscription keys, so the two handlers of one
// screen can be removed separately.
constexpr std::intptr_t kCoinsRefreshSlot = 1;
constexpr std::intptr_t kCoinAmountSlot = 2;

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Returns null after logging which button was pressed. The callers still close the screen in that
// case and skip just the level call.
data::LevelDataModule* Levels(UIFormId formId, const char* button) {
  auto* levels = FindModule<data::LevelDataModule>();
  if (levels == nullptr) {
    core::GameLog::Error("LevelPlaceholderForm {}: {} pressed, but there is no level data module",
                         core::ToString(formId), button);
  }
  return levels;
}

// The result screen is opened with {success, ...}; a lone bool is taken too.
core::LevelResult ResultOf(const framework::UserData& userData) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. A list {true,
  // 5} gives Success, a lone false gives Fail, and a list whose first element is not a bool gives
  // None.
  const bool* success = std::any_cast<bool>(&userData);
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData); args != nullptr && !args->empty()) {
    success = std::any_cast<bool>(&args->front());
  }
  if (success == nullptr) {
    return core::LevelResult::None;
  }
  return *success ? core::LevelResult::Success : core::LevelResult::Fail;
}

// Takes over the pooled event: a bus receives it, and without a bus it goes straight back to the
// pool, as nobody else would return it.
void Fire(framework::GameEventArgs* e, bool now) {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    framework::ReferencePool::Release(e);
  } else if (now) {
    bus->FireNow(nullptr, e);
  } else {
    bus->Fire(nullptr, e);
  }
}

}  // namespace

std::span<const UIFormId> LevelPlaceholderFormIds() { return kPlaceholderIds; }

void RegisterLevelPlaceholderForms(framework::ScreenLogicRegistry& registry) {
  for (const UIFormId formId : kPlaceholderIds) {
    // The id is captured by value because the factory runs after this loop variable is gone.
    registry.Register(LevelPlaceholderForm::LogicTypeOf(formId),
                      [formId] { return std::make_unique<LevelPlaceholderForm>(formId); });
  }
}

std::string LevelPlaceholderForm::LogicTypeOf(UIFormId formId) {
  return std::string(kLogicPrefix) + core::ToString(formId);
}

// Covers a form destroyed without being closed: the bus handlers capture this object and must not
// outlive it.
LevelPlaceholderForm::~LevelPlaceholderForm() { Unsubscribe(); }

void LevelPlaceholderForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  engine::ui::Widget* root = GetRoot();
  if (root == nullptr) {
    return;
  }
  // Instances are reused: the buttons are bound once, here.
  for (engine::ui::Button* button : root->GetComponentsInChildren<engine::ui::Button>(true)) {
    const std::string& name = button->GetWidget().Name();
    core::UIHelper::ScreenAction action;
    if (name == kNextButton) {
      action = [this] { PressNext(); };
    } else if (name == kBackButton) {
      action = [this] { PressBack(); };
    } else if (name == kContinueButton) {
      action = [this] { PressContinue(); };
    } else if (name == kGiveUpButton) {
      action = [this] { PressGiveUp(); };
    } else if (name == kResumeButton) {
      action = [this] { PressResume(); };
    } else if (name == kRestartButton) {
      action = [this] { PressRestart(); };
    } else if (name == kExitButton) {
      action = [this] { PressExit(); };
    } else {
      // Buttons with other names keep whatever they had and are not counted in m_BoundButtons.
      continue;
    }
    core::UIHelper::BindButtonWithSound(*button, std::move(action), core::UISoundId::ui_button);
    ++m_BoundButtons;
  }
}

void LevelPlaceholderForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  switch (m_FormId) {
    case UIFormId::UITopCoinForm:
      RefreshCoins();
      // The null check on m_SubscribedBus keeps a second open without a close between from
      // subscribing the same keys again.
      if (framework::EventBus* bus = core::GameManager::Event(); bus != nullptr && m_SubscribedBus == nullptr) {
        bus->Subscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsRefreshSlot},
                       [this](const void*, const framework::GameEventArgs&) { RefreshCoins(); });
        bus->Subscribe(core::CoinAmountChangedEventArgs::EventId(), {this, kCoinAmountSlot},
                       [this](const void*, const framework::GameEventArgs&) { RefreshCoins(); });
        m_SubscribedBus = bus;
      }
      break;
    case UIFormId::UIResultForm:
      m_Result = ResultOf(userData);
      // A missing outcome also reads "Fail" on screen, while m_Result, and so GetShownResult,
      // still says None.
      SetLabel(kResultText, m_Result == core::LevelResult::Success ? "Success" : "Fail");
      break;
    case UIFormId::UIPauseForm:
      // The battle screen opens this on its pause button; the level stops while it is up.
      if (auto* levels = FindModule<data::LevelDataModule>();
          levels != nullptr && levels->GetCurrentState() != core::LevelState::Pause) {
        // Skipped when the level is already paused, so opening the screen again does not pause it
        // twice.
        levels->PauseLevel();
      }
      break;
    default:
      break;
  }
}

void LevelPlaceholderForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The handlers go before the base class closes the screen, so a coin event raised during the
  // close no longer refreshes the label.
  Unsubscribe();
  core::ScreenFormBase::OnClose(isShutdown, userData);
}

void LevelPlaceholderForm::Unsubscribe() {
  // The member is cleared first, which makes a repeated call harmless: the destructor after
  // OnClose finds null and returns.
  framework::EventBus* bus = m_SubscribedBus;
  m_SubscribedBus = nullptr;
  // A bus that the game manager no longer lists has been torn down with its handlers.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::CoinsRefreshEventArgs::EventId(), {this, kCoinsRefreshSlot});
  bus->Unsubscribe(core::CoinAmountChangedEventArgs::EventId(), {this, kCoinAmountSlot});
}

std::string LevelPlaceholderForm::GetCoinLabel() const {
  if (m_FormId != UIFormId::UITopCoinForm) {
    return "";
  }
  auto* prefs = FindModule<data::GamePrefsDataModule>();
  const data::PlayerDataCenter* store = prefs != nullptr ? prefs->Store() : nullptr;
  const double coins = store != nullptr ? store->GetCoinsOrZero() : 0.0;
  // Fractions are rounded down, so 99.9 coins show as "99" and the bar does not promise a coin the
  // player lacks. With no prefs module or store it shows "0".
  return fmt::format("{}", static_cast<long long>(std::floor(coins)));
}

void LevelPlaceholderForm::RefreshCoins() { SetLabel(kCoinText, GetCoinLabel()); }

// Looks the widget up by name on each call; a screen file without that widget, or without a text
// on it, is passed over silently.
void LevelPlaceholderForm::SetLabel(std::string_view widgetName, std::string text) {
  engine::ui::Widget* root = GetRoot();
  engine::ui::Widget* widget = root != nullptr ? root->FindInDescendants(widgetName) : nullptr;
  engine::ui::Text* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  if (label != nullptr) {
    label->SetText(std::move(text));
  }
}

// The Press methods are public and may run when the screen is not open; this keeps them from
// closing it a second time.
void LevelPlaceholderForm::CloseIfOpen() {
  if (IsAvailable()) {
    Close();
  }
}

// The next-level request goes out even when the level module is missing; just the exit depends on
// it.
void LevelPlaceholderForm::PressNext() {
  data::LevelDataModule* levels = Levels(m_FormId, "next");
  CloseIfOpen();
  // The level phase reads the request while the exit below is dispatched.
  Fire(core::NextLevelRequestEventArgs::Create(true), true);
  if (levels != nullptr) {
    levels->ExitLevel();
  }
}

void LevelPlaceholderForm::PressBack() {
  data::LevelDataModule* levels = Levels(m_FormId, "back");
  // Unlike PressNext, no next-level request is fired before the exit.
  CloseIfOpen();
  if (levels != nullptr) {
    levels->ExitLevel();
  }
}

void LevelPlaceholderForm::PressContinue() {
  data::LevelDataModule* levels = Levels(m_FormId, "continue");
  CloseIfOpen();
  if (levels != nullptr) {
    levels->Revive();
  }
}

// Needs no level module: the outcome travels as an event on the bus, passed to Fire rather than
// FireNow.
void LevelPlaceholderForm::PressGiveUp() {
  CloseIfOpen();
  // What the level module fires when no continue is offered: the level ends as failed.
  Fire(core::LevelFinishedEventArgs::Create(core::LevelResult::Fail, 0), false);
}

void LevelPlaceholderForm::PressResume() {
  data::LevelDataModule* levels = Levels(m_FormId, "resume");
  CloseIfOpen();
  // The state is checked after the close, and a level that is not paused is left alone.
  if (levels != nullptr && levels->GetCurrentState() == core::LevelState::Pause) {
    levels->ResumeLevel();
  }
}

void LevelPlaceholderForm::PressRestart() {
  data::LevelDataModule* levels = Levels(m_FormId, "restart");
  CloseIfOpen();
  if (levels != nullptr) {
    levels->RestartLevel();
  }
}

// Makes the same calls as PressBack; the difference is the button name in the error log.
void LevelPlaceholderForm::PressExit() {
  data::LevelDataModule* levels = Levels(m_FormId, "exit");
  CloseIfOpen();
  if (levels != nullptr) {
    levels->ExitLevel();
  }
}

}  // namespace sniper::screens
