#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

namespace sniper::core {

// Which buttons the start-up update dialog shows; any other Mode value shows neither.
enum class UpdateDialogMode : std::int32_t {
  ConfirmAndCancel = 1,  // force-update prompt
  ConfirmOnly = 2,       // network-error notice whose button quits
  CancelOnly = 3,        // optional-pack download with progress and a cancel button
};
const char* ToString(UpdateDialogMode mode);

// A request to the start-up update view: a titled message with up to two buttons. Made by the
// caller for each dialog; the view copies what it needs and keeps the actions. Pressing a
// button runs its action when set; the view stays open (closing it is the action's business).
struct UpdateDialogParams {
  std::int32_t Mode = 0;
  std::string Title;
  std::string Message;
  std::string ConfirmText;
  std::function<void()> ConfirmAction;
  std::string CancelText;
  std::function<void()> CancelAction;
  std::any UserData;

  bool ShowsConfirmButton() const { return ShowsConfirmButton(Mode); }
  bool ShowsCancelButton() const { return ShowsCancelButton(Mode); }
  static bool ShowsConfirmButton(std::int32_t mode);
  static bool ShowsCancelButton(std::int32_t mode);
};

}  // namespace sniper::core
