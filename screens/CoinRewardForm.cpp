/*
 * Drives the free-coins panel from the add-coin module's daily count. OnOpen takes a snapshot of
 * the count in m_Step, fills the panel from it and switches the showroom cameras off; OnClose puts
 * the cameras back and drops the menu phase. A watched video comes back through OnAdResult, which
 * advances the count, starts the coin flight and closes the screen. The play button leaves by
 * another path, closing the panel and then starting a level through the menu phase.
 */
#include "screens/CoinRewardForm.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/utility/GameLog.h"
#include "data/daily/AddCoinDataModule.h"
#include "data/daily/OnlineBoxDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "guns/GunShowcaseCameraEntity.h"
#include "guns/GunShowcaseComponent.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_CloseButton", Path},     {"m_ProgressImage", Path},     {"m_AdGroup", Path},
    {"m_UsedUpGroup", Path},     {"m_AdButton", Path},          {"m_PlayButton", Path},
    {"m_CoinText", Path},        {"m_StepMarkers", PathList},   {"m_StepPoints", PathList},
    {"m_RewardMarker", Path},    {"m_RewardBackground", Path},  {"sceneTag", Text},
    {"rewardedVideoNode", Text}, {"flightKey", Text},           {"startTag", Text},
};

data::OnlineBoxDataModule* OnlineBoxes() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<data::OnlineBoxDataModule>() : nullptr;
}

// Changes x alone and keeps y and z as laid out in the screen file; a missing widget is skipped.
void SetLocalX(engine::ui::Widget* widget, float x) {
  if (widget != nullptr) {
    glm::vec3 p = widget->Rect().GetLocalPosition();
    p.x = x;
    widget->Rect().SetLocalPosition(p);
  }
}

}  // namespace

void CoinRewardForm::RegisterTypes() { core::ScreenFields::RegisterComponentType(kTypeName, kFields); }

void CoinRewardForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_AddCoin = modules->TryGetData<data::AddCoinDataModule>();
  }
  if (m_AddCoin == nullptr) {
    // The screen still opens without the module: the amount and progress read 0, the offer shows
    // as used up and OnAdResult pays nothing.
    core::GameLog::Error("CoinRewardForm: no add-coin module; the free coins pay nothing");
  }
  Bind(Field("m_CloseButton"), [this] { CloseScreen(); }, core::UISoundId::ui_viewClose);
  Bind(Field("m_AdButton"), [this] { OnWatchAd(); }, core::UISoundId::ui_button);
  Bind(Field("m_PlayButton"), [this] { OnPlay(); }, core::UISoundId::start);
}

int CoinRewardForm::GetOfferAmount() const { return m_AddCoin != nullptr ? m_AddCoin->GetCoinOfferAmount() : 0; }

void CoinRewardForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // The flag guards a single opening, so it is cleared each time the form is shown again.
  m_Claimed = false;
  // Null unless the user data holds exactly an IMenuPhase*; an opening from a level passes none.
  const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData);
  m_MenuPhase = phase != nullptr ? *phase : nullptr;
  // Stays fixed while the screen is open, even after OnAdResult raises the module's count.
  m_Step = m_AddCoin != nullptr ? m_AddCoin->GetOfferCount() : 0;
  if (auto* progress = Get<engine::ui::Image>(Field("m_ProgressImage"))) {
    progress->SetFillAmount(m_AddCoin != nullptr ? m_AddCoin->GetOfferProgress() : 0.0f);
  }
  SetText(Field("m_CoinText"), std::to_string(GetOfferAmount()));
  ShowOfferState(m_AddCoin != nullptr && m_AddCoin->IsOfferAvailable());
  ReportVideoOffer();
  ShowSteps();
  HideShowroomCameras();
}

void CoinRewardForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  RestoreShowroomCameras();
  // At shut-down the phases may be gone already.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UIGetCoinForm);
  }
  m_MenuPhase = nullptr;
}

void CoinRewardForm::ShowOfferState(bool available) {
  // Remembered as well as shown, because OnWatchAd refuses to start a video while no offer is on
  // display.
  m_OfferShown = available;
  SetActive(Field("m_AdGroup"), available);
  SetActive(Field("m_RewardMarker"), available);
  SetActive(Field("m_UsedUpGroup"), !available);
}

void CoinRewardForm::ShowSteps() {
  const std::vector<Handle>& markers = FieldList("m_StepMarkers");
  const int shown = std::min(m_Step, static_cast<int>(markers.size()));
  for (std::size_t i = 0; i < markers.size(); ++i) {
    // The comparison is inclusive, so the current step is lit along with those already taken: step
    // 0 lights one marker, step 2 lights three.
    SetActive(markers[i], static_cast<int>(i) <= shown);
  }
  const std::vector<Handle>& points = FieldList("m_StepPoints");
  engine::ui::Widget* marker = FieldWidget("m_RewardMarker");
  if (!points.empty() && marker != nullptr) {
    // Clamped to the last point: with six points, step 6 uses index 5.
    const int index = std::min(m_Step, static_cast<int>(points.size()) - 1);
    if (const engine::ui::Widget* point = W(points[static_cast<std::size_t>(index)])) {
      marker->Rect().SetWorldPosition(point->Rect().GetWorldPosition());
    }
  }
  // The first offers sit at the left end of the bar: their reward label opens to the right.
  const bool mirrored = m_Step < kMirroredSteps;
  if (engine::ui::Widget* background = FieldWidget("m_RewardBackground")) {
    glm::vec3 scale = background->Rect().GetLocalScale();
    // A negative x scale flips the background image. Steps 0 to 2 use scale -1, background x 73
    // and text x 50; from step 3 on they are 1, -73 and -100.
    scale.x = mirrored ? -1.0f : 1.0f;
    background->Rect().SetLocalScale(scale);
    SetLocalX(background, mirrored ? kBackgroundX : -kBackgroundX);
  }
  SetLocalX(FieldWidget("m_CoinText"), mirrored ? kMirroredCoinTextX : kCoinTextX);
}

void CoinRewardForm::HideShowroomCameras() {
  // Starts from an empty list, so the saved states belong to this opening alone.
  m_Cameras.clear();
  const guns::GunShowcaseComponent* showcase = core::GameManager::GunShowcase();
  const guns::GunShowcaseCameraEntity* rig = showcase != nullptr ? showcase->GetShowcaseCamera() : nullptr;
  if (rig == nullptr) {
    return;
  }
  for (engine::Camera* camera : rig->GunCameras()) {
    if (camera == nullptr) {
      // An empty entry keeps the list aligned with the rig's cameras; its handle resolves to
      // nothing, so restoring skips it.
      m_Cameras.push_back({});
      continue;
    }
    engine::GameObject& object = camera->GetGameObject();
    // The state must be read before the camera is switched off. A camera that was already inactive
    // then stays inactive after the restore.
    m_Cameras.push_back({object.GetHandle(), object.IsActiveSelf()});
    object.SetActive(false);
  }
}

void CoinRewardForm::RestoreShowroomCameras() {
  for (const CameraState& state : m_Cameras) {
    // Handles are kept instead of pointers because the showroom may be gone by the time the screen
    // closes; such an entry is skipped.
    if (engine::GameObject* object = state.object.Get()) {
      object->SetActive(state.active);
    }
  }
  // Emptied after use, so a second call changes nothing.
  m_Cameras.clear();
}

void CoinRewardForm::OnWatchAd() {
  if (!m_Claimed && m_OfferShown) {
    WatchVideo([this](bool watched) { OnAdResult(watched); });
  }
}

void CoinRewardForm::OnAdResult(bool shown) {
  // Reported for both outcomes, ahead of the early return below.
  ReportVideo(shown);
  if (!shown || m_Claimed || m_AddCoin == nullptr) {
    return;
  }
  // Set before the payout, so another video result in the same opening cannot pay twice.
  m_Claimed = true;
  // The amount of the offer on display, before the count moves on.
  const int amount = m_AddCoin->GetCoinOfferAmount();
  m_AddCoin->IncrementOfferCount();
  FlyCoins(amount, WorldCenter(), Fields().Text("flightKey", "free_coins"));
  // Sends the step from opening time, the number of offers taken before this one.
  RewardScreenServices::Analytics().ReportCoinsCollected(m_Step);
  CloseScreen();
}

void CoinRewardForm::CloseScreen() {
  if (IsAvailable()) {
    Close();
  }
  // Reported even when the form was no longer available to close.
  RewardScreenServices::Ads().ReportAdOfferClosed();
}

void CoinRewardForm::OnPlay() {
  // Copied first because OnClose sets m_MenuPhase to null, and the phase is still needed once the
  // form is closed.
  core::ports::IMenuPhase* phase = m_MenuPhase;
  if (IsAvailable()) {
    Close();
  }
  // Without a menu phase there is no navigator to start a level, so the button just closes the
  // panel.
  if (phase == nullptr) {
    return;
  }
  phase->GetNavigator().StartLevelFromMenu(Fields().Text("startTag", "free_coins_play"));
  if (data::OnlineBoxDataModule* boxes = OnlineBoxes()) {
    boxes->PauseBoxCountdowns();
  }
}

}  // namespace sniper::screens
