#include "screens/DailySignInForm.h"

#include <any>
#include <utility>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "core/ids/TextId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "core/utility/GameUtility.h"
#include "data/daily/SignInDataModule.h"
#include "data/localization/LocalizationHelper.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/datanode/DataNodeManager.h"
#include "framework/event/EventBus.h"
#include "level/battle/BattleHudForm.h"
#include "screens/FormFields.h"
#include "screens/RewardScreenServices.h"

namespace sniper::screens {
namespace {

constexpr std::array<std::string_view, 13> kFieldNames = {
    "m_ClaimButton",    "m_CloseButton",  "m_AdClaimButton", "m_AdClaimObject", "m_MultiplierText",
    "m_ClaimedPanel",   "m_DayCells",     "m_TodayHighlight", "m_CountdownText", "m_DayIcons",
    "m_HeaderImage",    "sceneTag",       "rewardedVideoNode"};

std::string Localized(core::TextId id, std::string_view fallback) {
  framework::LocalizationManager* localization = core::GameManager::Localization();
  if (localization == nullptr) {
    return std::string(fallback);
  }
  std::string text = data::LocalizationHelper::GetText(*localization, id);
  return text.empty() ? std::string(fallback) : text;
}

void Fire(framework::GameEventArgs* e) {
  if (framework::EventBus* bus = core::GameManager::Event()) {
    bus->Fire(nullptr, e);
  } else {
    framework::ReferencePool::Release(e);
  }
}

core::ports::IMenuPhase* MenuPhaseOf(const framework::UserData& userData) {
  if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData)) {
    return *phase;
  }
  return nullptr;
}

}  // namespace

void DailySignInForm::RegisterTypes() { FormFields::RegisterType(kTypeName, kFieldNames); }

engine::ui::Widget* DailySignInForm::W(Handle handle) const {
  return handle.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(handle);
}

void DailySignInForm::Show(Handle handle, bool shown) const {
  if (engine::ui::Widget* widget = W(handle)) {
    widget->Rect().SetLocalPosition(shown ? glm::vec3(0.0f) : kHiddenPosition);
  }
}

void DailySignInForm::SetText(Handle handle, std::string text) const {
  engine::ui::Widget* widget = W(handle);
  if (auto* label = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr) {
    label->SetText(std::move(text));
  }
}

engine::ui::Widget* DailySignInForm::FieldWidget(std::string_view field) const {
  return m_Fields != nullptr && GetRoot() != nullptr ? m_Fields->Resolve(*GetRoot(), field) : nullptr;
}

engine::ui::Widget* DailySignInForm::CellWidget(int index) const {
  return index >= 0 && index < kDayCount ? W(m_Cells[static_cast<std::size_t>(index)].root) : nullptr;
}

engine::ui::Widget* DailySignInForm::GetTodayHighlight() const { return W(m_TodayHighlight); }

bool DailySignInForm::IsShown(std::string_view field) const {
  // The highlight moves under a day cell, so its authored path no longer finds it.
  engine::ui::Widget* widget = field == "m_TodayHighlight" ? GetTodayHighlight() : FieldWidget(field);
  return widget != nullptr && widget->Rect().GetLocalPosition() == glm::vec3(0.0f);
}

bool DailySignInForm::IsCellClaimed(int index) const {
  return index >= 0 && index < kDayCount && m_Cells[static_cast<std::size_t>(index)].claimed;
}

bool DailySignInForm::IsCellMarkShown(int index) const {
  if (index < 0 || index >= kDayCount) {
    return false;
  }
  engine::ui::Widget* mark = W(m_Cells[static_cast<std::size_t>(index)].claimedMark);
  return mark != nullptr && mark->Rect().GetLocalPosition() == glm::vec3(0.0f);
}

std::string DailySignInForm::CellText(int index, std::string_view child) const {
  engine::ui::Widget* cell = CellWidget(index);
  engine::ui::Widget* widget = cell != nullptr ? cell->Find(child) : nullptr;
  auto* text = widget != nullptr ? widget->GetComponent<engine::ui::Text>() : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

void DailySignInForm::ResolveFields() {
  engine::ui::Widget* root = GetRoot();
  m_Fields = FormFields::Of(root, kTypeName);
  if (m_Fields == nullptr) {
    return;
  }
  const auto one = [this, root](std::string_view field) {
    engine::ui::Widget* widget = m_Fields->Resolve(*root, field);
    return widget != nullptr ? widget->Handle() : Handle{};
  };
  m_ClaimButton = one("m_ClaimButton");
  m_CloseButton = one("m_CloseButton");
  m_AdClaimButton = one("m_AdClaimButton");
  m_AdClaimObject = one("m_AdClaimObject");
  m_MultiplierText = one("m_MultiplierText");
  m_ClaimedPanel = one("m_ClaimedPanel");
  m_TodayHighlight = one("m_TodayHighlight");
  m_CountdownText = one("m_CountdownText");
  m_DayIcons = m_Fields->List("m_DayIcons");
  m_SceneTag = m_Fields->Text("sceneTag", m_SceneTag);
  m_RewardedVideoNode = m_Fields->Text("rewardedVideoNode", m_RewardedVideoNode);

  const std::vector<engine::ui::Widget*> cells = m_Fields->ResolveList(*root, "m_DayCells");
  if (cells.size() != static_cast<std::size_t>(kDayCount)) {
    core::GameLog::Error("DailySignInForm: m_DayCells names {} cells, not {}", cells.size(), kDayCount);
  }
  for (std::size_t i = 0; i < cells.size() && i < m_Cells.size(); ++i) {
    const auto child = [cell = cells[i]](std::string_view name) {
      engine::ui::Widget* widget = cell->Find(name);
      return widget != nullptr ? widget->Handle() : Handle{};
    };
    m_Cells[i] = {cells[i]->Handle(), child("DayText"),     child("AmountText"),
                  child("DayBackground"), child("Icon"), child("ClaimedMark")};
  }
}

void DailySignInForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_SignIn = modules->TryGetData<data::SignInDataModule>();
  }
  if (m_SignIn == nullptr) {
    core::GameLog::Error("DailySignInForm: no sign-in module; the screen shows nothing to claim");
  }
  ResolveFields();
  const auto bind = [this](Handle handle, core::UIHelper::ScreenAction action, core::UISoundId sound) {
    engine::ui::Widget* widget = W(handle);
    if (auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr) {
      core::UIHelper::BindButtonWithSound(*button, std::move(action), sound);
    }
  };
  bind(m_CloseButton, [this] { CloseAndNotify(); }, core::UISoundId::ui_viewClose);
  bind(m_AdClaimButton, [this] { ClaimWithAd(); }, core::UISoundId::ui_button);
  bind(m_ClaimButton, [this] { Claim(); }, core::UISoundId::ui_button);
  SetText(m_MultiplierText, level::BattleHudForm::FormatText(Localized(core::TextId::Mul, "x{0}"),
                                                             {std::to_string(kAdMultiplier)}));
}

void DailySignInForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  m_Opening = std::make_unique<framework::LifeToken>();
  m_VideoShowing = false;
  m_MenuPhase = MenuPhaseOf(userData);
  m_RefreshClock = 0.0f;
  if (m_SignIn != nullptr) {
    // Asked first: after day 7, a new calendar day starts the week again before the cells show.
    m_SignIn->IsSignedToday();
  }
  RefreshCountdown();
  for (int i = 0; i < kDayCount - 1; ++i) {
    const auto icon = static_cast<std::size_t>(i) < m_DayIcons.size() ? m_DayIcons[static_cast<std::size_t>(i)]
                                                                      : std::string();
    SetupCell(i, icon, m_SignIn != nullptr ? m_SignIn->GetSignInReward(i + 1) : 0);
  }
  // The last day's cell is styled apart and keeps its mark from this opening until the next.
  SetupCell(kDayCount - 1, {}, m_SignIn != nullptr ? m_SignIn->GetSignInReward(kDayCount) : 0);
  Refresh();
}

void DailySignInForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  // A video still showing must not claim into a closed screen.
  m_Opening = std::make_unique<framework::LifeToken>();
  m_VideoShowing = false;
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UISignInForm);
  }
  m_MenuPhase = nullptr;
}

void DailySignInForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  core::ScreenFormBase::OnUpdate(elapsedSeconds, realElapsedSeconds);
  m_RefreshClock += realElapsedSeconds;
  if (m_RefreshClock > kCountdownRefreshSeconds) {
    m_RefreshClock = 0.0f;
    RefreshCountdown();
  }
}

void DailySignInForm::RefreshCountdown() {
  SetText(m_CountdownText,
          core::GameUtility::FormatHoursMinutesSeconds(m_SignIn != nullptr ? m_SignIn->GetSecondsToMidnight() : 0));
}

void DailySignInForm::SetupCell(int index, const std::string& iconSprite, int amount) {
  DayCell& cell = m_Cells[static_cast<std::size_t>(index)];
  if (engine::ui::Widget* root = W(cell.root); root != nullptr && index < kDayCount - 1) {
    root->SetSiblingIndex(index);
  }
  cell.day = index + 1;
  RefreshClaimed(cell);
  engine::ui::Widget* icon = W(cell.icon);
  if (auto* image = icon != nullptr ? icon->GetComponent<engine::ui::Image>() : nullptr;
      image != nullptr && !iconSprite.empty()) {
    image->SetSprite(iconSprite);
  }
  SetText(cell.dayText, level::BattleHudForm::FormatText(Localized(core::TextId::SignDay, "Day {0}"),
                                                         {std::to_string(cell.day)}));
  SetText(cell.amountText, core::GameUtility::FormatLargeNumber(static_cast<float>(amount)));
  engine::ui::Widget* dayText = W(cell.dayText);
  engine::ui::Widget* background = W(cell.dayBackground);
  if (auto* text = dayText != nullptr ? dayText->GetComponent<engine::ui::Text>() : nullptr;
      text != nullptr && background != nullptr) {
    background->Rect().SetWidth(core::UIHelper::GetPreferredTextWidth(*text) + kDayBackgroundPadding);
  }
}

void DailySignInForm::RefreshClaimed(DayCell& cell) {
  cell.claimed = m_SignIn != nullptr && m_SignIn->SignedDays >= cell.day;
  Show(cell.claimedMark, cell.claimed);
}

void DailySignInForm::Refresh() {
  // Asking whether today is signed first lets the module start a new week after day 7.
  const bool signedToday = m_SignIn == nullptr || m_SignIn->IsSignedToday();
  m_NextIndex = m_SignIn != nullptr ? m_SignIn->SignedDays : 0;
  const bool canClaim = m_SignIn != nullptr && m_SignIn->IsSignInOpen() && !signedToday;
  Show(m_AdClaimObject, canClaim);
  Show(m_ClaimButton, canClaim);
  Show(m_ClaimedPanel, signedToday);
  Show(m_TodayHighlight, !signedToday);
  if (!signedToday) {
    PlaceTodayHighlight();
  }
  for (int i = 0; i < kDayCount - 1; ++i) {
    RefreshClaimed(m_Cells[static_cast<std::size_t>(i)]);
  }
}

void DailySignInForm::PlaceTodayHighlight() {
  if (m_NextIndex < 0 || m_NextIndex >= kDayCount) {
    return;
  }
  engine::ui::Widget* highlight = W(m_TodayHighlight);
  engine::ui::Widget* cell = W(m_Cells[static_cast<std::size_t>(m_NextIndex)].root);
  if (highlight == nullptr || cell == nullptr) {
    return;
  }
  highlight->SetParent(cell, false);
  highlight->Rect().SetSize(cell->Rect().GetSize());
  // Local zero under the cell is the cell's own place.
  highlight->Rect().SetLocalPosition(glm::vec3(0.0f));
}

glm::vec3 DailySignInForm::WorldPosition() const {
  engine::ui::Widget* root = GetRoot();
  return root != nullptr ? glm::vec3(root->Rect().GetWorldRect().Center(), 0.0f) : glm::vec3(0.0f);
}

void DailySignInForm::Claim() {
  if (m_SignIn == nullptr || m_VideoShowing) {
    return;
  }
  m_SignIn->ClaimSignIn(1, WorldPosition());
  Refresh();
}

void DailySignInForm::ShowNoAdsToast() const {
  Fire(core::ShowToastEventArgs::Create(Localized(core::TextId::NoAds, "No video available right now."),
                                        kToastSeconds, kToastPosition));
}

void DailySignInForm::ClaimWithAd() {
  if (m_VideoShowing) {
    return;
  }
  framework::DataNodeManager* nodes = core::GameManager::DataNode();
  const std::string placement = nodes != nullptr ? nodes->GetText(m_RewardedVideoNode) : std::string();
  core::ports::IRewardedVideoService& ads = RewardScreenServices::Ads();
  if (!ads.IsRewardedVideoReady(placement, m_SceneTag)) {
    ShowNoAdsToast();
    return;
  }
  m_VideoShowing = true;
  const framework::AliveCheck opening = m_Opening->Watch();
  ads.ShowRewardedVideo(placement, m_SceneTag, [this, opening](bool shown) {
    if (opening()) {
      m_VideoShowing = false;
      OnAdClaimResult(shown);
    }
  });
}

void DailySignInForm::OnAdClaimResult(bool shown) {
  RewardScreenServices::Analytics().DisplayRV(m_SceneTag, shown);
  if (!shown) {
    ShowNoAdsToast();
    return;
  }
  if (m_SignIn != nullptr) {
    m_SignIn->ClaimSignIn(kAdMultiplier, WorldPosition());
  }
  Refresh();
}

void DailySignInForm::CloseAndNotify() {
  const bool dot = m_SignIn != nullptr && !m_SignIn->IsSignedToday();
  if (IsAvailable()) {
    Close();
  }
  Fire(core::NoticeDotChangedEventArgs::Create(dot, core::NoticeKind::SignInEnum));
}

}  // namespace sniper::screens
