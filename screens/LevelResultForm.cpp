#include "screens/LevelResultForm.h"

#include <any>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "core/GameManager.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LevelFlowEvents.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/screens/UIHelper.h"
#include "core/sound/SoundHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/level/LevelDataModule.h"
#include "data/level/LevelSessionData.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "data/modules/UnlockDataModule.h"
#include "data/server/ServerSettings.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"
#include "level/battle/BattleHudForm.h"
#include "level/battle/HudAnimator.h"
#include "level/battle/HudTweens.h"
#include "screens/FormFields.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

constexpr std::array<std::string_view, 47> kFieldNames = {
    // Widgets.
    "m_RewardPanelAnimator", "m_KillCountText", "m_KillRewardText", "m_HeadKillCountText", "m_HeadKillRewardText",
    "m_DoubleKillCountText", "m_DoubleKillRewardText", "m_TotalRewardText", "m_WinObjects", "m_LoseObjects",
    "m_LevelNumberTexts", "m_WinArrow", "m_LoseArrow", "m_FirstLevelObjects", "m_TrialGunPicture", "m_ScenePicture",
    "m_UnlockBox", "m_ProgressBar", "m_ProgressText", "m_BoxAnimator", "m_AgainObject", "m_TrialGunButtonObject",
    "_nextLevelBtn_Obj", "m_NoThanksButton", "m_DoubleRewardButton", "m_DoubleRewardAnimator", "_nextLevel_Btn",
    "m_AgainButton", "m_TrialGunButton", "m_MultiplierText", "m_NoTrialObjects",
    // Sprites of the double-reward button.
    "m_DisabledSprite", "m_PressedSprite",
    // Fixed texts.
    "rewardState", "boxOpenState", "boxFillState", "boxIdleState", "rewardFormat", "percentFormat", "plainFlightKey",
    "adFlightKey", "doubleRewardTag", "trialGunTag", "rewardedVideoNode", "scenePictureFormat",
    // Unused by the logic, kept for the layout tools.
    "m_TrialAttributePanel", "m_OverlayRenderers"};

enum Slot : std::intptr_t { kLeaveSlot = 1, kCoinFlySlot = 2 };

template <typename T>
T* FindModule() {
  data::DataComponent* modules = core::GameManager::DataModules();
  return modules != nullptr ? modules->TryGetData<T>() : nullptr;
}

void Fire(framework::GameEventArgs* e, bool now = false) {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr) {
    framework::ReferencePool::Release(e);
  } else if (now) {
    bus->FireNow(nullptr, e);
  } else {
    bus->Fire(nullptr, e);
  }
}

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

std::string Localized(core::TextId id, std::string_view fallback) {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  if (localization == nullptr) {
    return std::string(fallback);
  }
  std::string text = data::LocalizationHelper::GetText(*localization, id);
  return text.empty() ? std::string(fallback) : text;
}

std::string FormatInt(long long value) { return std::to_string(value); }

// Pictures are named from inside the textures folder.
std::string TextureNameOf(std::string_view assetPath) {
  constexpr std::string_view kTexturesFolder = "textures/";
  if (assetPath.starts_with(kTexturesFolder)) {
    assetPath.remove_prefix(kTexturesFolder.size());
  }
  return std::string(assetPath);
}

}  // namespace

void LevelResultForm::RegisterTypes() { FormFields::RegisterType(kTypeName, kFieldNames); }

LevelResultForm::~LevelResultForm() { UnsubscribeEvents(); }

LevelRewards LevelResultForm::ComputeRewardTable(double killRate, double headKillRate, double doubleKillRate,
                                                 int killCount, int headKills, int doubleKills) {
  LevelRewards rewards;
  rewards.KillCount = killCount;
  rewards.HeadKillCount = headKills;
  rewards.DoubleKillCount = doubleKills;
  const auto ceilProduct = [](double rate, int count) {
    return static_cast<int>(std::ceil(static_cast<float>(rate) * static_cast<float>(count)));
  };
  rewards.KillReward = ceilProduct(killRate, killCount);
  rewards.HeadKillReward = ceilProduct(headKillRate, headKills);
  rewards.DoubleKillReward = ceilProduct(doubleKillRate, doubleKills);
  rewards.TotalReward =
      static_cast<float>(rewards.KillReward + rewards.HeadKillReward + rewards.DoubleKillReward);
  return rewards;
}

// --- Widgets ---------------------------------------------------------------------------------

engine::ui::Widget* LevelResultForm::W(Handle handle) const {
  return handle.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(handle);
}

void LevelResultForm::SetActive(Handle handle, bool active) const {
  if (engine::ui::Widget* widget = W(handle)) {
    widget->SetActive(active);
  }
}

void LevelResultForm::SetActive(const std::vector<Handle>& handles, bool active) const {
  for (const Handle handle : handles) {
    SetActive(handle, active);
  }
}

void LevelResultForm::SetText(Handle handle, std::string text) const {
  engine::ui::Widget* widget = W(handle);
  if (auto* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr) {
    label->SetText(std::move(text));
  }
}

engine::ui::Widget* LevelResultForm::FieldWidget(std::string_view field) const {
  return m_Fields != nullptr && GetRoot() != nullptr ? m_Fields->Resolve(*GetRoot(), field) : nullptr;
}

std::vector<engine::ui::Widget*> LevelResultForm::FieldWidgets(std::string_view field) const {
  return m_Fields != nullptr && GetRoot() != nullptr ? m_Fields->ResolveList(*GetRoot(), field)
                                                     : std::vector<engine::ui::Widget*>{};
}

void LevelResultForm::ResolveFields() {
  engine::ui::Widget* root = GetRoot();
  m_Fields = FormFields::Of(root, kTypeName);
  if (m_Fields == nullptr) {
    return;
  }
  const auto one = [this, root](std::string_view field) {
    engine::ui::Widget* widget = m_Fields->Resolve(*root, field);
    return widget != nullptr ? widget->Handle() : Handle{};
  };
  const auto many = [this, root](std::string_view field) {
    std::vector<Handle> handles;
    for (engine::ui::Widget* widget : m_Fields->ResolveList(*root, field)) {
      handles.push_back(widget->Handle());
    }
    return handles;
  };
  m_RewardPanelAnimator = one("m_RewardPanelAnimator");
  m_KillCountText = one("m_KillCountText");
  m_KillRewardText = one("m_KillRewardText");
  m_HeadKillCountText = one("m_HeadKillCountText");
  m_HeadKillRewardText = one("m_HeadKillRewardText");
  m_DoubleKillCountText = one("m_DoubleKillCountText");
  m_DoubleKillRewardText = one("m_DoubleKillRewardText");
  m_TotalRewardText = one("m_TotalRewardText");
  m_WinObjects = many("m_WinObjects");
  m_LoseObjects = many("m_LoseObjects");
  m_LevelNumberTexts = many("m_LevelNumberTexts");
  if (m_LevelNumberTexts.size() != 3) {
    core::GameLog::Error("LevelResultForm: m_LevelNumberTexts names {} texts, not 3", m_LevelNumberTexts.size());
  }
  m_WinArrow = one("m_WinArrow");
  m_LoseArrow = one("m_LoseArrow");
  m_FirstLevelObjects = many("m_FirstLevelObjects");
  m_TrialGunPicture = one("m_TrialGunPicture");
  m_ScenePictureImage = one("m_ScenePicture");
  m_UnlockBox = one("m_UnlockBox");
  m_ProgressBar = one("m_ProgressBar");
  m_ProgressText = one("m_ProgressText");
  m_BoxAnimator = one("m_BoxAnimator");
  m_AgainObject = one("m_AgainObject");
  m_TrialGunButtonObject = one("m_TrialGunButtonObject");
  m_NextLevelObject = one("_nextLevelBtn_Obj");
  m_NoThanksButton = one("m_NoThanksButton");
  m_DoubleRewardButton = one("m_DoubleRewardButton");
  m_DoubleRewardAnimator = one("m_DoubleRewardAnimator");
  m_NextLevelButton = one("_nextLevel_Btn");
  m_AgainButton = one("m_AgainButton");
  m_TrialGunButton = one("m_TrialGunButton");
  m_MultiplierText = one("m_MultiplierText");
  m_NoTrialObjects = many("m_NoTrialObjects");
  m_DisabledSprite = m_Fields->Text("m_DisabledSprite");
  m_PressedSprite = m_Fields->Text("m_PressedSprite");
  m_RewardState = m_Fields->Text("rewardState", m_RewardState);
  m_BoxOpenState = m_Fields->Text("boxOpenState", m_BoxOpenState);
  m_BoxFillState = m_Fields->Text("boxFillState", m_BoxFillState);
  m_BoxIdleState = m_Fields->Text("boxIdleState", m_BoxIdleState);
  m_RewardFormat = m_Fields->Text("rewardFormat", m_RewardFormat);
  m_PercentFormat = m_Fields->Text("percentFormat", m_PercentFormat);
  m_PlainFlightKey = m_Fields->Text("plainFlightKey", m_PlainFlightKey);
  m_AdFlightKey = m_Fields->Text("adFlightKey", m_AdFlightKey);
  m_DoubleRewardTag = m_Fields->Text("doubleRewardTag", m_DoubleRewardTag);
  m_TrialGunTag = m_Fields->Text("trialGunTag", m_TrialGunTag);
  m_RewardedVideoNode = m_Fields->Text("rewardedVideoNode", m_RewardedVideoNode);
  m_ScenePictureFormat = m_Fields->Text("scenePictureFormat");
}

// --- Life cycle ------------------------------------------------------------------------------

void LevelResultForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  m_Levels = FindModule<data::LevelDataModule>();
  m_Unlocks = FindModule<data::UnlockDataModule>();
  ResolveFields();
  const auto bind = [this](Handle handle, core::UIHelper::ScreenAction action, bool withSound) {
    engine::ui::Widget* widget = W(handle);
    auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr) {
      return;
    }
    if (withSound) {
      core::UIHelper::BindButtonWithSound(*button, std::move(action), core::UISoundId::ui_button);
    } else {
      core::UIHelper::BindButton(*button, std::move(action));
    }
  };
  bind(m_NoThanksButton, [this] { OnClaimPlain(); }, true);
  bind(m_DoubleRewardButton, [this] { OnClaimWithAd(); }, true);
  bind(m_AgainButton, [this] { OnAgain(); }, true);
  bind(m_TrialGunButton, [this] { OnTryGunWithAd(); }, true);
  bind(m_NextLevelButton, [this] { OnNextLevel(); }, false);
}

void LevelResultForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  m_Opening = std::make_unique<framework::LifeToken>();
  m_ClaimPending = false;
  m_ScenePicture.clear();
  SubscribeEvents();

  m_IsSuccess = OutcomeOf(userData);
  SetText(m_MultiplierText,
          level::BattleHudForm::FormatText(Localized(core::TextId::Mul, "x{0}"), {FormatInt(kAdMultiplier)}));
  m_CurrentLevelId = m_Levels != nullptr ? m_Levels->GetCurrentLevelId() : 1;
  RewardScreenServices::GunDisplay().ClearGunInfo();

  SetClaimControls(true);
  framework::SoundManager* sound = core::GameManager::Sound();
  core::SoundHelper::StopMusic(sound);
  m_ResultSoundId = core::SoundHelper::PlayUiSound(
      sound, m_IsSuccess ? core::UISoundId::ui_resultwin : core::UISoundId::ui_resultfail);
  if (!core::UIHelper::HasForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm)) {
    core::UIHelper::OpenForm(core::GameManager::UI(), core::UIFormId::UITopCoinForm);
  }
  Fire(core::CoinsRefreshEventArgs::Create(true));

  ShowLevelRow();
  ComputeRewards();
  ShowUnlockProgress();
  ShowTrialOffer();
  ShowScenePicture(m_CurrentLevelId - 1);

  SetActive(m_WinObjects, m_IsSuccess);
  SetActive(m_LoseObjects, !m_IsSuccess);
  engine::ui::Widget* panel = W(m_RewardPanelAnimator);
  if (auto* animator = panel != nullptr ? panel->GetComponent<level::HudAnimator>() : nullptr) {
    animator->Play(m_RewardState, 0, 0.0f);
    animator->Update(0.0f);
  }
}

void LevelResultForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  UnsubscribeEvents();
  StopPending();
  m_ScenePicture.clear();
  RewardScreenServices::GunDisplay().UnloadShowTextures();
  if (isShutdown) {
    return;
  }
  if (m_TrialOffered) {
    RewardScreenServices::GunDisplay().RepickOffer();
  }
  if (m_ResultSoundId) {
    if (framework::SoundManager* sound = core::GameManager::Sound(); sound != nullptr && sound->IsPlaying(*m_ResultSoundId)) {
      sound->StopSound(*m_ResultSoundId);
    }
    m_ResultSoundId.reset();
  }
}

void LevelResultForm::SubscribeEvents() {
  framework::EventBus* bus = core::GameManager::Event();
  if (bus == nullptr || m_SubscribedBus != nullptr) {
    return;
  }
  m_SubscribedBus = bus;
  bus->Subscribe(core::LevelLeaveEventArgs::EventId(), {this, kLeaveSlot},
                 [this](const void*, const framework::GameEventArgs& e) {
                   const auto& leave = static_cast<const core::LevelLeaveEventArgs&>(e);
                   OnLevelLeave(leave.GetProceed(), leave.IsNextLevel());
                 });
  bus->Subscribe(core::CoinFlyEventArgs::EventId(), {this, kCoinFlySlot},
                 [this](const void*, const framework::GameEventArgs&) { OnCoinFly(); });
}

void LevelResultForm::UnsubscribeEvents() {
  framework::EventBus* bus = m_SubscribedBus;
  m_SubscribedBus = nullptr;
  if (bus == nullptr || bus != core::GameManager::Event()) {
    return;
  }
  bus->Unsubscribe(core::LevelLeaveEventArgs::EventId(), {this, kLeaveSlot});
  bus->Unsubscribe(core::CoinFlyEventArgs::EventId(), {this, kCoinFlySlot});
}

void LevelResultForm::StopPending() {
  core::GameUtility::CancelTimer(m_CrateTimer);
  m_CrateTimer.reset();
  m_BarTween.Kill();
}

bool LevelResultForm::IsCrateTimerPending() const { return m_CrateTimer != nullptr && !m_CrateTimer->IsDone(); }

// --- Layout ----------------------------------------------------------------------------------

void LevelResultForm::ShowLevelRow() {
  SetActive(m_WinArrow, m_IsSuccess);
  SetActive(m_LoseArrow, !m_IsSuccess);
  const int k = m_IsSuccess ? 2 : 1;
  SetActive(m_FirstLevelObjects, m_CurrentLevelId > k);
  for (std::size_t i = 0; i < m_LevelNumberTexts.size(); ++i) {
    SetText(m_LevelNumberTexts[i], FormatInt(static_cast<long long>(i) + m_CurrentLevelId - k));
  }
}

std::string LevelResultForm::FormatReward(double value) const {
  return level::BattleHudForm::FormatText(m_RewardFormat,
                                          {core::GameUtility::FormatLargeNumber(static_cast<float>(value))});
}

void LevelResultForm::ComputeRewards() {
  m_Rewards = {};
  if (m_IsSuccess && m_Levels != nullptr) {
    const std::int32_t won = m_Levels->GetPlayableLevelId() - 1;
    const auto* session = dynamic_cast<const data::LevelSessionData*>(m_Levels->GetCurrentRun());
    m_Rewards = ComputeRewardTable(m_Levels->GetTargetReward(won), m_Levels->GetTargetRewardScaledA(won),
                                   m_Levels->GetTargetRewardScaledB(won), m_Levels->GetPassTargetCount(won),
                                   session != nullptr ? session->HeadKillCount : 0,
                                   session != nullptr ? session->MultiKillCount : 0);
  }
  ShowRewardTexts();
}

void LevelResultForm::ShowRewardTexts() {
  SetText(m_KillCountText, FormatReward(m_Rewards.KillCount));
  SetText(m_KillRewardText, FormatReward(m_Rewards.KillReward));
  SetText(m_HeadKillCountText, FormatReward(m_Rewards.HeadKillCount));
  SetText(m_HeadKillRewardText, FormatReward(m_Rewards.HeadKillReward));
  SetText(m_DoubleKillCountText, FormatReward(m_Rewards.DoubleKillCount));
  SetText(m_DoubleKillRewardText, FormatReward(m_Rewards.DoubleKillReward));
  SetText(m_TotalRewardText, FormatReward(m_Rewards.TotalReward));
}

void LevelResultForm::SetBarWidth(float width) {
  if (engine::ui::Widget* bar = W(m_ProgressBar)) {
    bar->Rect().SetSize({width, kProgressBarHeight});
  }
}

void LevelResultForm::ShowBarPercent() {
  engine::ui::Widget* bar = W(m_ProgressBar);
  const double ratio = bar != nullptr ? bar->Rect().GetSize().x / kProgressBarWidth : 0.0;
  // The ratio to the nearest hundredth (halves to even), as a percentage.
  SetText(m_ProgressText, level::BattleHudForm::FormatText(m_PercentFormat, {FormatInt(std::llrint(ratio * 100.0))}));
}

void LevelResultForm::ShowUnlockProgress() {
  const std::int32_t won = m_CurrentLevelId - 1;
  const bool shown = m_IsSuccess && m_Unlocks != nullptr && m_Unlocks->HasNextUnlockLevel(won);
  SetActive(m_UnlockBox, shown);
  if (!shown) {
    return;
  }
  const bool unlockNow = m_Unlocks->IsUnlockLevel(m_CurrentLevelId);
  const double from = std::max(m_Unlocks->GetUnlockProgress(won), 0.0);
  const double next = m_Unlocks->GetUnlockProgress(m_CurrentLevelId);
  const double to = next > 0.0 ? next : 1.0;
  SetBarWidth(static_cast<float>(from) * kProgressBarWidth);
  ShowBarPercent();

  m_BarTween.Kill();
  engine::ui::Widget* bar = W(m_ProgressBar);
  engine::ui::Widget* boxWidget = W(m_BoxAnimator);
  auto* box = boxWidget != nullptr ? boxWidget->GetComponent<level::HudAnimator>() : nullptr;
  const std::string boxState = unlockNow ? m_BoxOpenState : m_BoxFillState;
  if (bar != nullptr) {
    const framework::AliveCheck opening = m_Opening->Watch();
    const framework::AliveCheck barAlive = level::hud_tweens::WidgetAlive(*bar);
    m_BarTween = level::hud_tweens::FloatTo(
        [bar] { return bar->Rect().GetSize().x; }, [bar](float w) { bar->Rect().SetSize({w, kProgressBarHeight}); },
        static_cast<float>(to) * kProgressBarWidth, unlockNow ? kUnlockFillSeconds : kFillSeconds,
        [opening, barAlive] { return opening() && barAlive(); });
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
  if (!unlockNow || m_Unlocks == nullptr) {
    return;
  }
  core::SoundHelper::PlayUiSound(core::GameManager::Sound(), core::UISoundId::openreward);
  const data::UnlockEntry* entry = m_Unlocks->GetUnlockEntryAtLevel(m_CurrentLevelId);
  if (entry == nullptr) {
    RefreshAfterPopup();
    return;
  }
  core::GameUtility::CancelTimer(m_CrateTimer);
  core::GameTimerComponent* timers = core::GameManager::Timer();
  const data::UnlockEntry unlocked = *entry;
  if (timers == nullptr) {
    OpenUnlockBox(unlocked);
    return;
  }
  m_CrateTimer = timers->AddTimer(kCrateDelaySeconds, [this, unlocked] { OpenUnlockBox(unlocked); }, nullptr, false,
                                  true, m_Opening->Watch());
}

void LevelResultForm::OpenUnlockBox(const data::UnlockEntry& entry) {
  const bool boxKind = entry.Kind == core::ItemKind::Hero || entry.Kind == core::ItemKind::Gun ||
                       entry.Kind == core::ItemKind::Component;
  // No box screen means no close event to wait for: the controls come back at once.
  if (!boxKind || !RewardScreenServices::UnlockBoxes().OpenUnlockBox(entry.Kind, entry.TargetId)) {
    RefreshAfterPopup();
  }
}

void LevelResultForm::ShowTrialOffer() {
  m_OfferedTrialConfig.reset();
  m_TrialOffered = false;
  if (!m_IsSuccess) {
    core::ports::ITrialGunOffers& offers = RewardScreenServices::TrialOffers();
    m_OfferedTrialConfig = offers.GetOfferedConfig();
    m_TrialOffered = m_OfferedTrialConfig.has_value();
    SetActive(m_NoTrialObjects, m_TrialOffered);
    SetActive(m_TrialGunPicture, false);
    if (m_TrialOffered) {
      offers.ApplyTryGunParts(*m_OfferedTrialConfig);
      RewardScreenServices::GunDisplay().ShowTrialGun(*m_OfferedTrialConfig);
    }
  }
  SetActive(m_AgainObject, !m_TrialOffered);
  SetActive(m_TrialGunButtonObject, m_TrialOffered);
}

void LevelResultForm::ShowScenePicture(std::int32_t levelId) {
  const bool shown = m_IsSuccess ? (m_Unlocks == nullptr || !m_Unlocks->HasNextUnlockLevel(levelId)) : !m_TrialOffered;
  engine::ui::Widget* picture = W(m_ScenePictureImage);
  framework::ResourceManager* resources = core::GameManager::Resource();
  if (!shown || picture == nullptr || resources == nullptr) {
    return;
  }
  engine::Random* random = core::GameManager::Random();
  const int number = random != nullptr ? random->Range(1, kScenePictureCount + 1) : 1;
  const std::string asset = m_ScenePictureFormat.empty()
                                ? data::AssetPathHelper::ResultSceneTexturePath(number)
                                : level::BattleHudForm::FormatText(m_ScenePictureFormat, {FormatInt(number)});
  const framework::AliveCheck opening = m_Opening->Watch();
  framework::LoadAssetCallbacks callbacks;
  callbacks.success = [this, opening](const std::string& name, const std::string&, const std::any&) {
    if (!opening()) {
      return;
    }
    m_ScenePicture = name;
    engine::ui::Widget* image = W(m_ScenePictureImage);
    if (auto* raw = image != nullptr ? image->GetComponent<engine::ui::RawImage>() : nullptr) {
      raw->SetTexture(TextureNameOf(name));
    }
  };
  callbacks.failure = [opening](const std::string& name, const std::string& reason, const std::any&) {
    if (opening()) {
      core::GameLog::Error("LevelResultForm: the scene picture {} did not load: {}", name, reason);
    }
  };
  resources->LoadAsset(asset, std::move(callbacks));
}

void LevelResultForm::SetClaimControls(bool enabled) {
  m_ClaimControlsEnabled = enabled;
  if (engine::ui::Widget* doubleButton = W(m_DoubleRewardButton)) {
    doubleButton->SetActive(false);
    if (auto* image = doubleButton->GetComponent<engine::ui::Image>()) {
      image->SetSprite(enabled ? m_DisabledSprite : m_PressedSprite);
    }
  }
  engine::ui::Widget* animatorWidget = W(m_DoubleRewardAnimator);
  if (auto* animator = animatorWidget != nullptr ? animatorWidget->GetComponent<level::HudAnimator>() : nullptr) {
    animator->SetEnabled(enabled);
  }
  engine::ui::Widget* noThanks = W(m_NoThanksButton);
  if (auto* button = noThanks != nullptr ? noThanks->GetComponent<engine::ui::Button>() : nullptr) {
    button->SetEnabled(enabled);
  }
  SetActive(m_NextLevelObject, enabled);
}

void LevelResultForm::RefreshAfterPopup() {
  StopPending();
  const bool hasNext = m_Unlocks != nullptr && m_Unlocks->HasNextUnlockLevel(m_CurrentLevelId);
  SetActive(m_UnlockBox, hasNext);
  engine::ui::Widget* boxWidget = W(m_BoxAnimator);
  if (auto* box = boxWidget != nullptr ? boxWidget->GetComponent<level::HudAnimator>() : nullptr) {
    box->Play(m_BoxIdleState);
  }
  SetBarWidth(0.0f);
  ShowBarPercent();
  ShowRewardTexts();
  SetClaimControls(true);
  ShowScenePicture(m_CurrentLevelId);
}

// --- Events ----------------------------------------------------------------------------------

void LevelResultForm::OnLevelLeave(bool leave, bool isNextLevel) {
  if (leave) {
    LeaveLevel(isNextLevel);
  } else {
    RefreshAfterPopup();
  }
}

void LevelResultForm::OnCoinFly() {
  engine::ui::Widget* panel = W(m_RewardPanelAnimator);
  if (auto* animator = panel != nullptr ? panel->GetComponent<level::HudAnimator>() : nullptr) {
    animator->Play(m_RewardState, 0, 1.0f);
    animator->Update(0.0f);
  }
}

// --- Claims and exits ------------------------------------------------------------------------

glm::vec3 LevelResultForm::WorldPositionOf(Handle handle) const {
  engine::ui::Widget* widget = W(handle);
  if (widget == nullptr) {
    return glm::vec3(0.0f);
  }
  const engine::ui::UiRect rect = widget->Rect().GetWorldRect();
  return glm::vec3(rect.Center(), 0.0f);
}

void LevelResultForm::OnNextLevel() {
  if (m_ClaimPending) {
    return;
  }
  if (data::ServerSettings::GetInstance().GetInterstitialMode() == 1) {
    m_ClaimPending = true;
    const framework::AliveCheck opening = m_Opening->Watch();
    RewardScreenServices::Interstitials().TryShowAfterLevel([this, opening] {
      if (opening()) {
        m_ClaimPending = false;
        ClaimAndGoNext(true);
      }
    });
    return;
  }
  ClaimAndGoNext(true);
}

void LevelResultForm::OnClaimPlain() {
  if (!m_ClaimPending) {
    ClaimAndGoNext(false);
  }
}

void LevelResultForm::ClaimAndGoNext(bool goNext) {
  const double total = m_Rewards.TotalReward;
  const core::ports::TrialGunOffer offer = m_OfferedTrialConfig.value_or(core::ports::TrialGunOffer{});
  const bool declinedTrial = !m_IsSuccess && m_TrialOffered;
  Claim(total, m_NoThanksButton, m_PlainFlightKey, goNext);
  // Leaving at once may already have closed the screen; the reports need none of it.
  core::ports::IRewardAnalytics& analytics = RewardScreenServices::Analytics();
  analytics.ReportLevelRewardClaimed(static_cast<int>(total), false);
  if (declinedTrial) {
    analytics.ReportTrialGunOffer(false, false, RewardScreenServices::GunDisplay().OfferKey(offer),
                                  kResultScreenPlace);
  }
}

void LevelResultForm::Claim(double amount, Handle startButton, const std::string& flightKey, bool goNext) {
  if (amount != 0.0) {
    m_ClaimPending = true;
    Fire(core::CoinFlyEventArgs::Create(amount, WorldPositionOf(startButton), flightKey,
                                        core::LevelLeaveEventArgs::Create(true, goNext)));
    SetClaimControls(false);
    return;
  }
  LeaveLevel(goNext);
}

std::string LevelResultForm::RewardedVideoPlacement() const {
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  return nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string();
}

void LevelResultForm::ShowNoAdsToast() const {
  Fire(core::ShowToastEventArgs::Create(Localized(core::TextId::NoAds, "No video available right now."),
                                        kToastSeconds, kToastPosition));
}

void LevelResultForm::OnClaimWithAd() {
  if (m_ClaimPending) {
    return;
  }
  core::ports::IRewardedVideoService& ads = RewardScreenServices::Ads();
  const std::string placement = RewardedVideoPlacement();
  if (!ads.IsRewardedVideoReady(placement, m_DoubleRewardTag)) {
    ShowNoAdsToast();
    return;
  }
  m_ClaimPending = true;
  const framework::AliveCheck opening = m_Opening->Watch();
  ads.ShowRewardedVideo(placement, m_DoubleRewardTag, [this, opening](bool shown) {
    if (opening()) {
      m_ClaimPending = false;
      OnAdClaimResult(shown);
    }
  });
}

void LevelResultForm::OnAdClaimResult(bool shown) {
  core::ports::IRewardAnalytics& analytics = RewardScreenServices::Analytics();
  analytics.DisplayRV(m_DoubleRewardTag, shown);
  if (!shown) {
    return;
  }
  const double amount = static_cast<double>(m_Rewards.TotalReward) * kAdMultiplier;
  Claim(amount, m_DoubleRewardButton, m_AdFlightKey, false);
  analytics.ReportLevelRewardClaimed(static_cast<int>(amount), true);
}

void LevelResultForm::OnTryGunWithAd() {
  if (m_ClaimPending || !m_OfferedTrialConfig) {
    return;
  }
  core::ports::IRewardedVideoService& ads = RewardScreenServices::Ads();
  const std::string placement = RewardedVideoPlacement();
  if (!ads.IsRewardedVideoReady(placement, m_TrialGunTag)) {
    ShowNoAdsToast();
    return;
  }
  m_ClaimPending = true;
  const framework::AliveCheck opening = m_Opening->Watch();
  ads.ShowRewardedVideo(placement, m_TrialGunTag, [this, opening](bool shown) {
    if (opening()) {
      m_ClaimPending = false;
      OnTryGunAdResult(shown);
    }
  });
}

void LevelResultForm::OnTryGunAdResult(bool shown) {
  RewardScreenServices::Analytics().DisplayRV(m_TrialGunTag, shown);
  if (!shown || !m_OfferedTrialConfig) {
    return;
  }
  const core::ports::TrialGunOffer offer = *m_OfferedTrialConfig;
  RewardScreenServices::GunDisplay().UseTryGun(offer, kResultScreenPlace);
  RewardScreenServices::Analytics().ReportTrialGunOffer(true, true, RewardScreenServices::GunDisplay().OfferKey(offer),
                                                        kResultScreenPlace);
  // Taken: the screen does not pick another offer when it closes.
  m_TrialOffered = false;
  data::LevelDataModule* levels = m_Levels;
  CloseAndRelease();
  if (levels != nullptr) {
    levels->RestartLevel();
  }
}

void LevelResultForm::OnAgain() {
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
    Fire(core::NextLevelRequestEventArgs::Create(true), true);
  }
  data::LevelDataModule* levels = m_Levels;
  CloseAndRelease();
  if (levels != nullptr) {
    levels->ExitLevel();
  }
}

void LevelResultForm::CloseAndRelease() {
  RewardScreenServices::Ads().ReportAdOfferClosed();
  RewardScreenServices::GunDisplay().ReleaseShowcase();
  StopPending();
  if (IsAvailable()) {
    Close();
  }
}

}  // namespace sniper::screens
