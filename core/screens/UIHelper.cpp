/*
 * Turns screen ids into asset paths through the installed catalog and passes the requests on to
 * the screen manager. It also wires click handlers and builds the alpha fade that ScreenFormBase
 * runs on its root. Opening and finding share the same steps: check the manager, look up the row,
 * then act on its asset path. A missing manager or catalog is logged, while a missing row only
 * gives an empty result.
 */
#include "core/screens/UIHelper.h"

#include <algorithm>
#include <memory>

#include "core/GameManager.h"
#include "core/screens/ScreenFormBase.h"
#include "core/sound/SoundHelper.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"
#include "framework/screens/ScreenManager.h"

namespace sniper::core {

namespace {

// The request is the caller's name, used in the log text. No result can mean either no catalog,
// which is logged, or no row for the id, which is not.
std::optional<ports::UIFormInfo> FindRow(UIFormId formId, const char* request) {
  const ports::IUIFormCatalog* catalog = UIHelper::GetFormCatalog();
  if (catalog == nullptr) {
    engine::log::Error("UIHelper::{}: no screen table is installed ({})", request, ToString(formId));
    return std::nullopt;
  }
  return catalog->FindUIForm(formId);
}

bool CheckManager(const framework::ScreenManager* manager, const char* request) {
  if (manager == nullptr) {
    engine::log::Error("UIHelper::{}: no screen manager", request);
    return false;
  }
  return true;
}

// Screens are matched by asset path, not by id, so two ids whose rows share a path find the same
// screen.
framework::UIForm* FindOpenForm(framework::ScreenManager& manager, const std::string& assetPath,
                                std::string_view groupName) {
  if (groupName.empty()) {
    return manager.GetUIForm(assetPath);
  }
  const framework::UIGroup* group = manager.GetUIGroup(groupName);
  return group != nullptr ? group->GetUIForm(assetPath) : nullptr;
}

}  // namespace

std::optional<int> UIHelper::OpenForm(framework::ScreenManager* manager, UIFormId formId, std::any userData) {
  if (!CheckManager(manager, "OpenForm")) {
    return std::nullopt;
  }
  const std::optional<ports::UIFormInfo> row = FindRow(formId, "OpenForm");
  if (!row) {
    return std::nullopt;
  }
  // The loading check matters as much as the open one: a second request made while the first is
  // still loading would otherwise create a second instance.
  if (!row->allowMultiInstance &&
      (manager->IsLoadingUIForm(row->assetPath) || manager->HasUIForm(row->assetPath))) {
    return std::nullopt;
  }
  return manager->OpenUIForm(row->assetPath, row->groupName, kOpenPriority, row->pauseCoveredUIForm,
                             std::move(userData), row->allowMultiInstance);
}

std::optional<int> UIHelper::OpenFormWithArgs(framework::ScreenManager* manager, UIFormId formId,
                                              std::vector<std::any> args) {
  // The whole argument list travels as one value, so the receiver has to cast the user data to
  // std::vector<std::any>.
  return OpenForm(manager, formId, std::any(std::move(args)));
}

bool UIHelper::HasForm(framework::ScreenManager* manager, UIFormId formId, std::string_view groupName) {
  if (!CheckManager(manager, "HasForm")) {
    return false;
  }
  const std::optional<ports::UIFormInfo> row = FindRow(formId, "HasForm");
  return row && FindOpenForm(*manager, row->assetPath, groupName) != nullptr;
}

ScreenFormBase* UIHelper::GetForm(framework::ScreenManager* manager, UIFormId formId, std::string_view groupName) {
  if (!CheckManager(manager, "GetForm")) {
    return nullptr;
  }
  const std::optional<ports::UIFormInfo> row = FindRow(formId, "GetForm");
  if (!row) {
    return nullptr;
  }
  framework::UIForm* form = FindOpenForm(*manager, row->assetPath, groupName);
  // The cast gives null for a screen whose logic does not derive from ScreenFormBase, so HasForm
  // can be true where GetForm returns null.
  return form != nullptr ? dynamic_cast<ScreenFormBase*>(&form->Logic()) : nullptr;
}

void UIHelper::CloseForm(framework::ScreenManager* manager, UIFormId formId) {
  ScreenFormBase* form = GetForm(manager, formId);
  if (form == nullptr) {
    engine::log::Error("UIHelper::CloseForm: the screen {} is not open", ToString(formId));
    return;
  }
  CloseFormLogic(manager, form);
}

void UIHelper::CloseFormLogic(framework::ScreenManager* manager, ScreenFormBase* form) {
  if (!CheckManager(manager, "CloseFormLogic")) {
    return;
  }
  // A logic object can exist without a form attached, and the manager closes forms, so both are
  // checked before the dereference.
  if (form == nullptr || form->GetUIForm() == nullptr) {
    engine::log::Error("UIHelper::CloseFormLogic: no screen to close");
    return;
  }
  manager->CloseUIForm(*form->GetUIForm());
}

bool UIHelper::InvokeIfSet(const ScreenAction& action) {
  // Calling an empty std::function throws std::bad_function_call, so an unset action is skipped
  // and reported as false.
  if (!action) {
    return false;
  }
  action();
  return true;
}

void UIHelper::BindButtonWithSound(engine::ui::Button& button, ScreenAction action, UISoundId soundId) {
  BindClickWithSound(button.OnClick(), std::move(action), soundId);
}

void UIHelper::BindClickWithSound(engine::ui::UiEvent<>& clickEvent, ScreenAction action, UISoundId soundId) {
  clickEvent.AddListener([action = std::move(action), soundId] {
    // The sound manager is fetched at each click, so the listener stores no pointer to it.
    SoundHelper::PlayUiSound(GameManager::Sound(), soundId);
    InvokeIfSet(action);
  });
}

void UIHelper::BindButton(engine::ui::Button& button, ScreenAction action) {
  button.OnClick().AddListener([action = std::move(action)] { InvokeIfSet(action); });
}

// Builds a step function that returns true to be called again and false when finished. Fading from
// 0 to 1 over 0.3 s with frames of 0.2 s gives about 0.67, then 1, and the third step returns
// false. The end is thus reported one step after the target is reached.
engine::ui::Widget::RoutineStep UIHelper::FadeCanvasGroup(engine::ui::CanvasGroup& group, float targetAlpha,
                                                          float seconds) {
  struct State {
    bool started = false;
    float elapsedSeconds = 0.0f;
    float startAlpha = 0.0f;
  };
  // The routine is copied while it runs, so its progress lives in shared state. The group is
  // found again each step through its widget, which may be gone by then.
  auto state = std::make_shared<State>();
  // Held as a plain pointer, so the tree has to outlive the routine.
  engine::ui::WidgetTree* tree = &group.GetTree();
  const engine::ui::WidgetHandle owner = group.GetWidget().Handle();
  return [state, tree, owner, targetAlpha, seconds](const engine::FrameContext& frame) {
    engine::ui::Widget* widget = tree->Get(owner);
    engine::ui::CanvasGroup* target = widget != nullptr ? widget->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    if (target == nullptr) {
      return false;
    }
    // The starting alpha is read in the first step, not when the routine is built, so changes made
    // in between count. Copies share this state, so a finished routine does not start over.
    if (!state->started) {
      state->started = true;
      state->elapsedSeconds = 0.0f;
      state->startAlpha = target->GetAlpha();
    }
    // With a duration of 0 this branch is skipped: the alpha jumps to the target in the first step
    // and nothing is divided by zero.
    if (state->elapsedSeconds < seconds) {
      state->elapsedSeconds += frame.gameDeltaSeconds;
      // The cap keeps a long last frame from carrying the alpha past its target.
      const float t = std::min(1.0f, state->elapsedSeconds / seconds);
      target->SetAlpha(state->startAlpha + (targetAlpha - state->startAlpha) * t);
      return true;
    }
    target->SetAlpha(targetAlpha);
    return false;
  };
}

float UIHelper::GetPreferredTextWidth(const engine::ui::Text& text) { return text.GetPreferredWidth(); }

}  // namespace sniper::core
