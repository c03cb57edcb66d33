#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/daily/TaskProgressRecord.h"
#include "framework/tween/TweenHandle.h"
#include "screens/RewardForm.h"

namespace sniper::framework {
class EventBus;
}
namespace sniper::data {
class TaskDataModule;
}

namespace sniper::screens {

// The daily task screen ("UITaskForm" 1013). One row per daily task with its progress, reward
// and claim button; a countdown to the daily reset; a reward panel where a completed task's
// coins are taken once or tripled by a rewarded video. The last task ("FinishAllTask") is taken
// only through a video, straight from its row. Coins fly to the coin bar, which credits them.
//
// Rows are copies of the row template (m_RowTemplate) made once per screen instance; a row holds
// the children "TaskText", "ProgressText", "RewardText", "RewardBackground", "TaskBackground",
// "ButtonArea/ClaimButton", "ButtonArea/AdClaimObject/AdClaimButton", "UnfinishedMark",
// "AdDisabledMark" and "ClaimedMark".
class TaskListForm : public RewardForm {
 public:
  static constexpr const char* kTypeName = "TaskListForm";
  static constexpr int kAdMultiplier = 3;
  static constexpr float kSkipDelaySeconds = 3.0f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kAdButtonX = 147.0f;
  static constexpr float kSkipButtonX = -171.0f;
  static constexpr float kRowSpacing = 20.0f;

  TaskListForm() : RewardForm(kTypeName, "daily_task") {}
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

  static void RegisterTypes();

 private:
  struct Row {
    Handle root, taskText, progressText, rewardText, rewardBackground, taskBackground, buttonArea, claimButton,
        adClaimObject, adClaimButton, unfinishedMark, adDisabledMark, claimedMark;
    data::TaskProgressRecord record;
    bool isFinal = false;
  };

  void BuildRows();
  void BindRow(Row& row);
  void SubscribeEvents();
  void UnsubscribeEvents();
  void OnTaskRewardClaimed(int amount, int taskId);
  void PlayRewardPanelIntro();
  void GrantTaskReward(int multiplier);
  void OnAdRewardResult(bool shown);
  void OnFinalAdResult(int index, bool shown);
  void ShowCountdown();
  static int RewardOf(const data::TaskProgressRecord& record);

  data::TaskDataModule* m_Tasks = nullptr;
  std::vector<Row> m_Rows;
  int m_SecondsToReset = 0;
  float m_CountdownClock = 0.0f;
  float m_PendingAmount = 0.0f;
  int m_PendingTaskId = 0;
  bool m_SkipReady = false;
  framework::TweenHandle m_IntroDelay;
  framework::EventBus* m_SubscribedBus = nullptr;

  std::string m_FlightKey = "task_reward";
  std::string m_ProgressFormat = "{0}/{1}";
  std::string m_DoneFormat = "{0}/{1}";
  std::string m_NormalSprite, m_FinalSprite;
};

}  // namespace sniper::screens
