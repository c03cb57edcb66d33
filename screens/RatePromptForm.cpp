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
#include "core/screens/UIHelper.h"
#include "core/utility/GameLog.h"
#include "data/daily/RemarkDataModule.h"
#include "data/modules/DataComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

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

engine::ui::Widget* RatePromptForm::W(Handle handle) const {
  return handle.IsNull() || GetRoot() == nullptr ? nullptr : GetTree().Get(handle);
}

void RatePromptForm::OnInit(const framework::UserData& userData) {
  core::ScreenFormBase::OnInit(userData);
  if (data::DataComponent* modules = core::GameManager::DataModules()) {
    m_Remark = modules->TryGetData<data::RemarkDataModule>();
  }
  if (m_Remark == nullptr) {
    core::GameLog::Error("RatePromptForm: no remark module; a rating will not be recorded");
  }
  engine::ui::Widget* root = GetRoot();
  const core::ScreenFields* fields = core::ScreenFields::Of(root, kTypeName);
  if (fields == nullptr) {
    return;
  }
  const auto handleOf = [fields, root](std::string_view field) {
    engine::ui::Widget* widget = fields->Resolve(*root, field);
    return widget != nullptr ? widget->Handle() : Handle{};
  };
  m_SubmitButton = handleOf("m_SubmitButton");
  m_NotNowButton = handleOf("m_NotNowButton");
  const auto fill = [fields, root](std::string_view field, std::array<Handle, kStarCount>& out) {
    const std::vector<engine::ui::Widget*> widgets = fields->ResolveList(*root, field);
    if (widgets.size() != static_cast<std::size_t>(kStarCount)) {
      core::GameLog::Error("RatePromptForm: {} names {} widgets, not {}", field, widgets.size(), kStarCount);
    }
    for (std::size_t i = 0; i < widgets.size() && i < out.size(); ++i) {
      out[i] = widgets[i]->Handle();
    }
  };
  fill("m_StarButtons", m_StarButtons);
  fill("m_StarImages", m_StarImages);

  const auto bind = [this](Handle handle, core::UIHelper::ScreenAction action, core::UISoundId sound) {
    engine::ui::Widget* widget = W(handle);
    if (auto* button = widget != nullptr ? widget->GetComponent<engine::ui::Button>() : nullptr) {
      core::UIHelper::BindButtonWithSound(*button, std::move(action), sound);
    }
  };
  bind(m_SubmitButton, [this] { Submit(); }, core::UISoundId::ui_viewClose);
  bind(m_NotNowButton, [this] { NotNow(); }, core::UISoundId::ui_viewClose);
  for (int i = 0; i < kStarCount; ++i) {
    bind(m_StarButtons[static_cast<std::size_t>(i)], [this, i] { SetStars(i); }, core::UISoundId::ui_button);
  }
  ShowStars();
}

void RatePromptForm::OnOpen(const framework::UserData& userData) {
  core::ScreenFormBase::OnOpen(userData);
  const auto* phase = std::any_cast<core::ports::IMenuPhase*>(&userData);
  m_MenuPhase = phase != nullptr ? *phase : nullptr;
}

void RatePromptForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  core::ScreenFormBase::OnClose(isShutdown, userData);
  if (!isShutdown && m_MenuPhase != nullptr) {
    m_MenuPhase->GetNavigator().ForgetForm(core::UIFormId::UICommentFrom);
  }
  m_MenuPhase = nullptr;
}

void RatePromptForm::Submit() {
  if (IsAvailable()) {
    Close();
  }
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
  for (int i = 0; i < kStarCount; ++i) {
    if (engine::ui::Widget* star = W(m_StarImages[static_cast<std::size_t>(i)])) {
      star->SetActive(i <= m_StarIndex);
    }
  }
}

bool RatePromptForm::IsStarLit(int index) const {
  engine::ui::Widget* star = index >= 0 && index < kStarCount ? W(m_StarImages[static_cast<std::size_t>(index)]) : nullptr;
  return star != nullptr && star->IsActiveSelf();
}

}  // namespace sniper::screens
