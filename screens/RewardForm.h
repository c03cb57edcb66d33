#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/ids/TextId.h"
#include "core/screens/AuthoredForm.h"
#include "framework/base/AliveCheck.h"

namespace sniper::framework {
class GameEventArgs;
}

namespace sniper::screens {

// The base of the screens that pay out coins, with the steps they share:
// - a claim by rewarded video: one video at a time (a second tap while one shows does nothing), the
//   "NoAds" toast when none is ready, the result handed back only while the opening that asked for
//   it lasts (a video that ends after the screen closed, or was opened again, pays nothing and is
//   not reported); the screen reports the result (ReportVideo) where its claim wants it;
// - the coins credited through the coin flight: they fly to the coin bar (opened with the screen
//   when it is not open yet), which adds them on landing and then fires the follow-up event;
// - the multiplier label ("x3") of the video button, and the opening's life check for the
//   screen's own tweens and timers.
// The fields "sceneTag" (the video's scene tag) and "rewardedVideoNode" (the data node that holds
// the placement) are read when the screen's type declares them.
class RewardForm : public core::AuthoredForm {
 public:
  static constexpr float kToastSeconds = 2.0f;
  static constexpr float kToastPosition = 185.0f;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

  bool IsVideoShowing() const { return m_VideoShowing; }
  const std::string& GetSceneTag() const { return m_SceneTag; }

 protected:
  using Watched = std::function<void(bool watched)>;

  RewardForm(const char* fieldsType, std::string sceneTag);

  // Shows a rewarded video under the screen's scene tag (or the one given); false when one is
  // showing already or none is ready (the toast shows then). onClosed runs when the video has
  // closed, only while this opening lasts.
  bool WatchVideo(Watched onClosed);
  bool WatchVideo(std::string_view sceneTag, Watched onClosed);
  // The video's result to the analytics, under the screen's scene tag or the one given.
  void ReportVideo(bool watched) const;
  static void ReportVideo(std::string_view sceneTag, bool watched);
  void ShowNoAdsToast() const;
  // Tells the advertisement service that the screen offers a video now (its placement and tag).
  void ReportVideoOffer() const;
  // Flies the coins from a screen point to the coin bar; onLanded (owned by the flight, may be
  // null) fires once they have landed.
  static void FlyCoins(double amount, glm::vec3 from, std::string flightKey,
                       framework::GameEventArgs* onLanded = nullptr);
  // "x{multiplier}" in the m_MultiplierText field.
  void ShowMultiplier(int multiplier) const;
  // True until the screen closes or opens again.
  framework::AliveCheck Opening() const { return m_Opening->Watch(); }

  static std::string Localized(core::TextId id, std::string_view fallback);
  // Queued on the game's event bus (released when there is none).
  static void Fire(framework::GameEventArgs* e);

 private:
  std::string Placement() const;

  std::string m_SceneTag;
  std::string m_RewardedVideoNode = "AdRewardedPlacement";
  bool m_VideoShowing = false;
  std::unique_ptr<framework::LifeToken> m_Opening = std::make_unique<framework::LifeToken>();
};

}  // namespace sniper::screens
