#pragma once

#include <cstdint>
#include <memory>

#include "screens/RewardForm.h"

namespace sniper::core {
class GameTimer;
}
namespace sniper::data {
class OnlineBoxDataModule;
}

namespace sniper::screens {

// The online box ("UIOnlineBoxForm" 1014), opened with a mode. Offer (0, the post-level popup):
// open the offered box now by a rewarded video, or wait for it (it becomes the pending box and
// counts down in the online-box module). Countdown (1, the home menu's box button while the
// pending box is not ready): the time left, ticking each second, and opening it early by a video;
// once the time is up, a free button. Every way of opening a box ends in the box reward screen.
class OnlineBoxRewardForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "OnlineBoxRewardForm";
  enum class Mode : std::int32_t { Offer = 0, Countdown = 1 };
  enum class Layout : std::int32_t { Cleared = 0, Offer = 1, Countdown = 2, Free = 3 };
  static constexpr float kTickSeconds = 1.0f;

  OnlineBoxRewardForm() : RewardForm(kTypeName, "online_box") {}

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  void OnWaitForBox();
  void OnAdReceive();
  void OnReceiveWithAd();
  void OnFreeReceive();
  void CloseScreen();
  void TickCountdown();

  Layout GetLayout() const { return m_Layout; }
  bool IsCountdownRunning() const { return m_Timer != nullptr; }

  static void RegisterTypes();

 private:
  void ShowOfferLayout();
  void ShowCountdownLayout();
  void ShowFreeLayout();
  void WriteCountdown();
  void StopCountdown();
  void OnAdReceiveResult(bool shown);
  void ClaimPendingBox(bool granted);

  data::OnlineBoxDataModule* m_Boxes = nullptr;
  std::shared_ptr<core::GameTimer> m_Timer;
  Layout m_Layout = Layout::Cleared;
};

const char* ToString(OnlineBoxRewardForm::Layout layout);

}  // namespace sniper::screens
