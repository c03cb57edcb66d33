/*
 * Runs the screen shown when a level ends: OnOpen reads the outcome and fills in rewards, unlock
 * progress, a trial gun offer and a scene picture, and the buttons lead to a claim, a retry or the
 * next level. A claim worth coins starts a coin flight that is given a level-leave event;
 * OnLevelLeave answers that event by leaving, or by redrawing the screen when its proceed flag is
 * false. m_ClaimPending holds off further presses meanwhile. Late callbacks carry a check from
 * Opening() and do nothing once it fails, while StopPending ends the crate timer and the bar
 * tween.
 */
#include "screens/LevelResultForm.h"

#include <any>
#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/ToastTipComponent.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/modules/DataComponent.h"
#include "data/modules/GunDataModule.h"
#include "data/modules/UnlockDataModule.h"
#include "data/server/ServerSettings.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/event/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudTweens.h"
#include "screens/GunInfoPanel.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// Names the fields a screen file may give this component and how each is read: one widget path, a
// list of paths, or plain text. The names looked up in the methods below must match these entries
// letter for letter.
constexpr core::ScreenFields::FieldRule kFields[] = {
    // Widgets.
    {"m_RewardPanelAnimator", Path},
    {"m_KillCountText", Path},
    {"m_KillRewardText", Path},
    {"m_HeadKillCountText", Path},
    {"m_HeadKillRewardText", Path},
    {"m_DoubleKillCountText", Path},
    {"m_DoubleKillRewardText", Path},
    {"m_TotalRewardText", Path},
    {"m_WinObjects", PathList},
    {"m_LoseObjects", PathList},
    {"m_LevelNumberTexts", PathList},
    {"m_WinArrow", Path},
    {"m_LoseArrow", Path},
    {"m_FirstLevelObjects", PathList},
    {"m_TrialGunPicture", Path},
    {"m_ScenePicture", Path},
    {"m_UnlockBox", Path},
    {"m_ProgressBar", Path},
    {"m_ProgressText", Path},
    {"m_BoxAnimator", Path},
    {"m_AgainObject", Path},
    {"m_TrialGunButtonObject", Path},
    {"_nextLevelBtn_Obj", Path},
    {"m_NoThanksButton", Path},
    {"m_DoubleRewardButton", Path},
    {"m_DoubleRewardAnimator", Path},
    {"_nextLevel_Btn", Path},
    {"m_AgainButton", Path},
    {"m_TrialGunButton", Path},
    {"m_MultiplierText", Path},
    {"m_NoTrialObjects", PathList},
    // Sprites of the double-reward button.
    {"m_DisabledSprite", Text},
    {"m_PressedSprite", Text},
    // Fixed texts.
    {"rewardState", Text},
    {"boxOpenState", Text},
    {"boxFillState", Text},
    {"boxIdleState", Text},
    {"rewardFormat", Text},
    {"percentFormat", Text},
    {"plainFlightKey", Text},
    {"adFlightKey", Text},
    {"doubleRewardTag", Text},
    {"trialGunTag", Text},
    {"rewardedVideoNode", Text},
    {"scenePictureFormat", Text},
    {"m_GunInfo", Path},
    {"m_TrialAttributePanel", Path},
    // Unused by the logic, kept for the layout tools.
    {"m_OverlayRenderers", PathList},
};

// Two different slots let the same object hold both subscriptions and remove each by its own key.
enum Slot : std::intptr_t { kLeaveSlot = 1, kCoinFlySlot = 2 };

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

// Handlers run before this returns, which LeaveLevel relies on. Without a bus the pooled event is
// given back here.
void FireNow(framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->FireNow(nullptr, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

// Accepts a list that starts with a bool, or a lone bool. Everything else, such as an empty list
// or a list starting with a number, is logged and counts as a loss, so no reward is shown by
// mistake.
bool OutcomeOf(const framework::UserData& userData) {
  if (const auto* args = std::any_cast<std::vector<std::any>>(&userData); args != nullptr && !args->empty()) {
    if (const bool* won = std::any_cast<bool>(&args->front())) {
      return *won;
    }
  }
  if (const bool* won = std::any_cast<bool>(&userData)) {
    return *won;
  }
  core::GameLog::Error("LevelResultForm: opened without the outcome; it shows a loss");
  return false;
}

std::string FormatInt(long long value) { return std::to_string(value); }

// Pictures are named from inside the textures folder.
std::string TextureNameOf(std::string_view assetPath) {
  constexpr std::string_view kTexturesFolder = "textures/";
  // "textures/scenes/a" becomes "scenes/a"; a path without the prefix passes through unchanged.
  if (assetPath.starts_with(kTexturesFolder)) {
    assetPath.remove_prefix(kTexturesFolder.size());
  }
  return std::string(assetPath);
}

}  // namespace

void LevelResultForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
}

// A screen destroyed without a close still has handlers on the bus that capture it, so they are
// removed here.
LevelResultForm::~LevelResultForm() { UnsubscribeEvents(); }

// Each row is rounded up on its own and the total adds the rounded rows, so the total matches what
// the player sees. Rates 10.5 and 5.25 with 3 kills and 2 head kills give 31.5 and 10.5, shown as
// 32 and 11, total 43; rounding the plain sum would give 42.
LevelRewards LevelResultForm::ComputeRewardTable(double killRate, double headKillRate, double doubleKillRate,
                                                 int killCount, int headKills, int doubleKills) {
  LevelRewards rewards;
  rewards.KillCount = killCount;
  rewards.HeadKillCount = headKills;
  rewards.DoubleKillCount = doubleKills;
  const auto ceilProduct = [](double rate, int count) {
    // The product is taken in float before rounding up. Switching to double can move a reward by
    // one where the product lies next to a whole number.
    return static_cast<int>(std::ceil(static_cast<float>(rate) * static_cast<float>(count)));
  };
  rewards.KillReward = ceilProduct(killRate, killCount);
  rewards.HeadKillReward = ceilProduct(headKillRate, headKills);
  rewards.DoubleKillReward = ceilProduct(doubleKillRate, doubleKills);
  rewards.TotalReward =
      static_cast<float>(rewards.KillReward + rewards.HeadKillReward + rewards.DoubleKillReward);
  return rewards;
}

// --- Life cycle ------------------------------------------------------------------------------

void LevelResultForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  m_Levels = FindModule<data::LevelDataModule>();
  m_Unlocks = FindModule<data::UnlockDataModule>();
  // This is just logged: ShowLevelRow walks however many texts the list names.
  if (HasFields() && FieldList("m_LevelNumberTexts").size() != 3) {
    core::GameLog::Error("LevelResultForm: m_LevelNumberTexts names {} texts, not 3",
                         FieldList("m_LevelNumberTexts").size());
  }
  const core::ScreenFields& f = Fields();
  m_DisabledSprite = f.Text("m_DisabledSprite");
  m_PressedSprite = f.Text("m_PressedSprite");
  // The member's present value is passed as the fallback, so a default set in the class holds when
  // the file leaves the field out. The two sprites and the scene picture format are read without
  // such a fallback.
  m_RewardState = f.Text("rewardState", m_RewardState);
  m_BoxOpenState = f.Text("boxOpenState", m_BoxOpenState);
  m_BoxFillState = f.Text("boxFillState", m_BoxFillState);
  m_BoxIdleState = f.Text("boxIdleState", m_BoxIdleState);
  m_RewardFormat = f.Text("rewardFormat", m_RewardFormat);
  m_PercentFormat = f.Text("percentFormat", m_PercentFormat);
  m_PlainFlightKey = f.Text("plainFlightKey", m_PlainFlightKey);
  m_AdFlightKey = f.Text("adFlightKey", m_AdFlightKey);
  m_DoubleRewardTag = f.Text("doubleRewardTag", m_DoubleRewardTag);
  m_TrialGunTag = f.Text("trialGunTag", m_TrialGunTag);
  m_ScenePictureFormat = f.Text("scenePictureFormat");
  Bind(Field("m_NoThanksButton"), [this] { OnClaimPlain(); });
  Bind(Field("m_DoubleRewardButton"), [this] { OnClaimWithAd(); });
  Bind(Field("m_AgainButton"), [this] { OnAgain(); });
  Bind(Field("m_TrialGunButton"), [this] { OnTryGunWithAd(); });
  // This button is bound with no click sound, while the four above take the default of Bind.
  Bind(
      Field("_nextLevel_Btn"), [this] { OnNextLevel(); }, core::UISoundId::None);
}

void LevelResultForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // The instance can be opened again, and a flag left set by the last claim would make the buttons
  // ignore presses.
  m_ClaimPending = false;
  m_ScenePicture.clear();
  SubscribeEvents();

  m_IsSuccess = OutcomeOf(userData);
  ShowMultiplier(kAdMultiplier);
  // After a win this id is taken to have moved on already, so the level just won is this value
  // minus one; after a loss it is the level that was lost.
  m_CurrentLevelId = m_Levels != nullptr ? m_Levels->GetCurrentLevelId() : 1;

  SetClaimControls(true);
  framework::SoundManager* sound = core::GameManager::Sound();
  core::SoundHelper::StopMusic(sound);
  m_ResultSoundId = core::SoundHelper::PlayUiSound(
      sound, m_IsSuccess ? core::UISoundId::ui_resultwin : core::UISoundId::ui_resultfail);
  Fire(core::CoinsRefreshEventArgs::Create(true));

  // The order matters: ShowUnlockProgress may switch off the claim controls enabled above, and
  // ShowScenePicture reads the m_TrialOffered flag that ShowTrialOffer sets.
  ShowLevelRow();
  ComputeRewards();
  ShowUnlockProgress();
  ShowTrialOffer();
  ShowScenePicture(m_CurrentLevelId - 1);

  SetActive(FieldList("m_WinObjects"), m_IsSuccess);
  SetActive(FieldList("m_LoseObjects"), !m_IsSuccess);
  if (auto* animator = Get<level::HudAnimator>(Field("m_RewardPanelAnimator"))) {
    // The panel starts its reward state from time 0, and the zero-length update applies that pose
    // at once, so the pose of an earlier opening does not linger for a frame.
    animator->Play(m_RewardState, 0, 0.0f);
    animator->Update(0.0f);
  }
}

void LevelResultForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  UnsubscribeEvents();
  // Ends the bar tween and the crate timer, so neither can open an unlock box after the screen is
  // gone.
  StopPending();
  m_ScenePicture.clear();
  RewardScreenServices::GunDisplay().UnloadShowTextures();
  // At shutdown the steps below are skipped: the panel is not moved home, no new offer is picked
  // and the sound is not stopped.
  if (isShutdown) {
    return;
  }
  ReturnTrialPanel();
  // The flag is set just by a loss that showed an offer, so a win leaves the current pick alone.
  if (m_TrialOffered) {
    RewardScreenServices::GunDisplay().RepickOffer();
  }
  if (m_ResultSoundId) {
    // The jingle may have ended by itself, hence the playing check. The id is dropped afterwards
    // so that a later close does not act on an old sound.
    if (framework::SoundManager* sound = core::GameManager::Sound(); sound != nullptr && sound->IsPlaying(*m_ResultSoundId)) {
      sound->StopSound(*m_ResultSoundId);
    }
    m_ResultSoundId.reset();
  }
}

void LevelResultForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  // A non-null m_SubscribedBus means the handlers are already in place, and a second open must not
  // add them twice.
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::LevelLeaveEventArgs::EventId(), {this, kLeaveSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   // The cast holds because this handler is registered under the id of
                   // LevelLeaveEventArgs.
                   const auto& leave = static_cast<const core::LevelLeaveEventArgs&>(e);
                   OnLevelLeave(leave.GetProceed(), leave.IsNextLevel());
                 });
  bus->Subscribe(core::CoinFlyEventArgs::EventId(), {this, kCoinFlySlot},
                 [this](const void*, const framework::GameEventArgs&) { OnCoinFly(); });
}

void LevelResultForm::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  m_SubscribedBus = nullptr;
  // The remembered pointer is compared before it is used: if the game manager now has another bus
  // or none, the old one may be gone and is not touched.
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::LevelLeaveEventArgs::EventId(), {this, kLeaveSlot});
  bus->Unsubscribe(core::CoinFlyEventArgs::EventId(), {this, kCoinFlySlot});
}

// Can be called at any time and more than once. Dropping the timer handle also makes
// IsCrateTimerPending report false.
void LevelResultForm::StopPending() {
  core::GameUtility::CancelTimer(m_CrateTimer);
  m_CrateTimer.reset();
  m_BarTween.Kill();
}

bool LevelResultForm::IsCrateTimerPending() const { return m_CrateTimer != nullptr && !m_CrateTimer->IsDone(); }

// --- Layout ----------------------------------------------------------------------------------

void LevelResultForm::ShowLevelRow() {
  SetActive(Field("m_WinArrow"), m_IsSuccess);
  SetActive(Field("m_LoseArrow"), !m_IsSuccess);
  // Puts the finished level in the middle of a three-text row. A win with current id 5 uses k = 2
  // and shows 3, 4, 5, with 4 just won; a loss at 5 uses k = 1 and shows 4, 5, 6. The first
  // objects are hidden when their number would be 0, as for a win with id 2, which gives 0, 1, 2.
  const int k = m_IsSuccess ? 2 : 1;
  SetActive(FieldList("m_FirstLevelObjects"), m_CurrentLevelId > k);
  for (std::size_t i = 0; i < FieldList("m_LevelNumberTexts").size(); ++i) {
    SetText(FieldList("m_LevelNumberTexts")[i], FormatInt(static_cast<long long>(i) + m_CurrentLevelId - k));
  }
}

std::string LevelResultForm::FormatReward(double value) const {
  return core::GameUtility::FormatText(m_RewardFormat,
                                       {core::GameUtility::FormatLargeNumber(static_cast<float>(value))});
}

void LevelResultForm::ComputeRewards() {
  // Starting from zeros makes a loss show empty rows, and its zero total makes Claim leave without
  // a coin flight.
  m_Rewards = {};
  if (m_IsSuccess && m_Levels != nullptr) {
    const std::int32_t won = m_Levels->GetPlayableLevelId() - 1;
    // The cast gives null when there is no run or it is of another type; head and double kills
    // then count as 0. The kill count does not depend on it, as it is the level's target count.
    const auto* session = dynamic_cast<const data::LevelSessionData*>(m_Levels->GetCurrentRun());
    m_Rewards = ComputeRewardTable(m_Levels->GetTargetReward(won), m_Levels->GetTargetRewardScaledA(won),
                                   m_Levels->GetTargetRewardScaledB(won), m_Levels->GetPassTargetCount(won),
                                   session != nullptr ? session->HeadKillCount : 0,
                                   session != nullptr ? session->MultiKillCount : 0);
  }
  ShowRewardTexts();
}

void LevelResultForm::ShowRewardTexts() {
  SetText(Field("m_KillCountText"), FormatReward(m_Rewards.KillCount));
  SetText(Field("m_KillRewardText"), FormatReward(m_Rewards.KillReward));
  SetText(Field("m_HeadKillCountText"), FormatReward(m_Rewards.HeadKillCount));
  SetText(Field("m_HeadKillRewardText"), FormatReward(m_Rewards.HeadKillReward));
  SetText(Field("m_DoubleKillCountText"), FormatReward(m_Rewards.DoubleKillCount));
  SetText(Field("m_DoubleKillRewardText"), FormatReward(m_Rewards.DoubleKillReward));
  SetText(Field("m_TotalRewardText"), FormatReward(m_Rewards.TotalReward));
}

void LevelResultForm::SetBarWidth(float width) {
  if (engine::ui::Widget* bar = FieldWidget("m_ProgressBar")) {
    bar->Rect().SetSize({width, kProgressBarHeight});
  }
}

// The percentage is read back from the bar's present width, so the text follows the tween frame by
// frame: a bar at a quarter of its full width shows 25. A missing bar shows 0.
void LevelResultForm::ShowBarPercent() {
  engine::ui::Widget* bar = FieldWidget("m_ProgressBar");
  const double ratio = bar != nullptr ? bar->Rect().GetSize().x / kProgressBarWidth : 0.0;
  // The ratio to the nearest hundredth (halves to even), as a percentage.
  SetText(Field("m_ProgressText"),
          core::GameUtility::FormatText(m_PercentFormat, {FormatInt(std::llrint(ratio * 100.0))}));
}

void LevelResultForm::ShowUnlockProgress() {
  const std::int32_t won = m_CurrentLevelId - 1;
  // This is the reverse of the win test in ShowScenePicture, so the box and the picture do not
  // share the screen after a win.
  const bool shown = m_IsSuccess && m_Unlocks != nullptr && m_Unlocks->HasNextUnlockLevel(won);
  SetActive(Field("m_UnlockBox"), shown);
  if (!shown) {
    return;
  }
  const bool unlockNow = m_Unlocks->IsUnlockLevel(m_CurrentLevelId);
  // A negative progress value is treated as an empty bar.
  const double from = std::max(m_Unlocks->GetUnlockProgress(won), 0.0);
  const double next = m_Unlocks->GetUnlockProgress(m_CurrentLevelId);
  // Zero or negative progress at the current level is taken as a full bar, so the bar does not run
  // backwards: 0.4 then 0.7 fills from 40% to 70%, while 0.75 then 0 fills from 75% to 100%.
  const double to = next > 0.0 ? next : 1.0;
  SetBarWidth(static_cast<float>(from) * kProgressBarWidth);
  ShowBarPercent();

  // A tween from an earlier call would go on writing the same width as the new one.
  m_BarTween.Kill();
  engine::ui::Widget* bar = FieldWidget("m_ProgressBar");
  auto* box = Get<level::HudAnimator>(Field("m_BoxAnimator"));
  const std::string boxState = unlockNow ? m_BoxOpenState : m_BoxFillState;
  if (bar != nullptr) {
    const framework::AliveCheck opening = Opening();
    // The tween lambdas hold a raw pointer to the bar, so the tween is tied to the widget's life
    // as well as to this opening.
    const framework::AliveCheck barAlive = level::hud_tweens::WidgetAlive(*bar);
    m_BarTween = level::hud_tweens::FloatTo(
        [bar] { return bar->Rect().GetSize().x; }, [bar](float w) { bar->Rect().SetSize({w, kProgressBarHeight}); },
        static_cast<float>(to) * kProgressBarWidth, unlockNow ? kUnlockFillSeconds : kFillSeconds,
        [opening, barAlive] { return opening() && barAlive(); });
    // The box animation starts with the tween rather than here, so both run together.
    m_BarTween.OnStart([box, boxState] {
      if (box != nullptr) {
        box->Play(boxState);
      }
    });
    m_BarTween.OnUpdate([this] { ShowBarPercent(); });
    m_BarTween.OnComplete([this, unlockNow] { OnBarFilled(unlockNow); });
    if (!m_BarTween.IsActive()) {
      // Without a tween manager the bar is full already.
      if (box != nullptr) {
        box->Play(boxState);
      }
      ShowBarPercent();
      OnBarFilled(unlockNow);
    }
  }
  SetClaimControls(!unlockNow);
}

void LevelResultForm::OnBarFilled(bool unlockNow) {
  // An ordinary fill ends here; just a fill that reaches an unlock goes on to the sound and the
  // box.
  if (!unlockNow || m_Unlocks == nullptr) {
    return;
  }
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::openreward);
  const data::UnlockEntry* entry = m_Unlocks->GetUnlockEntryAtLevel(m_CurrentLevelId);
  if (entry == nullptr) {
    // With nothing to unlock no popup will follow, so the state after a popup is restored right
    // away.
    RefreshAfterPopup();
    return;
  }
  core::GameUtility::CancelTimer(m_CrateTimer);
  core::GameTimerComponent* timers = core::GameManager::Timer();
  // The entry is copied because the timer fires later, when the module's own entry may have
  // changed or moved.
  const data::UnlockEntry unlocked = *entry;
  if (timers == nullptr) {
    OpenUnlockBox(unlocked);
    // Without a timer component the box opens at once instead of not at all.
    return;
  }
  m_CrateTimer = timers->AddTimer(
      kCrateDelaySeconds, [this, unlocked] { OpenUnlockBox(unlocked); }, nullptr, false, true, Opening());
}

// Once a box does open, the redraw waits for a level-leave event with a false proceed flag, which
// OnLevelLeave turns into RefreshAfterPopup.
void LevelResultForm::OpenUnlockBox(const data::UnlockEntry& entry) {
  const bool boxKind = entry.Kind == core::ItemKind::Hero || entry.Kind == core::ItemKind::Gun ||
                       entry.Kind == core::ItemKind::Component;
  // No box screen means no close event to wait for: the controls come back at once.
  if (!boxKind || !RewardScreenServices::UnlockBoxes().OpenUnlockBox(entry.Kind, entry.TargetId)) {
    RefreshAfterPopup();
  }
}

void LevelResultForm::ShowTrialAttributes(const core::ports::TrialGunOffer& offer) {
  // Above every screen, on the tip layer, and home again when the screen closes.
  engine::ui::Widget* trialPanel = FieldWidget("m_TrialAttributePanel");
  if (const core::ToastTipComponent* tips = core::GameManager::ToastTip(); tips != nullptr && trialPanel != nullptr) {
    // The home is recorded once. If the panel were still on the tip layer at a later opening,
    // recording again would make that layer its home.
    if (m_TrialPanelHome.IsNull() && trialPanel->Parent() != nullptr) {
      m_TrialPanelHome = trialPanel->Parent()->Handle();
    }
    tips->Adopt(*trialPanel);
  }
  const data::DataComponent* modules = core::GameManager::DataModules();
  const auto* guns = modules != nullptr ? modules->TryGetData<data::GunDataModule>() : nullptr;
  if (engine::ui::Widget* panel = FieldWidget("m_GunInfo"); panel != nullptr && guns != nullptr) {
    GunInfoPanel(*panel).ShowGunConfig(*guns, offer.gunId, 0.0f);
  }
}

void LevelResultForm::ReturnTrialPanel() {
  engine::ui::Widget* trialPanel = FieldWidget("m_TrialAttributePanel");
  engine::ui::Widget* home = W(m_TrialPanelHome);
  // Does nothing when the panel was not moved or is already back. After the move the local
  // position, rotation and scale are reset, so nothing is kept from the tip layer.
  if (trialPanel != nullptr && home != nullptr && trialPanel->Parent() != home) {
    trialPanel->SetParent(home);
    trialPanel->Rect().SetLocalPosition(glm::vec3(0.0f));
    trialPanel->Rect().SetLocalRotationDegrees(0.0f);
    trialPanel->Rect().SetLocalScale(glm::vec3(1.0f));
  }
}

void LevelResultForm::ShowTrialOffer() {
  // An offer from an earlier opening must not survive into a win, where the trial button's handler
  // would still find it.
  m_OfferedTrialConfig.reset();
  m_TrialOffered = false;
  if (!m_IsSuccess) {
    core::ports::ITrialGunOffers& offers = RewardScreenServices::TrialOffers();
    m_OfferedTrialConfig = offers.GetOfferedConfig();
    m_TrialOffered = m_OfferedTrialConfig.has_value();
    if (m_TrialOffered) {
      offers.ApplyTryGunParts(*m_OfferedTrialConfig);
      RewardScreenServices::GunDisplay().ShowTrialGun(*m_OfferedTrialConfig);
      ShowTrialAttributes(*m_OfferedTrialConfig);
    }
  }
  // Shown only while a trial gun is offered: a win offers none, so they go whatever the file says,
  // and so does the trial gun's picture, which nothing fills (it would draw as a white frame).
  SetActive(FieldList("m_NoTrialObjects"), m_TrialOffered);
  SetActive(Field("m_TrialGunPicture"), false);
  SetActive(Field("m_AgainObject"), !m_TrialOffered);
  SetActive(Field("m_TrialGunButtonObject"), m_TrialOffered);
}

void LevelResultForm::ShowScenePicture(std::int32_t levelId) {
  // After a win the picture takes the place of the unlock box, and after a loss that of the trial
  // gun, so it shows just when the other does not.
  const bool shown = m_IsSuccess ? (m_Unlocks == nullptr || !m_Unlocks->HasNextUnlockLevel(levelId)) : !m_TrialOffered;
  engine::ui::Widget* picture = FieldWidget("m_ScenePicture");
  framework::ResourceManager* resources = core::GameManager::Resource();
  // Not shown, it must not keep an earlier opening's picture (or draw an empty white frame) where
  // the trial gun stands.
  if (picture != nullptr) {
    picture->SetActive(shown);
  }
  if (!shown || picture == nullptr || resources == nullptr) {
    return;
  }
  // Until its texture arrives an empty picture would draw as a white frame.
  if (auto* raw = picture->GetComponent<engine::ui::RawImage>()) {
    // The image stays disabled until the success callback has set a texture; if the load fails it
    // simply remains hidden.
    raw->SetEnabled(false);
  }
  engine::Random* random = core::GameManager::Random();
  // Pictures are numbered from 1, and number 1 is used when there is no random source.
  const int number = random != nullptr ? random->Range(1, kScenePictureCount + 1) : 1;
  // A format from the screen file takes precedence; without one the built-in asset path for the
  // number is used.
  const std::string asset = m_ScenePictureFormat.empty()
                                ? data::AssetPathHelper::ResultSceneTexturePath(number)
                                : core::GameUtility::FormatText(m_ScenePictureFormat, {FormatInt(number)});
  const framework::AliveCheck opening = Opening();
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, opening](const std::string& name, const std::string&, const std::any&) {
    // The check comes before anything of this object is touched, as the load may finish after the
    // screen was closed or opened again.
    if (!opening()) {
      return;
    }
    m_ScenePicture = name;
    // The widget is looked up afresh rather than captured, so the callback does not depend on a
    // pointer taken when the load began.
    if (auto* raw = Get<engine::ui::RawImage>(Field("m_ScenePicture"))) {
      raw->SetTexture(TextureNameOf(name));
      raw->SetEnabled(true);
    }
  };
  callbacks.failure = [opening](const std::string& name, const std::string& reason, const std::any&) {
    // A failure that arrives after the opening has ended concerns nobody and is not logged.
    if (opening()) {
      core::GameLog::Error("LevelResultForm: the scene picture {} did not load: {}", name, reason);
    }
  };
  resources->LoadAsset(asset, std::move(callbacks));
}

void LevelResultForm::SetClaimControls(bool enabled) {
  m_ClaimControlsEnabled = enabled;
  if (engine::ui::Widget* doubleButton = FieldWidget("m_DoubleRewardButton")) {
    doubleButton->SetActive(false);
    if (auto* image = doubleButton->GetComponent<engine::ui::Image>()) {
      image->SetSprite(enabled ? m_DisabledSprite : m_PressedSprite);
    }
  }
  if (auto* animator = Get<level::HudAnimator>(Field("m_DoubleRewardAnimator"))) {
    animator->SetEnabled(enabled);
  }
  // The button component is disabled, not the widget, so it stays visible but takes no part; the
  // next-level object below is hidden altogether.
  if (auto* button = Get<engine::ui::Button>(Field("m_NoThanksButton"))) {
    button->SetEnabled(enabled);
  }
  SetActive(Field("_nextLevelBtn_Obj"), enabled);
}

void LevelResultForm::RefreshAfterPopup() {
  // The tween has to stop before the bar is set to 0, or its next step would write the old width
  // back.
  StopPending();
  // The test uses the current level, not the one before it as in OnOpen: that unlock has been
  // dealt with, and the bar starts again from 0 towards the next one.
  const bool hasNext = m_Unlocks != nullptr && m_Unlocks->HasNextUnlockLevel(m_CurrentLevelId);
  SetActive(Field("m_UnlockBox"), hasNext);
  if (auto* box = Get<level::HudAnimator>(Field("m_BoxAnimator"))) {
    box->Play(m_BoxIdleState);
  }
  SetBarWidth(0.0f);
  ShowBarPercent();
  ShowRewardTexts();
  SetClaimControls(true);
  // Takes the same level id as the unlock test above, so after a win the picture appears exactly
  // when the box is hidden.
  ShowScenePicture(m_CurrentLevelId);
}

// --- Events ----------------------------------------------------------------------------------

void LevelResultForm::OnLevelLeave(bool leave, bool isNextLevel) {
  // A true flag normally comes from the event Claim hands to the coin flight; a false one keeps
  // the screen open and redraws it.
  if (leave) {
    LeaveLevel(isNextLevel);
  } else {
    RefreshAfterPopup();
  }
}

void LevelResultForm::OnCoinFly() {
  if (auto* animator = Get<level::HudAnimator>(Field("m_RewardPanelAnimator"))) {
    // Jumps to the end of the reward state, where OnOpen started it from 0, so the panel is in its
    // final pose while the coins fly.
    animator->Play(m_RewardState, 0, 1.0f);
    animator->Update(0.0f);
  }
}

// --- Claims and exits ------------------------------------------------------------------------

void LevelResultForm::OnNextLevel() {
  if (IsClaimPending()) {
    return;
  }
  if (data::ServerSettings::GetInstance().GetInterstitialMode() == 1) {
    // Set before the ad is requested, so a second press while it is up does nothing.
    m_ClaimPending = true;
    const framework::AliveCheck opening = Opening();
    RewardScreenServices::Interstitials().TryShowAfterLevel([this, opening] {
      if (opening()) {
        // The ad's hold is released first; Claim sets the flag again if there are coins to fly.
        m_ClaimPending = false;
        ClaimAndGoNext(true);
      }
    });
    return;
  }
  ClaimAndGoNext(true);
}

void LevelResultForm::OnClaimPlain() {
  if (!IsClaimPending()) {
    ClaimAndGoNext(false);
  }
}

void LevelResultForm::ClaimAndGoNext(bool goNext) {
  // Total, offer and the declined flag are copied before Claim, which closes the screen on the
  // spot when the total is 0.
  const double total = m_Rewards.TotalReward;
  const core::ports::TrialGunOffer offer = m_OfferedTrialConfig.value_or(core::ports::TrialGunOffer{});
  // Claiming after a loss with a trial gun on offer counts as turning the offer down, which is
  // reported below.
  const bool declinedTrial = !m_IsSuccess && m_TrialOffered;
  Claim(total, Field("m_NoThanksButton"), m_PlainFlightKey, goNext);
  // Leaving at once may already have closed the screen; the reports need none of it.
  core::ports::IRewardAnalytics& analytics = RewardScreenServices::Analytics();
  analytics.ReportLevelRewardClaimed(static_cast<int>(total), false);
  if (declinedTrial) {
    analytics.ReportTrialGunOffer(false, false, RewardScreenServices::GunDisplay().OfferKey(offer),
                                  kResultScreenPlace);
  }
}

void LevelResultForm::Claim(double amount, Handle startButton, const std::string& flightKey, bool goNext) {
  // With coins to pay, the leave event goes along with the flight and the level is left when it
  // arrives. With 0 there is no flight to carry it, so the level is left directly; otherwise the
  // screen would wait for an event that does not come.
  if (amount != 0.0) {
    m_ClaimPending = true;
    FlyCoins(amount, WorldCenter(startButton), flightKey, core::LevelLeaveEventArgs::Create(true, goNext));
    SetClaimControls(false);
    return;
  }
  LeaveLevel(goNext);
}

void LevelResultForm::OnClaimWithAd() {
  if (!IsClaimPending()) {
    WatchVideo(m_DoubleRewardTag, [this](bool watched) { OnAdClaimResult(watched); });
  }
}

void LevelResultForm::OnAdClaimResult(bool shown) {
  // The report is made whether or not the video was watched; the reward needs a watched one.
  ReportVideo(m_DoubleRewardTag, shown);
  if (!shown) {
    return;
  }
  // The multiplier applies to the rounded total, not to the separate rows.
  const double amount = static_cast<double>(m_Rewards.TotalReward) * kAdMultiplier;
  // The false flag means no next-level request: after the coins land the level is left as with the
  // plain claim button.
  Claim(amount, Field("m_DoubleRewardButton"), m_AdFlightKey, false);
  RewardScreenServices::Analytics().ReportLevelRewardClaimed(static_cast<int>(amount), true);
}

void LevelResultForm::OnTryGunWithAd() {
  if (!IsClaimPending() && m_OfferedTrialConfig) {
    WatchVideo(m_TrialGunTag, [this](bool watched) { OnTryGunAdResult(watched); });
  }
}

void LevelResultForm::OnTryGunAdResult(bool shown) {
  ReportVideo(m_TrialGunTag, shown);
  // The offer is tested again because the answer arrives some time after the press.
  if (!shown || !m_OfferedTrialConfig) {
    return;
  }
  // A copy keeps the offer usable in the calls below, whatever happens to the member.
  const core::ports::TrialGunOffer offer = *m_OfferedTrialConfig;
  RewardScreenServices::TrialOffers().UseTryGun(offer, kResultScreenPlace);
  RewardScreenServices::Analytics().ReportTrialGunOffer(true, true, RewardScreenServices::GunDisplay().OfferKey(offer),
                                                        kResultScreenPlace);
  // The module pointer is copied to a local so that no member is read after the close; OnAgain and
  // LeaveLevel do the same.
  data::LevelDataModule* levels = m_Levels;
  CloseAndRelease();
  if (levels != nullptr) {
    levels->RestartLevel();
  }
}

void LevelResultForm::OnAgain() {
  // Drops the trial use before the restart, so a plain retry does not carry on with a trial gun.
  RewardScreenServices::TrialOffers().ClearCurrentUse();
  data::LevelDataModule* levels = m_Levels;
  CloseAndRelease();
  if (levels != nullptr) {
    levels->RestartLevel();
  }
}

void LevelResultForm::LeaveLevel(bool goNext) {
  if (goNext) {
    // The level phase reads the request while the exit below is dispatched.
    FireNow(core::NextLevelRequestEventArgs::Create(true));
  }
  data::LevelDataModule* levels = m_Levels;
  // The screen closes before the level is told to exit, so what the exit opens does not find this
  // one still up.
  CloseAndRelease();
  if (levels != nullptr) {
    levels->ExitLevel();
  }
}

// The common way out for retry, trial and leave. Services are released and pending work is stopped
// before Close, and the availability check prevents closing a screen that is already closed.
void LevelResultForm::CloseAndRelease() {
  RewardScreenServices::Ads().ReportAdOfferClosed();
  RewardScreenServices::GunDisplay().ReleaseShowcase();
  StopPending();
  if (IsAvailable()) {
    Close();
  }
}

}  // namespace sniper::screens
