#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/events/types/PayloadRefs.h"
#include "core/events/types/TargetKind.h"
#include "core/ids/KillKind.h"
#include "core/screens/AuthoredForm.h"
#include "core/timer/GameTimerComponent.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetHandle.h"
#include "framework/base/AliveCheck.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::engine {
class Collider;
}
namespace sniper::engine::ui {
class Image;
class Text;
}  // namespace sniper::engine::ui
namespace sniper::framework {
class GameEventArgs;
}
namespace sniper::data {
class LevelDataModule;
class LevelInfo;
class LevelSessionData;
class PlayerDataModule;
class SceneDataModule;
class TargetDataModule;
class IRegisteredTarget;
}  // namespace sniper::data

namespace sniper::level {

class HudAnimator;
class HudParticleEffect;
class IBattleHudServices;
class LevelController;
class TargetTallyItem;

// The screen over the scene while a level is played ("UIBattleForm" 1004): a press on the touch
// area opens the scope while the level waits for it, a drag aims (the camera reads the drag
// itself), a release fires; the scope closes 0.5 s of real time after the overview transition.
// It also shows the bullet row, the kill banner, the headshot marker, the target tally, the
// level timer, the range readout and the scope information.
//
// Opened and closed by the level controller (user data: the controller). Every animation runs on
// real time; the timer display and the tutorial timer follow game time. Main thread only.
class BattleHudForm : public core::AuthoredForm {
 public:
  static constexpr const char* kFieldsType = "BattleHudForm";
  static constexpr float kRestSeconds = 0.06f;
  static constexpr float kCloseHoldSeconds = 0.5f;
  static constexpr float kAimTestSeconds = 0.5f;
  static constexpr float kRangeTweenSeconds = 0.5f;
  static constexpr float kRangeOffset = 50.0f;
  static constexpr float kTutorialDelaySeconds = 0.5f;
  static constexpr float kNoticeSeconds = 1.0f;
  static constexpr int kMaxBulletIcons = 10;
  static constexpr float kTallyItemGap = 18.0f;
  static constexpr float kTallyItemSlot = 72.0f;
  static constexpr float kTallyFrameHeight = 60.0f;
  static constexpr float kTallyEntryX = 180.0f;

  BattleHudForm() : core::AuthoredForm(kFieldsType) {}
  // Teaches the screen loader the screen's fields.
  static void RegisterFields();

  // Installed by the composition root (not owned); none: the defaults of IBattleHudServices.
  static void SetServices(IBattleHudServices* services) { s_Services = services; }
  static IBattleHudServices* InstalledServices() { return s_Services; }
  static IBattleHudServices& Services();

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsedSeconds, float realElapsedSeconds) override;
  void OnDepthChanged(int groupDepth, int depthInGroup) override;

  // Touch area callbacks.
  void OnPress();
  void OnTouchDown();
  void OnRelease();
  void OnDragBegin();
  void OnDragMove();
  void OnDragEnd();
  // The tutorial screen's tap on its hint: a touch-down, then a fire release.
  void SimulateTap();

  void OpenScope();
  void PrepareScopeView();
  void PickStartRange();
  void ShowScopeLook(bool open);
  void BeginScopeClose(const core::EventAction& onDone);
  void UpdateRangeFromAim(const engine::Collider* collider);
  float MeasureRange(bool exact, const data::IRegisteredTarget& target) const;
  void TweenRange(float distance);
  void OnRangeTweenStep();
  void RefreshRange(bool stop);
  void OpenPauseScreen();
  void OpenDebugScreen();
  void OnAreaReady();
  void StartTutorialTimer();
  void OnTutorialTimer();
  void FinishTutorial();

  // Notices, tally and timer.
  void RefreshAll();
  void BuildTally();
  // The tally of these required kinds (sorted here by the target table's display order).
  void BuildTallyFrom(std::vector<core::TargetKind> kinds);
  void LayoutTallyFrom(int index, bool fromRight, float durationSeconds);
  void OnTargetKilled(core::TargetKind kind, const std::vector<core::KillKind>& killKinds);
  void ProcessNextTally();
  TargetTallyItem* FindTallyItem(core::TargetKind kind) const;
  void ShowKillBanner(core::KillKind kind);
  void ShowHeadshotMarker(bool headKill);
  void HideHeadshotMarker();
  void InitLevelTimer();
  void UpdateLevelTimer(float blend);
  // The timer display for a limit and an elapsed time.
  void ShowLevelTime(float timeLimitSeconds, float elapsedSeconds, float blend);
  void RefreshScopeInfo();
  void ShowTrialGunTip();
  void HideTrialGunTip();
  void OnRecoil();
  void OnShotFired();
  void OnEnemyFire();
  void OnKillCamState(bool started);
  void OnCoinBoxHit(const glm::vec3& screenPosition, double coins);
  void StopIncomingFireEffects();

  // Bullet counter.
  void BuildBulletBar();
  // The row for a bullet count at opening.
  void BuildBulletBarFor(int bulletCount);
  void RollCounter(engine::ui::Text* outText, engine::ui::Text* inText, int count, bool up, float durationSeconds,
                   float delaySeconds, std::function<void()> onDone);
  void OnBulletCountChanged(int bulletCount, bool added);
  void OnBulletsUsed(int bulletsLeft);
  void OnBulletsAdded(int bulletCount);
  void CountUpBullets(int target, int step, float durationSeconds, float delaySeconds);
  void PopInBulletIcon(int index, float durationSeconds);
  void HideAddedText();
  void DestroyBulletIcons();

  // State, for the owner and the tests.
  bool IsScopeOpen() const { return m_ScopeOpen; }
  bool IsScopeClosing() const { return m_ScopeClosing; }
  bool IsFingerMoving() const { return m_FingerMoving; }
  float GetShownRange() const { return m_ShownRange; }
  float GetStartRange() const { return m_StartRange; }
  float GetLastAimedRange() const { return m_LastAimedRange; }
  LevelController* GetLevelController() const { return m_LevelController; }
  const std::vector<TargetTallyItem*>& GetShownTallyItems() const { return m_ShownItems; }
  const std::vector<core::TargetKind>& GetPendingKills() const { return m_PendingKills; }
  const std::vector<core::TargetKind>& GetTallyKinds() const { return m_TallyKinds; }
  bool IsTallyReady() const { return m_TallyReady; }
  float GetTallyItemWidth() const { return m_ItemWidth; }
  // The icons of the bullet row (index 0 first; an icon destroyed meanwhile reads null).
  std::vector<engine::ui::Widget*> GetBulletIcons() const;
  int GetBulletRowSize() const { return static_cast<int>(m_BulletIcons.size()); }

  // The count colour of a bullet count.
  glm::vec4 CountColor(int count) const;
  // Local X of the bullet icon at position j of a row of k placed icons.
  float BulletSlotX(int k, int j) const;
  // Round half to even, as the readouts show numbers.
  static float RoundHalfEven(float value);

 private:
  void ResolveFields();

  void SubscribeEvents();
  void UnsubscribeEvents();
  void BindTouchArea();
  void ApplyOverlaySorting();
  void SetScopeView(bool open);
  void ShowRangeText();
  void ReturnToScopeWait();
  framework::AliveCheck Alive() const { return m_Life.Watch(); }

  void PlaceBulletIcon(int index, int k, int position);
  void PlaceAmmoAnchor();
  void StartRowShake();
  void ResetAmmoRowTransform();
  std::string CountText(int count) const;
  std::string FindTargetIcon(const std::string& name) const;

  data::LevelDataModule* m_LevelModule = nullptr;
  data::SceneDataModule* m_SceneModule = nullptr;
  data::TargetDataModule* m_TargetModule = nullptr;
  data::PlayerDataModule* m_PlayerModule = nullptr;
  data::LevelSessionData* Session() const;
  // The level being played: the run's own, which a replay or a level started by id makes differ
  // from the progress level; the progress level before a run exists.
  const data::LevelInfo* PlayedLevel() const;
  LevelController* m_LevelController = nullptr;

  // Editor fields.
  Handle m_DebugButton;
  Handle m_ScopeLens;
  Handle m_AimAnchor;
  Handle m_ScopeOverlayAnimator;
  std::vector<Handle> m_CrosshairImages;
  glm::vec4 m_CrosshairColor{1.0f};
  Handle m_TouchArea;
  Handle m_MuzzleFlashEffect;
  std::vector<Handle> m_IncomingFireEffects;
  Handle m_ScopeZoomText;
  Handle m_LevelLabel;
  Handle m_PauseMenuButton;
  Handle m_TallyItemTemplate;
  Handle m_TallyItemParent;
  Handle m_TallyFrame;
  Handle m_TimerBar;
  Handle m_TimerText;
  Handle m_TallyCaption;
  Handle m_AmmoRow;
  Handle m_AmmoCountAnchor;
  std::vector<Handle> m_AmmoCountTexts;
  Handle m_AmmoIconTemplate;
  Handle m_OutOfAmmoImage;
  glm::vec4 m_AmmoTextColor{1.0f};
  glm::vec4 m_LowAmmoTextColor{1.0f, 0.2f, 0.2f, 1.0f};
  Handle m_HeadshotMarker;
  Handle m_HeadshotRangeTip;
  Handle m_HeadshotRangeText;
  Handle m_KillBanner;
  Handle m_KillBannerIcon;
  Handle m_KillBannerCaption;
  Handle m_KillBannerAnimator;
  std::string m_KillIconNormal, m_KillIconDouble, m_KillIconHeadshot;
  std::string m_KillCaptionNormal, m_KillCaptionDouble, m_KillCaptionHeadshot;
  Handle m_RangeText;
  std::vector<Handle> m_ScopeClosedOnly;
  std::vector<Handle> m_ScopeOpenOnly;
  Handle m_TrialGunTip, m_TrialGunPicture, m_TrialGunNameText, m_TrialGunNamePlate;
  std::vector<Handle> m_HiddenDuringKillCam;
  std::vector<std::string> m_TargetIconSprites;
  std::vector<Handle> m_OverlayRenderers;
  std::string m_RangeFormat = "{0}m";
  std::string m_CountFormat = "{0}";
  std::string m_AddedCaption = "+";
  std::string m_AddedFormat = "+{0}";
  std::string m_LevelLabelFormat = "{0} {1}";
  std::string m_ScopeOpenState = "Open";
  std::string m_ScopeCloseFlag = "Close";
  std::string m_ScopeRecoilTrigger = "Recoil";
  std::string m_KillBannerState = "KillBanner";

  // Scope and touch.
  bool m_ScopeOpen = false;
  bool m_ScopeClosing = false;
  float m_CloseHold = kCloseHoldSeconds;
  core::EventAction m_CloseDoneAction;
  bool m_FingerMoving = false;
  float m_RestTime = 0.0f;
  float m_AimTestTime = 0.0f;
  float m_StartRange = 0.0f;
  float m_ShownRange = 0.0f;
  float m_LastAimedRange = 0.0f;
  framework::TweenHandle m_RangeTween;
  core::GameTimerPtr m_TutorialTimer;
  bool m_Subscribed = false;

  // Tally.
  std::int32_t m_SceneId = 0;
  std::int32_t m_LayoutId = 0;
  std::vector<core::TargetKind> m_TallyKinds;
  std::vector<TargetTallyItem*> m_TallyItems;
  std::vector<Handle> m_TallyItemWidgets;
  // Kinds in the order their first item was added, with their standing items.
  std::vector<std::pair<core::TargetKind, std::vector<TargetTallyItem*>>> m_ItemsByKind;
  std::vector<TargetTallyItem*> m_ShownItems;
  std::vector<core::TargetKind> m_PendingKills;
  bool m_TallyReady = true;
  float m_ItemWidth = 50.0f;

  // Notices and timer.
  core::GameTimerPtr m_KillBannerTimer;
  core::GameTimerPtr m_HeadshotTimer;
  bool m_HasTimeLimit = false;
  double m_TrialRequestTime = 0.0;
  std::optional<std::int32_t> m_TrialGunId;

  // Bullet row.
  std::vector<Handle> m_BulletIcons;

  framework::LifeToken m_Life;

  static inline IBattleHudServices* s_Services = nullptr;
};

}  // namespace sniper::level
