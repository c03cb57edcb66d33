/*
 * Names the dialog modes and decides from a raw mode number which buttons show. The button tests
 * compare integers, so a number outside the enum, such as the default 0, needs no special case and
 * shows neither button.
 */
#include "core/startup/UpdateDialogParams.h"

namespace sniper::core {

const char* ToString(UpdateDialogMode mode) {
  switch (mode) {
    case UpdateDialogMode::ConfirmAndCancel:
      return "ConfirmAndCancel";
    case UpdateDialogMode::ConfirmOnly:
      return "ConfirmOnly";
    case UpdateDialogMode::CancelOnly:
      return "CancelOnly";
  }
  // Reached when a number outside the enum was cast to it.
  return "Unknown";
}

bool UpdateDialogParams::ShowsConfirmButton(std::int32_t mode) {
  return mode == static_cast<std::int32_t>(UpdateDialogMode::ConfirmAndCancel) ||
         mode == static_cast<std::int32_t>(UpdateDialogMode::ConfirmOnly);
}

bool UpdateDialogParams::ShowsCancelButton(std::int32_t mode) {
  return mode == static_cast<std::int32_t>(UpdateDialogMode::ConfirmAndCancel) ||
         mode == static_cast<std::int32_t>(UpdateDialogMode::CancelOnly);
}

}  // namespace sniper::core
