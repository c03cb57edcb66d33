#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/screens/ScreenFormBase.h"
#include "data/daily/TaskProgressRecord.h"
#include "engine/ui/WidgetHandle.h"
#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::framework {
class EventBus;
}
namespace sniper::data {
class TaskDataModule;
}

namespace sniper::screens {

class FormFields;

// The daily task screen ("UITaskForm" 1013). One row per daily task with its progress, reward
// and claim button; a countdown to the daily reset; a reward panel where a completed task's
// coins are taken once or tripled by a rewarded video. The last task ("FinishAllTask") is taken
// only through a video, straight from its row. Coins fly to the coin bar, which credits them.
//
// Rows are copies of the row template (m_RowTemplate) made once per screen instance; a row holds
// the children "TaskText", "ProgressText", "RewardText", "RewardBackground", "TaskBackground",
// "ButtonArea/ClaimButton", "ButtonArea/AdClaimObject/AdClaimButton", "UnfinishedMark",
// "AdDisabledMark" and "ClaimedMark".
class TaskListForm : public core::ScreenFormBase {
 public:
  static constexpr const char* kTypeName = "TaskListForm";
  static constexpr int kAdMultiplier = 3;
  static constexpr float kSkipDelaySeconds = 3.0f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kAdButtonX = 147.0f;
  static constexpr float kSkipButtonX = -171.0f;
  static constexpr float kRowSpacing = 20.0f;
  static constexpr float kToastSeconds = 2.0f;
  static constexpr float kToastPosition = 185.0f;

  ~TaskListForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsedSeconds, float realElapsedSeconds) override;

  // The controls: a row's claim and final-row video, the panel's skip and video buttons, close.
  void ClaimRow(int index);
  void ClaimFinalRowWithAd(int index);
  void ClaimSingle();
  void ClaimWithAd();
  void CloseAndNotify();

  void RefreshRows();
  int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
  // "claimed", "claim", "ad", "unfinished" or "ad-disabled": what a row offers now.
  std::string RowStateOf(int index) const;
  std::string RowText(int index, std::string_view child) const;
  bool IsRewardPanelShown() const;
  bool IsSkipReady() const { return m_SkipReady; }
  float GetPendingAmount() const { return m_PendingAmount; }
  int GetSecondsToReset() const { return m_SecondsToReset; }
  engine::ui::Widget* FieldWidget(std::string_view field) const;

  static void RegisterTypes();

 private:
  using Handle = engine::ui::WidgetHandle;

  struct Row {
    Handle root, taskText, progressText, rewardText, rewardBackground, taskBackground, buttonArea, claimButton,
        adClaimObject, adClaimButton, unfinishedMark, adDisabledMark, claimedMark;
    data::TaskProgressRecord record;
    bool isFinal = false;
  };

  engine::ui::Widget* W(Handle handle) const;
  void SetActive(Handle handle, bool active) const;
  void SetText(Handle handle, std::string text) const;
  void BuildRows();
  void BindRow(Row& row);
  void SubscribeEvents();
  void UnsubscribeEvents();
  void OnTaskRewardClaimed(int amount, int taskId);
  void PlayRewardPanelIntro();
  void GrantTaskReward(int multiplier);
  void OnAdRewardResult(bool shown);
  void OnFinalAdResult(int index, bool shown);
  bool ShowVideo(std::function<void(bool)> onClosed);
  void ShowNoAdsToast() const;
  void ShowCountdown();
  glm::vec3 WorldPositionOf(Handle handle) const;
  static int RewardOf(const data::TaskProgressRecord& record);

  data::TaskDataModule* m_Tasks = nullptr;
  const FormFields* m_Fields = nullptr;
  std::vector<Row> m_Rows;
  int m_SecondsToReset = 0;
  float m_CountdownClock = 0.0f;
  float m_PendingAmount = 0.0f;
  int m_PendingTaskId = 0;
  bool m_SkipReady = false;
  bool m_VideoShowing = false;
  framework::TweenHandle m_IntroDelay;
  framework::EventBus* m_SubscribedBus = nullptr;
  std::unique_ptr<framework::LifeToken> m_Opening = std::make_unique<framework::LifeToken>();

  Handle m_CountdownText, m_CloseButton, m_RowParent, m_RowTemplate, m_RewardPanel, m_PanelAmountText,
      m_PanelAdButton, m_PanelAdTransform, m_SkipButton, m_MultiplierText;
  std::string m_SceneTag = "daily_task";
  std::string m_FlightKey = "task_reward";
  std::string m_ProgressFormat = "{0}/{1}";
  std::string m_DoneFormat = "{0}/{1}";
  std::string m_NormalSprite, m_FinalSprite;
  std::string m_RewardedVideoNode = "AdRewardedPlacement";
};

}  // namespace sniper::screens
