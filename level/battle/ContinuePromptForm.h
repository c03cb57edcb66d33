#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "core/ports/IRewardAnalytics.h"
#include "core/ports/IRewardedVideoService.h"
#include "core/screens/AuthoredForm.h"
#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::data {
class LevelDataModule;
}

namespace sniper::level {

// The continue prompt ("UIContinueForm" 1008), opened by the level data module without user data
// when a failed level may still be continued. Watching a rewarded video revives the level with
// its revive bullets; declining, or letting the 8 s countdown run out, ends the level as failed.
// Exactly one of the two per opening, unless the screen is closed from outside.
//
// The countdown follows game time (it slows with the game speed and only counts while the game
// updates, also while a video plays); the decline button's fade runs on real time. A video
// result that arrives after the prompt has given up or closed is dropped, so a failed level is
// never revived. Main thread only.
class ContinuePromptForm : public core::AuthoredForm {
 public:
  static constexpr const char* kLogicType = "ContinuePromptForm";
  static constexpr const char* kFieldsType = "ContinuePromptForm";
  static constexpr float kCountdownSeconds = 8.0f;
  static constexpr float kDeclineDelaySeconds = 3.0f;
  static constexpr float kDeclineFadeSeconds = 1.0f;
  static constexpr float kDefaultTickSeconds = 1.0f;
  static constexpr float kNoVideoToastSeconds = 2.0f;
  static constexpr float kNoVideoToastHeight = 185.0f;
  // The prompt's scene tag among the advertisement scene tags.
  static constexpr std::string_view kDefaultSceneTag = "Relive";
  // The data node the preload phase fills with the rewarded-video placement.
  static constexpr std::string_view kRewardedPlacementNode = "AdRewardedPlacement";

  ContinuePromptForm() : core::AuthoredForm(kFieldsType) {}
  // Teaches the screen loader the screen's fields.
  static void RegisterFields();

  // Installed by the composition root (not owned); none: no video is ever ready, and the
  // analytics reports go to the debug log.
  static void SetServices(core::ports::IRewardedVideoService* videos, core::ports::IRewardAnalytics* analytics) {
    s_Videos = videos;
    s_Analytics = analytics;
  }
  static core::ports::IRewardedVideoService& Videos();
  static core::ports::IRewardAnalytics& Analytics();

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsedSeconds, float realElapsedSeconds) override;

  void OnCountdownTick(double secondsLeft);
  void ShowDecline();
  void GiveUp();
  void OnReviveWithAd();
  void OnRevivePlayed(bool rewarded);

  double GetSecondsLeft() const { return m_SecondsLeft; }
  float GetTickInterval() const { return m_TickInterval; }
  const std::string& GetSceneTag() const { return m_SceneTag; }

 private:
  void ReadSettings();
  void SetSecondsText(const std::string& text);

  data::LevelDataModule* m_LevelModule = nullptr;

  glm::vec4 m_SecondsLeftColor{1.0f};
  glm::vec4 m_SecondsLeftLateColor{1.0f, 0.3f, 0.3f, 1.0f};
  float m_TickInterval = kDefaultTickSeconds;
  std::string m_ReviveAmmoPrefix = "x";
  std::string m_SceneTag{kDefaultSceneTag};

  // Double: 60 frames of 1/60 s reach a whole second (in float they fall just short of it).
  double m_TickTime = 0.0;
  double m_SecondsLeft = kCountdownSeconds;
  float m_CountdownLength = kCountdownSeconds;
  float m_DeclineDelay = kDeclineDelaySeconds;
  framework::TweenHandle m_DeclineFade;
  // Renewed at every opening and dropped at every close: a video result checks it.
  std::uint32_t m_Opening = 0;
  bool m_Open = false;
  framework::LifeToken m_Life;

  static inline core::ports::IRewardedVideoService* s_Videos = nullptr;
  static inline core::ports::IRewardAnalytics* s_Analytics = nullptr;
};

}  // namespace sniper::level
