#pragma once

#include <functional>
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
  // Grows the bar to the fraction over the seconds (real time), then runs done (may be empty).
  // A bar already at or past it does not move and done runs at once, before this returns.
  // Fractions above 1 draw the bar past its end.
  virtual void AnimateProgress(float fraction, float durationSeconds, std::function<void()> done) = 0;
};

}  // namespace sniper::core
