/*
 * Presents the sign-in week and passes claims to the sign-in module. OnInit finds the module, the
 * cells and the buttons; OnOpen fills the cells, and Refresh then decides which parts show. The
 * module's SignedDays is the source for the marks and the highlight, while m_Cells and m_NextIndex
 * hold only what was last read from it. Both ways of claiming end in ClaimSignIn followed by
 * Refresh, since nothing else here updates the parts after a claim. Without the module the form
 * still opens, with the claimed panel shown and no claim offered.
 */
#include "screens/DailySignInForm.h"

#include <any>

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
#include "data/modules/DataComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
// The names must match the strings used in the lookups below. m_DayIcons is a list of texts, not
// paths, because its entries are sprite names handed to the images.
constexpr core::ScreenFields::FieldRule kFields[] = {
    {"m_ClaimButton", Path},     {"m_CloseButton", Path},    {"m_AdClaimButton", Path},
    {"m_AdClaimObject", Path},   {"m_MultiplierText", Path}, {"m_ClaimedPanel", Path},
    {"m_DayCells", PathList},    {"m_TodayHighlight", Path}, {"m_CountdownText", Path},
    {"m_DayIcons", TextList},    {"m_HeaderImage", Path},    {"sceneTag", Text},
    {"rewardedVideoNode", Text},
};

core::ports::IMenuPhase* MenuPhaseOf(const framework::UserData& userData) {
  // The pointer form of any_cast gives null instead of throwing when another type is held. The
  // match is exact: a pointer to a derived phase type would not be found.
  if (const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData)) {
    return *phase;
  }
  return nullptr;
}

}  // namespace

void DailySignInForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
}

void DailySignInForm::Show(Handle handle, bool shown) const {
  if (engine::ui::Widget* widget = W(handle)) {
    // Showing puts the part at local zero, not at a remembered place, so each part must be
    // authored to belong at its parent's origin.
    widget->Rect().SetLocalPosition(shown ? glm::vec3(0.0f) : kHiddenPosition);
  }
}

engine::ui::Widget* DailySignInForm::CellWidget(int index) const {
  return index >= 0 && index < kDayCount ? W(m_Cells[static_cast<std::size_t>(index)].root) : nullptr;
}

engine::ui::Widget* DailySignInForm::GetTodayHighlight() const {
  return FieldWidget("m_TodayHighlight");
}

bool DailySignInForm::IsShown(std::string_view field) const {
  engine::ui::Widget* widget = FieldWidget(field);
  // The exact comparison of floats holds because Show writes exactly zero.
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
  auto* text = cell != nullptr ? Get<engine::ui::Text>(Child(cell->Handle(), child)) : nullptr;
  return text != nullptr ? text->GetText() : std::string();
}

void DailySignInForm::FindCells() {
  const std::vector<Handle>& cells = FieldList("m_DayCells");
  // A wrong count is only logged. The loop below stops at the shorter of the two lists, so surplus
  // cells are ignored and missing ones keep null handles.
  if (HasFields() && cells.size() != static_cast<std::size_t>(kDayCount)) {
    core::GameLog::Error("DailySignInForm: m_DayCells names {} cells, not {}", cells.size(), kDayCount);
  }
  for (std::size_t i = 0; i < cells.size() && i < m_Cells.size(); ++i) {
    const Handle cell = cells[i];
    // The order must follow the handle members of DayCell; day and claimed go back to their
    // defaults until SetupCell fills them.
    m_Cells[i] = {cell,
                  Child(cell, "DayText"),
                  Child(cell, "AmountText"),
                  Child(cell, "DayBackground"),
                  Child(cell, "Icon"),
                  Child(cell, "ClaimedMark")};
  }
}

void DailySignInForm::OnInit(const framework::UserData& userData) {
  RewardForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_SignIn = modules->TryGetData<data::SignInDataModule>();
  }
  if (m_SignIn == nullptr) {
    core::GameLog::Error("DailySignInForm: no sign-in module; the screen shows nothing to claim");
  }
  FindCells();
  Bind(
      Field("m_CloseButton"), [this] { CloseAndNotify(); }, core::UISoundId::ui_viewClose);
  Bind(Field("m_AdClaimButton"), [this] { ClaimWithAd(); });
  Bind(Field("m_ClaimButton"), [this] { Claim(); });
  ShowMultiplier(kAdMultiplier);
}

void DailySignInForm::OnOpen(const framework::UserData& userData) {
  RewardForm::OnOpen(userData);
  // Taken anew at each opening, as the phase comes with the open data and OnClose drops it.
  m_MenuPhase = MenuPhaseOf(userData);
  m_RefreshClock = 0.0f;
  if (m_SignIn != nullptr) {
    // Asked first: after day 7, a new calendar day starts the week again before the cells show.
    m_SignIn->IsSignedToday();
  }
  RefreshCountdown();
  const std::vector<std::string> icons = Fields().List("m_DayIcons");
  for (int i = 0; i < kDayCount - 1; ++i) {
    // A short icon list gives an empty name, which leaves the cell's authored sprite in place.
    const auto icon =
        static_cast<std::size_t>(i) < icons.size() ? icons[static_cast<std::size_t>(i)] : std::string();
    // Cells count from 0 and days from 1, so cell 0 asks for the reward of day 1. Without the
    // module the amount shows as 0.
    SetupCell(i, icon, m_SignIn != nullptr ? m_SignIn->GetSignInReward(i + 1) : 0);
  }
  // The last day's cell is styled apart and keeps its mark from this opening until the next.
  SetupCell(kDayCount - 1, {}, m_SignIn != nullptr ? m_SignIn->GetSignInReward(kDayCount) : 0);
  Refresh();
}

void DailySignInForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  RewardForm::OnClose(isShutdown, userData);
  // At shutdown the navigator is left alone; on a normal close it is told to forget this form.
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UISignInForm);
  }
  m_MenuPhase = nullptr;
}

void DailySignInForm::OnUpdate(float elapsedSeconds, float realElapsedSeconds) {
  RewardForm::OnUpdate(elapsedSeconds, realElapsedSeconds);
  // Real time keeps the countdown going in slow motion. With frames of 0.4 s the clock reads 0.4,
  // 0.8, 1.2 and refreshes at 1.2. Dropping the extra 0.2 adds no drift to the text, which is read
  // from the module each time.
  m_RefreshClock += realElapsedSeconds;
  if (m_RefreshClock > kCountdownRefreshSeconds) {
    m_RefreshClock = 0.0f;
    RefreshCountdown();
  }
}

void DailySignInForm::RefreshCountdown() {
  SetText(Field("m_CountdownText"), core::GameUtility::FormatHoursMinutesSeconds(
                                        m_SignIn != nullptr ? m_SignIn->GetSecondsToMidnight() : 0));
}

void DailySignInForm::SetupCell(int index, const std::string& iconSprite, int amount) {
  DayCell& cell = m_Cells[static_cast<std::size_t>(index)];
  // The first six cells are put in day order among their siblings; the seventh keeps its authored
  // place.
  if (engine::ui::Widget* root = W(cell.root); root != nullptr && index < kDayCount - 1) {
    root->SetSiblingIndex(index);
  }
  cell.day = index + 1;
  RefreshClaimed(cell);
  if (auto* image = Get<engine::ui::Image>(cell.icon); image != nullptr && !iconSprite.empty()) {
    image->SetSprite(iconSprite);
  }
  SetText(cell.dayText, core::GameUtility::FormatText(Localized(core::TextId::SignDay, "Day {0}"),
                                                      {std::to_string(cell.day)}));
  SetText(cell.amountText, core::GameUtility::FormatLargeNumber(static_cast<float>(amount)));
  // The background is sized only after the day text is set, because it follows the measured width:
  // a text 90 wide gives 150.
  engine::ui::Widget* background = W(cell.dayBackground);
  if (auto* text = Get<engine::ui::Text>(cell.dayText); text != nullptr && background != nullptr) {
    background->Rect().SetWidth(core::UIHelper::GetPreferredTextWidth(*text) + kDayBackgroundPadding);
  }
}

void DailySignInForm::RefreshClaimed(DayCell& cell) {
  // SignedDays counts the days taken in this week, so with 3 signed the cells of days 1 to 3 are
  // marked and day 4 is not.
  cell.claimed = m_SignIn != nullptr && m_SignIn->SignedDays >= cell.day;
  Show(cell.claimedMark, cell.claimed);
}

void DailySignInForm::Refresh() {
  // Asking whether today is signed first lets the module start a new week after day 7.
  const bool signedToday = m_SignIn == nullptr || m_SignIn->IsSignedToday();
  // The count of signed days is also the index of the next cell: after 2 days the index is 2, the
  // cell of day 3.
  m_NextIndex = m_SignIn != nullptr ? m_SignIn->SignedDays : 0;
  // Both ways to claim share this test. When sign-in is not open and today is unsigned, the
  // highlight shows but neither claim control does.
  const bool canClaim = m_SignIn != nullptr && m_SignIn->IsSignInOpen() && !signedToday;
  Show(Field("m_AdClaimObject"), canClaim);
  Show(Field("m_ClaimButton"), canClaim);
  Show(Field("m_ClaimedPanel"), signedToday);
  Show(Field("m_TodayHighlight"), !signedToday);
  if (!signedToday) {
    PlaceTodayHighlight();
  }
  for (int i = 0; i < kDayCount - 1; ++i) {
    RefreshClaimed(m_Cells[static_cast<std::size_t>(i)]);
  }
}

void DailySignInForm::PlaceTodayHighlight() {
  // After all seven days the index is 7, which has no cell, so the highlight stays under its last
  // parent.
  if (m_NextIndex < 0 || m_NextIndex >= kDayCount) {
    return;
  }
  engine::ui::Widget* highlight = GetTodayHighlight();
  engine::ui::Widget* cell = W(m_Cells[static_cast<std::size_t>(m_NextIndex)].root);
  if (highlight == nullptr || cell == nullptr) {
    return;
  }
  highlight->SetParent(cell, false);
  // Size and place are set after the move under the new parent, as the local position counts from
  // that parent.
  highlight->Rect().SetSize(cell->Rect().GetSize());
  // Local zero under the cell is the cell's own place.
  highlight->Rect().SetLocalPosition(glm::vec3(0.0f));
}

void DailySignInForm::Claim() {
  // A plain claim during a video is ignored, so it cannot come between the video's start and its
  // result.
  if (m_SignIn == nullptr || IsVideoShowing()) {
    return;
  }
  m_SignIn->ClaimSignIn(1, WorldCenter());
  Refresh();
}

void DailySignInForm::ClaimWithAd() {
  WatchVideo([this](bool watched) { OnAdClaimResult(watched); });
}

void DailySignInForm::OnAdClaimResult(bool shown) {
  // The result is reported either way, before the failed case returns; only a watched video goes
  // on to the tripled claim.
  ReportVideo(shown);
  if (!shown) {
    ShowNoAdsToast();
    return;
  }
  if (m_SignIn != nullptr) {
    m_SignIn->ClaimSignIn(kAdMultiplier, WorldCenter());
  }
  Refresh();
}

void DailySignInForm::CloseAndNotify() {
  // The dot is on while today's reward is still untaken, and off when there is no module.
  const bool dot = m_SignIn != nullptr && !m_SignIn->IsSignedToday();
  if (IsAvailable()) {
    Close();
  }
  // Sent even when the form was no longer available to close, so the dot is updated on each call.
  Fire(core::NoticeDotChangedEventArgs::Create(dot, core::NoticeKind::SignInEnum));
}

}  // namespace sniper::screens
