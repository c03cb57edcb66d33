/*
 * Walks the player through an online box: an offer to take or wait for, a countdown on a pending
 * box, and a free claim once that box is ready. The int mode passed to OnOpen picks the first
 * layout, and the ticking timer moves Countdown on to Free. m_Layout is the state the claim and
 * wait buttons check, so a press that does not belong to the current layout does nothing. Claims
 * close this screen before they open CrateRewardForm, and the box data itself stays in
 * OnlineBoxDataModule.
 */
#include "screens/OnlineBoxRewardForm.h"

#include <any>
#include <vector>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/timer/GameTimerComponent.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/modules/DataComponent.h"
#include "screens/CrateRewardForm.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// The m_ names are repeated as strings in the Field() calls below, so a rename has to be made in
// both places.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CloseObject", Path},     {"m_CloseButton", Path},     {"m_CountdownText", Path},
    {"m_CountdownObject", Path}, {"m_AdTip", Path},           {"m_GetTip", Path},
    {"m_AdReceiveButton", Path}, {"m_AdReceiveHolder", Path}, {"m_ReceiveButton", Path},
    {"m_ReceiveHolder", Path},   {"m_FreeButton", Path},      {"m_FreeHolder", Path},
    {"m_WaitButton", Path},      {"m_WaitObject", Path},      {"sceneTag", Text},
    {"rewardedVideoNode", Text},
};

}  // namespace

const char* ToString(OnlineBoxRewardForm::Layout layout) {
  switch (layout) {
    case OnlineBoxRewardForm::Layout::Cleared:
      return "Cleared";
    case OnlineBoxRewardForm::Layout::Offer:
      return "Offer";
    case OnlineBoxRewardForm::Layout::Countdown:
      return "Countdown";
    case OnlineBoxRewardForm::Layout::Free:
      return "Free";
  }
  return "?";
}

void OnlineBoxRewardForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void OnlineBoxRewardForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Boxes = modules->TryGetData<data::OnlineBoxDataModule>();
  }
  // The screen still opens without the module; the later uses of m_Boxes test for null, so the
  // countdown text stays as it was and waiting adds no box.
  if (m_Boxes == nullptr) {
    core::GameLog::Error("OnlineBoxRewardForm: no online-box module; no box can be taken or opened");
  }
  Bind(Field("m_CloseButton"), [this] { CloseScreen(); }, core::UISoundId::ui_viewClose);
  Bind(Field("m_AdReceiveButton"), [this] { OnAdReceive(); });
  Bind(Field("m_ReceiveButton"), [this] { OnReceiveWithAd(); });
  Bind(Field("m_FreeButton"), [this] { OnFreeReceive(); });
  Bind(Field("m_WaitButton"), [this] { OnWaitForBox(); });
}

void OnlineBoxRewardForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // Instances can be opened again, so a timer or layout left from the last opening is cleared
  // before the mode is read. The layouts mostly switch things on and rely on the holders having
  // been hidden here.
  StopCountdown();
  m_Layout = Layout::Cleared;
  SetActive(Field("m_CloseObject"), false);
  SetActive(Field("m_WaitObject"), false);
  SetActive(Field("m_ReceiveHolder"), false);
  SetActive(Field("m_AdReceiveHolder"), false);
  SetActive(Field("m_FreeHolder"), false);
  // The cast needs a plain int: a std::any holding the Mode enum itself would count as no mode, so
  // the opener has to convert it.
  const auto* mode = std::any_cast<int>(&userData);
  if (mode == nullptr) {
    core::GameLog::Error("OnlineBoxRewardForm: opened without a mode; it shows no choice");
  } else if (*mode == static_cast<int>(Mode::Offer)) {
    ShowOfferLayout();
  } else if (*mode == static_cast<int>(Mode::Countdown)) {
    ShowCountdownLayout();
  }
  ReportVideoOffer();
}

void OnlineBoxRewardForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  StopCountdown();
}

void OnlineBoxRewardForm::ShowOfferLayout() {
  m_Layout = Layout::Offer;
  SetActive(Field("m_AdReceiveHolder"), true);
  SetActive(Field("m_WaitObject"), true);
  SetActive(Field("m_CountdownObject"), false);
  SetActive(Field("m_AdTip"), false);
  SetActive(Field("m_GetTip"), true);
  RewardScreenServices::Analytics().ReportOnlineBoxReady();
}

// Readiness is tested only by TickCountdown, so a box that is already ready on opening still shows
// this layout until the first tick. Without a timer component the text is written once and the
// screen never reaches Free.
void OnlineBoxRewardForm::ShowCountdownLayout() {
  m_Layout = Layout::Countdown;
  SetActive(Field("m_CloseObject"), true);
  SetActive(Field("m_CountdownObject"), true);
  SetActive(Field("m_AdTip"), true);
  SetActive(Field("m_ReceiveHolder"), true);
  SetActive(Field("m_GetTip"), false);
  // Written at once so that the text of an earlier opening does not stand until the first tick.
  WriteCountdown();
  if (core::GameTimerComponent* timers = core::GameManager::Timer()) {
    m_Timer = timers->AddTimer(kTickSeconds, [this] { TickCountdown(); }, nullptr, true, false, Opening());
  } else {
    core::GameLog::Error("OnlineBoxRewardForm: no timer component; the countdown does not move");
  }
}

void OnlineBoxRewardForm::ShowFreeLayout() {
  // Called from the tick itself; stopping the timer here means the switch to Free happens once and
  // the text is not rewritten afterwards.
  StopCountdown();
  m_Layout = Layout::Free;
  SetActive(Field("m_AdReceiveHolder"), false);
  SetActive(Field("m_CloseObject"), false);
  SetActive(Field("m_CountdownObject"), false);
  SetActive(Field("m_AdTip"), false);
  SetActive(Field("m_ReceiveHolder"), false);
  SetActive(Field("m_GetTip"), true);
  SetActive(Field("m_FreeHolder"), true);
}

void OnlineBoxRewardForm::WriteCountdown() {
  // With nothing pending the old text is left in place; front() on an empty list would be
  // undefined behaviour. The first pending box is the one shown, and the same one is tested for
  // readiness.
  if (m_Boxes == nullptr || m_Boxes->GetPendingBoxes().empty()) {
    return;
  }
  SetText(Field("m_CountdownText"),
          core::GameUtility::FormatMinutesSeconds(m_Boxes->GetPendingBoxes().front().RemainingSeconds));
}

// The module's own timer takes the seconds off; this one only shows them.
void OnlineBoxRewardForm::TickCountdown() {
  WriteCountdown();
  if (m_Boxes != nullptr && !m_Boxes->GetPendingBoxes().empty() &&
      data::OnlineBoxDataModule::IsBoxReady(m_Boxes->GetPendingBoxes().front())) {
    ShowFreeLayout();
  }
}

// One closing can run this twice, from CloseScreen and again from OnClose. The reset leaves no old
// handle for the second call, and stopping matters because the tick callback captures this form.
void OnlineBoxRewardForm::StopCountdown() {
  core::GameUtility::CancelTimer(m_Timer);
  m_Timer.reset();
}

// The claim and wait paths come through here as well as the close button, so the ad offer is
// reported closed for each of them.
void OnlineBoxRewardForm::CloseScreen() {
  StopCountdown();
  if (IsAvailable()) {
    Close();
  }
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void OnlineBoxRewardForm::OnWaitForBox() {
  if (m_Layout != Layout::Offer) {
    return;
  }
  CloseScreen();
  // The order of the tests matters: TryAddOfferedBox changes the module, so it runs only when no
  // box is pending, and the event goes out only if it succeeded. With one box already pending the
  // screen just closes, adding and announcing nothing.
  if (m_Boxes != nullptr && m_Boxes->GetPendingBoxes().empty() && m_Boxes->TryAddOfferedBox()) {
    Fire(core::OnlineBoxClaimedEventArgs::Create());
  }
}

void OnlineBoxRewardForm::OnAdReceive() {
  if (m_Layout == Layout::Offer) {
    WatchVideo([this](bool shown) { OnAdReceiveResult(shown); });
  }
}

void OnlineBoxRewardForm::OnAdReceiveResult(bool shown) {
  ReportVideo(shown);
  // A video that was not shown leaves the Offer layout open, so the player can try again or choose
  // to wait.
  if (!shown) {
    return;
  }
  CloseScreen();
  // This path never adds the offered box to the pending ones, hence kNoPendingBox.
  CrateRewardForm::Open(true, CrateRewardForm::kNoPendingBox);
}

void OnlineBoxRewardForm::OnReceiveWithAd() {
  if (m_Layout == Layout::Countdown) {
    // The layout is checked at the press and not again when the video returns, so a countdown that
    // reaches Free in the meantime does not cancel the claim.
    WatchVideo([this](bool shown) { ClaimPendingBox(shown); });
  }
}

void OnlineBoxRewardForm::OnFreeReceive() {
  if (m_Layout == Layout::Free) {
    ClaimPendingBox(true);
  }
}

// Shared by the video claim and the free one, which passes true. The pending box is not removed
// here; this form only closes, announces it and hands over to the crate screen.
void OnlineBoxRewardForm::ClaimPendingBox(bool granted) {
  ReportVideo(granted);
  if (!granted) {
    return;
  }
  CloseScreen();
  Fire(core::OnlineBoxClosedEventArgs::Create());
  CrateRewardForm::Open(false, 0);
}

}  // namespace sniper::screens
