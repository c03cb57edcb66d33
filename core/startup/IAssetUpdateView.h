#pragma once

#include <string>

#include "core/startup/UpdateDialogParams.h"

namespace sniper::core {

// The start-up update view as start-up sees it: the view itself is a screen widget built above
// this module, which implements this.
class IAssetUpdateView {
 public:
  virtual ~IAssetUpdateView() = default;
  // Wires the confirm and cancel buttons to the kept actions and resets the progress bar.
  virtual void BindButtons() = 0;
  virtual void SetVisible(bool visible) = 0;
  // Shows the update panel with the dialog's texts and buttons (by its Mode) and keeps its
  // actions; the progress part stays hidden until the first SetProgress.
  virtual void ShowUpdatePrompt(const UpdateDialogParams& params) = 0;
  // The bar never moves back: a fraction below the shown one only changes the text.
  virtual void SetProgress(float fraction, const std::string& text) = 0;
};

}  // namespace sniper::core
