#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "core/ids/UIFormId.h"

namespace sniper::core::ports {

// What the menu screens ask of the menu's form navigator: open and close menu screens by id
// without opening one twice, and start a level the way the start button does. The menu phase
// implements it; screens lie below the phases and see only this.
class IMenuNavigator {
 public:
  virtual ~IMenuNavigator() = default;
  virtual void OpenForm(UIFormId formId, std::any userData) = 0;
  virtual void OpenFormWithArgs(UIFormId formId, std::vector<std::any> args) = 0;
  virtual bool IsFormOpen(UIFormId formId) const = 0;
  virtual void CloseForm(UIFormId formId) = 0;
  // A screen calls it with its own id when it closes.
  virtual void ForgetForm(UIFormId formId) = 0;
  virtual void OpenCoinShop(std::string_view source) = 0;
  virtual void StartLevelFromMenu(std::string_view source) = 0;
  // The home menu hides the start-up splash when it opens.
  virtual void HideStartupScreen() = 0;
};

}  // namespace sniper::core::ports
