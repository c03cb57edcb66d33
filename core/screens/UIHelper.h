#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ids/UIFormId.h"
#include "core/ids/UISoundId.h"
#include "core/ports/IUIFormCatalog.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

namespace sniper::framework {
class ScreenManager;
}
namespace sniper::engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace sniper::engine::ui

namespace sniper::core {

class ScreenFormBase;

// Opens, finds and closes screens by UIFormId through the screen table, and the small screen
// utilities every screen shares. Stateless apart from the installed catalog. Main thread only.
class UIHelper {
 public:
  using ScreenAction = std::function<void()>;

  static constexpr int kOpenPriority = 50;

  UIHelper() = delete;

  // The screen table; installed by the composition root (not owned). None: every open logs one
  // error and opens nothing.
  static void SetFormCatalog(const ports::IUIFormCatalog* catalog) { s_Catalog = catalog; }
  static const ports::IUIFormCatalog* GetFormCatalog() { return s_Catalog; }

  // The serial id, or none: no row, or a single-instance screen that is open or loading (nothing
  // logged for either).
  static std::optional<int> OpenForm(framework::ScreenManager* manager, UIFormId formId, std::any userData = {});
  static std::optional<int> OpenFormWithArgs(framework::ScreenManager* manager, UIFormId formId,
                                             std::vector<std::any> args);
  // Empty group name: anywhere in the manager; otherwise in that group (false when it does not exist).
  static bool HasForm(framework::ScreenManager* manager, UIFormId formId, std::string_view groupName = {});
  static ScreenFormBase* GetForm(framework::ScreenManager* manager, UIFormId formId, std::string_view groupName = {});
  // The screen must be open (callers check with HasForm); otherwise one error.
  static void CloseForm(framework::ScreenManager* manager, UIFormId formId);
  static void CloseFormLogic(framework::ScreenManager* manager, ScreenFormBase* form);

  static bool InvokeIfSet(const ScreenAction& action);
  // Each click plays the screen sound (nothing for UISoundId::None), then runs the action.
  // Listeners added earlier stay.
  static void BindButtonWithSound(engine::ui::Button& button, ScreenAction action, UISoundId soundId);
  static void BindClickWithSound(engine::ui::UiEvent<>& clickEvent, ScreenAction action, UISoundId soundId);
  static void BindButton(engine::ui::Button& button, ScreenAction action);

  // A routine (start it on a screen widget) that moves the group's alpha to the target over
  // seconds of scaled frame time; the first step already moves it. It ends when the group's
  // widget is gone.
  static engine::ui::Widget::RoutineStep FadeCanvasGroup(engine::ui::CanvasGroup& group, float targetAlpha,
                                                         float seconds);
  // In the text's layout units.
  static float GetPreferredTextWidth(const engine::ui::Text& text);

 private:
  static inline const ports::IUIFormCatalog* s_Catalog = nullptr;
};

}  // namespace sniper::core
