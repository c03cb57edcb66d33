#pragma once

#include <string>
#include <vector>

#include "core/screens/ScreenFormBase.h"
#include "engine/ui/WidgetHandle.h"
#include "framework/base/AliveCheck.h"

namespace sniper::framework {
class EventBus;
}
namespace sniper::engine::ui {
class CanvasGroup;
class Widget;
}  // namespace sniper::engine::ui

namespace sniper::screens {

// The toast screen ("UITipForm" 1018): shows the texts of ShowToastEventArgs one display cycle
// at a time (fade in over d/4, hold d/2, fade out over d/4, unscaled time) and drops them all on
// ClearToastsEventArgs. A toast that arrives while one shows starts a second cycle on the same
// box at once; every cycle removes one entry as it ends, so the list always drains, and a queued
// toast runs with the duration and position of the cycle before it. Opened in the "Tip" screen
// group, it moves under the top-most tip layer at once, above every screen group. Opened by the
// home menu and kept open.
//
// Screen file fields ("ToastTipForm" on the root): m_ToastBox, m_ToastGroup (a widget with a
// CanvasGroup), m_ToastText.
class ToastTipForm : public core::ScreenFormBase {
 public:
  static constexpr const char* kTypeName = "ToastTipForm";

  ~ToastTipForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnShowToast(const std::string& text, float durationSeconds, float verticalPosition);
  void OnClearToasts();

  const std::vector<std::string>& GetPendingTexts() const { return m_Pending; }
  bool IsBoxShown() const;
  float GetAlpha() const;
  std::string GetShownText() const;

  static void RegisterTypes();

 private:
  void ShowNext(float durationSeconds, float verticalPosition);
  void PlayToast(float durationSeconds, float verticalPosition);
  void OnToastDone(float durationSeconds, float verticalPosition);
  engine::ui::Widget* Box() const;
  engine::ui::CanvasGroup* Group() const;
  void SetBoxY(float y) const;
  void SubscribeEvents();
  void UnsubscribeEvents();

  engine::ui::WidgetHandle m_ToastBox;
  engine::ui::WidgetHandle m_ToastGroup;
  engine::ui::WidgetHandle m_ToastText;
  std::vector<std::string> m_Pending;
  framework::EventBus* m_SubscribedBus = nullptr;
  // Renewed by a clear: the fades of the cleared cycles drop without their completion steps.
  std::unique_ptr<framework::LifeToken> m_Cycles = std::make_unique<framework::LifeToken>();
};

}  // namespace sniper::screens
