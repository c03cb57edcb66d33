/*
 * Shows the star prompt and records that the player has rated. Init looks up the remark module,
 * binds the buttons and draws the default stars; a star press stores an index and redraws the
 * images from it. The menu phase arrives as open data, is held while the form is open, and on an
 * ordinary close its navigator is told to forget the form.
 */
#include "screens/RatePromptForm.h"

#include <algorithm>
#include <any>
#include <utility>

#include "core/GameManager.h"
#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IMenuNavigator.h"
#include "core/ports/IMenuPhase.h"
#include "core/screens/ScreenFields.h"
#include "core/utility/GameLog.h"
#include "data/daily/RemarkDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/Widget.h"

namespace sniper::screens {
namespace {

using enum core::ScreenFields::FieldKind;
constexpr core::ScreenFields::FieldRule kFields[] = {{"m_SubmitButton", Path},
                                                     {"m_NotNowButton", Path},
                                                     {"m_StarButtons", PathList},
                                                     {"m_StarImages", PathList}};

}  // namespace

void RatePromptForm::RegisterTypes() {
  core::ScreenFields::RegisterComponentType(kTypeName, kFields);
}

void RatePromptForm::OnInit(const framework::UserData& userData) {
  core::AuthoredForm::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Remark = modules->TryGetData<data::RemarkDataModule>();
  }
  if (m_Remark == nullptr) {
    core::GameLog::Error("RatePromptForm: no remark module; a rating will not be recorded");
  }
  // A wrong count is logged but does not stop the form, since the binding loop and StarImage check
  // their bounds: with 3 buttons, only indices 0 to 2 get a binding.
  for (const char* field : {"m_StarButtons", "m_StarImages"}) {
    if (HasFields() && FieldList(field).size() != static_cast<std::size_t>(kStarCount)) {
      core::GameLog::Error("RatePromptForm: {} names {} widgets, not {}", field, FieldList(field).size(),
                           kStarCount);
    }
  }
  Bind(
      Field("m_SubmitButton"), [this] { Submit(); }, core::UISoundId::ui_viewClose);
  Bind(
      Field("m_NotNowButton"), [this] { NotNow(); }, core::UISoundId::ui_viewClose);
  const std::vector<Handle>& stars = FieldList("m_StarButtons");
  for (int i = 0; i < kStarCount && i < static_cast<int>(stars.size()); ++i) {
    Bind(stars[static_cast<std::size_t>(i)], [this, i] { SetStars(i); });
  }
  ShowStars();
}

engine::ui::Widget* RatePromptForm::StarImage(int index) const {
  const std::vector<Handle>& images = FieldList("m_StarImages");
  return index >= 0 && index < kStarCount && static_cast<std::size_t>(index) < images.size()
             ? W(images[static_cast<std::size_t>(index)])
             : nullptr;
}

void RatePromptForm::OnOpen(const framework::UserData& userData) {
  core::AuthoredForm::OnOpen(userData);
  // The pointer form of any_cast gives null for open data of another type instead of throwing, so
  // the form then runs without a menu phase.
  const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData);
  m_MenuPhase = phase != nullptr ? *phase : nullptr;
}

void RatePromptForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::AuthoredForm::OnClose(isShutdown, userData);
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UICommentFrom);
  }
  // Dropped on shutdown too, so a later opening cannot use the phase of an earlier one.
  m_MenuPhase = nullptr;
}

void RatePromptForm::Submit() {
  if (IsAvailable()) {
    Close();
  }
  // Stands outside the availability check: the rating is recorded even when the form could not be
  // closed at that moment.
  if (m_Remark != nullptr) {
    m_Remark->MarkRemarked();
  }
}

void RatePromptForm::NotNow() {
  if (IsAvailable()) {
    Close();
  }
}

void RatePromptForm::SetStars(int index) {
  m_StarIndex = std::clamp(index, 0, kStarCount - 1);
  ShowStars();
}

void RatePromptForm::ShowStars() {
  // Every image is written on each call, so lowering the choice also turns stars off: index 2
  // lights images 0 to 2 and hides 3 and 4.
  for (int i = 0; i < kStarCount; ++i) {
    if (engine::ui::Widget* star = StarImage(i)) {
      star->SetActive(i <= m_StarIndex);
    }
  }
}

bool RatePromptForm::IsStarLit(int index) const {
  engine::ui::Widget* star = StarImage(index);
  return star != nullptr && star->IsActiveSelf();
}

}  // namespace sniper::screens
