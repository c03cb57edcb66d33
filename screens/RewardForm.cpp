/*
 * Gives reward screens their shared services: rewarded videos, coin flights, toasts and localized
 * text. Each opening has its own life token, and a video result counts only while the token it
 * started under is current. One flag allows a single video at a time. Toasts and coin flights
 * leave as pooled events through Fire.
 */
#include "screens/RewardForm.h"

#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/UIFormId.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameUtility.h"
#include "data/localization/LocalizationHelper.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {

RewardForm::RewardForm(const char* fieldsType, std::string sceneTag)
    : core::AuthoredForm(fieldsType), m_SceneTag(std::move(sceneTag)) {}

void RewardForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  // The values already held serve as fallbacks, so a screen file can replace the scene tag given
  // to the constructor.
  m_SceneTag = Fields().Text("sceneTag", m_SceneTag);
  m_RewardedVideoNode = Fields().Text("rewardedVideoNode", m_RewardedVideoNode);
}

void RewardForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  // A new token ends the checks taken under the previous one. The flag is reset with it, because a
  // result dropped for being late never clears it.
  m_Opening = std::make_unique<framework::LifeToken>();
  m_VideoShowing = false;
  // Coins are credited where they land: without the coin bar a claim would pay nothing.
  if (!core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm)) {
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm);
  }
}

void RewardForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  // Replaced at close as well, so a video that ends after the form has closed grants nothing here.
  m_Opening = std::make_unique<framework::LifeToken>();
  m_VideoShowing = false;
}

bool RewardForm::WatchVideo(Watched onClosed) {
  return WatchVideo(m_SceneTag, std::move(onClosed));
}

// Read from the data node at each call, so a changed placement applies to the next video. It is
// empty when there is no node manager.
std::string RewardForm::Placement() const {
  const framework::DataNodeManager* nodes = core::GameManager::DataNode();
  return nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string();
}

void RewardForm::ReportVideoOffer() const { RewardScreenServices::Ads().ReportAdOffer(Placement(), m_SceneTag); }

bool RewardForm::WatchVideo(std::string_view sceneTag, Watched onClosed) {
  // On a false return onClosed is never called, so the caller must not wait for it. A repeated
  // press ends here silently, while a missing video shows the toast.
  if (m_VideoShowing) {
    return false;
  }
  const std::string placement = Placement();
  core::ports::IRewardedVideoService& ads = RewardScreenServices::Ads();
  if (!ads.IsRewardedVideoReady(placement, sceneTag)) {
    ShowNoAdsToast();
    return false;
  }
  // Set before the call: if the service answered at once, setting it afterwards would leave it
  // true and block every later video of this opening.
  m_VideoShowing = true;
  const framework::AliveCheck opening = Opening();
  ads.ShowRewardedVideo(
      placement, sceneTag,
      [this, opening, onClosed = std::move(onClosed)](bool watched) {
        // Tested before any member is touched, since the form may have been closed or reopened
        // while the video ran.
        if (!opening()) {
          return;
        }
        // Cleared before the callback, so that the callback may itself start another video.
        m_VideoShowing = false;
        onClosed(watched);
      });
  return true;
}

void RewardForm::ReportVideo(bool watched) const { ReportVideo(m_SceneTag, watched); }

void RewardForm::ReportVideo(std::string_view sceneTag, bool watched) {
  RewardScreenServices::Analytics().DisplayRV(sceneTag, watched);
}

void RewardForm::ShowNoAdsToast() const {
  Fire(core::ShowToastEventArgs::Create(Localized(core::TextId::NoAds, "No video available right now."),
                                        kToastSeconds, kToastPosition));
}

void RewardForm::FlyCoins(double amount, glm::vec3 from, std::string flightKey,
                          framework::GameEventArgs* onLanded) {
  Fire(core::CoinFlyEventArgs::Create(amount, from, std::move(flightKey), onLanded));
}

void RewardForm::ShowMultiplier(int multiplier) const {
  // With the fallback pattern, a multiplier of 3 reads x3.
  SetText(Field("m_MultiplierText"),
          core::GameUtility::FormatText(Localized(core::TextId::Mul, "x{0}"), {std::to_string(multiplier)}));
}

std::string RewardForm::Localized(core::TextId id, std::string_view fallback) {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  if (localization == nullptr) {
    return std::string(fallback);
  }
  std::string text = data::LocalizationHelper::GetText(*localization, id);
  // An empty translation is treated like a missing one, so the label does not go blank.
  return text.empty() ? std::string(fallback) : text;
}

void RewardForm::Fire(framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(nullptr, e);
  } else {
    // With no bus to take the event, it goes back to the reference pool here instead of being
    // lost.
    framework::ReferencePool::Release(e);
  }
}

}  // namespace sniper::screens
